// The history window on the offscreen platform: its controls, defaults and rules, its two
// heights, closing, and the rows of the history query in its grid.

#include "UsageDatabaseFixture.h"
#include "common/widgets/LayoutScale.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeMessageBox.h"
#include "fakes/FakeRowSource.h"
#include "history/ResultGrid.h"
#include "history/frmQueries.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QtTest>

using namespace linetally;
using namespace linetally::test;

namespace {

// Designed places and lengths at the desktop's scale.
QRect Designed(int left, int top, int width, int height) {
    // Place scales a whole rectangle given in twips, while Px below scales a single length. Both
    // use the desktop's scale, so the tests can compare pixels without knowing how many pixels a
    // twip takes up.
    return LayoutScale::OfDesktop().Place({left, top, width, height});
}
int Px(int twips) { return LayoutScale::OfDesktop().Pixels(twips); }

// The history window over a fresh usage database, with a main window's list "Home", "Work".
struct HistoryWindowFixture {
    FakeMessageBox messages;
    // The fixed date decides what "Today", "This month" and "This Year" mean. No period in
    // kPeriods falls in 2026, so "This Year" over that data gives a result without rows.
    FakeClock clock{QDateTime(QDate(2026, 12, 16), QTime(10, 0))};
    SettingsRecord settings;
    QComboBox mainList;
    TempUsageDatabase file;
    // Declared last, so destroyed first: the window works on the members above, and a setting
    // changed in a test after load() still reaches it. Keep new collaborators of the window above
    // this line.
    std::unique_ptr<frmQueries> queries;

    // Fills the main window's list before any window exists, because load() copies the names from
    // it. All the entries carry the same item data.
    explicit HistoryWindowFixture(const QStringList& names = {"Home", "Work"}, qint32 itemData = -1) {
        for (const QString& name : names)
            mainList.addItem(name, QVariant::fromValue<qint32>(itemData));
    }

    // Settings, database rows and the main list should be prepared before this call when a test
    // wants the window to start with them. A second call would replace the window and leave
    // earlier references dangling.
    frmQueries& load() {
        queries = std::make_unique<frmQueries>(file.path());
        queries->attach(messages, clock, settings, &mainList);
        return show();
    }
    // Also used to bring back a hidden window that is still loaded. Load() runs again then and has
    // to leave the user's choices as they were.
    frmQueries& show() {
        queries->Load();
        queries->form()->show();
        queries->form()->activateWindow();
        // Focus and key tests need an active window. A failed wait gives only a warning, so tests
        // that never look at the focus can still pass.
        if (!QTest::qWaitForWindowActive(queries->form()))
            qWarning("the history window did not become active");
        return *queries;
    }
    frmQueries& w() { return *queries; }

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Rows standing for an earlier result in the grid.
    std::shared_ptr<FakeRowSource> earlierRows() {
        // The single value 7 is easy to recognise later. The source is returned as well, so that a
        // test can compare it by identity or watch when the window lets go of it.
        auto rows = std::make_shared<FakeRowSource>(QStringList{"Total Duration"}, QList<QVariantList>{{qlonglong(7)}});
        w().dtaDataControl().setRowSource(rows);
        return rows;
    }
};

// Four periods on three days: 10 May 2001 65 (Home) and 30 (Work) minutes, 11 May 2001
// 121 (Home), 31 December 2000 7 (Home).
const QStringList kPeriods = {
    "INSERT INTO days (DayID, DayDate) VALUES (0, '2001-05-10'), (1, '2001-05-11'), (2, '2000-12-31')",
    "INSERT INTO durations (DurationID, DayID, FromTime, ToTime, Duration, ConnectionName) VALUES "
    "(0, 0, '08:00:00', '09:05:00', 65, 'Home'), (1, 0, '20:00:00', '20:30:00', 30, 'Work'), "
    "(2, 1, '10:00:00', '12:01:00', 121, 'Home'), (3, 2, '12:00:00', '12:07:00', 7, 'Home')",
};

// Unlike the rows, the headers are not sorted, so a comparison with this list also checks the
// order of the query's columns.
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
        // An empty or null cell becomes an empty string and still gets its separator, so a row of
        // three empty cells reads "||".
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells.append(model->data(model->index(r, c)).toString());
        rows.append(cells.join(u'|'));
    }
    // The sort is by text, so the expected lists in the tests must be written in that order too,
    // with "Home|..." before "Work|...".
    rows.sort();
    return rows;
}

// Replaces the box's text the way a user does. The box must be enabled, so click its period first.
// The wait matters: without the selection, "2001" would have to fit beside "yyyy" in a box that
// takes four characters, and would be refused.
void Type(QLineEdit* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTRY_COMPARE(box->selectedText(), box->text());
    QTest::keyClicks(box, text);
}

QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

} // namespace

// Each test builds its own fixture, and with it a new database, settings and window, so the tests
// can run alone or in any order. A slot ending in _data supplies the rows for the slot of the same
// name, which runs once for each row with QFETCH reading the columns.
class tst_HistoryWindow : public QObject {
    Q_OBJECT

private slots:
    void controlsAsDesigned();
    void defaultsAfterLoad();
    void dateBoxesFollowThePeriod_data();
    void dateBoxesFollowThePeriod();
    void scopeRules();
    void costColumnFollowsTheCheckMark();
    void heights();
    void closeBoxHidesAndKeepsEverything();
    void closeAndEscUnload_data();
    void closeAndEscUnload();
    void loadConnections_data();
    void loadConnections();
    void enteringADateBoxSelectsItsText();
    void enterKey_data();
    void enterKey();
    void resultShowsTheRowsOfTheQuery();
    void columnsFitTheGrid_data();
    void columnsFitTheGrid();
    void longConnectionNameShowsItsStart();
    void tabLeavesTheGrid();
    void failedResultLeavesGridAndHeight_data();
    void failedResultLeavesGridAndHeight();
};

