// The plan in the program as main() puts it together, over a real usage file: the tray menu's
// "&Usage..." and Ctrl+U open the usage window with the cycle's figures and charts, which follow
// each counted minute; the warnings and the limit reach the notifier once per cycle, also
// across a restart; the hang-up at the limit goes through the main window's own hang-up; the
// plan window checks what is typed and writes group [Plan]. The notifications themselves reach
// a notification server on a private session bus, or the tray icon without one.

#include "UsageDatabaseFixture.h"
#include "app/ProgramIcon.h"
#include "app/ProgramOnFakes.h"
#include "common/TranslationFixture.h"
#include "common/widgets/ReadableBlue.h"
#include "dialup/NetworkManagerMock.h"
#include "fakes/Deadline.h"
#include "fakes/TestFiles.h"
#include "monitor/ConnectionComboBox.h"
#include "monitor/TrayStatePicture.h"
#include "plan/PlanFeature.h"
#include "plan/UsageChartModule.h"
#include "plan/frmPlan.h"
#include "plan/frmUsage.h"

#include <QAccessible>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDBusConnectionInterface>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolTip>
#include <QValueAxis>
#include <QtTest>
#include <optional>
#include <sys/stat.h>

using namespace linetally;
using namespace linetally::plan;
using namespace linetally::test;

namespace {

// Records each notice instead of showing it: "summary | body".
class RecordingNotifier : public PlanNotifier {
public:
    void Notify(const QString& summary, const QString& body, bool urgent) override {
        notices.append(summary + QStringLiteral(" | ") + body);
        urgency.append(urgent);
    }
    QStringList summaries() const {
        QStringList result;
        for (const QString& notice : notices)
            result.append(notice.section(QStringLiteral(" | "), 0, 0));
        return result;
    }
    QStringList notices;
    QList<bool> urgency;
};

// A stand-in notification server: what org.freedesktop.Notifications.Notify received.
class NotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Received {
        QString appName;
        QString icon;
        QString summary;
        QString body;
        QVariantMap hints;
    };
    QList<Received> received;

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout) {
        Q_UNUSED(replacesId);
        Q_UNUSED(actions);
        Q_UNUSED(timeout);
        received.append({appName, icon, summary, body, hints});
        return uint(received.size());
    }
};

// The program on fakes over a usage file and a state folder, its notices recorded; phonebook
// "A", "B"; monitoring from the start with one poll a minute; 16/12/2026 10:00.
struct StartedProgram : ProgramOnFakes {
    RecordingNotifier notifier;

    // The plan's record of sent notices is `warningsFile`, by default in the state folder.
    StartedProgram(const QString& databasePath, const QString& stateFolder, const QString& settingsFile,
                   const QString& warningsFile = QString(), const QDateTime& now = {}) {
        if (now.isValid())
            clock.current = now;
        monitorEveryMinute();
        start({databasePath, stateFolder, settingsFile, warningsFile}, &notifier);
    }
    ~StartedProgram() { assembly.reset(); }
    PlanFeature& plan() { return assembly->plan(); }
};

QStringList MenuCaptions(QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions.append(action->text());
    return captions;
}

// The bars' values, one a category that has come: the current category's and the others' sets
// stacked, so that each category has one of them.
QList<qreal> Bars(QWidget* chart) {
    const auto* view = qobject_cast<QChartView*>(chart);
    if (!view)
        return {};
    const auto* bars = static_cast<QAbstractBarSeries*>(view->chart()->series().at(0));
    QList<qreal> values;
    for (const QBarSet* set : bars->barSets()) {
        values.resize(std::max(values.size(), qsizetype(set->count())));
        for (int i = 0; i < set->count(); ++i)
            values[i] += set->at(i);
    }
    return values;
}

QList<QPointF> LimitLine(QWidget* chart) {
    const auto* view = qobject_cast<QChartView*>(chart);
    if (!view)
        return {};
    const auto* line = static_cast<QLineSeries*>(view->chart()->series().at(1));
    return line->isVisible() ? line->points() : QList<QPointF>();
}

QChartView* View(QWidget* chart) { return qobject_cast<QChartView*>(chart); }

// One bar set's values: the current category's (1) or the others' (0).
QList<qreal> SetValues(QWidget* chart, int set) {
    const QBarSet* bars = static_cast<QAbstractBarSeries*>(View(chart)->chart()->series().at(0))->barSets().at(set);
    QList<qreal> values;
    for (int i = 0; i < bars->count(); ++i)
        values.append(bars->at(i));
    return values;
}

QLineSeries* Line(QWidget* chart, int index) {
    return static_cast<QLineSeries*>(View(chart)->chart()->series().at(index));
}

QStringList LegendNames(QWidget* chart) {
    QStringList names;
    for (const QLegendMarker* marker : View(chart)->chart()->legend()->markers()) {
        if (marker->isVisible())
            names.append(marker->label());
    }
    return names;
}

// Every text drawn on the chart, with its place in the view.
QList<std::pair<QString, QRect>> DrawnTexts(QWidget* chart) {
    QChartView* view = View(chart);
    QList<std::pair<QString, QRect>> texts;
    for (QGraphicsItem* item : view->scene()->items()) {
        QString text;
        if (const auto* rich = dynamic_cast<QGraphicsTextItem*>(item))
            text = rich->toPlainText();
        else if (const auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            text = simple->text();
        if (!text.isEmpty() && item->isVisible())
            texts.append({text, view->mapFromScene(item->sceneBoundingRect()).boundingRect()});
    }
    return texts;
}

QStringList DrawnTextsOnly(QWidget* chart) {
    QStringList texts;
    for (const auto& [text, place] : DrawnTexts(chart))
        texts.append(text);
    return texts;
}

// A point of the view at the middle of a bar of the given height.
QPoint BarPoint(QWidget* chart, int bar, qreal height) {
    QChartView* view = View(chart);
    const QPointF inChart = view->chart()->mapToPosition(QPointF(bar, height / 2), view->chart()->series().at(0));
    return view->mapFromScene(view->chart()->mapToScene(inChart));
}

// The bars' texts as the accessibility bus has them.
QStringList BarTexts(QWidget* chart) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(chart);
    QStringList texts;
    for (int i = 0; i < interface->childCount(); ++i)
        texts.append(interface->child(i)->text(QAccessible::Name));
    return texts;
}

QPalette DarkPalette() {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, QColor(0x31, 0x36, 0x3b));
    palette.setColor(QPalette::WindowText, QColor(0xef, 0xf0, 0xf1));
    palette.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    palette.setColor(QPalette::Text, QColor(0xef, 0xf0, 0xf1));
    return palette;
}

// A label of a chart's axis as it was drawn.
struct DrawnLabel {
    QString text;
    QRectF place; // in the view's scene
    QColor colour;
    qreal angle; // 0: level
};

// The labels drawn under the chart's plot area, above the horizontal axis's title, left to right.
QList<DrawnLabel> HorizontalAxisLabels(QChartView* view) {
    QChart* chart = view->chart();
    const QRectF plot = chart->mapRectToScene(chart->plotArea());
    const QString title = chart->axes(Qt::Horizontal).at(0)->titleText();
    qreal titleTop = -1;
    QList<DrawnLabel> labels;
    for (QGraphicsItem* item : view->scene()->items()) {
        const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty())
            continue;
        const QRectF place = text->sceneBoundingRect();
        if (text->toPlainText() == title)
            titleTop = place.top();
        else if (place.center().y() > plot.bottom() && place.center().x() > plot.left() &&
                 place.center().x() < plot.right())
            labels.append({text->toPlainText(), place, text->defaultTextColor(), text->rotation()});
    }
    if (titleTop < 0)
        return {};
    labels.removeIf([titleTop](const DrawnLabel& label) { return label.place.center().y() >= titleTop; });
    std::sort(labels.begin(), labels.end(),
              [](const DrawnLabel& a, const DrawnLabel& b) { return a.place.left() < b.place.left(); });
    return labels;
}

// Every control of the window lies inside it, no two overlap, and each text fits its control.
void ControlsFit(QWidget* window) {
    static const QRegularExpression named(QStringLiteral("^(cmd|lbl|chk|opt|txt|cbo|prg|cht)"));
    QList<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (named.match(child->objectName()).hasMatch() && child->parentWidget() == window)
            controls.append(child);
    }
    QVERIFY(controls.size() >= 11);
    for (QWidget* control : controls) {
        const QString what = window->objectName() + "." + control->objectName();
        QVERIFY2(window->rect().contains(control->geometry()), qPrintable(what + " lies outside its window"));
        for (QWidget* other : controls) {
            if (other != control)
                QVERIFY2(!control->geometry().intersects(other->geometry()),
                         qPrintable(what + " overlaps " + other->objectName()));
        }
        if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap())
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(what + ": " + label->text()));
        if (auto* button = qobject_cast<QPushButton*>(control))
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text().remove('&')) < button->width(),
                     qPrintable(what));
        if (auto* box = qobject_cast<QAbstractButton*>(control); box && !qobject_cast<QPushButton*>(control))
            QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(what));
    }
}

} // namespace

