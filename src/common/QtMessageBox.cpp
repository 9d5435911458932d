#include "QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace linetally {

void QtMessageBox::show(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setAccessibleName(caption);
    box.exec();
}

} // namespace linetally
