// bench_traffic_history [--smoke] [FOLDER [PERIODS [heavy|one-year]]]
//
// Fills a usage database with 1,000,000 (or PERIODS) recorded periods over 30 years, one
// tenth of them in the heavy year 2010 on top of an even spread (or, with "one-year", all of
// them in 2010; as bench_history_query does), each with its row of traffic, and times the
// history's questions over 2010 with the traffic columns and without them:
//   - "&Result" as the window runs it, through the data control, to the first page of rows
//     the grid reads (the median of several runs, elapsed and processor time);
//   - the real history window (offscreen unless a platform is chosen), from the click on
//     "&Result" to the first rows drawn.
// Prints the query plan of the traffic's summary statement over the rows (run when the day
// sums cannot serve), and times Clear History of the whole file with its traffic (on copies
// of it). The file is made in FOLDER (default: a temporary folder) and removed afterwards.

#include "BenchMeasure.h"
#include "BenchUsageFile.h"
#include "common/Clock.h"
#include "common/MessageBox.h"
#include "history/HistoryQuery.h"
#include "history/ResultGrid.h"
#include "history/frmQueries.h"
#include "store/DataControl.h"
#include "store/Database.h"
#include "store/DialectTranslator.h"
#include "store/UsageDatabase.h"
#include "traffic/TrafficColumns.h"
#include "traffic/TrafficSchema.h"
#include "traffic/TrafficTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <algorithm>
#include <cstdio>

using namespace linetally;
using namespace linetally::bench;

namespace {

// One day row per day; the periods in day order, as recordings add them; a row of traffic
// for every period.
void Fill(const QString& path, int periods, Spread spread) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fill");
        db.setDatabaseName(path);
        if (!db.open())
            Fail(db.lastError().text());
        FillSpread(db, periods, spread);
        QSqlQuery query(db);
        Exec(query, QString::fromLatin1(TrafficSchema::kCreateTable));
        // Up to 200 MB received and 20 MB sent a period.
        Exec(query, "INSERT INTO traffic SELECT DurationID, abs(random() % 200000000), abs(random() % 20000000) "
                    "FROM durations");
        Exec(query, "ANALYZE");
    }
    QSqlDatabase::removeDatabase("fill");
}

// The usage file's schema with the traffic's step, as the program has it.
const UsageSchema& WithTraffic() {
    static const UsageSchema schema = [] {
        UsageSchema withTraffic;
        TrafficSchema::Register(withTraffic);
        return withTraffic;
    }();
    return schema;
}

class NoMessages : public MessageBox {
public:
    void show(const QString& text, const QString&) override { Fail("message: " + text); }
    void open(const QString& text, const QString& caption) override { show(text, caption); }
};

HistoryChoices OnYear(qint16 scope, qint16 summary) {
    HistoryChoices choices;
    choices.intOptionSelected = 6;
    choices.txtYear = QString::number(kHeavyYear);
    choices.intScopeSelected = scope;
    choices.intSummarySelected = summary;
    choices.cboConnectionsText = QStringLiteral("Office");
    return choices;
}

struct Question {
    const char* name;
    qint16 scope;
    qint16 summary;
    int runs;
};
const Question kQuestions[] = {
    {"details of the heavy year, first page", 0, 0, 9},
    {"summary by date over the heavy year, all rows", 1, 0, 15},
    {"summary by connection over the heavy year", 1, 1, 15},
    {"summary total of the heavy year", 1, 2, 15},
};

// "&Result" through the data control, then the rows the grid reads first (all of a summary).
void QueryLevel(const QString& path) {
    DataControl control;
    control.setUsageSchema(WithTraffic());
    control.setDatabaseName(path);
    control.Refresh();
    TrafficColumns columns;
    NoMessages messages;
    std::printf("\n\"&Result\" to the first page (%d rows) read, median of runs\n", ResultGridModel::PageRows);
    std::printf("%-48s %20s %20s %7s\n", "", "without traffic", "with traffic", "ratio");
    for (const Question& question : kQuestions) {
        Times times[2];
        for (int shown = 0; shown < 2; ++shown) {
            times[shown] = medianOf(runCount(question.runs), [&] {
                if (!RunHistoryQuery(OnYear(question.scope, question.summary), control, messages, kLastDay,
                                     shown ? &columns : nullptr))
                    Fail("the history query failed");
                if (control.rowSource()->ReadRows(0, ResultGridModel::PageRows).isEmpty())
                    Fail("no rows");
            });
        }
        std::printf("%-48s %9.1f ms (%5.1f) %9.1f ms (%5.1f) %6.2fx\n", question.name, times[0].elapsed, times[0].cpu,
                    times[1].elapsed, times[1].cpu, times[1].elapsed / times[0].elapsed);
    }
    std::printf("  (elapsed, with the processor time in brackets)\n");

    std::printf("\nthe traffic's own statement of each summary, median of runs\n");
    for (const Question& question : kQuestions) {
        if (question.scope != 1)
            continue;
        const HistoryChoices choices = OnYear(question.scope, question.summary);
        const PeriodBounds bounds{QDate(kHeavyYear, 1, 1), QDate(kHeavyYear, 12, 31)};
        const Times times = medianOf(runCount(question.runs), [&] {
            if (TrafficTable::SummaryTotals(control.Database(), choices, bounds).isEmpty())
                Fail("no traffic");
        });
        std::printf("%-48s %9.1f ms (%5.1f)\n", question.name, times.elapsed, times.cpu);
    }
}