class tst_PlanWiring : public QObject {
    Q_OBJECT

private slots:
    void init();
    void usageWindowFromTheTrayAndTheKeyboard();
    void warnedOncePerCycleAcrossARestart();
    void warnedOncePerCycleWhenTheRecordCannotBeKept_data();
    void warnedOncePerCycleWhenTheRecordCannotBeKept();
    void hangUpAtTheLimitThroughTheMainWindow();
    void planWindowChecksAndWrites();
    void planWindowKeepsAllConnectionsApartFromANameAll();
    void trayShowsThePlanAtAGlance();
    void packFromThePlanWindowAheadWithinAndAfter();
    void notificationsReachTheServerOrTheTray();
    void windowsFitAtTheDesktopsFontSizes_data();
    void windowsFitAtTheDesktopsFontSizes();
    void captionsComeFromTheTranslations_data();
    void captionsComeFromTheTranslations();
    void chartLabelsCanBeRead_data();
    void chartLabelsCanBeRead();
    void chartsComeFromTheirModule();
    void chartsFollowThePalette_data();
    void chartsFollowThePalette();
    void chartsShowOneQuantityWithItsLines();
    void levelLabelsLieInsideThePlot_data();
    void levelLabelsLieInsideThePlot();
    void barsAreReadByMouseKeyboardAndScreenReader();
    void chartsAreSavedAsPngAndSvg();
    void windowGrowsAndKeepsItsSize();
    void cleanup() {
        QApplication::setFont(QFont());
        QApplication::setPalette(QPalette());
    }

private:
    // Minutes recorded on a day, for connection A.
    void recorded(const QList<std::pair<QString, int>>& days);
    // A cycle from the 15th (15/12/2026 to 14/01/2027, today 16/12), 1,500 minutes and 2,000 MB:
    // 600 minutes and 100 MB on 15/12, 30 minutes and 5 MB on 16/12; 300 minutes without traffic
    // on 10/12, in the cycle before; nothing in the cycles before that.
    void cycleWithTraffic();
    // A plan and a use with the widest figures the windows are laid out for: 100,000 minutes
    // and 999,900 MB, almost all of them used.
    void widestFigures();

    QTemporaryDir m_folder;
    QString m_state;
    QString m_settings;
    std::unique_ptr<TempUsageDatabase> m_file;
};

void tst_PlanWiring::init() {
    QVERIFY(m_folder.isValid());
    m_state = m_folder.filePath(QString("state-%1").arg(QTest::currentTestFunction()));
    m_settings = m_folder.filePath(QString("%1.conf").arg(QTest::currentTestFunction()));
    m_file = std::make_unique<TempUsageDatabase>();
    QVERIFY(m_file->isValid());
}

void tst_PlanWiring::recorded(const QList<std::pair<QString, int>>& days) {
    QStringList statements;
    int id = 0;
    for (const auto& [day, minutes] : days) {
        statements.append(QString("INSERT INTO days VALUES (%1, '%2')").arg(id).arg(day));
        statements.append(
            QString("INSERT INTO durations VALUES (%1, %1, '08:00:00', '09:00:00', %2, 'A')").arg(id).arg(minutes));
        ++id;
    }
    QVERIFY(RunStatements(m_file->path(), statements));
}

void tst_PlanWiring::cycleWithTraffic() {
    PlanSettings plan;
    plan.cycleStartDay = 15;
    plan.limitMinutes = 1500;
    plan.limitMegabytes = 2000;
    WritePlanSettings(m_settings, plan);
    recorded({{"2026-12-15", 600}, {"2026-12-16", 30}, {"2026-12-10", 300}});
    QVERIFY(RunStatements(m_file->path(), {"CREATE TABLE IF NOT EXISTS traffic (DurationID INTEGER PRIMARY KEY, "
                                           "BytesIn INTEGER, BytesOut INTEGER)",
                                           "INSERT INTO traffic VALUES (0, 90000000, 10000000)",
                                           "INSERT INTO traffic VALUES (1, 5000000, 0)"}));
}

void tst_PlanWiring::usageWindowFromTheTrayAndTheKeyboard() {
    // A cycle from the 15th, 1,500 minutes: 300 recorded on 10/12 (the cycle before, also in
    // the chart of cycles), 600 on 15/12.
    WritePlanSettings(m_settings, [] {
        PlanSettings plan;
        plan.cycleStartDay = 15;
        plan.limitMinutes = 1500;
        plan.warnPercent = 40;
        return plan;
    }());
    recorded({{"2026-12-10", 300}, {"2026-12-15", 600}});
    StartedProgram p(m_file->path(), m_state, m_settings);

    // The tray menu: the program's own items in their order, "&Usage..." after "&History".
    QCOMPARE(MenuCaptions(p.main().trayMenu().mnuTaskBar()),
             (QStringList{"C&onnect", "&Stop", "&History", "&Usage...", "Se&ttings...", "H&ide", "E&xit"}));
    p.plan().usageMenuItem()->trigger();
    frmUsage* usage = p.plan().usageWindow();
    QVERIFY(usage != nullptr);
    QTRY_VERIFY(usage->isVisible());
    QCOMPARE(usage->windowTitle(), QStringLiteral("Usage"));
    QCOMPARE(usage->lblCycle->text(), QStringLiteral("15/12/2026 to 14/01/2027, all connections"));
    QCOMPARE(usage->lblDaysLeft->text(), QStringLiteral("30 days left, until 14/01/2027"));
    QCOMPARE(usage->lblMinutes->text(), QStringLiteral("600 of 1,500 minutes (40 %)"));
    QCOMPARE(usage->prgMinutes->value(), 40);
    QVERIFY(usage->prgMinutes->property("warning").toBool());
    QCOMPARE(usage->prgMinutes->palette().color(QPalette::Highlight), frmUsage::WarningColour());
    QCOMPARE(usage->lblData->text(), QStringLiteral("No traffic recorded"));
    QCOMPARE(usage->prgData->format(), QStringLiteral("No limit"));
    // 600 minutes in 2 days: the 1,500 are reached by the end of the 5th day, in the warning colour.
    QCOMPARE(usage->lblProjection->text(), QStringLiteral("At this rate the minutes run out on 19/12/2026"));
    const QPalette projection = usage->lblProjection->palette();
    QCOMPARE(projection.color(QPalette::WindowText), frmUsage::WarningTextColour(projection));
    QVERIFY(ContrastRatio(projection.color(QPalette::WindowText), projection.color(QPalette::Window)) >=
            ReadableContrast);
    QList<qreal> days = Bars(usage->chtDays);
    QCOMPARE(days, (QList<qreal>{600, 0})); // 15/12 and 16/12, today; nothing for the days to come
    QCOMPARE(LimitLine(usage->chtDays).value(0).y(), 1500.0 / 31);
    const QList<qreal> cycles = Bars(usage->chtCycles);
    QCOMPARE(cycles.size(), 12);
    QCOMPARE(cycles.mid(10), (QList<qreal>{300, 600}));
    QCOMPARE(LimitLine(usage->chtCycles).value(1).y(), 1500.0);
    QCOMPARE(usage->chtDays->accessibleName(), QStringLiteral("Minutes per day"));
    QCOMPARE(usage->chtDays->accessibleDescription(), QStringLiteral("15/12: 600 minutes"));

    // Online on A: each counted minute shows on the window and on today's bar.
    p.dialup.active = QList<ActiveConnection>{{"A", 7}};
    p.poll();
    QCOMPARE(usage->lblMinutes->text(), QStringLiteral("601 of 1,500 minutes (40 %)"));
    p.poll();
    QCOMPARE(usage->lblMinutes->text(), QStringLiteral("602 of 1,500 minutes (40 %)"));
    QCOMPARE(Bars(usage->chtDays).at(1), 2.0);
    QCOMPARE(Bars(usage->chtCycles).at(11), 602.0);
    // The period recorded: the window shows the file's figures at its next refresh.
    p.dialup.active = QList<ActiveConnection>{};
    p.poll();
    usage->Refresh();
    QCOMPARE(usage->lblMinutes->text(), QStringLiteral("603 of 1,500 minutes (40 %)"));
    QVERIFY(p.messages.shown.isEmpty());

    // Closed, it opens again with Ctrl+U in the main window.
    QTest::mouseClick(usage->cmdClose, Qt::LeftButton);
    QTRY_VERIFY(!usage->isVisible());
    p.main().show();
    p.main().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &p.main());
    QTest::keyClick(p.main().windowHandle(), Qt::Key_U, Qt::ControlModifier);
    QTRY_VERIFY(usage->isVisible());
    QCOMPARE(p.plan().usageWindow(), usage);
    // Esc closes it.
    QVERIFY(QTest::qWaitForWindowActive(usage));
    QTest::keyClick(usage, Qt::Key_Escape);
    QTRY_VERIFY(!usage->isVisible());
    // The warning at 40 % went out once, at the first counted minute.
    QCOMPARE(p.notifier.summaries(), QStringList{"Linetally: 40 % of the plan used"});
}

// The e2e fixture's case on fakes: 8 of 10 minutes recorded, warned at 85 %: the first counted
// minute warns (9 minutes), the second reaches the limit; a restart within the cycle sends
// neither again.
void tst_PlanWiring::warnedOncePerCycleAcrossARestart() {
    WritePlanSettings(m_settings, [] {
        PlanSettings plan;
        plan.limitMinutes = 10;
        plan.warnPercent = 85;
        return plan;
    }());
    recorded({{"2026-12-01", 8}});
    {
        StartedProgram p(m_file->path(), m_state, m_settings);
        p.dialup.active = QList<ActiveConnection>{{"A", 7}};
        p.poll();
        QCOMPARE(p.notifier.summaries(), QStringList{"Linetally: 90 % of the plan used"});
        QCOMPARE(p.notifier.notices.at(0), QStringLiteral("Linetally: 90 % of the plan used | Minutes used: 9 of 10.\n"
                                                          "16 days left, until 31/12/2026 in the cycle."));
        p.poll();
        p.poll();
        QCOMPARE(p.notifier.summaries(),
                 (QStringList{"Linetally: 90 % of the plan used", "Linetally: plan limit reached"}));
        QCOMPARE(p.notifier.urgency, (QList<bool>{false, true}));
        QVERIFY(p.dialup.hungUp.isEmpty()); // the plan does not ask for it
    }
    QVERIFY(QFile::exists(m_state + "/plan-warnings.json"));
    {
        // The line still up after a restart: counted again, but nothing is sent again.
        StartedProgram p(m_file->path(), m_state, m_settings);
        p.dialup.active = QList<ActiveConnection>{{"A", 7}};
        p.poll();
        p.poll();
        QVERIFY(p.notifier.notices.isEmpty());
    }
}

