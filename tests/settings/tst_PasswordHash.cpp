#include "settings/PasswordHash.h"

#include <QTest>

using namespace linetally;

class tst_PasswordHash : public QObject {
    Q_OBJECT
private slots:
    void storedFormChecks_data();
    void storedFormChecks();
    void twoHashesOfOnePasswordDiffer();
    void storedFormIsNeverTakenForAPassword();
    void legacyValueComparedExactly_data();
    void legacyValueComparedExactly();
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
    QTest::newRow("empty password, empty typed") << ""
                                                 << "" << true;
    QTest::newRow("empty password, text typed") << ""
                                                << "x" << false;
    QTest::newRow("text password, empty typed") << "x"
                                                << "" << false;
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
    QVERIFY(first != second);
    QVERIFY(CheckPassword(QStringLiteral("same"), first));
    QVERIFY(CheckPassword(QStringLiteral("same"), second));
}

void tst_PasswordHash::storedFormIsNeverTakenForAPassword() {
    const QString stored = HashPassword(QStringLiteral("pw"));
    QVERIFY(!CheckPassword(stored, stored));
    // A damaged stored form refuses everything rather than comparing as plain text.
    const QString damaged = QStringLiteral("$argon2id$garbage");
    QVERIFY(IsStoredPasswordForm(damaged));
    QVERIFY(!CheckPassword(damaged, damaged));
    QVERIFY(!CheckPassword(QString(), damaged));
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
    QVERIFY(!IsStoredPasswordForm(stored));
    QCOMPARE(CheckPassword(typed, stored), accepted);
}

QTEST_APPLESS_MAIN(tst_PasswordHash)
#include "tst_PasswordHash.moc"