void tst_HistoryWindow::controlsAsDesigned() {
    HistoryWindowFixture f;
    frmQueries& w = f.load();
    QDialog* form = w.form();

    QCOMPARE(form->windowTitle(), QStringLiteral("History"));
    QVERIFY(!(form->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(form->pos(), QPoint(Px(4140), Px(1170)));
    QCOMPARE(form->minimumSize(), form->maximumSize()); // a fixed border
    // As wide as designed, or wider where a caption needed more room.
    QVERIFY(form->width() >= Px(7275));

    // A widget's geometry is relative to its parent, so each place is measured from the frame the
    // control sits in. "By date" at (45, 0) lies in fraScopeSummary, which itself starts at (1620,
    // 450) inside the "Sco&pe" frame.
    struct Control {
        QWidget* widget;
        QString caption;
        QRect place;
    };
    const QList<Control> controls = {
        {w.fraOptions, "&Options", Designed(90, 45, 3705, 2670)},
        {w.optOptions[0], "Today", Designed(90, 315, 825, 195)},
        {w.optOptions[1], "This week", Designed(90, 630, 1140, 195)},
        {w.optOptions[2], "This month", Designed(90, 945, 1140, 195)},
        {w.optOptions[3], "This Year", Designed(90, 1260, 1140, 195)},
        {w.optOptions[4], "On day/month/year :", Designed(90, 1575, 2085, 195)},
        {w.txtDayMonthYear[0], "dd", Designed(1935, 1485, 375, 285)},
        {w.lblSlash[0], "/", Designed(2340, 1530, 105, 195)},
        {w.txtDayMonthYear[1], "mm", Designed(2475, 1485, 420, 285)},
        {w.lblSlash[1], "/", Designed(2925, 1530, 105, 195)},
        {w.txtDayMonthYear[2], "yyyy", Designed(3060, 1485, 555, 285)},
        {w.optOptions[5], "On month/year :", Designed(90, 1890, 1635, 195)},
        {w.txtMonthYear[0], "mm", Designed(1620, 1845, 420, 285)},
        {w.lblSlash[2], "/", Designed(2115, 1890, 105, 195)},
        {w.txtMonthYear[1], "yyyy", Designed(2295, 1845, 555, 285)},
        {w.optOptions[6], "On year :", Designed(90, 2205, 1140, 195)},
        {w.txtYear, "yyyy", Designed(1080, 2160, 510, 285)},
        {w.fraConnections, "Co&nnections", Designed(3915, 45, 3255, 960)},
        {w.optConnections[0], "All connections", Designed(90, 270, 1500, 195)},
        {w.optConnections[1], "This connection", Designed(90, 540, 1590, 195)},
        {w.cboConnections, "Home", Designed(1710, 495, 1410, 315)},
        {w.fraScope, "Sco&pe", Designed(3915, 1035, 3255, 1185)},
        {w.optScope[0], "Details", Designed(90, 270, 870, 195)},
        {w.optScope[1], "Summary", Designed(90, 495, 1050, 195)},
        {w.chkCost, "Calculate cost", Designed(225, 765, 1320, 195)},
        {w.fraScopeSummary, "", Designed(1620, 450, 1545, 690)},
        {w.optScopeSummary[0], "By date", Designed(45, 0, 1005, 195)},
        {w.optScopeSummary[1], "By connection", Designed(45, 225, 1590, 195)},
        {w.optScopeSummary[2], "Total", Designed(45, 450, 1005, 195)},
        {w.cmdAction, "&Result", Designed(3915, 2295, 960, 420)},
        {w.cmdClose, "&Close", Designed(6217, 2295, 960, 420)},
        {w.cmdHide, "&Hide", Designed(6217, 5805, 960, 420)},
    };
    for (const Control& c : controls) {
        QVERIFY(c.widget);
        const QString name = c.widget->objectName();
        // The captions are read raw, so the "&" of an access key is part of the comparison. A
        // plain frame matches none of the casts below and keeps the empty caption that the table
        // gives for fraScopeSummary.
        QString caption;
        if (auto* button = qobject_cast<QAbstractButton*>(c.widget))
            caption = button->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(c.widget))
            caption = frame->title();
        else if (auto* label = qobject_cast<QLabel*>(c.widget))
            caption = label->text();
        else if (auto* box = qobject_cast<QLineEdit*>(c.widget))
            caption = box->text();
        else if (auto* combo = qobject_cast<QComboBox*>(c.widget))
            caption = combo->currentText();
        QVERIFY2(caption == c.caption, qPrintable(name + ": " + caption));
        // At its designed place, or moved right or down as far as a caption before it grew.
        const QRect at = c.widget->geometry();
        // The height is judged by the centre, because a control that needs more room may start
        // higher and still sit on its line. One 13 pixels high at 20 has its centre at 26, and so
        // has one 17 high at 18. The one pixel of slack is for rounding.
        QVERIFY2(at.x() >= c.place.x() && at.center().y() >= c.place.center().y() - 1, qPrintable(name));
        QVERIFY2(at.height() >= c.place.height(), qPrintable(name));
        // Every control can be told apart by a screen reader.
        if (!caption.isEmpty() && caption != "/")
            QVERIFY2(!c.widget->accessibleName().isEmpty(), qPrintable(name));
    }
    QCOMPARE(w.optScopeSummary[0]->parentWidget(), w.fraScopeSummary);
    QCOMPARE(w.fraScopeSummary->parentWidget(), w.fraScope);
    QCOMPARE(w.fraScopeSummary->frameShape(), QFrame::NoFrame);

    // The limits match the placeholders "dd", "mm" and "yyyy", so each box is full from the start
    // and takes typed characters only once its text is selected or removed.
    const QList<QPair<QLineEdit*, int>> lengths = {{w.txtDayMonthYear[0], 2}, {w.txtDayMonthYear[1], 2},
                                                   {w.txtDayMonthYear[2], 4}, {w.txtMonthYear[0], 2},
                                                   {w.txtMonthYear[1], 4},    {w.txtYear, 4}};
    for (const auto& [box, length] : lengths)
        QCOMPARE(box->maxLength(), length);

    // Every option's caption can be read in full: none runs under a date box or off its place.
    for (QAbstractButton* option : form->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QPushButton*>(option))
            continue;
        // The room is the option's own width, cut short where a box in the same frame overlaps it.
        // "On day/month/year :" runs from 90 to 2175 twips, but the "dd" box starts at 1935, which
        // leaves 1935 - 90 = 1845. Only direct children of the same parent are compared, since
        // their coordinates share one origin.
        int room = option->width();
        for (QLineEdit* box : option->parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
            if (box->geometry().intersects(option->geometry()))
                room = std::min(room, box->x() - option->x());
        }
        QVERIFY2(option->sizeHint().width() <= room, qPrintable(option->text()));
    }

    QVERIFY(w.cmdAction->isDefault());
    QVERIFY(w.cboConnections->isEditable());
    // The grid, with its caption, fills its designed place and below it "&Hide"; wider when the
    // frames above it grew, as it ends in line with them.
    QCOMPARE(w.lblGridCaption->text(), QStringLiteral("Results"));
    QCOMPARE(w.dbgmyGrid->accessibleName(), QStringLiteral("Results"));
    // The designed rectangle covers the caption and the grid together, so the two are united
    // before comparing. It ends at 2835 + 2895 = 5730 twips, 75 above the designed top of "&Hide"
    // at 5805.
    const QRect grid = w.lblGridCaption->geometry().united(w.dbgmyGrid->geometry());
    const QRect designedGrid = Designed(97, 2835, 7080, 2895);
    QCOMPARE(grid.topLeft(), designedGrid.topLeft());
    QCOMPARE(grid.height(), designedGrid.height());
    QVERIFY(grid.width() >= designedGrid.width());
    QCOMPARE(grid.right(), w.fraScope->geometry().right());
}