// The record of the sent notices cannot be kept: something else stands in its place, its
// folder cannot be made, the disk is full. Each notice still goes out once, at the first
// counted minute it is due and never again while the program runs, and the record that cannot
// be kept is said once, in an error box that does not wait.
void tst_PlanWiring::warnedOncePerCycleWhenTheRecordCannotBeKept_data() {
    QTest::addColumn<QString>("record"); // what is where the record goes
    QTest::addColumn<QString>("says");   // %1: the record's path
    QTest::newRow("a FIFO in its place") << "fifo"
                                         << "%1 is not a regular file";
    QTest::newRow("a link to a FIFO in its place") << "link to a fifo"
                                                   << "%1 is not a regular file";
    QTest::newRow("a folder in its place") << "folder"
                                           << "%1 is not a regular file";
    QTest::newRow("a file in place of its folder") << "file as folder"
                                                   << "cannot create the folder ";
    QTest::newRow("a full disk") << "full disk"
                                 << "cannot write %1.new-";
}

void tst_PlanWiring::warnedOncePerCycleWhenTheRecordCannotBeKept() {
    QFETCH(QString, record);
    QFETCH(QString, says);
    WritePlanSettings(m_settings, [] {
        PlanSettings plan;
        plan.limitMinutes = 10;
        plan.warnPercent = 85;
        return plan;
    }());
    recorded({{"2026-12-01", 8}});
    const QTemporaryDir folder;
    QString path = folder.filePath("plan-warnings.json");
    if (record == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (record == "link to a fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath("fifo")).constData(), 0600), 0);
        QVERIFY(QFile::link(folder.filePath("fifo"), path));
    } else if (record == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (record == "file as folder") {
        QVERIFY(WriteFile(folder.filePath("file"), "a file"));
        path = folder.filePath("file/plan-warnings.json");
    }
    StartedProgram p(m_file->path(), folder.filePath("state"), m_settings, path);
    p.dialup.active = QList<ActiveConnection>{{"A", 7}};
    {
        const Deadline deadline(QTest::currentDataTag());
        std::optional<FileSizeLimit> full;
        if (record == "full disk")
            full.emplace(16); // the period's checkpoint cannot be saved either
        for (int minute = 0; minute < 4; ++minute)
            p.poll();
    }
    QCOMPARE(p.notifier.summaries(),
             (QStringList{"Linetally: 90 % of the plan used", "Linetally: plan limit reached"}));
    QStringList said;
    for (const FakeMessageBox::Shown& box : p.messages.shown) {
        if (box.text.contains("notices"))
            said.append(box.text);
    }
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.at(0).startsWith("Error number: 75\r\nDescription: Path/File access error: the plan's notices sent "
                                   "in this cycle cannot be kept (" +
                                   (says.contains("%1") ? says.arg(path) : says)),
             qPrintable(said.at(0)));
    QCOMPARE(p.messages.waitedOn(), 0);
    struct stat info {};
    if (record.contains("fifo"))
        QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode)); // left alone
}

void tst_PlanWiring::hangUpAtTheLimitThroughTheMainWindow() {
    PlanSettings plan;
    plan.limitMinutes = 10;
    plan.hangUpAtLimit = true;
    plan.scope = "A";
    WritePlanSettings(m_settings, plan);
    recorded({{"2026-12-02", 9}});
    StartedProgram p(m_file->path(), m_state, m_settings);
    // B is no part of the plan: its minutes do not count and nothing is hung up, but the
    // plan's 90 % are told at its first counted minute.
    p.dialup.active = QList<ActiveConnection>{{"B", 5}};
    p.poll();
    p.poll();
    QCoreApplication::processEvents();
    QVERIFY(p.dialup.hungUp.isEmpty());
    QCOMPARE(p.notifier.summaries(), QStringList{"Linetally: 90 % of the plan used"});
    p.dialup.active = QList<ActiveConnection>{};
    p.poll();

    // A reaches the limit at its first counted minute: the line is hung up through the Connect
    // button's path once the poll is over, and the notice says so.
    p.dialup.active = QList<ActiveConnection>{{"A", 7}};
    p.poll();
    QVERIFY(p.dialup.hungUp.isEmpty()); // not inside the poll
    QTRY_COMPARE(p.dialup.hungUp, QList<qint32>{7});
    QCOMPARE(p.notifier.summaries(),
             (QStringList{"Linetally: 90 % of the plan used", "Linetally: plan limit reached"}));
    QVERIFY2(p.notifier.notices.at(1).endsWith("The line is being hung up, as the plan asks."),
             qPrintable(p.notifier.notices.at(1)));
    QCOMPARE(p.main().cmdConnect->text(), QStringLiteral("Disc&onnect"));
    // The next poll finds the line down and records the period as usual: 1 minute counted, 2
    // recorded.
    p.dialup.active = QList<ActiveConnection>{};
    p.poll();
    QCOMPARE(p.main().cmdConnect->text(), QStringLiteral("C&onnect"));
    QCOMPARE(QueryRows(m_file->path(), "SELECT Duration, ConnectionName FROM durations ORDER BY DurationID"),
             (QStringList{"9|A", "3|B", "2|A"}));

    // A hang-up that fails says so with the main window's own message.
    p.dialup.hangUpSucceeds = false;
    p.dialup.active = QList<ActiveConnection>{{"A", 8}};
    p.poll();
    QTRY_COMPARE(p.messages.texts(), QStringList{"Can't hangup connection!!"});
    QCOMPARE(p.notifier.notices.size(), 2); // the limit was told once in this cycle
}

void tst_PlanWiring::planWindowChecksAndWrites() {
    // A hostile plan in the file: no plan is in force, and the window says why in the warning
    // colour.
    QFile file(m_settings);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Plan]\nCycleStartDay=31\nLimitMinutes=-4\nScope=B\nWarnPercent=70\n");
    file.close();
    StartedProgram p(m_file->path(), m_state, m_settings);
    p.plan().ShowUsage();
    frmUsage* usage = p.plan().usageWindow();
    QTRY_VERIFY(usage->isVisible());
    QCOMPARE(usage->lblCycle->text(), QStringLiteral("01/12/2026 to 31/12/2026, all connections"));
    QCOMPARE(usage->lblMinutes->text(), QStringLiteral("0 minutes (no limit)"));
    QCOMPARE(usage->lblProjection->text(),
             QStringLiteral("The plan in the settings cannot be used (CycleStartDay; LimitMinutes): no plan applies."));
    QCOMPARE(usage->lblProjection->palette().color(QPalette::WindowText),
             frmUsage::WarningTextColour(usage->lblProjection->palette()));
    QVERIFY(usage->lblAllowance->text().isEmpty());

    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<frmPlan*>(QApplication::activeModalWidget());
        QVERIFY(w != nullptr);
        QCOMPARE(w->windowTitle(), QStringLiteral("Plan"));
        QVERIFY(w->optMonthly->isChecked());
        QCOMPARE(w->txtCycleStartDay->text(), QStringLiteral("1"));
        QCOMPARE(w->txtLimitMinutes->text(), QStringLiteral("0"));
        QCOMPARE(w->cboScope->currentText(), QStringLiteral("All connections"));
        QCOMPARE(w->txtWarnPercent->text(), QStringLiteral("80"));
        QVERIFY(w->cmdOK->isEnabled());
        QVERIFY(w->lblProblem->text().isEmpty());
        // Typed keys are checked at once.
        w->txtCycleStartDay->selectAll();
        QTest::keyClicks(w->txtCycleStartDay, "29");
        QVERIFY(!w->cmdOK->isEnabled());
        QCOMPARE(w->lblProblem->text(), QStringLiteral("The cycle starts on a day from 1 to 28."));
        QTest::keyClick(w->txtCycleStartDay, Qt::Key_Backspace);
        QTest::keyClick(w->txtCycleStartDay, Qt::Key_8);
        QVERIFY(w->cmdOK->isEnabled());
        w->txtLimitMinutes->selectAll();
        QTest::keyClicks(w->txtLimitMinutes, "1500");
        w->txtWarnPercent->selectAll();
        QTest::keyClicks(w->txtWarnPercent, "70");
        QCOMPARE(w->cboScope->count(), 3); // all, A, B
        QTest::keyClick(w->chkHangUpAtLimit, Qt::Key_Space);
        QTest::mouseClick(w->cmdOK, Qt::LeftButton);
        checked = true;
    });
    QTest::mouseClick(usage->cmdPlan, Qt::LeftButton);
    QVERIFY(checked);
    PlanSettings expected;
    expected.cycleStartDay = 28;
    expected.limitMinutes = 1500;
    expected.warnPercent = 70;
    expected.hangUpAtLimit = true;
    QCOMPARE(ReadPlanSettings(m_settings), expected);
    // The window shows the new plan at once.
    QCOMPARE(usage->lblCycle->text(), QStringLiteral("28/11/2026 to 27/12/2026, all connections"));

    // Cancel writes nothing.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<frmPlan*>(QApplication::activeModalWidget());
        QVERIFY(w != nullptr);
        w->txtWarnPercent->setText("50");
        QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
    });
    QTest::mouseClick(usage->cmdPlan, Qt::LeftButton);
    QCOMPARE(ReadPlanSettings(m_settings), expected);
    QVERIFY(p.messages.shown.isEmpty());
}

