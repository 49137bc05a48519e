// The yardstick for Karvello's start-up: a bare Qt main window with a menu bar,
// built with the same Qt, shown and (with QuitAfterFirstPaint.cpp) ended once painted.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &application, &QApplication::quit);
    window.resize(900, 600);
    window.show();
    return QApplication::exec();
}
