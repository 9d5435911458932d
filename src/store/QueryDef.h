#pragma once

#include "DialectTranslator.h"
#include "QueryParameter.h"
#include "Recordset.h"
#include "RowSource.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace linetally {

class Database;

// Options of Execute and types of OpenRecordset, with their usual values.
constexpr int dbConsistent = 32;
constexpr int dbFailOnError = 128;
constexpr int dbOpenDefault = 0; // OpenRecordset with no type argument
constexpr int dbOpenDynaset = 2;

// A stored query of the usage database: a name and a statement text of the query dialect,
// replaced before each use. The text lives in memory only: setting it never writes to the
// file, so a recording costs no extra write, and the text the file holds does not matter.
class QueryDef {
public:
    QueryDef(Database& database, QString name, QString sql);
    QueryDef(const QueryDef&) = delete;
    QueryDef& operator=(const QueryDef&) = delete;

    const QString& Name() const { return m_name; }
    const QString& SQL() const { return m_sql; }
    // Replaces the statement. A statement outside the dialect raises its syntax error and
    // leaves the query as it was. Every declared parameter starts unbound.
    void setSQL(const QString& text);

    // The declared parameter `name` (case-insensitive, without brackets); raises Item not
    // found in this collection (3265) when the statement declares no such parameter.
    QueryParameter& Parameters(const QString& name);

    // Runs an action statement (INSERT, DELETE) as one transaction of its own: it takes
    // the write lock first, and on any failure undoes its changes and raises. Every
    // statement runs this way, whatever the options (dbFailOnError + dbConsistent).
    void Execute(int options = dbFailOnError);

    // Runs a statement that returns rows and reads them all. Every type gives the same
    // read-only rows (a dynaset that is not updated afterwards).
    Recordset OpenRecordset(int type = dbOpenDefault);

    // Runs a statement that returns rows and keeps them aside in a temporary table, to be
    // read a page at a time; a snapshot, as OpenRecordset's rows are. For long results.
    // `hiddenColumn`, an SQLite expression over the statement's tables, is added after the
    // named columns: each row carries its value last, unnamed, and the statement's text
    // stays as it is (a key that joins other data to the rows).
    std::shared_ptr<RowSource> OpenRowSource(int type = dbOpenDynaset, const QString& hiddenColumn = {});

private:
    const TranslatedStatement& Statement();
    void RequireAllBound() const;
    void Translate(const QString& text);

    Database& m_database;
    QString m_name;
    QString m_sql;
    std::optional<TranslatedStatement> m_statement; // the translation of m_sql, made at first use
    QList<QueryParameter> m_parameters;
};

} // namespace linetally
