// The history window with the traffic columns: the check box in its free place, the columns of
// each scope joined to the history statement's rows, whole bytes in Copy and CSV, the window
// wide enough to show them, the traffic's figures to the right, and the grid and the window
// exactly as before while the box is clear. CTest runs it on two screens side by side, a wide
// one and a narrow one on its right (OffscreenScreens.json).

#include "UsageDatabaseFixture.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeMessageBox.h"
#include "history/ResultGrid.h"
#include "history/frmQueries.h"
#include "traffic/TrafficColumns.h"
#include "traffic/TrafficSchema.h"
#include "traffic/TrafficTable.h"
#include "traffic/TrafficUnits.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

using namespace linetally;
using namespace linetally::test;

namespace {

// Five periods on three days, four with a traffic row (one of them Null):
//   10 May 2001  65 min Home  2,500,000 / 48,000 bytes;  30 min Work  1,500 / 999
//   11 May 2001 121 min Home  Null / Null;               10 min Work  no row
//   31 Dec 2000   7 min Home  7 / 7
const QStringList kPeriods = {
    "INSERT INTO days (DayID, DayDate) VALUES (0, '2001-05-10'), (1, '2001-05-11'), (2, '2000-12-31')",
    "INSERT INTO durations (DurationID, DayID, FromTime, ToTime, Duration, ConnectionName) VALUES "
    "(0, 0, '08:00:00', '09:05:00', 65, 'Home'), (1, 0, '20:00:00', '20:30:00', 30, 'Work'), "
    "(2, 1, '10:00:00', '12:01:00', 121, 'Home'), (3, 2, '12:00:00', '12:07:00', 7, 'Home'), "
    "(4, 1, '13:00:00', '13:10:00', 10, 'Work')",
    QString::fromLatin1(TrafficSchema::kCreateTable),
    "INSERT INTO traffic VALUES (0, 2500000, 48000), (1, 1500, 999), (2, NULL, NULL), (3, 7, 7)",
};

// The history window over a usage file, with the traffic columns plugged in as the program
// plugs them; a main window's list "Home", "Work"; cost per minute 2.
struct TrafficWindow {
    FakeMessageBox messages;
    FakeClock clock;
    SettingsRecord settings;
    QComboBox mainList;
    TempUsageDatabase file;
    TrafficColumns columns;
    std::unique_ptr<frmQueries> queries;

    explicit TrafficWindow(const QStringList& statements = kPeriods, bool withColumns = true) {
        mainList.addItem("Home", QVariant::fromValue<qint32>(-1));
        mainList.addItem("Work", QVariant::fromValue<qint32>(-1));
        settings.boolCostEntered = true;
        settings.intCost = 2;
        if (!RunStatements(file.path(), statements))
            qWarning("could not fill the usage file");
        queries = std::make_unique<frmQueries>(file.path());
        queries->attach(messages, clock, settings, &mainList);
        if (withColumns) {
            queries->setExtraColumns(columns);
            TrafficSchema::Register(queries->usageFile().usageSchema());
        }
        queries->Load();
        queries->form()->show();
        if (!QTest::qWaitForWindowExposed(queries->form()))
            qWarning("the history window did not show");
    }
    frmQueries& w() { return *queries; }
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // "&Result" for the year 2001 with that scope (-1: details, else the summary's index).
    void result(int summary, bool cost = false) {
        click(w().optOptions[6]);
        w().txtYear->setText("2001");
        click(summary < 0 ? w().optScope[0] : w().optScope[1]);
        if (summary >= 0)
            click(w().optScopeSummary[summary]);
        if (w().chkCost->isChecked() != cost)
            click(w().chkCost);
        click(w().cmdAction);
    }
};

QStringList Headers(const ResultGrid* grid) {
    QStringList names;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        names.append(grid->model()->headerData(c, Qt::Horizontal).toString());
    return names;
}

// The grid's rows as shown, cells joined by "|", sorted: the engine gives no order.
QStringList GridRows(const ResultGrid* grid) {
    QStringList rows;
    const QAbstractItemModel* model = grid->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells.append(model->data(model->index(r, c)).toString());
        rows.append(cells.join(u'|'));
    }
    rows.sort();
    return rows;
}

