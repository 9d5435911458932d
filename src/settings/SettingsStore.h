#pragma once

#include "SettingsRecord.h"

namespace linetally {

class MessageBox;
class SettingsStorage;

// The settings record and its reading from and writing to the settings storage.
class SettingsStore {
public:
    SettingsStore(SettingsStorage& storage, MessageBox& messages);

    SettingsRecord& record() { return m_record; }
    const SettingsRecord& record() const { return m_record; }

    // Reads every key into the record; a bad value is reported with the error box and
    // reading goes on with the next key.
    void GetRegistrySettings();

private:
    SettingsStorage& m_storage;
    MessageBox& m_messages;
    SettingsRecord m_record;
};

} // namespace linetally
