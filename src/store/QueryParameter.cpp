/*
 * Converts a value given by the caller into the form its declared type is bound in. setValue picks
 * a converter by the declared type; the converters touch no state and answer nullopt for a value
 * they cannot take. That one answer is turned into the error before any member changes, so a
 * refused value leaves the earlier binding in place.
 */
#include "QueryParameter.h"

#include "DatabaseErrors.h"
#include "DateValue.h"

#include <cmath>

namespace linetally {

namespace {

[[noreturn]] void RaiseConversionError(const QString& name) {
    throw DatabaseError(DatabaseErrorNumber::DataTypeConversion, QLatin1Char('\'') + name + QLatin1Char('\''));
}

// Whole numbers come out as qlonglong and the others as double. Text is tried as a whole number
// first: " 12 " gives the integer 12, while "1.5" and "1e3" fail that test and give the doubles
// 1.5 and 1000. Empty text passes neither test and is refused.
std::optional<QVariant> AsNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return QVariant(value.toBool() ? qlonglong(-1) : qlonglong(0)); // True is -1
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QVariant(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // Tested before the conversion, because a value above the signed range, such as 2^63,
        // would turn negative in toLongLong.
        if (value.toULongLong() > qulonglong(std::numeric_limits<qlonglong>::max()))
            return std::nullopt;
        return QVariant(value.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double:
        if (!std::isfinite(value.toDouble()))
            return std::nullopt;
        return QVariant(value.toDouble());
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        bool ok = false;
        const qlonglong whole = text.toLongLong(&ok);
        if (ok)
            return QVariant(whole);
        const double real = text.toDouble(&ok);
        if (ok && std::isfinite(real))
            return QVariant(real);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<QVariant> AsDateValue(const QVariant& value) {
    if (const auto text = DateValueText(value))
        return QVariant(*text);
    if (value.typeId() == QMetaType::QString) {
        // Text in a stored form is bound in the form the same value takes from a QDateTime.
        if (const auto parsed = ParseDateValue(value.toString()))
            return QVariant(*DateValueText(QVariant(*parsed)));
    }
    return std::nullopt;
}

std::optional<QVariant> AsText(const QVariant& value) {
    // Dates go first: they can convert to QString too, and would otherwise be bound in Qt's own
    // format instead of the stored one.
    if (const auto text = DateValueText(value))
        return QVariant(*text);
    if (value.canConvert<QString>()) {
        // A string is never Null: a null QString (the text of an empty box) binds as "".
        const QString text = value.toString();
        return QVariant(text.isNull() ? QStringLiteral("") : text);
    }
    return std::nullopt;
}

} // namespace

QueryParameter::QueryParameter(DeclaredParameter declaration) : m_declaration(std::move(declaration)) {}

void QueryParameter::setValue(const QVariant& value) {
    std::optional<QVariant> converted;
    // A variant that holds a null QString is not null itself, so it goes on to the converter.
    if (value.isNull()) {
        converted = QVariant();
    } else {
        switch (m_declaration.type) {
        case ParameterType::Number:
            converted = AsNumber(value);
            break;
        case ParameterType::DateTime:
            converted = AsDateValue(value);
            break;
        case ParameterType::Text:
            converted = AsText(value);
            break;
        }
    }
    if (!converted)
        RaiseConversionError(Name());
    m_value = *converted;
    m_bound = true;
}

} // namespace linetally
