// The query dialect: any statement text, such as a damaged usage file may hold, is either
// translated or refused with one of the dialect's numbered errors; it never crashes.
//
// Each input is translated twice, without a schema and against the schema of a freshly made
// usage database. Beyond not crashing, the two must agree (the schema only adds checks), and
// what is accepted must be one SQLite statement, free of syntax errors, whose placeholders
// are all declared parameters.

#include "NewUsageDatabase.h"
#include "common/AppError.h"
#include "store/Database.h"
#include "store/DatabaseErrors.h"
#include "store/DialectTranslator.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sqlite3.h>

using namespace linetally;

namespace {

struct UsageFile {
    QTemporaryDir folder;
    DialectSchema schema;
    sqlite3* connection = nullptr;
};

UsageFile* g_file = nullptr;

[[noreturn]] void Fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(detail));
    std::abort();
}

// The numbers the parser and translator raise.
bool IsDialectError(int number) {
    namespace E = DatabaseErrorNumber;
    for (int known : {E::SyntaxErrorInExpression, E::TooFewParameters, E::UndefinedFunction, E::AmbiguousField,
                      E::UnknownInsertField, E::InvalidStatement, E::SyntaxErrorInFrom, E::SyntaxErrorInInsert,
                      E::SyntaxErrorInStatement, E::CharactersAfterEnd, E::OperationNotSupported, E::CannotFindTable}) {
        if (number == known)
            return true;
    }
    return false;
}

std::optional<TranslatedStatement> Translate(const QString& text, const DialectSchema* schema) {
    try {
        return schema ? TranslateStatement(text, *schema) : TranslateStatement(text);
    } catch (const AppError& error) {
        if (!IsDialectError(error.number()) ||
            !error.description().startsWith(DatabaseErrorDescription(error.number())))
            Fail("unexpected error", QString::number(error.number()) + QLatin1Char(' ') + error.description());
        return std::nullopt;
    }
}

// Prepares (never runs) the translation on the usage file.
void CheckWithSqlite(const TranslatedStatement& statement) {
    const QByteArray sql = statement.sql.toUtf8();
    sqlite3_stmt* prepared = nullptr;
    const char* tail = nullptr;
    const int result = sqlite3_prepare_v2(g_file->connection, sql.constData(), int(sql.size()), &prepared, &tail);
    if (result != SQLITE_OK) {
        // SQLite has its own limits (parser stack, expression depth) and rules on aggregates;
        // what it must never see is text the translator wrote wrongly.
        const char* message = sqlite3_errmsg(g_file->connection);
        if (std::strstr(message, "syntax error") || std::strstr(message, "unrecognized token") ||
            std::strstr(message, "no such column") || std::strstr(message, "no such table"))
            Fail(message, statement.sql);
        return;
    }
    for (const char* rest = tail; rest && *rest; ++rest) {
        if (*rest != ' ')
            Fail("more than one statement", statement.sql);
    }
    for (int i = 1; i <= sqlite3_bind_parameter_count(prepared); ++i) {
        const char* name = sqlite3_bind_parameter_name(prepared, i);
        const QString placeholder = QString::fromUtf8(name ? name : "?");
        bool ok = false;
        const int index = placeholder.startsWith(QLatin1String(":p")) ? placeholder.mid(2).toInt(&ok) : -1;
        if (!ok || index < 0 || index >= statement.parameters.size())
            Fail("undeclared placeholder", placeholder + QLatin1String(" in ") + statement.sql);
    }
    sqlite3_finalize(prepared);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    g_file = new UsageFile;
    const QString path = g_file->folder.filePath(QStringLiteral("db2.mdb"));
    QString error;
    if (!g_file->folder.isValid() || !CreateUsageDatabase(path, &error))
        Fail("cannot make a usage database", error);
    try {
        g_file->schema = Database::Open(path)->Schema();
    } catch (const AppError& openError) {
        Fail("cannot open the usage database", openError.description());
    }
    if (sqlite3_open_v2(path.toUtf8().constData(), &g_file->connection, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        Fail("cannot open the usage database", path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<TranslatedStatement> plain = Translate(text, nullptr);
    const std::optional<TranslatedStatement> checked = Translate(text, &g_file->schema);
    if (!checked)
        return 0;
    if (!plain || plain->sql != checked->sql || plain->columnNames != checked->columnNames ||
        plain->returnsRows != checked->returnsRows || plain->parameters.size() != checked->parameters.size())
        Fail("the schema changed the translation", text);
    CheckWithSqlite(*checked);
    return 0;
}
