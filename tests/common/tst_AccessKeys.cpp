/*
 * Checks that WithoutAccessKeys turns a caption into the text a user reads: a single & goes, a
 * doubled one leaves one. The data method pairs captions with expected names, and the test method
 * runs once for each pair. It compares the strings first and then their drawn widths, so the
 * expected names are themselves held to Qt's own reading of the markers.
 */
#include "common/AccessKeys.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

using namespace linetally;

class tst_AccessKeys : public QObject {
    Q_OBJECT
private slots:
    void withoutAccessKeys_data();
    void withoutAccessKeys();
};

void tst_AccessKeys::withoutAccessKeys_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("marker") << "Se&ttings..."
                            << "Settings...";
    QTest::newRow("none") << "Monitor Status :"
                          << "Monitor Status :";
    QTest::newRow("doubled ampersand") << "Dial && &hang up"
                                       << "Dial & hang up";
    QTest::newRow("first letter") << "&Result"
                                  << "Result";
    // Read from the left: the first two make a literal &, the third marks the x and goes.
    QTest::newRow("ampersand, then a marked one") << "&&&x"
                                                  << "&x";
    QTest::newRow("two doubled") << "&&&&"
                                 << "&&";
    QTest::newRow("marked ampersand at the end") << "x&&"
                                                 << "x&";
    QTest::newRow("lone one at the end") << "a&"
                                         << "a";
    QTest::newRow("marked space") << "& x"
                                  << " x";
    QTest::newRow("marker in brackets") << "Save (&S)"
                                        << "Save (S)";
}

// The name is the text Qt draws for the caption: as wide as the caption drawn with its
// access key.
void tst_AccessKeys::withoutAccessKeys() {
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QCOMPARE(WithoutAccessKeys(caption), name);
    const QFontMetrics metrics(QGuiApplication::font());
    QCOMPARE(metrics.size(Qt::TextSingleLine, name).width(),
             metrics.size(Qt::TextSingleLine | Qt::TextShowMnemonic, caption).width());
}

// Measuring text needs the GUI application and its font, so the guiless main would not do.
QTEST_MAIN(tst_AccessKeys)
#include "tst_AccessKeys.moc"
