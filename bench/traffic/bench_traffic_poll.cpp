// bench_traffic_poll [--smoke] [POLLS]
//
// What following a line's traffic adds to one poll of the monitor (TrafficRecorder::
// LinePolled for a line already looked up: its interface's two counter files read and the
// increase worked out), on the machine's own sysfs (the loopback interface) and on a folder
// of the same shape; and, for comparison, what looking up a pppd line's interface costs once
// at the start of its period (three stand-in pppd lines up). Prints the median and 90th
// percentile of the processor time of this process and of the wall time per call.

#include "BenchMeasure.h"
#include "dialup/FakePppdLine.h"
#include "dialup/PppdDialup.h"
#include "traffic/SysfsInterfaceCounters.h"
#include "traffic/TrafficRecorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace linetally;
using namespace linetally::bench;

namespace {

// Runs the action 50 times, then times it `runs` times and prints the figures per call.
void Measure(const char* label, int runs, const std::function<void()>& action) {
    for (int i = 0; i < runCount(50); ++i)
        action();
    Samples samples;
    for (int i = 0; i < runs; ++i)
        samples.measure(action);
    printPerCall(label, samples);
}

// A dial-up service whose one line runs on a named interface.
class OneLine : public PppdDialup {
public:
    explicit OneLine(QString interface) : PppdDialup(QString(), QString()), m_interface(std::move(interface)) {}
    std::optional<QString> linkInterface(qint32) override { return m_interface; }

private:
    QString m_interface;
};

// One poll of a period already under way on `interface`.
void MeasurePolls(const char* label, const QString& folder, const QString& interface, int runs) {
    OneLine dialup(interface);
    SysfsInterfaceCounters counters(folder);
    TrafficRecorder recorder(dialup, counters);
    recorder.PeriodBegan(1);
    recorder.LinePolled(1);
    if (!recorder.Traffic()) {
        std::printf("%s: the counters of %s cannot be read\n", label, qPrintable(interface));
        return;
    }
    Measure(label, runs, [&] { recorder.LinePolled(1); });
}

} // namespace

int main(int argc, char* argv[]) {
    takeSmokeArgument(argc, argv);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(100, std::atoi(argv[1])) : runCount(20000);

    if (QFile::exists("/sys/class/net/lo/statistics/rx_bytes"))
        MeasurePolls("a poll, sysfs of this machine (lo)", "/sys/class/net", "lo", runs);
    else
        std::printf("no /sys/class/net/lo here\n");

    QTemporaryDir dir;
    const QString folder = dir.filePath("net");
    QDir().mkpath(folder + "/ppp0/statistics");
    for (const char* name : {"rx_bytes", "tx_bytes"}) {
        QFile counter(folder + "/ppp0/statistics/" + name);
        if (!counter.open(QIODevice::WriteOnly) || counter.write("123456789\n") != 10) {
            std::printf("cannot write the counter folder\n");
            return 1;
        }
    }
    MeasurePolls("a poll, a counter folder on disk (ppp0)", folder, "ppp0", runs);

    // Once a period: which unit a pppd line runs on.
    const QString run = dir.filePath("run");
    QDir().mkpath(run);
    std::vector<std::unique_ptr<FakePppdLine>> lines;
    for (int unit = 0; unit < 3; ++unit) {
        lines.push_back(std::make_unique<FakePppdLine>(run, unit, QStringLiteral("peer%1").arg(unit)));
        if (!lines.back()->start() || !lines.back()->waitUp()) {
            std::printf("the stand-in pppd does not start\n");
            return 1;
        }
    }
    PppdDialup pppd(dir.filePath("peers"), run);
    const qint32 handle = lines.back()->pid();
    if (pppd.linkInterface(handle) != std::optional<QString>(QStringLiteral("ppp2"))) {
        std::printf("the line's interface is not found\n");
        return 1;
    }
    Measure("the interface of a pppd line, looked up at the start of a period", runCount(std::max(100, runs / 20)),
            [&] { pppd.linkInterface(handle); });
    return 0;
}
