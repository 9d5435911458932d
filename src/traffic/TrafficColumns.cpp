#include "TrafficColumns.h"

#include "TrafficTable.h"
#include "TrafficUnits.h"
#include "store/Database.h"
#include "store/DatabaseErrors.h"

#include <QCoreApplication>
#include <algorithm>

namespace linetally {

namespace {

using TrafficValues = std::pair<QVariant, QVariant>;

// The rows of a history result, each followed by its traffic.
class TrafficRowSource : public RowSource {
public:
    enum class Join {
        DurationId,  // Details: by the hidden DurationID after the named columns
        FirstColumn, // a summary by date or by connection: by its first column
        OneRow,      // the total: its one row
        Nothing,     // no traffic recorded in the file: empty columns
    };

    // The initialisers after the first read m_rows because the parameter has been moved from; this
    // relies on m_rows being declared before m_ownColumns and m_columnNames.
    TrafficRowSource(std::shared_ptr<RowSource> rows, const QStringList& added, Join join,
                     std::weak_ptr<Database*> database, QHash<QString, TrafficValues> groups)
        : m_rows(std::move(rows)), m_ownColumns(m_rows->ColumnNames().size()),
          m_columnNames(m_rows->ColumnNames() + added), m_join(join), m_database(std::move(database)),
          m_groups(std::move(groups)) {}

    const QStringList& ColumnNames() const override { return m_columnNames; }
    qsizetype RowCount() override { return m_rows->RowCount(); }
    qsizetype RowsReadSoFar() const override { return m_rows->RowsReadSoFar(); }
    bool IsReadToTheEnd() const override { return m_rows->IsReadToTheEnd(); }

    QList<QVariantList> ReadRows(qsizetype first, int count) override {
        QList<QVariantList> rows = m_rows->ReadRows(first, count);
        QHash<qint64, TrafficValues> periods;
        if (m_join == Join::DurationId) {
            QList<qint64> ids;
            ids.reserve(rows.size());
            for (const QVariantList& row : rows) {
                // Column indexes start at 0, so the hidden key sits at m_ownColumns: with five
                // named columns it is row.at(5). Rows without a key are left out of the lookup and
                // get empty cells.
                if (row.size() > m_ownColumns && !row.at(m_ownColumns).isNull())
                    ids.append(row.at(m_ownColumns).toLongLong());
            }
            const std::shared_ptr<Database*> open = m_database.lock();
            // Only Details need the database still open here; summaries answer from m_groups.
            if (!open)
                throw DatabaseError(DatabaseErrorNumber::ObjectInvalid);
            periods = TrafficTable::OfPeriods(**open, ids);
        }
        for (QVariantList& row : rows) {
            TrafficValues traffic;
            if (m_join == Join::DurationId) {
                if (row.size() > m_ownColumns && !row.at(m_ownColumns).isNull())
                    traffic = periods.value(row.at(m_ownColumns).toLongLong());
            } else if (m_join != Join::Nothing) {
                // The total's row is looked up under the empty key, whatever its first column
                // holds. A key missing from m_groups gives two null values, so the cells stay
                // empty.
                const QString key =
                    m_join == Join::OneRow || row.isEmpty() ? QString() : TrafficTable::GroupKey(row.at(0));
                traffic = m_groups.value(key);
            }
            // Also pads a shorter row with nulls, so the two traffic values land at m_ownColumns
            // and m_ownColumns + 1, matching m_columnNames.
            row.resize(m_ownColumns); // without the hidden key
            row.append(traffic.first);
            row.append(traffic.second);
        }
        return rows;
    }

private:
    std::shared_ptr<RowSource> m_rows;
    qsizetype m_ownColumns;
    QStringList m_columnNames;
    Join m_join;
    std::weak_ptr<Database*> m_database;
    QHash<QString, TrafficValues> m_groups;
};

// Shared by RowKey and AddColumns, which must agree: the DurationId join works only if the hidden
// key was selected.
bool IsDetails(const HistoryChoices& choices) { return choices.intScopeSelected != 1; }

} // namespace

//: The history window's check box that adds the traffic columns.
QString TrafficColumns::CheckBoxCaption() const { return QCoreApplication::translate("TrafficColumns", "&Traffic"); }

QString TrafficColumns::RowKey(const HistoryChoices& choices) const {
    return IsDetails(choices) ? QStringLiteral("durations.DurationID") : QString();
}

std::shared_ptr<RowSource> TrafficColumns::AddColumns(std::shared_ptr<RowSource> rows, const HistoryChoices& choices,
                                                      const PeriodBounds& bounds, Database& database) {
    // A file that could not gain the table yet has no traffic to show: empty columns.
    const bool recorded = TrafficTable::Exists(database);
    if (IsDetails(choices)) {
        return std::make_shared<TrafficRowSource>(std::move(rows), QStringList{Received, Sent},
                                                  recorded ? TrafficRowSource::Join::DurationId
                                                           : TrafficRowSource::Join::Nothing,
                                                  database.Watch(), QHash<QString, TrafficValues>());
    }
    // Summary 2 is the total; every other value joins by first column. Without a traffic table the
    // groups stay empty, and so do the cells.
    const TrafficRowSource::Join join =
        choices.intSummarySelected == 2 ? TrafficRowSource::Join::OneRow : TrafficRowSource::Join::FirstColumn;
    QHash<QString, TrafficValues> groups;
    if (recorded) {
        // A summary by connection has a row for each name: when they are few, read at once.
        QVariantList connections;
        // The limit is checked before the rows are read and their count is narrowed to int. In
        // other cases SummaryTotals receives an empty list of connections.
        if (choices.intSummarySelected == 1 && rows->RowCount() <= TrafficTable::kMaxNamedConnections) {
            for (const QVariantList& row : rows->ReadRows(0, static_cast<int>(rows->RowCount())))
                connections.append(row.value(0));
        }
        groups = TrafficTable::SummaryTotals(database, choices, bounds, connections);
    }
    return std::make_shared<TrafficRowSource>(std::move(rows), QStringList{TotalReceived, TotalSent}, join,
                                              database.Watch(), std::move(groups));
}

// Keyed by column caption, so these must be the same constants that AddColumns appends.
QHash<QString, ExtraColumns::CellText> TrafficColumns::GridTexts() const {
    return {{Received, TrafficCellText},
            {Sent, TrafficCellText},
            {TotalReceived, TrafficCellText},
            {TotalSent, TrafficCellText}};
}

QStringList TrafficColumns::RightAlignedColumns() const { return {Received, Sent, TotalReceived, TotalSent}; }

int TrafficColumns::WindowWidth(int designedWidth, int resultWidth) const {
    return std::max(designedWidth, resultWidth);
}

QHash<QString, QString> TrafficColumns::ColumnCaptions() const {
    //: A column of the history's details: the bytes the period received.
    return {{Received, QCoreApplication::translate("TrafficColumns", "Received")},
            //: A column of the history's details: the bytes the period sent.
            {Sent, QCoreApplication::translate("TrafficColumns", "Sent")},
            //: A column of the history's summaries: the bytes received.
            {TotalReceived, QCoreApplication::translate("TrafficColumns", "Total Received")},
            //: A column of the history's summaries: the bytes sent.
            {TotalSent, QCoreApplication::translate("TrafficColumns", "Total Sent")}};
}

} // namespace linetally