void tst_HistoryWindow::defaultsAfterLoad() {
    HistoryWindowFixture f;
    frmQueries& w = f.load();

    // The first four fields hold the index of the checked button in its array, so 0 means "Today",
    // "Details", "All connections" and "By date". They are checked apart from the buttons below
    // because field and button could disagree.
    QCOMPARE(w.intOptionSelected, 0);
    QCOMPARE(w.intScopeSelected, 0);
    QCOMPARE(w.intConnectionSelected, 0);
    QCOMPARE(w.intSummarySelected, 0);
    QCOMPARE(w.boolCostSelected, false);
    QCOMPARE(w.boolResultShown, false);
    QCOMPARE(w.intCost, 0);

    QVERIFY(w.optOptions[0]->isChecked());
    QVERIFY(w.optConnections[0]->isChecked());
    QVERIFY(w.optScope[0]->isChecked());
    QVERIFY(w.optScopeSummary[0]->isChecked());
    QVERIFY(!w.chkCost->isChecked());
    QVERIFY(!w.chkCost->isEnabled());
    for (QRadioButton* button : w.optScopeSummary)
        QVERIFY(!button->isEnabled());
    QVERIFY(!w.cboConnections->isEnabled());

    // Short: the grid and "&Hide" lie below the lower edge.
    QCOMPARE(w.HeightTwips(), 2800);
    QCOMPARE(w.form()->height(), Px(2800));
    // The controls exist in the short window too and are only cut off by its height. As designed,
    // "&Result" ends at 2295 + 420 = 2715 twips, just inside 2800, while the grid's caption starts
    // at 2835 and "&Hide" at 5805.
    QVERIFY(w.dbgmyGrid->geometry().top() >= w.form()->height());
    QVERIFY(w.cmdHide->geometry().top() >= w.form()->height());
    QVERIFY(w.cmdAction->geometry().bottom() < w.form()->height());

    QCOMPARE(w.dtaDataControl().DatabaseName(), f.file.path());
    QVERIFY(w.dtaDataControl().isOpen());
    QVERIFY(f.messages.shown.isEmpty());
}

void tst_HistoryWindow::dateBoxesFollowThePeriod_data() {
    // The option is an index into optOptions, and the three flags tell which group of boxes it
    // should enable. The first four periods need no typed date, so they leave all the boxes
    // disabled.
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("dayMonthYear");
    QTest::addColumn<bool>("monthYear");
    QTest::addColumn<bool>("year");
    QTest::newRow("Today") << 0 << false << false << false;
    QTest::newRow("This week") << 1 << false << false << false;
    QTest::newRow("This month") << 2 << false << false << false;
    QTest::newRow("This Year") << 3 << false << false << false;
    QTest::newRow("On day/month/year") << 4 << true << false << false;
    QTest::newRow("On month/year") << 5 << false << true << false;
    QTest::newRow("On year") << 6 << false << false << true;
}

