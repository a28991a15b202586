#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// A private Xvfb on a display number it picks itself; stopped with the object.
class TXServer {
public:
    bool Start() {
        int fds[2];
        if (pipe(fds) != 0) {
            return false;
        }
        m_pid = fork();
        if (m_pid == 0) {
            // A benchmark stopped by a signal (a timeout) takes its X server with it.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1200x24",
                   "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char buffer[32] = {};
        std::size_t used = 0;
        while (used < sizeof buffer - 1) {
            const ssize_t got = read(fds[0], buffer + used, sizeof buffer - 1 - used);
            if (got <= 0 || std::memchr(buffer, '\n', used + static_cast<std::size_t>(got))) {
                used += got > 0 ? static_cast<std::size_t>(got) : 0;
                break;
            }
            used += static_cast<std::size_t>(got);
        }
        close(fds[0]);
        const int number = std::atoi(buffer);
        if (used == 0 || m_pid < 0) {
            return false;
        }
        m_display = ":" + std::to_string(number);
        return true;
    }
    ~TXServer() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    const std::string& Display() const { return m_display; }
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

// A command line given as one argument, split at spaces ("bench_bare_window --stay").
inline std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// The status of a run that cannot start its X server: ctest's "skipped" (77), except under the
// test command, which installs everything a run needs (VARNEL_REQUIRE_ALL_TESTS=1): there it
// has failed.
inline int SkipStatus() {
    const char* required = std::getenv("VARNEL_REQUIRE_ALL_TESTS");
    return required != nullptr && std::string_view(required) == "1" ? 1 : 77;
}
