// The real calculator window, offscreen: start-up to the first painted frame, the time from a
// key into ESk to the end of the repaint it causes, and peak memory. Start-up is also measured
// for bench_bare_window, a bare Qt window with two line edits, started the same way. All of it
// runs at scale 1 and again, in a child process, at scale 2 (a 200 % screen).
//
//   bench_window [--keystrokes N] [--runs N] [--paint-log] [--scale S]
//
// --scale S measures at that scale only (QT_SCALE_FACTOR). The last line of output is one JSON
// object with the figures; those at scale 2 carry the suffix _x2.

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/window_start.h"
#include "bench/first_frame.h"
#include "bench/process_clock.h"
#include "bench/statistics.h"
#include "ui/amount_edit.h"
#include "ui/beep.h"
#include "ui/error_sink.h"
#include "window/pl.h"

namespace {

struct TOptions {
    int Keystrokes = 2000;
    int Runs = 7;
    bool StartupOnly = false;
    bool PaintLog = false;
    // Empty: scale 1 here, then scale 2 in a child.
    std::string Scale;
};

TOptions ReadOptions(int argc, char** argv) {
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--keystrokes" && hasValue) {
            options.Keystrokes = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--runs" && hasValue) {
            options.Runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--startup-only") {
            options.StartupOnly = true;
        } else if (arg == "--paint-log") {
            options.PaintLog = true;
        } else if (arg == "--scale" && hasValue) {
            options.Scale = argv[++i];
        }
    }
    return options;
}

// Amounts typed into ESk and deleted again; each keystroke changes the breakdown.
constexpr const char* kAmounts[] = {"12345", "30,126", "987654,32", "100", "-300",   "5555,5",
                                    "1000",  "42,5",   "8888888",   "0,3", "250000", "7,77"};

using TBenchApplication = TFrameWatchingApplication<TApplication>;

// A key pressed and released in widget, delivered as QTest delivers it (QTest is not linked:
// its library would lengthen the start-up being measured).
void SendKeyClick(QWidget* widget, Qt::Key key, QChar character) {
    const QString text = character.isNull() ? QString() : QString(character);
    QKeyEvent shortcut(QEvent::ShortcutOverride, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &shortcut);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &release);
}

// Runs the event loop until window is the active window (offscreen activates it when shown).
bool WaitForActive(QWidget& window) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!window.isActiveWindow() && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return window.isActiveWindow();
}

// Types amounts into the field and deletes them again, key by key, timing each key from its
// press to the end of the repaint it causes.
std::vector<double> TimeKeystrokes(TPl& window, int count) {
    TAmountEdit* field = window.ESk;
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(count));
    const auto keystroke = [&](Qt::Key key, QChar text) {
        const auto start = std::chrono::steady_clock::now();
        SendKeyClick(field, key, text);
        // Whatever the key posted (the update request among it), then the repaint itself,
        // painted into the backing store and flushed.
        QCoreApplication::sendPostedEvents();
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &request);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        times.push_back(took.count());
    };
    for (std::size_t next = 0; static_cast<int>(times.size()) < count; ++next) {
        const char* amount = kAmounts[next % std::size(kAmounts)];
        for (const char* c = amount; *c != '\0' && static_cast<int>(times.size()) < count; ++c) {
            const char ch = *c;
            const Qt::Key key = ch == '-'   ? Qt::Key_Minus
                                : ch == ',' ? Qt::Key_Comma
                                            : static_cast<Qt::Key>(Qt::Key_0 + (ch - '0'));
            keystroke(key, QLatin1Char(ch));
        }
        // The caret stays at the end, so each Backspace takes a digit, the decimal
        // separator or the sign, never a group separator that regrouping would put back.
        for (int guard = 0;
             !field->text().isEmpty() && guard < 40 && static_cast<int>(times.size()) < count;
             ++guard) {
            keystroke(Qt::Key_Backspace, QChar());
        }
    }
    return times;
}

// Starts program with args just after a clock tick and reads the figures it reports; empty
// when it fails. With echo, what it printed before the figures is passed on.
QJsonObject ChildFigures(const QString& program, const QStringList& args, bool echo = false) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    WaitForTickStart();
    child.start(program, args);
    if (!child.waitForFinished(600000) || child.exitCode() != 0) {
        std::fprintf(stderr, "%s did not finish cleanly\n", qPrintable(program));
        return {};
    }
    QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    const QByteArray figures = lines.takeLast();
    if (echo) {
        for (const QByteArray& line : lines) {
            std::printf("%s\n", line.constData());
        }
    }
    return QJsonDocument::fromJson(figures).object();
}

