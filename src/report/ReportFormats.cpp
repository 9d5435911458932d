#include "ReportFormats.h"

#include "history/ResultGridModel.h"
#include "store/Database.h"
#include "store/SqliteStatement.h"
#include "traffic/TrafficColumns.h"

#include <QCoreApplication>
#include <QDate>
#include <QMetaType>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace linetally {

namespace {

using Kind = SqliteStatement::Kind;

// Decides by the stored type, not the look of the text: a string "12" is no number, so it is
// left-aligned in the table and quoted in JSON.
bool IsNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// The JSON keys of the columns, in the order the rows carry them; a period's start and end
// are worked out from its day and times. The hours and minutes split is not among them.
const QList<std::pair<QString, QStringList>>& JsonKeys() {
    static const QList<std::pair<QString, QStringList>> keys = {
        {QStringLiteral("date"), {QStringLiteral("Date ")}},
        {QStringLiteral("from"), {QStringLiteral("From ")}},
        {QStringLiteral("to"), {QStringLiteral("To ")}},
        {QStringLiteral("start"), {}},
        {QStringLiteral("end"), {}},
        {QStringLiteral("week"), {QStringLiteral("Week")}},
        {QStringLiteral("month"), {QStringLiteral("Month")}},
        {QStringLiteral("year"), {QStringLiteral("Year")}},
        {QStringLiteral("connection"), {QStringLiteral("Connection Name")}},
        {QStringLiteral("minutes"), {QStringLiteral("Duration"), QStringLiteral("Total Duration")}},
        {QStringLiteral("cost"), {QStringLiteral("Total Cost")}},
        {QStringLiteral("bytes_in"), {TrafficColumns::Received, TrafficColumns::TotalReceived}},
        {QStringLiteral("bytes_out"), {TrafficColumns::Sent, TrafficColumns::TotalSent}},
    };
    return keys;
}

// The heading of a column in the text format: its header in the history grid, in the
// language installed, without the blanks at the ends of the names.
QString Heading(const QString& column) {
    static const char* const periods[] = {
        //: A column of linetally report --by week: the week (2026-W51).
        QT_TRANSLATE_NOOP("ReportFormats", "Week"),
        //: A column of linetally report --by month: the month (2026-12).
        QT_TRANSLATE_NOOP("ReportFormats", "Month"),
        //: A column of linetally report --by year: the year.
        QT_TRANSLATE_NOOP("ReportFormats", "Year"),
    };
    for (const char* name : periods) {
        if (column == QLatin1String(name))
            return QCoreApplication::translate("ReportFormats", name).trimmed();
    }
    return TrafficColumns().ColumnCaptions().value(column, ResultGridModel::ColumnCaption(column)).trimmed();
}

QString JsonNumber(const QVariant& value) {
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double number = value.toDouble();
        // JSON has no notation for infinity or NaN.
        if (!std::isfinite(number))
            return QStringLiteral("null");
        // Whole values print without exponent or fraction, so 90.0 gives 90. Below 1e15 the cast
        // to a 64-bit integer is exact and cannot overflow. Others get 17 significant digits,
        // enough to read back the same double.
        if (number == std::trunc(number) && std::fabs(number) < 1e15)
            return QString::number(static_cast<qlonglong>(number));
        return QString::number(number, 'g', 17);
    }
    return value.toString();
}

QString JsonValue(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QStringLiteral("null");
    if (IsNumber(value))
        return JsonNumber(value);
    return JsonString(value.toString());
}

void Append(QByteArray& out, qint64 number) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end - digits);
}

