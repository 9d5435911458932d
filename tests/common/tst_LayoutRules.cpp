// The rules behind every window's look: the scale of designed places, the growth of places
// whose captions do not fit, and the blue that stays readable on the theme's window colour.
#include "common/widgets/LayoutScale.h"
#include "common/widgets/PlaceGrowth.h"
#include "common/widgets/ReadableBlue.h"

#include <QtTest>

using namespace linetally;

// Slots with a _data partner run once per row; the other two build their own cases. The contrast
// rows pin ContrastRatio to known figures, which matters because readableBlue uses that same
// function to judge the colour chosen.
class tst_LayoutRules : public QObject {
    Q_OBJECT
private slots:
    void scale_data();
    void scale();
    void scaledPlacesThatMeetStillMeet();
    void growth_data();
    void growth();
    void growthInsideAFrameGrowsTheFrameAndTheWindow();
    void contrast_data();
    void contrast();
    void readableBlue_data();
    void readableBlue();
};

// The expected pixels are twips / 15, times the font's points / 8.25, times dpi / 96, rounded once
// at the end. The label's points follow the font size alone: at 144 dpi they stay 9.75, because
// the dpi already enlarges a point size when the text is drawn.
void tst_LayoutRules::scale_data() {
    QTest::addColumn<qreal>("points");
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<qreal>("labelPoints"); // a designed 9.75 point label
    QTest::newRow("design font, 96 dpi: 15 twips a pixel") << 8.25 << 96.0 << 4305 << 287 << 9.75;
    // 4305 / 15 = 287, and 287 × 11 / 8.25 = 382.67, so 383; the label becomes 9.75 × 4 / 3 = 13.
    QTest::newRow("11 pt: four thirds") << 11.0 << 96.0 << 4305 << 383 << 13.0;
    QTest::newRow("10 pt") << 10.0 << 96.0 << 1500 << 121 << 9.75 * 10 / 8.25;
    QTest::newRow("14 pt") << 14.0 << 96.0 << 1440 << 163 << 9.75 * 14 / 8.25;
    // 287 × 1.5 = 430.5: a half goes up.
    QTest::newRow("144 dpi: one and a half") << 8.25 << 144.0 << 4305 << 431 << 9.75;
    QTest::newRow("11 pt at 144 dpi: twice") << 11.0 << 144.0 << 1440 << 192 << 13.0;
    // A size of 0 must count as 8.25; used as it is, it would shrink every place to nothing.
    QTest::newRow("no font size known: the design's") << 0.0 << 96.0 << 1440 << 96 << 9.75;
}

void tst_LayoutRules::scale() {
    QFETCH(qreal, points);
    QFETCH(qreal, dpi);
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QFETCH(qreal, labelPoints);
    const LayoutScale scale(points, dpi);
    QCOMPARE(scale.Pixels(twips), pixels);
    QCOMPARE(scale.PointSize(9.75), labelPoints);
    QCOMPARE(scale.Size(twips, twips), QSize(pixels, pixels));
}

// Rounding each edge on its own: places designed side by side neither overlap nor part.
void tst_LayoutRules::scaledPlacesThatMeetStillMeet() {
    for (qreal points : {8.25, 9.0, 10.0, 11.0, 14.0}) {
        const LayoutScale scale(points, 96);
        // At 8.25 points and left = 7, the shared edge is 164 / 15 = 10.93, so 11 for both places.
        // Rounding the width instead (157 / 15 = 10.47, so 10) would end the first at 10 and leave
        // a gap of one pixel.
        for (int left = 0; left < 600; left += 7) {
            const QRect a = scale.Place({left, 0, 157, 195});
            const QRect b = scale.Place({left + 157, 0, 211, 195});
            // QRect::right() is left + width - 1, hence the + 1.
            QCOMPARE(a.right() + 1, b.left());
        }
    }
}

using Places = QList<QRect>;
Q_DECLARE_METATYPE(Places)

