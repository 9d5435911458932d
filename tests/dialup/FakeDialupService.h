#pragma once

#include "dialup/DialupService.h"

namespace linetally {

// A dial-up service whose answers the test sets, and which records hang-ups.
class FakeDialupService : public DialupService {
public:
    std::optional<QStringList> entries;
    std::optional<QList<ActiveConnection>> connections;
    bool hangUpResult = true;
    QList<qint32> hungUp;

    std::optional<QStringList> listEntries() override { return entries; }
    std::optional<QList<ActiveConnection>> listActiveConnections() override { return connections; }
    bool hangUp(qint32 handle) override {
        hungUp.append(handle);
        return hangUpResult;
    }
    DialCommand dialCommand(const QString& entryName) const override { return {QStringLiteral("dial"), {entryName}}; }
};

} // namespace linetally