int Digits(QByteArrayView text, qsizetype at, qsizetype count) {
    int number = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char c = text.at(i);
        if (c < '0' || c > '9')
            return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

// A day as the store writes it, YYYY-MM-DD, that exists.
std::optional<QDate> StoredDay(QByteArrayView text) {
    if (text.size() != 10 || text.at(4) != '-' || text.at(7) != '-')
        return std::nullopt;
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int dayOfMonth = Digits(text, 8, 2);
    if (year < 0 || month < 0 || dayOfMonth < 0)
        return std::nullopt;
    const QDate day(year, month, dayOfMonth);
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

// A time of day as the store writes it, HH:MM:SS: its seconds.
std::optional<int> StoredTime(QByteArrayView text) {
    if (text.size() != 8 || text.at(2) != ':' || text.at(5) != ':')
        return std::nullopt;
    const int hours = Digits(text, 0, 2);
    const int minutes = Digits(text, 3, 2);
    const int seconds = Digits(text, 6, 2);
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59)
        return std::nullopt;
    return hours * 3600 + minutes * 60 + seconds;
}

// The number of UTF-16 units of valid UTF-8, as a QString of it counts them.
qsizetype Utf16Length(QByteArrayView text) {
    qsizetype units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        units += (byte & 0xC0) != 0x80; // a character's first byte
        units += byte >= 0xF0;          // beyond the first plane: a pair of surrogates
    }
    return units;
}

// Whether PrintableText would leave valid UTF-8 as it is: no control character in it.
bool IsPrintable(QByteArrayView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text.at(i));
        if (byte < 0x20 || byte == 0x7f)
            return false;
        // U+0080 to U+009F
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text.at(i + 1)) <= 0x9f)
            return false;
    }
    return true;
}

// `text` (UTF-8) as a JSON string, quotes included, appended to `out`.
void AppendJsonString(QByteArray& out, QByteArrayView text) {
    static const char hex[] = "0123456789abcdef";
    out.append('"');
    qsizetype plain = 0; // the start of the bytes that go as they are
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20)
            continue;
        out.append(text.sliced(plain, i - plain));
        plain = i + 1;
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default: {
            const char escaped[] = {'\\', 'u', '0', '0', hex[(c >> 4) & 0xf], hex[c & 0xf]};
            out.append(escaped, sizeof escaped);
        }
        }
    }
    out.append(text.sliced(plain)).append('"');
}

// The cells of one row as each format writes them. The usual values (whole numbers, days,
// names in valid UTF-8) are written from the engine's own bytes; anything else goes the way
// of the history's grid and export (ResultGridModel::FormatValue), so the text is the same.
class Cells {
public:
    Cells(const SqliteStatement& row, const QStringList& columns) : m_row(row), m_columns(columns) {
        for (const QString& column : columns) {
            m_isDay.append(ResultGridModel::IsDateColumn(column));
            const auto display = m_gridTexts.constFind(column);
            m_display.append(display != m_gridTexts.constEnd() ? &*display : nullptr);
        }
    }

    Kind KindOf(int column) const { return m_row.KindOf(column); }

    // The history export's field (CSV).
    void AppendCsv(QByteArray& out, int column) const {
        switch (m_row.KindOf(column)) {
        case Kind::Null:
            return;
        case Kind::Integer:
            Append(out, m_row.Integer(column));
            return;
        case Kind::Text: {
            const QByteArrayView text = m_row.Bytes(column);
            if (AppendDay(out, column, text))
                return;
            if (!m_isDay.at(column) && text.isValidUtf8()) {
                if (text.indexOf(',') < 0 && text.indexOf('"') < 0 && text.indexOf('\n') < 0 &&
                    text.indexOf('\r') < 0) {
                    out.append(text);
                } else {
                    // Quoted, each quote doubled.
                    out.append('"');
                    qsizetype plain = 0;
                    for (qsizetype quote = text.indexOf('"'); quote >= 0; quote = text.indexOf('"', quote + 1)) {
                        out.append(text.sliced(plain, quote + 1 - plain)).append('"');
                        plain = quote + 1;
                    }
                    out.append(text.sliced(plain)).append('"');
                }
                return;
            }
            break;
        }
        default:
            break;
        }
        out.append(ResultGridModel::CsvField(FormatValue(column)).toUtf8());
    }