// Each choice of the plan window's connections, "All connections" and connections named "all",
// "All" and "Home ISP", is written and shown again as chosen, and the usage window names it.
void tst_PlanWiring::planWindowKeepsAllConnectionsApartFromANameAll() {
    FakeMessageBox messages;
    const QStringList connections{"all", "All", "Home ISP"};
    const QStringList shown{"all connections", "all", "All", "Home ISP"};
    for (int choice = 0; choice < 4; ++choice) {
        {
            frmPlan window(m_settings, messages, connections);
            window.cboScope->setCurrentIndex(choice);
            window.cmdOK_Click();
            QCOMPARE(window.result(), int(QDialog::Accepted));
        }
        QCOMPARE(ReadPlanSettings(m_settings).allConnections(), choice == 0);
        frmPlan again(m_settings, messages, connections);
        QCOMPARE(again.cboScope->currentIndex(), choice);
        QCOMPARE(again.cboScope->count(), 4);
        StartedProgram p(m_file->path(), m_state, m_settings);
        p.plan().ShowUsage();
        QTRY_VERIFY(p.plan().usageWindow()->isVisible());
        QVERIFY2(p.plan().usageWindow()->lblCycle->text().endsWith(", " + shown.at(choice)),
                 qPrintable(p.plan().usageWindow()->lblCycle->text()));
    }
    QVERIFY(messages.shown.isEmpty());
}

// The tray icon's tooltip gains the plan at a glance under its own text, and its badge a ring of
// the nearer limit's share, blue, amber from the warning and red at the limit, following each
// counted minute and a plan saved; without a plan both are exactly the program's own.
void tst_PlanWiring::trayShowsThePlanAtAGlance() {
    const auto shows = [](const FakeSysTray& tray, TrayState state, std::optional<TrayGauge> gauge) {
        const auto picture = [](const QIcon& icon) { return icon.pixmap(QSize(22, 22)).toImage(); };
        return picture(tray.icon) == picture(TrayStateIcon(ProgramIcon(), state, gauge));
    };
    recorded({{"2026-12-01", 7}});
    {
        // No plan: the program's own tooltip and picture.
        StartedProgram p(m_file->path(), m_state, m_settings);
        QCOMPARE(p.tray.currentToolTip, QStringLiteral("[Linetally 1.0] Active Offline"));
        QVERIFY(shows(p.tray, TrayState::Offline, std::nullopt));
        p.dialup.active = QList<ActiveConnection>{{"A", 7}};
        p.poll();
        QCOMPARE(p.tray.currentToolTip, QStringLiteral("[Linetally 1.0] Active Online for: 0 Hours,1 Minutes."));
        QVERIFY(shows(p.tray, TrayState::Online, std::nullopt));
    }
    QVERIFY(RunStatements(m_file->path(), {"DELETE FROM durations WHERE DurationID > 0"}));
    WritePlanSettings(m_settings, [] {
        PlanSettings plan;
        plan.limitMinutes = 10;
        return plan;
    }());
    StartedProgram p(m_file->path(), m_state + "-plan", m_settings); // without the period left above
    QCOMPARE(p.tray.currentToolTip,
             QStringLiteral("[Linetally 1.0] Active Offline\nPlan: 70 % of minutes, 16 days left"));
    QVERIFY(shows(p.tray, TrayState::Offline, TrayGauge{70, TrayGauge::Level::Normal}));
    p.dialup.active = QList<ActiveConnection>{{"A", 7}};
    p.poll();
    QCOMPARE(p.tray.currentToolTip, QStringLiteral("[Linetally 1.0] Active Online for: 0 Hours,1 Minutes.\n"
                                                   "Plan: 80 % of minutes, 16 days left"));
    QVERIFY(shows(p.tray, TrayState::Online, TrayGauge{80, TrayGauge::Level::Warning}));
    p.poll();
    p.poll();
    QCOMPARE(p.tray.currentToolTip.section(u'\n', 1), QStringLiteral("Plan: 100 % of minutes, 16 days left"));
    QVERIFY(shows(p.tray, TrayState::Online, TrayGauge{100, TrayGauge::Level::Limit}));
    p.poll();
    QCOMPARE(p.tray.currentToolTip.section(u'\n', 1), QStringLiteral("Plan: 110 % of minutes, 16 days left"));
    QVERIFY(shows(p.tray, TrayState::Online, TrayGauge{100, TrayGauge::Level::Limit}));
    // The line down: the period recorded (4 minutes counted, 5 recorded) counts once.
    p.dialup.active = QList<ActiveConnection>{};
    p.poll();
    QCOMPARE(p.tray.currentToolTip,
             QStringLiteral("[Linetally 1.0] Active Offline\nPlan: 120 % of minutes, 16 days left"));
    QVERIFY(shows(p.tray, TrayState::Offline, TrayGauge{100, TrayGauge::Level::Limit}));

    // The limit taken away in the plan window: the tray shows it at once.
    p.plan().ShowUsage();
    frmUsage* usage = p.plan().usageWindow();
    QTRY_VERIFY(usage->isVisible());
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<frmPlan*>(QApplication::activeModalWidget());
        QVERIFY(w != nullptr);
        w->txtLimitMinutes->setText("0");
        QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(usage->cmdPlan, Qt::LeftButton);
    QCOMPARE(p.tray.currentToolTip, QStringLiteral("[Linetally 1.0] Active Offline"));
    QVERIFY(shows(p.tray, TrayState::Offline, std::nullopt));
}

// A pack typed in the plan window, 10 days from 20/12/2026 with 1,000 minutes: ahead of it (on
// 16/12) nothing counts and the whole allowance is there to share out; within it, it counts
// as a cycle and warns once; after its last day it says it has ended and no limit applies, in
// the usage window and in the tray.
void tst_PlanWiring::packFromThePlanWindowAheadWithinAndAfter() {
    FakeMessageBox messages;
    {
        frmPlan window(m_settings, messages, {"A", "B"});
        QVERIFY(window.optMonthly->isChecked());
        QVERIFY(!window.txtPackDays->isEnabled() && !window.txtPackStart->isEnabled());
        QTest::mouseClick(window.optPack, Qt::LeftButton);
        QVERIFY(window.optPack->isChecked() && window.txtPackDays->isEnabled() &&
                !window.txtCycleStartDay->isEnabled());
        QCOMPARE(window.lblProblem->text(), QStringLiteral("The pack starts on a day written dd/mm/yyyy."));
        QTest::keyClicks(window.txtPackStart, "31/02/2027");
        QVERIFY(!window.cmdOK->isEnabled());
        window.txtPackStart->setText("20/12/2026");
        window.txtPackDays->setText("0");
        QCOMPARE(window.lblProblem->text(), QStringLiteral("A pack has from 1 to 366 days."));
        window.txtPackDays->setText("10");
        window.txtLimitMinutes->setText("1000");
        QVERIFY(window.cmdOK->isEnabled());
        window.cmdOK_Click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }
    const PlanSettings pack = ReadPlanSettings(m_settings);
    QCOMPARE(pack.kind, PlanKind::Pack);
    QCOMPARE(pack.packStart, QDate(2026, 12, 20));
    QCOMPARE(pack.packDays, 10);
    QCOMPARE(frmPlan(m_settings, messages, {}).txtPackStart->text(), QStringLiteral("20/12/2026"));
    recorded({{"2026-12-16", 300}});

    const auto usage = [](StartedProgram& p) {
        p.plan().ShowUsage();
        frmUsage* window = p.plan().usageWindow();
        window->Refresh();
        return window;
    };
    {
        // 16/12: ahead.
        StartedProgram p(m_file->path(), m_state, m_settings);
        p.dialup.active = QList<ActiveConnection>{{"A", 7}};
        p.poll();
        frmUsage* window = usage(p);
        QCOMPARE(window->lblCycleLabel->text(), QStringLiteral("Pack:"));
        QCOMPARE(window->lblCycle->text(), QStringLiteral("20/12/2026 to 29/12/2026, all connections"));
        QCOMPARE(window->lblDaysLeft->text(), QStringLiteral("10 days from 20/12/2026 to 29/12/2026"));
        QCOMPARE(window->lblMinutes->text(), QStringLiteral("0 of 1,000 minutes (0 %)"));
        QCOMPARE(window->lblProjection->text(), QStringLiteral("The pack starts on 20/12/2026."));
        QCOMPARE(window->lblAllowance->text(), QStringLiteral("You can use 100 minutes a day until 29/12/2026"));
        QCOMPARE(p.tray.currentToolTip.section(u'\n', 1), QStringLiteral("Plan: the pack starts on 20/12/2026"));
        QVERIFY(p.notifier.notices.isEmpty());
    }
    QVERIFY(RunStatements(m_file->path(), {"INSERT INTO days VALUES (5, '2026-12-22')",
                                           "INSERT INTO durations VALUES (5, 5, '08:00:00', '20:30:00', 750, 'A')"}));
    {
        // 23/12: 750 of 1,000 minutes recorded, and a line up for an hour: 800 minutes warn, once.
        StartedProgram p(m_file->path(), m_state, m_settings, {}, QDateTime(QDate(2026, 12, 23), QTime(10, 0)));
        p.dialup.active = QList<ActiveConnection>{{"A", 8}};
        for (int minute = 0; minute < 60; ++minute)
            p.poll();
        frmUsage* window = usage(p);
        QCOMPARE(window->lblDaysLeft->text(), QStringLiteral("7 days left, until 29/12/2026"));
        QCOMPARE(window->lblMinutes->text(), QStringLiteral("810 of 1,000 minutes (81 %)"));
        QCOMPARE(window->lblAllowance->text(), QStringLiteral("You can use 27 minutes a day until 29/12/2026"));
        QCOMPARE(p.tray.currentToolTip.section(u'\n', 1), QStringLiteral("Plan: 81 % of minutes, 7 days left"));
        QCOMPARE(p.notifier.summaries(), QStringList{"Linetally: 80 % of the plan used"});
    }
    {
        // 30/12: ended. The period of the 23rd, left running, is recorded as the program starts (61
        // minutes on its day, in the pack); nothing counts now and nothing is sent.
        StartedProgram p(m_file->path(), m_state, m_settings, {}, QDateTime(QDate(2026, 12, 30), QTime(10, 0)));
        p.dialup.active = QList<ActiveConnection>{{"A", 9}};
        for (int minute = 0; minute < 300; ++minute)
            p.poll();
        frmUsage* window = usage(p);
        QCOMPARE(window->lblDaysLeft->text(), QStringLiteral("None: the pack ended on 29/12/2026"));
        QCOMPARE(window->lblMinutes->text(), QStringLiteral("811 minutes (no limit)"));
        QCOMPARE(window->lblProjection->text(),
                 QStringLiteral("The pack ended on 29/12/2026: no limit applies until a new one is entered."));
        QCOMPARE(window->lblProjection->palette().color(QPalette::WindowText),
                 frmUsage::WarningTextColour(window->lblProjection->palette()));
        QVERIFY(window->lblAllowance->text().isEmpty());
        QCOMPARE(p.tray.currentToolTip.section(u'\n', 1), QStringLiteral("Plan: the pack ended on 29/12/2026"));
        QVERIFY(p.notifier.notices.isEmpty());
        QVERIFY(p.dialup.hungUp.isEmpty());
    }
}

