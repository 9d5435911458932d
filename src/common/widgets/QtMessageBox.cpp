/*
 * Shows a message either with show(), which waits in a nested event loop until the box is
 * dismissed, or with open(), which returns at once. In unattended mode both write to stderr
 * instead. m_waiting holds the boxes inside show(), so that setUnattended() can end them, and
 * m_open finds the boxes of open() by caption and text.
 */
#include "QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextStream>
#include <utility>

namespace linetally {

namespace {

// The null character keeps caption "a" with text "bc" apart from caption "ab" with text "c".
QString BoxKey(const QString& text, const QString& caption) { return caption + QChar(0) + text; }

} // namespace

QtMessageBox::~QtMessageBox() {
    // Deleting a box runs the destroyed handler, which removes its key from m_open; emptying
    // m_open first keeps that from disturbing this loop.
    const QHash<QString, QPointer<QMessageBox>> boxes = std::exchange(m_open, {});
    for (const QPointer<QMessageBox>& box : boxes) {
        delete box.data();
    }
}

bool QtMessageBox::WriteUnattended(const QString& text, const QString& caption) const {
    if (!m_unattended) {
        return false;
    }
    QTextStream(stderr) << caption << ": " << QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                        << '\n';
    return true;
}

void QtMessageBox::setUnattended(bool unattended) {
    m_unattended = unattended;
    if (!unattended) {
        return;
    }
    for (const QPointer<QMessageBox>& box : std::as_const(m_waiting)) {
        if (box) {
            WriteUnattended(box->text(), box->windowTitle());
            // done() makes the exec() in show() return; show() takes its box off m_waiting only
            // after that.
            box->done(QMessageBox::Ok);
        }
    }
}

void QtMessageBox::show(const QString& text, const QString& caption) {
    if (WriteUnattended(text, caption)) {
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setAccessibleName(caption);
    m_waiting.append(&box);
    box.exec();
    m_waiting.removeAll(&box);
}

void QtMessageBox::open(const QString& text, const QString& caption) {
    if (WriteUnattended(text, caption)) {
        return;
    }
    const QString key = BoxKey(text, caption);
    if (const QPointer<QMessageBox> shown = m_open.value(key); !shown.isNull()) {
        return; // the same message is still on screen
    }
    // No parent: the main window may be hidden, and closing the box must not wait for it.
    auto* box = new QMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box->setAccessibleName(caption);
    // Closing deletes the box, and the destroyed handler then frees the key, so the same message
    // can be shown again.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    m_open.insert(key, box);
    QObject::connect(box, &QObject::destroyed, box, [this, key] { m_open.remove(key); });
    box->show();
}

int QtMessageBox::openBoxes() const {
    int count = 0;
    for (const QPointer<QMessageBox>& box : m_open) {
        count += box.isNull() ? 0 : 1;
    }
    return count;
}

} // namespace linetally