void tst_HistoryWindow::dateBoxesFollowThePeriod() {
    QFETCH(int, option);
    QFETCH(bool, dayMonthYear);
    QFETCH(bool, monthYear);
    QFETCH(bool, year);
    HistoryWindowFixture f;
    frmQueries& w = f.load();
    // Coming from each of the other periods, with texts typed in every box.
    f.click(w.optOptions[4]);
    w.txtDayMonthYear[0]->setText("05");
    f.click(w.optOptions[5]);
    w.txtMonthYear[0]->setText("07");
    f.click(w.optOptions[6]);
    w.txtYear->setText("2001");

    // In the "On year" row this button is already checked from the step before, so the test also
    // covers a second click on the same period.
    f.click(w.optOptions[option]);

    QCOMPARE(w.intOptionSelected, option);
    for (QLineEdit* box : w.txtDayMonthYear)
        QCOMPARE(box->isEnabled(), dayMonthYear);
    for (QLineEdit* box : w.txtMonthYear)
        QCOMPARE(box->isEnabled(), monthYear);
    QCOMPARE(w.txtYear->isEnabled(), year);
    // The texts stay while the boxes are disabled.
    QCOMPARE(w.txtDayMonthYear[0]->text(), QStringLiteral("05"));
    QCOMPARE(w.txtMonthYear[0]->text(), QStringLiteral("07"));
    QCOMPARE(w.txtYear->text(), QStringLiteral("2001"));
}

void tst_HistoryWindow::scopeRules() {
    HistoryWindowFixture f;
    f.settings.boolCostEntered = false;
    // An amount is set although no cost counts as entered. This shows that the flag decides and
    // not the amount: intCost in the window has to stay 0 below.
    f.settings.intCost = 12;
    frmQueries& w = f.load();

    // Without a cost in the settings, "Summary" leaves the check box and the cost alone.
    f.click(w.optScope[1]);
    QCOMPARE(w.intScopeSelected, 1);
    for (QRadioButton* button : w.optScopeSummary)
        QVERIFY(button->isEnabled());
    QVERIFY(!w.chkCost->isEnabled());
    QCOMPARE(w.intCost, 0);
    // Index 2 and then 1 are clicked, both different from the default 0, so a click that failed to
    // store its index would be noticed.
    f.click(w.optScopeSummary[2]);
    QCOMPARE(w.intSummarySelected, 2);
    f.click(w.optScopeSummary[1]);
    QCOMPARE(w.intSummarySelected, 1);

    // With one, "Summary" enables the box and copies the cost per minute.
    f.settings.boolCostEntered = true;
    // "Summary" is already checked here. Qt emits clicked for such a click but not toggled, so the
    // rule must hang on clicked, or a cost entered in the meantime would not be picked up.
    f.click(w.optScope[1]);
    QVERIFY(w.chkCost->isEnabled());
    QCOMPARE(w.intCost, 12);

    // A cost changed in the settings reaches the window only when "Summary" is clicked again.
    f.settings.intCost = 30;
    QCOMPARE(w.intCost, 12);
    f.click(w.optScope[0]);
    QCOMPARE(w.intScopeSelected, 0);
    QVERIFY(!w.chkCost->isEnabled());
    for (QRadioButton* button : w.optScopeSummary)
        QVERIFY(!button->isEnabled());
    // "Details" disables the box but does not reset the copied cost, so the window still holds 12
    // while the settings say 30. The next click on "Summary" brings it up to date.
    QCOMPARE(w.intCost, 12);
    f.click(w.optScope[1]);
    QCOMPARE(w.intCost, 30);

    // "All connections" disables the list, "This connection" enables it.
    f.click(w.optConnections[1]);
    QCOMPARE(w.intConnectionSelected, 1);
    QVERIFY(w.cboConnections->isEnabled());
    f.click(w.optConnections[0]);
    QCOMPARE(w.intConnectionSelected, 0);
    QVERIFY(!w.cboConnections->isEnabled());
    QVERIFY(f.messages.shown.isEmpty());
}

// The check mark and boolCostSelected are two separate states: the flag is true only while the box
// is checked and "Summary" is chosen. Through the steps below the mark goes true, true, true,
// false, false and the flag true, false, true, false, false.
void tst_HistoryWindow::costColumnFollowsTheCheckMark() {
    HistoryWindowFixture f;
    f.settings.boolCostEntered = true;
    f.settings.intCost = 3;
    frmQueries& w = f.load();

    f.click(w.optScope[1]);
    f.click(w.chkCost);
    QVERIFY(w.chkCost->isChecked());
    QVERIFY(w.boolCostSelected);
    QVERIFY(w.Choices().boolCostSelected);

    // "Details": no cost column, the mark stays as the user left it.
    f.click(w.optScope[0]);
    QVERIFY(!w.boolCostSelected);
    QVERIFY(w.chkCost->isChecked());

    // "Summary" again with the box still checked: the cost column is back.
    f.click(w.optScope[1]);
    QVERIFY(w.boolCostSelected);
    f.click(w.chkCost);
    QVERIFY(!w.chkCost->isChecked());
    QVERIFY(!w.boolCostSelected);
    // The way back to "Summary" must read the mark. If it simply set the flag to true, the cost
    // column would return here against the user's choice.
    f.click(w.optScope[0]);
    f.click(w.optScope[1]);
    QVERIFY(!w.boolCostSelected);
}

