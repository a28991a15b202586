#include "app/display.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QPluginLoader>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "translations/language.h"
#include "translations/translations.h"

// An unset variable and an empty one both end up as an empty string, which the later checks treat
// as "not given".
TDisplaySetup TDisplaySetup::FromEnvironment() {
    TDisplaySetup setup;
    setup.Platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    setup.X11Display = qEnvironmentVariable("DISPLAY");
    setup.WaylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    setup.WaylandSession = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    return setup;
}

namespace {

// The prefix test also takes in variants such as "wayland-egl". A name of neither kind keeps
// TWindowSystem::Other and an empty display, which later spares it the connection test.
TPlatformTry Candidate(const QString& platform, const TDisplaySetup& setup) {
    TPlatformTry candidate;
    candidate.Platform = platform;
    if (platform == QLatin1String("xcb")) {
        candidate.System = TWindowSystem::X11;
        candidate.Display = setup.X11Display;
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        candidate.System = TWindowSystem::Wayland;
        candidate.Display = setup.WaylandDisplay;
    }
    return candidate;
}

}  // namespace

// For example, with WAYLAND_DISPLAY and DISPLAY both set, no platform named and only X11
// answering, the result is wayland with NoConnection, then xcb with Starts.
std::vector<TPlatformTry> TryPlatforms(
    const TDisplaySetup& setup, const std::function<bool(const QString& platform)>& installed,
    const std::function<bool(TWindowSystem system, const QString& display)>& connects) {
    // Qt's order: the platforms named, each with its options after ":"; otherwise Wayland in a
    // Wayland session, then X11 where a display is set.
    std::vector<TPlatformTry> candidates;
    if (!setup.Platform.isEmpty()) {
        for (const QString& named : setup.Platform.split(u';', Qt::SkipEmptyParts)) {
            // Cuts the options off: "xcb:name=value" is looked up as "xcb".
            candidates.push_back(Candidate(named.section(u':', 0, 0), setup));
        }
    } else {
        // In a Wayland session without WAYLAND_DISPLAY the candidate carries an empty display
        // name, which DisplayAnswers takes as the default display.
        if (!setup.WaylandDisplay.isEmpty() || setup.WaylandSession) {
            candidates.push_back(Candidate(QStringLiteral("wayland"), setup));
        }
        if (!setup.X11Display.isEmpty()) {
            candidates.push_back(Candidate(QStringLiteral("xcb"), setup));
        }
    }
    std::vector<TPlatformTry> tried;
    for (TPlatformTry& candidate : candidates) {
        // The plugin is checked first, so no connection is attempted for a platform that Qt could
        // not load anyway. A candidate that passes both tests keeps its initial Starts.
        if (!installed(candidate.Platform)) {
            candidate.Result = TPlatformTry::TResult::NotInstalled;
        } else if (candidate.System != TWindowSystem::Other &&
                   !connects(candidate.System, candidate.Display)) {
            candidate.Result = TPlatformTry::TResult::NoConnection;
        }
        // The entry is copied here, so its Result has to be final by now. Stopping after the first
        // success means that only the last entry can be Starts, which WindowOpens relies on.
        tried.push_back(candidate);
        if (candidate.Result == TPlatformTry::TResult::Starts) {
            break;
        }
    }
    return tried;
}

bool WindowOpens(const std::vector<TPlatformTry>& tried) {
    return !tried.empty() && tried.back().Result == TPlatformTry::TResult::Starts;
}

// Goes through the folder from the environment first, then the platforms subfolder of each Qt
// library path, and stops at the first plugin whose keys include the name. A folder that does not
// exist lists no files and is simply passed over.
bool PlatformInstalled(const QString& platform) {
    QStringList folders;
    const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!own.isEmpty()) {
        folders << own;
    }
    for (const QString& path : QCoreApplication::libraryPaths()) {
        folders << path + QStringLiteral("/platforms");
    }
    // Both sides are compared in lower case, so "XCB" finds the key "xcb".
    const QString wanted = platform.toLower();
    for (const QString& folder : folders) {
        const QDir dir(folder);
        QStringList files = dir.entryList(QDir::Files);
        // A plugin's file is named after its platform (libqxcb.so): those are read first, and
        // the others only when none of them answers to the name.
        std::stable_partition(files.begin(), files.end(),
                              [&wanted](const QString& file) { return file.contains(wanted); });
        for (const QString& file : files) {
            // Only the plugin's metadata is read; the library is not loaded.
            const QJsonArray keys = QPluginLoader(dir.filePath(file))
                                        .metaData()
                                        .value(QLatin1String("MetaData"))
                                        .toObject()
                                        .value(QLatin1String("Keys"))
                                        .toArray();
            // A file without plugin metadata yields an empty array through the chain above, so it
            // counts as no match rather than an error.
            for (const auto& key : keys) {
                if (key.toString().toLower() == wanted) {
                    return true;
                }
            }
        }
    }
    return false;
}

