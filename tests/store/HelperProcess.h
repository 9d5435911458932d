#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace linetally::test {

// usage_db_helper, started from the test tools folder; it is killed when this goes away.
class HelperProcess {
public:
    HelperProcess() = default;
    ~HelperProcess();
    // Starts it and waits for its first output line, which must be `expectedLine`.
    bool start(const QStringList& arguments, const QString& expectedLine);
    // Lets a lock holder finish.
    void release();
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

} // namespace linetally::test