// The window's controls by name, where they are.
QHash<QString, QRect> Places(const QWidget* form) {
    QHash<QString, QRect> places;
    for (const QWidget* control : form->findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty() && !control->objectName().startsWith("qt_"))
            places.insert(control->objectName(), control->geometry());
    }
    return places;
}

QScreen* ScreenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// The grid has nothing to scroll sideways to, once laid out at its new width.
bool ShowsAllSideways(const ResultGrid* grid) {
    return grid->horizontalScrollBar()->maximum() == 0 && !grid->horizontalScrollBar()->isVisible();
}

// The columns whose right edge lies past the grid's viewport; with `widened`, the last column
// ends at the viewport's edge, the window as wide as it needs and no wider.
QString ColumnsCutOff(const ResultGrid* grid, bool widened) {
    const int columns = grid->model()->columnCount();
    const int width = grid->viewport()->width();
    QStringList cut;
    for (int c = 0; c < columns; ++c) {
        const int right = grid->columnViewportPosition(c) + grid->columnWidth(c);
        if (right > width || (widened && c == columns - 1 && right != width))
            cut.append(QStringLiteral("column %1 ends at %2 of %3").arg(c).arg(right).arg(width));
    }
    return columns > 0 ? cut.join(QStringLiteral(", ")) : QStringLiteral("no columns");
}

const QStringList kDetails = {"Date ", "From ", "To ", "Duration", "Hours", "Minutes", "Connection Name"};

} // namespace

class tst_TrafficColumns : public QObject {
    Q_OBJECT

private slots:
    void checkBoxInTheFreeSpace();
    void columnsOfEachScope_data();
    void columnsOfEachScope();
    void clearBoxShowsTheResultAsBefore();
    void copyAndCsvGiveWholeBytes();
    void everyPageJoinedByItsPeriod();
    void everyConnectionJoinedByItsName_data();
    void everyConnectionJoinedByItsName();
    void fileWithoutTheTable();
    void windowWidensToShowEveryColumn_data();
    void windowWidensToShowEveryColumn();
    void trafficFiguresToTheRight();
    void cleanup() { QApplication::setFont(QFont()); }
};

void tst_TrafficColumns::checkBoxInTheFreeSpace() {
    TrafficWindow plain(kPeriods, false);
    TrafficWindow t;
    frmQueries& w = t.w();
    QCheckBox* box = w.chkExtraColumns;
    QVERIFY(box);
    QVERIFY(!plain.w().chkExtraColumns);
    QCOMPARE(box->text(), QStringLiteral("&Traffic"));
    QCOMPARE(box->accessibleName(), QStringLiteral("Traffic"));
    QVERIFY(!box->isChecked());
    QVERIFY(box->isVisible());

    // Every other control is where it is without the feature, and the window's font the same:
    // the caption fits its place without making the window's text smaller.
    const QList<QWidget*> before = plain.w().form()->findChildren<QWidget*>();
    for (QWidget* control : before) {
        if (control->objectName().isEmpty() || control->objectName().startsWith("qt_"))
            continue;
        QWidget* same = w.form()->findChild<QWidget*>(control->objectName());
        QVERIFY2(same, qPrintable(control->objectName()));
        QVERIFY2(same->geometry() == control->geometry(), qPrintable(control->objectName()));
    }
    QCOMPARE(w.form()->font(), plain.w().form()->font());
    QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(QString::number(box->sizeHint().width())));
    // Between "&Result" and "&Close", below the scope frame, in the short window.
    QVERIFY(box->geometry().left() > w.cmdAction->geometry().right());
    QVERIFY(box->geometry().right() < w.cmdClose->geometry().left());
    QVERIFY(box->geometry().top() > w.fraScope->geometry().bottom());
    QVERIFY(box->geometry().bottom() < w.form()->height());
    QVERIFY(!w.boolResultShown);
    // Its access key ticks it; Tab reaches it right after "&Result".
    QCOMPARE(w.cmdAction->nextInFocusChain(), box);
    w.form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form()));
    QTest::keyClick(w.form(), Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(box->isChecked());
    QVERIFY(w.boolExtraColumnsSelected);
}

