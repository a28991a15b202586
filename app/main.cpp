#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "app/application.h"
#include "app/display.h"
#include "app/window_start.h"
#include "cli/command_line.h"
#include "window/pl.h"

int main(int argc, char** argv) {
    // Options and conversions need no display: they never reach the GUI application object.
    if (argc > 1) {
        return RunCommandLine(argc, argv);
    }
    // Qt aborts when no platform starts; instead the user learns why, and what works without.
    const std::vector<TPlatformTry> tried = TryPlatformsHere();
    if (!WindowOpens(tried)) {
        return ReportNoDisplay(tried, argc, argv);
    }
    KeepSessionBusFromLaunching();
    TApplication app(argc, argv);
    ReleaseDisplayProbes();  // Qt's own connection exists now
    const TWindowStart start(app);
    TPl window;
    window.show();
    const int status = app.exec();
    if (QGuiApplication::platformName() == u"wayland") {
        // Qt 6.4's Wayland display can deadlock tearing down its event thread, and the process
        // would never end. Nothing is left to save or hand over: end here.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
