// bench_history_window [--smoke] [FOLDER [PERIODS [heavy|one-year]]]
//
// Fills a usage database with 1,000,000 (or PERIODS) recorded periods over 30 years, one
// tenth of them in 2010 on top of an even spread, which makes 2010 four times heavier than
// the average year (or, with "one-year", all of them in 2010), and drives the real history
// window on it (offscreen unless a platform is chosen): the time from a click on "&Result"
// to the first rows drawn in the grid, for the details of 2010 and for each summary (the
// median of several clicks, elapsed and processor time), and the resident memory before and
// after scrolling the grid through every row of the details.

#include "BenchMeasure.h"
#include "BenchUsageFile.h"
#include "NewUsageDatabase.h"
#include "common/Clock.h"
#include "common/MessageBox.h"
#include "history/ResultGrid.h"
#include "history/frmQueries.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <cstdio>

using namespace linetally;
using namespace linetally::bench;

namespace {

void Fill(const QString& path, int periods, Spread spread) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fill");
        db.setDatabaseName(path);
        if (!db.open())
            Fail(db.lastError().text());
        FillSpread(db, periods, spread);
    }
    QSqlDatabase::removeDatabase("fill");
}

class PrintedMessages : public MessageBox {
public:
    void show(const QString& text, const QString&) override { std::printf("message: %s\n", qPrintable(text)); }
    void open(const QString& text, const QString& caption) override { show(text, caption); }
};

// From the click on "&Result" to the grid drawn with the first rows: the median of `runs`
// clicks, each after the work the last one left for the event loop is done.
Times ClickToFirstRows(frmQueries& w, int runs) {
    Samples clicks;
    for (int i = 0; i < runs; ++i) {
        QApplication::processEvents();
        clicks.measure([&] {
            QTest::mouseClick(w.cmdAction, Qt::LeftButton);
            w.dbgmyGrid->viewport()->repaint();
        });
        if (w.dbgmyGrid->model()->rowCount() == 0)
            Fail("no rows");
    }
    return clicks.median();
}

} // namespace

int main(int argc, char* argv[]) {
    takeSmokeArgument(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchUsageFile file(argc, argv);
    const Spread spread = SpreadArgument(argc, argv);
    const QString& path = file.path();
    const Times filled = timeOf([&] { Fill(path, file.periods(), spread); });
    std::printf("file: %s, %d periods over %lld days (%s), filled in %.1f s\n", qPrintable(path), file.periods(),
                kFirstDay.daysTo(kLastDay) + 1, SpreadName(spread), filled.elapsed / 1000.0);

    PrintedMessages messages;
    SystemClock clock;
    SettingsRecord settings;
    QComboBox mainList;
    mainList.addItem("Office", QVariant::fromValue<qint32>(-1));
    frmQueries w(path);
    w.attach(messages, clock, settings, &mainList);
    w.Load();
    w.form()->show();
    QApplication::processEvents();

    QTest::mouseClick(w.optOptions[6], Qt::LeftButton);
    w.txtYear->setText(QString::number(kHeavyYear));
    std::printf("\n%-44s %14s %14s\n", "click on \"&Result\" to the first rows drawn", "elapsed", "processor");
    const auto report = [](const char* what, const Times& times) {
        std::printf("%-44s %11.1f ms %11.1f ms\n", what, times.elapsed, times.cpu);
    };
    report("details of 2010 (median of 7)", ClickToFirstRows(w, runCount(7)));

    // Scrolling through every row of the last details shown.
    QApplication::processEvents();
    const double before = residentMemory().resident;
    const Times scrolled = timeOf([&] {
        while (w.dbgmyGrid->model()->canFetchMore(QModelIndex())) {
            w.dbgmyGrid->scrollToBottom();
            w.dbgmyGrid->viewport()->repaint();
            QApplication::processEvents();
        }
    });
    const double after = residentMemory().resident;
    std::printf("scrolled through %d rows in %.1f s; resident memory %.1f MiB before, %.1f MiB after (%+.1f MiB)\n",
                w.dbgmyGrid->model()->rowCount(), scrolled.elapsed / 1000.0, before, after, after - before);

    QTest::mouseClick(w.optScope[1], Qt::LeftButton);
    const char* summaries[] = {"summary by date of 2010 (median of 7)", "summary by connection of 2010 (median of 7)",
                               "summary, total of 2010 (median of 7)"};
    for (int summary = 0; summary < 3; ++summary) {
        QTest::mouseClick(w.optScopeSummary[summary], Qt::LeftButton);
        report(summaries[summary], ClickToFirstRows(w, runCount(7)));
    }
    w.Unload();
    return 0;
}
