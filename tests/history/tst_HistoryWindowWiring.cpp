// The history window as the program opens it: modal from the main window's "&History" and
// its tray item, with the main window's timer polling and recording meanwhile.

#include "UsageDatabaseFixture.h"
#include "app/Program.h"
#include "app/ProgramIcon.h"
#include "app/ProgramWindows.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeDialupService.h"
#include "fakes/FakeMessageBox.h"
#include "fakes/FakePasswordDialogs.h"
#include "fakes/FakeProcessStarter.h"
#include "fakes/FakeSysTray.h"
#include "fakes/MemorySettingsStorage.h"
#include "history/ResultGrid.h"
#include "history/frmQueries.h"
#include "monitor/ConnectionComboBox.h"
#include "settings/frmSettings.h"
#include "store/DatabaseUsageStore.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace linetally;
using namespace linetally::test;

namespace {

// The program on fakes wired to its history window as main() wires it, over a fresh usage
// database; phonebook "A", "B" unless given; monitoring on from the start, one poll a minute.
struct WiredProgram {
    FakeMessageBox messages;
    FakeClock clock;
    FakeProcessStarter starter;
    FakeDialupService dialup;
    FakeSysTray tray;
    MemorySettingsStorage storage;
    TempUsageDatabase file;
    frmQueries queries{file.path()};
    DatabaseUsageStore usage{queries};
    FakePasswordDialogs passwords;
    std::unique_ptr<Program> program;
    std::unique_ptr<frmSettings> settingsWindow;
    std::unique_ptr<ProgramWindows> windows;

    explicit WiredProgram(const std::optional<QStringList>& entries = QStringList{"A", "B"}) {
        QApplication::setWindowIcon(ProgramIcon());
        dialup.entries = entries;
        storage.values.insert("CheckIntervalIndex", "9");
        storage.values.insert("EnableMonitorOnStart", "1");
        program = std::make_unique<Program>(ProgramServices{messages, clock, starter, dialup, tray, storage, usage});
        queries.attach(messages, clock, program->settings().record(), program->mainWindow().cboConnections,
                       &program->mainWindow());
        settingsWindow = std::make_unique<frmSettings>(program->settings(), messages, passwords,
                                                       *program->mainWindow().cboConnections, &program->mainWindow());
        windows = std::make_unique<ProgramWindows>(queries, program->settings(), *settingsWindow);
        program->setWindowHooks(*windows);
        program->Start(QString());
    }
    frmMain& main() { return program->mainWindow(); }

    // Runs `whileOpen` once the modal window is up, then opens it through `open`; returns
    // when the window is hidden or unloaded. Fails the test when the window does not come up.
    void openModal(const std::function<void()>& open, const std::function<void()>& whileOpen) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            whileOpen();
        });
        // However the test fails inside, the window goes in the end, so nothing blocks.
        QTimer guard;
        guard.setSingleShot(true);
        guard.callOnTimeout([this] {
            if (queries.isLoaded())
                queries.form()->hide();
        });
        guard.start(60000);
        open();
        QVERIFY(ran);
    }
};

} // namespace

class tst_HistoryWindowWiring : public QObject {
    Q_OBJECT

private slots:
    void opensModally_data();
    void opensModally();
    void noPhonebookEntries_data();
    void noPhonebookEntries();
    void timerPollsAndRecordsWhileOpen();
    void closingTheProgramClosesTheWindow();
};

void tst_HistoryWindowWiring::opensModally_data() {
    QTest::addColumn<bool>("fromTray");
    QTest::newRow("&History button") << false;
    QTest::newRow("tray item 20") << true;
}

void tst_HistoryWindowWiring::opensModally() {
    QFETCH(bool, fromTray);
    WiredProgram p;
    // The start-up's total of minutes loaded the window, hidden.
    QVERIFY(p.queries.isLoaded());
    QVERIFY(!p.queries.form()->isVisible());
    const auto open = [&] {
        if (fromTray)
            p.main().trayMenu().item(TrayMenu::History)->trigger();
        else
            QTest::mouseClick(p.main().cmdHistory, Qt::LeftButton);
    };

    p.openModal(open, [&] {
        QDialog* form = p.queries.form();
        QVERIFY(form->isVisible());
        QVERIFY(form->isModal());
        QCOMPARE(QApplication::activeModalWidget(), form);
        // It belongs to the main window, so it gets no taskbar button, and has its own icon.
        QVERIFY(form->isWindow());
        QCOMPARE(form->parentWidget(), &p.main());
        QCOMPARE(form->windowHandle()->transientParent(), p.main().windowHandle());
        const QImage icon = form->windowIcon().pixmap(32).toImage();
        QVERIFY(!icon.isNull());
        QVERIFY(icon != p.main().windowIcon().pixmap(32).toImage());
        QCOMPARE(p.queries.cboConnections->count(), 2);
        QCOMPARE(p.queries.cboConnections->itemText(1), QStringLiteral("B"));
        QTest::mouseClick(p.queries.optOptions[6], Qt::LeftButton);
        p.queries.txtYear->setText("2026");
        form->close(); // the close box
    });
    QVERIFY(p.queries.isLoaded());
    QVERIFY(!p.queries.form()->isVisible());

    // Opened again: the choices are where the user left them; "&Close" unloads.
    p.openModal(open, [&] {
        QVERIFY(p.queries.form()->isVisible());
        QCOMPARE(p.queries.intOptionSelected, 6);
        QCOMPARE(p.queries.txtYear->text(), QStringLiteral("2026"));
        QTest::mouseClick(p.queries.cmdClose, Qt::LeftButton);
    });
    QVERIFY(!p.queries.isLoaded());

    // Opened after "&Close": loaded afresh with the defaults.
    p.openModal(open, [&] {
        QVERIFY(p.queries.form()->isVisible());
        QCOMPARE(p.queries.intOptionSelected, 0);
        QTest::keyClick(p.queries.form(), Qt::Key_Escape);
    });
    QVERIFY(!p.queries.isLoaded());
    QVERIFY(p.messages.shown.isEmpty());
}

