// linetally-mkdb PATH: makes the empty usage database that is delivered beside the
// program. An existing file is never touched.

#include "UsageDatabaseSchema.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        err << "usage: linetally-mkdb PATH\n";
        return 2;
    }
    const QString path = arguments.at(1);
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        out << "linetally-mkdb: " << path << " exists; left unchanged.\n";
        return 0;
    }
    QString error;
    if (!linetally::CreateUsageDatabase(path, &error)) {
        err << "linetally-mkdb: cannot create " << path << ": " << error << "\n";
        return 1;
    }
    out << "linetally-mkdb: created " << path << "\n";
    return 0;
}
