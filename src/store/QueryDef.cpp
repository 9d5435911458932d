/*
 * Turns a stored query's text into a translated statement with its parameters, then passes both to
 * the database to run. Translation happens at once in setSQL, or at first use for the
 * constructor's text, and is then reused. The run methods check the statement's kind first, then
 * that every parameter is bound.
 */
#include "QueryDef.h"

#include "Database.h"
#include "DatabaseErrors.h"

#include <QCoreApplication>

namespace linetally {

QueryDef::QueryDef(Database& database, QString name, QString sql)
    : m_database(database), m_name(std::move(name)), m_sql(std::move(sql)) {}

void QueryDef::setSQL(const QString& text) {
    // Translated before the text is stored, so a throw here leaves m_sql matching the old
    // translation.
    Translate(text);
    m_sql = text;
}

void QueryDef::Translate(const QString& text) {
    TranslatedStatement statement = m_database.Translate(text);
    QList<QueryParameter> parameters;
    for (const DeclaredParameter& declared : statement.parameters)
        parameters.append(QueryParameter(declared));
    // Replaced only once the new list is complete, so statement and parameters stay a pair.
    m_statement = std::move(statement);
    m_parameters = std::move(parameters);
}

const TranslatedStatement& QueryDef::Statement() {
    if (!m_statement)
        Translate(m_sql);
    return *m_statement;
}

QueryParameter& QueryDef::Parameters(const QString& name) {
    // Fills m_parameters if nothing is translated yet. The reference returned below points into
    // that list, so don't keep it across setSQL.
    Statement();
    for (QueryParameter& parameter : m_parameters) {
        if (parameter.Name().compare(name, Qt::CaseInsensitive) == 0)
            return parameter;
    }
    throw DatabaseError(DatabaseErrorNumber::ItemNotFound, QLatin1Char('\'') + name + QLatin1Char('\''));
}

// A parameter bound to Null passes. Call Statement() first: an untranslated query has an empty
// list, which would pass too.
void QueryDef::RequireAllBound() const {
    for (const QueryParameter& parameter : m_parameters) {
        if (!parameter.isBound())
            throw DatabaseError(DatabaseErrorNumber::TooFewParameters,
                                QCoreApplication::translate("QueryDef", "('%1' has no value)").arg(parameter.Name()));
    }
}

void QueryDef::Execute(int /*options*/) {
    const TranslatedStatement& statement = Statement();
    if (statement.returnsRows)
        throw DatabaseError(DatabaseErrorNumber::CannotExecuteSelect);
    RequireAllBound();
    m_database.ExecuteAction(statement.sql, m_parameters);
}

Recordset QueryDef::OpenRecordset(int /*type*/) {
    const TranslatedStatement& statement = Statement();
    if (!statement.returnsRows)
        throw DatabaseError(DatabaseErrorNumber::InvalidOperation);
    RequireAllBound();
    return m_database.ReadRows(statement.sql, m_parameters, statement.columnNames);
}

std::shared_ptr<RowSource> QueryDef::OpenRowSource(int /*type*/, const QString& hiddenColumn) {
    const TranslatedStatement& statement = Statement();
    if (!statement.returnsRows)
        throw DatabaseError(DatabaseErrorNumber::InvalidOperation);
    RequireAllBound();
    QString sql = statement.sql;
    // Edits the local copy only. With selectListEnd 8, "SELECT a FROM t" and rowid give "SELECT a,
    // rowid FROM t".
    if (!hiddenColumn.isEmpty())
        sql.insert(statement.selectListEnd, QStringLiteral(", ") + hiddenColumn);
    return m_database.OpenRowSource(sql, m_parameters, statement.columnNames);
}

} // namespace linetally