void tst_HistoryWindow::heights() {
    HistoryWindowFixture f;
    frmQueries& w = f.load();
    QCOMPARE(w.HeightTwips(), 2800);

    // "&Hide" while short changes nothing.
    f.click(w.cmdHide);
    QCOMPARE(w.HeightTwips(), 2800);
    QVERIFY(!w.boolResultShown);

    w.ShowResult(true);
    QCOMPARE(w.HeightTwips(), 6300);
    // HeightTwips() tells which of the two heights the window believes it has, and
    // form()->height() the one on screen. Both are checked so that they cannot drift apart.
    QCOMPARE(w.form()->height(), Px(6300));
    QVERIFY(w.boolResultShown);
    // As designed the button ends at 5805 + 420 = 6225 twips, which fits into the tall window of
    // 6300.
    QVERIFY(w.cmdHide->geometry().bottom() < w.form()->height());
    // Showing while tall changes nothing.
    w.ShowResult(true);
    QCOMPARE(w.HeightTwips(), 6300);

    f.click(w.cmdHide);
    QCOMPARE(w.HeightTwips(), 2800);
    QCOMPARE(w.form()->height(), Px(2800));
    QVERIFY(!w.boolResultShown);
}

void tst_HistoryWindow::closeBoxHidesAndKeepsEverything() {
    HistoryWindowFixture f;
    frmQueries& w = f.load();
    // Everything set here differs from its default, including a connection name that is not in the
    // list. A window that was quietly loaded afresh would therefore fail the checks at the end.
    f.click(w.optOptions[6]);
    w.txtYear->setText("2001");
    f.click(w.optScope[1]);
    f.click(w.optConnections[1]);
    w.cboConnections->setEditText("Typed");
    const auto rows = f.earlierRows();
    w.ShowResult(true);
    QDialog* form = w.form();

    // QWidget::close() returns false when the close event is ignored. The dialog refuses to be
    // closed and hides itself instead, which is why it stays loaded.
    QVERIFY(!form->close());

    QVERIFY(!form->isVisible());
    QVERIFY(w.isLoaded());
    QCOMPARE(w.form(), form);
    QVERIFY(w.dtaDataControl().isOpen());

    // Shown again: the same choices, texts, height and rows.
    f.show();
    QVERIFY(w.optOptions[6]->isChecked());
    QCOMPARE(w.intOptionSelected, 6);
    QCOMPARE(w.txtYear->text(), QStringLiteral("2001"));
    QCOMPARE(w.intScopeSelected, 1);
    QCOMPARE(w.intConnectionSelected, 1);
    QCOMPARE(w.cboConnections->currentText(), QStringLiteral("Typed"));
    QCOMPARE(w.HeightTwips(), 6300);
    // The sources are compared as pointers: the grid must still show the very same rows, not an
    // equal result fetched again.
    QCOMPARE(w.dbgmyGrid->rows().source(), rows);
    QCOMPARE(w.dbgmyGrid->rows().data(w.dbgmyGrid->rows().index(0, 0)).toString(), QStringLiteral("7"));
}

void tst_HistoryWindow::closeAndEscUnload_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("&Close") << false;
    QTest::newRow("Esc") << true;
}

void tst_HistoryWindow::closeAndEscUnload() {
    QFETCH(bool, escape);
    HistoryWindowFixture f;
    frmQueries& w = f.load();
    f.click(w.optOptions[6]);
    w.txtYear->setText("2001");
    // The shared pointer returned here is gone at the end of the statement, so from then on only
    // the window keeps the rows alive. That lets the expiry below prove that unloading released
    // them.
    std::weak_ptr<FakeRowSource> rows = f.earlierRows();
    w.ShowResult(true);
    // A QPointer turns null when its object is destroyed, so it can be asked about the dialog
    // afterwards, where a plain pointer would dangle.
    QPointer<QDialog> form = w.form();

    // Esc goes to an edit box and not to the dialog. The box does not use the key, so it has to
    // travel up to the dialog from there.
    if (escape)
        QTest::keyClick(w.txtYear, Qt::Key_Escape);
    else
        f.click(w.cmdClose);

    // The reference w stays valid, because the frmQueries object outlives its dialog. The controls
    // do not, so pointers such as w.txtYear must be read again after a reload and not kept from
    // before.
    QVERIFY(!w.isLoaded());
    QVERIFY(!form || !form->isVisible());
    QTRY_VERIFY(!form); // destroyed once back in the event loop
    QVERIFY(rows.expired());

    // The next database use loads it again, hidden, with the defaults.
    QVERIFY(w.dtaDataControl().isOpen());
    // The window was not loaded a moment ago. Asking dtaDataControl() on the line before is what
    // loaded it, so these two checks must keep their order.
    QVERIFY(w.isLoaded());
    QVERIFY(!w.form()->isVisible());
    QCOMPARE(w.intOptionSelected, 0);
    QVERIFY(w.optOptions[0]->isChecked());
    QCOMPARE(w.txtYear->text(), QStringLiteral("yyyy"));
    QCOMPARE(w.HeightTwips(), 2800);
    QVERIFY(!w.dbgmyGrid->rows().source());
    QVERIFY(f.messages.shown.isEmpty());
}

void tst_HistoryWindow::loadConnections_data() {
    // The names are copied as they stand whatever item data they carry, and the first name becomes
    // the text of the box. Only an empty main list makes the window supply the marker text itself.
    QTest::addColumn<QStringList>("mainItems");
    QTest::addColumn<int>("mainItemData");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("phonebook") << QStringList{"Home", "Work", "Spare"} << -1 << QStringList{"Home", "Work", "Spare"}
                               << "Home" << QStringList{};
    QTest::newRow("an online period's handle")
        << QStringList{"Home"} << 4711 << QStringList{"Home"} << "Home" << QStringList{};
    QTest::newRow("no-entries marker") << QStringList{"No dial up connections detected !!"} << -5
                                       << QStringList{"No dial up connections detected !!"}
                                       << "No dial up connections detected !!" << QStringList{};
    // An empty phonebook: nothing to copy, as when it could not be listed, and no error box.
    QTest::newRow("empty list") << QStringList{} << -1 << QStringList{"No dial up connections detected !!"}
                                << "No dial up connections detected !!" << QStringList{};
}

