#pragma once

#include "settings/SettingsStorage.h"

#include <QMap>

namespace linetally::test {

// Settings kept in memory, by key.
class MemorySettingsStorage : public SettingsStorage {
public:
    QString GetSetting(const QString& key, const QString& defaultValue) const override {
        return values.value(key, defaultValue);
    }
    void SaveSetting(const QString& key, const QString& value) override { values.insert(key, value); }

    QMap<QString, QString> values;
};

} // namespace linetally::test