class PrintedMessages : public MessageBox {
public:
    void show(const QString& text, const QString&) override { std::printf("message: %s\n", qPrintable(text)); }
    void open(const QString& text, const QString& caption) override { show(text, caption); }
};

// The real window: from the click on "&Result" to the grid drawn with the first rows.
void WindowLevel(const QString& path) {
    PrintedMessages messages;
    SystemClock clock;
    SettingsRecord settings;
    QComboBox mainList;
    mainList.addItem("Office", QVariant::fromValue<qint32>(-1));
    TrafficColumns columns;
    frmQueries w(path);
    w.attach(messages, clock, settings, &mainList);
    w.setExtraColumns(columns);
    TrafficSchema::Register(w.usageSchema());
    w.Load();
    w.form()->show();
    QApplication::processEvents();
    QTest::mouseClick(w.optOptions[6], Qt::LeftButton);
    w.txtYear->setText(QString::number(kHeavyYear));

    std::printf("\nthe window: click on \"&Result\" to the first rows drawn, median of runs\n");
    std::printf("%-48s %15s %15s %7s\n", "", "without traffic", "with traffic", "ratio");
    for (const Question& question : kQuestions) {
        QTest::mouseClick(w.optScope[question.scope], Qt::LeftButton);
        if (question.scope == 1)
            QTest::mouseClick(w.optScopeSummary[question.summary], Qt::LeftButton);
        double medians[2];
        for (int shown = 0; shown < 2; ++shown) {
            if (w.chkExtraColumns->isChecked() != bool(shown))
                QTest::mouseClick(w.chkExtraColumns, Qt::LeftButton);
            medians[shown] = medianOf(runCount(std::min(question.runs, 7)), [&] {
                                 QTest::mouseClick(w.cmdAction, Qt::LeftButton);
                                 w.dbgmyGrid->viewport()->repaint();
                                 if (w.dbgmyGrid->model()->rowCount() == 0)
                                     Fail("no rows");
                             }).elapsed;
        }
        std::printf("%-48s %12.1f ms %12.1f ms %6.2fx\n", question.name, medians[0], medians[1],
                    medians[1] / medians[0]);
    }
    w.Unload();
}

void PrintPlan(const QString& path) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "plan");
        db.setDatabaseName(path);
        if (!db.open())
            Fail(db.lastError().text());
        std::printf("\nquery plan of the traffic's summary by date over the rows (when the day sums cannot serve):\n");
        // The statement TrafficTable::SummaryTotals runs over the rows, with its dates bound.
        const QString dialect = TrafficTable::SummaryStatement(OnYear(1, 0));
        QSqlQuery plan(db);
        plan.prepare("EXPLAIN QUERY PLAN " + TranslateStatement(dialect).sql);
        plan.bindValue(":p0", QStringLiteral("2010-01-01"));
        plan.bindValue(":p1", QStringLiteral("2010-12-31"));
        if (!plan.exec())
            Fail(plan.lastError().text());
        while (plan.next())
            std::printf("  %s\n", qPrintable(plan.value(3).toString()));
    }
    QSqlDatabase::removeDatabase("plan");
}

// Clear History on copies of the file: the program's way, the table emptied in the same
// transaction before the periods are deleted, and the periods deleted alone with the
// foreign key deleting each one's traffic.
void ClearHistoryTimes(const QString& path) {
    std::printf("\nClear History of the whole file, once each\n");
    for (const bool withTheTablesStep : {true, false}) {
        const QString copy = path + ".copy";
        QFile::remove(copy);
        if (!QFile::copy(path, copy))
            Fail("cannot copy the file");
        {
            DataControl control;
            control.setUsageSchema(WithTraffic());
            control.setDatabaseName(copy);
            control.Refresh();
            const Times cleared = timeOf([&] {
                ClearHistory(control.Database(),
                             withTheTablesStep ? ClearingStep(&TrafficTable::Clear) : ClearingStep());
            });
            std::printf("%-48s %9.1f s (%5.1f)\n",
                        withTheTablesStep ? "the table emptied first (the program's way)"
                                          : "each period's traffic deleted through the key",
                        cleared.elapsed / 1e3, cleared.cpu / 1e3);
        }
        QFile::remove(copy);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    takeSmokeArgument(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchUsageFile file(argc, argv);
    const Spread spread = SpreadArgument(argc, argv);
    const Times filled = timeOf([&] { Fill(file.path(), file.periods(), spread); });
    std::printf("file: %s, %d periods over %lld days (%s), each with its traffic, filled in %.1f s\n",
                qPrintable(file.path()), file.periods(), kFirstDay.daysTo(kLastDay) + 1, SpreadName(spread),
                filled.elapsed / 1000.0);
    QueryLevel(file.path());
    WindowLevel(file.path());
    PrintPlan(file.path());
    ClearHistoryTimes(file.path());
    return 0;
}
