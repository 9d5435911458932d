#include "ProcessStarter.h"

#include "AppError.h"

#include <QProcess>

namespace linetally {

void DetachedProcessStarter::startDetached(const QString& program, const QStringList& arguments) {
    if (!QProcess::startDetached(program, arguments)) {
        throw AppError(ErrorNumber::FileNotFound, QStringLiteral("File not found: ") + program);
    }
}

} // namespace linetally
