#include "ResultGridModel.h"

#include "common/ReplacingFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <climits>
#include <cmath>

namespace linetally {

namespace {

// The run-time error for a file that cannot be written.
constexpr int PathFileAccessError = 75;

AppError FileError(const ReplacingFile& file) { return AppError(PathFileAccessError, file.errorString()); }

// The output names of the history's statements, which the grid shows in the user's language.
// The trailing blanks are part of the names, not of what the grid shows.
const char* const HistoryColumns[] = {
    //: A column of the history's results: the day of the period.
    QT_TRANSLATE_NOOP("ResultGridModel", "Date "),
    //: A column of the history's results: the time of day the period began.
    QT_TRANSLATE_NOOP("ResultGridModel", "From "),
    //: A column of the history's results: the time of day the period ended.
    QT_TRANSLATE_NOOP("ResultGridModel", "To "),
    //: A column of the history's results: the period's minutes.
    QT_TRANSLATE_NOOP("ResultGridModel", "Duration"),
    //: A column of the history's results: the whole hours of the duration.
    QT_TRANSLATE_NOOP("ResultGridModel", "Hours"),
    //: A column of the history's results: the minutes left over after the whole hours.
    QT_TRANSLATE_NOOP("ResultGridModel", "Minutes"),
    QT_TRANSLATE_NOOP("ResultGridModel", "Connection Name"),
    //: A column of the history's summaries: the sum of the minutes.
    QT_TRANSLATE_NOOP("ResultGridModel", "Total Duration"),
    //: A column of the history's summaries: the whole hours of the sum.
    QT_TRANSLATE_NOOP("ResultGridModel", "Total Hours"),
    //: A column of the history's summaries: the minutes of the sum left over after the whole hours.
    QT_TRANSLATE_NOOP("ResultGridModel", "Total Minutes"),
    //: A column of the history's summaries: the cost per minute times the minutes.
    QT_TRANSLATE_NOOP("ResultGridModel", "Total Cost"),
};

} // namespace

ResultGridModel::ResultGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void ResultGridModel::setSource(std::shared_ptr<RowSource> source) {
    // Columns, pages, row count and failure flags all belong to one source, so they change
    // together between the begin and end of the reset; a page left over would show the old
    // result's rows.
    beginResetModel();
    m_source = std::move(source);
    m_pages.clear();
    m_failureReported = false;
    m_fetchFailed = false;
    m_columns = m_source ? m_source->ColumnNames() : QStringList();
    // The rows read when the result was opened: its first page at least, when it has one.
    m_fetched = m_source ? std::min<qsizetype>(m_source->RowsReadSoFar(), PageRows) : 0;
    endResetModel();
}

// The source may have read further than the view has been told, so cell texts can be asked for
// beyond m_fetched.
qsizetype ResultGridModel::KnownRows() const { return m_source ? std::max(m_fetched, m_source->RowsReadSoFar()) : 0; }

int ResultGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_fetched);
}

int ResultGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

bool ResultGridModel::canFetchMore(const QModelIndex& parent) const {
    if (parent.isValid() || !m_source || m_fetchFailed || m_fetched >= INT_MAX)
        return false;
    // More can come from rows already read but not yet announced, or from reading on.
    return m_fetched < m_source->RowsReadSoFar() || !m_source->IsReadToTheEnd();
}

void ResultGridModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    qsizetype available = m_source->RowsReadSoFar();
    if (available < m_fetched + PageRows && !m_source->IsReadToTheEnd()) {
        // The result is still being read: the next page is read on to now, and kept for
        // drawing.
        const qsizetype first = m_fetched - m_fetched % PageRows;
        try {
            Page(first);
            if (m_fetched % PageRows != 0)
                Page(first + PageRows);
        } catch (const AppError& error) {
            // Without this flag the view would keep asking for the same failing rows; setSource
            // clears it.
            m_fetchFailed = true;
            ReportFailure(error);
            return;
        }
        available = m_source->RowsReadSoFar();
    }
    // At most one page is announced per call, and the total stays within int, the type Qt uses for
    // row numbers. With 250 announced, 400 read and pages of 100, the new total is 350.
    available = std::min<qsizetype>({available, m_fetched + PageRows, INT_MAX});
    if (available <= m_fetched) {
        // If the source still does not report its end, the flag makes canFetchMore answer false,
        // so the view does not ask endlessly.
        m_fetchFailed = !m_source->IsReadToTheEnd(); // nothing more came: the result ended
        return;
    }
    // Qt takes the last row inclusively, hence the minus one, and m_fetched may change only
    // between the begin and end calls.
    beginInsertRows(QModelIndex(), static_cast<int>(m_fetched), static_cast<int>(available - 1));
    m_fetched = available;
    endInsertRows();
}

void ResultGridModel::ReportFailure(const AppError& error) const {
    if (!m_failureReported) {
        m_failureReported = true;
        emit readFailed(error);
    }
}

// Keeps the pages in order of last use, the newest in front, and drops them from the back. The
// reference returned points into the list, so it holds only until the next call. If ReadRows
// throws, the list is left as it was.
const ResultGridModel::CachedPage& ResultGridModel::Page(qsizetype first) const {
    const auto found =
        std::find_if(m_pages.cbegin(), m_pages.cend(), [first](const CachedPage& p) { return p.first == first; });
    if (found != m_pages.cend()) {
        m_pages.move(std::distance(m_pages.cbegin(), found), 0);
    } else {
        m_pages.prepend(CachedPage{first, m_source->ReadRows(first, PageRows)});
        while (m_pages.size() > CachedPages) {
            m_pages.removeLast();
        }
    }
    return m_pages.front();
}

