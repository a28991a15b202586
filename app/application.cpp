#include "app/application.h"

#include <QClipboard>
#include <QFileInfo>
#include <QString>

#include "ui/error_sink.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(ApplicationTitle(QString::fromLocal8Bit(argc > 0 ? argv[0] : "")));
    // Ties the window to its menu entry and icon on desktops that match by file name.
    setDesktopFileName(QStringLiteral("sk.varnel.Varnel"));
    // On X11 Qt hands every selection it still owns to a clipboard manager at exit and waits
    // for it, up to 5 s. A copied amount is worth that wait; the text last selected in a field
    // (the PRIMARY selection) is not, so it goes when the window has closed.
    connect(this, &QCoreApplication::aboutToQuit, this, [] {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard->ownsSelection()) {
            clipboard->clear(QClipboard::Selection);
        }
    });
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    // Handlers report their own errors (Guarded); this catches only what one let through, and
    // only where Qt's frames can be unwound (not on 32-bit ARM).
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentError();
    }
    return false;
}

QString ApplicationTitle(const QString& executablePath) {
    QString name = executablePath.section(QLatin1Char('/'), -1);
    name = name.section(QLatin1Char('.'), 0, 0);
    if (name.size() > 1) {
        name = name.left(1) + name.mid(1).toLower();
    }
    return name;
}

void KeepSessionBusFromLaunching() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"))) {
        return;
    }
    // An address of no transport: connecting fails at once, and nothing is launched.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
