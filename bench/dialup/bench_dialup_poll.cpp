// Measures what one poll of the connection monitor (Ras::GetActiveConnections) costs
// with each dial-up backend, on stand-ins of realistic size:
//   NetworkManager: 50 saved profiles, 3 of them active (python-dbusmock on a private bus);
//   pppd: 50 peers, 3 lines up, 300 unrelated processes running.
// Prints the median CPU time of this process per poll (and the wall time), and the share
// of one core that polling once a second takes.
//
//   bench_dialup_poll [--smoke] [POLLS]
#include "BenchMeasure.h"
#include "dialup/FakePppdLine.h"
#include "dialup/NetworkManagerDialup.h"
#include "dialup/NetworkManagerMock.h"
#include "dialup/PppdDialup.h"
#include "dialup/Ras.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

using namespace linetally;
using namespace linetally::bench;

namespace {

// Runs the action 20 times, then times it `runs` times; prints the median and 90th percentile
// of the processor and the elapsed time per call, and for a poll the share of one core that
// running it once a second takes.
bool Measure(const char* label, int runs, bool isPoll, const std::function<bool()>& action) {
    bool ok = true;
    for (int i = 0; i < runCount(20) && ok; ++i)
        ok = action();
    Samples samples;
    for (int i = 0; i < runs && ok; ++i)
        samples.measure([&] { ok = action(); });
    if (!ok) {
        std::printf("%s: the call failed\n", label);
        return false;
    }
    printPerCall(label, samples);
    if (isPoll) {
        std::printf("  share of one core when polling once a second: %.4f %%\n", samples.median().cpu / 1e3 * 100.0);
    }
    return true;
}

bool PollOnce(Ras& ras, qint32 expected) {
    QStringList names;
    QList<qint32> handles;
    qint32 count = 0;
    return ras.GetActiveConnections(names, handles, count) && count == expected;
}

bool BenchNetworkManager(int polls) {
    const QString missing = NetworkManagerMock::missingTools();
    if (!missing.isEmpty()) {
        std::printf("NetworkManager: skipped, %s\n", qPrintable(missing));
        return true;
    }
    NetworkManagerMock mock;
    if (!mock.startBus() || !mock.startNetworkManager() || mock.addEthernetDevice(QStringLiteral("eth0")).isEmpty()) {
        std::printf("NetworkManager: mock failed: %s\n", qPrintable(mock.error()));
        return false;
    }
    // 40 dial-up profiles, 10 ethernet ones of which 5 are metered: 45 phonebook entries.
    const char* types[] = {"gsm", "pppoe", "cdma", "adsl", "802-3-ethernet"};
    QStringList profiles;
    for (int i = 0; i < 50; ++i) {
        const QString type = QString::fromLatin1(types[i % 5]);
        profiles << mock.addProfile(QStringLiteral("Profile %1").arg(i), type, i % 10 == 4 ? 1 : 0);
    }
    for (int i : {3, 17, 41}) {
        if (mock.activate(profiles.at(i)).isEmpty()) {
            std::printf("NetworkManager: activation failed: %s\n", qPrintable(mock.error()));
            return false;
        }
    }
    NetworkManagerDialup dialup(mock.connection());
    Ras ras(dialup);
    std::printf("NetworkManager stand-in: 50 profiles, 3 active; D-Bus round trips are included in wall time,\n"
                "the stand-in's and the bus daemon's own CPU are not.\n");
    // As the program's event loop does between polls: what NetworkManager announced is taken
    // in, and a poll reads the list kept from it. Until then polls ask NetworkManager, as
    // every poll does when its signals cannot be followed.
    const bool asked = Measure("NetworkManager poll asking it (before its signals are followed)", polls, true,
                               [&] { return PollOnce(ras, 3); });
    const QDeadlineTimer followed(10000);
    while (!dialup.followsActiveConnections() && !followed.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (!dialup.followsActiveConnections()) {
        std::printf("NetworkManager: its active connections could not be followed\n");
        return false;
    }
    const bool polled = Measure("NetworkManager poll", polls, true, [&] { return PollOnce(ras, 3); });
    const bool listed = Measure("NetworkManager phonebook listing (once per start)", runCount(50), false, [&] {
        QStringList names;
        qint32 count = 0;
        return ras.GetEntryNames(names, count) && count == 45;
    });
    return asked && polled && listed;
}

// Unrelated processes, as a busy desktop has them; ended by this object.
class Sleepers {
public:
    explicit Sleepers(int count) {
        char program[] = "sleep";
        char duration[] = "600";
        char* arguments[] = {program, duration, nullptr};
        for (int i = 0; i < count; ++i) {
            pid_t pid = 0;
            if (posix_spawnp(&pid, "sleep", nullptr, nullptr, arguments, environ) == 0) {
                m_pids.push_back(pid);
            }
        }
    }
    ~Sleepers() {
        for (pid_t pid : m_pids) {
            kill(pid, SIGTERM);
        }
        for (pid_t pid : m_pids) {
            waitpid(pid, nullptr, 0);
        }
    }
    size_t size() const { return m_pids.size(); }

private:
    std::vector<pid_t> m_pids;
};

bool BenchPppd(int polls) {
    if (FakePppdLine::toolPath().isEmpty()) {
        std::printf("pppd: fake_pppd not found\n");
        return false;
    }
    QTemporaryDir dir;
    const QString peers = dir.filePath(QStringLiteral("peers"));
    const QString run = dir.filePath(QStringLiteral("run"));
    QDir().mkpath(peers);
    QDir().mkpath(run);
    for (int i = 0; i < 50; ++i) {
        QFile peer(peers + QStringLiteral("/peer%1").arg(i));
        peer.open(QIODevice::WriteOnly);
        peer.write("noauth\n");
    }
    // What else a run folder holds.
    for (int i = 0; i < 30; ++i) {
        QFile other(run + QStringLiteral("/daemon%1.pid").arg(i));
        other.open(QIODevice::WriteOnly);
        other.write("1\n");
    }
    std::vector<std::unique_ptr<FakePppdLine>> lines;
    for (int unit : {0, 1, 2}) {
        lines.push_back(std::make_unique<FakePppdLine>(run, unit, QStringLiteral("peer%1").arg(unit * 7)));
        if (!lines.back()->start() || !lines.back()->waitUp()) {
            std::printf("pppd: a stand-in line did not come up\n");
            return false;
        }
    }
    const Sleepers sleepers(isSmokeRun() ? 3 : 300);
    PppdDialup dialup(peers, run);
    Ras ras(dialup);
    std::printf("pppd: 50 peers, 3 lines up, %zu other processes, 33 files in the run folder.\n", sleepers.size());
    return Measure("pppd poll", polls, true, [&] { return PollOnce(ras, 3); });
}

} // namespace

int main(int argc, char** argv) {
    takeSmokeArgument(argc, argv);
    QCoreApplication app(argc, argv);
    const int polls = argc > 1 ? std::max(1, std::atoi(argv[1])) : runCount(1000);
    const bool networkManager = BenchNetworkManager(polls);
    std::printf("\n");
    const bool pppd = BenchPppd(polls);
    return networkManager && pppd ? 0 : 1;
}
