#include "QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextStream>

namespace linetally {

void QtMessageBox::show(const QString& text, const QString& caption) {
    if (m_unattended) {
        QTextStream(stderr) << caption << ": " << QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                            << '\n';
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setAccessibleName(caption);
    box.exec();
}

} // namespace linetally
