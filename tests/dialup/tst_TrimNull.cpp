/*
 * Checks small text helpers that cut a string at a zero character, add a closing separator or
 * zero, and turn a byte field into a string. The first three change their argument in place and
 * also return the result, so each test compares both with the same expected text. BytesToString()
 * is compared by its result alone.
 */
#include "dialup/TrimNull.h"

#include <QTest>

using namespace linetally;

namespace {
// Takes the size explicitly because the texts contain zero characters, at which a length worked
// out from the pointer would stop.
QString Text(const char* ascii, qsizetype size) { return QString::fromLatin1(ascii, size); }
} // namespace

class TestTrimNull : public QObject {
    Q_OBJECT

private slots:
    void stripNull_data();
    void stripNull();
    void addBackslash_data();
    void addBackslash();
    void addNull_data();
    void addNull();
    void bytesToString_data();
    void bytesToString();
};

void TestTrimNull::stripNull_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no NUL: unchanged") << QStringLiteral("Provider") << QStringLiteral("Provider");
    QTest::newRow("empty") << QString() << QString();
    // Everything from the first zero on is dropped, including the later zero and the text behind
    // it: 8 characters become 2.
    QTest::newRow("cut at first NUL") << Text("ab\0cd\0ef", 8) << QStringLiteral("ab");
    QTest::newRow("leading NUL") << Text("\0abc", 4) << QString();
    QTest::newRow("trailing NUL") << Text("abc\0", 4) << QStringLiteral("abc");
}

void TestTrimNull::stripNull() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const QString result = StripNull(input);
    QCOMPARE(result, expected);
    // The input itself must have been shortened as well, so a caller that ignores the return value
    // still gets the cut text.
    QCOMPARE(input, expected);
}

void TestTrimNull::addBackslash_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // The separator is a forward slash despite the function's name. An empty path turns into "/",
    // which is the root folder, so a caller with an optional path has to test for empty first.
    QTest::newRow("empty becomes the separator") << QString() << QStringLiteral("/");
    QTest::newRow("appended") << QStringLiteral("/opt/linetally") << QStringLiteral("/opt/linetally/");
    // A path that already ends in the separator stays as it is, so calling the function twice is
    // the same as calling it once.
    QTest::newRow("already ends with it") << QStringLiteral("/opt/linetally/") << QStringLiteral("/opt/linetally/");
    QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/");
}

void TestTrimNull::addBackslash() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const QString result = AddBackslash(input);
    QCOMPARE(result, expected);
    QCOMPARE(input, expected);
}

void TestTrimNull::addNull_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << Text("\0", 1);
    QTest::newRow("appended") << QStringLiteral("tip") << Text("tip\0", 4);
    QTest::newRow("already ends with NUL") << Text("tip\0", 4) << Text("tip\0", 4);
    // Only the last character decides. The zero in the middle does not count, so a second one is
    // added and 3 characters become 4.
    QTest::newRow("inner NUL only") << Text("a\0b", 3) << Text("a\0b\0", 4);
}

void TestTrimNull::addNull() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const QString result = AddNull(input);
    QCOMPARE(result, expected);
    QCOMPARE(input, expected);
}

void TestTrimNull::bytesToString_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("stops at zero") << QByteArray("abc\0def", 7) << QStringLiteral("abc");
    // The last byte is treated as the place of the closing zero even when it holds something else,
    // so 4 bytes give at most 3 characters.
    QTest::newRow("no zero: last byte never converted") << QByteArray("abcd") << QStringLiteral("abc");
    QTest::newRow("zero first") << QByteArray("\0abc", 4) << QString();
    // The single byte is also the last one, so nothing is left to convert.
    QTest::newRow("one byte") << QByteArray("a") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    // The same rule at larger sizes: 258 bytes without a zero give 257 characters, and 257 bytes
    // give 256.
    QTest::newRow("258-byte field without zero") << QByteArray(258, 'x') << QString(257, u'x');
    QTest::newRow("257-byte field without zero") << QByteArray(257, 'y') << QString(256, u'y');
    // Here the zero sits in the last of 257 bytes, so all 256 characters before it are kept and
    // nothing is lost.
    QTest::newRow("256 characters and zero") << QByteArray(256, 'z') + QByteArray(1, '\0') << QString(256, u'z');
}

void TestTrimNull::bytesToString() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(BytesToString(bytes), expected);
}

QTEST_GUILESS_MAIN(TestTrimNull)
#include "tst_TrimNull.moc"
