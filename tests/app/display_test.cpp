/*
 * Tests how the program works out, before opening a window, whether one can open, and what it says
 * if not. TryPlatforms is given a display setup and two callbacks, which here answer from the
 * table and not from the machine, so the tests need no display. It returns the platforms tried
 * with a result for each. WindowOpens reduces that list to yes or no, and NoDisplayMessage turns
 * it into a text for the user.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <vector>

#include "app/display.h"

namespace {

using TResult = TPlatformTry::TResult;

// Holds the two fields of a try that the table checks; its system and display are not compared.
struct TExpectedTry {
    const char* platform;
    TResult result;
};

// Which platforms Qt would try, in its order, and what stops each.
TEST(WindowStart, TriesThePlatformsQtTriesAndSaysWhatStopsThem) {
    // A setup lists the named platform, the X11 display, the Wayland display and whether the
    // session is a Wayland one. In named_list_in_order "wayland;xcb" is tried from the left:
    // wayland is installed but its display doesn't answer, so xcb follows and starts. With nothing
    // set no platform is tried, even though both are installed and both displays answer.
    const struct {
        const char* name;
        TDisplaySetup setup;
        QStringList installed;
        QStringList answering;  // "X11" and "Wayland" displays that answer
        std::vector<TExpectedTry> tried;
        bool opens;
    } rows[] = {
        {"nothing_set", {}, {"xcb", "wayland"}, {"X11", "Wayland"}, {}, false},
        {"x11", {{}, ":0", {}, false}, {"xcb"}, {"X11"}, {{"xcb", TResult::Starts}}, true},
        {"x11_not_answering",
         {{}, ":0", {}, false},
         {"xcb"},
         {},
         {{"xcb", TResult::NoConnection}},
         false},
        {"wayland_without_qt6_wayland",
         {{}, {}, "wayland-0", true},
         {"xcb"},
         {"X11", "Wayland"},
         {{"wayland", TResult::NotInstalled}},
         false},
        {"wayland_without_qt6_wayland_falls_back_to_xwayland",
         {{}, ":0", "wayland-0", true},
         {"xcb"},
         {"X11", "Wayland"},
         {{"wayland", TResult::NotInstalled}, {"xcb", TResult::Starts}},
         true},
        {"wayland",
         {{}, ":0", "wayland-0", true},
         {"xcb", "wayland"},
         {"Wayland"},
         {{"wayland", TResult::Starts}},
         true},
        {"wayland_session_names_no_display",
         {{}, {}, {}, true},
         {"wayland"},
         {"Wayland"},
         {{"wayland", TResult::Starts}},
         true},
        {"named_offscreen_needs_no_display",
         {"offscreen:configfile=x.json", {}, {}, false},
         {"offscreen"},
         {},
         {{"offscreen", TResult::Starts}},
         true},
        {"named_platform_missing",
         {"nosuch", ":0", {}, false},
         {"xcb"},
         {"X11"},
         {{"nosuch", TResult::NotInstalled}},
         false},
        {"named_list_in_order",
         {"wayland;xcb", ":0", {}, false},
         {"xcb", "wayland"},
         {"X11"},
         {{"wayland", TResult::NoConnection}, {"xcb", TResult::Starts}},
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The first callback tells whether a platform is installed, the second whether a display
        // of the given system answers. The display's name is ignored, so a row can't tell two
        // displays of one system apart.
        const std::vector<TPlatformTry> tried = TryPlatforms(
            row.setup, [&](const QString& platform) { return row.installed.contains(platform); },
            [&](TWindowSystem system, const QString&) {
                return row.answering.contains(system == TWindowSystem::X11 ? "X11" : "Wayland");
            });
        // The sizes must agree before the loop, which indexes both lists by the same number.
        ASSERT_EQ(tried.size(), row.tried.size());
        for (std::size_t i = 0; i < tried.size(); ++i) {
            EXPECT_EQ(tried[i].Platform, QString::fromUtf8(row.tried[i].platform));
            EXPECT_EQ(tried[i].Result, row.tried[i].result);
        }
        EXPECT_EQ(WindowOpens(tried), row.opens);
    }
}

// The try is filled in by hand, so the message is tested apart from the search. For a missing
// wayland platform it must name the display and the package to install, and end with a command
// that works without a window.
TEST(WindowStart, MessageNamesWhatWasTriedAndTheCommandLine) {
    TPlatformTry wayland;
    wayland.Platform = QStringLiteral("wayland");
    wayland.System = TWindowSystem::Wayland;
    wayland.Display = QStringLiteral("wayland-0");
    wayland.Result = TResult::NotInstalled;
    const QString message = NoDisplayMessage({wayland}, QStringLiteral("varnel"));
    EXPECT_TRUE(message.contains(QStringLiteral("wayland-0"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("qt6-wayland"))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("varnel --sk 100"))) << message.toStdString();
    // With no tries there is no display to name, so the text must mention the DISPLAY variable.
    EXPECT_TRUE(NoDisplayMessage({}, QStringLiteral("varnel")).contains(QStringLiteral("DISPLAY")));
}

}  // namespace