namespace {

// A display check's X connection, kept open until ReleaseDisplayProbes: an X server that
// resets when its last client leaves (Xvfb does, and so do many X servers of a login screen)
// would be resetting just when Qt connects, and Qt then ends the process.
struct TProbe {
    void* Library = nullptr;
    void* Connection = nullptr;
    void (*Disconnect)(void*) = nullptr;
};
std::vector<TProbe> g_probes;

// How long a display may take to answer. An X server that accepts the connection but never
// answers (a hung server, a stray socket) would otherwise hold xcb_connect for good.
constexpr std::chrono::seconds kDisplayDeadline{2};

bool X11DisplayAnswers(const char* name) {
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (xcb == nullptr) {
        return false;
    }
    using TConnect = void* (*)(const char*, int*);
    using TConnection = int (*)(void*);
    using TDisconnect = void (*)(void*);
    const auto connect = reinterpret_cast<TConnect>(dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<TConnection>(dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<TDisconnect>(dlsym(xcb, "xcb_disconnect"));
    if (!connect || !hasError || !disconnect) {
        dlclose(xcb);
        return false;
    }
    // xcb_connect has no deadline of its own: it runs on a thread of its own, which a display
    // that never answers leaves waiting, together with the library, until the process ends.
    struct TAttempt {
        std::mutex Lock;
        std::condition_variable Done;
        bool Finished = false;
        void* Connection = nullptr;
    };
    const auto attempt = std::make_shared<TAttempt>();
    const std::string display = name != nullptr ? name : "";
    const bool named = name != nullptr;
    std::thread([attempt, connect, display, named] {
        void* connection = connect(named ? display.c_str() : nullptr, nullptr);
        const std::lock_guard<std::mutex> lock(attempt->Lock);
        attempt->Connection = connection;
        attempt->Finished = true;
        attempt->Done.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(attempt->Lock);
    if (!attempt->Done.wait_for(lock, kDisplayDeadline, [&attempt] { return attempt->Finished; })) {
        return false;
    }
    // Never a null connection: one in an error state when the display does not answer.
    if (hasError(attempt->Connection) != 0) {
        disconnect(attempt->Connection);
        dlclose(xcb);
        return false;
    }
    g_probes.push_back(TProbe{xcb, attempt->Connection, disconnect});
    return true;
}

}  // namespace

bool DisplayAnswers(TWindowSystem system, const QString& display) {
    // Loaded only for the question: the program needs neither library itself, its platform
    // plugins do.
    const QByteArray name = display.toLocal8Bit();
    const char* const nameOrDefault = display.isEmpty() ? nullptr : name.constData();
    if (system == TWindowSystem::X11) {
        return X11DisplayAnswers(nameOrDefault);
    }
    if (system == TWindowSystem::Wayland) {
        // Without it a socket name leads nowhere, and libwayland would complain on stderr too.
        if (!display.startsWith(u'/') && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            return false;
        }
        void* wayland = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (wayland == nullptr) {
            return false;
        }
        using TConnect = void* (*)(const char*);
        using TDisconnect = void (*)(void*);
        const auto connect = reinterpret_cast<TConnect>(dlsym(wayland, "wl_display_connect"));
        const auto disconnect =
            reinterpret_cast<TDisconnect>(dlsym(wayland, "wl_display_disconnect"));
        bool answers = false;
        if (connect && disconnect) {
            if (void* connection = connect(nameOrDefault)) {
                answers = true;
                disconnect(connection);
            }
        }
        dlclose(wayland);
        return answers;
    }
    return true;
}

void ReleaseDisplayProbes() {
    for (const TProbe& probe : g_probes) {
        probe.Disconnect(probe.Connection);
        dlclose(probe.Library);
    }
    g_probes.clear();
}

// The answer holds for this moment only: each call reads the environment again and opens new test
// connections.
std::vector<TPlatformTry> TryPlatformsHere() {
    return TryPlatforms(TDisplaySetup::FromEnvironment(), PlatformInstalled, DisplayAnswers);
}

// Meant for a list in which nothing starts: for X11 and Wayland, any result but NotInstalled is
// worded as a failed connection.
QString NoDisplayMessage(const std::vector<TPlatformTry>& tried, const QString& program) {
    // The text reaches translate as a variable, so each literal is marked with QT_TRANSLATE_NOOP
    // for the translation tools; its context must stay "TDisplay" to match the lookup here.
    const auto translated = [](const char* text) {
        return QCoreApplication::translate("TDisplay", text);
    };
    QStringList lines;
    lines << translated(
                 QT_TRANSLATE_NOOP("TDisplay",
                                   "%1: okno sa nedá otvoriť, lebo potrebuje grafický displej."))
                 .arg(program);
    if (tried.empty()) {
        lines << translated(QT_TRANSLATE_NOOP("TDisplay",
                                              "Nie je nastavený displej X11 (premenná DISPLAY) ani "
                                              "Wayland (WAYLAND_DISPLAY)."));
    }
    for (const TPlatformTry& t : tried) {
        const bool missing = t.Result == TPlatformTry::TResult::NotInstalled;
        //: Stands for a display that is not named: the window system's default one
        const QString display = t.Display.isEmpty()
                                    ? translated(QT_TRANSLATE_NOOP("TDisplay", "predvolený"))
                                    : t.Display;
        switch (t.System) {
            case TWindowSystem::X11:
                lines << (missing
                              ? translated(QT_TRANSLATE_NOOP("TDisplay",
                                                             "Displej X11 „%1“: chýba modul Qt pre "
                                                             "X11 (balík qt6-qpa-plugins)."))
                              : translated(QT_TRANSLATE_NOOP(
                                    "TDisplay",
                                    "Displej X11 „%1“ (DISPLAY) sa nepodarilo otvoriť.")))
                             .arg(display);
                break;
            case TWindowSystem::Wayland:
                lines << (missing
                              ? translated(QT_TRANSLATE_NOOP("TDisplay",
                                                             "Displej Wayland „%1“: chýba modul Qt "
                                                             "pre Wayland, nainštalujte balík "
                                                             "qt6-wayland."))
                              : translated(
                                    QT_TRANSLATE_NOOP("TDisplay",
                                                      "Displej Wayland „%1“ (WAYLAND_DISPLAY) "
                                                      "sa nepodarilo otvoriť.")))
                             .arg(display);
                break;
            // No connection is tried for these, so a missing plugin is the one failure they can
            // have.
            case TWindowSystem::Other:
                lines << translated(QT_TRANSLATE_NOOP(
                                        "TDisplay",
                                        "Platforma „%1“ (QT_QPA_PLATFORM) nie je nainštalovaná."))
                             .arg(t.Platform);
                break;
        }
    }
    lines << translated(QT_TRANSLATE_NOOP("TDisplay",
                                          "Sumy prepočíta aj príkazový riadok, ktorý displej "
                                          "nepotrebuje, napríklad: %1 --sk 100"))
                 .arg(program);
    return lines.join(u'\n');
}

int ReportNoDisplay(const std::vector<TPlatformTry>& tried, int argc, char** argv) {
    // A core application loads no platform plugin, so it can be created where the GUI one would
    // abort.
    QCoreApplication application(argc, argv);
    // Must exist before NoDisplayMessage is called and outlive it, or the message would stay in
    // the source language.
    const TTranslations translations(ChooseLanguage(QLocale::system().uiLanguages()));
    // Only the file name is shown: "/usr/bin/name" becomes "name". The fixed name stands in when
    // argc is 0.
    const QString program =
        QFileInfo(QString::fromLocal8Bit(argc > 0 ? argv[0] : "varnel")).fileName();
    std::cerr << NoDisplayMessage(tried, program).toLocal8Bit().constData() << '\n';
    return 1;
}