void tst_PlanWiring::notificationsReachTheServerOrTheTray() {
    FakeSysTray tray;
    {
        // No session bus: beside the tray icon.
        DesktopNotifier notifier(std::nullopt, tray);
        QSignalSpy delivered(&notifier, &DesktopNotifier::delivered);
        notifier.Notify("Linetally: plan limit reached", "Minutes used: 10 of 10.", true);
        QCOMPARE(tray.messages, QStringList{"Linetally: plan limit reached | Minutes used: 10 of 10."});
        QCOMPARE(delivered.value(0).value(0).toBool(), false);
    }
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        QSKIP("dbus-daemon is not installed");
    NetworkManagerMock bus;
    QVERIFY2(bus.startBus(), qPrintable(bus.error()));
    const QDBusConnection client = QDBusConnection::connectToBus(bus.busAddress(), "plan-client");
    {
        // A bus without a notification server: beside the tray icon, once the bus says so.
        DesktopNotifier notifier(client, tray);
        QSignalSpy delivered(&notifier, &DesktopNotifier::delivered);
        notifier.Notify("Linetally: 80 % of the plan used", "Minutes used: 8 of 10.", false);
        QTRY_COMPARE(delivered.size(), 1);
        QCOMPARE(delivered.at(0).at(0).toBool(), false);
        QCOMPARE(tray.messages.size(), 2);
    }
    // With the server: it receives the notice with the program's name and icon.
    QDBusConnection serverConnection = QDBusConnection::connectToBus(bus.busAddress(), "plan-server");
    NotificationServer server;
    QVERIFY(serverConnection.registerObject(DesktopNotifier::Path, &server, QDBusConnection::ExportAllSlots));
    QVERIFY(serverConnection.registerService(DesktopNotifier::Service));
    DesktopNotifier notifier(client, tray);
    QSignalSpy delivered(&notifier, &DesktopNotifier::delivered);
    notifier.Notify("Linetally: plan limit reached", "Minutes used: 10 of 10.", true);
    QTRY_COMPARE(server.received.size(), 1);
    QTRY_COMPARE(delivered.size(), 1);
    QCOMPARE(delivered.at(0).at(0).toBool(), true);
    QCOMPARE(server.received.at(0).appName, QStringLiteral("Linetally"));
    QCOMPARE(server.received.at(0).icon, QStringLiteral("linetally"));
    QCOMPARE(server.received.at(0).summary, QStringLiteral("Linetally: plan limit reached"));
    QCOMPARE(server.received.at(0).body, QStringLiteral("Minutes used: 10 of 10."));
    QCOMPARE(server.received.at(0).hints.value("urgency").toInt(), 2);
    QCOMPARE(tray.messages.size(), 2); // nothing more beside the icon
    QDBusConnection::disconnectFromBus("plan-server");
    QDBusConnection::disconnectFromBus("plan-client");
}

void tst_PlanWiring::widestFigures() {
    PlanSettings plan;
    plan.cycleStartDay = 28;
    plan.limitMinutes = 100000;
    plan.limitMegabytes = 999900;
    WritePlanSettings(m_settings, plan);
    recorded({{"2026-12-01", 99999}});
    QVERIFY(RunStatements(m_file->path(), {"CREATE TABLE IF NOT EXISTS traffic (DurationID INTEGER PRIMARY KEY, "
                                           "BytesIn INTEGER, BytesOut INTEGER)",
                                           "INSERT INTO traffic VALUES (0, 999000000000, 900000000)"}));
}

// In English, in each language of the build's translations, whose texts are longer, and in the
// stand-in language of texts half as long again (LongerTexts).
void tst_PlanWiring::windowsFitAtTheDesktopsFontSizes_data() {
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QString>("language"); // empty: English
    for (const QString& language : QStringList{QString()} + TranslatedLanguages() + QStringList{Longer}) {
        for (qreal points : {8.25, 11.0, 14.0})
            QTest::addRow("%g points%s", points, language.isEmpty() ? "" : qPrintable(" in " + language))
                << points << language;
    }
}

// With the widest figures in them, every control of both windows lies inside its window, no
// two overlap, and each text fits its control; also with the usage window made larger.
void tst_PlanWiring::windowsFitAtTheDesktopsFontSizes() {
    QFETCH(qreal, points);
    QFETCH(QString, language);
    QFont desktop = QApplication::font();
    desktop.setPointSizeF(points);
    QApplication::setFont(desktop);
    const InstalledTranslation translation(language);
    QVERIFY(translation.loaded());
    widestFigures();
    StartedProgram p(m_file->path(), m_state, m_settings);
    p.plan().ShowUsage();
    frmUsage* usage = p.plan().usageWindow();
    QTRY_VERIFY(usage->isVisible());
    if (language.isEmpty())
        QCOMPARE(usage->lblData->text(), QStringLiteral("999.9 GB of 999.9 GB (100 %)"));
    frmPlan planWindow(m_settings, p.messages, {"A", "B"}, usage);
    planWindow.show();
    ControlsFit(usage);
    ControlsFit(&planWindow);
    // A field is announced by its label without the colon, also where a blank stands before it.
    for (const QLineEdit* field : planWindow.findChildren<QLineEdit*>()) {
        const QString name = field->accessibleName();
        QVERIFY2(!name.isEmpty() && name == name.trimmed() && !name.endsWith(u':'), qPrintable(name));
    }
    // Larger, the usage window gives its charts the room.
    usage->resize(usage->size() + QSize(240, 180));
    ControlsFit(usage);
}

void tst_PlanWiring::captionsComeFromTheTranslations_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : TranslatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The program as main() puts it together, in each language: every text of the usage and plan
// windows, their charts, the main window and the tray menu with the plan's item that the
// committed .ts translates shows translated.
void tst_PlanWiring::captionsComeFromTheTranslations() {
    QFETCH(QString, language);
    const QList<TsEntry> entries = FinishedEntries(language);
    if (entries.isEmpty())
        QSKIP("no entry of the language's .ts is translated yet");
    const InstalledTranslation translation(language);
    QVERIFY(translation.loaded());
    widestFigures();
    StartedProgram p(m_file->path(), m_state, m_settings);
    p.plan().ShowUsage();
    frmUsage* usage = p.plan().usageWindow();
    QTRY_VERIFY(usage->isVisible());
    for (bool data : {false, true}) {
        (data ? usage->optData : usage->optMinutes)->click();
        frmPlan planWindow(m_settings, p.messages, {"A", "B"}, usage);
        planWindow.show();
        QVERIFY(p.tray.menu);
        const QStringList shown = ShownTexts(usage) + ShownTexts(&planWindow) + ShownTexts(&p.main(), {p.tray.menu});
        const QStringList left = EnglishLeft(shown, entries);
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("English left: ") + left.join(QStringLiteral(", "))));
    }
}

void tst_PlanWiring::chartLabelsCanBeRead_data() {
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("dark");
    QTest::newRow("8.25 points") << 8.25 << false;
    QTest::newRow("11 points") << 11.0 << false;
    QTest::newRow("14 points") << 14.0 << false;
    QTest::newRow("8.25 points, dark") << 8.25 << true;
    QTest::newRow("11 points, dark") << 11.0 << true;
}

