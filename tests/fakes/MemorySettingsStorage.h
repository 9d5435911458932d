#pragma once

#include "settings/SettingsStorage.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace linetally {

// Settings kept in memory; remembers the order in which keys were written.
class MemorySettingsStorage : public SettingsStorage {
public:
    QString GetSetting(const QString& key, const QString& defaultValue) const override {
        return values.value(key, defaultValue);
    }
    void SaveSetting(const QString& key, const QString& value) override {
        values.insert(key, value);
        writtenKeys.append(key);
    }

    QMap<QString, QString> values;
    QStringList writtenKeys;
};

} // namespace linetally
