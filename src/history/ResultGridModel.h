#pragma once

#include "common/AppError.h"
#include "store/RowSource.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace linetally {

// The history result as the result grid shows it: one column per output name, read-only.
// Rows come from the row source a page at a time as the grid scrolls, the first page at
// once, the next one each time the grid reaches the end of what it has (while the source may
// still be reading the rest of the result); only the last few pages read are kept, so a long
// result is never held in memory whole.
class ResultGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int PageRows = 256;
    static constexpr int CachedPages = 8;

    explicit ResultGridModel(QObject* parent = nullptr);

    // Shows another result (null for none). The rows the source has already read, up to a
    // page, are made available at once; the rest a page at a time as the grid asks for more.
    void setSource(std::shared_ptr<RowSource> source);
    const std::shared_ptr<RowSource>& source() const { return m_source; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // The text of a cell as Copy and CSV give it; raises the store's error when its row
    // cannot be read.
    QString CellText(qsizetype row, int column) const;

    // How the grid shows the values of columns with these names, in place of FormatValue
    // (the traffic's units); Copy and CSV keep FormatValue. Kept for every later result.
    using ColumnDisplay = std::function<QString(const QVariant& value)>;
    void setColumnDisplays(QHash<QString, ColumnDisplay> displays);
    // The columns with these names show their values aligned to the right
    // (Qt::TextAlignmentRole); the others as the view aligns them. Kept for every later result.
    void setRightAligned(QStringList columns);
    // The headers of columns with these names, in place of ColumnCaption; CSV keeps the
    // names. Kept for every later result.
    void setColumnCaptions(QHash<QString, QString> captions);
    // The header the grid shows for the output name `column`: the history's own names in the
    // language installed, any other name as it is.
    static QString ColumnCaption(const QString& column);

    // Writes the whole result (header row of the output names, then every row as shown) as
    // CSV, all or nothing: a failed write leaves the file as it was. Raises on failure.
    void WriteCsv(const QString& path) const;
    // Writes a result as that CSV, line by line through `writeLine` (which raises when a line
    // cannot be written): the header row of `columns`, then every row of `source` (none when
    // null), each value as FormatValue gives it, lines ended by CR LF. Raises the store's
    // error when the rows cannot be read.
    static void WriteCsv(const QStringList& columns, RowSource* source,
                         const std::function<void(const QByteArray& line)>& writeLine);

    // A stored value of the column named `column` as the grid shows it: a day of a date
    // column (IsDateColumn) as dd/mm/yyyy, a time of day as hh:mm:ss, a whole number without
    // decimals, Null as nothing, any other text as it is (a connection named "2023-12-31" too).
    static QString FormatValue(const QString& column, const QVariant& value);
    // Whether the values of the column named `column` are days: the history's "Date ".
    static bool IsDateColumn(const QString& column);
    // One CSV field: quoted, with its quotes doubled, when it holds a comma, a quote or a
    // line break.
    static QString CsvField(const QString& text);

signals:
    // Rows could not be read while the grid was drawing them; reported once per result.
    void readFailed(const linetally::AppError& error) const;

private:
    struct CachedPage {
        qsizetype first = 0;
        QList<QVariantList> rows;
    };
    // The page of rows from `first`, from the cache or read from the source.
    const CachedPage& Page(qsizetype first) const;
    const QVariantList& Row(qsizetype row) const;
    // The rows that can be read without reading on: those the grid has, and those the source
    // has read so far.
    qsizetype KnownRows() const;
    void ReportFailure(const AppError& error) const;
    // The text of a cell on screen and for a screen reader.
    QString GridText(qsizetype row, int column) const;

    std::shared_ptr<RowSource> m_source;
    QStringList m_columns;
    QHash<QString, ColumnDisplay> m_displays;
    QStringList m_rightAligned;
    QHash<QString, QString> m_captions;
    qsizetype m_fetched = 0; // the rows the grid has
    bool m_fetchFailed = false;
    // Most recently used first.
    mutable QList<CachedPage> m_pages;
    mutable bool m_failureReported = false;
};

} // namespace linetally
