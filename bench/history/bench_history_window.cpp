// bench_history_window [FOLDER [PERIODS]]
//
// Fills a usage database with 1,000,000 (or PERIODS) recorded periods over 30 years and
// drives the real history window on it (offscreen unless a platform is chosen): the time
// from a click on "&Result" to the first rows drawn in the grid, for the details of a
// heavy year and for two summaries, and the resident memory before and after scrolling
// the grid through every row of the details.

#include "BenchUsageFile.h"
#include "UsageDatabaseSchema.h"
#include "common/Clock.h"
#include "common/MessageBox.h"
#include "history/ResultGrid.h"
#include "history/frmQueries.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace linetally;
using namespace linetally::bench;

namespace {

int g_periods = 1'000'000;

// The same spread as the usage store's benchmark: one day row per day, periods spread
// evenly over the days.
void Fill(const QString& path) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fill");
        db.setDatabaseName(path);
        if (!db.open())
            Fail(db.lastError().text());
        FillEvenly(db, g_periods);
    }
    QSqlDatabase::removeDatabase("fill");
}

long ResidentKiB() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

class PrintedMessages : public MessageBox {
public:
    void show(const QString& text, const QString&) override { std::printf("message: %s\n", qPrintable(text)); }
    void open(const QString& text, const QString& caption) override { show(text, caption); }
};

// Milliseconds from the click on "&Result" to the grid drawn with the first rows.
double ClickToFirstRows(frmQueries& w) {
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(w.cmdAction, Qt::LeftButton);
    w.dbgmyGrid->viewport()->repaint();
    const double elapsed = timer.nsecsElapsed() / 1e6;
    if (w.dbgmyGrid->model()->rowCount() == 0)
        Fail("no rows");
    return elapsed;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchUsageFile file(argc, argv);
    g_periods = file.periods();
    const QString& path = file.path();
    QElapsedTimer fillTimer;
    fillTimer.start();
    Fill(path);
    std::printf("file: %s, %d periods over %lld days, filled in %.1f s\n", qPrintable(path), g_periods,
                kFirstDay.daysTo(kLastDay) + 1, fillTimer.elapsed() / 1000.0);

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
    w.txtYear->setText("2010");
    const double details = ClickToFirstRows(w);
    const long before = ResidentKiB();
    const int total = w.dbgmyGrid->rows().source() ? int(w.dbgmyGrid->rows().source()->RowCount()) : 0;
    QElapsedTimer scrollTimer;
    scrollTimer.start();
    while (w.dbgmyGrid->model()->rowCount() < total) {
        w.dbgmyGrid->scrollToBottom();
        w.dbgmyGrid->viewport()->repaint();
        QApplication::processEvents();
    }
    const double scrolled = scrollTimer.elapsed() / 1000.0;
    const long after = ResidentKiB();
    std::printf("details of 2010: %d rows, first rows drawn %.1f ms after the click\n", total, details);
    std::printf("scrolled to the last row in %.1f s; resident memory %ld KiB before, %ld KiB after\n", scrolled, before,
                after);

    QTest::mouseClick(w.optScope[1], Qt::LeftButton);
    QTest::mouseClick(w.optScopeSummary[0], Qt::LeftButton);
    std::printf("summary by date of 2010: %.1f ms\n", ClickToFirstRows(w));
    QTest::mouseClick(w.optScopeSummary[2], Qt::LeftButton);
    std::printf("summary, total of 2010: %.1f ms\n", ClickToFirstRows(w));
    w.Unload();
    return 0;
}
