// Times `varnel --column` on a ledger against `varnel --plain -` on its amounts alone, and
// reads the peak memory of both at two sizes of the ledger: the CSV reading must cost at most
// as much again as the conversion, and memory must not grow with the file.
//
//     bench_column [--rows N] [--runs R] [--program PATH]
//
// The last line of the output is one JSON object.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct TUsage {
    double CpuSeconds = 0;  // user and system
    double PeakMib = 0;
};

// "123 456,78": grouped with spaces, a decimal comma, as a Slovak ledger writes it.
std::string Amount(long long row) {
    const long long cents = (row * 7919 + 12345) % 100'000'000;
    std::string whole = std::to_string(cents / 100);
    for (auto at = static_cast<std::ptrdiff_t>(whole.size()) - 3; at > 0; at -= 3) {
        whole.insert(static_cast<std::size_t>(at), " ");
    }
    char fraction[4];
    std::snprintf(fraction, sizeof fraction, ",%02lld", cents % 100);
    return whole + fraction;
}

// The ledger (a header, quoted descriptions with the delimiter and doubled quotes) and the
// same amounts one per line.
void WriteFiles(long long rows, const std::filesystem::path& ledger,
                const std::filesystem::path& amounts) {
    std::ofstream csv(ledger, std::ios::binary);
    std::ofstream lines(amounts, std::ios::binary);
    csv << "Dátum;Doklad;Popis;Partner;Suma\r\n";
    for (long long row = 0; row < rows; ++row) {
        const std::string amount = Amount(row);
        csv << "2008-07-03;FA-" << row << ";\"Nákup; materiál \"\"A\"\"\";Slovnaft a.s.;" << amount
            << "\r\n";
        lines << amount << '\n';
    }
}

TUsage Run(const std::string& program, const std::vector<std::string>& arguments,
           const std::filesystem::path& input) {
    std::vector<std::string> strings{program};
    strings.insert(strings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : strings) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::fflush(stdout);  // the child must not write what is buffered here once more
    const pid_t child = fork();
    if (child == 0) {
        if (std::freopen(input.c_str(), "rb", stdin) == nullptr ||
            std::freopen("/dev/null", "wb", stdout) == nullptr ||
            std::freopen("/dev/null", "wb", stderr) == nullptr) {
            _exit(127);
        }
        setenv("LC_ALL", "C.UTF-8", 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) > 1) {
        std::fprintf(stderr, "%s failed\n", program.c_str());
        std::exit(1);
    }
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    long long rows = 1'000'000;
    int runs = 3;
    std::string program = VARNEL_PROGRAM;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--rows") {
            rows = std::atoll(argv[i + 1]);
        } else if (option == "--runs") {
            runs = std::max(1, std::atoi(argv[i + 1]));
        } else if (option == "--program") {
            program = argv[i + 1];
        }
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench_column." + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::vector<std::string> column{"--sk", "--locale", "sk_SK", "--column", "5"};
    const std::vector<std::string> plain{"--sk", "--locale", "sk_SK", "--plain", "-"};

    // A tenth of the ledger: peak memory must be the same.
    const long long smallRows = std::max(rows / 10, 1LL);
    WriteFiles(smallRows, folder / "ledger.csv", folder / "amounts.txt");
    const TUsage small = Run(program, column, folder / "ledger.csv");
    WriteFiles(rows, folder / "ledger.csv", folder / "amounts.txt");

    std::vector<double> columnCpu, plainCpu, columnMib, plainMib;
    for (int run = 0; run < runs; ++run) {  // interleaved, so that load falls on both alike
        const TUsage c = Run(program, column, folder / "ledger.csv");
        const TUsage p = Run(program, plain, folder / "amounts.txt");
        columnCpu.push_back(c.CpuSeconds);
        plainCpu.push_back(p.CpuSeconds);
        columnMib.push_back(c.PeakMib);
        plainMib.push_back(p.PeakMib);
        std::printf("run %d: --column %.2f s %.1f MiB, --plain - %.2f s %.1f MiB\n", run + 1,
                    c.CpuSeconds, c.PeakMib, p.CpuSeconds, p.PeakMib);
    }
    std::filesystem::remove_all(folder);

    const double ratio = Median(columnCpu) / Median(plainCpu);
    std::printf(
        "%lld rows: --column %.2f s, --plain - %.2f s (CPU, medians), ratio %.2f "
        "(target <= 2); peak %.1f MiB, %.1f MiB for %lld rows\n",
        rows, Median(columnCpu), Median(plainCpu), ratio, Median(columnMib), small.PeakMib,
        smallRows);
    std::printf(
        "{\"rows\": %lld, \"column_cpu_s\": %.3f, \"plain_cpu_s\": %.3f, "
        "\"column_cpu_ratio\": %.3f, \"column_rss_mib\": %.1f, \"plain_rss_mib\": %.1f, "
        "\"column_rss_mib_tenth\": %.1f}\n",
        rows, Median(columnCpu), Median(plainCpu), ratio, Median(columnMib), Median(plainMib),
        small.PeakMib);
    return 0;
}
