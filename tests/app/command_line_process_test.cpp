/*
 * Starts the built program as a child process and checks what a calling script would get from it:
 * exit status, standard output and standard error. The tests share one helper, which builds a
 * fixed environment, feeds standard input, waits for the end and returns the three results as a
 * record. Its checks don't stop a test, so the comparisons that follow still run after a failed
 * start. The main function creates the application object before the tests, as they start
 * processes from their first line on.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <ostream>

#include "tests/support/print_to.h"

namespace {

// Status holds the exit code, with -1 before a run, a value no test expects. Out has its no-break
// spaces turned into plain ones, while Err is kept as the program wrote it.
struct TRun {
    int Status = -1;
    QString Out;
    QString Err;
};

// The installed program's way of running: no display of any kind, the Slovak locale, texts in
// language ("" for the locale's own, Slovak).
TRun RunVarnel(const QStringList& arguments, const QByteArray& input = {},
               const QString& outputFile = {}, const char* language = "en") {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These would otherwise leak in from the machine that runs the tests. LC_ALL and LC_NUMERIC
    // take precedence over the LANG set below, and an inherited LANGUAGE would decide the texts of
    // the rows that leave it unset.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_NUMERIC", "LANGUAGE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LANG"), QStringLiteral("sk_SK.UTF-8"));
    if (*language != '\0') {
        environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(language));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    // Output sent to a file can't be read back through the process, so Out stays empty for such a
    // run.
    if (!outputFile.isEmpty()) {
        process.setStandardOutputFile(outputFile);
    }
    process.start(QStringLiteral(VARNEL_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForStarted());
    process.write(input);
    // Ends the program's standard input. Without it a run given "-" would wait for more lines
    // until the timeout below.
    process.closeWriteChannel();
    // The limit is 30 seconds. EXPECT is used because ASSERT returns without a value, which a
    // function returning TRun can't do.
    EXPECT_TRUE(process.waitForFinished(30000));
    TRun run;
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "the program crashed";
    run.Status = process.exitCode();
    run.Out = QString::fromUtf8(process.readAllStandardOutput()).replace(QChar(0xA0), u' ');
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Covers the whole way from arguments to exit status: 0 when all went well, 1 when an amount
// failed and 2 for a usage error. In column_from_standard_input the bad second line doesn't stop
// the third from being converted, yet the status is 1.
TEST(CommandLineProcess, WorksWithoutADisplay) {
    const struct {
        const char* name;
        QStringList arguments;
        const char* input;
        int status;
        const char* out;  // grouping no-break spaces written as spaces
        const char* err;
    } rows[] = {
        {"version", {"--version"}, "", 0, "varnel " VARNEL_VERSION "\n", ""},
        {"unknown_option",
         {"--frobnicate"},
         "",
         2,
         "",
         "varnel: Unknown option 'frobnicate'. Try 'varnel --help'.\n"},
        {"sk_amounts",
         {"--sk", "12345", "100"},
         "",
         0,
         "12 345,00 Sk = 409,78 EUR\n100,00 Sk = 3,32 EUR\n",
         ""},
        {"eur_breakdown_four_decimals",
         {"--eur", "--breakdown", "--decimals", "4", "1000"},
         "",
         0,
         "1 000,0000 EUR = 30 126,0000 Sk\n"
         "  Sk: 6x 5 000 Sk, 1x 100 Sk, 1x 20 Sk, 1x 5 Sk, 1x 1 Sk\n"
         "  EUR: 2x 500 EUR\n",
         ""},
        {"column_from_standard_input",
         {"--sk", "-"},
         "100\nabc\n12 345,50\n",
         1,
         "100,00 Sk = 3,32 EUR\n12 345,50 Sk = 409,80 EUR\n",
         "varnel: line 2: 'abc' is not an amount.\n"},
        {"out_of_range",
         {"--sk", "1e30"},
         "",
         1,
         "",
         "varnel: 1e30: The amount is out of range.\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TRun run = RunVarnel(row.arguments, row.input);
        EXPECT_EQ(run.Status, row.status);
        EXPECT_EQ(run.Out, QString::fromUtf8(row.out));
        EXPECT_EQ(run.Err, QString::fromUtf8(row.err));
    }
}

// Looks for the option names alone, so the help's wording and layout can change without breaking
// this test.
TEST(CommandLineProcess, HelpListsTheOptions) {
    const TRun run = RunVarnel({QStringLiteral("--help")});
    EXPECT_EQ(run.Status, 0);
    for (const char* option : {"--sk", "--eur", "--decimals", "--breakdown", "--version"}) {
        EXPECT_TRUE(run.Out.contains(QLatin1String(option))) << option;
    }
    EXPECT_EQ(run.Err, QString());
}

// Messages and help follow the desktop's language, Qt's own parts too; the numbers keep the
// locale's format.
TEST(CommandLineProcess, SpeaksTheDesktopsLanguage) {
    const struct {
        const char* name;
        const char* language;
        QStringList arguments;
        const char* input;
        const char* err;
    } rows[] = {
        {"slovak_by_default",
         "",
         {"--sk", "--eur", "1"},
         "",
         "varnel: --sk a --eur sa nedajú použiť spolu. Skúste „varnel --help“.\n"},
        {"czech_bad_line_as_the_window_says_it",
         "cs",
         {"--sk", "-"},
         "1\nabc\n",
         "varnel: řádek 2: „abc“ není platná částka.\n"},
        {"czech_out_of_range_as_the_window_says_it",
         "cs",
         {"--sk", "1e30"},
         "",
         "varnel: 1e30: Částka je mimo povolený rozsah.\n"},
    };
    // Status and output are left out here, as the language shows in the error text. The empty
    // language of the first row leaves LANGUAGE unset, and LANG then gives Slovak.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TRun run = RunVarnel(row.arguments, row.input, {}, row.language);
        EXPECT_EQ(run.Err, QString::fromUtf8(row.err));
    }

    const TRun help = RunVarnel({QStringLiteral("--help")}, {}, {}, "cs");
    EXPECT_TRUE(help.Out.contains(u"Převede částky ze Sk na EUR.")) << help.Out.toStdString();
    EXPECT_TRUE(help.Out.contains(u"[částka...]")) << help.Out.toStdString();
    // The "Použití: " heading comes from Qt's own Czech catalogue, which may not be installed. The
    // check is skipped then.
    if (QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                          QStringLiteral("/qtbase_cs.qm"))) {
        EXPECT_TRUE(help.Out.startsWith(u"Použití: ")) << help.Out.toStdString();
    }
}

// A full disk must not look like success to the script that called the program.
TEST(CommandLineProcess, AFullDiskIsAFailure) {
    // On Linux, writes to /dev/full fail with "no space left on device", so no disk has to be
    // filled. The amount itself is valid, which leaves the failed write as the reason for status
    // 1.
    const TRun run =
        RunVarnel({QStringLiteral("--sk"), QStringLiteral("100")}, {}, QStringLiteral("/dev/full"));
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, QStringLiteral("varnel: standard output could not be written.\n"));
}

}  // namespace

// QProcess wants an application object; a GUI one is just what the program must not need.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
