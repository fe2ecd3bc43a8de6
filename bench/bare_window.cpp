// The floor for the start-up: a Qt program that shows an empty main window, maximised,
// and quits once it has been painted. --report prints the same steps as startup_probe.
#include <QApplication>
#include <QMainWindow>

#include <cstring>

#include "bench/quit_after_paint.h"
#include "bench/step_report.h"

int main(int argc, char *argv[])
{
    const bench::StepReport steps;
    const bool report = argc > 1 && std::strcmp(argv[1], "--report") == 0;

    QApplication application(argc, argv);
    if (report)
        steps.print("application");
    QMainWindow window;
    if (report)
        steps.print("main window made");
    bench::QuitAfterPaint quit(&window, [&] {
        if (report)
            steps.print("main window painted");
        QCoreApplication::quit();
    });
    window.showMaximized();
    return application.exec();
}