void tst_TrafficColumns::columnsOfEachScope_data() {
    QTest::addColumn<int>("summary");
    QTest::addColumn<bool>("cost");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("rows");
    // Sums over the periods with traffic: 10 May 2,501,500 and 48,999 bytes; Home 2,500,000
    // and 48,000 (its period of 11 May has Null); Work 1,500 and 999 (10 minutes without a row).
    QTest::newRow("details") << -1 << false << (kDetails + QStringList{"Received", "Sent"})
                             << QStringList{"10/05/2001|08:00:00|09:05:00|65|1|5|Home|2.5 MB|48 KB",
                                            "10/05/2001|20:00:00|20:30:00|30|0|30|Work|2 KB|999 B",
                                            "11/05/2001|10:00:00|12:01:00|121|2|1|Home||",
                                            "11/05/2001|13:00:00|13:10:00|10|0|10|Work||"};
    const QStringList totals{"Total Duration", "Total Hours", "Total Minutes"};
    const QStringList traffic{"Total Received", "Total Sent"};
    QTest::newRow("by date") << 0 << false << (QStringList{"Date "} + totals + traffic)
                             << QStringList{"10/05/2001|95|1|35|2.5 MB|49 KB", "11/05/2001|131|2|11||"};
    QTest::newRow("by connection") << 1 << false << (QStringList{"Connection Name"} + totals + traffic)
                                   << QStringList{"Home|186|3|6|2.5 MB|48 KB", "Work|40|0|40|2 KB|999 B"};
    QTest::newRow("total") << 2 << false << (totals + traffic) << QStringList{"226|3|46|2.5 MB|49 KB"};
    QTest::newRow("by date with cost") << 0 << true
                                       << (QStringList{"Date "} + totals + QStringList{"Total Cost"} + traffic)
                                       << QStringList{"10/05/2001|95|1|35|190|2.5 MB|49 KB",
                                                      "11/05/2001|131|2|11|262||"};
    QTest::newRow("total with cost") << 2 << true << (totals + QStringList{"Total Cost"} + traffic)
                                     << QStringList{"226|3|46|452|2.5 MB|49 KB"};
}

void tst_TrafficColumns::columnsOfEachScope() {
    QFETCH(int, summary);
    QFETCH(bool, cost);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, rows);
    TrafficWindow t;
    t.click(t.w().chkExtraColumns);
    t.result(summary, cost);
    QVERIFY(t.messages.shown.isEmpty());
    QVERIFY(t.w().boolResultShown);
    QCOMPARE(Headers(t.w().dbgmyGrid), headers);
    QCOMPARE(GridRows(t.w().dbgmyGrid), rows);
}

void tst_TrafficColumns::clearBoxShowsTheResultAsBefore() {
    TrafficWindow plain(kPeriods, false);
    TrafficWindow t;
    for (int summary : {-1, 0, 1, 2}) {
        plain.result(summary);
        t.result(summary);
        QCOMPARE(Headers(t.w().dbgmyGrid), Headers(plain.w().dbgmyGrid));
        QCOMPARE(GridRows(t.w().dbgmyGrid), GridRows(plain.w().dbgmyGrid));
    }
    // Ticked and cleared again: as before.
    t.click(t.w().chkExtraColumns);
    t.result(-1);
    QCOMPARE(Headers(t.w().dbgmyGrid).size(), 9);
    t.click(t.w().chkExtraColumns);
    t.result(-1);
    plain.result(-1);
    QCOMPARE(Headers(t.w().dbgmyGrid), kDetails);
    QCOMPARE(GridRows(t.w().dbgmyGrid), GridRows(plain.w().dbgmyGrid));
}

void tst_TrafficColumns::copyAndCsvGiveWholeBytes() {
    TrafficWindow t;
    t.click(t.w().chkExtraColumns);
    t.result(0);
    ResultGrid* grid = t.w().dbgmyGrid;
    grid->selectAll();
    grid->copyAction()->trigger();
    QStringList copied = QApplication::clipboard()->text().split(u'\n');
    copied.sort();
    QCOMPARE(copied, (QStringList{"10/05/2001\t95\t1\t35\t2501500\t48999", "11/05/2001\t131\t2\t11\t\t"}));

    const QString csv = t.file.folder() + "/result.csv";
    grid->setSavePathDialog([&](QWidget*) { return csv; });
    grid->exportAction()->trigger();
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.takeFirst(), "Date ,Total Duration,Total Hours,Total Minutes,Total Received,Total Sent");
    lines.sort();
    QCOMPARE(lines, (QStringList{"10/05/2001,95,1,35,2501500,48999", "11/05/2001,131,2,11,,"}));
}

