// The notification-area icon shows the monitor's state: the three pictures, legible at the
// sizes panels use, and the main window changing the icon as monitoring and the line change; a
// feature's note adds a line to the tooltip and a gauge around the badge, legible too.
#include "MonitorFixture.h"
#include "app/ProgramIcon.h"
#include "monitor/TrayStatePicture.h"
#include "monitor/TrayToolTip.h"

#include <QImage>
#include <QPushButton>
#include <QtTest>

using namespace linetally;
using namespace linetally::test;

namespace {

const QList<TrayState> States = {TrayState::MonitoringOff, TrayState::Offline, TrayState::Online};

QImage Picture(const QIcon& icon, int size) {
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// How many pixels of the picture are near the colour.
int PixelsNear(const QImage& picture, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (pixel.alpha() > 200 && qAbs(pixel.red() - colour.red()) < 24 &&
                qAbs(pixel.green() - colour.green()) < 24 && qAbs(pixel.blue() - colour.blue()) < 24)
                ++count;
        }
    }
    return count;
}

} // namespace

class tst_TrayState : public QObject {
    Q_OBJECT
private slots:
    void stateOfMonitorAndLine();
    void picturesAtPanelSizes_data();
    void picturesAtPanelSizes();
    void iconFollowsMonitorAndLine();
    void gaugeAtPanelSizes_data();
    void gaugeAtPanelSizes();
    void noteOfAFeature();
};

void tst_TrayState::stateOfMonitorAndLine() {
    QCOMPARE(TrayStateOf(false, false), TrayState::MonitoringOff);
    QCOMPARE(TrayStateOf(true, false), TrayState::Offline);
    QCOMPARE(TrayStateOf(true, true), TrayState::Online);
    // Stopping ends the period before the labels are refreshed; a line counted without the
    // monitor never shows as off.
    QCOMPARE(TrayStateOf(false, true), TrayState::Online);
}

void tst_TrayState::picturesAtPanelSizes_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32})
        QTest::addRow("%d px", size) << size;
}

// Each state's badge is its own colour, large enough to make out, in the lower right corner;
// the rest is the program's icon; and no two states look alike.
void tst_TrayState::picturesAtPanelSizes() {
    QFETCH(int, size);
    const QImage plain = Picture(ProgramIcon(), size);
    QList<QImage> pictures;
    for (TrayState state : States) {
        const QImage picture = Picture(TrayStateIcon(ProgramIcon(), state), size);
        QCOMPARE(picture.size(), QSize(size, size));
        // The badge: a patch of its state's colour that the eye makes out, in the lower right
        // corner, over a little more than half the icon.
        const int side = std::max(10, (size * 55 + 99) / 100);
        const QRect corner(size - side, size - side, side, side);
        const int area = PixelsNear(picture.copy(corner), TrayBadgeColour(state));
        QVERIFY2(area >= 12, qPrintable(QStringLiteral("%1 badge pixels in state %2").arg(area).arg(int(state))));
        // Elsewhere it is the program's icon.
        for (const QRect& rest : {QRect(0, 0, size, size - side), QRect(0, 0, size - side, size)})
            QCOMPARE(picture.copy(rest), plain.copy(rest));
        for (const QImage& other : pictures)
            QVERIFY(picture != other);
        pictures.append(picture);
    }
}

// The icon's picture changes with the state and only then; a removed icon comes back with the
// current state.
void tst_TrayState::iconFollowsMonitorAndLine() {
    MonitorFixture f;
    frmMain& main = f.start();
    const auto shows = [&f](TrayState state) {
        return Picture(f.tray.icon, 22) == Picture(TrayStateIcon(ProgramIcon(), state), 22);
    };
    QVERIFY(shows(TrayState::MonitoringOff));
    QVERIFY(!f.tray.calls.contains("setIcon"));

    main.cmdMonitor->click();
    QVERIFY(shows(TrayState::Offline));
    f.online({{"A", 7}});
    f.poll();
    QCOMPARE(main.lblStatus->text(), "Online");
    QVERIFY(shows(TrayState::Online));
    const qsizetype changes = f.tray.calls.count("setIcon");
    f.poll();
    QCOMPARE(f.tray.calls.count("setIcon"), changes);
    f.offline();
    f.poll();
    QVERIFY(shows(TrayState::Offline));
    f.online({{"A", 8}});
    f.poll();
    QVERIFY(shows(TrayState::Online));
    main.cmdMonitor->click();
    QVERIFY(shows(TrayState::MonitoringOff));

    main.ShowTaskBarIcon(false);
    main.cmdMonitor->click();
    QVERIFY(shows(TrayState::MonitoringOff));
    main.ShowTaskBarIcon(true);
    QVERIFY(shows(TrayState::Offline));
}

void tst_TrayState::gaugeAtPanelSizes_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32})
        QTest::addRow("%d px", size) << size;
}

