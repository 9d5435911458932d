#pragma once

#include "settings/SettingsStorage.h"

#include <QMap>
#include <utility>

namespace linetally::test {

// Settings kept in memory, by key.
class MemorySettingsStorage : public SettingsStorage {
public:
    QString GetSetting(const QString& key, const QString& defaultValue) const override {
        return values.value(key, defaultValue);
    }
    void SaveSetting(const QString& key, const QString& value) override { values.insert(key, value); }
    QString Damage() const override { return damage; }
    // Keeps the damaged values as `keptAside` and starts empty.
    QString SetDamagedAside() override {
        keptAside = std::exchange(values, {});
        damage.clear();
        return QStringLiteral("kept aside");
    }

    QMap<QString, QString> values;
    QString damage; // what Damage() reports
    QMap<QString, QString> keptAside;
};

} // namespace linetally::test
