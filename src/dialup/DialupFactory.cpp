// Placeholder until the NetworkManager and pppd backends land.
#include "DialupService.h"

namespace linetally {

namespace {
class NoDialup : public DialupService {
public:
    std::optional<QStringList> listEntries() override { return std::nullopt; }
    std::optional<QList<ActiveConnection>> listActiveConnections() override { return std::nullopt; }
    bool hangUp(qint32) override { return false; }
    DialCommand dialCommand(const QString& entryName) const override { return {QStringLiteral("pon"), {entryName}}; }
};
} // namespace

std::unique_ptr<DialupService> CreateDialupService() { return std::make_unique<NoDialup>(); }

} // namespace linetally