// Both charts as they are drawn, the days of a 31-day cycle and the last 12 cycles: their labels
// stand level, whole, apart and readable on the chart, at least one a week (a quarter), each under
// its own bar; the days still to come show no use at all.
void tst_PlanWiring::chartLabelsCanBeRead() {
    QFETCH(qreal, points);
    QFETCH(bool, dark);
    QFont desktop = QApplication::font();
    desktop.setPointSizeF(points);
    QApplication::setFont(desktop);
    if (dark)
        QApplication::setPalette(DarkPalette());
    PlanSettings plan;
    plan.cycleStartDay = 15; // 15/12/2026 to 14/01/2027; today is 16/12
    plan.limitMinutes = 1500;
    plan.limitMegabytes = 2000;
    WritePlanSettings(m_settings, plan);
    recorded({{"2026-12-15", 600}, {"2026-12-16", 30}});
    QVERIFY(RunStatements(m_file->path(), {"CREATE TABLE IF NOT EXISTS traffic (DurationID INTEGER PRIMARY KEY, "
                                           "BytesIn INTEGER, BytesOut INTEGER)",
                                           "INSERT INTO traffic VALUES (0, 90000000, 10000000)",
                                           "INSERT INTO traffic VALUES (1, 5000000, 0)"}));
    StartedProgram p(m_file->path(), m_state, m_settings);
    p.plan().ShowUsage();
    frmUsage* usage = p.plan().usageWindow();
    QTRY_VERIFY(usage->isVisible());
    // Each chart's labels, as drawn: at least `least` of them, each the name of the bar above it.
    const auto readable = [](QWidget* chart, const QStringList& names, qsizetype least) {
        auto* view = qobject_cast<QChartView*>(chart);
        QVERIFY(view != nullptr);
        const QImage picture = view->grab().toImage();
        QVERIFY(!picture.isNull());
        const QList<DrawnLabel> labels = HorizontalAxisLabels(view);
        const QRectF plot = view->chart()->mapRectToScene(view->chart()->plotArea());
        QStringList texts;
        for (const DrawnLabel& label : labels)
            texts.append(label.text);
        const QString drawn = chart->objectName() + ": " + texts.join(u' ');
        QVERIFY2(labels.size() >= least, qPrintable(drawn));
        QCOMPARE(labels.first().text, names.first());
        for (qsizetype i = 0; i < labels.size(); ++i) {
            const DrawnLabel& label = labels.at(i);
            QVERIFY2(!label.text.contains(u'\u2026') && !label.text.contains(QStringLiteral("..")), qPrintable(drawn));
            QVERIFY2(view->sceneRect().contains(label.place), qPrintable(label.text));
            QVERIFY2(label.angle == 0, qPrintable(label.text + " is turned"));
            const auto bar = qsizetype((label.place.center().x() - plot.left()) / (plot.width() / names.size()));
            QCOMPARE(label.text, names.value(bar));
            if (i > 0)
                QVERIFY2(labels.at(i - 1).place.right() < label.place.left(), qPrintable(drawn));
            // Beside the text, inside the label's margin: the chart's background as drawn.
            const QColor background = picture.pixelColor(view->mapFromScene(label.place.topLeft() + QPointF(1, 1)));
            QVERIFY2(ContrastRatio(label.colour, background) >= ReadableContrast,
                     qPrintable(label.colour.name() + " on " + background.name()));
        }
    };
    QStringList days;
    for (QDate day(2026, 12, 15); day <= QDate(2027, 1, 14); day = day.addDays(1))
        days.append(QString::number(day.day()));
    readable(usage->chtDays, days, 5); // at least one a week
    if (QTest::currentTestFailed())
        return;
    QStringList cycles;
    for (int month = 1; month <= 12; ++month)
        cycles.append(QStringLiteral("%1/26").arg(month, 2, 10, QChar(u'0')));
    readable(usage->chtCycles, cycles, 4); // at least one a quarter
    if (QTest::currentTestFailed())
        return;

    // Only the two days that have come have a bar, of minutes or of data.
    QCOMPARE(Bars(usage->chtDays), (QList<qreal>{600, 30}));
    usage->optData->click();
    QCOMPARE(Bars(usage->chtDays), (QList<qreal>{100, 5}));
}

// The charts are drawn by a module the program loads with the first usage window, not at its
// start; without the module the window still opens, with a label saying why in their place.
void tst_PlanWiring::chartsComeFromTheirModule() {
    UsageChartModule& module = UsageChartModule::Instance();
    QVERIFY2(module.isLoaded(), qPrintable(module.failure()));
    QVERIFY(module.failure().isEmpty());
    QWidget window;
    QWidget* chart = module.MakeChart(&window, QStringLiteral("chtTest"),
                                      {QStringLiteral("Minutes per day"), QStringLiteral("Day")});
    QVERIFY(qobject_cast<QChartView*>(chart));
    QCOMPARE(chart->objectName(), QStringLiteral("chtTest"));
    QCOMPARE(chart->accessibleName(), QStringLiteral("Minutes per day"));
    UsageChartFigures figures;
    figures.categories = QStringList{"1", "2", "3"};
    figures.values = {5, 0, 7};
    figures.recorded = {true, false, true};
    figures.level = 4;
    module.Fill(chart, figures);
    QCOMPARE(Bars(chart), QList<qreal>({5, 0, 7}));
    QCOMPARE(LimitLine(chart), QList<QPointF>({{-0.5, 4}, {2.5, 4}}));

    // The program itself does not load Qt Charts: only the module does.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/linetally");
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), program});
    QVERIFY(readelf.waitForFinished());
    const QByteArray dynamic = readelf.readAllStandardOutput();
    QVERIFY2(dynamic.contains("libQt6Widgets"), dynamic.constData());
    QVERIFY2(!dynamic.contains("libQt6Charts"), dynamic.constData());

    UsageChartModule missing({m_folder.filePath(QStringLiteral("linetally-charts.so"))});
    QVERIFY(!missing.isLoaded());
    QWidget* label = missing.MakeChart(&window, QStringLiteral("chtDays"),
                                       {QStringLiteral("Minutes per day"), QStringLiteral("Day")});
    QVERIFY(qobject_cast<QLabel*>(label));
    QVERIFY2(qobject_cast<QLabel*>(label)->text().contains(QStringLiteral("no such file")),
             qPrintable(qobject_cast<QLabel*>(label)->text()));
    QCOMPARE(label->accessibleName(), QStringLiteral("Minutes per day"));
    missing.Fill(label, figures);
}

void tst_PlanWiring::chartsFollowThePalette_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark, from a light one while open") << true;
}

// Both charts drawn in the desktop's palette, as read from the drawn picture: the background
// of a view, every text on it (title, axes, legend, the limit's label) readable there, the bars
// standing out from it, and the current day's column marked. A palette changed while the
// window is open is followed.
void tst_PlanWiring::chartsFollowThePalette() {
    QFETCH(bool, dark);
    cycleWithTraffic();
    StartedProgram p(m_file->path(), m_state, m_settings);
    p.plan().ShowUsage();
    frmUsage* usage = p.plan().usageWindow();
    QTRY_VERIFY(usage->isVisible());
    if (dark)
        QApplication::setPalette(DarkPalette());
    const QColor base = QApplication::palette().color(QPalette::Base);
    for (QWidget* chart : {usage->chtDays, usage->chtCycles})
        QTRY_COMPARE(chart->palette().color(QPalette::Base), base);
    for (QWidget* chart : {usage->chtDays, usage->chtCycles}) {
        QChartView* view = View(chart);
        QVERIFY(view != nullptr);
        const QImage picture = view->grab().toImage();
        const QColor background = picture.pixelColor(6, 6);
        QCOMPARE(background.rgb(), base.rgb());
        int texts = 0;
        for (const auto& [text, drawn] : DrawnTexts(chart)) {
            const QRect place = drawn & picture.rect();
            QVERIFY2(place == drawn, qPrintable(text + " lies outside the chart"));
            const QColor around = picture.pixelColor(place.topLeft() + QPoint(1, 1));
            qreal strongest = 1;
            for (int y = place.top(); y <= place.bottom(); ++y) {
                for (int x = place.left(); x <= place.right(); ++x)
                    strongest = std::max(strongest, ContrastRatio(picture.pixelColor(x, y), around));
            }
            QVERIFY2(strongest >= ReadableContrast,
                     qPrintable(QStringLiteral("%1: %2 on %3").arg(text).arg(strongest).arg(around.name())));
            ++texts;
        }
        QVERIFY2(texts >= 12, qPrintable(DrawnTextsOnly(chart).join(u' ')));
        // The bars (600 minutes on 15/12 as drawn) stand out, today's in a colour of its own.
        if (chart == usage->chtDays) {
            const QColor drawn = picture.pixelColor(BarPoint(chart, 0, 600));
            QVERIFY2(ContrastRatio(drawn, background) >= 3, qPrintable(drawn.name()));
        }
        // The current category's column, above its bar, is not the background.
        const auto* axis = static_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).at(0));
        const QPoint currentColumn = BarPoint(chart, int(Bars(chart).size()) - 1, 1.9 * axis->max());
        QVERIFY(picture.pixelColor(currentColumn).rgb() != background.rgb());
        const QList<QBarSet*> sets = static_cast<QAbstractBarSeries*>(view->chart()->series().at(0))->barSets();
        QVERIFY(sets.at(1)->color() != sets.at(0)->color());
        for (QBarSet* set : sets)
            QVERIFY2(ContrastRatio(set->color(), background) >= 3, qPrintable(set->color().name()));
    }
}

