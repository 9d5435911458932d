// The notification-area icon shows the monitor's state: the three pictures, legible at the
// sizes panels use, and the main window changing the icon as monitoring and the line change.
#include "MonitorFixture.h"
#include "app/ProgramIcon.h"
#include "monitor/TrayStatePicture.h"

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

QTEST_MAIN(tst_TrayState)
#include "tst_TrayState.moc"
