/*
 * Converts a field's stored value to the integer or date type a caller asks for, raising a
 * numbered error instead of returning a substitute. Null is tested first in both conversions, so
 * it is told apart from a value of the wrong type.
 */
#include "Field.h"

#include "DatabaseErrors.h"
#include "DateValue.h"

#include <cmath>
#include <limits>

namespace linetally {

namespace {

qint32 CheckedInt32(double value) {
    // Whole numbers read from a real value round half to even, as a conversion to a
    // long integer does.
    const double rounded = std::nearbyint(value);
    // The range is tested after rounding: 2147483647.4 passes, 2147483647.5 rounds up and raises.
    // NaN needs the isfinite test, as it compares false with both bounds.
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<qint32>::min() ||
        rounded > std::numeric_limits<qint32>::max())
        throw DatabaseError(DatabaseErrorNumber::Overflow);
    return static_cast<qint32>(rounded);
}

} // namespace

Field::Field(QString name, QVariant value) : m_name(std::move(name)), m_value(std::move(value)) {}

qint32 Field::toInt32() const {
    using namespace DatabaseErrorNumber;
    if (IsNull())
        throw DatabaseError(InvalidUseOfNull);
    switch (m_value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int: {
        const qlonglong number = m_value.toLongLong();
        if (number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
            throw DatabaseError(Overflow);
        return static_cast<qint32>(number);
    }
    case QMetaType::Double:
        return CheckedInt32(m_value.toDouble());
    // Numeric text follows the same rounding as real values, so " 2.5 " gives 2 and "3.5" gives 4.
    // Empty text does not parse and raises TypeMismatch.
    case QMetaType::QString: {
        bool ok = false;
        const double number = m_value.toString().trimmed().toDouble(&ok);
        if (!ok)
            throw DatabaseError(TypeMismatch);
        return CheckedInt32(number);
    }
    default:
        throw DatabaseError(TypeMismatch);
    }
}

QDateTime Field::toDateTime() const {
    using namespace DatabaseErrorNumber;
    if (IsNull())
        throw DatabaseError(InvalidUseOfNull);
    if (m_value.typeId() == QMetaType::QString) {
        if (const auto parsed = ParseDateValue(m_value.toString()))
            return *parsed;
    }
    throw DatabaseError(TypeMismatch);
}

QDate Field::toDate() const { return toDateTime().date(); }

} // namespace linetally