    // The grid's text (the traffic's in its units), printable; its length in UTF-16 units.
    qsizetype AppendGridText(QByteArray& out, int column) const {
        const Kind kind = m_row.KindOf(column);
        if (kind == Kind::Null)
            return 0;
        if (m_display.at(column) == nullptr) {
            if (kind == Kind::Integer) {
                const qsizetype before = out.size();
                Append(out, m_row.Integer(column));
                return out.size() - before;
            }
            if (kind == Kind::Text) {
                const QByteArrayView text = m_row.Bytes(column);
                if (AppendDay(out, column, text))
                    return 10;
                if (!m_isDay.at(column) && text.isValidUtf8() && IsPrintable(text)) {
                    out.append(text);
                    return Utf16Length(text);
                }
            }
        }
        const QString text = PrintableText(
            m_display.at(column) != nullptr ? (*m_display.at(column))(m_row.Value(column)) : FormatValue(column));
        out.append(text.toUtf8());
        return text.size();
    }

    // The JSON value; `nullAsZero` for the sums of a total over no periods.
    void AppendJson(QByteArray& out, int column, bool nullAsZero = false) const {
        switch (m_row.KindOf(column)) {
        case Kind::Null:
            out.append(nullAsZero ? "0" : "null");
            return;
        case Kind::Integer:
            Append(out, m_row.Integer(column));
            return;
        case Kind::Text: {
            const QByteArrayView text = m_row.Bytes(column);
            if (text.isValidUtf8()) {
                AppendJsonString(out, text);
                return;
            }
            break;
        }
        default:
            break;
        }
        out.append(JsonValue(m_row.Value(column)).toUtf8());
    }

    // A period's start and end (its day, times and minutes in columns 0 to 3), as ISO 8601
    // local date-times; false when they are not a day and two times of day.
    bool PeriodTimes(QByteArray& start, QByteArray& end) const {
        if (m_row.KindOf(0) != Kind::Text || m_row.KindOf(1) != Kind::Text || m_row.KindOf(2) != Kind::Text)
            return false;
        const QByteArrayView dayText = m_row.Bytes(0);
        const std::optional<QDate> day = StoredDay(dayText);
        const QByteArrayView fromText = m_row.Bytes(1);
        const QByteArrayView toText = m_row.Bytes(2);
        const std::optional<int> from = StoredTime(fromText);
        const std::optional<int> to = StoredTime(toText);
        if (!day || !from || !to)
            return false;
        // A period is recorded on the day it ends. It began that day, or the day before when
        // it ran over midnight; a period longer than a day shows in its minutes.
        constexpr int kDay = 24 * 60 * 60;
        const int onTheClock = (*to - *from + kDay) % kDay;
        qint64 daysBefore = *from > *to ? 1 : 0;
        if (m_row.KindOf(3) == Kind::Integer) {
            const double seconds = static_cast<double>(m_row.Integer(3)) * 60;
            if (seconds - onTheClock > kDay / 2)
                daysBefore += std::llround((seconds - onTheClock) / kDay);
        }
        const QDate first = day->addDays(-daysBefore);
        if (!first.isValid())
            return false;
        end.append(dayText).append('T').append(toText);
        if (daysBefore == 0)
            start.append(dayText);
        else
            start.append(first.toString(QStringLiteral("yyyy-MM-dd")).toUtf8());
        start.append('T').append(fromText);
        return true;
    }

private:
    // A day of the day column as the grid shows it, dd/mm/yyyy.
    bool AppendDay(QByteArray& out, int column, QByteArrayView text) const {
        if (!m_isDay.at(column) || !StoredDay(text))
            return false;
        out.append(text.sliced(8, 2)).append('/').append(text.sliced(5, 2)).append('/').append(text.first(4));
        return true;
    }

    QString FormatValue(int column) const {
        return ResultGridModel::FormatValue(m_columns.at(column), m_row.Value(column));
    }

    const SqliteStatement& m_row;
    const QStringList& m_columns;
    const QHash<QString, ExtraColumns::CellText> m_gridTexts = TrafficColumns().GridTexts();
    QList<bool> m_isDay;
    QList<const ExtraColumns::CellText*> m_display;
};