const QVariantList& ResultGridModel::Row(qsizetype row) const {
    // With pages of 100, row 250 is at offset 50 of the page starting at 200. A page may hold
    // fewer rows than asked for, in which case the shared empty row is returned.
    const qsizetype first = row - row % PageRows;
    const CachedPage& page = Page(first);
    const qsizetype offset = row - first;
    static const QVariantList noRow;
    return offset < page.rows.size() ? page.rows.at(offset) : noRow;
}

QString ResultGridModel::CellText(qsizetype row, int column) const {
    if (!m_source || row < 0 || row >= KnownRows() || column < 0 || column >= m_columns.size())
        return QString();
    const QVariantList& values = Row(row);
    return column < values.size() ? FormatValue(m_columns.at(column), values.at(column)) : QString();
}

void ResultGridModel::setColumnDisplays(QHash<QString, ColumnDisplay> displays) {
    // New displays can change every cell's text and width, and the reset also makes an attached
    // ResultGrid fit its columns again.
    beginResetModel();
    m_displays = std::move(displays);
    endResetModel();
}

void ResultGridModel::setRightAligned(QStringList columns) {
    beginResetModel();
    m_rightAligned = std::move(columns);
    endResetModel();
}

QString ResultGridModel::GridText(qsizetype row, int column) const {
    if (!m_source || row < 0 || row >= KnownRows() || column < 0 || column >= m_columns.size())
        return QString();
    const QVariantList& values = Row(row);
    if (column >= values.size())
        return QString();
    const auto display = m_displays.constFind(m_columns.at(column));
    return display != m_displays.constEnd() ? (*display)(values.at(column))
                                            : FormatValue(m_columns.at(column), values.at(column));
}

QVariant ResultGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return QVariant();
    if (role == Qt::TextAlignmentRole) {
        if (index.column() < m_columns.size() && m_rightAligned.contains(m_columns.at(index.column())))
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return QVariant();
    try {
        return GridText(index.row(), index.column());
    } catch (const AppError& error) {
        // The grid asks while painting: report once, and show the rest as empty cells.
        ReportFailure(error);
        return QVariant();
    }
}

QVariant ResultGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        const QString& column = m_columns.at(section);
        return m_captions.value(column, ColumnCaption(column));
    }
    return QVariant();
}

void ResultGridModel::setColumnCaptions(QHash<QString, QString> captions) {
    beginResetModel();
    m_captions = std::move(captions);
    endResetModel();
}

QString ResultGridModel::ColumnCaption(const QString& column) {
    for (const char* name : HistoryColumns) {
        if (column == QLatin1String(name))
            return QCoreApplication::translate("ResultGridModel", name);
    }
    return column;
}

Qt::ItemFlags ResultGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

bool ResultGridModel::IsDateColumn(const QString& column) { return column == QStringLiteral("Date "); }

QString ResultGridModel::FormatValue(const QString& column, const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15)
            return QString::number(static_cast<qlonglong>(number));
        return QString::number(number, 'g', 15);
    }
    case QMetaType::QString: {
        // The store gives a day as YYYY-MM-DD and a time of day as HH:MM:SS; a text of
        // another column that reads as a day is no day.
        const QString text = value.toString();
        if (IsDateColumn(column) && text.size() == 10) {
            const QDate day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
            if (day.isValid())
                return day.toString(QStringLiteral("dd/MM/yyyy"));
        }
        return text;
    }
    default:
        return value.toString();
    }
}

QString ResultGridModel::CsvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added, or the outer ones would be doubled
    // too: say "hi", you becomes "say ""hi"", you".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void ResultGridModel::WriteCsv(const QString& path) const {
    ReplacingFile file(path, ReplacingFile::Access::Shared);
    if (!file.open())
        throw FileError(file);
    // A failed write throws out of the row loop, so commit is reached only after every line has
    // been accepted.
    WriteCsv(m_columns, m_source.get(), [&file](const QByteArray& line) {
        if (!file.write(line))
            throw FileError(file);
    });
    if (!file.commit())
        throw FileError(file);
}

void ResultGridModel::WriteCsv(const QStringList& columns, RowSource* source,
                               const std::function<void(const QByteArray& line)>& writeLine) {
    const auto writeFields = [&writeLine](const QStringList& fields) {
        QStringList quoted;
        quoted.reserve(fields.size());
        for (const QString& field : fields)
            quoted.append(CsvField(field));
        writeLine((quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8());
    };
    writeFields(columns);
    // The rows are read page by page straight from the source, not through the grid's cache,
    // to the end of the result.
    for (qsizetype first = 0; source; first += PageRows) {
        const QList<QVariantList> rows = source->ReadRows(first, PageRows);
        if (rows.isEmpty())
            break;
        for (const QVariantList& row : rows) {
            QStringList fields;
            fields.reserve(columns.size());
            for (qsizetype column = 0; column < columns.size(); ++column)
                fields.append(column < row.size() ? FormatValue(columns.at(column), row.at(column)) : QString());
            writeFields(fields);
        }
    }
}

} // namespace linetally
