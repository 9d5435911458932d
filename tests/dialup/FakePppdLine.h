#pragma once

#include <QProcess>
#include <QString>
#include <memory>

namespace linetally {

// A stand-in pppd (tests/tools/fake_pppd) running as `ARGV0 [OPTION...] call PEER`: it writes
// RUN/ppp<UNIT>.pid once its "link" is up and ends on SIGTERM, removing the file.
// The process is killed with this object.
class FakePppdLine {
public:
    FakePppdLine(QString runFolder, int unit, QString peer);
    ~FakePppdLine();
    FakePppdLine(const FakePppdLine&) = delete;
    FakePppdLine& operator=(const FakePppdLine&) = delete;

    // The fake_pppd program of this build; empty when it cannot be found.
    static QString toolPath();

    // Starts the process with that argv[0] and those options before `call`, and waits
    // until it runs under that name. With linkUp false the link never comes up (no pid
    // file is written).
    bool start(const QString& argv0 = QStringLiteral("pppd"), bool linkUp = true, const QStringList& options = {});
    // Waits for the pid file, i.e. for the link to be up.
    bool waitUp(int timeoutMs = 10000);
    bool waitEnded(int timeoutMs = 10000);
    bool isRunning();

    qint32 pid() const;
    QString pidFile() const;

private:
    QString m_runFolder;
    int m_unit;
    QString m_peer;
    std::unique_ptr<QProcess> m_process;
};

} // namespace linetally
