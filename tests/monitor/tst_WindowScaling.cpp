// Every window of the program at the desktop's font sizes, in English and in each language of
// the build's translations: each caption fits its control, no two controls overlap, every
// control lies inside its window, the controls designed in line stay in line, and the window
// is the designed size at the desktop's scale or larger. In each language, every text of the
// windows that the committed .ts translates shows translated. CTest runs it at 96 and at 144
// dots per inch.
#include "MonitorFixture.h"
#include "UsageDatabaseFixture.h"
#include "common/TranslationFixture.h"
#include "common/widgets/LayoutScale.h"
#include "history/frmQueries.h"
#include "password/ModalDriver.h"
#include "password/PasswordWindows.h"
#include "settings/SettingsWindowFixture.h"
#include "traffic/TrafficColumns.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStyleOptionButton>
#include <QtTest>

using namespace linetally;
using namespace linetally::test;

namespace {

enum class Window { Main, Settings, History, Login, NewPassword, ChangePassword };

// The designed inner size of each window, in twips (the history window tall).
QSize DesignedTwips(Window window) {
    switch (window) {
    case Window::Main:
        return {4305, 2355};
    case Window::Settings:
        return {3090, 4275};
    case Window::History:
        return {7275, 6300};
    case Window::Login:
        return {3750, 1110};
    case Window::NewPassword:
        return {3975, 1545};
    case Window::ChangePassword:
        return {4005, 1785};
    }
    return {};
}

// The program's own controls, named by their kind's prefix; not the parts Qt builds inside
// them (a list's text box, a grid's scroll bars).
QList<QWidget*> Controls(QWidget* window) {
    static const QRegularExpression named(QStringLiteral("^(cmd|lbl|chk|opt|txt|cbo|fra|dbg)"));
    QList<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (named.match(child->objectName()).hasMatch() && child->isVisibleTo(window))
            controls.append(child);
    }
    return controls;
}

// Controls designed with one edge in line (the same left, or the same right edge to the pixel
// at the design scale), by window.
struct Alignment {
    Qt::Edge edge;
    QStringList controls;
};

QList<Alignment> DesignedAlignments(Window window) {
    switch (window) {
    case Window::Main:
        return {{Qt::RightEdge, {"cmdConnect", "cmdHide"}},
                {Qt::LeftEdge, {"cmdConnect", "cmdHide"}},
                {Qt::LeftEdge, {"lblMonitorStatus", "lblStatus", "lblCurrentDuration", "lblTotalDuration"}}};
    case Window::Settings:
        return {{Qt::RightEdge, {"chkEnableMonitorOnStart", "chkHideOnStart"}},
                {Qt::LeftEdge,
                 {"lblConnections", "cboConnections", "chkStartWindows", "chkPassWord", "chkEnterCost",
                  "chkClearHistory", "chkEnableMonitorOnStart", "chkHideOnStart", "lblCheckInterval(0)"}}};
    case Window::History:
        return {{Qt::RightEdge, {"fraConnections", "fraScope", "cmdClose", "dbgmyGrid", "cmdHide"}},
                {Qt::LeftEdge, {"fraConnections", "fraScope", "cmdAction"}},
                {Qt::LeftEdge, {"cmdClose", "cmdHide"}},
                {Qt::LeftEdge,
                 {"optOptions(0)", "optOptions(1)", "optOptions(2)", "optOptions(3)", "optOptions(4)", "optOptions(5)",
                  "optOptions(6)"}}};
    case Window::Login:
        return {};
    case Window::NewPassword:
        return {{Qt::RightEdge, {"txtNewPassword", "txtConfirm"}}, {Qt::LeftEdge, {"txtNewPassword", "txtConfirm"}}};
    case Window::ChangePassword:
        return {{Qt::RightEdge, {"txtOldPassword", "txtNewPassword", "txtConfirm"}},
                {Qt::LeftEdge, {"txtOldPassword", "txtNewPassword", "txtConfirm"}}};
    }
    return {};
}

void CheckAlignments(QWidget* window, Window which) {
    for (const Alignment& alignment : DesignedAlignments(which)) {
        QStringList edges;
        QSet<int> at;
        for (const QString& name : alignment.controls) {
            const auto* control = window->findChild<QWidget*>(name);
            QVERIFY2(control, qPrintable(name));
            const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
            const int edge = alignment.edge == Qt::LeftEdge ? inWindow.left() : inWindow.left() + inWindow.width();
            at.insert(edge);
            edges.append(QStringLiteral("%1 %2").arg(name).arg(edge));
        }
        QVERIFY2(at.size() == 1, qPrintable(QStringLiteral("%1 edges not in line: %2")
                                                .arg(alignment.edge == Qt::LeftEdge ? "left" : "right",
                                                     edges.join(QStringLiteral(", ")))));
    }
}

