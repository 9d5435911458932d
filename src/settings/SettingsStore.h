#pragma once

#include "SettingsRecord.h"

#include <QString>
#include <array>
#include <functional>
#include <utility>

namespace linetally {

class MessageBox;
class SettingsStorage;
struct SettingsControlValues;

// The settings record and its reading from and writing to the settings storage.
class SettingsStore {
public:
    SettingsStore(SettingsStorage& storage, MessageBox& messages);

    SettingsRecord& record() { return m_record; }
    const SettingsRecord& record() const { return m_record; }

    // Deletes every recorded online period; saving calls it when "C&lear History" is ticked.
    // Until it is set, such a saving stops there with an error box rather than keep the history.
    void setClearHistory(std::function<void()> clearHistory) { m_clearHistory = std::move(clearHistory); }
    // Writes (true) or deletes (false) the entry that starts the program at log-on; nothing
    // happens until it is set.
    void setStartWithWindows(std::function<void(bool boolStart)> setStartWithWindows) {
        m_setStartWithWindows = std::move(setStartWithWindows);
    }

    // Reads every key into the record; a bad value is reported with the error box, the
    // fields it feeds keep their values and reading goes on with the next key. Damaged
    // settings (a settings file that cannot be parsed) are reported first, with the file and
    // the cause, and what can be read of them is read.
    void GetRegistrySettings();

    // Writes the window's controls to the keys and the record. An error ends the saving
    // at the step where it happens, with the error box; returns false then. Damaged settings
    // are first kept aside, and every setting is written anew.
    bool SaveRegistrySettings(const SettingsControlValues& controls);

private:
    void FillIntervalsArray();
    void ReadKey(const std::function<void()>& read);
    QString Read(const QString& key, const QString& defaultValue) const;
    void Write(const QString& key, const QString& value);
    void SavePassword(const SettingsControlValues& controls);
    void StartAfresh(const SettingsControlValues& controls);

    SettingsStorage& m_storage;
    MessageBox& m_messages;
    SettingsRecord m_record;
    std::array<qint16, 10> m_intervals{};
    std::function<void()> m_clearHistory;
    std::function<void(bool)> m_setStartWithWindows;
};

} // namespace linetally