void tst_HistoryWindow::loadConnections() {
    QFETCH(QStringList, mainItems);
    QFETCH(int, mainItemData);
    QFETCH(QStringList, items);
    QFETCH(QString, text);
    QFETCH(QStringList, messages);
    HistoryWindowFixture f(mainItems, mainItemData);
    frmQueries& w = f.load();

    QCOMPARE(Items(w.cboConnections), items);
    QCOMPARE(w.cboConnections->currentText(), text);
    QCOMPARE(f.messages.texts(), messages);
    // The rest of the load ran all the same.
    QVERIFY(!w.cboConnections->isEnabled());
    QVERIFY(!w.chkCost->isEnabled());
    QCOMPARE(w.HeightTwips(), 2800);
    QVERIFY(w.dtaDataControl().isOpen());
}

void tst_HistoryWindow::enteringADateBoxSelectsItsText() {
    HistoryWindowFixture f;
    frmQueries& w = f.load();
    f.click(w.optOptions[4]);
    const QList<QLineEdit*> boxes = {w.txtDayMonthYear[0], w.txtDayMonthYear[1], w.txtDayMonthYear[2]};
    for (QLineEdit* box : boxes) {
        // Clears any selection left from before, so that the one found below can only come from
        // this click.
        box->deselect();
        // A click puts the cursor where it lands; the whole placeholder is selected all the same.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 3, box->height() / 2));
        // The click itself places the cursor and would undo a selection made when the focus
        // arrived. The selection may therefore come a little later, and the check waits for it.
        QTRY_COMPARE(box->selectedText(), box->text());
    }
    // Typing then replaces the placeholder.
    QTest::keyClicks(w.txtDayMonthYear[2], "2001");
    // The box takes four characters, so "2001" can only have got in by replacing the selected
    // "yyyy".
    QCOMPARE(w.txtDayMonthYear[2]->text(), QStringLiteral("2001"));

    f.click(w.optOptions[6]);
    // This time the box is entered by keyboard, without a click, and the text has to be selected
    // just the same.
    w.txtYear->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(w.txtYear->selectedText(), QStringLiteral("yyyy"));
    QTest::keyClicks(w.txtYear, "1999");
    QCOMPARE(w.txtYear->text(), QStringLiteral("1999"));
}

void tst_HistoryWindow::enterKey_data() {
    // The name is looked up with findChild, so it must match the control's object name exactly,
    // such as "optOptions(6)" for the seventh period button.
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("outcome"); // result, close, hide

    const int Return = Qt::Key_Return;
    const int Enter = Qt::Key_Enter;
    const int keypad = Qt::KeypadModifier;
    const int none = Qt::NoModifier;
    // Anywhere but on a button Enter runs "&Result", the default button.
    QTest::newRow("year box") << "txtYear" << Return << none << "result";
    // Return and the keypad's Enter are different keys in Qt, and the second also carries the
    // keypad modifier. Both have to act alike, so the rows cover both.
    QTest::newRow("year box, keypad Enter") << "txtYear" << Enter << keypad << "result";
    QTest::newRow("connection box") << "cboConnections" << Return << none << "result";
    QTest::newRow("period button") << "optOptions(6)" << Return << none << "result";
    QTest::newRow("scope button, keypad Enter") << "optScope(1)" << Enter << keypad << "result";
    // A focused button takes Enter itself.
    QTest::newRow("Result, keypad Enter") << "cmdAction" << Enter << keypad << "result";
    QTest::newRow("Close") << "cmdClose" << Return << none << "close";
    QTest::newRow("Close, keypad Enter") << "cmdClose" << Enter << keypad << "close";
    QTest::newRow("Hide") << "cmdHide" << Return << none << "hide";
}

void tst_HistoryWindow::enterKey() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, outcome);
    HistoryWindowFixture f;
    frmQueries& w = f.load();
    f.click(w.cmdAction); // tall, so that "&Hide" is in view
    // The database holds no periods here, but a query that finds no rows is still a result and
    // makes the window tall.
    QVERIFY(w.boolResultShown);
    // The year box and the connection list are disabled by default, and a disabled control cannot
    // take the focus. These two clicks enable them for the rows that need them.
    f.click(w.optOptions[6]);
    f.click(w.optConnections[1]);
    // Created after the first click on "&Result", so that click is not counted.
    QSignalSpy pressed(w.cmdAction, &QPushButton::clicked);
    auto* widget = w.form()->findChild<QWidget*>(focused);
    QVERIFY(widget);
    widget->setFocus(Qt::TabFocusReason);
    // In an editable list the focus may rest on the edit field inside it, so a focused child
    // counts as well. The key is then sent to whichever widget really has the focus.
    QTRY_VERIFY(widget->hasFocus() || widget->isAncestorOf(QApplication::focusWidget()));

    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));

    // Only the press of "&Result" counts, not what the query makes of a year box still reading
    // "yyyy". The spy is an object of its own, so its count can be read even after "&Close" has
    // unloaded the window.
    QCOMPARE(pressed.count(), outcome == "result" ? 1 : 0);
    QCOMPARE(w.isLoaded(), outcome != "close");
    if (outcome == "hide")
        QVERIFY(!w.boolResultShown);
}

