// Defaults only, until reading from the storage lands.
#include "SettingsStore.h"

namespace linetally {

SettingsStore::SettingsStore(SettingsStorage& storage, MessageBox& messages)
    : m_storage(storage), m_messages(messages) {}

void SettingsStore::GetRegistrySettings() {
    m_record.boolAllConnections = true;
    m_record.intCheckIntervalIndex = 4;
    m_record.intCheckInterval = 5;
}

} // namespace linetally
