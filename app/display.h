#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Whether the window can be opened where the program starts, decided before any GUI
// application object exists: Qt ends the process with abort() when no platform plugin starts.

enum class TWindowSystem { X11, Wayland, Other };

// What the environment says about the display.
struct TDisplaySetup {
    QString Platform;    // QT_QPA_PLATFORM: platforms to try, separated by ";", each with options
    QString X11Display;  // DISPLAY
    QString WaylandDisplay;       // WAYLAND_DISPLAY
    bool WaylandSession = false;  // XDG_SESSION_TYPE is wayland

    static TDisplaySetup FromEnvironment();
};

// One platform Qt would try, and what stops it.
struct TPlatformTry {
    enum class TResult { Starts, NotInstalled, NoConnection };
    QString Platform;  // the plugin's name: "xcb", "wayland", "offscreen", ...
    TWindowSystem System = TWindowSystem::Other;
    QString Display;  // the display it connects to, for X11 and Wayland
    TResult Result = TResult::Starts;
};

// The platforms tried in Qt's order until one starts; the window opens if the last one does.
// None tried: nothing names a display at all. installed says whether a platform plugin is
// there; connects whether a display of that window system answers.
std::vector<TPlatformTry> TryPlatforms(
    const TDisplaySetup& setup, const std::function<bool(const QString& platform)>& installed,
    const std::function<bool(TWindowSystem system, const QString& display)>& connects);

bool WindowOpens(const std::vector<TPlatformTry>& tried);

// Whether a platform plugin answering to platform is installed where Qt looks for plugins.
bool PlatformInstalled(const QString& platform);
// Whether a display of system answers, through the window system's own client library; an X
// display that has not answered within 2 s does not. An X connection that answered stays open
// until ReleaseDisplayProbes, so the server cannot reset between the check and Qt's own
// connection; a Wayland one is closed again at once.
bool DisplayAnswers(TWindowSystem system, const QString& display);

// Closes the connections DisplayAnswers kept; called once the GUI application object exists.
void ReleaseDisplayProbes();

// TryPlatforms with this process's environment, plugins and displays.
std::vector<TPlatformTry> TryPlatformsHere();

// Why the window cannot open, what was tried, and that the command line needs no display; for
// program, the name the program was called by. In the installed language, one line each.
QString NoDisplayMessage(const std::vector<TPlatformTry>& tried, const QString& program);

// Writes NoDisplayMessage to standard error in the desktop's language; returns the exit status,
// 1. Makes its own application object, so no other may exist.
int ReportNoDisplay(const std::vector<TPlatformTry>& tried, int argc, char** argv);