void tst_HistoryWindow::resultShowsTheRowsOfTheQuery() {
    HistoryWindowFixture f;
    QVERIFY(RunStatements(f.file.path(), kPeriods));
    f.settings.boolCostEntered = true;
    f.settings.intCost = 2;
    frmQueries& w = f.load();

    // Summary by connection with cost, over the year 2001.
    f.click(w.optOptions[6]);
    Type(w.txtYear, "2001");
    f.click(w.optScope[1]);
    f.click(w.optScopeSummary[1]);
    f.click(w.chkCost);
    f.click(w.cmdAction);
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(Headers(w.dbgmyGrid),
             (QStringList{"Connection Name", "Total Duration", "Total Hours", "Total Minutes", "Total Cost"}));
    // Home has 65 + 121 = 186 minutes in 2001, which is 3 hours and 6 minutes and costs 186 * 2 =
    // 372. Its 7 minutes on 31 December 2000 are outside the year. Work has 30 minutes and costs
    // 60.
    QCOMPARE(GridRows(w.dbgmyGrid), (QStringList{"Home|186|3|6|372", "Work|30|0|30|60"}));
    QVERIFY(w.boolResultShown);
    QCOMPARE(w.HeightTwips(), 6300);
    QCOMPARE(w.form()->height(), Px(6300));

    // Details of one day, for one connection typed into the box; the window stays as tall.
    f.click(w.optScope[0]);
    f.click(w.optOptions[4]);
    Type(w.txtDayMonthYear[0], "10");
    Type(w.txtDayMonthYear[1], "5");
    Type(w.txtDayMonthYear[2], "2001");
    f.click(w.optConnections[1]);
    w.cboConnections->setCurrentIndex(0);
    f.click(w.cmdAction);
    // "Date ", "From " and "To " end in a space, and the comparison is exact, so the spaces belong
    // to the expected headers.
    QCOMPARE(Headers(w.dbgmyGrid),
             (QStringList{"Date ", "From ", "To ", "Duration", "Hours", "Minutes", "Connection Name"}));
    // The month typed as "5" finds the day stored as 2001-05-10, and the grid shows it day first.
    // Work's period on that day is dropped by the connection, Home's 121 minutes by the date. The
    // 65 minutes split into 1 hour and 5 minutes.
    QCOMPARE(GridRows(w.dbgmyGrid), QStringList{"10/05/2001|08:00:00|09:05:00|65|1|5|Home"});
    QCOMPARE(w.HeightTwips(), 6300);

    // Summary, total over a day without periods: one row of empty totals.
    f.click(w.optScope[1]);
    f.click(w.optScopeSummary[2]);
    // The mark set for the first query has survived "Details", so this click removes it, and the
    // headers below have no "Total Cost".
    f.click(w.chkCost);
    f.click(w.optConnections[0]);
    // Only the day changes. The month and year boxes keep "5" and "2001", so the query is for 12
    // May 2001.
    Type(w.txtDayMonthYear[0], "12");
    f.click(w.cmdAction);
    QCOMPARE(Headers(w.dbgmyGrid), (QStringList{"Total Duration", "Total Hours", "Total Minutes"}));
    // A total without groups gives one row even when it finds no periods, and its sums are then
    // null. The three null cells read as "||".
    QCOMPARE(GridRows(w.dbgmyGrid), QStringList{"||"});
    QVERIFY(f.messages.shown.isEmpty());
}

void tst_HistoryWindow::columnsFitTheGrid_data() {
    QTest::addColumn<int>("scope");   // 0 details, 1 summary
    QTest::addColumn<int>("summary"); // 0 by date, 1 by connection, 2 total
    QTest::addColumn<bool>("cost");
    QTest::newRow("details") << 0 << 0 << false;
    // "Details" has no cost column, so it gets a single row, while the three summaries run with
    // and without cost, which makes seven rows in all.
    for (const bool cost : {false, true}) {
        const char* with = cost ? ", with cost" : "";
        QTest::addRow("by date%s", with) << 1 << 0 << cost;
        QTest::addRow("by connection%s", with) << 1 << 1 << cost;
        QTest::addRow("total%s", with) << 1 << 2 << cost;
    }
}

// After "&Result" each column is as wide as its header and its cells, and at the design
// font all of them fit the grid's width: no column is off to the right behind a scroll bar.
// The user can still widen a column.
void tst_HistoryWindow::columnsFitTheGrid() {
    QFETCH(int, scope);
    QFETCH(int, summary);
    QFETCH(bool, cost);
    // The font the window was designed for.
    const QFont desktop = QApplication::font();
    QFont design = desktop;
    design.setPointSizeF(LayoutScale::DesignPointSize);
    QApplication::setFont(design);
    // Runs on every way out, including a failed check, which returns early, so the design font
    // cannot leak into later tests. The fixture is declared after it and so destroyed first, while
    // the design font is still set.
    const auto restore = qScopeGuard([&desktop] { QApplication::setFont(desktop); });
    HistoryWindowFixture f;
    QVERIFY(RunStatements(f.file.path(), kPeriods));
    f.settings.boolCostEntered = true;
    f.settings.intCost = 2;
    frmQueries& w = f.load();
    f.click(w.optOptions[6]);
    Type(w.txtYear, "2001");
    f.click(w.optScope[scope]);
    if (scope == 1) {
        f.click(w.optScopeSummary[summary]);
        if (cost)
            f.click(w.chkCost);
    }
    f.click(w.cmdAction);
    QVERIFY(f.messages.shown.isEmpty());
    ResultGrid* grid = w.dbgmyGrid;
    QVERIFY(grid->isVisible());
    QVERIFY(grid->model()->rowCount() > 0);
    QCoreApplication::processEvents(); // the grid lays itself out

    QHeaderView* header = grid->horizontalHeader();
    int total = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        const QString name = grid->model()->headerData(c, Qt::Horizontal).toString();
        QVERIFY2(header->sectionSizeHint(c) <= grid->columnWidth(c), qPrintable(name));
        // QTableView makes sizeHintForColumn protected, but in QAbstractItemView it is public, so
        // the call goes through a pointer to the base class.
        const QAbstractItemView* cells = grid;
        QVERIFY2(cells->sizeHintForColumn(c) <= grid->columnWidth(c), qPrintable(name));
        // Interactive is the mode in which the user can drag a column wider. With ResizeToContents
        // the widths would fit as well, but the user could not change them.
        QCOMPARE(header->sectionResizeMode(c), QHeaderView::Interactive);
        total += grid->columnWidth(c);
    }
    QVERIFY2(total <= grid->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(total).arg(grid->viewport()->width())));
    QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
}

