// bench_history_query [FOLDER [PERIODS [heavy|one-year]]]
//
// Fills a usage database with 1,000,000 (or PERIODS) recorded periods over 30 years, one
// tenth of them in the heavy year 2010 on top of an even spread (or, with "one-year", all of
// them in 2010), and times the history
// window's questions as "&Result" runs them: the history query through the data control,
// then the rows read as the grid reads them. Reports the time to the first page of the
// details of the heavy year, the resident memory before and after paging through all of
// them (and, for comparison, after reading the same rows whole), and the summaries by
// date, by connection and in total over a year (read from the file's sums by day). Every
// time is the median of several runs. The file is made in FOLDER (default: a temporary
// folder) and removed afterwards.

#include "BenchMeasure.h"
#include "BenchUsageFile.h"
#include "NewUsageDatabase.h"
#include "common/MessageBox.h"
#include "history/HistoryQuery.h"
#include "store/DataControl.h"
#include "store/Database.h"
#include "store/DayTotals.h"
#include "store/QueryDef.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <functional>

using namespace linetally;
using namespace linetally::bench;

namespace {

int g_periods = 1'000'000;
constexpr int kPageSize = 50; // about a grid's screenful

// One day row per day; the periods in day order, as recordings add them.
void Fill(const QString& path, Spread spread) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fill");
        db.setDatabaseName(path);
        if (!db.open())
            Fail(db.lastError().text());
        FillSpread(db, g_periods, spread);
    }
    QSqlDatabase::removeDatabase("fill");
}

class NoMessages : public MessageBox {
public:
    void show(const QString& text, const QString&) override { Fail("message: " + text); }
    void open(const QString& text, const QString& caption) override { show(text, caption); }
};

HistoryChoices OnYear(qint16 scope, qint16 summary, int year) {
    HistoryChoices choices;
    choices.intOptionSelected = 6;
    choices.txtYear = QString::number(year);
    choices.intScopeSelected = scope;
    choices.intSummarySelected = summary;
    choices.cboConnectionsText = QStringLiteral("Office");
    return choices;
}

// "&Result" as the window runs it; the query must succeed.
void Result(const HistoryChoices& choices, DataControl& control) {
    NoMessages messages;
    if (!RunHistoryQuery(choices, control, messages, QDate(kLastDay)))
        Fail("the history query failed");
}

qsizetype ReadAllPages(RowSource& rows) {
    qsizetype read = 0;
    for (qsizetype first = 0; first < rows.RowCount(); first += kPageSize)
        read += rows.ReadRows(first, kPageSize).size();
    return read;
}

} // namespace

int main(int argc, char* argv[]) {
    takeSmokeArgument(argc, argv);
    QCoreApplication app(argc, argv);
    const BenchUsageFile file(argc, argv);
    g_periods = file.periods();
    const QString& path = file.path();
    const Spread spread = SpreadArgument(argc, argv);
    const Times filled = timeOf([&] { Fill(path, spread); });
    std::printf("file: %s, %d periods over %lld days (%s), filled in %.1f s\n", qPrintable(path), g_periods,
                kFirstDay.daysTo(kLastDay) + 1, SpreadName(spread), filled.elapsed / 1000.0);

    DataControl control;
    control.setDatabaseName(path);
    control.Refresh();
    control.Database();

    const HistoryChoices heavyDetails = OnYear(0, 0, kHeavyYear);
    Result(heavyDetails, control);
    const qsizetype heavyRows = control.rowSource()->RowCount();
    std::printf("details of %d: %lld rows, pages of %d rows\n\n", kHeavyYear, static_cast<long long>(heavyRows),
                kPageSize);

    std::printf("%-48s %5s %12s %12s\n", "median of runs", "runs", "elapsed", "processor");
    const auto report = [](const char* what, int runs, const std::function<void()>& work) {
        const Times times = medianOf(runCount(runs), work);
        std::printf("%-48s %5d %9.1f ms %9.1f ms\n", what, runCount(runs), times.elapsed, times.cpu);
    };
    report("details of the heavy year, to the first page", 9, [&] {
        Result(heavyDetails, control);
        control.rowSource()->ReadRows(0, kPageSize);
    });
    report("details of an ordinary year (2000), first page", 9, [&] {
        Result(OnYear(0, 0, 2000), control);
        control.rowSource()->ReadRows(0, kPageSize);
    });
    report("details of the heavy year, the whole result copied", 5, [&] {
        Result(heavyDetails, control);
        control.rowSource()->RowCount();
    });
    Result(heavyDetails, control);
    report("a page from the end of the heavy year", 31,
           [&] { control.rowSource()->ReadRows(heavyRows - kPageSize, kPageSize); });
    report("summary by date over the heavy year, all rows", 15, [&] {
        Result(OnYear(1, 0, kHeavyYear), control);
        ReadAllPages(*control.rowSource());
    });
    report("summary by date over 2000, all rows", 15, [&] {
        Result(OnYear(1, 0, 2000), control);
        ReadAllPages(*control.rowSource());
    });
    report("summary total on year (heavy year)", 15, [&] {
        Result(OnYear(1, 2, kHeavyYear), control);
        ReadAllPages(*control.rowSource());
    });
    report("summary total on year 2000", 15, [&] {
        Result(OnYear(1, 2, 2000), control);
        ReadAllPages(*control.rowSource());
    });
    HistoryChoices byConnection = OnYear(1, 1, kHeavyYear);
    report("summary by connection over the heavy year", 15, [&] {
        Result(byConnection, control);
        ReadAllPages(*control.rowSource());
    });

    // Memory: paging through the heavy year's details, then the same rows read whole.
    Result(heavyDetails, control);
    control.rowSource()->ReadRows(0, kPageSize);
    const Memory before = residentMemory();
    const qsizetype paged = ReadAllPages(*control.rowSource());
    const Memory after = residentMemory();
    std::printf("\nresident memory, paging through %lld rows: %.1f MiB before, %.1f MiB after (peak %.1f -> %.1f)\n",
                static_cast<long long>(paged), before.resident, after.resident, before.peak, after.peak);
    control.setRowSource(nullptr);
    {
        QueryDef& history = control.Database().QueryDefs("History");
        const Recordset whole = history.OpenRecordset(dbOpenDynaset);
        const Memory read = residentMemory();
        std::printf("for comparison, the same %lld rows read whole: %.1f MiB (peak %.1f)\n",
                    static_cast<long long>(whole.RecordCount()), read.resident, read.peak);
    }

    std::printf("\nquery plans:\n");
    control.Close();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "plan");
        db.setDatabaseName(path);
        if (!db.open())
            Fail(db.lastError().text());
        // The details, and a summary as the file's sums by day answer it.
        for (const qint16 scope : {0, 1}) {
            HistoryChoices choices = OnYear(scope, 0, kHeavyYear);
            const QString sql =
                TranslateStatement(HistoryStatement(choices, scope == 0 ? kPeriodsTable : DayTotals::kTable)).sql;
            QSqlQuery plan(db);
            plan.prepare("EXPLAIN QUERY PLAN " + sql);
            for (int i = 0; i < 4; ++i)
                plan.bindValue(QStringLiteral(":p%1").arg(i), QStringLiteral("2010-01-01"));
            if (!plan.exec())
                Fail(plan.lastError().text());
            std::printf("  %s\n", scope == 0 ? "details:" : "summary by date:");
            while (plan.next())
                std::printf("    %s\n", qPrintable(plan.value(3).toString()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("plan");
    return 0;
}
