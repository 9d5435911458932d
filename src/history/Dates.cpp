#include "Dates.h"

#include "common/AppError.h"

namespace linetally::Dates {

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

QStringView Trimmed(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text.at(begin)))
        ++begin;
    while (end > begin && IsBlank(text.at(end - 1)))
        --end;
    return text.sliced(begin, end - begin);
}

// The value of a run of ASCII digits; nothing when it is empty, holds anything else, or
// exceeds `limit`.
std::optional<int> DigitsValue(QStringView digits, int limit) {
    if (digits.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const QChar c : digits) {
        if (!IsDigit(c))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

bool CheckRange(const QString& text, int low, int high) {
    const std::optional<qint16> number = TextToInteger(text);
    return number && *number >= low && *number <= high;
}

QString DateText(int day, int month, int year) { return QStringLiteral("%1/%2/%3").arg(day).arg(month).arg(year); }

// The calendar's month lengths: February has 29 days in the leap years (2000, 2004, but not
// 1900 or 2100).
int MonthLength(int month, int year) { return QDate(year, month, 1).daysInMonth(); }

} // namespace

// The texts that count as numbers: optional blanks (spaces, tabs), an optional "+" or "-",
// then ASCII digits with at most one decimal point among or around them (at least one digit
// in all: "7", "07", "+7", "7.", ".5", " -3.25 "), then optional blanks. Nothing else does:
// no thousands separators, exponents, hexadecimal or octal prefixes, currency signs, inner
// blanks or other digit scripts. The number is rounded to the nearest whole number, a half
// to the even neighbour (exactly, from the decimal digits, never through a binary fraction),
// and must then lie in -32768..32767.
std::optional<qint16> TextToInteger(const QString& text) {
    QStringView rest = Trimmed(text);
    bool negative = false;
    if (!rest.isEmpty() && (rest.front() == u'+' || rest.front() == u'-')) {
        negative = rest.front() == u'-';
        rest = rest.sliced(1);
    }
    const qsizetype point = rest.indexOf(u'.');
    const QStringView whole = point < 0 ? rest : rest.first(point);
    const QStringView fraction = point < 0 ? QStringView() : rest.sliced(point + 1);
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    for (const QChar c : fraction) {
        if (!IsDigit(c))
            return std::nullopt;
    }
    // Leading zeros aside, a whole part of more than five digits is out of range anyway.
    qsizetype firstSignificant = 0;
    while (firstSignificant < whole.size() && whole.at(firstSignificant) == u'0')
        ++firstSignificant;
    for (const QChar c : whole) {
        if (!IsDigit(c))
            return std::nullopt;
    }
    const QStringView significant = whole.sliced(firstSignificant);
    if (significant.size() > 5)
        return std::nullopt;
    int value = significant.isEmpty() ? 0 : significant.toInt();

    if (!fraction.isEmpty()) {
        const int firstDigit = fraction.front().unicode() - u'0';
        bool beyondHalf = false;
        for (const QChar c : fraction.sliced(1))
            beyondHalf = beyondHalf || c != u'0';
        if (firstDigit > 5 || (firstDigit == 5 && (beyondHalf || value % 2 == 1)))
            ++value;
    }
    if (negative)
        value = -value;
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<qint16>(value);
}

bool CheckDay(const QString& text) { return CheckRange(text, 1, 31); }

bool CheckMonth(const QString& text) { return CheckRange(text, 1, 12); }

bool CheckYear(const QString& text) { return CheckRange(text, 100, 9999); }

// A date text is three parts divided by "/": day, month and year, each ASCII digits with
// blanks allowed around them. A year of one or two digits is a year of 1930 to 2029 (00 to
// 29 are 2000 to 2029, 30 to 99 are 1930 to 1999); a year of three or four digits is taken as
// written, so "0100" is the year 100. The date must exist in the calendar (29 February only
// in leap years: 2000, but not 1900 or 2100) and lie in the years 100 to 9999. Signs, decimal
// points and anything else make the text name no date.
QDate ConvertDateText(const QString& text) {
    const QList<QStringView> parts = QStringView(text).split(u'/');
    if (parts.size() == 3) {
        const std::optional<int> day = DigitsValue(Trimmed(parts[0]), 99);
        const std::optional<int> month = DigitsValue(Trimmed(parts[1]), 99);
        const QStringView yearText = Trimmed(parts[2]);
        std::optional<int> year = yearText.size() <= 4 ? DigitsValue(yearText, 9999) : std::nullopt;
        if (year && yearText.size() <= 2)
            *year += *year < 30 ? 2000 : 1900;
        if (day && month && year && *year >= 100) {
            const QDate date(*year, *month, *day);
            if (date.isValid())
                return date;
        }
    }
    throw AppError::typeMismatch();
}

QDate GetMonthEnd(const QDate& date) {
    return ConvertDateText(DateText(MonthLength(date.month(), date.year()), date.month(), date.year()));
}

QDate GetYearEnd(const QDate& date) { return ConvertDateText(QStringLiteral("31/12/%1").arg(date.year())); }

QDate GetWeekStart(const QDate& date) {
    int day = date.day() - 6;
    int month = date.month();
    int year = date.year();
    if (day < 1) {
        if (month == 1) {
            month = 12;
            --year;
        } else {
            --month;
        }
        day += MonthLength(month, year);
    }
    return ConvertDateText(DateText(day, month, year));
}

} // namespace linetally::Dates