// The targets: the window may start this much slower than the bare window, and peak at
// this many MiB; a 200 % screen has four times the pixels to fill.
double StartupRatioTarget(const std::string& scale) {
    return scale.empty() || scale == "1" ? 1.6 : 1.8;
}

double PeakMemoryTarget(const std::string& scale) {
    return scale.empty() || scale == "1" ? 40 : 60;
}

// The median of each figure over the runs, by name.
QMap<QString, double> Medians(const std::vector<QJsonObject>& runs) {
    QMap<QString, std::vector<double>> samples;
    for (const QJsonObject& run : runs) {
        for (auto it = run.begin(); it != run.end(); ++it) {
            samples[it.key()].push_back(it.value().toDouble());
        }
    }
    QMap<QString, double> medians;
    for (auto it = samples.cbegin(); it != samples.cend(); ++it) {
        medians[it.key()] = Median(it.value());
    }
    return medians;
}

}  // namespace

int main(int argc, char** argv) {
    const double mainMs = MsSinceProcessStart();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const TOptions options = ReadOptions(argc, argv);
    if (!options.Scale.empty()) {
        // Inherited by the start-up runs, the bare window's included.
        setenv("QT_SCALE_FACTOR", options.Scale.c_str(), 1);
    }

    // As the program's main does, with the Slovak locale of its users.
    TBenchApplication app(argc, argv);
    const double appMs = MsSinceProcessStart();
    const TWindowStart start(app);
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    const double themeMs = MsSinceProcessStart();
    TPl window;
    const double windowMs = MsSinceProcessStart();
    const double ownStartupMs = ShowAndTimeFirstFrame(app, window);
    if (ownStartupMs < 0) {
        std::fprintf(stderr, "the window was never painted\n");
        return 1;
    }
    if (options.StartupOnly) {
        // Where the time went: each phase ends at the given time since the process started.
        std::printf(
            "{\"startup_ms\": %.2f, \"main_ms\": %.2f, \"application_ms\": %.2f, "
            "\"theme_ms\": %.2f, \"window_ms\": %.2f, \"frame_rss_mib\": %.2f}\n",
            ownStartupMs, mainMs, appMs, themeMs, windowMs, PeakResidentMib());
        return 0;
    }

    int errors = 0;
    int beeps = 0;
    SetErrorSink([&errors](const QString& message) {
        ++errors;
        std::fprintf(stderr, "error: %s\n", qPrintable(message));
    });
    SetBeepSink([&beeps] { ++beeps; });
    window.activateWindow();
    if (!WaitForActive(window) || QApplication::focusWidget() != window.ESk) {
        std::fprintf(stderr, "the window did not become active with the focus in ESk\n");
        return 1;
    }

    long paints = 0;
    QMap<QString, long> paintsByWidget;
    app.OnPaint = [&](QWidget* widget) {
        ++paints;
        if (options.PaintLog) {
            ++paintsByWidget[widget->objectName().isEmpty()
                                 ? QString::fromLatin1(widget->metaObject()->className())
                                 : widget->objectName()];
        }
    };
    const std::vector<double> keystrokes = TimeKeystrokes(window, options.Keystrokes);
    app.OnPaint = nullptr;
    const double rssMib = PeakResidentMib();
    if (errors != 0 || beeps != 0) {
        std::fprintf(stderr, "typing raised %d errors and %d beeps\n", errors, beeps);
        return 1;
    }
    if (options.PaintLog) {
        std::printf("paint events per widget over %zu keystrokes:\n", keystrokes.size());
        for (auto it = paintsByWidget.cbegin(); it != paintsByWidget.cend(); ++it) {
            std::printf("  %-16s %ld\n", qPrintable(it.key()), it.value());
        }
    }

    // Start-up in fresh processes, taking turns so that a change in the machine's load falls
    // on both alike.
    const QString dir = QCoreApplication::applicationDirPath();
    std::vector<QJsonObject> runs;
    std::vector<QJsonObject> bareRuns;
    for (int run = 0; run < options.Runs; ++run) {
        runs.push_back(ChildFigures(QCoreApplication::applicationFilePath(),
                                    {QStringLiteral("--startup-only")}));
        bareRuns.push_back(ChildFigures(dir + QStringLiteral("/bench_bare_window"), {}));
        if (!runs.back().contains(QStringLiteral("startup_ms")) ||
            !bareRuns.back().contains(QStringLiteral("startup_ms"))) {
            return 1;
        }
    }
    const QMap<QString, double> phases = Medians(runs);
    const QMap<QString, double> barePhases = Medians(bareRuns);
    const double startupMs = phases.value(QStringLiteral("startup_ms"));
    const double bareStartupMs = barePhases.value(QStringLiteral("startup_ms"));
    std::printf("start-up phases, median ms since the process started (window / bare):\n");
    for (const char* phase : {"main_ms", "application_ms", "theme_ms", "window_ms", "startup_ms"}) {
        const QString name = QLatin1String(phase);
        std::printf("  %-16s %7.1f", phase, phases.value(name));
        if (barePhases.contains(name)) {
            std::printf(" / %7.1f", barePhases.value(name));
        }
        std::printf("\n");
    }
    std::printf("peak resident MiB at the first frame: %.1f / %.1f\n",
                phases.value(QStringLiteral("frame_rss_mib")),
                barePhases.value(QStringLiteral("frame_rss_mib")));
    const double median = Median(keystrokes);
    // The first keys meet cold caches (glyphs, fonts); a calculator opened for one conversion
    // sees little else.
    const std::vector<double> firstKeys(
        keystrokes.begin(),
        keystrokes.begin() + std::min<std::ptrdiff_t>(10, std::ssize(keystrokes)));
    const double firstKeysMax = *std::max_element(firstKeys.begin(), firstKeys.end());
    const double p99 = Percentile(keystrokes, 0.99);
    const double paintsPerKey =
        static_cast<double>(paints) / static_cast<double>(keystrokes.size());
    const double frameRss = phases.value(QStringLiteral("frame_rss_mib"));
    const double bareFrameRss = barePhases.value(QStringLiteral("frame_rss_mib"));
    const QString figures = QString::asprintf(
        "\"startup_ms\": %.2f, \"bare_startup_ms\": %.2f, \"startup_ratio\": %.3f, "
        "\"keystroke_ms_median\": %.4f, \"keystroke_ms_p99\": %.4f, \"rss_mib\": %.2f, "
        "\"frame_rss_mib\": %.2f, \"bare_frame_rss_mib\": %.2f, \"keystrokes\": %zu, "
        "\"startup_runs\": %d, \"paints_per_keystroke\": %.2f",
        startupMs, bareStartupMs, startupMs / bareStartupMs, median, p99, rssMib, frameRss,
        bareFrameRss, keystrokes.size(), options.Runs, paintsPerKey);
    const QString scale =
        options.Scale.empty() ? QStringLiteral("1") : QString::fromStdString(options.Scale);
    std::printf("at scale %s          measured   target\n", qPrintable(scale));
    std::printf("startup_ms           %9.1f   < 100 and < %.1f x bare (%.1f)\n", startupMs,
                StartupRatioTarget(options.Scale),
                StartupRatioTarget(options.Scale) * bareStartupMs);
    std::printf("bare_startup_ms      %9.1f\n", bareStartupMs);
    std::printf("keystroke_ms_median  %9.3f   < 2\n", median);
    std::printf("keystroke_ms_p99     %9.3f   < 5\n", p99);
    std::printf("first 10 keys, max   %9.3f\n", firstKeysMax);
    std::printf("rss_mib              %9.1f   < %.0f\n", rssMib, PeakMemoryTarget(options.Scale));
    std::printf("(%d start-up runs each, %zu keystrokes, %.1f paint events per keystroke)\n",
                options.Runs, keystrokes.size(), paintsPerKey);
    if (!options.Scale.empty()) {
        std::printf("{%s}\n", qPrintable(figures));
        return 0;
    }

    // The same at 200 %, in a process of its own: the scale is fixed when Qt starts.
    std::printf("\n");
    std::fflush(stdout);
    const QJsonObject dense =
        ChildFigures(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--scale"), QStringLiteral("2"),
                      QStringLiteral("--keystrokes"), QString::number(options.Keystrokes),
                      QStringLiteral("--runs"), QString::number(options.Runs)},
                     true);
    if (!dense.contains(QStringLiteral("startup_ms"))) {
        return 1;
    }
    QString denseFigures;
    for (auto it = dense.begin(); it != dense.end(); ++it) {
        denseFigures +=
            QStringLiteral(", \"%1_x2\": %2").arg(it.key()).arg(it.value().toDouble(), 0, 'g', 6);
    }
    std::printf("{%s%s}\n", qPrintable(figures), qPrintable(denseFigures));
    return 0;
}
