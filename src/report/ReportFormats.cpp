#include "ReportFormats.h"

#include "common/AppError.h"
#include "history/ResultGridModel.h"
#include "store/RowSource.h"
#include "traffic/TrafficColumns.h"

#include <QMetaType>
#include <algorithm>
#include <cmath>

namespace linetally {

namespace {

void Write(QIODevice& out, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    if (out.write(bytes) != bytes.size())
        throw AppError(ErrorNumber::PathFileAccessError, out.errorString());
}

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

// The JSON keys of the history's columns; the hours and minutes split is not among them.
const QHash<QString, QString>& JsonKeys() {
    static const QHash<QString, QString> keys = {
        {QStringLiteral("Date "), QStringLiteral("date")},
        {QStringLiteral("From "), QStringLiteral("from")},
        {QStringLiteral("To "), QStringLiteral("to")},
        {QStringLiteral("Connection Name"), QStringLiteral("connection")},
        {QStringLiteral("Duration"), QStringLiteral("minutes")},
        {QStringLiteral("Total Duration"), QStringLiteral("minutes")},
        {QStringLiteral("Total Cost"), QStringLiteral("cost")},
        {TrafficColumns::Received, QStringLiteral("bytes_in")},
        {TrafficColumns::TotalReceived, QStringLiteral("bytes_in")},
        {TrafficColumns::Sent, QStringLiteral("bytes_out")},
        {TrafficColumns::TotalSent, QStringLiteral("bytes_out")},
    };
    return keys;
}

const QStringList kJsonOrder = {QStringLiteral("date"),       QStringLiteral("from"),     QStringLiteral("to"),
                                QStringLiteral("connection"), QStringLiteral("minutes"),  QStringLiteral("cost"),
                                QStringLiteral("bytes_in"),   QStringLiteral("bytes_out")};

QString JsonNumber(const QVariant& value) {
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double number = value.toDouble();
        if (!std::isfinite(number))
            return QStringLiteral("null");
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

} // namespace

QString JsonString(const QString& text) {
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            quoted += QStringLiteral("\\\"");
            break;
        case u'\\':
            quoted += QStringLiteral("\\\\");
            break;
        case u'\b':
            quoted += QStringLiteral("\\b");
            break;
        case u'\f':
            quoted += QStringLiteral("\\f");
            break;
        case u'\n':
            quoted += QStringLiteral("\\n");
            break;
        case u'\r':
            quoted += QStringLiteral("\\r");
            break;
        case u'\t':
            quoted += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                quoted += c;
        }
    }
    quoted += u'"';
    return quoted;
}

QString PrintableText(const QString& text) {
    QString printable;
    printable.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x20 || (code >= 0x7f && code <= 0x9f))
            printable += QStringLiteral("\\x%1").arg(uint(code), 2, 16, QLatin1Char('0'));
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

void WriteReportText(ReportRows& rows, QIODevice& out) {
    const QStringList& columns = rows.rows->ColumnNames();
    const QList<QVariantList> values = AllRows(*rows.rows);
    const qsizetype count = columns.size();

    QList<QStringList> cells;
    cells.reserve(values.size());
    QList<bool> rightAligned(count, true);
    QList<qsizetype> widths(count, 0);
    for (qsizetype c = 0; c < count; ++c)
        widths[c] = columns.at(c).trimmed().size();
    for (const QVariantList& row : values) {
        QStringList line;
        for (qsizetype c = 0; c < count; ++c) {
            const QVariant value = row.value(c);
            const auto display = rows.cellTexts.constFind(columns.at(c));
            const QString text = PrintableText(display != rows.cellTexts.constEnd()
                                                   ? (*display)(value)
                                                   : ResultGridModel::FormatValue(columns.at(c), value));
            if (!value.isNull() && !IsNumber(value))
                rightAligned[c] = false;
            widths[c] = std::max(widths[c], text.size());
            line.append(text);
        }
        cells.append(line);
    }

    const auto writeLine = [&](const QStringList& line) {
        QString text;
        for (qsizetype c = 0; c < count; ++c) {
            if (c > 0)
                text += QStringLiteral("  ");
            const QString& cell = line.at(c);
            text += rightAligned[c] ? cell.rightJustified(widths[c]) : cell.leftJustified(widths[c]);
        }
        while (text.endsWith(u' '))
            text.chop(1);
        Write(out, text + u'\n');
    };
    QStringList headers;
    QStringList rules;
    for (qsizetype c = 0; c < count; ++c) {
        headers.append(columns.at(c).trimmed());
        rules.append(QString(widths[c], u'-'));
    }
    writeLine(headers);
    writeLine(rules);
    for (const QStringList& line : cells)
        writeLine(line);
}

void WriteReportCsv(ReportRows& rows, QIODevice& out) {
    ResultGridModel::WriteCsv(rows.rows->ColumnNames(), rows.rows.get(), [&out](const QByteArray& line) {
        if (out.write(line) != line.size())
            throw AppError(ErrorNumber::PathFileAccessError, out.errorString());
    });
}

void WriteReportJson(ReportRows& rows, const ReportRequest& request, QIODevice& out) {
    const QStringList& columns = rows.rows->ColumnNames();
    // The columns that have a key, in the order of the keys.
    QList<std::pair<QString, qsizetype>> keyed;
    for (const QString& key : kJsonOrder) {
        for (qsizetype c = 0; c < columns.size(); ++c) {
            if (JsonKeys().value(columns.at(c)) == key) {
                keyed.append({key, c});
                break;
            }
        }
    }
    const auto day = [](const QDate& date) { return JsonString(date.toString(QStringLiteral("yyyy-MM-dd"))); };
    Write(out, QStringLiteral("{\"from\": %1, \"to\": %2, \"by\": %3, \"rows\": [")
                   .arg(day(request.first), day(request.last), JsonString(ReportByName(request.by))));
    const QList<QVariantList> values = AllRows(*rows.rows);
    // The total's one row over no periods holds Null sums: for a script they are 0. A Null
    // anywhere else is a value that is not known (traffic that was not counted).
    const auto minutes =
        std::find_if(keyed.cbegin(), keyed.cend(), [](const auto& keyColumn) { return keyColumn.first == u"minutes"; });
    const bool noPeriods = request.by == ReportBy::Total && values.size() == 1 && minutes != keyed.cend() &&
                           values.first().value(minutes->second).isNull();
    for (qsizetype r = 0; r < values.size(); ++r) {
        QStringList fields;
        for (const auto& [key, column] : keyed) {
            const QVariant value = values.at(r).value(column);
            fields.append(JsonString(key) + QStringLiteral(": ") +
                          (noPeriods && value.isNull() ? QStringLiteral("0") : JsonValue(value)));
        }
        Write(out,
              (r == 0 ? QStringLiteral("\n  {") : QStringLiteral(",\n  {")) + fields.join(QStringLiteral(", ")) + u'}');
    }
    Write(out, values.isEmpty() ? QStringLiteral("]}\n") : QStringLiteral("\n]}\n"));
}

} // namespace linetally
