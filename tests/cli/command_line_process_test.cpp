/*
 * Starts the built program as a child process and compares its exit status, standard output and
 * standard error with what a user would see, so that argument parsing, locale, encoding and stream
 * handling are tested together. Most tests go through RunVarnel, which fixes the environment,
 * sends all input at once and returns a TRun. Tests that need another locale, raw bytes, a shell
 * redirection or a dialogue line by line set up a QProcess themselves. On Linux, RunRaw uses fork
 * and exec instead, where peak memory or a pipe without a reader matters. VARNEL_PROGRAM and
 * VARNEL_LEDGER_DIR have to be macros that expand to string literals.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <ostream>
#include <utility>

#include "tests/support/print_to.h"
#include "tests/support/slovak.h"
#include "varnel_version.h"

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#endif

namespace {

// What a finished run left behind. Out has been through Plain but Err has not, so a test whose
// expected message holds grouped numbers calls Plain on Err itself.
struct TRun {
    int Status = -1;
    QString Out;
    QString Err;
};

// The installed program's way of running: no display of any kind, the Slovak locale, texts in
// language ("" for the locale's own, Slovak).
TRun RunVarnel(const QStringList& arguments, const QByteArray& input = {},
               const QString& outputFile = {}, const char* language = "en",
               const QString& workingDirectory = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tester's own settings would decide the result: LC_ALL outranks LANG altogether,
    // LC_NUMERIC outranks it for numbers, and LANGUAGE outranks it for texts. The rest of the
    // environment is kept.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_NUMERIC", "LANGUAGE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LANG"), QStringLiteral("sk_SK.UTF-8"));
    // For "" the variable stays unset, so the texts follow LANG. With "en" only the texts change:
    // the messages are English while 100 Sk still gives 3,32 with a decimal comma.
    if (*language != '\0') {
        environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(language));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    // Has to be set before start. The output then goes to the file and not to this object, so
    // run.Out comes back empty and only Status and Err say anything.
    if (!outputFile.isEmpty()) {
        process.setStandardOutputFile(outputFile);
    }
    // Relative file names among the arguments are resolved against this folder.
    if (!workingDirectory.isEmpty()) {
        process.setWorkingDirectory(workingDirectory);
    }
    process.start(QStringLiteral(VARNEL_PROGRAM), arguments);
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that returns
    // void. A failed start is recorded and the code below still runs.
    EXPECT_TRUE(process.waitForStarted());
    // write only queues the data; it is sent while waitForFinished runs, which collects the output
    // at the same time, so input larger than a pipe does not block here. closeWriteChannel takes
    // effect once the queue is empty and gives the program its end of input; without it a run with
    // "-" would wait for more until the time limit.
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000));
    TRun run;
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "the program crashed";
    run.Status = process.exitCode();
    // Bytes that are not valid UTF-8 turn into U+FFFD here. A test that needs the exact bytes of
    // another encoding has to read the process itself.
    run.Out = Plain(QString::fromUtf8(process.readAllStandardOutput()));
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

TEST(CommandLineProcess, WorksWithoutADisplay) {
    // The rows show the three statuses: 0 when everything was converted, 1 when an amount was
    // refused, 2 when the command line is wrong. A refused or blank line still gives an empty
    // output line. At 30,126 Sk for 1 EUR, -300,37 Sk is -9,9704 and so -9,97 EUR; its breakdown
    // adds up to 5 + 4 + 0,50 + 0,40 + 0,05 + 0,02, while the Sk side leaves 0,37, which is less
    // than its smallest piece of 1 Sk.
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
         "varnel: Unknown option '--frobnicate'. Try 'varnel --help'.\n"},
        {"negative_amount_owed_breakdown",
         {"--sk", "-b", "-300,37"},
         "",
         0,
         "-300,37 Sk = -9,97 EUR\n"
         "  Sk (still owed): 1x 200 Sk, 1x 100 Sk\n"
         "  -0,37 Sk\n"
         "  EUR (still owed): 1x 5 EUR, 2x 2 EUR, 1x 0,50 EUR, 2x 0,20 EUR, 1x 0,05 EUR, "
         "1x 0,02 EUR\n",
         ""},
        {"plain_column",
         {"--eur", "--plain", "-"},
         "1000\n\n\"3,32 EUR\"\n",
         0,
         "30126,00\n\n100,02\n",
         ""},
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
         "  of which coins 6,00 Sk: no longer exchanged by the bank\n"
         "  EUR: 2x 500 EUR\n",
         ""},
        {"column_from_standard_input",
         {"--sk", "-"},
         "100\nabc\n12 345,50\n",
         1,
         "100,00 Sk = 3,32 EUR\n\n12 345,50 Sk = 409,80 EUR\n",
         "varnel: line 2: 'abc' is not an amount.\n"},
        // Windows programs begin UTF-8 text with a byte-order mark.
        {"byte_order_mark_before_the_first_line",
         {"--sk", "-p", "-"},
         "\xEF\xBB\xBF"
         "30,126\n",
         0,
         "1,00\n",
         ""},
        {"out_of_range",
         {"--sk", "1e30"},
         "",
         1,
         "\n",
         "varnel: '1e30' is too large an amount to convert.\n"},
    };
    // Each row gets a process of its own, and the trace puts the row's name into any failure
    // message. Err is compared without Plain, which works because none of these messages holds a
    // grouped number.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TRun run = RunVarnel(row.arguments, row.input);
        EXPECT_EQ(run.Status, row.status);
        EXPECT_EQ(run.Out, QString::fromUtf8(row.out));
        EXPECT_EQ(run.Err, QString::fromUtf8(row.err));
    }
}

// Every option the command line takes has a line of its own in the help, which begins with it
// (after its one-letter form, where it has one).
TEST(CommandLineProcess, HelpListsTheOptions) {
    const TRun run = RunVarnel({QStringLiteral("--help")});
    EXPECT_EQ(run.Status, 0);
    // The letter belongs to the expectation: an option that has a one-letter form but is listed
    // here with "" fails, because the pattern allows nothing but spaces before the option.
    const struct {
        const char* letter;  // "" where there is none
        const char* option;
    } options[] = {
        {"", "--sk"},       {"", "--eur"},      {"-d", "--decimals"}, {"-b", "--breakdown"},
        {"-p", "--plain"},  {"-c", "--column"}, {"", "--delimiter"},  {"", "--locale"},
        {"", "--encoding"}, {"-t", "--total"},  {"-h", "--help"},     {"-v", "--version"},
    };
    for (const auto& o : options) {
        const QString letter =
            *o.letter == '\0' ? QString() : QString::fromLatin1(o.letter) + QStringLiteral(", ");
        // For -d and --decimals this matches a line that starts with spaces, then "-d,
        // --decimals", then a space or the line's end. The last group keeps an option from being
        // found as the beginning of a longer one. MultilineOption lets ^ and $ match at every line
        // instead of only at the ends of the whole help text.
        const QRegularExpression line(QStringLiteral("^ +") + QRegularExpression::escape(letter) +
                                          QRegularExpression::escape(QLatin1String(o.option)) +
                                          QStringLiteral("( |$)"),
                                      QRegularExpression::MultilineOption);
        EXPECT_TRUE(line.match(run.Out).hasMatch()) << o.option << " in:\n"
                                                    << run.Out.toStdString();
    }
    EXPECT_EQ(run.Err, QString());
}

// Messages and help follow the desktop's language, Slovak included, with no word of Qt's
// own; the numbers keep the locale's format.
TEST(CommandLineProcess, SpeaksTheDesktopsLanguage) {
    // Only standard error is compared, so a row that also converts something, such as the 1 before
    // abc in Czech, says nothing about Out or Status. The quotation marks differ by language as
    // well: the Hungarian row closes with ” where the Slovak and Czech ones close with “.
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
        {"slovak_unknown_option",
         "",
         {"--foo"},
         "",
         "varnel: Neznáma možnosť „--foo“. Skúste „varnel --help“.\n"},
        {"slovak_missing_value",
         "",
         {"--sk", "1", "-d"},
         "",
         "varnel: Za „-d“ chýba hodnota. Skúste „varnel --help“.\n"},
        {"slovak_no_amount",
         "",
         {"--sk"},
         "",
         "varnel: Nie je zadaná žiadna suma (zo štandardného vstupu ich načíta „-“). Skúste "
         "„varnel --help“.\n"},
        {"slovak_amount_errors_in_plain_words",
         "",
         {"--sk", "-"},
         "abc\n1e30\n100 EUR\n",
         "varnel: riadok 1: „abc“ nie je suma.\n"
         "varnel: riadok 2: „1e30“ je príliš veľká suma na prepočet.\n"
         "varnel: riadok 3: „100 EUR“ je suma v EUR, ale --sk prepočítava sumy v Sk.\n"},
        {"czech_bad_line",
         "cs",
         {"--sk", "-"},
         "1\nabc\n",
         "varnel: řádek 2: „abc“ není částka.\n"},
        {"hungarian_other_currency",
         "hu",
         {"--eur", "100 Sk"},
         "",
         "varnel: „100 Sk” Sk-ban megadott összeg, de az --eur EUR-ban megadott összegeket vált "
         "át.\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The empty third argument keeps standard output captured; it is there only to reach the
        // language parameter behind it.
        const TRun run = RunVarnel(row.arguments, row.input, {}, row.language);
        EXPECT_EQ(run.Err, QString::fromUtf8(row.err));
    }

    // RunVarnel speaks English by default, so the Slovak help needs the explicit "".
    const TRun slovak = RunVarnel({QStringLiteral("--help")}, {}, {}, "");
    EXPECT_TRUE(slovak.Out.startsWith(u"Použitie: varnel [možnosti] [suma...]\n"))
        << slovak.Out.toStdString();
    for (const char* heading : {"\nMožnosti:\n", "\nArgumenty:\n", "\nAko sa číta suma:\n"}) {
        EXPECT_TRUE(slovak.Out.contains(QString::fromUtf8(heading))) << heading;
    }
    const TRun czech = RunVarnel({QStringLiteral("--help")}, {}, {}, "cs");
    EXPECT_TRUE(czech.Out.startsWith(u"Použití: varnel [volby] [částka...]\n"))
        << czech.Out.toStdString();
    EXPECT_TRUE(czech.Out.contains(u"Převede částky ze Sk na EUR.")) << czech.Out.toStdString();
}

// A price list's column: ten lines in, ten lines out, pasted back beside the prices.
TEST(CommandLineProcess, ACsvColumnKeepsItsRows) {
    // Covers the forms a pasted column brings: a header, a currency after the amount in either
    // case, quoted cells, a blank line, grouped thousands, a negative amount and surrounding
    // spaces.
    const QByteArray column =
        "Cena\n459 900 Sk\n\"89,90\"\n\n1 250,00\n\"12 999 Sk\"\n-300\n"
        "  7,5  \n15 000 sk\n12 345,50\n";
    const TRun run =
        RunVarnel({QStringLiteral("--sk"), QStringLiteral("-p"), QStringLiteral("-")}, column);
    // The header alone makes the status 1; the other nine lines are still handled.
    EXPECT_EQ(run.Status, 1);
    // Ten line ends for ten lines. The header and the blank line both come out empty, but only the
    // header is reported. Examples of the rounding: 7,5 / 30,126 = 0,249 gives 0,25, and -300 /
    // 30,126 = -9,958 gives -9,96. With -p there is no grouping and no currency, so 459 900 Sk
    // becomes 15265,88.
    EXPECT_EQ(run.Out,
              QStringLiteral("\n15265,88\n2,98\n\n41,49\n431,49\n-9,96\n0,25\n497,91\n409,80\n"));
    EXPECT_EQ(run.Err, QStringLiteral("varnel: line 1: 'Cena' is not an amount.\n"));

    // The same column under an English locale: the Slovak amounts are named, not misread.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // RunVarnel removes LC_ALL and sets a Slovak LANG, so this run needs its own process. LC_ALL
    // outranks the other locale variables, so it alone decides the number format here.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_GB.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(
        QStringLiteral(VARNEL_PROGRAM),
        {QStringLiteral("--sk"), QStringLiteral("12 345,50"), QStringLiteral("12,345.50")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 1);
    // The refused first argument leaves an empty line in its place, and the second is read with
    // the comma as grouping and the point as decimal separator.
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()),
              QStringLiteral("\n12,345.50 Sk = 409.80 EUR\n"));
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              QStringLiteral("varnel: '12 345,50' looks like another locale's number; here the "
                             "decimal separator is '.'. Give another with --locale, such as "
                             "--locale sk_SK.\n"));
}

// The bookkeeper's ledger in one command: header, quoted cells, a line break in quotes, blank
// and bad rows, CR LF and the ledger notations, from either encoding and under any locale.
TEST(CommandLineProcess, ALedgerInOneCommand) {
    const QString folder = QStringLiteral(VARNEL_LEDGER_DIR);
    // Opened without the Text flag, so CR LF stays as it is in the file and the comparison below
    // is byte for byte. If the file cannot be opened, the failure is recorded and the result is
    // empty.
    const auto bytes = [&folder](const char* name) {
        QFile file(folder + u'/' + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    };
    // The C and English locales do not read a decimal comma, so those rows pass --locale sk_SK and
    // must then give the same bytes as the Slovak locale. The rows also vary how an option takes
    // its value: --column 5, -c5 and --locale=sk_SK.
    const struct {
        const char* name;
        const char* locale;
        QStringList arguments;
        const char* expected;
    } rows[] = {
        {"slovak_locale", "sk_SK.UTF-8", {"--sk", "--column", "5", "ledger.csv"}, "ledger-eur.csv"},
        {"c_locale",
         "C.UTF-8",
         {"--sk", "-c5", "--locale", "sk_SK", "ledger.csv"},
         "ledger-eur.csv"},
        {"english_locale",
         "en_US.UTF-8",
         {"--locale=sk_SK", "--sk", "--column", "5", "ledger.csv"},
         "ledger-eur.csv"},
        {"from_standard_input", "sk_SK.UTF-8", {"--sk", "--column", "5"}, "ledger-eur.csv"},
        {"windows_1250",
         "sk_SK.UTF-8",
         {"--sk", "--column", "5", "--encoding", "windows-1250", "ledger-windows-1250.csv"},
         "ledger-windows-1250-eur.csv"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Not done through RunVarnel, which would drop LC_ALL and decode the output as UTF-8; the
        // windows-1250 row needs its bytes untouched.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(row.locale));
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder);
        // The row without a file name is recognised by its three arguments: --sk, --column and 5.
        // A new row with a file name must therefore not have exactly three arguments, as --sk, -c5
        // and ledger.csv would.
        const bool fromStandardInput = row.arguments.size() == 3;
        if (fromStandardInput) {
            process.setStandardInputFile(folder + QStringLiteral("/ledger.csv"));
        }
        process.start(QStringLiteral(VARNEL_PROGRAM), row.arguments);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_EQ(process.readAllStandardOutput(), bytes(row.expected));
        const QString file =
            fromStandardInput ? QString() : row.arguments.last() + QStringLiteral(": ");
        // Four refused rows, reported in the order of the file. They make the status 1 although
        // the output is complete, with each of these rows still in it.
        QStringList expectedErr;
        for (const char* line :
             {"line 10: column 5 is empty.", "line 11: 'abc' is not an amount.",
              "line 12: '100 EUR' is an amount in EUR, but --sk converts amounts in Sk.",
              "line 13: the row has no column 5."}) {
            expectedErr << QStringLiteral("varnel: ") + file + QLatin1String(line);
        }
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
                  expectedErr.join(u'\n') + u'\n');
    }

    // Read as UTF-8, the windows-1250 copy is named as not UTF-8, its bytes written out.
    const TRun guess = RunVarnel({QStringLiteral("--sk"), QStringLiteral("--column"),
                                  QStringLiteral("5"), folder + "/ledger-windows-1250.csv"});
    EXPECT_EQ(guess.Status, 1);
    // The byte 0xe1 follows the D and is the second of the line, so the position counts from 1.
    // Only a part of the message is compared, because the folder's path before it depends on where
    // the tree lies.
    EXPECT_TRUE(
        guess.Err.contains(u"line 1: 'D\\xe1tum;Doklad;Popis;Partner;Suma' is not UTF-8 text (byte "
                           u"2); give the input's "
                           u"encoding with --encoding, such as --encoding windows-1250.\n"))
        << guess.Err.toStdString();
}

// The first tries of a bookkeeper: each names the way that works.
TEST(CommandLineProcess, MistakesNameTheWayOut) {
    const QString ledger = QStringLiteral(VARNEL_LEDGER_DIR "/ledger.csv");
    // A path given where an amount belongs. The comparison starts after the path, which differs
    // from one machine to another.
    const TRun file = RunVarnel({QStringLiteral("--sk"), ledger});
    EXPECT_EQ(file.Status, 1);
    EXPECT_TRUE(file.Err.contains(
        u"' is not an amount but a file. Convert a column of a CSV file with --column N; read a "
        u"file with one amount on each line through - with a redirection: varnel --sk - < "))
        << file.Err.toStdString();

    // Files that cannot be read are named, and the others still converted. Named from the
    // folder above, so that no name is long enough to be cut short wherever the tree lies.
    const QString folder = QStringLiteral("ledger");
    // path() gives the parent of the ledger folder. The relative names below are found only if the
    // last part of VARNEL_LEDGER_DIR is "ledger", with no slash after it.
    const QString above = QFileInfo(QStringLiteral(VARNEL_LEDGER_DIR)).path();
    const TRun unreadable =
        RunVarnel({QStringLiteral("--sk"), QStringLiteral("-c5"), folder,
                   folder + QStringLiteral("/missing.csv"), folder + QStringLiteral("/ledger.csv")},
                  {}, {}, "en", above);
    EXPECT_EQ(unreadable.Status, 1);
    EXPECT_TRUE(unreadable.Err.startsWith(QStringLiteral("varnel: ") + folder +
                                          QStringLiteral(": the file could not be "
                                                         "opened.\nvarnel: ") +
                                          folder +
                                          QStringLiteral("/missing.csv: the file could not be "
                                                         "opened.\nvarnel: ") +
                                          folder + QStringLiteral("/ledger.csv: line 10: ")))
        << unreadable.Err.toStdString();
    // The last row of the third file is converted, so the two failures before it did not end the
    // run.
    EXPECT_TRUE(unreadable.Out.endsWith(u";1164,77\r\n"));

    // 0xA0 on its own is not valid UTF-8 but is the no-break space of windows-1250, so the same
    // bytes are refused at byte 3 in one row and read as 35 089,75 in the next. The literals are
    // split after such a byte because a hex escape takes in all the hex digits that follow it. In
    // the ledger notations ",-" stands for no decimals, brackets make the amount negative, and E2
    // 88 92 is the minus sign U+2212 in UTF-8.
    const struct {
        const char* name;
        QStringList arguments;
        QByteArray input;
        int status;
        const char* out;
        const char* err;
    } rows[] = {
        {"line_not_in_utf8",
         {"--sk", "-p", "-"},
         "30,126\n35\xA0"
         "089,75\n",
         1,
         "1,00\n\n",
         "varnel: line 2: '35\\xa0089,75' is not UTF-8 text (byte 3); give the input's encoding "
         "with "
         "--encoding, such as --encoding windows-1250.\n"},
        {"lines_in_windows_1250",
         {"--sk", "-p", "--encoding", "windows-1250", "-"},
         "35\xA0"
         "089,75\n",
         0,
         "1164,77\n",
         ""},
        {"another_locales_number_names_the_option",
         {"--sk", "--locale", "en_US", "12 345,50"},
         "",
         1,
         "\n",
         "varnel: '12 345,50' looks like another locale's number; here the decimal separator is "
         "'.'. Give another with --locale, such as --locale sk_SK.\n"},
        {"locale_over_the_environment",
         {"--eur", "--locale", "en_US", "1000"},
         "",
         0,
         "1,000.00 EUR = 30,126.00 Sk\n",
         ""},
        {"ledger_notations",
         {"--sk", "-p", "-"},
         "1 234,-\n(30,126)\n\xE2\x88\x92"
         "30,126 SKK\n",
         0,
         "40,96\n-1,00\n-1,00\n",
         ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TRun run = RunVarnel(row.arguments, row.input);
        EXPECT_EQ(run.Status, row.status);
        EXPECT_EQ(run.Out, QString::fromUtf8(row.out));
        EXPECT_EQ(run.Err, QString::fromUtf8(row.err));
    }
}

// A bookkeeper's tries that once passed without a word, or aborted: each now converts right
// or says why, with status 1.
TEST(CommandLineProcess, NothingPassesSilently) {
    // Under the Slovak locale a point is neither the decimal nor the grouping separator, so 12.000
    // has two readings and is refused with both. Under de_DE the point groups: 12.000 is 12000 Sk
    // or 398,33 EUR, and 12,000 is 12 Sk or 0,40 EUR. In the semicolon file the quote stands
    // inside a cell and is plain text; taken as an opening quote it would run on over the line
    // end. In "Tovar \x81" the bad byte is the seventh, and its row keeps an empty cell although
    // its amount could be read.
    const struct {
        const char* name;
        QStringList arguments;
        QByteArray input;
        int status;
        const char* out;
        const char* err;
    } rows[] = {
        {"point_before_three_digits_under_a_decimal_comma",
         {"--sk", "12.000", "2.500"},
         "",
         1,
         "\n\n",
         "varnel: '12.000' could be 12 or 12 000; write 12 or 12000, or give --locale en_US (12) "
         "or --locale de_DE (12 000).\n"
         "varnel: '2.500' could be 2,5 or 2 500; write 2,5 or 2500, or give --locale en_US (2,5) "
         "or --locale de_DE (2 500).\n"},
        {"point_groups_in_a_column",
         {"--sk", "-p", "-"},
         "1.000\n",
         1,
         "\n",
         "varnel: line 1: '1.000' could be 1 or 1 000; write 1 or 1000, or give --locale en_US "
         "(1) or --locale de_DE (1 000).\n"},
        {"a_separator_the_locale_uses_keeps_its_meaning",
         {"--sk", "-p", "--locale", "de_DE", "12.000", "12,000"},
         "",
         0,
         "398,33\n0,40\n",
         ""},
        // The hint names a locale that reads the number, and that one converts it.
        {"hint_under_a_decimal_comma",
         {"--sk", "1.234,50"},
         "",
         1,
         "\n",
         "varnel: '1.234,50' looks like another locale's number; here the decimal separator is "
         "','. Give another with --locale, such as --locale de_DE.\n"},
        {"hint_under_a_decimal_point",
         {"--sk", "--locale", "en_US", "1.234,50"},
         "",
         1,
         "\n",
         "varnel: '1.234,50' looks like another locale's number; here the decimal separator is "
         "'.'. Give another with --locale, such as --locale de_DE.\n"},
        {"the_hinted_locale_reads_it",
         {"--sk", "--locale", "de_DE", "1.234,50"},
         "",
         0,
         "1.234,50 Sk = 40,98 EUR\n",
         ""},
        // Spreadsheets on old Macs: the rows are read, not taken for one header.
        {"cr_only_line_ends",
         {"--sk", "--column", "2"},
         "x;100\ry;200\r",
         0,
         "x;100;3,32\ry;200;6,64\r",
         ""},
        {"quote_after_a_comma_in_a_semicolon_file",
         {"--sk", "--column", "3"},
         "Name;desc,\"x;Suma\nfoo;bar;100\n",
         0,
         "Name;desc,\"x;Suma;EUR\nfoo;bar;100;3,32\n",
         ""},
        // 0x81 is no character of windows-1250: named with its place even in a description.
        {"byte_no_character_of_the_encoding",
         {"--sk", "--column", "2", "--encoding", "windows-1250"},
         "Tovar \x81;100\nTovar;200\n",
         1,
         "Tovar \x81;100;\nTovar;200;6,64\n",
         "varnel: line 1: 'Tovar \\x81;100': byte 7 (\\x81) is no character in windows-1250.\n"},
        {"byte_no_character_of_the_encoding_on_a_line",
         {"--sk", "-p", "--encoding", "windows-1250", "-"},
         "10\x98\n",
         1,
         "\n",
         "varnel: line 1: '10\\x98': byte 3 (\\x98) is no character in windows-1250.\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TRun run = RunVarnel(row.arguments, row.input);
        EXPECT_EQ(run.Status, row.status);
        EXPECT_EQ(run.Out, QString::fromUtf8(row.out));  // a byte of windows-1250 as U+FFFD
        // These messages hold grouped numbers such as 12 000, so Err needs Plain before the
        // comparison.
        EXPECT_EQ(Plain(run.Err), QString::fromUtf8(row.err));
    }

    // Encodings that write other characters with ASCII bytes: "Tovar Щ" in ISO-2022-JP holds
    // a ";".
    for (const char* encoding : {"ISO-2022-JP", "ISO-2022-CN", "SCSU", "UTF-7", "Shift_JIS"}) {
        // In these encodings a byte that looks like a delimiter or a quote can belong to another
        // character, so the cells could not be split by bytes. The input is plain ASCII, so the
        // refusal depends on the encoding's name and not on the data, and it counts as wrong
        // usage: status 2.
        SCOPED_TRACE(encoding);
        const TRun run =
            RunVarnel({QStringLiteral("--sk"), QStringLiteral("--column"), QStringLiteral("2"),
                       QStringLiteral("--encoding"), QString::fromLatin1(encoding)},
                      "Tovar;100\n");
        EXPECT_EQ(run.Status, 2);
        EXPECT_TRUE(run.Err.startsWith(QStringLiteral("varnel: The encoding '") +
                                       QLatin1String(encoding) +
                                       QStringLiteral("' is unknown or does not write ASCII")))
            << run.Err.toStdString();
    }
}

// Input the system cannot read, in every mode: a folder, a closed descriptor, a file whose
// reads fail. The shell makes the redirection, as a user's would.
TEST(CommandLineProcess, InputThatCannotBeReadIsAMessageAndStatus1) {
    // Opening a folder through the shell succeeds and only reading it fails; "<&-" starts the
    // program with descriptor 0 closed; /proc/self/mem can be opened, but a read from its
    // beginning fails. That is why these messages say "read", where a folder given as a file
    // argument is one that could not be "opened".
    const struct {
        const char* name;
        const char* command;  // "$0" is the program
        const char* err;
    } rows[] = {
        {"column_from_a_folder", "\"$0\" --sk --column 2 < /", "standard input could not be read."},
        {"column_from_a_closed_input", "\"$0\" --sk --column 2 <&-",
         "standard input could not be read."},
        {"column_of_an_unreadable_file", "\"$0\" --sk --column 2 /proc/self/mem",
         "/proc/self/mem: the file could not be read."},
        {"lines_from_a_folder", "\"$0\" --sk - < /", "standard input could not be read."},
        {"lines_from_a_closed_input", "\"$0\" --sk - <&-", "standard input could not be read."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANG"), QStringLiteral("sk_SK.UTF-8"));
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        // Left in place it would outrank the LANG set above.
        environment.remove(QStringLiteral("LC_ALL"));
        QProcess process;
        process.setProcessEnvironment(environment);
        // With sh -c the first argument after the command becomes $0. The program's path thus
        // reaches the shell as data, and a space in it does no harm. The shell passes on the
        // program's exit status as its own.
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QString::fromLatin1(row.command),
                       QStringLiteral(VARNEL_PROGRAM)});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
                  QStringLiteral("varnel: ") + QLatin1String(row.err) + u'\n');
    }
}

// The auditor's first question: the spreadsheet's sum of the new column against the whole
// converted at once. Three amounts of 1 Sk are 0,03 EUR each, 0,10 EUR together.
TEST(CommandLineProcess, TheTotalStatesTheRoundingDifference) {
    const QByteArray ledger = "Doklad;Suma\nFA-1;1,00\nFA-2;1,00\nFA-3;abc\nFA-4;1,00\n";
    const TRun column = RunVarnel({QStringLiteral("--sk"), QStringLiteral("--column"),
                                   QStringLiteral("2"), QStringLiteral("--total")},
                                  ledger);
    EXPECT_EQ(column.Status, 1);
    // The report of --total goes to standard error, so standard output stays a complete table that
    // can be used as it is.
    EXPECT_EQ(column.Out, QStringLiteral("Doklad;Suma;EUR\nFA-1;1,00;0,03\nFA-2;1,00;0,03\n"
                                         "FA-3;abc;\nFA-4;1,00;0,03\n"));
    EXPECT_EQ(column.Err, QStringLiteral("varnel: line 4: 'abc' is not an amount.\n"
                                         "Rows converted: 3, refused: 1.\n"
                                         "Sum of the amounts in Sk: 3,00 Sk\n"
                                         "Sum of the amounts written in EUR: 0,09 EUR\n"
                                         "The sum in Sk converted at once: 0,10 EUR\n"
                                         "Difference: -0,01 EUR (each amount is rounded on its "
                                         "own).\n"));

    // The same from lines, in EUR, and in the program's language with the locale's numbers.
    const TRun lines = RunVarnel({QStringLiteral("--eur"), QStringLiteral("-t"),
                                  QStringLiteral("-p"), QStringLiteral("-d3"), QStringLiteral("-")},
                                 "0,0005\n-1 000\n0,0005\n", {}, "");
    EXPECT_EQ(lines.Status, 0);
    // With three decimals, 0,0005 EUR is 0,015063 Sk and is written as 0,015.
    EXPECT_EQ(lines.Out, QStringLiteral("0,015\n-30126,000\n0,015\n"));
    // Here both ways agree. The written sums are 0,015 - 30126 + 0,015 = -30125,970, and -999,999
    // EUR at once is -30125,969874, which rounds to the same. The totals are grouped although -p
    // leaves the converted lines ungrouped.
    EXPECT_EQ(Plain(lines.Err),
              QStringLiteral("Riadky prepočítané: 3, odmietnuté: 0.\n"
                             "Súčet súm v EUR: -999,999 EUR\n"
                             "Súčet vypísaných súm v Sk: -30 125,970 Sk\n"
                             "Súčet v EUR prepočítaný naraz: -30 125,970 Sk\n"
                             "Rozdiel: 0,000 Sk (každá suma sa zaokrúhľuje zvlášť).\n"));
}

// Every line of the help fits a terminal of 80 columns, in each language.
TEST(CommandLineProcess, HelpFitsEightyColumns) {
    for (const char* language : {"", "en", "cs", "hu"}) {
        SCOPED_TRACE(language);
        const TRun run = RunVarnel({QStringLiteral("--help")}, {}, {}, language);
        EXPECT_EQ(run.Status, 0);
        // Keeps the loop below from passing on an empty or very short help text.
        EXPECT_GT(run.Out.count(u'\n'), 40);
        for (const QString& line : run.Out.split(u'\n')) {
            // toUcs4 counts code points, so an accented letter counts as one column; its two bytes
            // of UTF-8 would make Slovak lines look too long.
            EXPECT_LE(line.toUcs4().size(), 80) << line.toStdString();
        }
        EXPECT_TRUE(run.Out.contains(QStringLiteral("--total"))) << run.Out.toStdString();
    }
}

// A script that feeds one line and waits for its answer gets it before the next line.
TEST(CommandLineProcess, AnswersEachLineBeforeTheNextArrives) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANG"), QStringLiteral("sk_SK.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    environment.remove(QStringLiteral("LC_ALL"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VARNEL_PROGRAM),
                  {QStringLiteral("--sk"), QStringLiteral("-p"), QStringLiteral("-")});
    ASSERT_TRUE(process.waitForStarted());
    // std::pair deduces plain pointers from the literals, so pairs of texts with different lengths
    // fit into one list. The refused x is owed an answer too: an empty line.
    for (const auto& [line, answer] :
         {std::pair{"100\n", "3,32\n"}, std::pair{"x\n", "\n"}, std::pair{"30,126\n", "1,00\n"}}) {
        process.write(line);
        // An answer may arrive in pieces, so this waits until a whole line is there. Input stays
        // open meanwhile; a program that held its output back until the end of input would run
        // into the 30 seconds here.
        while (!process.canReadLine()) {
            ASSERT_TRUE(process.waitForReadyRead(30000)) << "no answer to " << line;
        }
        EXPECT_EQ(process.readLine(), QByteArray(answer));
    }
    // Ends the program's input. It has answered all three lines, and the refused x is what makes
    // the status 1.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 1);
}

// A full disk must not look like success to the script that called the program.
TEST(CommandLineProcess, AFullDiskIsAFailure) {
    // /dev/full can be opened, but each write to it fails for lack of space. The amount itself is
    // fine, so the status comes from the output alone. An answer this short may sit in a buffer
    // until the end of the run, where the failure has to be noticed as well.
    const TRun run =
        RunVarnel({QStringLiteral("--sk"), QStringLiteral("100")}, {}, QStringLiteral("/dev/full"));
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, QStringLiteral("varnel: standard output could not be written.\n"));
}

// Help and version are output like any other: a full disk is said once and fails the run.
TEST(CommandLineProcess, HelpAndVersionIntoAFullDiskAreAFailure) {
    for (const char* option : {"--help", "--version", "-h"}) {
        SCOPED_TRACE(option);
        // The exact comparison of Err also shows that the message comes once, even for a help text
        // of many lines.
        const TRun run = RunVarnel({QString::fromLatin1(option)}, {}, QStringLiteral("/dev/full"));
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, QStringLiteral("varnel: standard output could not be written.\n"));
    }
}

// The limit is 256 bytes of UTF-8, for arguments and lines alike: a no-break space is two.
TEST(CommandLineProcess, TheLimitCountsBytes) {
    const QChar nbsp(0xA0);
    // The result has one byte for each digit and two for each space: "123456" with 125 spaces is 6
    // + 250 = 256 bytes, "12345" with 126 is 5 + 252 = 257. In characters the latter is only 131,
    // so a limit that counted characters would let it through, and likewise the argument of 501
    // bytes with its 253 characters.
    const auto padded = [nbsp](const char* digits, int spaces) {
        return QString::fromLatin1(digits) + QString(spaces, nbsp);
    };
    const QString tooLong = QStringLiteral("is longer than 256 bytes and no amount.\n");
    // A message shows the first 40 characters of a long amount, here five digits and 35 spaces,
    // and then an ellipsis. The no-break spaces are real ones, since Err is compared as it comes.
    const QString shown = QStringLiteral("'12345") + QString(35, nbsp) + QStringLiteral("\u2026' ");
    const struct {
        const char* name;
        QString amount;
        bool fromInput;
        const char* out;
        QString err;
    } rows[] = {
        {"argument_of_256_bytes",
         padded("123456", 125),
         false,
         "123 456,00 Sk = 4 097,99 EUR\n",
         {}},
        {"argument_of_257_bytes", padded("12345", 126), false, "\n",
         QStringLiteral("varnel: ") + shown + tooLong},
        {"argument_of_501_bytes", padded("12345", 248), false, "\n",
         QStringLiteral("varnel: ") + shown + tooLong},
        {"line_of_256_bytes", padded("123456", 125), true, "123 456,00 Sk = 4 097,99 EUR\n", {}},
        {"line_of_257_bytes", padded("12345", 126), true, "\n",
         QStringLiteral("varnel: line 1: ") + shown + tooLong},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The line end is added to the 256 bytes and does not count towards the limit.
        const TRun run = row.fromInput ? RunVarnel({QStringLiteral("--sk"), QStringLiteral("-")},
                                                   row.amount.toUtf8() + '\n')
                                       : RunVarnel({QStringLiteral("--sk"), row.amount});
        EXPECT_EQ(run.Status, row.err.isEmpty() ? 0 : 1);
        EXPECT_EQ(run.Out, QString::fromUtf8(row.out));
        EXPECT_EQ(run.Err, row.err);
    }
}

#if defined(Q_OS_LINUX)

// What RunRaw learns about a run. Status stays -1 if a signal ended the program, and is 127 if it
// could not be started. Fed counts what the pipe accepted, so bytes still lying unread in the pipe
// are included.
struct TRawRun {
    int Status = -1;
    long PeakKilobytes = 0;  // the program's own peak resident memory
    std::string Err;
    std::uint64_t Fed = 0;  // bytes of input the program took before it ended
};

// Runs the program by fork and exec, so that wait4 gives its own peak memory. feed gives
// the next piece of standard input (false: no more); feeding stops when the program no
// longer reads. With unreadOutput, standard output is a pipe that nobody reads and SIGPIPE
// is ignored, as some shells and services leave it.
TRawRun RunRaw(const std::vector<std::string>& arguments,
               const std::function<bool(std::string&)>& feed, bool unreadOutput) {
    // Holds for the whole test process and lasts beyond this call. An ignored signal also stays
    // ignored across exec, which is why the child sets its own handling below.
    std::signal(SIGPIPE, SIG_IGN);  // a write to a finished program fails instead
    std::vector<std::string> strings{VARNEL_PROGRAM};
    strings.insert(strings.end(), arguments.begin(), arguments.end());
    // execve wants a list of writable pointers that ends with a null one. The pointers lead into
    // the elements of strings, so nothing may be added to strings after this loop. All of this is
    // built before fork, so that the child allocates nothing between fork and exec.
    std::vector<char*> argv;
    for (std::string& argument : strings) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::string language = "LANGUAGE=en";
    std::string locale = "LANG=sk_SK.UTF-8";
    // The program's whole environment. Nothing of the tester's is inherited, so there is no
    // display variable and no LC_ALL to remove.
    char* environment[] = {language.data(), locale.data(), nullptr};

    int input[2];
    int output[2];
    int error[2];
    // Index 0 of each pipe is the reading end and index 1 the writing end.
    EXPECT_EQ(pipe(input), 0);
    EXPECT_EQ(pipe(output), 0);
    EXPECT_EQ(pipe(error), 0);
    const int null = open("/dev/null", O_WRONLY);
    const pid_t child = fork();
    if (child == 0) {
        // The ends the program uses become its descriptors 0, 1 and 2, then all the originals are
        // closed. If the child kept input[1], its input would never end; if it kept output[0], the
        // output pipe would still have a reader and writes would not fail. This relies on the
        // originals being numbered above 2, which holds while the test's own standard streams are
        // open.
        dup2(input[0], 0);
        dup2(unreadOutput ? output[1] : null, 1);
        dup2(error[1], 2);
        for (const int descriptor :
             {input[0], input[1], output[0], output[1], error[0], error[1], null}) {
            close(descriptor);
        }
        // Where the signal is ignored, a write to the pipe without a reader returns an error that
        // the program has to handle; with the default, the signal would end it.
        std::signal(SIGPIPE, unreadOutput ? SIG_IGN : SIG_DFL);
        execve(argv[0], argv.data(), environment);
        // Reached only if execve failed. _exit leaves out the exit handlers and buffers copied
        // from the test process, which would otherwise run or be written twice.
        _exit(127);
    }
    // With input[0] closed here, writing fails once the program has ended. Closing both ends of
    // the output pipe leaves it without any reader, and closing error[1] lets the read loop below
    // come to an end when the program does.
    for (const int descriptor : {input[0], output[0], output[1], error[1], null}) {
        close(descriptor);
    }
    TRawRun run;
    std::string piece;
    bool reading = true;
    // Standard error is read only after the feeding, so a run must not write more messages than
    // the pipe holds; otherwise both sides would wait for each other.
    while (reading && feed(piece)) {
        for (std::size_t done = 0; done < piece.size();) {
            // write blocks while the pipe is full and may take only part of the piece, so done
            // moves on by what was taken. An interrupted call is repeated; any other error, such
            // as the one after the program has ended, stops the feeding.
            const ssize_t written = write(input[1], piece.data() + done, piece.size() - done);
            if (written < 0) {
                reading = errno == EINTR;
                if (!reading) {
                    break;
                }
                continue;
            }
            done += static_cast<std::size_t>(written);
            run.Fed += static_cast<std::uint64_t>(written);
        }
    }
    // Has to come before the read loop: the program may end only after its input does, and the
    // loop ends only once the program has closed its standard error.
    close(input[1]);
    char buffer[4096];
    for (ssize_t got; (got = read(error[0], buffer, sizeof buffer)) > 0;) {
        run.Err.append(buffer, static_cast<std::size_t>(got));
    }
    close(error[0]);
    int status = 0;
    rusage usage{};
    // Gives the usage of this child alone; the figures for all children together would mix in the
    // peaks of earlier runs. On Linux ru_maxrss is in kilobytes.
    EXPECT_EQ(wait4(child, &status, 0, &usage), child);
    EXPECT_TRUE(WIFEXITED(status)) << "the program was killed";
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.PeakKilobytes = usage.ru_maxrss;
    return run;
}

// A 50 MB line is refused by its start; it is never held whole, so memory stays as for a
// line of one amount.
TEST(CommandLineProcess, AHugeLineTakesNoMoreMemory) {
    const TRawRun small = RunRaw(
        {"--sk", "-"},
        [done = false](std::string& piece) mutable {
            // The first call hands out the line, the second returns false. This run's peak is the
            // baseline: what the program needs whatever its input is.
            piece = "100\n";
            return !std::exchange(done, true);
        },
        false);
    EXPECT_EQ(small.Status, 0);
    EXPECT_EQ(small.Err, "");

    constexpr int kMegabytes = 50;
    int pieces = 0;
    const TRawRun huge = RunRaw(
        {"--sk", "-"},
        [&pieces](std::string& piece) {
            // Pieces 0 to 49 are 1 MiB of the digit 1 each, without a line end. Piece 50 ends that
            // line and adds a second one, and the next call returns false.
            piece = pieces < kMegabytes ? std::string(1 << 20, '1') : std::string("\n100\n");
            return pieces++ <= kMegabytes;
        },
        false);
    EXPECT_EQ(huge.Status, 1);
    EXPECT_EQ(huge.Fed, kMegabytes * (std::uint64_t{1} << 20) + 5);
    EXPECT_EQ(huge.Err,
              "varnel: line 1: '1111111111111111111111111111111111111111\u2026' is longer "
              "than 256 bytes and no amount.\n");
    // Holding the line would take its 50 MB at least, several times over as text.
    EXPECT_LT(huge.PeakKilobytes - small.PeakKilobytes, 10 * 1024)
        << huge.PeakKilobytes << " KB against " << small.PeakKilobytes << " KB";
}

// yes 1 | varnel --sk - | head -1 with SIGPIPE ignored: the first failed write ends the run
// with one message, instead of converting an endless input for nobody.
TEST(CommandLineProcess, TheFirstFailedWriteEndsTheRun) {
    // A bound for a program that does not stop: pieces of 65536 bytes reach 64 MiB after 1024
    // calls, and then feeding ends. Fed would then equal kEnough and the last check would fail, so
    // the test reports the mistake instead of running on.
    constexpr std::uint64_t kEnough = 64u << 20;
    std::uint64_t offered = 0;
    const TRawRun run = RunRaw(
        {"--sk", "-"},
        [&offered](std::string& piece) {
            piece.clear();
            for (int i = 0; i < 32768; ++i) {
                piece += "1\n";
            }
            offered += piece.size();
            return offered <= kEnough;
        },
        true);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "varnel: standard output could not be written.\n");
    EXPECT_LT(run.Fed, kEnough) << "the program read all its input";
}

#endif

}  // namespace

// QProcess wants an application object; a GUI one is just what the program must not need.
int main(int argc, char** argv) {
    // Created before the tests and alive until they have all run. It keeps a reference to argc,
    // which therefore has to outlive it.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