QString Plain(QString caption) { return caption.remove(QLatin1Char('&')); }

// Whether the control shows its whole caption, by Qt's own measures of what it draws.
QString CaptionCutOff(QWidget* control) {
    const QFontMetrics metrics = control->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                return QStringLiteral("its wrapped text is taller than the label");
        } else if (label->sizeHint().width() > label->width() || metrics.height() > label->height()) {
            return QStringLiteral("text %1 in %2")
                .arg(QDebug::toString(label->sizeHint()), QDebug::toString(label->size()));
        }
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        if (metrics.horizontalAdvance(Plain(button->text())) >= button->width() || metrics.height() > button->height())
            return QStringLiteral("text wider or taller than the button");
    } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
        auto* button = static_cast<QAbstractButton*>(control);
        const bool radio = qobject_cast<QRadioButton*>(control);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect indicator = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
        if (button->sizeHint().width() > button->width())
            return QStringLiteral("caption %1 wide in %2").arg(button->sizeHint().width()).arg(button->width());
        if (!button->rect().contains(indicator) || metrics.height() > button->height())
            return QStringLiteral("indicator or text cut at the top or bottom");
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        if (metrics.horizontalAdvance(Plain(frame->title())) >= frame->width())
            return QStringLiteral("title wider than the frame");
    }
    return {};
}

// widest: how much wider than designed the window may grow for its captions.
void CheckWindow(QWidget* window, Window which, qreal widest) {
    const QList<QWidget*> controls = Controls(window);
    QVERIFY(controls.size() >= 4);
    for (QWidget* control : controls) {
        const QString name = control->objectName();
        const QString cut = CaptionCutOff(control);
        QVERIFY2(cut.isEmpty(), qPrintable(name + ": " + cut));
        // Inside the window, and inside the frame that holds it.
        QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), qPrintable(name + " sticks out"));
        const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
        QVERIFY2(window->rect().contains(inWindow), qPrintable(name + " outside the window"));
        for (QWidget* other : controls) {
            if (other != control && other->parentWidget() == control->parentWidget())
                QVERIFY2(!control->geometry().intersects(other->geometry()),
                         qPrintable(name + " overlaps " + other->objectName()));
        }
    }
    CheckAlignments(window, which);
    // The designed size at the desktop's scale, in the screen's own pixels, or larger.
    const LayoutScale scale = LayoutScale::OfDesktop();
    const QSize designed = DesignedTwips(which);
    const qreal ratio = window->devicePixelRatioF();
    const qreal dpi = window->screen()->logicalDotsPerInchY() * ratio;
    const qreal pixelsPerTwip = dpi / LayoutScale::TwipsPerInch * scale.fontRatio();
    QVERIFY2(window->width() * ratio >= designed.width() * pixelsPerTwip - ratio &&
                 window->height() * ratio >= designed.height() * pixelsPerTwip - ratio,
             qPrintable(QDebug::toString(window->size())));
    // Not grown beyond reason.
    QVERIFY2(window->width() * ratio <= designed.width() * pixelsPerTwip * widest,
             qPrintable(QDebug::toString(window->size())));
    // The windows' font is the desktop's.
    QCOMPARE(window->font().pointSizeF(), QApplication::font().pointSizeF());
}

// Makes the window, shows it and runs `check` on it, with the menus it shows beside it (the
// tray menu of the main window); `withResult` fills the history window's grid.
void WithWindow(Window window, const std::function<void(QWidget*, const QList<QMenu*>&)>& check,
                bool withResult = false) {
    switch (window) {
    case Window::Main: {
        MonitorFixture f;
        frmMain& main = f.start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(f.tray.menu);
        check(&main, {f.tray.menu});
        break;
    }
    case Window::Settings: {
        SettingsWindowFixture f;
        f.open();
        QVERIFY(f.shown());
        check(f.window.form(), {});
        break;
    }
    case Window::History: {
        FakeMessageBox messages;
        FakeClock clock;
        SettingsRecord settings;
        QComboBox mainList;
        mainList.addItem(QStringLiteral("Provider"), QVariant::fromValue<qint32>(-1));
        TempUsageDatabase file;
        frmQueries queries(file.path());
        // As the program runs it: with the traffic's check box beside the buttons.
        TrafficColumns traffic;
        queries.setExtraColumns(traffic);
        queries.attach(messages, clock, settings, &mainList);
        queries.Load();
        if (withResult)
            queries.cmdAction_Click();
        queries.ShowResult(true);
        queries.form()->show();
        QVERIFY(QTest::qWaitForWindowExposed(queries.form()));
        check(queries.form(), {});
        break;
    }
    case Window::Login:
    case Window::NewPassword:
    case Window::ChangePassword: {
        FakeMessageBox messages;
        SettingsRecord settings;
        PasswordWindows passwords(settings, messages);
        ModalDriver driver([window, &check](QDialog& dialog) {
            check(&dialog, {});
            dialog.close();
        });
        QString typed;
        if (window == Window::Login)
            passwords.ShowLogin();
        else if (window == Window::NewPassword)
            passwords.ShowNewPassword(typed);
        else
            passwords.ShowChangePassword(typed);
        QVERIFY(driver.ran());
        break;
    }
    }
}