void tst_LayoutRules::growth_data() {
    // One window of 200 × 100 pixels, spacing 4; the places and their needs, then what the
    // rule makes of them and of the window.
    QTest::addColumn<Places>("places");
    // One need per place, in the same order. {} is an invalid QSize and asks for nothing; a 0 in
    // one direction asks for nothing in that direction.
    QTest::addColumn<QList<QSize>>("needs");
    QTest::addColumn<Places>("expected");
    QTest::addColumn<QSize>("window");

    QTest::newRow("captions that fit: nothing moves")
        << Places{{10, 10, 80, 15}, {100, 10, 60, 15}} << QList<QSize>{{70, 13}, {60, 15}}
        << Places{{10, 10, 80, 15}, {100, 10, 60, 15}} << QSize(200, 100);
    // The end moves from 90 to 96, which leaves exactly the spacing of 4 before 100.
    QTest::newRow("grows into the gap without moving the next")
        << Places{{10, 10, 80, 15}, {100, 10, 60, 15}} << QList<QSize>{{86, 15}, {}}
        << Places{{10, 10, 86, 15}, {100, 10, 60, 15}} << QSize(200, 100);
    // The gap kept is the smaller of the designed one (10) and the spacing (4): 10 + 100 + 4 =
    // 114. The window widens by the same 14, so its right margin stays 40.
    QTest::newRow("moves the next aside, keeping the designed gap up to the spacing")
        << Places{{10, 10, 80, 15}, {100, 10, 60, 15}} << QList<QSize>{{100, 15}, {}}
        << Places{{10, 10, 100, 15}, {114, 10, 60, 15}} << QSize(214, 100);
    QTest::newRow("a column moves together; other rows keep their places")
        << Places{{10, 10, 80, 15}, {100, 10, 60, 15}, {10, 40, 50, 15}, {100, 40, 60, 15}, {10, 70, 50, 15}}
        << QList<QSize>{{95, 15}, {}, {}, {}, {}}
        << Places{{10, 10, 95, 15}, {109, 10, 60, 15}, {10, 40, 50, 15}, {109, 40, 60, 15}, {10, 70, 50, 15}}
        << QSize(209, 100);
    // Designed gaps of 2 are below the spacing and stay 2: 100 + 2 = 102, then 152 + 2 = 154. The
    // last place ends at 204, and its margin of 6 makes 210.
    QTest::newRow("a chain along the row; the window grows past its designed margin")
        << Places{{10, 10, 80, 15}, {92, 10, 50, 15}, {144, 10, 50, 15}} << QList<QSize>{{90, 15}, {}, {}}
        << Places{{10, 10, 90, 15}, {102, 10, 50, 15}, {154, 10, 50, 15}} << QSize(210, 100);
    // Cut to end at 100, the place is 90 wide; its need of 110 then pushes the neighbour to 120,
    // with no gap as none was left.
    QTest::newRow("a place designed under the next control ends there, then grows")
        << Places{{10, 10, 120, 15}, {100, 5, 40, 20}} << QList<QSize>{{110, 15}, {}}
        << Places{{10, 10, 110, 15}, {120, 5, 40, 20}} << QSize(220, 100);
    QTest::newRow("a place never shrinks")
        << Places{{10, 10, 80, 15}} << QList<QSize>{{20, 5}} << Places{{10, 10, 80, 15}} << QSize(200, 100);
    // Each gains 4 pixels, 2 above and 2 below. The lower one ends at 45 instead of 43, so the
    // window gains 2.
    QTest::newRow("taller about its middle, into the free room; the window keeps its margin below")
        << Places{{10, 10, 80, 13}, {10, 30, 80, 13}} << QList<QSize>{{0, 17}, {0, 17}}
        << Places{{10, 8, 80, 17}, {10, 28, 80, 17}} << QSize(200, 102);
    // The first now spans 2 to 32. The next row keeps its gap of 2 and starts at 34; the last
    // keeps 4 of its 7 and starts at 47 + 4 = 51, 6 lower, as is the window's bottom.
    QTest::newRow("taller than the room: the rows below move down, the window grows")
        << Places{{10, 10, 80, 13}, {10, 25, 80, 13}, {100, 25, 50, 13}, {10, 45, 80, 13}}
        << QList<QSize>{{0, 30}, {}, {}, {}}
        << Places{{10, 2, 80, 30}, {10, 34, 80, 13}, {100, 34, 50, 13}, {10, 51, 80, 13}} << QSize(200, 106);
    QTest::newRow("a place that grows moves the edge it shares with its column, and what is beside it")
        << Places{{10, 10, 80, 15}, {10, 40, 80, 15}, {100, 40, 60, 15}} << QList<QSize>{{90, 15}, {}, {}}
        << Places{{10, 10, 90, 15}, {10, 40, 90, 15}, {104, 40, 60, 15}} << QSize(204, 100);
    // All three end at 90 by design. The needs take two of them to 105 (30 + 75 and 20 + 85), so
    // the first is widened to 95 to end there too.
    QTest::newRow("ends in line with the one that reaches furthest, whichever grows")
        << Places{{10, 10, 80, 15}, {30, 40, 60, 15}, {20, 70, 70, 15}} << QList<QSize>{{}, {75, 15}, {85, 15}}
        << Places{{10, 10, 95, 15}, {30, 40, 75, 15}, {20, 70, 85, 15}} << QSize(215, 100);
    // The first is cut to end at 100, so the third's growth from 130 to 140 does not widen it. The
    // window stays at 200 because the second place already reached 140.
    QTest::newRow("a place cut short under the next control no longer ends in line")
        << Places{{10, 10, 120, 15}, {100, 5, 40, 20}, {10, 40, 120, 15}} << QList<QSize>{{}, {}, {130, 15}}
        << Places{{10, 10, 90, 15}, {100, 5, 40, 20}, {10, 40, 130, 15}} << QSize(200, 100);
    QTest::newRow("a place over the window's edge ends at the edge")
        << Places{{150, 10, 80, 15}} << QList<QSize>{{}} << Places{{150, 10, 50, 15}} << QSize(200, 100);
}

