// The yardstick for the program's start-up cost: a plain Qt Widgets program of the same
// shape as Linetally's main window (a drop-down list, five buttons, ten labels in two bold
// sizes laid out to fit their text, a notification-area icon with a six-item menu, a
// one-second timer), shown and then ended as soon as the event loop runs. It does nothing
// else. Its labels are laid out to fit their text, as any real window's are: a yardstick
// that never measured a text would end before the font system was ever set up (with
// fontconfig, the larger part of any Qt program's start), and so would not be of the
// same shape as a window whose labels fit their text.
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MinimalWidgets"));
    const QIcon icon(QStringLiteral(LINETALLY_BENCH_ICON));
    QApplication::setWindowIcon(icon);
    QApplication::setQuitOnLastWindowClosed(false);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    auto* grid = new QGridLayout(&window);
    auto* combo = new QComboBox(&window);
    combo->addItems({QStringLiteral("First"), QStringLiteral("Second")});
    grid->addWidget(new QLabel(QStringLiteral("&Connections:"), &window), 0, 0, 1, 2);
    grid->addWidget(combo, 1, 0, 1, 4);
    const char* const buttons[] = {"C&onnect", "&Start", "&History", "Se&ttings...", "H&ide"};
    for (int i = 0; i < 5; ++i)
        grid->addWidget(new QPushButton(QString::fromLatin1(buttons[i]), &window), i == 0 ? 1 : 2, i == 0 ? 4 : i - 1);
    for (int i = 0; i < 8; ++i) {
        auto* label = new QLabel(QStringLiteral("Label number %1").arg(i), &window);
        label->setTextFormat(Qt::PlainText);
        QFont font = label->font();
        font.setPointSizeF(i % 2 ? 9.75 : 8.25);
        font.setBold(true);
        label->setFont(font);
        if (i % 2) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
            label->setPalette(palette);
        }
        grid->addWidget(label, 3 + i / 2, i % 2 ? 2 : 0, 1, 2);
    }
    window.setFixedSize(window.sizeHint());

    QMenu menu;
    for (const char* caption : {"C&onnect", "&Start", "&History", "Se&ttings...", "H&ide", "E&xit"})
        menu.addAction(QString::fromLatin1(caption));
    QSystemTrayIcon tray(icon);
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        tray.setContextMenu(&menu);
        tray.setToolTip(QStringLiteral("Minimal"));
        tray.show();
    }

    QTimer clock;
    clock.setInterval(1000);
    QObject::connect(&clock, &QTimer::timeout, &window, [] {});
    clock.start();

    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
