#pragma once

#include <QString>

namespace linetally {

// Where the usage database lives. A db2.mdb beside the executable (the build folder, a
// portable copy) is used when it is there. Otherwise each user has their own file in the
// per-user data folder, copied once from the empty database that the installation ships;
// the program never makes a database from nothing.
class UsageDatabaseLocation {
public:
    // executableFolder: the folder of the running program; dataHome: the per-user data
    // folder ($XDG_DATA_HOME, ~/.local/share by default); shippedFile: the installation's
    // empty database.
    UsageDatabaseLocation(const QString& executableFolder, const QString& dataHome, const QString& shippedFile);

    // The places of the running program: its own folder, the user's data folder and the
    // shipped file in the installation's share folder next to its bin folder.
    static UsageDatabaseLocation ForRunningProgram();

    QString besideExecutable() const { return m_besideExecutable; }
    QString perUser() const { return m_perUser; }
    QString shipped() const { return m_shipped; }

    // The file the program opens. When that is the per-user file and it is missing, the
    // shipped database is copied there first; when the copy cannot be made, nothing is
    // left behind and opening the path reports the missing database as usual.
    QString Prepare() const;

private:
    bool CopyShipped() const;

    QString m_besideExecutable;
    QString m_perUser;
    QString m_shipped;
};

} // namespace linetally
