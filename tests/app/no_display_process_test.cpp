#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>

namespace {

// An X display that takes connections and never answers: a socket listening under the name
// X clients try first on Linux (the abstract @/tmp/.X11-unix/X<n>) that never accepts. The
// kernel completes a connection to it all the same.
class TSilentDisplay {
public:
    TSilentDisplay() {
        for (int number = 4100; number < 4400 && m_number < 0; ++number) {
            const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
            std::memcpy(address.sun_path + 1, name.data(), name.size());  // abstract: leading 0
            const auto length =
                static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
            if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                listen(fd, 8) == 0) {
                m_fd = fd;
                m_number = number;
            } else {
                close(fd);
            }
        }
    }
    ~TSilentDisplay() {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    TSilentDisplay(const TSilentDisplay&) = delete;
    TSilentDisplay& operator=(const TSilentDisplay&) = delete;

    std::optional<QString> Name() const {
        return m_number < 0 ? std::nullopt : std::optional(QStringLiteral(":%1").arg(m_number));
    }

private:
    int m_fd = -1;
    int m_number = -1;
};

// The real program started where no window can open: it says why, in the desktop's language,
// and ends with status 1 instead of Qt's abort.
TEST(NoDisplayProcess, SaysWhyAndEndsWithStatusOne) {
    const QTemporaryDir runtime;  // a Wayland socket folder with no socket in it
    ASSERT_TRUE(runtime.isValid());
    const TSilentDisplay silent;
    ASSERT_TRUE(silent.Name().has_value());
    const struct {
        const char* name;
        const char* language;  // LANGUAGE, "" for Slovak
        QStringList set;       // NAME=value; everything else about displays is unset
        QStringList said;      // lines or parts of lines of the message
    } rows[] = {
        {"nothing_set_english",
         "en",
         {},
         {"varnel: the window cannot open: it needs a graphical display.", "DISPLAY",
          "WAYLAND_DISPLAY", "varnel --sk 100"}},
        {"nothing_set_slovak",
         "",
         {},
         {"varnel: okno sa nedá otvoriť, lebo potrebuje grafický displej.",
          "napríklad: varnel --sk 100"}},
        {"x11_not_answering", "en", {"DISPLAY=:9999"}, {"X11", ":9999", "varnel --sk 100"}},
        // Without a deadline on the display check the program waits here for good.
        {"x11_silent",
         "en",
         {"DISPLAY=" + *silent.Name()},
         {"X11", *silent.Name(), "varnel --sk 100"}},
        {"wayland_not_answering",
         "en",
         {"WAYLAND_DISPLAY=varnel-test-none", "XDG_RUNTIME_DIR=" + runtime.path()},
         {"Wayland", "varnel-test-none", "varnel --sk 100"}},
        {"named_platform_missing",
         "cs",
         {"QT_QPA_PLATFORM=varnel-test-none"},
         {"varnel-test-none", "varnel --sk 100"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                 "XDG_SESSION_TYPE", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
            environment.remove(QString::fromLatin1(name));
        }
        environment.insert(QStringLiteral("LANG"), QStringLiteral("sk_SK.UTF-8"));
        if (*row.language != '\0') {
            environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(row.language));
        }
        for (const QString& setting : row.set) {
            environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        }
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VARNEL_PROGRAM), {});
        ASSERT_TRUE(process.waitForStarted());
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "the program crashed";
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_EQ(process.readAllStandardOutput(), QByteArray());
        const QString err = QString::fromUtf8(process.readAllStandardError());
        for (const QString& part : row.said) {
            EXPECT_TRUE(err.contains(part)) << "missing \"" << part.toStdString() << "\" in:\n"
                                            << err.toStdString();
        }
        EXPECT_FALSE(err.contains(QStringLiteral("Qt platform plugin"))) << err.toStdString();
    }
}

}  // namespace
