#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace linetally {

// One field of a recordset's current row: its output name and value.
class Field {
public:
    Field(QString name, QVariant value);

    const QString& Name() const { return m_name; }
    // The value as SQLite gave it: a null QVariant for Null, qlonglong, double or QString.
    const QVariant& Value() const { return m_value; }
    bool IsNull() const { return m_value.isNull(); }

    // The value as a 32-bit integer: a number beyond that range raises Overflow (6), Null
    // raises Invalid use of Null (94), anything that is not a number Type mismatch (13).
    qint32 toInt32() const;
    // The value read as a date value (stored as "YYYY-MM-DD", "HH:MM:SS" or both); a time
    // of day alone lies on the zero date. Null raises 94, other text 13.
    QDateTime toDateTime() const;
    // The calendar day of toDateTime().
    QDate toDate() const;

private:
    QString m_name;
    QVariant m_value;
};

} // namespace linetally
