// The yardstick for Reefwick's start-up: a bare Qt Widgets main window with
// a five-tab sheet, nothing else. bench/startup.sh starts both under the
// same X server and compares time to the first mapped window and memory.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTabWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    auto *tabs = new QTabWidget(&window);
    for (int page = 1; page <= 5; ++page)
        tabs->addTab(new QLabel(QStringLiteral("Page %1").arg(page)), QStringLiteral("%1. Page").arg(page));
    window.setCentralWidget(tabs);
    window.resize(460, 330);
    window.show();
    return app.exec();
}