// Each chart shows the minutes or the data on one axis of its own, chosen by "&Minutes" and
// "&Data"; the daily share of the limit (dash-dotted) and the limit (solid) are lines with
// their legend entries, labelled where they are drawn; the projection is a dashed continuation,
// in the warning colour when it passes the limit; a day or cycle without a record has no bar.
void tst_PlanWiring::chartsShowOneQuantityWithItsLines() {
    cycleWithTraffic();
    StartedProgram p(m_file->path(), m_state, m_settings);
    p.plan().ShowUsage();
    frmUsage* usage = p.plan().usageWindow();
    QTRY_VERIFY(usage->isVisible());
    QWidget* days = usage->chtDays;
    QWidget* cycles = usage->chtCycles;
    QVERIFY(usage->optMinutes->isChecked());
    const auto axisTitles = [](QWidget* chart) {
        QStringList titles;
        for (const QAbstractAxis* axis : View(chart)->chart()->axes(Qt::Vertical))
            titles.append(axis->titleText());
        return titles;
    };
    QCOMPARE(axisTitles(days), QStringList{"Minutes"});
    QCOMPARE(axisTitles(cycles), QStringList{"Minutes"});
    QCOMPARE(Bars(days), (QList<qreal>{600, 30}));
    QCOMPARE(SetValues(days, 1), (QList<qreal>{0, 30})); // today in a colour of its own
    QCOMPARE(LegendNames(days), (QStringList{"Minutes", "Today", "Daily share of the limit", "At this rate"}));
    QCOMPARE(LimitLine(days).value(0).y(), 1500.0 / 31);
    QCOMPARE(Line(days, 1)->pen().style(), Qt::DashDotLine);
    QVERIFY(DrawnTextsOnly(days).contains("Daily share 48 min"));
    // 630 minutes in 2 days: 315 a day over the days to come, past the daily share.
    QCOMPARE(Line(days, 2)->points(), (QList<QPointF>{{1.5, 315}, {30.5, 315}}));
    QCOMPARE(Line(days, 2)->pen().style(), Qt::DashLine);
    const QColor warning = Line(days, 2)->pen().color();
    QVERIFY(warning != static_cast<QAbstractBarSeries*>(View(days)->chart()->series().at(0))->barSets().at(0)->color());
    QCOMPARE(BarTexts(days), (QStringList{"Tue 15 Dec: 600 min, 100.0 MB", "Wed 16 Dec, today: 30 min, 5.0 MB"}));
    // The cycles before the first record have no bar.
    QList<qreal> cycleBars(10, 0);
    cycleBars << 300 << 630;
    QCOMPARE(Bars(cycles), cycleBars);
    QCOMPARE(LegendNames(cycles), (QStringList{"Minutes", "This cycle", "Limit", "At this rate"}));
    for (QWidget* chart : {days, cycles}) {
        for (const QString& name : LegendNames(chart))
            QVERIFY2(DrawnTextsOnly(chart).contains(name), qPrintable(name + " is not drawn"));
    }
    QCOMPARE(LimitLine(cycles).value(0).y(), 1500.0);
    QCOMPARE(Line(cycles, 1)->pen().style(), Qt::SolidLine);
    QVERIFY(DrawnTextsOnly(cycles).contains("Limit 1,500 min"));
    // This cycle at its end at the rate so far: 9,765 minutes, an open box above its bar.
    QCOMPARE(Line(cycles, 2)->points(), (QList<QPointF>{{10.65, 630}, {10.65, 9765}, {11.35, 9765}, {11.35, 630}}));
    QCOMPARE(Line(cycles, 2)->pen().color(), warning);
    const QStringList cycleTexts = BarTexts(cycles);
    QCOMPARE(cycleTexts.first(), QStringLiteral("15/01/2026 to 14/02/2026: no record"));
    QCOMPARE(cycleTexts.mid(10), (QStringList{"15/11/2026 to 14/12/2026: 300 min, no traffic recorded",
                                              "15/12/2026 to 14/01/2027, this cycle: 630 min, 105.0 MB"}));

    // The data: 105 MB in 2 days, below the daily share of 2,000 MB; the cycle before has no
    // traffic recorded, so no bar.
    usage->optData->click();
    QCOMPARE(View(days)->chart()->title(), QStringLiteral("Data per day"));
    QCOMPARE(days->accessibleName(), QStringLiteral("Data per day"));
    QVERIFY(DrawnTextsOnly(days).contains("Data per day"));
    QCOMPARE(axisTitles(days), QStringList{"MB"});
    QCOMPARE(axisTitles(cycles), QStringList{"MB"});
    QCOMPARE(Bars(days), (QList<qreal>{100, 5}));
    QCOMPARE(LimitLine(days).value(0).y(), 2000.0 / 31);
    QVERIFY(DrawnTextsOnly(days).contains("Daily share 64.5 MB"));
    QCOMPARE(Line(days, 2)->points(), (QList<QPointF>{{1.5, 52.5}, {30.5, 52.5}}));
    QVERIFY(Line(days, 2)->pen().color() != warning);
    cycleBars = QList<qreal>(11, 0) << 105;
    QCOMPARE(Bars(cycles), cycleBars);
    QCOMPARE(LimitLine(cycles).value(0).y(), 2000.0);
    QVERIFY(DrawnTextsOnly(cycles).contains("Limit 2.0 GB"));
    QCOMPARE(days->accessibleDescription(), QStringLiteral("15/12: 100.0 MB; 16/12: 5.0 MB"));

    // The next day, nothing recorded yet: today has no bar; a plan of 100,000 minutes is not
    // reached at the rate so far, and the projection says so in the value colour.
    p.clock.advanceSeconds(24 * 3600);
    PlanSettings plan = ReadPlanSettings(m_settings);
    plan.limitMinutes = 100000;
    WritePlanSettings(m_settings, plan);
    usage->optMinutes->click();
    usage->Refresh();
    QCOMPARE(Bars(days), (QList<qreal>{600, 30, 0}));
    QCOMPARE(BarTexts(days).last(), QStringLiteral("Thu 17 Dec, today: no record"));
    QCOMPARE(usage->lblProjection->text(),
             QStringLiteral("At this rate: 6,510 of 100,000 minutes; 1.1 GB of 2.0 GB by 14/01/2027"));
    QCOMPARE(usage->lblProjection->palette().color(QPalette::WindowText),
             ReadableBlue(usage->lblProjection->palette()));
    QVERIFY(Line(days, 2)->pen().color() != warning);
    QVERIFY(p.messages.shown.isEmpty());
}

void tst_PlanWiring::levelLabelsLieInsideThePlot_data() {
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("limit");        // in minutes and in megabytes
    QTest::addColumn<QStringList>("days"); // a record of 90 minutes and 90 MB on each
    QTest::addColumn<int>("daysLater");    // today, from 16/12/2026
    QStringList everyDay;                  // of the cycle from 15/12/2026, whose last day is 29 days later
    for (QDate day(2026, 12, 15); day <= QDate(2027, 1, 14); day = day.addDays(1))
        everyDay.append(day.toString(Qt::ISODate));
    for (const qreal points : {8.25, 11.0, 14.0}) {
        // The limit at the top of the cycles' axis (95 of 100), with bars at both ends.
        QTest::addRow("limit at the top, %g points", points)
            << points << 95 << QStringList{"2026-01-20", "2026-12-15"} << 0;
        // The daily share at the top of the days' axis (95 of 100) and at its bottom (10 of 100),
        // on the cycle's last day, with a bar on every day.
        QTest::addRow("daily share at the top, %g points", points) << points << 95 * 31 << everyDay << 29;
        QTest::addRow("daily share at the bottom, %g points", points) << points << 10 * 31 << everyDay << 29;
    }
}

// The limit's and the daily share's labels lie inside the plot area of both charts, of the
// minutes and of the data, at the desktop's font sizes, wherever the line runs.
void tst_PlanWiring::levelLabelsLieInsideThePlot() {
    QFETCH(qreal, points);
    QFETCH(int, limit);
    QFETCH(QStringList, days);
    QFETCH(int, daysLater);
    QFont desktop = QApplication::font();
    desktop.setPointSizeF(points);
    QApplication::setFont(desktop);
    PlanSettings plan;
    plan.cycleStartDay = 15;
    plan.limitMinutes = limit;
    plan.limitMegabytes = limit;
    WritePlanSettings(m_settings, plan);
    QStringList statements{"CREATE TABLE IF NOT EXISTS traffic (DurationID INTEGER PRIMARY KEY, "
                           "BytesIn INTEGER, BytesOut INTEGER)"};
    for (qsizetype id = 0; id < days.size(); ++id) {
        statements << QString("INSERT INTO days VALUES (%1, '%2')").arg(id).arg(days.at(id))
                   << QString("INSERT INTO durations VALUES (%1, %1, '08:00:00', '09:30:00', 90, 'A')").arg(id)
                   << QString("INSERT INTO traffic VALUES (%1, 90000000, 0)").arg(id);
    }
    QVERIFY(RunStatements(m_file->path(), statements));
    StartedProgram p(m_file->path(), m_state, m_settings);
    p.clock.advanceSeconds(daysLater * 24 * 3600);
    p.plan().ShowUsage();
    frmUsage* usage = p.plan().usageWindow();
    QVERIFY(QTest::qWaitForWindowExposed(usage));
    for (QRadioButton* quantity : {usage->optMinutes, usage->optData}) {
        quantity->click();
        for (QWidget* chart : {usage->chtDays, usage->chtCycles}) {
            QChartView* view = View(chart);
            QVERIFY(view != nullptr);
            // The label with its amount, not the legend's name of the line.
            const QRegularExpression label(chart == usage->chtDays ? QStringLiteral("^Daily share [0-9]")
                                                                   : QStringLiteral("^Limit [0-9]"));
            const QRectF plot = view->chart()->mapRectToScene(view->chart()->plotArea());
            QStringList labels;
            for (const QGraphicsItem* item : view->scene()->items()) {
                const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(item);
                if (!text || !text->isVisible() || !label.match(text->text()).hasMatch())
                    continue;
                labels.append(text->text());
                // The text and the background it is drawn on.
                for (const QRectF& place : {text->sceneBoundingRect(), text->parentItem()->sceneBoundingRect()})
                    QVERIFY2(plot.contains(place),
                             qPrintable(QStringLiteral("%1: %2 at %3 outside the plot area %4")
                                            .arg(chart->objectName(), text->text(), QDebug::toString(place),
                                                 QDebug::toString(plot))));
            }
            QCOMPARE(labels.size(), 1);
        }
    }
    QVERIFY(p.messages.shown.isEmpty());
}