void tst_LayoutRules::growth() {
    QFETCH(Places, places);
    QFETCH(QList<QSize>, needs);
    QFETCH(Places, expected);
    QFETCH(QSize, window);
    PlaceGrowth growth(QSize(200, 100), 4);
    for (qsizetype i = 0; i < places.size(); ++i)
        growth.add(PlaceGrowth::Window, places.at(i), needs.at(i));
    growth.apply();
    // add() numbers the places from 1 in the order they are added, hence i + 1.
    for (qsizetype i = 0; i < places.size(); ++i)
        QCOMPARE(growth.place(static_cast<int>(i) + 1), expected.at(i));
    QCOMPARE(growth.windowSize(), window);
}

// A caption in a frame grows its frame, which moves the column beside the frame.
void tst_LayoutRules::growthInsideAFrameGrowsTheFrameAndTheWindow() {
    PlaceGrowth growth(QSize(300, 120), 4);
    const int frame = growth.add(PlaceGrowth::Window, {5, 5, 140, 100});
    // Places in a frame count from the frame's corner. The option ends at 115 and the gap of 5
    // shrinks to the spacing, so the box starts at 119 and ends at 154.
    const int option = growth.add(frame, {5, 20, 90, 15}, {110, 15});
    const int box = growth.add(frame, {100, 18, 35, 19});
    const int beside = growth.add(PlaceGrowth::Window, {150, 5, 140, 50});
    const int below = growth.add(PlaceGrowth::Window, {150, 60, 60, 25});
    growth.apply();
    QCOMPARE(growth.place(option), QRect(5, 20, 110, 15));
    QCOMPARE(growth.place(box), QRect(119, 18, 35, 19));
    // The frame keeps its designed margin of 5 pixels to the right of its box.
    QCOMPARE(growth.place(frame), QRect(5, 5, 159, 100));
    // The frame now ends at 5 + 159 = 164, and 4 more make 168. The place below shares the left
    // edge of 150 and moves along; the window keeps its right margin of 10: 308 + 10 = 318.
    QCOMPARE(growth.place(beside), QRect(168, 5, 140, 50));
    QCOMPARE(growth.place(below), QRect(168, 60, 60, 25));
    QCOMPARE(growth.windowSize(), QSize(318, 120));
}

void tst_LayoutRules::contrast_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same") << QColor(0x31, 0x36, 0x3b) << QColor(0x31, 0x36, 0x3b) << 1.0;
    QTest::newRow("pure blue on a dark theme") << QColor(0, 0, 255) << QColor(0x31, 0x36, 0x3b) << 1.42;
    // The lighter colour comes first here and second in the row above, so the order of the
    // arguments must not matter.
    QTest::newRow("pure blue on white, either way round") << QColor(Qt::white) << QColor(0, 0, 255) << 8.59;
}

void tst_LayoutRules::contrast() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(qreal, ratio);
    // The expected ratios have two decimals, so the computed one is rounded to match.
    QCOMPARE(std::round(ContrastRatio(a, b) * 100) / 100, ratio);
}

void tst_LayoutRules::readableBlue_data() {
    QTest::addColumn<QColor>("link");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("expected");
    const QColor blue(0, 0, 255);
    const QColor lightBlue(0x9e, 0xc5, 0xff);
    QTest::newRow("light theme, readable link: the link")
        << QColor(0, 0x57, 0xae) << QColor(0xef, 0xf0, 0xf1) << QColor(0, 0x57, 0xae);
    QTest::newRow("light theme, pale link: pure blue") << QColor(0x1d, 0x99, 0xf3) << QColor(Qt::white) << blue;
    QTest::newRow("dark theme, readable link: the link")
        << QColor(0x3d, 0xae, 0xe9) << QColor(0x20, 0x20, 0x20) << QColor(0x3d, 0xae, 0xe9);
    // At 4.0:1 this link misses ReadableContrast. Pure blue reaches only 1.42:1 on this window, so
    // a dark theme needs a lighter fallback.
    QTest::newRow("dark theme, link too dark (4.0:1): light blue")
        << QColor(0x1d, 0x99, 0xf3) << QColor(0x31, 0x36, 0x3b) << lightBlue;
    QTest::newRow("dark theme, Qt's default link: light blue") << blue << QColor(0x31, 0x36, 0x3b) << lightBlue;
}

void tst_LayoutRules::readableBlue() {
    QFETCH(QColor, link);
    QFETCH(QColor, window);
    QFETCH(QColor, expected);
    const QColor chosen = ReadableBlue(link, window);
    QCOMPARE(chosen, expected);
    // Checked apart from the expected colour, so a row that names an unreadable colour fails as
    // well.
    QVERIFY(ContrastRatio(chosen, window) >= ReadableContrast);
    // Still a blue.
    QVERIFY(chosen.blue() > chosen.red() && chosen.blue() > chosen.green());
}

// Font size and dpi are passed in as numbers, and QColor and QRect are plain values, so no GUI
// application is needed.
QTEST_GUILESS_MAIN(tst_LayoutRules)
#include "tst_LayoutRules.moc"
