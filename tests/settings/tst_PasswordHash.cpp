/*
 * Runs HashPassword, IsStoredPasswordForm and CheckPassword over fresh hashes, plain stored values
 * and stored forms altered by hand. The tests of refusals hand CheckPassword a
 * RecordingKeyDerivation through CheckError, which shows both the error number and whether the
 * derivation was reached at all. The remaining tests compare only the accepted or refused result.
 * No test leaves state for another, so they can run singly or in any order.
 */
#include "common/AppError.h"
#include "fakes/RecordingKeyDerivation.h"
#include "settings/PasswordHash.h"

#include <QTest>

using namespace linetally;
using linetally::test::RecordingKeyDerivation;

namespace {

// The number of the error CheckPassword raises; 0 when it raises none.
int CheckError(const QString& typed, const QString& stored, KeyDerivation& derivation, bool* matched = nullptr) {
    try {
        const bool result = CheckPassword(typed, stored, derivation);
        // Written only when no error was raised, so the caller's starting value survives a
        // refusal; storedFormCost relies on that.
        if (matched != nullptr)
            *matched = result;
        return 0;
    } catch (const AppError& error) {
        return error.number();
    }
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data fills the table
// whose rows the slot of the same name then fetches one by one.
class tst_PasswordHash : public QObject {
    Q_OBJECT
private slots:
    void storedFormChecks_data();
    void storedFormChecks();
    void twoHashesOfOnePasswordDiffer();
    void storedFormIsNeverTakenForAPassword();
    void legacyValueComparedExactly_data();
    void legacyValueComparedExactly();
    void storedFormCost_data();
    void storedFormCost();
};

void tst_PasswordHash::storedFormChecks_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("same text") << "Secret1"
                               << "Secret1" << true;
    QTest::newRow("other letter case") << "Secret1"
                                       << "secret1" << false;
    QTest::newRow("prefix only") << "Secret1"
                                 << "Secret" << false;
    QTest::newRow("trailing blank") << "Secret1"
                                    << "Secret1 " << false;
    // An empty password is hashed like any other: its stored form carries the prefix too and
    // accepts only an empty typed text.
    QTest::newRow("empty password, empty typed") << ""
                                                 << "" << true;
    QTest::newRow("empty password, text typed") << ""
                                                << "x" << false;
    QTest::newRow("text password, empty typed") << "x"
                                                << "" << false;
    // These letters lie outside Latin-1. A lossy conversion could turn each into the same
    // replacement character, and then the next row, which differs only in its first letter, would
    // be accepted.
    QTest::newRow("non-latin text") << QString::fromUtf8("пароль€") << QString::fromUtf8("пароль€") << true;
    QTest::newRow("non-latin, other case") << QString::fromUtf8("пароль€") << QString::fromUtf8("Пароль€") << false;
}

void tst_PasswordHash::storedFormChecks() {
    QFETCH(QString, password);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    const QString stored = HashPassword(password);
    QVERIFY(stored.startsWith(QStringLiteral("$argon2id$")));
    QVERIFY(IsStoredPasswordForm(stored));
    QCOMPARE(CheckPassword(typed, stored), accepted);
}

void tst_PasswordHash::twoHashesOfOnePasswordDiffer() {
    const QString first = HashPassword(QStringLiteral("same"));
    const QString second = HashPassword(QStringLiteral("same"));
    // The same text gives two stored forms, so a check must work from what the stored form holds;
    // hashing the typed text anew and comparing the results would fail.
    QVERIFY(first != second);
    QVERIFY(CheckPassword(QStringLiteral("same"), first));
    QVERIFY(CheckPassword(QStringLiteral("same"), second));
}

void tst_PasswordHash::storedFormIsNeverTakenForAPassword() {
    const QString stored = HashPassword(QStringLiteral("pw"));
    // Both arguments are equal here, so a plain comparison would accept them.
    QVERIFY(!CheckPassword(stored, stored));
    // A damaged stored form refuses everything rather than comparing as plain text.
    const QString damaged = QStringLiteral("$argon2id$garbage");
    QVERIFY(IsStoredPasswordForm(damaged));
    RecordingKeyDerivation derivation;
    QCOMPARE(CheckError(damaged, damaged, derivation), 321);
    QCOMPARE(CheckError(QString(), damaged, derivation), 321);
    // Neither call got as far as the derivation: the text of the form alone was enough to refuse
    // it.
    QVERIFY(derivation.asked().isEmpty());
}

void tst_PasswordHash::legacyValueComparedExactly_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("equal") << "OldPass"
                           << "OldPass" << true;
    QTest::newRow("other letter case") << "OldPass"
                                       << "oldpass" << false;
    QTest::newRow("longer") << "OldPass"
                            << "OldPass1" << false;
    QTest::newRow("empty both") << ""
                                << "" << true;
    QTest::newRow("empty typed") << "OldPass"
                                 << "" << false;
}

