// The floor for the start-up: a Qt program that shows an empty main window, maximised,
// and quits once it has been painted.
#include <QApplication>
#include <QMainWindow>

#include "bench/quit_after_paint.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    bench::QuitAfterPaint quit(&window);
    window.showMaximized();
    return application.exec();
}