// A name too long for the connection box shows its start, when the list is filled and when
// the user chooses it.
void tst_HistoryWindow::longConnectionNameShowsItsStart() {
    const QString name = QStringLiteral("Mobile broadband of the county library, second modem");
    for (const bool first : {true, false}) {
        HistoryWindowFixture f(first ? QStringList{name, "Home"} : QStringList{"Home", name});
        frmQueries& w = f.load();
        f.click(w.optConnections[1]);
        if (!first)
            w.cboConnections->setCurrentIndex(1);
        QLineEdit* box = w.cboConnections->lineEdit();
        QCOMPARE(box->text(), name);
        // Guards the test itself: if the name fitted the box, its start would show in any case and
        // the checks below would prove nothing.
        QVERIFY(box->fontMetrics().horizontalAdvance(name) > box->width());
        box->grab(); // drawn, so that the text is scrolled as it shows
        QCOMPARE(box->cursorPosition(), 0);
        // A cursor position of 0 does not tell how far the text is scrolled. The caret's place
        // does: with the caret before the first character, it lies near the left edge only when
        // the start of the name is in view.
        const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(caret.left() < box->fontMetrics().averageCharWidth() * 2, qPrintable(QString::number(caret.left())));
    }
}

// Tab and Shift+Tab take the focus from the grid to the next and the previous control; the
// grid's cells are reached with the arrow keys.
void tst_HistoryWindow::tabLeavesTheGrid() {
    HistoryWindowFixture f;
    QVERIFY(RunStatements(f.file.path(), kPeriods));
    frmQueries& w = f.load();
    f.click(w.optOptions[6]);
    Type(w.txtYear, "2001");
    f.click(w.cmdAction);
    ResultGrid* grid = w.dbgmyGrid;
    // At least two rows are needed for the arrow key to have somewhere to go. The year 2001 has
    // three periods.
    QVERIFY(grid->model()->rowCount() > 1);
    grid->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex().row(), 1);
    QVERIFY(grid->hasFocus());

    // By default a QTableView uses Tab to move from cell to cell, which would trap the focus in
    // the grid. Here the key has to leave it at once, although a cell is current.
    QTest::keyClick(grid, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), w.cmdHide);
    QTest::keyClick(w.cmdHide, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), grid);
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), w.cmdClose);
}

void tst_HistoryWindow::failedResultLeavesGridAndHeight_data() {
    // The tall column says whether a result is already on show when the bad date is tried, so both
    // heights are tested for staying as they were.
    QTest::addColumn<QStringList>("dayMonthYear");
    QTest::addColumn<bool>("tall");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("unknown date, short") << QStringList{"xx", "05", "2001"} << false << QStringList{"Unknown Date!!"};
    QTest::newRow("unknown date, tall") << QStringList{"31", "13", "2001"} << true << QStringList{"Unknown Date!!"};
    // Passes the checks but names no date: the query ends without a message.
    QTest::newRow("no such day") << QStringList{"31", "04", "2001"} << true << QStringList{};
}

void tst_HistoryWindow::failedResultLeavesGridAndHeight() {
    QFETCH(QStringList, dayMonthYear);
    QFETCH(bool, tall);
    QFETCH(QStringList, messages);
    HistoryWindowFixture f;
    QVERIFY(RunStatements(f.file.path(), kPeriods));
    frmQueries& w = f.load();
    if (tall) {
        f.click(w.optOptions[3]); // this year, 2026: no rows, but a result
        f.click(w.cmdAction);
        QVERIFY(w.boolResultShown);
    }
    // Keeps the earlier source alive for the comparison, so a new one cannot turn up at the same
    // address. In the short case no query has run yet, and the grid must stay without a source.
    const std::shared_ptr<RowSource> before = w.dbgmyGrid->rows().source();
    const int height = w.HeightTwips();
    f.click(w.optOptions[4]);
    for (int i = 0; i < 3; ++i)
        Type(w.txtDayMonthYear[i], dayMonthYear[i]);

    f.click(w.cmdAction);

    QCOMPARE(f.messages.texts(), messages);
    for (const auto& shown : f.messages.shown)
        QCOMPARE(shown.caption, QStringLiteral("Linetally 1.0"));
    // The grid and the data control each have their own access to the rows, so both are checked.
    // If one had moved on to a failed query, they would no longer agree.
    QCOMPARE(w.dbgmyGrid->rows().source(), before);
    QCOMPARE(w.dtaDataControl().rowSource(), before);
    QCOMPARE(w.HeightTwips(), height);
    QCOMPARE(w.boolResultShown, tall);
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the class with Q_OBJECT is defined in a .cpp file and not in a header.
QTEST_MAIN(tst_HistoryWindow)
#include "tst_HistoryWindow.moc"