void tst_PasswordHash::legacyValueComparedExactly() {
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    // Makes sure the row takes the plain comparison; a value with the stored form's prefix would
    // test the other path.
    QVERIFY(!IsStoredPasswordForm(stored));
    QCOMPARE(CheckPassword(typed, stored), accepted);
}

// A stored form is checked only when its parameters lie within what the program writes, with
// room to spare; anything else was changed outside the program and is refused before any key
// derivation runs, whatever memory or time it asks for.
void tst_PasswordHash::storedFormCost_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("checked"); // handed to the key derivation

    const QString own = HashPassword(QStringLiteral("pw"));
    QVERIFY(own.startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$")));
    // The searched prefix is 17 characters long, so the search starts behind the "$" before "m="
    // and finds the one after "p=1". The tail is that "$" with the salt and hash behind it.
    const QString tail = own.mid(own.indexOf(QLatin1String("$"), QStringLiteral("$argon2id$v=19$m=").size()));
    const auto withCost = [&tail](const char* cost) {
        return QStringLiteral("$argon2id$v=19$") + QLatin1String(cost) + tail;
    };
    QTest::newRow("the program's own") << own << true;
    // Memory is counted in KiB: 262144 is 256 MiB and still accepted, while 262145 two rows below
    // is refused.
    QTest::newRow("at the limits") << withCost("m=262144,t=10,p=1") << true;
    QTest::newRow("4 GiB of memory") << withCost("m=4194304,t=2,p=1") << false;
    QTest::newRow("one KiB past the limit") << withCost("m=262145,t=2,p=1") << false;
    QTest::newRow("4000 passes") << withCost("m=65536,t=4000,p=1") << false;
    QTest::newRow("two lanes") << withCost("m=65536,t=2,p=2") << false;
    // The number is larger than 18446744073709551615, the highest 64-bit value, so it must be
    // refused rather than wrapped or cut to something small.
    QTest::newRow("beyond 64 bits") << withCost("m=99999999999999999999,t=2,p=1") << false;
    // A lenient number conversion would read this as the permitted 65536, so the spelling has to
    // be checked as well as the value.
    QTest::newRow("leading sign") << withCost("m=+65536,t=2,p=1") << false;
    QTest::newRow("parameters in another order") << withCost("t=2,m=65536,p=1") << false;
    QTest::newRow("no version") << QString(own).remove(QStringLiteral("v=19$")) << false;
    QTest::newRow("text after the hash") << own + QStringLiteral("$m=4194304") << false;
}

void tst_PasswordHash::storedFormCost() {
    QFETCH(QString, stored);
    QFETCH(bool, checked);
    // Stands in for the derivation: a form at the limits would take seconds and 256 MiB.
    RecordingKeyDerivation derivation;
    derivation.answer = true;
    bool matched = false;
    // The fake answers true, so a checked row ends with no error, one request holding the form's
    // bytes, and a match. A refused row ends with 321, no request, and matched still false.
    QCOMPARE(CheckError(QStringLiteral("pw"), stored, derivation, &matched), checked ? 0 : 321);
    QCOMPARE(derivation.asked(), checked ? QByteArrayList{stored.toLatin1()} : QByteArrayList{});
    QCOMPARE(matched, checked);
}

QTEST_APPLESS_MAIN(tst_PasswordHash)
#include "tst_PasswordHash.moc"
