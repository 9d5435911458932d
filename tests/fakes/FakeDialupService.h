#pragma once

#include "dialup/DialupService.h"

#include <QHash>

namespace linetally::test {

// A dial-up service whose phonebook and live connections the test sets.
class FakeDialupService : public DialupService {
public:
    std::optional<QStringList> listEntries() override { return entries; }
    std::optional<QList<ActiveConnection>> listActiveConnections() override { return active; }
    bool hangUp(qint32 handle) override {
        hungUp.append(handle);
        return hangUpSucceeds;
    }
    DialCommand dialCommand(const QString& entryName) const override { return {QStringLiteral("pon"), {entryName}}; }
    QString listEntriesProblem() const override { return problem; }
    std::optional<QString> linkInterface(qint32 handle) override {
        interfacesAskedFor.append(handle);
        const auto found = interfaces.constFind(handle);
        return found != interfaces.constEnd() ? std::optional<QString>(*found) : std::nullopt;
    }

    std::optional<QStringList> entries = QStringList{};
    std::optional<QList<ActiveConnection>> active = QList<ActiveConnection>{};
    bool hangUpSucceeds = true;
    QString problem; // why the phonebook could not be listed, when the user can mend it
    QList<qint32> hungUp;
    // The interface of each active connection, by handle; none: it cannot be told.
    QHash<qint32, QString> interfaces;
    QList<qint32> interfacesAskedFor;
};

} // namespace linetally::test