// Details longer than a page of the grid: every row, on whichever page, carries its own
// period's traffic (each period's bytes received are its minutes times 1000).
void tst_TrafficColumns::everyPageJoinedByItsPeriod() {
    QStringList statements{"BEGIN", "INSERT INTO days VALUES (0, '2001-05-10'), (1, '2001-05-11')",
                           QString::fromLatin1(TrafficSchema::kCreateTable)};
    for (int id = 0; id < 700; ++id) {
        statements.append(QStringLiteral("INSERT INTO durations VALUES (%1, %2, '08:00:00', '09:00:00', %3, 'Home')")
                              .arg(id)
                              .arg(id % 2)
                              .arg(id + 1));
        statements.append(
            QStringLiteral("INSERT INTO traffic VALUES (%1, %2, %3)").arg(id).arg((id + 1) * 1000).arg(id));
    }
    statements.append("COMMIT");
    TrafficWindow t(statements);
    t.click(t.w().chkExtraColumns);
    t.result(-1);
    const ResultGridModel& rows = std::as_const(*t.w().dbgmyGrid).rows();
    QCOMPARE(rows.source()->RowCount(), 700);
    for (int row = 0; row < 700; ++row) {
        const qint64 minutes = rows.CellText(row, 3).toLongLong();
        QCOMPARE(rows.CellText(row, 7), QString::number(minutes * 1000));
        QCOMPARE(rows.CellText(row, 8), QString::number(minutes - 1));
    }
}

void tst_TrafficColumns::everyConnectionJoinedByItsName_data() {
    QTest::addColumn<int>("names");
    // Read from the day sums here; in a file without them a few are summed by name in one
    // pass, many by grouping the periods (tst_TrafficDayTotals compares those with the sums).
    QTest::newRow("a few connections") << 3;
    QTest::newRow("many connections") << int(TrafficTable::kMaxNamedConnections) + 5;
}

// Connection "cN" received N kilobytes and sent N bytes; a period without a name (Null) and
// one with an empty name are two more groups, of 7 and 9 bytes received.
void tst_TrafficColumns::everyConnectionJoinedByItsName() {
    QFETCH(int, names);
    QStringList statements{"INSERT INTO days VALUES (0, '2001-05-10')",
                           QString::fromLatin1(TrafficSchema::kCreateTable),
                           "INSERT INTO durations VALUES (0, 0, '08:00:00', '09:00:00', 60, NULL), "
                           "(1, 0, '08:00:00', '09:00:00', 60, '')",
                           "INSERT INTO traffic VALUES (0, 7, 0), (1, 9, 0)"};
    for (int n = 1; n <= names; ++n) {
        statements.append(QStringLiteral("INSERT INTO durations VALUES (%1, 0, '08:00:00', '09:00:00', 60, 'c%2')")
                              .arg(n + 1)
                              .arg(n));
        statements.append(QStringLiteral("INSERT INTO traffic VALUES (%1, %2, %3)").arg(n + 1).arg(n * 1000).arg(n));
    }
    TrafficWindow t(statements);
    t.click(t.w().chkExtraColumns);
    t.result(1);
    const ResultGridModel& rows = std::as_const(*t.w().dbgmyGrid).rows();
    QCOMPARE(rows.source()->RowCount(), names + 2);
    int named = 0;
    for (int row = 0; row < names + 2; ++row) {
        const QVariant name = rows.source()->ReadRows(row, 1).at(0).at(0);
        if (name.isNull()) {
            QCOMPARE(rows.CellText(row, 4), "7");
        } else if (name.toString().isEmpty()) {
            QCOMPARE(rows.CellText(row, 4), "9");
        } else {
            const int n = name.toString().mid(1).toInt();
            QCOMPARE(rows.CellText(row, 4), QString::number(n * 1000));
            QCOMPARE(rows.CellText(row, 5), QString::number(n));
            ++named;
        }
    }
    QCOMPARE(named, names);
}

