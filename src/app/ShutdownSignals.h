#pragma once

#include <QObject>

class QSocketNotifier;

namespace linetally {

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the window thread. The handler only
// writes the signal's number into a socket pair; everything else happens in the event loop.
// One instance at a time; the default handlers return when it is destroyed.
class ShutdownSignals : public QObject {
    Q_OBJECT
public:
    explicit ShutdownSignals(QObject* parent = nullptr);
    ~ShutdownSignals() override;

signals:
    void received(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace linetally
