// The plan in the program as main() puts it together, over a real usage file: the tray menu's
// "&Usage..." and Ctrl+U open the usage window with the cycle's figures and charts, which follow
// each counted minute; the warnings and the limit reach the notifier once per cycle, also
// across a restart; the hang-up at the limit goes through the main window's own hang-up; the
// plan window checks what is typed and writes group [Plan]. The notifications themselves reach
// a notification server on a private session bus, or the tray icon without one.

#include "UsageDatabaseFixture.h"
#include "app/ProgramOnFakes.h"
#include "common/widgets/ReadableBlue.h"
#include "dialup/NetworkManagerMock.h"
#include "fakes/Deadline.h"
#include "fakes/TestFiles.h"
#include "monitor/ConnectionComboBox.h"
#include "plan/PlanFeature.h"
#include "plan/UsageChartModule.h"
#include "plan/frmPlan.h"
#include "plan/frmUsage.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDBusConnectionInterface>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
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
                   const QString& warningsFile = QString()) {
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

QList<qreal> Bars(QWidget* chart) {
    const auto* view = qobject_cast<QChartView*>(chart);
    if (!view)
        return {};
    const auto* bars = static_cast<QBarSeries*>(view->chart()->series().at(0));
    QList<qreal> values;
    const QBarSet* set = bars->barSets().at(0);
    for (int i = 0; i < set->count(); ++i)
        values.append(set->at(i));
    return values;
}

QList<QPointF> LimitLine(QWidget* chart) {
    const auto* view = qobject_cast<QChartView*>(chart);
    if (!view)
        return {};
    const auto* line = static_cast<QLineSeries*>(view->chart()->series().at(1));
    return line->isVisible() ? line->points() : QList<QPointF>();
}

QList<QPointF> DataLine(QWidget* chart) {
    const auto* view = qobject_cast<QChartView*>(chart);
    if (!view)
        return {};
    const auto* line = static_cast<QLineSeries*>(view->chart()->series().at(2));
    return line->isVisible() ? line->points() : QList<QPointF>();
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
    void notificationsReachTheServerOrTheTray();
    void windowsFitAtTheDesktopsFontSizes_data();
    void windowsFitAtTheDesktopsFontSizes();
    void chartLabelsCanBeRead_data();
    void chartLabelsCanBeRead();
    void chartsComeFromTheirModule();
    void cleanup() {
        QApplication::setFont(QFont());
        QApplication::setPalette(QPalette());
    }

private:
    // Minutes recorded on a day, for connection A.
    void recorded(const QList<std::pair<QString, int>>& days);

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
    // 600 minutes in 2 days of 31: 9,300.
    QCOMPARE(usage->lblProjection->text(), QStringLiteral("At this rate: 9,300 of 1,500 minutes by 14/01/2027"));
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
    // A hostile plan in the file: the window shows what is in force.
    QFile file(m_settings);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Plan]\nCycleStartDay=31\nLimitMinutes=-4\nScope=B\nWarnPercent=70\n");
    file.close();
    StartedProgram p(m_file->path(), m_state, m_settings);
    p.plan().ShowUsage();
    frmUsage* usage = p.plan().usageWindow();
    QTRY_VERIFY(usage->isVisible());
    QCOMPARE(usage->lblCycle->text(), QStringLiteral("01/12/2026 to 31/12/2026, B"));

    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<frmPlan*>(QApplication::activeModalWidget());
        QVERIFY(w != nullptr);
        QCOMPARE(w->windowTitle(), QStringLiteral("Plan"));
        QCOMPARE(w->txtCycleStartDay->text(), QStringLiteral("1"));
        QCOMPARE(w->txtLimitMinutes->text(), QStringLiteral("0"));
        QCOMPARE(w->cboScope->currentText(), QStringLiteral("B"));
        QCOMPARE(w->txtWarnPercent->text(), QStringLiteral("70"));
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
        w->cboScope->setCurrentIndex(0);
        QCOMPARE(w->cboScope->currentText(), QStringLiteral("All connections"));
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

void tst_PlanWiring::windowsFitAtTheDesktopsFontSizes_data() {
    QTest::addColumn<qreal>("points");
    QTest::newRow("8.25 points") << 8.25;
    QTest::newRow("11 points") << 11.0;
    QTest::newRow("14 points") << 14.0;
}

// With the widest figures in them, every control of both windows lies inside its window, no
// two overlap, and each text fits its control.
void tst_PlanWiring::windowsFitAtTheDesktopsFontSizes() {
    QFETCH(qreal, points);
    QFont desktop = QApplication::font();
    desktop.setPointSizeF(points);
    QApplication::setFont(desktop);
    PlanSettings plan;
    plan.cycleStartDay = 28;
    plan.limitMinutes = 100000;
    plan.limitMegabytes = 999900;
    WritePlanSettings(m_settings, plan);
    recorded({{"2026-12-01", 99999}});
    QVERIFY(RunStatements(m_file->path(), {"CREATE TABLE IF NOT EXISTS traffic (DurationID INTEGER PRIMARY KEY, "
                                           "BytesIn INTEGER, BytesOut INTEGER)",
                                           "INSERT INTO traffic VALUES (0, 999000000000, 900000000)"}));
    StartedProgram p(m_file->path(), m_state, m_settings);
    p.plan().ShowUsage();
    frmUsage* usage = p.plan().usageWindow();
    QTRY_VERIFY(usage->isVisible());
    QCOMPARE(usage->lblData->text(), QStringLiteral("999.9 GB of 999.9 GB (100 %)"));
    frmPlan planWindow(m_settings, p.messages, {"A", "B"}, usage);
    planWindow.show();
    for (QWidget* window : {static_cast<QWidget*>(usage), static_cast<QWidget*>(&planWindow)}) {
        static const QRegularExpression named(QStringLiteral("^(cmd|lbl|chk|txt|cbo|prg|cht)"));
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
            if (auto* box = qobject_cast<QCheckBox*>(control))
                QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(what));
        }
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
    if (dark) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, QColor(0x31, 0x36, 0x3b));
        palette.setColor(QPalette::WindowText, QColor(0xef, 0xf0, 0xf1));
        palette.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
        palette.setColor(QPalette::Text, QColor(0xef, 0xf0, 0xf1));
        QApplication::setPalette(palette);
    }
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

    // Only the two days that have come have a bar and a point of data.
    QCOMPARE(Bars(usage->chtDays), (QList<qreal>{600, 30}));
    QCOMPARE(DataLine(usage->chtDays), (QList<QPointF>{{0, 100}, {1, 5}}));
}