// A file that could not gain the table yet (locked at its opening): the columns are there,
// empty.
void tst_TrafficColumns::fileWithoutTheTable() {
    TrafficWindow t(kPeriods.mid(0, 2));
    QVERIFY(RunStatements(t.file.path(), {"DROP TABLE traffic"}));
    t.click(t.w().chkExtraColumns);
    t.result(-1);
    QCOMPARE(Headers(t.w().dbgmyGrid), (kDetails + QStringList{"Received", "Sent"}));
    QCOMPARE(GridRows(t.w().dbgmyGrid).size(), 4);
    QVERIFY(GridRows(t.w().dbgmyGrid).at(0).endsWith("|Home||"));
    t.result(2);
    QCOMPARE(GridRows(t.w().dbgmyGrid), QStringList{"226|3|46||"});
}

void tst_TrafficColumns::windowWidensToShowEveryColumn_data() {
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QStringList>("periods");
    QTest::addColumn<bool>("many"); // rows taller than the grid, wider than the narrow screen
    QStringList many{"BEGIN", "INSERT INTO days VALUES (0, '2001-05-10')",
                     QString::fromLatin1(TrafficSchema::kCreateTable)};
    for (int id = 0; id < 300; ++id) {
        many << QStringLiteral("INSERT INTO durations VALUES (%1, 0, '08:00:00', '09:00:00', %1, "
                               "'A provider whose name takes much of the width of a screen %2')")
                    .arg(id)
                    .arg(id % 3)
             << QStringLiteral("INSERT INTO traffic VALUES (%1, %2, %1)").arg(id).arg(qint64(id) * 999'999'999);
    }
    many << "COMMIT";
    for (const qreal points : {8.25, 11.0}) {
        QTest::addRow("a few periods at %g points", points) << points << kPeriods << false;
        QTest::addRow("many periods of long names at %g points", points) << points << many << true;
    }
}

// Ticked, the window widens until every column of the result shows, details and summaries,
// the grid and "&Hide" with it, the rest where it is; cleared, the window is as designed, its
// controls where they were. On a screen narrower than the result, the window takes the
// screen's width and stays on it.
void tst_TrafficColumns::windowWidensToShowEveryColumn() {
    QFETCH(qreal, points);
    QFETCH(QStringList, periods);
    QFETCH(bool, many);
    QScreen* wide = ScreenNamed("wide");
    QScreen* narrow = ScreenNamed("narrow");
    QVERIFY2(wide && narrow, "not on the screens of OffscreenScreens.json");
    QFont desktop(QStringLiteral("DejaVu Sans"));
    desktop.setPointSizeF(points);
    QApplication::setFont(desktop);
    TrafficWindow t(periods);
    frmQueries& w = t.w();
    QDialog* form = w.form();
    ResultGrid* grid = w.dbgmyGrid;
    QCOMPARE(form->screen(), wide);
    t.result(-1);
    const QSize designed = form->size();
    const QHash<QString, QRect> designedPlaces = Places(form);
    const QPoint position = form->pos();
    QVERIFY(grid->horizontalScrollBar()->maximum() > 0); // the details as designed scroll sideways

    t.click(w.chkExtraColumns);
    t.result(-1);
    QCOMPARE(grid->model()->columnCount(), kDetails.size() + 2);
    QTRY_VERIFY(ShowsAllSideways(grid));
    QVERIFY2(ColumnsCutOff(grid, true).isEmpty(), qPrintable(ColumnsCutOff(grid, true)));
    QCOMPARE(grid->verticalScrollBar()->isVisible(), many);
    QVERIFY(form->width() > designed.width());
    QCOMPARE(form->height(), designed.height());
    QCOMPARE(form->pos(), position);
    const int wider = form->width() - designed.width();
    QHash<QString, QRect> widened = designedPlaces;
    for (const char* name : {"dbgmyGrid", "lblGridCaption"})
        widened[name].adjust(0, 0, wider, 0);
    widened["cmdHide"].translate(wider, 0);
    QCOMPARE(Places(form), widened);
    // The summaries with their cost; the total needs no more than the designed width.
    for (const int summary : {0, 1, 2}) {
        t.result(summary, true);
        QTRY_VERIFY(ShowsAllSideways(grid));
        const bool widerThanDesigned = form->width() > designed.width();
        QCOMPARE(widerThanDesigned, summary != 2);
        QVERIFY2(ColumnsCutOff(grid, widerThanDesigned).isEmpty(), qPrintable(ColumnsCutOff(grid, widerThanDesigned)));
    }

    // Cleared: as designed at once, and for the next result.
    t.click(w.chkExtraColumns);
    QCOMPARE(form->size(), designed);
    QCOMPARE(Places(form), designedPlaces);
    t.result(-1);
    QCOMPARE(form->size(), designed);
    QCOMPARE(Places(form), designedPlaces);
    if (!many)
        return;

    // On the narrow screen: as wide as the screen, from its left edge.
    const QRect available = narrow->availableGeometry();
    QVERIFY2(available.width() > form->frameGeometry().width(), "the narrow screen is narrower than the window");
    form->move(available.topLeft() + QPoint(40, 20));
    QTRY_COMPARE(form->screen(), narrow);
    t.click(w.chkExtraColumns);
    t.result(-1);
    QCOMPARE(form->frameGeometry(),
             QRect(available.left(), available.top() + 20, available.width(), form->frameGeometry().height()));
    QCOMPARE(form->screen(), narrow);
    QVERIFY(grid->horizontalScrollBar()->maximum() > 0);
    t.click(w.chkExtraColumns);
    QCOMPARE(form->size(), designed);
    QVERIFY(t.messages.shown.isEmpty());
}