// The gauge: a ring of the level's colour that fills clockwise from the top, a quarter of it in
// the badge's upper right quarter, more of it for a larger share, none for none; the badge's
// state still shows inside it; the rest is the program's icon. The levels' colours are none of
// the badges' colours.
void tst_TrayState::gaugeAtPanelSizes() {
    QFETCH(int, size);
    const QImage plain = Picture(ProgramIcon(), size);
    const int side = std::max(12, (size * 625 + 999) / 1000);
    const QRect corner(size - side, size - side, side, side);
    const QList<TrayGauge::Level> levels = {TrayGauge::Level::Normal, TrayGauge::Level::Warning,
                                            TrayGauge::Level::Limit};
    for (TrayGauge::Level level : levels) {
        const QColor colour = TrayGaugeColour(level);
        for (TrayState state : States) {
            const auto picture = [&](int percent) {
                return Picture(TrayStateIcon(ProgramIcon(), state, TrayGauge{percent, level}), size);
            };
            const int none = PixelsNear(picture(0), colour);
            const int quarter = PixelsNear(picture(25), colour);
            const int half = PixelsNear(picture(50), colour);
            const int full = PixelsNear(picture(100), colour);
            const QString counts = QStringLiteral("level %1, state %2: %3, %4, %5, %6 pixels")
                                       .arg(int(level))
                                       .arg(int(state))
                                       .arg(none)
                                       .arg(quarter)
                                       .arg(half)
                                       .arg(full);
            QVERIFY2(none == 0 && quarter >= 4 && half > quarter && full > half * 3 / 2, qPrintable(counts));
            const QImage upperRight = picture(25).copy(corner.adjusted(side / 2 - 1, 0, 0, -side / 2 + 1));
            QCOMPARE(PixelsNear(upperRight, colour), quarter);
            // The state inside the ring.
            const int badge = PixelsNear(picture(100).copy(corner), TrayBadgeColour(state));
            QVERIFY2(badge >= 6, qPrintable(QStringLiteral("%1 badge pixels inside the ring").arg(badge)));
            for (const QRect& rest : {QRect(0, 0, size, size - side), QRect(0, 0, size - side, size)})
                QCOMPARE(picture(60).copy(rest), plain.copy(rest));
        }
        for (TrayState state : States) {
            const QColor badge = TrayBadgeColour(state);
            QVERIFY(qAbs(badge.red() - colour.red()) >= 24 || qAbs(badge.green() - colour.green()) >= 24 ||
                    qAbs(badge.blue() - colour.blue()) >= 24);
        }
    }
}

// A feature's note: its line under the tooltip's own text, cut to its length as ever, and its
// gauge on the picture; asked for at each refresh of the tooltip and when the feature asks;
// without a note the tooltip and the picture are the program's own.
void tst_TrayState::noteOfAFeature() {
    MonitorFixture f;
    TrayNote note;
    int asked = 0;
    frmMain& main = f.start();
    main.setTrayNote([&] {
        ++asked;
        return note;
    });
    const auto shows = [&f](TrayState state, std::optional<TrayGauge> gauge) {
        return Picture(f.tray.icon, 22) == Picture(TrayStateIcon(ProgramIcon(), state, gauge), 22);
    };
    main.cmdMonitor->click();
    QCOMPARE(f.tray.currentToolTip, QStringLiteral("[Linetally 1.0] Active Offline"));
    QVERIFY(shows(TrayState::Offline, std::nullopt));
    QVERIFY(asked > 0);

    note = {QStringLiteral("Plan: 69 % of minutes, 18 days left"), TrayGauge{69, TrayGauge::Level::Normal}};
    const qsizetype icons = f.tray.calls.count("setIcon");
    main.ShowTrayNote();
    QCOMPARE(f.tray.currentToolTip,
             QStringLiteral("[Linetally 1.0] Active Offline\nPlan: 69 % of minutes, 18 days left"));
    QVERIFY(shows(TrayState::Offline, TrayGauge{69, TrayGauge::Level::Normal}));
    QCOMPARE(f.tray.calls.count("setIcon"), icons + 1);
    // The same note again changes nothing.
    const qsizetype calls = f.tray.calls.size();
    main.ShowTrayNote();
    QCOMPARE(f.tray.calls.size(), calls);

    // Each refresh of the tooltip asks for it: the line goes under the own text, cut to 63.
    note = {QStringLiteral("Plan: 80 % of minutes, 18 days left"), TrayGauge{80, TrayGauge::Level::Warning}};
    f.online({{"A", 7}});
    f.poll();
    const QString online =
        TrayToolTip::Fit(TrayToolTip::Online(main.lblMonitorStatus->text(), main.lblCurrentDuration->text()));
    QCOMPARE(f.tray.currentToolTip, online + QStringLiteral("\nPlan: 80 % of minutes, 18 days left"));
    QVERIFY(shows(TrayState::Online, TrayGauge{80, TrayGauge::Level::Warning}));

    // The note gone, the program's own again.
    note = {};
    main.ShowTrayNote();
    QCOMPARE(f.tray.currentToolTip, online);
    QVERIFY(shows(TrayState::Online, std::nullopt));
    // A removed icon comes back with the note it showed.
    note = {QStringLiteral("Plan: 100 % of minutes, 18 days left"), TrayGauge{100, TrayGauge::Level::Limit}};
    main.ShowTrayNote();
    main.ShowTaskBarIcon(false);
    main.ShowTaskBarIcon(true);
    QVERIFY(shows(TrayState::Online, TrayGauge{100, TrayGauge::Level::Limit}));
    QCOMPARE(f.tray.currentToolTip, TrayToolTip::Fit(TrayToolTip::Offline(main.lblMonitorStatus->text())) +
                                        QStringLiteral("\nPlan: 100 % of minutes, 18 days left"));
}

QTEST_MAIN(tst_TrayState)
#include "tst_TrayState.moc"
