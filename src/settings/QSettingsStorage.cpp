#include "QSettingsStorage.h"

#include "common/AppError.h"

#include <QFile>
#include <sys/stat.h>

namespace linetally {

namespace {

const QString Section = QStringLiteral("Settings/");

// Files and folders created while it lives are private to the user.
class PrivateFileMask {
public:
    PrivateFileMask() : m_previous(::umask(077)) {}
    ~PrivateFileMask() { ::umask(m_previous); }
    PrivateFileMask(const PrivateFileMask&) = delete;
    PrivateFileMask& operator=(const PrivateFileMask&) = delete;

private:
    mode_t m_previous;
};

} // namespace

QSettingsStorage::QSettingsStorage()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brisko"), QStringLiteral("Linetally")) {
}

QString QSettingsStorage::GetSetting(const QString& key, const QString& defaultValue) const {
    return m_settings.value(Section + key, defaultValue).toString();
}

void QSettingsStorage::SaveSetting(const QString& key, const QString& value) {
    m_settings.setValue(Section + key, value);
    {
        const PrivateFileMask mask;
        m_settings.sync();
    }
    const bool privateFile =
        QFile::setPermissions(m_settings.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (m_settings.status() != QSettings::NoError || !privateFile)
        throw AppError(75, QStringLiteral("Path/File access error"));
}

} // namespace linetally