void WriteCsv(Database& database, const ReportStatement& statement, ReportOutput& output) {
    SqliteStatement rows = database.PrepareRows(statement.sql, statement.parameters);
    const int count = static_cast<int>(statement.columns.size());
    QByteArray& out = output.text();
    for (int c = 0; c < count; ++c) {
        if (c > 0)
            out.append(',');
        out.append(ResultGridModel::CsvField(statement.columns.at(c)).toUtf8());
    }
    out.append("\r\n");
    output.EndOfRow();
    const Cells cells(rows, statement.columns);
    while (!output.Ended() && rows.Step()) {
        for (int c = 0; c < count; ++c) {
            if (c > 0)
                out.append(',');
            cells.AppendCsv(out, c);
        }
        out.append("\r\n");
        output.EndOfRow();
    }
}

void WriteText(Database& database, const ReportStatement& statement, ReportOutput& output) {
    const int count = static_cast<int>(statement.columns.size());
    QList<qsizetype> widths(count, 0);
    QList<bool> rightAligned(count, true);
    QStringList headings;
    for (int c = 0; c < count; ++c) {
        headings.append(Heading(statement.columns.at(c)));
        widths[c] = headings.at(c).size();
    }
    QByteArray& out = output.text();
    QByteArray cell;
    // A line: its cells padded to their columns' widths, without spaces at its end.
    const auto writeLine = [&](const auto& cellText) {
        const qsizetype lineStart = out.size();
        for (int c = 0; c < count; ++c) {
            if (c > 0)
                out.append("  ");
            cell.clear();
            const qsizetype width = cellText(c);
            const qsizetype padding = std::max<qsizetype>(0, widths[c] - width);
            if (rightAligned[c])
                out.append(padding, ' ').append(cell);
            else
                out.append(cell).append(padding, ' ');
        }
        qsizetype end = out.size();
        while (end > lineStart && out.at(end - 1) == ' ')
            --end;
        out.truncate(end);
        out.append('\n');
        output.EndOfRow();
    };
    // The widths first, then the lines, of the same rows.
    database.ReadAsOne([&] {
        {
            SqliteStatement rows = database.PrepareRows(statement.sql, statement.parameters);
            const Cells cells(rows, statement.columns);
            while (rows.Step()) {
                for (int c = 0; c < count; ++c) {
                    cell.clear();
                    widths[c] = std::max(widths[c], cells.AppendGridText(cell, c));
                    const Kind kind = cells.KindOf(c);
                    if (kind == Kind::Text || kind == Kind::Blob)
                        rightAligned[c] = false;
                }
            }
        }
        writeLine([&](int c) {
            cell.append(headings.at(c).toUtf8());
            return headings.at(c).size();
        });
        writeLine([&](int c) {
            cell.append(QByteArray(widths[c], '-'));
            return widths[c];
        });
        SqliteStatement rows = database.PrepareRows(statement.sql, statement.parameters);
        const Cells cells(rows, statement.columns);
        while (!output.Ended() && rows.Step())
            writeLine([&](int c) { return cells.AppendGridText(cell, c); });
    });
}

