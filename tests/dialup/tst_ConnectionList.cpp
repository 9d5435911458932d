#include "dialup/ConnectionList.h"

#include <QComboBox>
#include <QtTest>

using namespace linetally;

// The copy the history window and the plan take of the main window's list, read from a combo
// box filled as the main window fills it (the settings window's error 381 for an empty list:
// tst_frmSettings).
class tst_ConnectionList : public QObject {
    Q_OBJECT
private slots:
    void copy_data();
    void copy();
};

void tst_ConnectionList::copy_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<qint32>>("itemData");
    QTest::addColumn<bool>("noEntries");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("entries, one online") << QStringList{"Home ISP", "Work"} << QList<qint32>{-1, 7} << false
                                         << QStringList{"Home ISP", "Work"};
    QTest::newRow("no-entries item") << QStringList{ConnectionList::NoEntries()} << QList<qint32>{-5} << true
                                     << QStringList{};
    QTest::newRow("empty list") << QStringList{} << QList<qint32>{} << true << QStringList{};
    // Only the first item's marker counts, as the windows read it.
    QTest::newRow("marker after the first item")
        << QStringList{"A", "B"} << QList<qint32>{-1, -5} << false << QStringList{"A", "B"};
}

void tst_ConnectionList::copy() {
    QFETCH(QStringList, items);
    QFETCH(QList<qint32>, itemData);
    QFETCH(bool, noEntries);
    QFETCH(QStringList, names);
    QComboBox main;
    for (int i = 0; i < items.size(); ++i)
        main.addItem(items.at(i), QVariant::fromValue<qint32>(itemData.at(i)));
    const ConnectionList copy = ConnectionList::CopyOf(*main.model(), ConnectionList::WhenEmpty::NoEntries);
    QCOMPARE(copy.noEntries(), noEntries);
    QCOMPARE(copy.names(), names);
}

QTEST_MAIN(tst_ConnectionList)
#include "tst_ConnectionList.moc"
