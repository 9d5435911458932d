/*
 * Checks that Ras passes entry names, active connections and hang-up requests between its caller
 * and a dial-up service, with a limit of 256 items for each list. Each test sets the results of a
 * FakeDialupService, builds a Ras on it and calls one method. The list calls return their data
 * through reference arguments, so these are filled with old values beforehand: success must
 * replace them completely and failure must leave them untouched.
 */
#include "dialup/Ras.h"
#include "fakes/FakeDialupService.h"

#include <QTest>

using namespace linetally;
using namespace linetally::test;
using namespace Qt::StringLiterals;

namespace {

QStringList Names(int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) {
        names << QStringLiteral("Entry %1").arg(i);
    }
    return names;
}

// Numbers the handles from 1000 in list order, so a test can tell from a handle which position it
// came from, even when two names are equal.
QList<ActiveConnection> Connections(const QStringList& names) {
    QList<ActiveConnection> connections;
    for (qsizetype i = 0; i < names.size(); ++i) {
        connections.append({names.at(i), static_cast<qint32>(1000 + i)});
    }
    return connections;
}

// Exactly 256 characters, the length that the tables expect to come back without being cut.
const QString LongName = QString(256, u'n');

} // namespace

class TestRas : public QObject {
    Q_OBJECT

private slots:
    void getEntryNames_data();
    void getEntryNames();
    void getEntryNamesFailureKeepsOutArguments_data();
    void getEntryNamesFailureKeepsOutArguments();
    void getActiveConnections_data();
    void getActiveConnections();
    void getActiveConnectionsFailureKeepsOutArguments_data();
    void getActiveConnectionsFailureKeepsOutArguments();
    void hangUpHandle_data();
    void hangUpHandle();
};

void TestRas::getEntryNames_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected");
    // An empty phonebook is a success with a count of 0, unlike an empty list of active
    // connections, which counts as a failure below.
    QTest::newRow("empty phonebook") << QStringList{} << QStringList{};
    QTest::newRow("order kept") << QStringList{u"Zeta"_s, u"Alpha"_s} << QStringList{u"Zeta"_s, u"Alpha"_s};
    QTest::newRow("256-character name whole") << QStringList{LongName} << QStringList{LongName};
    // The size 5 keeps the zero character and the text after it in the input. Only the part before
    // the zero, "ab", may come out.
    QTest::newRow("cut at NUL") << QStringList{QString::fromLatin1("ab\0cd", 5)} << QStringList{u"ab"_s};
    QTest::newRow("256 entries fit") << Names(256) << Names(256);
}

void TestRas::getEntryNames() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);
    FakeDialupService service;
    service.entries = entries;
    Ras ras(service);
    // Two old items and a count of 99 show whether the call replaces the list or merely appends to
    // it.
    QStringList names{u"stale"_s, u"items"_s};
    qint32 count = 99;
    QVERIFY(ras.GetEntryNames(names, count));
    QCOMPARE(names, expected);
    QCOMPARE(count, expected.size());
}

void TestRas::getEntryNamesFailureKeepsOutArguments_data() {
    QTest::addColumn<std::optional<QStringList>>("entries");
    QTest::newRow("listing failed") << std::optional<QStringList>();
    // One more than the limit fails as a whole: the caller gets no list shortened to 256.
    QTest::newRow("257 entries") << std::optional<QStringList>(Names(257));
}

void TestRas::getEntryNamesFailureKeepsOutArguments() {
    QFETCH(std::optional<QStringList>, entries);
    FakeDialupService service;
    service.entries = entries;
    Ras ras(service);
    QStringList names{u"kept"_s};
    qint32 count = 7;
    QVERIFY(!ras.GetEntryNames(names, count));
    QCOMPARE(names, QStringList{u"kept"_s});
    QCOMPARE(count, 7);
}

void TestRas::getActiveConnections_data() {
    QTest::addColumn<QStringList>("active");
    QTest::newRow("one") << QStringList{u"Provider"_s};
    // The repeated B must stay as two connections. Their handles, 1000 and 1002, are what tells
    // them apart.
    QTest::newRow("order kept") << QStringList{u"B"_s, u"A"_s, u"B"_s};
    QTest::newRow("256-character name whole") << QStringList{LongName};
    QTest::newRow("256 connections fit") << Names(256);
}

void TestRas::getActiveConnections() {
    QFETCH(QStringList, active);
    FakeDialupService service;
    service.active = Connections(active);
    Ras ras(service);
    QStringList names{u"stale"_s};
    // Four old handles are more than the one or three of the first rows, so a call that only
    // overwrote the front would leave some behind and fail the size check.
    QList<qint32> handles{-1, -1, -1, -1};
    qint32 count = 99;
    QVERIFY(ras.GetActiveConnections(names, handles, count));
    QCOMPARE(names, active);
    QCOMPARE(count, active.size());
    QCOMPARE(handles.size(), active.size());
    for (qsizetype i = 0; i < handles.size(); ++i) {
        // Each handle must still stand at the same index as its name, since callers can match the
        // two lists only by position.
        QCOMPARE(handles.at(i), 1000 + i);
    }
}

void TestRas::getActiveConnectionsFailureKeepsOutArguments_data() {
    QTest::addColumn<std::optional<QList<ActiveConnection>>>("connections");
    QTest::newRow("listing failed") << std::optional<QList<ActiveConnection>>();
    // The service answered properly here, with an empty list, and the call must still return false
    // and leave the arguments alone.
    QTest::newRow("no connection active") << std::optional<QList<ActiveConnection>>(QList<ActiveConnection>{});
    QTest::newRow("257 connections") << std::optional<QList<ActiveConnection>>(Connections(Names(257)));
}

void TestRas::getActiveConnectionsFailureKeepsOutArguments() {
    QFETCH(std::optional<QList<ActiveConnection>>, connections);
    FakeDialupService service;
    service.active = connections;
    Ras ras(service);
    QStringList names{u"kept"_s};
    QList<qint32> handles{42};
    qint32 count = 1;
    // All three arguments are checked after the failure, so a call that fills one of them before
    // it finds the error is caught.
    QVERIFY(!ras.GetActiveConnections(names, handles, count));
    QCOMPARE(names, QStringList{u"kept"_s});
    QCOMPARE(handles, QList<qint32>{42});
    QCOMPARE(count, 1);
}

void TestRas::hangUpHandle_data() {
    QTest::addColumn<bool>("serviceResult");
    QTest::newRow("accepted") << true;
    QTest::newRow("refused") << false;
}

void TestRas::hangUpHandle() {
    QFETCH(bool, serviceResult);
    FakeDialupService service;
    service.hangUpSucceeds = serviceResult;
    Ras ras(service);
    QCOMPARE(ras.HangUpHandle(31337), serviceResult);
    // The service must have received this one handle, unchanged and exactly once, whether it
    // accepted or refused. A refusal is passed on and not tried again.
    QCOMPARE(service.hungUp, QList<qint32>{31337});
}

QTEST_GUILESS_MAIN(TestRas)
#include "tst_Ras.moc"
