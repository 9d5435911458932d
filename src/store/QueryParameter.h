#pragma once

#include "DialectTranslator.h"

#include <QString>
#include <QVariant>

namespace linetally {

// A parameter declared by the PARAMETERS clause of a stored query's statement.
class QueryParameter {
public:
    explicit QueryParameter(DeclaredParameter declaration);

    const QString& Name() const { return m_declaration.name; }
    ParameterType Type() const { return m_declaration.type; }
    bool isBound() const { return m_bound; }
    // The value as it will be bound: qlonglong or double for NUMBER, stored date text
    // for DATETIME, QString for TEXT, a null QVariant for Null.
    const QVariant& Value() const { return m_value; }

    // Binds `value`, converted to the declared type. NUMBER takes whole numbers (bound as
    // integers), real numbers and numeric text; DATETIME takes a valid QDate, QTime or QDateTime
    // (see DateValue.h) or text in one of the stored forms; TEXT takes anything with a
    // text form. A null QVariant binds Null. Anything else raises Data type conversion
    // error (3421) and leaves the parameter as it was.
    void setValue(const QVariant& value);
    QueryParameter& operator=(const QVariant& value) {
        setValue(value);
        return *this;
    }

private:
    DeclaredParameter m_declaration;
    QVariant m_value;
    bool m_bound = false;
};

} // namespace linetally