// The traffic's figures to the right of their cells, in the model and as drawn; the history's
// own columns as before.
void tst_TrafficColumns::trafficFiguresToTheRight() {
    TrafficWindow plain(kPeriods, false);
    TrafficWindow t;
    t.click(t.w().chkExtraColumns);
    for (const int summary : {-1, 0}) {
        plain.result(summary);
        t.result(summary);
        const QAbstractItemModel* model = t.w().dbgmyGrid->model();
        const QAbstractItemModel* own = plain.w().dbgmyGrid->model();
        const int traffic = own->columnCount();
        QCOMPARE(model->columnCount(), traffic + 2);
        for (int c = 0; c < model->columnCount(); ++c) {
            const QVariant alignment = model->index(0, c).data(Qt::TextAlignmentRole);
            if (c >= traffic)
                QCOMPARE(alignment.value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
            else
                QCOMPARE(alignment, own->index(0, c).data(Qt::TextAlignmentRole));
        }
    }
    // As drawn, in cells narrower than their column's header: "2.5 MB" ends at its cell's right,
    // the duration starts at its cell's left.
    ResultGrid* grid = t.w().dbgmyGrid;
    t.result(-1);
    QVERIFY(QTest::qWaitForWindowExposed(t.w().form()));
    const int background = qGray(grid->viewport()->palette().color(QPalette::Base).rgb());
    // The room between the cell's text and its left and right edges, scrolled into view.
    const auto margins = [&](const QModelIndex& index) {
        grid->scrollTo(index);
        const QImage picture = grid->viewport()->grab().toImage();
        const QRect cell = grid->visualRect(index).adjusted(0, 0, -1, -1) & picture.rect();
        int left = cell.right();
        int right = cell.left();
        for (int y = cell.top(); y < cell.bottom(); ++y) {
            for (int x = cell.left(); x < cell.right(); ++x) {
                if (qGray(picture.pixel(x, y)) < background - 100) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return std::pair{left - cell.left(), cell.right() - right};
    };
    const QAbstractItemModel* model = grid->model();
    int row = 0;
    while (row < model->rowCount() && model->index(row, 7).data().toString() != "2.5 MB")
        ++row;
    QVERIFY(row < model->rowCount());
    const auto [durationLeft, durationRight] = margins(model->index(row, 3));
    const auto [trafficLeft, trafficRight] = margins(model->index(row, 7));
    QVERIFY2(durationLeft < durationRight, qPrintable(QStringLiteral("%1 %2").arg(durationLeft).arg(durationRight)));
    QVERIFY2(trafficRight < trafficLeft, qPrintable(QStringLiteral("%1 %2").arg(trafficLeft).arg(trafficRight)));
    QVERIFY2(trafficRight <= 8, qPrintable(QString::number(trafficRight)));
}

QTEST_MAIN(tst_TrafficColumns)
#include "tst_TrafficColumns.moc"
