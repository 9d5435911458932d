// linetally-mkdb PATH: makes the empty usage database that is delivered beside the
// program, with every part the program's opening would give it. An existing file is never
// touched.

#include "app/ProgramSchema.h"
#include "store/mkdb/NewUsageDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

const char* const kUsage = "Usage: linetally-mkdb PATH\n"
                           "Makes the empty usage database of Linetally at PATH: an SQLite file with the tables days\n"
                           "and durations, their indexes and the stored query History, as the program is delivered\n"
                           "with it. An existing file is left unchanged. A PATH that starts with '-' is written\n"
                           "./-NAME.\n";

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments == QStringList{QStringLiteral("--help")}) {
        out << kUsage;
        return 0;
    }
    // An option is never taken for a file name.
    for (const QString& argument : arguments) {
        if (argument.startsWith(u'-')) {
            err << "linetally-mkdb: unknown option '" << argument << "'\n" << kUsage;
            return 2;
        }
    }
    if (arguments.size() != 1) {
        err << kUsage;
        return 2;
    }
    const QString path = arguments.first();
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        out << "linetally-mkdb: " << path << " exists; left unchanged.\n";
        return 0;
    }
    // The store's steps and those of every feature the program plugs in.
    QString error;
    if (!linetally::CreateUsageDatabase(path, &error, linetally::ProgramUsageSchema())) {
        err << "linetally-mkdb: cannot create " << path << ": " << error << "\n";
        return 1;
    }
    out << "linetally-mkdb: created the empty usage database " << path << "\n";
    return 0;
}
