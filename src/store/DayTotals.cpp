#include "DayTotals.h"

#include "Database.h"
#include "Recordset.h"
#include "UsageSchema.h"
#include "common/AppError.h"

#include <chrono>

namespace linetally::DayTotals {

namespace {

qint32 Count(Database& database, const QString& statement) {
    const Recordset rows = database.ReadRows(statement, {}, {QStringLiteral("Count")});
    return rows.AtEnd() ? 0 : rows.Fields(QStringLiteral("Count")).toInt32();
}

} // namespace

bool Usable(Database& database) {
    const KeptSums& sums = UsageSchema::DaySums();
    if (!PartsAsMade(database, sums.parts) || !ReadDurationKeys(database).replacedRowsNoted)
        return false;
    if (Count(database, QStringLiteral("SELECT EXISTS (SELECT 1 FROM day_totals_changed)")) != 0) {
        try {
            // Left for later (the periods are added up instead) while another program writes.
            database.RunInTransactionWaitingAtMost(std::chrono::milliseconds(100), [&] {
                database.ExecuteAction(
                    QStringLiteral("DELETE FROM day_totals WHERE DayID IN (SELECT DayID FROM day_totals_changed)"), {});
                database.ExecuteAction(sums.sumsOf(QStringLiteral("DayID IN (SELECT DayID FROM day_totals_changed)")),
                                       {});
                database.ExecuteAction(QStringLiteral("DELETE FROM day_totals_changed"), {});
            });
        } catch (const AppError&) {
            return false;
        }
    }
    return Count(database, QStringLiteral("SELECT EXISTS (SELECT 1 FROM day_totals WHERE Inexact <> 0)")) == 0;
}

void Clear(Database& database) {
    const Recordset tables = database.ReadRows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                              "AND name IN ('day_totals', 'day_totals_changed')"),
                                               {}, {});
    for (const QVariantList& table : tables.Rows())
        database.ExecuteAction(QStringLiteral("DELETE FROM %1").arg(table.value(0).toString()), {});
}

} // namespace linetally::DayTotals
