// The real message box: boxes that do not wait, one per message; nothing waits once nobody is
// there to answer.
#include "common/widgets/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace linetally;

namespace {

QList<QMessageBox*> VisibleBoxes() {
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
            boxes.append(box);
        }
    }
    return boxes;
}

} // namespace

class tst_QtMessageBox : public QObject {
    Q_OBJECT
private slots:
    void openReturnsAndDoesNotStack();
    void unattendedOpensNothing();
    void unattendedAnswersTheBoxThatWaits();
};

void tst_QtMessageBox::openReturnsAndDoesNotStack() {
    QtMessageBox messages;
    messages.open(QStringLiteral("Error number: 3024\r\nDescription: gone"), QStringLiteral("Linetally 1.0"));
    QCOMPARE(VisibleBoxes().size(), 1);
    QMessageBox* first = VisibleBoxes().first();
    QCOMPARE(first->windowTitle(), "Linetally 1.0");
    QCOMPARE(first->text(), "Error number: 3024\r\nDescription: gone");
    QVERIFY(!first->isModal());

    // The same message again while its box is open: still one box. Another message: a second.
    messages.open(QStringLiteral("Error number: 3024\r\nDescription: gone"), QStringLiteral("Linetally 1.0"));
    QCOMPARE(VisibleBoxes().size(), 1);
    messages.open(QStringLiteral("Error number: 3022\r\nDescription: not added"), QStringLiteral("Linetally 1.0"));
    QCOMPARE(VisibleBoxes().size(), 2);
    QCOMPARE(messages.openBoxes(), 2);

    // Once the user has closed it, the same message opens a box again.
    qobject_cast<QPushButton*>(first->button(QMessageBox::Ok))->click();
    QTRY_COMPARE(messages.openBoxes(), 1);
    QCOMPARE(VisibleBoxes().size(), 1);
    messages.open(QStringLiteral("Error number: 3024\r\nDescription: gone"), QStringLiteral("Linetally 1.0"));
    QCOMPARE(VisibleBoxes().size(), 2);
}

void tst_QtMessageBox::unattendedOpensNothing() {
    QtMessageBox messages;
    messages.setUnattended(true);
    messages.open(QStringLiteral("Error number: 3024"), QStringLiteral("Linetally 1.0"));
    messages.show(QStringLiteral("Error number: 3024"), QStringLiteral("Linetally 1.0"));
    QVERIFY(VisibleBoxes().isEmpty());
    QCOMPARE(messages.openBoxes(), 0);
}

// The program ends unattended (the desktop logs out) while a box waits for the user: the box
// closes as OK would, and show() returns.
void tst_QtMessageBox::unattendedAnswersTheBoxThatWaits() {
    QtMessageBox messages;
    int waiting = 0;
    QTimer::singleShot(0, [&] {
        waiting = static_cast<int>(VisibleBoxes().size());
        messages.setUnattended(true);
    });
    // However the test fails, the box goes, so nothing blocks.
    bool closedByTheTest = false;
    QTimer guard;
    guard.setSingleShot(true);
    guard.callOnTimeout([&] {
        closedByTheTest = true;
        for (QMessageBox* box : VisibleBoxes())
            box->done(QMessageBox::Ok);
    });
    guard.start(10000);
    messages.show(QStringLiteral("Error number: 321"), QStringLiteral("Linetally 1.0"));
    QCOMPARE(waiting, 1);
    QVERIFY(!closedByTheTest);
    QVERIFY(VisibleBoxes().isEmpty());
}

QTEST_MAIN(tst_QtMessageBox)
#include "tst_QtMessageBox.moc"
