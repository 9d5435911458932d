/*
 * Chooses which database file the program opens, and fills the user's own place from the shipped
 * file when needed. The constructor only works out three paths; the disk is first touched in
 * Prepare.
 */
#include "UsageDatabaseLocation.h"

#include "UsageDatabase.h"
#include "common/RegularFile.h"
#include "common/ReplacingFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef LINETALLY_SHIPPED_DATABASE_FROM_BINDIR
// Relative to the executable's folder: from /usr/bin it cleans up to /usr/share/linetally/db2.mdb.
#define LINETALLY_SHIPPED_DATABASE_FROM_BINDIR "../share/linetally/db2.mdb"
#endif

namespace linetally {

UsageDatabaseLocation::UsageDatabaseLocation(const QString& executableFolder, const QString& dataHome,
                                             const QString& shippedFile)
    : m_besideExecutable(UsageDatabasePath(executableFolder)),
      m_perUser(QDir::cleanPath(dataHome + QStringLiteral("/Linetally/db2.mdb"))),
      m_shipped(QDir::cleanPath(shippedFile)) {}

UsageDatabaseLocation UsageDatabaseLocation::ForRunningProgram() {
    const QString folder = QCoreApplication::applicationDirPath();
    return UsageDatabaseLocation(folder, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                                 folder + QLatin1Char('/') + QStringLiteral(LINETALLY_SHIPPED_DATABASE_FROM_BINDIR));
}

// An existing per-user file is never overwritten. The result of the copy is ignored, since the
// same path is returned either way and opening it shows the failure.
QString UsageDatabaseLocation::Prepare() const {
    if (QFileInfo::exists(m_besideExecutable)) {
        return m_besideExecutable;
    }
    if (!QFileInfo::exists(m_perUser)) {
        CopyShipped();
    }
    return m_perUser;
}

bool UsageDatabaseLocation::CopyShipped() const {
    QFile source;
    if (!RegularFile(m_shipped).HandTo(source)) {
        return false;
    }
    if (!QDir().mkpath(QFileInfo(m_perUser).absolutePath())) {
        return false;
    }
    // Written under a temporary name and renamed, so that an interrupted copy never leaves
    // a partial database that later starts would take for the real one. The history is
    // the user's own: readable by them only.
    ReplacingFile target(m_perUser);
    if (!target.open()) {
        return false;
    }
    while (!source.atEnd()) {
        // Reads up to 65,536 bytes at a time: a file of 150,000 takes two full chunks and one of
        // 18,928. An empty chunk counts as failure only when the source reports an error.
        const QByteArray chunk = source.read(1 << 16);
        if ((chunk.isEmpty() && source.error() != QFileDevice::NoError) || !target.write(chunk)) {
            return false;
        }
    }
    return source.error() == QFileDevice::NoError && target.commit();
}

} // namespace linetally
