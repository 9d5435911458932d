#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace linetally::test {

inline QLineEdit* Box(QDialog& dialog, const QString& name) {
    auto* box = dialog.findChild<QLineEdit*>(name);
    if (box == nullptr) {
        qWarning("no text box %s", qPrintable(name));
    }
    return box;
}

// Runs the steps of a script on an open window, separated by ";":
//   box=text      replaces the box's text by typing text into it
//   Enter, Esc    the key, sent to the control with the focus
//   KeypadEnter   the keypad's Enter, sent to the control with the focus
//   @control      puts the focus on the control (a box or a button)
//   OK, Cancel    a click on the button
//   Close         the close box
//   ?box          the box has the focus and its whole (non-empty) text is selected
//   ?box==text    the box holds text
inline void RunSteps(QDialog& dialog, const QString& steps) {
    for (const QString& step : steps.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QWidget* focused = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
        if (step == QLatin1String("Enter")) {
            QTest::keyClick(focused, Qt::Key_Return);
        } else if (step == QLatin1String("KeypadEnter")) {
            QTest::keyClick(focused, Qt::Key_Enter, Qt::KeypadModifier);
        } else if (step.startsWith(QLatin1Char('@'))) {
            auto* control = dialog.findChild<QWidget*>(step.mid(1));
            QVERIFY2(control != nullptr, qPrintable(step));
            control->setFocus(Qt::TabFocusReason);
            QCOMPARE(dialog.focusWidget(), control);
        } else if (step == QLatin1String("Esc")) {
            QTest::keyClick(focused, Qt::Key_Escape);
        } else if (step == QLatin1String("OK") || step == QLatin1String("Cancel")) {
            auto* button = dialog.findChild<QPushButton*>(QLatin1String("cmd") + step);
            QVERIFY2(button != nullptr, qPrintable(step));
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (step == QLatin1String("Close")) {
            dialog.close();
        } else if (step.startsWith(QLatin1Char('?'))) {
            const QStringList parts = step.mid(1).split(QStringLiteral("=="));
            QLineEdit* box = Box(dialog, parts.first());
            QVERIFY2(box != nullptr, qPrintable(step));
            if (parts.size() == 2) {
                QCOMPARE(box->text(), parts.last());
            } else {
                QCOMPARE(dialog.focusWidget(), box);
                QVERIFY(!box->text().isEmpty());
                QCOMPARE(box->selectedText(), box->text());
            }
        } else {
            const qsizetype equals = step.indexOf(QLatin1Char('='));
            QLineEdit* box = equals > 0 ? Box(dialog, step.left(equals)) : nullptr;
            QVERIFY2(box != nullptr, qPrintable(step));
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClicks(box, step.mid(equals + 1));
        }
    }
}

} // namespace linetally::test
