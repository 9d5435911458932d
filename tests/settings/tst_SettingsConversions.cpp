/*
 * Runs the text conversions TextToFlag and TextToInteger over tables of texts and expected
 * results. Both round a decimal number down to a whole one; a flag is then true unless the result
 * is 0, while an integer must also fit 16 bits. Texts that are not plain decimal numbers go
 * through both functions in one test, since both must raise the same error. Each method ending in
 * _data fills the rows that its partner fetches.
 */
#include "common/AppError.h"
#include "settings/SettingsConversions.h"

#include <QTest>

using namespace linetally;

class tst_SettingsConversions : public QObject {
    Q_OBJECT
private slots:
    void flag_data();
    void flag();
    void integer_data();
    void integer();
    void notANumber_data();
    void notANumber();
};

void tst_SettingsConversions::flag_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("-1") << "-1" << true;
    QTest::newRow("2") << "2" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("-0") << "-0" << false;
    // Rounding comes before the test for zero, so 0.5 becomes 0 and gives false, while -0.5 below
    // becomes -1 and gives true.
    QTest::newRow("0.5") << "0.5" << false;
    QTest::newRow("0.9") << "0.9" << false;
    QTest::newRow("-0.5 rounds down to -1") << "-0.5" << true;
    QTest::newRow("-0.0") << "-0.0" << false;
    QTest::newRow("blanks around") << "  1 " << true;
    QTest::newRow("plus sign") << "+3" << true;
    QTest::newRow("trailing point") << "1." << true;
    QTest::newRow("leading point") << ".7" << false;
    QTest::newRow("many zeros") << "000" << false;
    QTest::newRow("beyond 16 bits is still a flag") << "99999999999999999999" << true;
}

void tst_SettingsConversions::flag() {
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(TextToFlag(text), expected);
}

void tst_SettingsConversions::integer_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // -1000000 stands for an overflow
    // The marker lies outside the range of qint16, so no value that TextToInteger returns can
    // equal it by accident.
    const int overflow = -1000000;
    QTest::newRow("plain") << "25" << 25;
    QTest::newRow("fraction rounds down") << "4.9" << 4;
    QTest::newRow("negative fraction rounds down") << "-4.1" << -5;
    QTest::newRow("negative whole") << "-4" << -4;
    QTest::newRow("greatest") << "32767" << 32767;
    // A double cannot hold this value and would round it to 32768, which overflows; the fraction
    // has to be dropped without that detour.
    QTest::newRow("greatest with fraction") << "32767.99999999999999999" << 32767;
    QTest::newRow("least") << "-32768" << -32768;
    QTest::newRow("leading zeros") << "0000000012" << 12;
    QTest::newRow("one too many") << "32768" << overflow;
    QTest::newRow("one too few") << "-32769" << overflow;
    // Rounding down gives -32769, one below the least value, although the whole part alone would
    // fit.
    QTest::newRow("least with fraction") << "-32768.5" << overflow;
    QTest::newRow("huge") << "123456789012345678901234567890" << overflow;
}

void tst_SettingsConversions::integer() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    try {
        const qint16 value = TextToInteger(text);
        QCOMPARE(int(value), expected);
    } catch (const AppError& error) {
        // Reached when the conversion throws: a row that expected a number fails here, before the
        // error number is looked at.
        QCOMPARE(expected, -1000000);
        QCOMPARE(error.number(), ErrorNumber::Overflow);
    }
}

void tst_SettingsConversions::notANumber_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("word") << "yes";
    QTest::newRow("sign only") << "-";
    QTest::newRow("point only") << ".";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("comma as decimal separator") << "1,5";
    QTest::newRow("exponent") << "1e3";
    QTest::newRow("digits then letters") << "12abc";
    QTest::newRow("blank inside") << "1 2";
    QTest::newRow("two signs") << "--1";
    QTest::newRow("tab") << "\t1";
    QTest::newRow("infinity") << "inf";
    // This counts as a digit in Unicode, yet the conversions must refuse it.
    QTest::newRow("arabic-indic digit") << QString(QChar(0x0661));
}

void tst_SettingsConversions::notANumber() {
    QFETCH(QString, text);
    for (const bool asFlag : {true, false}) {
        try {
            asFlag ? (void)TextToFlag(text) : (void)TextToInteger(text);
            QFAIL("no error raised");
        } catch (const AppError& error) {
            QCOMPARE(error.number(), ErrorNumber::TypeMismatch);
            QCOMPARE(error.description(), QStringLiteral("Type mismatch"));
        }
    }
}

QTEST_APPLESS_MAIN(tst_SettingsConversions)
#include "tst_SettingsConversions.moc"
