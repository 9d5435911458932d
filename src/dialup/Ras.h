#pragma once

#include "DialupService.h"

namespace linetally {

// The three dial-up calls the program makes, with the rules its callers rely on:
// a failed listing leaves the out-arguments as they were, and no active connection
// is reported exactly like a failure.
class Ras {
public:
    // At most this many entries or connections fit; more is a failed call.
    static constexpr qint32 MaxEntries = 256;

    explicit Ras(DialupService& service) : m_service(service) {}

    bool GetEntryNames(QStringList& names, qint32& count);
    bool GetActiveConnections(QStringList& names, QList<qint32>& handles, qint32& count);
    bool HangUpHandle(qint32 handle);

    DialupService& service() { return m_service; }

private:
    DialupService& m_service;
};

} // namespace linetally