// The charts are drawn by a module the program loads with the first usage window, not at its
// start; without the module the window still opens, with a label saying why in their place.
void tst_PlanWiring::chartsComeFromTheirModule() {
    UsageChartModule& module = UsageChartModule::Instance();
    QVERIFY2(module.isLoaded(), qPrintable(module.failure()));
    QVERIFY(module.failure().isEmpty());
    QWidget window;
    QWidget* chart = module.MakeChart(&window, QStringLiteral("chtTest"),
                                      {QStringLiteral("Minutes per day"), QStringLiteral("Day"),
                                       QStringLiteral("Limit"), QStringLiteral("Data limit")});
    QVERIFY(qobject_cast<QChartView*>(chart));
    QCOMPARE(chart->objectName(), QStringLiteral("chtTest"));
    QCOMPARE(chart->accessibleName(), QStringLiteral("Minutes per day"));
    module.Fill(chart, {{"1", "2", "3"}, {5, 0, 7}, {}, false, 4, 0});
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
                                       {QStringLiteral("Minutes per day"), QStringLiteral("Day"),
                                        QStringLiteral("Limit"), QStringLiteral("Data limit")});
    QVERIFY(qobject_cast<QLabel*>(label));
    QVERIFY2(qobject_cast<QLabel*>(label)->text().contains(QStringLiteral("no such file")),
             qPrintable(qobject_cast<QLabel*>(label)->text()));
    QCOMPARE(label->accessibleName(), QStringLiteral("Minutes per day"));
    missing.Fill(label, {{"1"}, {5}, {}, false, 4, 0});
}

QTEST_MAIN(tst_PlanWiring)
#include "tst_PlanWiring.moc"
