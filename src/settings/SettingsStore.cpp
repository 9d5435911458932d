/*
 * Moves the settings between their stored texts, the record in memory and the values of the
 * settings window. Reading guards each key on its own, so that one bad text costs only the fields
 * it feeds, while saving runs as a single guarded sequence that stops at its first error. Steps
 * already done by then stay done, in the storage as well as in the record. Damaged storage is
 * dealt with before the first write, and passwords are turned into their stored form on the way
 * out.
 */
#include "SettingsStore.h"

#include "PasswordHash.h"
#include "SettingsControlValues.h"
#include "SettingsConversions.h"
#include "SettingsStorage.h"
#include "common/AppError.h"
#include "common/MessageBox.h"

#include <QCoreApplication>

namespace linetally {

namespace {

namespace Key {
// These texts are the names in the stored file: after a change to one, the value saved under the
// old name is no longer found and the default is read.
const QString StartWithWindows = QStringLiteral("StartWithWindows");
const QString AllConnections = QStringLiteral("AllConnections");
const QString MonitoredConnection = QStringLiteral("MonitoredConnection");
const QString CostEntered = QStringLiteral("CostEntered");
const QString Cost = QStringLiteral("Cost");
const QString RequirePassword = QStringLiteral("RequirePassword");
const QString Password = QStringLiteral("Password");
const QString CheckIntervalIndex = QStringLiteral("CheckIntervalIndex");
const QString EnableMonitorOnStart = QStringLiteral("EnableMonitorOnStart");
const QString HideOnStart = QStringLiteral("HideOnStart");
} // namespace Key

// Both also serve as defaults for Read, so a flag that is not stored passes through TextToFlag
// just as a stored one does.
const QString No = FlagToText(false);
const QString Yes = FlagToText(true);

} // namespace

SettingsStore::SettingsStore(SettingsStorage& storage, MessageBox& messages)
    : m_storage(storage), m_messages(messages) {}

QString SettingsStore::Read(const QString& key, const QString& defaultValue) const {
    return m_storage.GetSetting(key, defaultValue);
}

void SettingsStore::Write(const QString& key, const QString& value) { m_storage.SaveSetting(key, value); }

// The guard is what turns an error in one key into a message box and lets the caller go on with
// the next key.
void SettingsStore::ReadKey(const std::function<void()>& read) { RunGuarded(m_messages, read); }

// Only the index is stored, so the order here fixes what a stored number means and has to match
// the items of the window's interval list. Index 4 is 5 seconds, index 9 is 60.
void SettingsStore::FillIntervalsArray() { m_intervals = {1, 2, 3, 4, 5, 10, 15, 20, 30, 60}; }

void SettingsStore::GetRegistrySettings() {
    SettingsRecord& r = m_record;
    // What can be read of damaged settings is read; saving writes them anew.
    ReadKey([&] {
        if (const QString damage = m_storage.Damage(); !damage.isEmpty())
            throw AppError(ErrorNumber::InvalidFileFormat,
                           //: Follows what is wrong with the settings file; keep the blank at the start.
                           damage + QCoreApplication::translate(
                                        "SettingsStore", " Settings it holds may be missing. Saving the settings "
                                                         "from the settings window writes it anew and keeps the "
                                                         "damaged one beside it as Linetally.conf.damaged-<time>."));
    });
    ReadKey([&] { r.boolStartWithWindows = TextToFlag(Read(Key::StartWithWindows, No)); });
    ReadKey([&] { r.boolAllConnections = TextToFlag(Read(Key::AllConnections, Yes)); });
    // The record decides here, not the stored text: when the flag itself could not be read, its
    // earlier value settles whether the name is read.
    if (!r.boolAllConnections)
        ReadKey([&] { r.strMonitoredConnection = Read(Key::MonitoredConnection, QString()); });
    ReadKey([&] { r.boolCostEntered = TextToFlag(Read(Key::CostEntered, No)); });
    // A ticked cost without a stored Cost is reported as a type mismatch, because the empty
    // default is not a number.
    if (r.boolCostEntered)
        ReadKey([&] { r.intCost = TextToInteger(Read(Key::Cost, QString())); });
    ReadKey([&] { r.boolRequirePassword = TextToFlag(Read(Key::RequirePassword, No)); });
    if (r.boolRequirePassword)
        ReadKey([&] { r.strPassword = Read(Key::Password, QString()); });
    // Has to run before the index is looked up, since the table holds only zeros until then.
    ReadKey([&] { FillIntervalsArray(); });
    ReadKey([&] {
        const qint16 index = TextToInteger(Read(Key::CheckIntervalIndex, QStringLiteral("4")));
        // Checked before either field is set, so that index and seconds change together or not at
        // all. A stored "10" is one past the end and is reported; "9" gives 60 seconds.
        if (index < 0 || index >= static_cast<qint16>(m_intervals.size()))
            throw AppError::subscriptOutOfRange();
        r.intCheckIntervalIndex = index;
        r.intCheckInterval = m_intervals[static_cast<size_t>(index)];
    });
    ReadKey([&] { r.boolEnableMonitorOnStart = TextToFlag(Read(Key::EnableMonitorOnStart, No)); });
    ReadKey([&] { r.boolHideOnStart = TextToFlag(Read(Key::HideOnStart, No)); });
}

bool SettingsStore::SaveRegistrySettings(const SettingsControlValues& controls) {
    SettingsRecord& r = m_record;
    return RunGuarded(m_messages, [&] {
        // Comes before the first Write, because writing into a file that cannot be parsed raises
        // an error and would end the saving.
        if (!m_storage.Damage().isEmpty())
            StartAfresh(controls);

        // The last item stands for all connections: with four items, index 3 gives 4 == 3 + 1. The
        // stored name is left alone then.
        if (controls.cboConnectionsListCount == controls.cboConnectionsListIndex + 1) {
            Write(Key::AllConnections, Yes);
            r.boolAllConnections = true;
        } else {
            Write(Key::AllConnections, No);
            r.boolAllConnections = false;
            Write(Key::MonitoredConnection, controls.cboConnectionsText);
            r.strMonitoredConnection = controls.cboConnectionsText;
        }

        if (controls.chkEnterCost) {
            Write(Key::CostEntered, Yes);
            r.boolCostEntered = true;
            Write(Key::Cost, controls.txtCost);
            r.intCost = TextToInteger(controls.txtCost);
        } else {
            Write(Key::CostEntered, No);
            r.boolCostEntered = false;
        }

        Write(Key::StartWithWindows, FlagToText(controls.chkStartWindows));
        r.boolStartWithWindows = controls.chkStartWindows;
        // Calling an empty std::function throws, which would end the saving here, so a hook that
        // was not set is skipped.
        if (m_setStartWithWindows)
            m_setStartWithWindows(controls.chkStartWindows);

        SavePassword(controls);

        if (controls.chkClearHistory) {
            if (!m_clearHistory)
                throw AppError(ErrorNumber::InvalidProcedureCall,
                               QCoreApplication::translate("SettingsStore", "The history cannot be cleared"));
            m_clearHistory();
        }

        // Only the storage receives the new interval; the record keeps its index and seconds until
        // GetRegistrySettings reads them again.
        Write(Key::CheckIntervalIndex, QString::number(controls.cboCheckIntervalListIndex));

        r.boolEnableMonitorOnStart = controls.chkEnableMonitorOnStart;
        Write(Key::EnableMonitorOnStart, FlagToText(controls.chkEnableMonitorOnStart));
        r.boolHideOnStart = controls.chkHideOnStart;
        Write(Key::HideOnStart, FlagToText(controls.chkHideOnStart));
    });
}

// Damaged settings are kept aside and the storage starts empty: every setting the window holds
// is written, also those that a saving otherwise leaves as they are stored.
void SettingsStore::StartAfresh(const SettingsControlValues& controls) {
    const SettingsRecord& r = m_record;
    m_storage.SetDamagedAside();
    // With all connections chosen, the saving writes no name, so the remembered one would be lost
    // with the old file. When a single connection is chosen, its name overwrites this one a moment
    // later.
    if (!r.strMonitoredConnection.isEmpty())
        Write(Key::MonitoredConnection, r.strMonitoredConnection);
    if (!controls.txtCost.isEmpty())
        Write(Key::Cost, controls.txtCost);
    // Only the case that SavePassword leaves alone is covered here: a password still required,
    // unchanged and already in its stored form. New passwords and those kept in clear are written
    // there anyway.
    if (controls.chkPassWord && !controls.newPasswordAccepted && IsStoredPasswordForm(r.strPassword))
        Write(Key::Password, r.strPassword);
}

// Only the stored form of a password ever reaches the storage: a new password is hashed,
// and a password an older version kept in clear is replaced by its stored form.
void SettingsStore::SavePassword(const SettingsControlValues& controls) {
    SettingsRecord& r = m_record;
    if (controls.chkPassWord) {
        Write(Key::RequirePassword, Yes);
        r.boolRequirePassword = true;
        if (controls.newPasswordAccepted) {
            const QString stored = HashPassword(r.strTempPassword);
            Write(Key::Password, stored);
            r.strPassword = stored;
            // The clear text is dropped once its stored form has been written.
            r.strTempPassword.clear();
        } else if (!IsStoredPasswordForm(r.strPassword)) {
            const QString stored = HashPassword(r.strPassword);
            Write(Key::Password, stored);
            r.strPassword = stored;
        }
    } else {
        Write(Key::RequirePassword, No);
        r.boolRequirePassword = false;
        // Asks the storage and not the record, because GetRegistrySettings reads the password only
        // while one is required. The record may therefore know nothing of a clear text still
        // stored.
        const QString present = Read(Key::Password, QString());
        if (!present.isEmpty() && !IsStoredPasswordForm(present)) {
            const QString stored = HashPassword(present);
            Write(Key::Password, stored);
            // The record follows only if it held this same clear text; an empty or different value
            // stays as it is.
            if (r.strPassword == present)
                r.strPassword = stored;
        }
    }
}

} // namespace linetally