void WriteJson(Database& database, const ReportStatement& statement, const ReportRequest& request,
               ReportOutput& output) {
    SqliteStatement rows = database.PrepareRows(statement.sql, statement.parameters);
    // The fields of a row, in the order of the keys: the columns that have a key, and a
    // period's start and end.
    enum class What { Column, Start, End };
    struct Field {
        QByteArray name; // with what goes before its value
        What what;
        int column;
    };
    QList<Field> fields;
    int minutes = -1;
    for (const auto& [key, names] : JsonKeys()) {
        const auto add = [&](What what, int column) {
            fields.append(
                {(fields.isEmpty() ? QByteArray() : QByteArray(", ")) + JsonString(key).toUtf8() + ": ", what, column});
        };
        if (key == u"start" || key == u"end") {
            if (request.by == ReportBy::Period)
                add(key == u"start" ? What::Start : What::End, -1);
            continue;
        }
        if (key == u"cost" && statement.costColumn >= 0) {
            add(What::Column, statement.costColumn);
            continue;
        }
        for (int c = 0; c < statement.columns.size(); ++c) {
            if (names.contains(statement.columns.at(c))) {
                add(What::Column, c);
                if (key == u"minutes")
                    minutes = c;
                break;
            }
        }
    }

    const auto day = [](const QDate& date) { return JsonString(date.toString(QStringLiteral("yyyy-MM-dd"))); };
    QString head = QStringLiteral("{\"version\": 1, \"from\": %1, \"to\": %2, \"by\": %3, ")
                       .arg(day(request.first), day(request.last), JsonString(ReportByName(request.by)));
    if (request.top)
        head += QStringLiteral("\"top\": %1, \"sort\": %2, ")
                    .arg(*request.top)
                    .arg(JsonString(ReportSortName(request.sort)));
    QByteArray& out = output.text();
    out.append(head.toUtf8()).append("\"rows\": [");
    output.EndOfRow();
    const Cells cells(rows, statement.columns);
    QByteArray start;
    QByteArray end;
    bool first = true;
    while (!output.Ended() && rows.Step()) {
        // The total's one row over no periods holds Null sums: for a script they are 0. A Null
        // anywhere else is a value that is not known (traffic that was not counted).
        const bool noPeriods = request.by == ReportBy::Total && minutes >= 0 && cells.KindOf(minutes) == Kind::Null;
        start.clear();
        end.clear();
        const bool times = request.by == ReportBy::Period && cells.PeriodTimes(start, end);
        out.append(first ? "\n  {" : ",\n  {");
        first = false;
        for (const Field& field : fields) {
            out.append(field.name);
            if (field.what == What::Column) {
                cells.AppendJson(out, field.column, noPeriods);
            } else if (!times) {
                out.append("null");
            } else {
                out.append('"').append(field.what == What::Start ? start : end).append('"');
            }
        }
        out.append('}');
        output.EndOfRow();
    }
    out.append(first ? "]}\n" : "\n]}\n");
    output.EndOfRow();
}

} // namespace

QString JsonString(const QString& text) {
    QByteArray quoted;
    AppendJsonString(quoted, text.toUtf8());
    return QString::fromUtf8(quoted);
}

QString PrintableText(const QString& text) {
    const auto isControl = [](QChar c) {
        const char16_t code = c.unicode();
        return code < 0x20 || (code >= 0x7f && code <= 0x9f);
    };
    if (std::none_of(text.cbegin(), text.cend(), isControl))
        return text;
    QString printable;
    printable.reserve(text.size());
    for (const QChar c : text) {
        if (isControl(c))
            printable += QStringLiteral("\\x%1").arg(uint(c.unicode()), 2, 16, QLatin1Char('0'));
        else
            printable += c;
    }
    return printable;
}

QString Excerpt(const QString& value) {
    constexpr qsizetype kLength = 40;
    if (value.size() <= kLength)
        return PrintableText(value);
    // Not between the two halves of a character written as a surrogate pair.
    const qsizetype cut = value.at(kLength - 1).isHighSurrogate() ? kLength - 1 : kLength;
    return PrintableText(value.left(cut)) + QStringLiteral("...");
}

void WriteNames(Database& database, const ReportStatement& statement, ReportOutput& output) {
    SqliteStatement rows = database.PrepareRows(statement.sql, statement.parameters);
    while (!output.Ended() && rows.Step()) {
        const QByteArray name = rows.Value(0).toString().toUtf8();
        if (name.contains('\n') || name.contains('\r'))
            continue;
        output.text().append(name).append('\n');
        output.EndOfRow();
    }
}

void WriteReport(Database& database, const ReportStatement& statement, const ReportRequest& request,
                 ReportOutput& output) {
    switch (request.format) {
    case ReportFormat::Text:
        WriteText(database, statement, output);
        break;
    case ReportFormat::Csv:
        WriteCsv(database, statement, output);
        break;
    case ReportFormat::Json:
        WriteJson(database, statement, request, output);
        break;
    }
}

} // namespace linetally