const QList<QPair<const char*, Window>> Windows = {
    {"main", Window::Main},   {"settings", Window::Settings},        {"history", Window::History},
    {"login", Window::Login}, {"new password", Window::NewPassword}, {"change password", Window::ChangePassword}};

} // namespace

class tst_WindowScaling : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void screenIsTheOneAskedFor();
    void everyWindowAtEveryFontSize_data();
    void everyWindowAtEveryFontSize();
    void captionsComeFromTheTranslations_data();
    void captionsComeFromTheTranslations();
    void cleanup();
};

void tst_WindowScaling::initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

void tst_WindowScaling::cleanup() { QApplication::setFont(QFont()); }

// CTest runs this test once with the screen at 144 dots per inch: Qt draws the windows one and
// a half times as large, which the checks below measure in the screen's own pixels.
void tst_WindowScaling::screenIsTheOneAskedFor() {
    const int expected = qEnvironmentVariableIntValue("LINETALLY_EXPECTED_DPI");
    if (expected == 0)
        QSKIP("no screen resolution asked for");
    const QScreen* screen = QGuiApplication::primaryScreen();
    QCOMPARE(qRound(screen->logicalDotsPerInchY() * screen->devicePixelRatio()), expected);
}

// English at 8.25, 10, 11 and 14 points; each translation, whose captions are longer, and
// the stand-in language of texts half as long again (LongerTexts), at 8.25, 11 and 14.
void tst_WindowScaling::everyWindowAtEveryFontSize_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<QString>("language"); // empty: English
    for (const auto& [name, window] : Windows) {
        for (qreal size : {8.25, 10.0, 11.0, 14.0})
            QTest::addRow("%s at %g pt", name, size) << window << size << QString();
        for (const QString& language : TranslatedLanguages() + QStringList{Longer}) {
            for (qreal size : {8.25, 11.0, 14.0})
                QTest::addRow("%s in %s at %g pt", name, qPrintable(language), size) << window << size << language;
        }
    }
}

void tst_WindowScaling::everyWindowAtEveryFontSize() {
    QFETCH(Window, window);
    QFETCH(qreal, pointSize);
    QFETCH(QString, language);
    QFont desktop(QStringLiteral("DejaVu Sans"));
    desktop.setPointSizeF(pointSize);
    QApplication::setFont(desktop);
    QCOMPARE(LayoutScale::OfDesktop().fontRatio(), pointSize / LayoutScale::DesignPointSize);
    const InstalledTranslation translation(language);
    QVERIFY(translation.loaded());
    // In English the face is at most half as wide again as the one designed for; longer
    // captions may widen a window up to twice its designed width.
    const qreal widest = language.isEmpty() ? 1.5 : 2.0;
    WithWindow(window, [window, widest](QWidget* shown, const QList<QMenu*>&) { CheckWindow(shown, window, widest); });
}

void tst_WindowScaling::captionsComeFromTheTranslations_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("language");
    for (const auto& [name, window] : Windows) {
        for (const QString& language : TranslatedLanguages())
            QTest::addRow("%s in %s", name, qPrintable(language)) << window << language;
    }
}

// Each text a window shows (its captions, lists, the history grid's headers, the tray menu,
// the names screen readers announce) that the committed .ts of the language translates shows
// in that language: no English is left where a translation exists.
void tst_WindowScaling::captionsComeFromTheTranslations() {
    QFETCH(Window, window);
    QFETCH(QString, language);
    const QList<TsEntry> entries = FinishedEntries(language);
    if (entries.isEmpty())
        QSKIP("no entry of the language's .ts is translated yet");
    const InstalledTranslation translation(language);
    QVERIFY(translation.loaded());
    WithWindow(
        window,
        [&entries](QWidget* shown, const QList<QMenu*>& menus) {
            const QStringList left = EnglishLeft(ShownTexts(shown, menus), entries);
            QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("English left: ") + left.join(QStringLiteral(", "))));
        },
        true);
}

QTEST_MAIN(tst_WindowScaling)
#include "tst_WindowScaling.moc"
