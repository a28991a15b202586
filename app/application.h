#pragma once

#include <QApplication>

// The application object. An exception that escapes an event handler ends that handler
// and is reported in the error box; the program then runs on.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The title shown on error boxes: the executable's file name without its folder and without
// everything from its first full stop on, every character after the first in lower case.
QString ApplicationTitle(const QString& executablePath);

// With no session bus named in the environment, libdbus starts one of its own when Qt's
// accessibility bridge first asks for it (D-Bus autolaunch: a dbus-launch and a dbus-daemon
// that outlive the window, and a file under ~/.dbus). The bus of the user's session manager,
// which libdbus finds in XDG_RUNTIME_DIR, is still used; without one, no bus is asked for, and
// the bridge stays quiet. Call before the application object exists.
void KeepSessionBusFromLaunching();