// Nothing to copy from the main window's list: the start loads the history window without a
// box, and the window shows that no connection was found, at start and when opened.
void tst_HistoryWindowWiring::noPhonebookEntries_data() {
    QTest::addColumn<std::optional<QStringList>>("entries");
    QTest::addColumn<int>("mainItems");
    QTest::newRow("empty phonebook") << std::optional<QStringList>(QStringList{}) << 0;
    QTest::newRow("phonebook not listable") << std::optional<QStringList>() << 1;
}

void tst_HistoryWindowWiring::noPhonebookEntries() {
    QFETCH(std::optional<QStringList>, entries);
    QFETCH(int, mainItems);
    const QStringList noEntries{QStringLiteral("No dial up connections detected !!")};
    WiredProgram p(entries);
    QCOMPARE(p.main().cboConnections->count(), mainItems);
    QVERIFY(p.queries.isLoaded());
    const auto items = [&p] {
        QStringList texts;
        for (int i = 0; i < p.queries.cboConnections->count(); ++i)
            texts.append(p.queries.cboConnections->itemText(i));
        return texts;
    };
    QCOMPARE(items(), noEntries);
    QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));

    // Opened after "&Close", so that it loads afresh in front of the user.
    p.queries.Unload();
    p.openModal([&] { QTest::mouseClick(p.main().cmdHistory, Qt::LeftButton); },
                [&] {
                    QVERIFY(p.queries.form()->isVisible());
                    QCOMPARE(items(), noEntries);
                    QCOMPARE(p.queries.cboConnections->currentText(), noEntries.first());
                    p.queries.form()->close();
                });
    QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
}

void tst_HistoryWindowWiring::timerPollsAndRecordsWhileOpen() {
    WiredProgram p;
    // The real timer, sped up: with one poll a minute every poll counts a whole minute.
    p.main().tmrClock->setInterval(5);
    p.dialup.active = QList<ActiveConnection>{{"A", 4}};

    p.openModal([&] { QTest::mouseClick(p.main().cmdHistory, Qt::LeftButton); },
                [&] {
                    // Rows on screen while the monitor records.
                    QTest::mouseClick(p.queries.optOptions[3], Qt::LeftButton);
                    QTest::mouseClick(p.queries.cmdAction, Qt::LeftButton);
                    QVERIFY(p.queries.boolResultShown);
                    QTRY_COMPARE(p.main().lblStatus->text(), QStringLiteral("Online"));
                    QTRY_VERIFY(p.main().lMinutes() >= 1);
                    p.dialup.active = QList<ActiveConnection>{};
                    QTRY_COMPARE(p.main().lblStatus->text(), QStringLiteral("Offline"));
                    QVERIFY(p.queries.form()->isVisible());
                    // The period is in the database the window holds open; "&Result" finds it.
                    QTest::mouseClick(p.queries.cmdAction, Qt::LeftButton);
                    QCOMPARE(p.queries.dbgmyGrid->model()->rowCount(), 1);
                    QCOMPARE(p.queries.dbgmyGrid->model()->index(0, 6).data().toString(), QStringLiteral("A"));
                    p.queries.form()->close();
                });
    QCOMPARE(QueryRows(p.file.path(), "SELECT ConnectionName FROM durations"), QStringList{"A"});
    QVERIFY(p.messages.shown.isEmpty());
}

void tst_HistoryWindowWiring::closingTheProgramClosesTheWindow() {
    WiredProgram p;
    p.openModal([&] { QTest::mouseClick(p.main().cmdHistory, Qt::LeftButton); }, [&] { QVERIFY(p.main().Unload()); });
    QVERIFY(p.main().isUnloaded());
    QVERIFY(!p.queries.isLoaded());
}

QTEST_MAIN(tst_HistoryWindowWiring)
#include "tst_HistoryWindowWiring.moc"