// A bar's values are shown in a tooltip under the mouse and, with the focus on the chart, for
// the bar the arrow keys are on; on the accessibility bus the chart holds its bars, each named
// by that text, the keyboard's focused.
void tst_PlanWiring::barsAreReadByMouseKeyboardAndScreenReader() {
    cycleWithTraffic();
    StartedProgram p(m_file->path(), m_state, m_settings);
    p.plan().ShowUsage();
    frmUsage* usage = p.plan().usageWindow();
    QVERIFY(QTest::qWaitForWindowExposed(usage));
    QWidget* chart = usage->chtDays;
    const QString first = QStringLiteral("Tue 15 Dec: 600 min, 100.0 MB");
    const QString today = QStringLiteral("Wed 16 Dec, today: 30 min, 5.0 MB");

    // The mouse over the window's own place in it (offscreen windows lie over one another).
    const auto pointAt = [usage](QWidget* control, const QPoint& point) {
        QTest::mouseMove(usage->windowHandle(), control->mapTo(usage, point));
    };
    pointAt(View(chart)->viewport(), BarPoint(chart, 0, 600));
    QTRY_COMPARE(QToolTip::text(), first);
    // ... and on a line, what it stands for: the daily share and the rate over a day to come.
    pointAt(View(chart)->viewport(), BarPoint(chart, 20, 2 * 1500.0 / 31));
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Daily share 48 min"));
    pointAt(View(chart)->viewport(), BarPoint(chart, 20, 2 * 315.0));
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("At this rate: 315 min a day"));
    pointAt(usage->cmdClose, QPoint(4, 4));
    QTRY_VERIFY(!QToolTip::isVisible());

    usage->activateWindow();
    chart->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QToolTip::text(), today);
    const QList<std::pair<Qt::Key, QString>> keys{{Qt::Key_Left, first},  {Qt::Key_Left, first}, {Qt::Key_Right, today},
                                                  {Qt::Key_Right, today}, {Qt::Key_Home, first}, {Qt::Key_End, today}};
    for (const auto& [key, text] : keys) {
        QTest::keyClick(chart, key);
        QCOMPARE(QToolTip::text(), text);
    }

    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(chart);
    QCOMPARE(interface->role(), QAccessible::Chart);
    QCOMPARE(interface->text(QAccessible::Name), QStringLiteral("Minutes per day"));
    QCOMPARE(interface->childCount(), 2);
    QCOMPARE(BarTexts(chart), (QStringList{first, today}));
    QCOMPARE(interface->focusChild(), interface->child(1));
    QVERIFY(interface->child(1)->state().focused);
    QVERIFY(!interface->child(0)->state().focused);
    QCOMPARE(interface->child(0)->parent(), interface);
    QCOMPARE(interface->indexOfChild(interface->child(1)), 1);
    const QPoint onFirst = View(chart)->viewport()->mapToGlobal(BarPoint(chart, 0, 600));
    QVERIFY(interface->child(0)->rect().contains(onFirst));
    QCOMPARE(interface->childAt(onFirst.x(), onFirst.y()), interface->child(0));
    QTest::keyClick(chart, Qt::Key_Home);
    QCOMPARE(interface->focusChild(), interface->child(0));

    // The texts follow the figures: a counted minute online adds to today's.
    p.dialup.active = QList<ActiveConnection>{{"A", 7}};
    p.poll();
    QVERIFY2(BarTexts(chart).value(1).startsWith("Wed 16 Dec, today: 31 min, "), qPrintable(BarTexts(chart).value(1)));
}

// "&Save chart..." (a menu of the two charts) and each chart's context menu save it at its shown
// size, as PNG or SVG by the name's ending, proposing a name with what it shows, the cycle and
// the date; the file is replaced whole, and a name of another kind or a folder that cannot be
// written is told.
void tst_PlanWiring::chartsAreSavedAsPngAndSvg() {
    cycleWithTraffic();
    StartedProgram p(m_file->path(), m_state, m_settings);
    p.plan().ShowUsage();
    frmUsage* usage = p.plan().usageWindow();
    QTRY_VERIFY(usage->isVisible());
    QStringList proposed;
    QString answer;
    usage->setSavePathDialog([&](QWidget* parent, const QString& path) {
        proposed.append(parent == usage ? path : QStringLiteral("another parent"));
        return answer;
    });

    answer = m_folder.filePath("days.png");
    QVERIFY(WriteFile(answer, "an older file"));
    QCOMPARE(usage->chtDays->contextMenuPolicy(), Qt::ActionsContextMenu);
    QAction* save = usage->chtDays->actions().value(0);
    QVERIFY(save != nullptr);
    QCOMPARE(save->text(), QStringLiteral("&Save chart..."));
    save->trigger();
    QCOMPARE(QFileInfo(proposed.value(0)).fileName(),
             QStringLiteral("linetally-minutes-per-day-2026-12-15-to-2027-01-14-on-2026-12-16.png"));
    const QImage png(answer);
    QCOMPARE(png.size(), usage->chtDays->size() * usage->devicePixelRatio());
    QCOMPARE(png.convertToFormat(QImage::Format_RGB32),
             usage->chtDays->grab().toImage().convertToFormat(QImage::Format_RGB32));

    usage->optData->click();
    answer = m_folder.filePath("cycles.svg");
    QStringList choices;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        choices = MenuCaptions(menu);
        menu->actions().at(1)->trigger();
        menu->close();
    });
    QTest::mouseClick(usage->cmdSave, Qt::LeftButton);
    QCOMPARE(choices, (QStringList{"Data per day...", "Last 12 cycles..."}));
    QCOMPARE(QFileInfo(proposed.value(1)).fileName(),
             QStringLiteral("linetally-data-last-12-cycles-2026-12-15-to-2027-01-14-on-2026-12-16.png"));
    // The next proposal lies in the folder chosen.
    QCOMPARE(QFileInfo(proposed.value(1)).absolutePath(), QFileInfo(m_folder.filePath("x")).absolutePath());
    // Its drawing as large as the chart, and as wide at 96 to the inch.
    QSvgRenderer svg(answer);
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBox().size(), usage->chtCycles->size());
    QFile drawing(answer);
    QVERIFY(drawing.open(QIODevice::ReadOnly));
    const QByteArray text = drawing.readAll();
    QVERIFY(text.contains("Last 12 cycles"));
    const QRegularExpressionMatch width = QRegularExpression(R"(<svg[^>]* width="([0-9.]+)mm")").match(text);
    QVERIFY2(width.hasMatch(), text.left(400).constData());
    QCOMPARE(qRound(width.captured(1).toDouble() / 25.4 * 96), usage->chtCycles->width());

    // Told: a name of another kind, and a folder that is not there; nothing for a cancel.
    answer = m_folder.filePath("days.jpg");
    save->trigger();
    QVERIFY(!QFile::exists(answer));
    answer = m_folder.filePath("missing/days.png");
    save->trigger();
    answer.clear();
    save->trigger();
    QCOMPARE(p.messages.shown.size(), 2);
    QCOMPARE(p.messages.texts().at(0), QStringLiteral("A chart is saved as a PNG file (.png) or an SVG file (.svg)."));
    QVERIFY2(p.messages.texts().at(1).startsWith("Error number: 75\r\nDescription: "),
             qPrintable(p.messages.texts().at(1)));
    QVERIFY(!p.messages.shown.at(1).waited);
}

// The usage window can be made larger, not smaller than it is laid out: its charts take the
// room, the buttons keep to the bottom and the close button to the right, without the usage
// file being read again; it opens at the size it was left at, also after a restart.
void tst_PlanWiring::windowGrowsAndKeepsItsSize() {
    cycleWithTraffic();
    QSize least;
    QSize grown;
    {
        StartedProgram p(m_file->path(), m_state, m_settings);
        p.plan().ShowUsage();
        frmUsage* usage = p.plan().usageWindow();
        QTRY_VERIFY(usage->isVisible());
        least = usage->size();
        QCOMPARE(usage->minimumSize(), least);
        QVERIFY(usage->maximumSize().width() > 4 * least.width());
        const QRect days = usage->chtDays->geometry();
        const QRect cycles = usage->chtCycles->geometry();
        const QRect close = usage->cmdClose->geometry();
        const QRect plan = usage->cmdPlan->geometry();
        const QRect bar = usage->prgMinutes->geometry();
        const qreal plotWidth = View(usage->chtDays)->chart()->plotArea().width();
        const int readings = p.plan().monitor().readings();
        grown = least + QSize(300, 240);
        usage->resize(grown);
        QCOMPARE(usage->chtDays->geometry(), days.adjusted(0, 0, 300, 120));
        QCOMPARE(usage->chtCycles->geometry(), cycles.adjusted(0, 120, 300, 240));
        QCOMPARE(usage->cmdClose->geometry(), close.translated(300, 240));
        QCOMPARE(usage->cmdPlan->geometry(), plan.translated(0, 240));
        QCOMPARE(usage->prgMinutes->geometry(), bar.adjusted(0, 0, 300, 0));
        QVERIFY(View(usage->chtDays)->chart()->plotArea().width() >= plotWidth + 290);
        QCOMPARE(p.plan().monitor().readings(), readings);
        usage->close();
        QTRY_VERIFY(!usage->isVisible());
    }
    QCOMPARE(ReadUsageWindowSize(m_settings), grown);
    QCOMPARE(ReadPlanSettings(m_settings).limitMinutes, 1500); // the plan as it was
    {
        // Within the room of the screen.
        StartedProgram p(m_file->path(), m_state, m_settings);
        p.plan().ShowUsage();
        frmUsage* usage = p.plan().usageWindow();
        QTRY_VERIFY(usage->isVisible());
        QCOMPARE(usage->size(), grown.boundedTo(usage->screen()->availableSize()).expandedTo(least));
        QCOMPARE(usage->cmdClose->geometry().right(), usage->chtDays->geometry().right());
        // Left there when the program ends.
        usage->resize(least + QSize(10, 10));
    }
    QCOMPARE(ReadUsageWindowSize(m_settings), least + QSize(10, 10));
    // A size kept from a smaller font: the least size.
    WriteUsageWindowSize(m_settings, QSize(100, 100));
    StartedProgram p(m_file->path(), m_state, m_settings);
    p.plan().ShowUsage();
    QTRY_VERIFY(p.plan().usageWindow()->isVisible());
    QCOMPARE(p.plan().usageWindow()->size(), least);
}

QTEST_MAIN(tst_PlanWiring)
#include "tst_PlanWiring.moc"
