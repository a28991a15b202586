/*
 * Tests the command-line side of a converter between Sk and EUR, from its smallest step to its
 * largest: arguments become a TCommandLine, cell text becomes a TAmount, an amount becomes output
 * lines, and ConvertAmounts runs the whole path over streams. Expected messages are compared word
 * for word, so they hold only under the English texts that a global test environment puts in place
 * before the first test. Most tests loop over a table and use SCOPED_TRACE to say which row
 * failed. The ConvertAmounts tests share a fixture that collects output and errors in string
 * streams, which a test that loops must empty itself between rows.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "cli/amount_text.h"
#include "cli/command_line.h"
#include "cli/conversion_lines.h"
#include "core/math_error.h"
#include "tests/support/extended_text.h"
#include "tests/support/print_to.h"
#include "tests/support/slovak.h"
#include "text/csv.h"
#include "translations/translations.h"
#include "varnel_version.h"

namespace {

// The expected texts are the English ones, as LANGUAGE=en gives them.
class TEnglishTexts : public ::testing::Environment {
public:
    // GoogleTest calls this once, before the first test of the program. The application object
    // comes before the translations because Qt can install a translator only on an application
    // that already exists.
    void SetUp() override {
        m_application = std::make_unique<QCoreApplication>(m_argc, m_argv);
        m_translations = std::make_unique<TTranslations>(QStringLiteral("en"));
    }
    // Takes both down in the reverse order, while the test program is still running. GoogleTest
    // keeps the environment object itself until the program ends, so without these resets the
    // QCoreApplication would live on into the destruction of static objects.
    void TearDown() override {
        m_translations.reset();
        m_application.reset();
    }

private:
    // QCoreApplication takes argc by reference and keeps using argv, so both must outlive it. That
    // is why they are members, and why they are declared before m_application: members are
    // destroyed in reverse order.
    int m_argc = 1;
    // A writable array and not a literal, since argv is made of plain char pointers. Seven is the
    // six letters and the terminating zero.
    char m_name[7] = "varnel";
    // Ends with a null pointer as the argv of main does, so m_argc counts only the name before it.
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_application;
    std::unique_ptr<TTranslations> m_translations;
};

// The initializer is what matters here: it registers the environment before main runs. GoogleTest
// takes ownership of the object and deletes it, so it must not be deleted or held by a smart
// pointer here.
[[maybe_unused]] const ::testing::Environment* const kEnglishTexts =
    ::testing::AddGlobalTestEnvironment(new TEnglishTexts);

constexpr TSeparators kSlovak = kSlovakSeparators;
// The decimal separator comes first, the grouping one second. Swapped, "12,345.67" would no longer
// read as 12345.67 in the tests below.
constexpr TSeparators kEnglish{u'.', u','};

// Builds the list as a program receives it, with its own name first, so the tables below hold just
// what the user typed after that name.
QStringList Arguments(std::initializer_list<const char*> arguments) {
    QStringList list{QStringLiteral("varnel")};
    for (const char* argument : arguments) {
        // The test texts are UTF-8, as are the expected messages they are compared with.
        list << QString::fromUtf8(argument);
    }
    return list;
}

// Pins down how arguments are told apart. In "-bpd3" the b and p are switches and d takes the
// rest, giving 3 decimals. A minus followed by a digit or a decimal separator starts an amount, so
// "-300" and "-,5"-like texts need no "--"; after "--" even "--eur" is an amount. Two decimals are
// the default.
TEST(ParseCommandLine, OptionsAndAmounts) {
    const struct {
        const char* name;
        // An initializer_list does not own its elements. It works here because the rows are
        // brace-initialised in place, which keeps the backing arrays alive as long as the table;
        // rows copied elsewhere or returned from a function would be left with dangling lists.
        std::initializer_list<const char*> arguments;
        TSide from;
        int decimals;
        bool breakdown;
        bool plain;
        QStringList amounts;
    } rows[] = {
        {"sk_amounts", {"--sk", "12345", "100"}, TSide::Sk, 2, false, false, {"12345", "100"}},
        {"eur_short_options",
         {"--eur", "-d", "4", "-b", "1000"},
         TSide::Eur,
         4,
         true,
         false,
         {"1000"}},
        {"options_after_amounts",
         {"7", "--decimals=3", "--sk", "--breakdown", "--plain"},
         TSide::Sk,
         3,
         true,
         true,
         {"7"}},
        {"short_options_together_value_attached",
         {"--sk", "-bpd3", "7"},
         TSide::Sk,
         3,
         true,
         true,
         {"7"}},
        {"standard_input", {"--sk", "-p", "-"}, TSide::Sk, 2, false, true, {"-"}},
        {"negative_amounts_are_amounts",
         {"--sk", "-300", "-0,5", "-.5", "-1e3"},
         TSide::Sk,
         2,
         false,
         false,
         {"-300", "-0,5", "-.5", "-1e3"}},
        {"anything_after_double_dash",
         {"--sk", "--", "-300", "-", "--eur"},
         TSide::Sk,
         2,
         false,
         false,
         {"-300", "-", "--eur"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TCommandLine commandLine = ParseCommandLine(Arguments(row.arguments));
        // An ASSERT and not an EXPECT: after a usage error the other fields say nothing useful, so
        // the test stops at this row and prints the parser's message instead.
        ASSERT_EQ(commandLine.Command, TCommand::Convert) << commandLine.Text.toStdString();
        EXPECT_EQ(commandLine.From, row.from);
        EXPECT_EQ(commandLine.Decimals, row.decimals);
        EXPECT_EQ(commandLine.WithBreakdown, row.breakdown);
        EXPECT_EQ(commandLine.Plain, row.plain);
        EXPECT_EQ(commandLine.Amounts, row.amounts);
    }
}

// With --column the remaining arguments are files to read and no longer amounts. The table also
// fixes what is filled in when an option is absent: standard input as the one file, no delimiter,
// and empty locale and encoding.
TEST(ParseCommandLine, ColumnLocaleAndEncoding) {
    const struct {
        const char* name;
        std::initializer_list<const char*> arguments;
        int column;
        // Zero when no delimiter was given, which leaves the choice to the conversion; the word
        // "tab" becomes the tab character itself.
        char delimiter;
        QStringList files;
        QString locale;
        // Empty stands for UTF-8, so "utf8" given by name ends up the same as no --encoding at
        // all.
        QByteArray encoding;
    } rows[] = {
        {"column_of_standard_input", {"--sk", "--column", "5"}, 5, 0, {"-"}, "", ""},
        {"column_of_files",
         {"--eur", "-c5", "a.csv", "-", "b.csv"},
         5,
         0,
         {"a.csv", "-", "b.csv"},
         "",
         ""},
        {"delimiter", {"--sk", "--column=2", "--delimiter", ","}, 2, ',', {"-"}, "", ""},
        {"delimiter_tab_by_name", {"--sk", "-c", "1", "--delimiter=tab"}, 1, '\t', {"-"}, "", ""},
        {"locale_and_encoding",
         {"--sk", "-c", "5", "--locale", "sk_SK", "--encoding", "windows-1250", "x.csv"},
         5,
         0,
         {"x.csv"},
         "sk_SK",
         "windows-1250"},
        // UTF-8 is what is read anyway, by any of its names.
        {"utf8_by_name", {"--sk", "-c", "1", "--encoding", "utf8"}, 1, 0, {"-"}, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TCommandLine commandLine = ParseCommandLine(Arguments(row.arguments));
        ASSERT_EQ(commandLine.Command, TCommand::Convert) << commandLine.Text.toStdString();
        EXPECT_EQ(commandLine.Column, row.column);
        EXPECT_EQ(commandLine.Delimiter, row.delimiter);
        EXPECT_EQ(commandLine.Files, row.files);
        EXPECT_TRUE(commandLine.Amounts.isEmpty());
        // Holds for each row although none passes --plain: a column run turns plain output on by
        // itself.
        EXPECT_TRUE(commandLine.Plain);
        EXPECT_EQ(commandLine.Locale, row.locale);
        EXPECT_EQ(commandLine.Encoding, row.encoding);
    }
    // The same two options without --column: here "-" lands in Amounts and not in Files, and both
    // values are kept as typed.
    const TCommandLine amounts =
        ParseCommandLine(Arguments({"--sk", "--locale", "en_US", "--encoding", "ISO-8859-2", "-"}));
    EXPECT_EQ(amounts.Amounts, QStringList{"-"});
    EXPECT_EQ(amounts.Locale, QStringLiteral("en_US"));
    EXPECT_EQ(amounts.Encoding, QByteArray("ISO-8859-2"));
    // NumberSeparators follows the --locale value: en_US gives a decimal point, hu_HU a decimal
    // comma.
    EXPECT_EQ(NumberSeparators(amounts).Decimal, u'.');
    EXPECT_EQ(
        NumberSeparators(ParseCommandLine(Arguments({"--sk", "--locale", "hu_HU", "1"}))).Decimal,
        u',');
}

TEST(ParseCommandLine, HelpVersionAndWindow) {
    // Nothing but the program name opens the window. A single option is enough to leave that path,
    // as "--breakdown" alone shows among the mistakes below.
    EXPECT_EQ(ParseCommandLine(Arguments({})).Command, TCommand::Window);

    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        // Help wins over an otherwise incomplete command: a side without an amount is a usage
        // error when --help is not there.
        const TCommandLine help = ParseCommandLine(Arguments({"--sk", option}));
        EXPECT_EQ(help.Command, TCommand::Help);
        EXPECT_TRUE(help.Text.startsWith(u"Usage: varnel [options] [amount...]\n"))
            << help.Text.toStdString();
        // A sample of what the help must mention, not its full wording, so the text can be
        // rephrased without touching this test as long as these pieces stay in it.
        for (const char* listed :
             {"--sk", "--eur", "--decimals", "--breakdown", "--plain", "--version", "1e3",
              "--column", "--delimiter", "--locale", "--encoding",
              "varnel --sk --column 5 ledger.csv > ledger-eur.csv"}) {
            EXPECT_TRUE(help.Text.contains(QLatin1String(listed))) << listed;
        }
    }
    const TCommandLine version = ParseCommandLine(Arguments({"-v"}));
    EXPECT_EQ(version.Command, TCommand::Version);
    // VARNEL_VERSION has to be a string literal, as it is joined to its neighbours at compile
    // time. The version text carries its own line end, while the mistakes further down are
    // compared without one.
    EXPECT_EQ(version.Text, QStringLiteral("varnel " VARNEL_VERSION "\n"));
}

// Usage and messages name the program as it was called, without its path.
TEST(ParseCommandLine, TheProgramIsNamedWithoutItsPath) {
    // Uses a name other than the usual one, which shows that the usage line takes it from the
    // first argument and not from a constant.
    const TCommandLine help =
        ParseCommandLine({QStringLiteral("/usr/local/bin/prepocet"), QStringLiteral("--help")});
    EXPECT_TRUE(help.Text.startsWith(u"Usage: prepocet ")) << help.Text.toStdString();
    const TCommandLine mistake =
        ParseCommandLine({QStringLiteral("/usr/bin/varnel"), QStringLiteral("--frobnicate")});
    EXPECT_EQ(mistake.Text, QStringLiteral("varnel: Unknown option '--frobnicate'. Try 'varnel "
                                           "--help'."));
    // The bare name is also kept as a field of its own, apart from the finished message.
    EXPECT_EQ(mistake.Program, QStringLiteral("varnel"));
}

// Every mistake is one line naming it, and the caller exits with status 2. What the user
// typed is shown escaped: a terminal must not act on it.
TEST(ParseCommandLine, MistakesAreOneLineUsageErrors) {
    // Each row holds the whole message, hint included. An unknown letter inside a group is named
    // alone ("-bx" reports "-x"), and an unknown long option is named without its value
    // ("--frob=1" reports "--frob"). A missing value is reported under the spelling used, "-d" or
    // "--decimals". Values are quoted back in the same escaped form as option names.
    const struct {
        const char* name;
        std::initializer_list<const char*> arguments;
        const char* error;
    } rows[] = {
        {"unknown_option",
         {"--frobnicate"},
         "varnel: Unknown option '--frobnicate'. Try 'varnel --help'."},
        {"unknown_short_option",
         {"--sk", "-bx", "1"},
         "varnel: Unknown option '-x'. Try 'varnel --help'."},
        {"unknown_option_with_value",
         {"--frob=1"},
         "varnel: Unknown option '--frob'. Try 'varnel --help'."},
        {"value_for_a_switch", {"--sk=1"}, "varnel: '--sk' takes no value. Try 'varnel --help'."},
        {"option_name_with_terminal_controls",
         {"--\x1b]0;pwned\a"},
         "varnel: Unknown option '--\\x1b]0;pwned\\x07'. Try 'varnel --help'."},
        {"both_sides",
         {"--sk", "--eur", "1"},
         "varnel: --sk and --eur cannot be used together. Try 'varnel --help'."},
        {"no_side",
         {"100"},
         "varnel: Give --sk or --eur with the amounts to convert. Try 'varnel --help'."},
        {"breakdown_alone",
         {"--breakdown"},
         "varnel: Give --sk or --eur with the amounts to convert. Try 'varnel --help'."},
        {"no_amount",
         {"--eur"},
         "varnel: No amount given (use - to read amounts from standard input). Try 'varnel "
         "--help'."},
        {"five_decimals",
         {"--sk", "-d", "5", "1"},
         "varnel: --decimals takes 2, 3 or 4, not '5'. Try 'varnel --help'."},
        {"decimals_with_terminal_controls",
         {"--sk", "--decimals", "\x1b[31mRED\a", "1"},
         "varnel: --decimals takes 2, 3 or 4, not '\\x1b[31mRED\\x07'. Try 'varnel --help'."},
        {"decimals_without_value",
         {"--sk", "1", "--decimals"},
         "varnel: Missing value after '--decimals'. Try 'varnel --help'."},
        {"short_decimals_without_value",
         {"--sk", "1", "-bd"},
         "varnel: Missing value after '-d'. Try 'varnel --help'."},
        {"column_zero",
         {"--sk", "--column", "0"},
         "varnel: --column takes a column number from 1, not '0'. Try 'varnel --help'."},
        {"column_not_a_number",
         {"--sk", "--column", "E"},
         "varnel: --column takes a column number from 1, not 'E'. Try 'varnel --help'."},
        {"column_with_breakdown",
         {"--sk", "-b", "--column", "5"},
         "varnel: --column and --breakdown cannot be used together. Try 'varnel --help'."},
        {"delimiter_without_column",
         {"--sk", "--delimiter", ";", "1"},
         "varnel: --delimiter applies only with --column. Try 'varnel --help'."},
        {"delimiter_of_two_characters",
         {"--sk", "-c", "1", "--delimiter", ";;"},
         "varnel: --delimiter takes one ASCII character other than a double quote, such as ; , "
         "or tab, not ';;'. Try 'varnel --help'."},
        {"delimiter_quote",
         {"--sk", "-c", "1", "--delimiter", "\""},
         "varnel: --delimiter takes one ASCII character other than a double quote, such as ; , "
         "or tab, not '\"'. Try 'varnel --help'."},
        {"unknown_locale",
         {"--sk", "--locale", "xx_YY", "1"},
         "varnel: 'xx_YY' is not a known locale (such as sk_SK, cs_CZ, hu_HU, en_US). Try "
         "'varnel --help'."},
        {"unknown_encoding",
         {"--sk", "--encoding", "klingon", "1"},
         "varnel: The encoding 'klingon' is unknown or does not write ASCII as ASCII (known are "
         "UTF-8, windows-1250, ISO-8859-2 and others). Try 'varnel --help'."},
        // Delimiters and quotes would not be the bytes they are in ASCII.
        {"utf16_encoding",
         {"--sk", "--encoding", "UTF-16LE", "1"},
         "varnel: The encoding 'UTF-16LE' is unknown or does not write ASCII as ASCII (known are "
         "UTF-8, windows-1250, ISO-8859-2 and others). Try 'varnel --help'."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TCommandLine commandLine = ParseCommandLine(Arguments(row.arguments));
        // Both lines are EXPECTs, so one run reports each row that differs. That helps when a
        // wording shared by many rows changes.
        EXPECT_EQ(commandLine.Command, TCommand::UsageError);
        EXPECT_EQ(commandLine.Text, QString::fromUtf8(row.error));
    }
}

// Accepted spellings of a number. The cell is freed of blanks, quotes and a matching unit, and the
// rest must be a complete number. Spaces, also the no-break kinds, are accepted as grouping under
// both sets of separators, and a point is accepted as decimal under Slovak ones.
TEST(ReadAmount, NumbersAndCellsAsTheCommandLineReadsThem) {
    const struct {
        const char* name;
        const char* text;
        TSide from;
        TSeparators separators;
        // Fractions are given to Dec as text because a literal such as 0.3 would already have been
        // rounded to double. Whole numbers of this size are exact, so they stand as they are.
        Extended amount;
    } rows[] = {
        {"grouped_with_spaces", "12 345,50", TSide::Sk, kSlovak, Dec("12345.5")},
        {"point_for_comma", "12345.50", TSide::Sk, kSlovak, Dec("12345.5")},
        {"no_break_space_grouping", "12\u00A0345", TSide::Sk, kSlovak, 12345},
        {"narrow_no_break_space_and_blanks", "\t1\u202F000 ", TSide::Sk, kSlovak, 1000},
        {"several_groups", "1 234 567,8", TSide::Sk, kSlovak, Dec("1234567.8")},
        {"negative", "-0,3", TSide::Sk, kSlovak, Dec("-0.3")},
        {"no_integer_digits", "-,5", TSide::Sk, kSlovak, Dec("-0.5")},
        {"plus_sign", "+5", TSide::Sk, kSlovak, 5},
        {"english_grouping", "12,345.67", TSide::Sk, kEnglish, Dec("12345.67")},
        {"english_space_grouping", "12 345.67", TSide::Sk, kEnglish, Dec("12345.67")},
        // A paste into a field drops the "e"; a terminal user means the exponent.
        {"exponent", "1e5", TSide::Sk, kSlovak, 100000},
        {"exponent_after_groups", "1 000,5E-3", TSide::Sk, kSlovak, Dec("1.0005")},
        {"large_exponent", "1E30", TSide::Sk, kSlovak, Dec("1e30")},
        // Cells as spreadsheets export them.
        {"quoted", "\"89,90\"", TSide::Sk, kSlovak, Dec("89.9")},
        {"quoted_with_blanks_inside", " \" 89,90 \" ", TSide::Sk, kSlovak, Dec("89.9")},
        {"unit", "459 900 Sk", TSide::Sk, kSlovak, 459900},
        {"unit_any_case_no_space", "459900SK", TSide::Sk, kSlovak, 459900},
        {"quoted_unit", "\"15,50 eur\"", TSide::Eur, kSlovak, Dec("15.5")},
        {"unit_after_exponent", "1e3EUR", TSide::Eur, kSlovak, 1000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TAmount amount = ReadAmount(QString::fromUtf8(row.text), row.from, row.separators);
        EXPECT_EQ(amount.Kind, TAmountKind::Amount);
        // Uses the predicate SameBits where a plain == would accept 0 and -0 as equal.
        // EXPECT_PRED2 prints both values when it fails.
        EXPECT_PRED2(SameBits, amount.Value, row.amount);
    }
}

// A paste into a field drops what is not part of a number; a script must hear about it, and
// about why where the likely cause is known.
TEST(ReadAmount, AnythingElseIsNamed) {
    const struct {
        const char* text;
        TSide from;
        TSeparators separators;
        TAmountKind kind;
    } rows[] = {
        {"", TSide::Sk, kSlovak, TAmountKind::Empty},
        {" \t ", TSide::Sk, kSlovak, TAmountKind::Empty},
        {"\"\"", TSide::Sk, kSlovak, TAmountKind::Empty},
        {"abc", TSide::Sk, kSlovak, TAmountKind::NotAnAmount},
        {"12 abc 34", TSide::Sk, kSlovak, TAmountKind::NotAnAmount},
        {"Sk", TSide::Sk, kSlovak, TAmountKind::NotAnAmount},
        {"-", TSide::Sk, kSlovak, TAmountKind::NotAnAmount},
        {",", TSide::Sk, kSlovak, TAmountKind::NotAnAmount},
        {"1--2", TSide::Sk, kSlovak, TAmountKind::NotAnAmount},
        {"1e", TSide::Sk, kSlovak, TAmountKind::NotAnAmount},
        {"1e+", TSide::Sk, kSlovak, TAmountKind::NotAnAmount},
        {"nan", TSide::Sk, kSlovak, TAmountKind::NotAnAmount},
        {"inf", TSide::Sk, kSlovak, TAmountKind::NotAnAmount},
        {"0x10", TSide::Sk, kSlovak, TAmountKind::NotAnAmount},
        {"12 Kč", TSide::Sk, kSlovak, TAmountKind::NotAnAmount},
        {"\"12", TSide::Sk, kSlovak, TAmountKind::NotAnAmount},
        {"1234 567", TSide::Sk, kSlovak, TAmountKind::NotAnAmount},
        {"12 3456", TSide::Sk, kSlovak, TAmountKind::NotAnAmount},
        {"1 000\u00A0000", TSide::Sk, kSlovak, TAmountKind::NotAnAmount},
        // Grouping that is no grouping here: a hundred times too much when read as it was.
        {"12 345,50", TSide::Sk, kEnglish, TAmountKind::OtherLocale},
        {"12,5", TSide::Sk, kEnglish, TAmountKind::OtherLocale},
        {"1,234,5", TSide::Sk, kEnglish, TAmountKind::NotAnAmount},
        {"1.234,56", TSide::Sk, kEnglish, TAmountKind::OtherLocale},
        {"1,234.56", TSide::Sk, kSlovak, TAmountKind::OtherLocale},
        {"12 34", TSide::Sk, kSlovak, TAmountKind::NotAnAmount},
        {"100 EUR", TSide::Sk, kSlovak, TAmountKind::OtherCurrency},
        {"\"100 sk\"", TSide::Eur, kSlovak, TAmountKind::OtherCurrency},
        {"1e99999", TSide::Sk, kSlovak, TAmountKind::OutOfRange},
    };
    for (const auto& row : rows) {
        // The rows have no names, so the text itself is the trace.
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ReadAmount(QString::fromUtf8(row.text), row.from, row.separators).Kind, row.kind);
    }
    // The limit is inclusive: a text of exactly kLongestAmount digits is still read and one more
    // is TooLong. So long a number is an Amount here although far too large to convert. Whether an
    // amount can be converted is settled later, which is also why "1E30" reads well above and is
    // refused in the ConvertAmounts tests.
    const QString longest(static_cast<qsizetype>(kLongestAmount), u'1');
    EXPECT_EQ(ReadAmount(longest, TSide::Sk, kSlovak).Kind, TAmountKind::Amount);
    EXPECT_EQ(ReadAmount(longest + u'1', TSide::Sk, kSlovak).Kind, TAmountKind::TooLong);
}

// What ledgers write besides plain numbers; the other currency's unit or code stays an error.
TEST(ReadAmount, LedgerNotations) {
    const struct {
        const char* name;
        const char* text;
        TSide from;
        TSeparators separators;
        TAmountKind kind;
        // The "0" in rows of another kind is a filler that is not compared.
        const char* amount;  // as decimal text
    } rows[] = {
        {"whole_units_dash", "1 234,-", TSide::Sk, kSlovak, TAmountKind::Amount, "1234.0"},
        {"whole_units_short", "12,-", TSide::Sk, kSlovak, TAmountKind::Amount, "12.0"},
        {"whole_units_en_dash", "12,\u2013", TSide::Sk, kSlovak, TAmountKind::Amount, "12.0"},
        {"whole_units_with_unit", "\"1 234,- Sk\"", TSide::Sk, kSlovak, TAmountKind::Amount,
         "1234.0"},
        {"whole_units_point", "12.-", TSide::Eur, kEnglish, TAmountKind::Amount, "12.0"},
        {"iso_code", "1 234,50 SKK", TSide::Sk, kSlovak, TAmountKind::Amount, "1234.5"},
        {"iso_code_any_case_no_space", "1234skk", TSide::Sk, kSlovak, TAmountKind::Amount,
         "1234.0"},
        {"minus_sign", "\u2212300", TSide::Sk, kSlovak, TAmountKind::Amount, "-300.0"},
        {"minus_sign_in_exponent", "1e\u22122", TSide::Sk, kSlovak, TAmountKind::Amount, "0.01"},
        {"parentheses", "(1 234,50)", TSide::Sk, kSlovak, TAmountKind::Amount, "-1234.5"},
        {"parentheses_quoted_with_blanks", "\" ( 89,90 ) \"", TSide::Sk, kSlovak,
         TAmountKind::Amount, "-89.9"},
        {"parentheses_around_unit", "(12 Sk)", TSide::Sk, kSlovak, TAmountKind::Amount, "-12.0"},
        {"unit_after_parentheses", "(12) EUR", TSide::Eur, kSlovak, TAmountKind::Amount, "-12.0"},
        {"parentheses_whole_units", "(1 234,-)", TSide::Sk, kSlovak, TAmountKind::Amount,
         "-1234.0"},
        {"sign_inside_parentheses", "(-5)", TSide::Sk, kSlovak, TAmountKind::NotAnAmount, "0"},
        {"empty_parentheses", "()", TSide::Sk, kSlovak, TAmountKind::NotAnAmount, "0"},
        {"open_parenthesis", "(5", TSide::Sk, kSlovak, TAmountKind::NotAnAmount, "0"},
        {"dash_before_decimals", "12,-5", TSide::Sk, kSlovak, TAmountKind::NotAnAmount, "0"},
        {"dash_without_digits", ",-", TSide::Sk, kSlovak, TAmountKind::NotAnAmount, "0"},
        {"iso_code_to_eur", "1 234,50 SKK", TSide::Eur, kSlovak, TAmountKind::OtherCurrency, "0"},
        {"euro_in_parentheses_to_sk", "(100 EUR)", TSide::Sk, kSlovak, TAmountKind::OtherCurrency,
         "0"},
        {"whole_units_of_a_comma_locale", "12,-", TSide::Sk, kEnglish, TAmountKind::OtherLocale,
         "0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TAmount amount = ReadAmount(QString::fromUtf8(row.text), row.from, row.separators);
        EXPECT_EQ(amount.Kind, row.kind);
        // Value is compared just for the kind Amount; this test asks nothing of it for the others.
        if (row.kind == TAmountKind::Amount) {
            EXPECT_EQ(amount.Value, Dec(row.amount));
        }
    }
}

// A separator the locale does not use, before exactly three digits, is a thousandfold apart
// in its two readings: refused with both. One the locale uses keeps its meaning. The
// separators are Qt's own locale data, so no system locale is needed.
TEST(ReadAmount, AmbiguousSeparatorsUnderFiveLocales) {
    // Ambiguity needs a text that could be grouped: one to three leading digits that do not begin
    // with zero, then one separator and exactly three digits. So "1234.000" and "0.500" have one
    // reading, and "1 234.567" too, as its groups are already marked by spaces. "1.234.567" can
    // only be grouping, which the Slovak locale does not write with points, so it is OtherLocale.
    const struct {
        const char* name;
        const char* text;
        const char* locale;
        TAmountKind kind;
        const char* amount;   // as decimal text: the reading with a decimal separator
        const char* grouped;  // the one with a thousands separator, when ambiguous
    } rows[] = {
        {"point_three_digits_sk", "12.000", "sk_SK", TAmountKind::Ambiguous, "12", "12000"},
        {"point_three_digits_cs", "12.000", "cs_CZ", TAmountKind::Ambiguous, "12", "12000"},
        {"point_three_digits_hu", "12.000", "hu_HU", TAmountKind::Ambiguous, "12", "12000"},
        {"point_is_decimal_en", "12.000", "en_US", TAmountKind::Amount, "12", nullptr},
        {"point_is_grouping_de", "12.000", "de_DE", TAmountKind::Amount, "12000", nullptr},
        {"comma_is_decimal_sk", "12,000", "sk_SK", TAmountKind::Amount, "12", nullptr},
        {"comma_is_grouping_en", "12,000", "en_US", TAmountKind::Amount, "12000", nullptr},
        {"comma_is_decimal_de", "12,000", "de_DE", TAmountKind::Amount, "12", nullptr},
        {"decimals_sk", "2.500", "sk_SK", TAmountKind::Ambiguous, "2.5", "2500"},
        {"negative_sk", "-1.500", "sk_SK", TAmountKind::Ambiguous, "-1.5", "-1500"},
        {"parentheses_and_unit_sk", "(1.500) Sk", "sk_SK", TAmountKind::Ambiguous, "-1.5", "-1500"},
        {"quoted_cs", "\"999.999\"", "cs_CZ", TAmountKind::Ambiguous, "999.999", "999999"},
        {"two_digits_sk", "12.50", "sk_SK", TAmountKind::Amount, "12.5", nullptr},
        {"four_digits_sk", "12.5000", "sk_SK", TAmountKind::Amount, "12.5", nullptr},
        {"four_leading_digits_sk", "1234.000", "sk_SK", TAmountKind::Amount, "1234", nullptr},
        {"leading_zero_hu", "0.500", "hu_HU", TAmountKind::Amount, "0.5", nullptr},
        {"groups_of_points_sk", "1.234.567", "sk_SK", TAmountKind::OtherLocale, nullptr, nullptr},
        {"point_groups_comma_decimals_cs", "12.000,50", "cs_CZ", TAmountKind::OtherLocale, nullptr,
         nullptr},
        {"space_groups_then_point_sk", "1 234.567", "sk_SK", TAmountKind::Amount, "1234.567",
         nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Goes through QLocale and SeparatorsOfLocale instead of the constants above, so the
        // conversion from Qt's data is tested along with the reading.
        const TSeparators separators = SeparatorsOfLocale(QLocale(QString::fromLatin1(row.locale)));
        const TAmount amount = ReadAmount(QString::fromUtf8(row.text), TSide::Sk, separators);
        EXPECT_EQ(amount.Kind, row.kind);
        // A null pointer means there is no value to compare, as in the OtherLocale rows.
        if (row.amount != nullptr) {
            EXPECT_EQ(amount.Value, Dec(row.amount));
        }
        // Grouped is the second reading. For "12.000" under sk_SK, Value is 12 and Grouped 12000,
        // and a message can name both.
        if (row.grouped != nullptr) {
            EXPECT_EQ(amount.Grouped, Dec(row.grouped));
        }
    }
}

// ShownBytes turns raw input into text that can be shown, and Escaped then treats that text. The
// two must work in sequence: the backslashes written by the first are left alone by the second, so
// 0xA0 comes out as \xa0 with one backslash.
TEST(ShownBytes, BytesThatAreNoCharactersAreWrittenOut) {
    // Some literals are split because a \x escape takes as many hex digits as follow it: written
    // in one piece, "\xA0089" would be a single escape and not a byte followed by 089.
    const struct {
        const char* name;
        std::string_view bytes;
        // When false, the bytes are not taken for UTF-8 and just ASCII is kept. The pair C5 A5
        // would be one letter in UTF-8, yet it is written out byte by byte.
        bool utf8;
        const char* shown;
    } rows[] = {
        {"utf8_kept", "Ťažba 35\u00A0089", true, "Ťažba 35\u00A0089"},
        {"windows_1250_no_break_space",
         "35\xA0"
         "089,75",
         true, "35\\xa0089,75"},
        {"cut_short_sequence", "a\xC5", true, "a\\xc5"},
        {"overlong", "\xC0\xAF!", true, "\\xc0\\xaf!"},
        {"not_utf8_only_ascii_kept",
         "\x8D"
         "a\xC5\xA5",
         false, "\\x8da\\xc5\\xa5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Escaped(ShownBytes(row.bytes, row.utf8)), QString::fromUtf8(row.shown));
    }
}

TEST(Escaped, InvisibleAndControllingCharactersAreWrittenOut) {
    const struct {
        const char* name;
        const char* text;
        const char* shown;
    } rows[] = {
        {"plain", "12 345,50 Sk", "12 345,50 Sk"},
        {"letters_kept", "žltý kôň ŐŰ", "žltý kôň ŐŰ"},
        {"escape_and_bell", "\x1b[2J\a", "\\x1b[2J\\x07"},
        {"delete_and_c1", "\x7f\u0085\u009b", "\\x7f\\x85\\x9b"},
        {"bidi_override_and_isolate", "1\u202e2\u2066", "1\\u202e2\\u2066"},
        {"invisible_format_characters", "\u200b\u200d\ufeff\u00ad", "\\u200b\\u200d\\ufeff\\xad"},
        {"line_separator", "a\u2028b", "a\\u2028b"},
        {"tag_character_beyond_the_bmp", "1\U000E0041", "1\\U000e0041"},
        {"emoji_kept_whole", "\U0001F4B6", "\U0001F4B6"},
        {"cut_after_forty_characters", "1234567890123456789012345678901234567890X",
         "1234567890123456789012345678901234567890…"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Escaped(QString::fromUtf8(row.text)), QString::fromUtf8(row.shown));
    }
}

// Plain output drops the unit and the grouping but keeps the decimal separator and the number of
// decimals. One EUR is 30.126 Sk, so 12345 Sk gives 409.7789, shown as 409,78, and 1000 EUR gives
// 30126.0000 with four decimals and no space after the thousands.
TEST(PlainLine, OnlyTheConvertedAmountUngrouped) {
    EXPECT_EQ(PlainLine(Compose(TSide::Sk, 12345, 2, kSlovak), TSide::Sk, 2, kSlovak),
              QStringLiteral("409,78"));
    EXPECT_EQ(PlainLine(Compose(TSide::Eur, 1000, 4, kEnglish), TSide::Eur, 4, kEnglish),
              QStringLiteral("30126.0000"));
    EXPECT_EQ(PlainLine(Compose(TSide::Sk, -300, 3, kSlovak), TSide::Sk, 3, kSlovak),
              QStringLiteral("-9,958"));
}

// The first line is the conversion, the rest is the breakdown into notes and coins from the
// largest down. What no Sk piece covers gets a line of its own: 30.126 Sk leaves 0.126 after 20
// and 10, shown as +0,13 even when three decimals are asked for. The Sk pieces come first
// whichever side was given.
TEST(ConversionLines, AsTheWindowShowsThem) {
    const struct {
        const char* name;
        TSide from;
        Extended amount;
        int decimals;
        QStringList lines;
    } rows[] = {
        {"12345_sk",
         TSide::Sk,
         12345,
         2,
         {"12 345,00 Sk = 409,78 EUR",
          "  Sk: 2x 5 000 Sk, 2x 1 000 Sk, 1x 200 Sk, 1x 100 Sk, 2x 20 Sk, 1x 5 Sk",
          "  of which coins 5,00 Sk: no longer exchanged by the bank",
          "  EUR: 2x 200 EUR, 1x 5 EUR, 2x 2 EUR, 1x 0,50 EUR, 1x 0,20 EUR, 1x 0,05 EUR, "
          "1x 0,02 EUR, 1x 0,01 EUR"}},
        // 3.3194 EUR: the coins are those of 3,32, the amount shown.
        {"100_sk_coins_of_the_rounded_cents",
         TSide::Sk,
         100,
         2,
         {"100,00 Sk = 3,32 EUR", "  Sk: 1x 100 Sk",
          "  EUR: 1x 2 EUR, 1x 1 EUR, 1x 0,20 EUR, 1x 0,10 EUR, 1x 0,02 EUR"}},
        {"100_sk_four_decimals",
         TSide::Sk,
         100,
         4,
         {"100,0000 Sk = 3,3194 EUR", "  Sk: 1x 100 Sk",
          "  EUR: 1x 2 EUR, 1x 1 EUR, 1x 0,20 EUR, 1x 0,10 EUR, 1x 0,02 EUR"}},
        {"rate_sk_remainder_line",
         TSide::Sk,
         Dec("30.126"),
         3,
         {"30,126 Sk = 1,000 EUR", "  Sk: 1x 20 Sk, 1x 10 Sk",
          "  of which coins 10,00 Sk: no longer exchanged by the bank", "  +0,13 Sk",
          "  EUR: 1x 1 EUR"}},
        {"1000_eur_given_side_first",
         TSide::Eur,
         1000,
         2,
         {"1 000,00 EUR = 30 126,00 Sk", "  Sk: 6x 5 000 Sk, 1x 100 Sk, 1x 20 Sk, 1x 5 Sk, 1x 1 Sk",
          "  of which coins 6,00 Sk: no longer exchanged by the bank", "  EUR: 2x 500 EUR"}},
        {"zero", TSide::Sk, 0, 2, {"0,00 Sk = 0,00 EUR", "  Sk: none", "  EUR: none"}},
        // A negative amount: the pieces of its magnitude, still owed, and one sign.
        {"minus_300_37_sk_owed",
         TSide::Sk,
         Dec("-300.37"),
         2,
         {"-300,37 Sk = -9,97 EUR", "  Sk (still owed): 1x 200 Sk, 1x 100 Sk", "  -0,37 Sk",
          "  EUR (still owed): 1x 5 EUR, 2x 2 EUR, 1x 0,50 EUR, 2x 0,20 EUR, 1x 0,05 EUR, "
          "1x 0,02 EUR"}},
        // The coins of a debt: the bank would no more take them than pay them out.
        {"minus_12_50_sk_owed_coins",
         TSide::Sk,
         Dec("-12.5"),
         2,
         {"-12,50 Sk = -0,41 EUR", "  Sk (still owed): 1x 10 Sk, 1x 2 Sk, 1x 0,50 Sk",
          "  of which coins 12,50 Sk: no longer exchanged by the bank",
          "  EUR (still owed): 2x 0,20 EUR, 1x 0,01 EUR"}},
        {"minus_0.30_sk_remainder",
         TSide::Sk,
         Dec("-0.3"),
         2,
         {"-0,30 Sk = -0,01 EUR", "  Sk: none", "  -0,30 Sk", "  EUR (still owed): 1x 0,01 EUR"}},
    };
    // Depends on nothing in a row, so one set serves the whole table.
    const TFaces faces = FaceTexts(kSlovak, {});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TConversion conversion = Compose(row.from, row.amount, row.decimals, kSlovak);
        EXPECT_EQ(Plain(ConversionLines(conversion, row.from, true, kSlovak, faces)), row.lines);
        // Without the breakdown, just the first line remains. Comparing it with the start of the
        // same list keeps the two modes from drifting apart.
        EXPECT_EQ(Plain(ConversionLines(conversion, row.from, false, kSlovak, faces)),
                  row.lines.mid(0, 1));
    }
}

// Runs ConvertAmounts against string streams in place of the real ones. GoogleTest makes a new
// object for each test, so the streams start empty, but two runs within one test add up in them.
class ConvertAmountsTest : public ::testing::Test {
protected:
    // Fills the command line by hand and skips the parser, so that a test can pass just the
    // amounts and switches it is about. Returns the exit status and leaves the texts in out and
    // err.
    int Run(std::initializer_list<const char*> amounts, const std::string& input,
            bool plain = false, bool breakdown = false) {
        // The fields not set here keep their defaults. The expected texts of the tests rely on
        // them: from Sk, with two decimals, and messages beginning with "varnel:".
        TCommandLine commandLine;
        commandLine.Command = TCommand::Convert;
        commandLine.Plain = plain;
        commandLine.WithBreakdown = breakdown;
        for (const char* amount : amounts) {
            commandLine.Amounts << QString::fromUtf8(amount);
        }
        std::istringstream in(input);
        const int status = ConvertAmounts(commandLine, kSlovak, in, out, err);
        // Has to be read before the input stream goes out of scope at the end of Run. For a string
        // stream it is the number of characters not yet taken.
        unread = in.rdbuf()->in_avail();
        return status;
    }

    QStringList Out() const { return Plain(Lines(out)); }
    QStringList Err() const { return Lines(err); }

    std::ostringstream out;
    std::ostringstream err;
    std::streamsize unread = 0;

private:
    // Splitting a text that ends in a newline leaves one empty piece at the end. It is removed and
    // must be empty, which proves that the last line was ended. No output at all also splits into
    // one empty piece and so gives an empty list.
    static QStringList Lines(const std::ostringstream& stream) {
        QStringList lines = QString::fromStdString(stream.str()).split(u'\n');
        // ASSERT_EQ cannot stand here, because it returns without a value and this function has to
        // return a list.
        EXPECT_EQ(lines.takeLast(), QString()) << "the last line is not ended";
        return lines;
    }
};

// Every input line gives one output line in its place, so that the results can be pasted
// back beside their column; a line that is no amount gives an empty one.
TEST_F(ConvertAmountsTest, OneLineOutForEveryLineIn) {
    // Ten lines, the last without a line end, which still counts as a line. The bytes e2 80 ae are
    // U+202E in UTF-8, and the literal is split after them so that the digits 001 are not drawn
    // into the escape.
    const std::string input =
        "100\nabc\n1e30\n\n12 345\r\n\x1b[2J\n12 345.5\n100 EUR\n\xe2\x80\xae"
        "001\n0,5";
    EXPECT_EQ(Run({"-"}, input), kExitFailure);
    // Ten entries for ten lines. The fourth is empty because its input line was blank, which is
    // not a mistake and so has no message below.
    EXPECT_EQ(Out(), (QStringList{"100,00 Sk = 3,32 EUR", "", "", "", "12 345,00 Sk = 409,78 EUR",
                                  "", "12 345,50 Sk = 409,80 EUR", "", "", "0,50 Sk = 0,02 EUR"}));
    EXPECT_EQ(Err(), (QStringList{
                         "varnel: line 2: 'abc' is not an amount.",
                         "varnel: line 3: '1e30' is too large an amount to convert.",
                         // A terminal would act on these; they are shown instead.
                         "varnel: line 6: '\\x1b[2J' is not an amount.",
                         "varnel: line 8: '100 EUR' is an amount in EUR, but --sk converts "
                         "amounts in Sk.",
                         "varnel: line 9: '\\u202e001' is not an amount.",
                     }));
}

// A price list's column, a header and a blank cell among its rows.
TEST_F(ConvertAmountsTest, ASpreadsheetColumnKeepsItsRows) {
    const std::string column =
        "Cena\n459 900 Sk\n\"89,90\"\n\n1 250,00\n\"12 999 Sk\"\n-300\n  7,5  \n15 000 sk\n"
        "abc\n";
    // One bad line is enough for the failure status, although the other rows are converted.
    // Without --column a heading has no special standing: "Cena" is reported like any other text
    // that is no amount.
    EXPECT_EQ(Run({"-"}, column, true), kExitFailure);
    EXPECT_EQ(Out(), (QStringList{"", "15265,88", "2,98", "", "41,49", "431,49", "-9,96", "0,25",
                                  "497,91", ""}));
    EXPECT_EQ(Err(), (QStringList{"varnel: line 1: 'Cena' is not an amount.",
                                  "varnel: line 10: 'abc' is not an amount."}));
}

// --column on standard input: every row as it came, with one cell more at its end.
TEST_F(ConvertAmountsTest, AColumnKeepsItsRowsAndAddsOneCell) {
    const struct {
        const char* name;
        std::initializer_list<const char*> arguments;
        std::string input;
        int status;
        std::string out;
        QStringList err;
    } rows[] = {
        {"header_and_crlf",
         {"--sk", "--column", "2"},
         "Doklad;Suma\r\nFA-1;1 234,50\r\nFA-2;\"12,-\"\r\n",
         kExitSuccess,
         "Doklad;Suma;EUR\r\nFA-1;1 234,50;40,98\r\nFA-2;\"12,-\";0,40\r\n",
         {}},
        {"eur_header_gets_sk", {"--eur", "-c1"}, "EUR\n1", kExitSuccess, "EUR;Sk\n1;30,13", {}},
        {"comma_file_quotes_the_new_cell",
         {"--sk", "-c", "2"},
         "x,\"1 234,50\"\n",
         kExitSuccess,
         "x,\"1 234,50\",\"40,98\"\n",
         {}},
        {"tab_file", {"--sk", "-c", "2"}, "a\t30,126\n", kExitSuccess, "a\t30,126\t1,00\n", {}},
        {"delimiter_given",
         {"--sk", "-c", "2", "--delimiter", "|"},
         "a;b|30,126\n",
         kExitSuccess,
         "a;b|30,126|1,00\n",
         {}},
        // One column: the delimiter a spreadsheet of the locale uses.
        {"one_column_no_header",
         {"--eur", "-c", "1"},
         "1\n2\n",
         kExitSuccess,
         "1;30,13\n2;60,25\n",
         {}},
        {"blank_lines_stay_blank",
         {"--sk", "-c", "1"},
         "\n30,126\n\r\n",
         kExitSuccess,
         "\n30,126;1,00\n\r\n",
         {}},
        {"bad_rows_by_the_line_they_start_on",
         {"--sk", "-c", "2"},
         "a;Suma\n\"two\nlines\";abc\n\nb;\nc\nd;100 EUR\ne;1e30\n",
         kExitFailure,
         "a;Suma;EUR\n\"two\nlines\";abc;\n\nb;;\nc;\nd;100 EUR;\ne;1e30;\n",
         {"varnel: line 2: 'abc' is not an amount.", "varnel: line 5: column 2 is empty.",
          "varnel: line 6: the row has no column 2.",
          "varnel: line 7: '100 EUR' is an amount in EUR, but --sk converts amounts in Sk.",
          "varnel: line 8: '1e30' is too large an amount to convert."}},
        {"only_the_first_row_is_a_header",
         {"--sk", "-c", "1"},
         "1\nSuma\n",
         kExitFailure,
         "1;0,03\nSuma;\n",
         {"varnel: line 2: 'Suma' is not an amount."}},
        {"a_broken_amount_is_no_header",
         {"--sk", "-c", "2"},
         "a;12,345.50\n",
         kExitFailure,
         "a;12,345.50;\n",
         {"varnel: line 1: '12,345.50' looks like another locale's number; here the decimal "
          "separator is ','. Give another with --locale, such as --locale en_US."}},
        {"row_not_in_utf8",
         {"--sk", "-c", "2"},
         "Suma;x\n\x9d"
         "a;100\n",
         kExitFailure,
         "Suma;x;EUR\n\x9d"
         "a;100;\n",
         {"varnel: line 2: '\\x9da;100' is not UTF-8 text (byte 1); give the input's encoding with "
          "--encoding, such as --encoding windows-1250."}},
        {"windows_1250",
         {"--sk", "-c", "2", "--encoding", "windows-1250"},
         "Popis;Suma\n\x8D"
         "a\xBE;35\xA0"
         "089,75\n",
         kExitSuccess,
         "Popis;Suma;EUR\n\x8D"
         "a\xBE;35\xA0"
         "089,75;1164,77\n",
         {}},
        {"byte_order_mark_kept",
         {"--sk", "-c", "1"},
         "\xEF\xBB\xBFSuma\n30,126\n",
         kExitSuccess,
         "\xEF\xBB\xBFSuma;EUR\n30,126;1,00\n",
         {}},
        {"quote_not_closed",
         {"--sk", "-c", "1"},
         "1\n\"2\n",
         kExitFailure,
         "1;0,03\n\"2\n;",
         {"varnel: line 2: the quotes opened in this row are not closed."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The fixture's streams last for the whole test, so each row must first drop what the one
        // before it wrote.
        out.str({});
        err.str({});
        // Goes through the real parser, unlike Run, so that what --column brings with it, such as
        // standard input as the file, is part of the test.
        const TCommandLine commandLine = ParseCommandLine(Arguments(row.arguments));
        ASSERT_EQ(commandLine.Command, TCommand::Convert) << commandLine.Text.toStdString();
        std::istringstream in(row.input);
        EXPECT_EQ(ConvertAmounts(commandLine, kSlovak, in, out, err), row.status);
        // Compared as raw bytes and not through Out(): line ends of both kinds, a missing last
        // one, the byte order mark and bytes that are not UTF-8 must all come back unchanged.
        EXPECT_EQ(out.str(), row.out);
        EXPECT_EQ(Err(), row.err);
    }
}

// A row longer than any row is held is passed on whole, and refused by its start.
TEST_F(ConvertAmountsTest, ARowLongerThanAnyRowIsPassedOnAndRefused) {
    // Three times the limit, so the row is well past it and not merely one byte over.
    std::string description(3 * kLongestRow, 'x');
    // Replaces six characters by six, so the length stays the same while the start can be
    // recognised in the message.
    description.replace(0, 6, "Popis:");
    const std::string input = "Popis;Suma\n" + description + ";100\n;30,126\n";
    const TCommandLine commandLine = ParseCommandLine(Arguments({"--sk", "-c", "2"}));
    std::istringstream in(input);
    EXPECT_EQ(ConvertAmounts(commandLine, kSlovak, in, out, err), kExitFailure);
    // The long row comes back complete with an empty cell added, and the row after it is
    // converted, so reading resumes at the right place.
    EXPECT_EQ(out.str(), "Popis;Suma;EUR\n" + description + ";100;\n;30,126;1,00\n");
    // The six characters of "Popis:" and 34 more make the forty after which a shown text is cut.
    EXPECT_EQ(Err(), QStringList{"varnel: line 2: the row 'Popis:" + QString(34, u'x') +
                                 "…' is longer than 65536 bytes; its amount is not converted."});
}

TEST_F(ConvertAmountsTest, ArgumentsAndStandardInputInTheirOrder) {
    // The first "-" uses up the standard input, so the second finds nothing and adds no line. The
    // empty argument does give an empty line, as a blank input line would, and is not a mistake.
    EXPECT_EQ(Run({"1", "-", "30,126", "", "-"}, "2\n3\n"), kExitSuccess);
    EXPECT_EQ(Out(), (QStringList{"1,00 Sk = 0,03 EUR", "2,00 Sk = 0,07 EUR", "3,00 Sk = 0,10 EUR",
                                  "30,13 Sk = 1,00 EUR", ""}));
    EXPECT_TRUE(Err().isEmpty());
}

TEST_F(ConvertAmountsTest, ABadArgumentIsReportedAndTheOthersConverted) {
    EXPECT_EQ(Run({"1e30", "x", "100"}, ""), kExitFailure);
    EXPECT_EQ(Out(), (QStringList{"", "", "100,00 Sk = 3,32 EUR"}));
    // Messages about arguments carry no line number; that belongs to amounts read from standard
    // input.
    EXPECT_EQ(Err(), (QStringList{"varnel: '1e30' is too large an amount to convert.",
                                  "varnel: 'x' is not an amount."}));
}

// The largest count of pieces at both ends; beyond it an amount is too large at both ends
// alike, -2^31 notes of 5 000 Sk included (it printed "-2147483648x").
TEST_F(ConvertAmountsTest, CountsAtBothEndsOfTheRange) {
    // 2147483647 notes of 5 000 Sk are 10737418235000 Sk, the last amount whose count fits a
    // signed 32-bit number. One note more makes 2^31, whose negative would still fit, so the
    // negative end needs its own rows. The last amount is just under 2^31 + 1 notes and has the
    // same whole count.
    EXPECT_EQ(Run({"10737418235000", "-10737418235000", "10737418240000", "-10737418240000",
                   "-10737418244999,5"},
                  "", false, true),
              kExitFailure);
    QStringList skLines;
    for (const QString& line : Out()) {
        // Picks the lines with the Sk pieces; the line about coins starts with other words. That
        // two are left from five amounts shows that the refused ones print no breakdown.
        if (line.startsWith(u"  Sk")) {
            skLines << line;
        }
    }
    EXPECT_EQ(skLines, (QStringList{"  Sk: 2147483647x 5 000 Sk",
                                    "  Sk (still owed): 2147483647x 5 000 Sk"}));
    EXPECT_EQ(Err(), (QStringList{
                         "varnel: '10737418240000' is too large an amount to convert.",
                         "varnel: '-10737418240000' is too large an amount to convert.",
                         "varnel: '-10737418244999,5' is too large an amount to convert.",
                     }));
}

// A line longer than any amount is refused by its start; the rest is skipped unread.
TEST_F(ConvertAmountsTest, ALineLongerThanAnyAmountIsRefused) {
    // Two characters, kLongestAmount - 3 zeros and a final 1 make exactly the longest length
    // allowed. A value this small is still an amount and is shown as 0,00.
    const std::string longest = "0," + std::string(kLongestAmount - 3, '0') + "1";
    // The first line is at the limit and its \r does not count towards it. The second is one
    // character over, and the last two over with no line end. The 100 between them shows that
    // skipping stops at the newline and does not swallow the next line.
    EXPECT_EQ(Run({"-"}, longest + "\r\n" + longest + "1\n100\n" + longest + "11"), kExitFailure);
    EXPECT_EQ(Out(), (QStringList{"0,00 Sk = 0,00 EUR", "", "100,00 Sk = 3,32 EUR", ""}));
    const QString start = QStringLiteral("0,00000000000000000000000000000000000000…");
    EXPECT_EQ(Err(), (QStringList{
                         "varnel: line 2: '" + start + "' is longer than 256 bytes and no amount.",
                         "varnel: line 4: '" + start + "' is longer than 256 bytes and no amount.",
                     }));
}

// The first write that fails ends the run: nobody reads what would follow.
TEST_F(ConvertAmountsTest, OutputThatCannotBeWrittenEndsTheRun) {
    // With badbit set, writing to the stream fails from the first attempt on, as with a closed
    // pipe.
    out.setstate(std::ios::badbit);
    std::string input;
    for (int i = 0; i < 1000; ++i) {
        input += "100\n";
    }
    EXPECT_EQ(Run({"-", "100"}, input), kExitFailure);
    // One message for the whole run, not one for each amount; the argument after "-" adds none
    // either.
    EXPECT_EQ(Err(), QStringList{"varnel: standard output could not be written."});
    // The input is 1000 lines of 4 bytes, so more than 3900 left means fewer than 100 were taken
    // before the run stopped.
    EXPECT_GT(unread, 3900);
}

TEST_F(ConvertAmountsTest, InputThatCannotBeReadIsAFailure) {
    // Run cannot be used here, as it makes a readable stream from its text.
    TCommandLine commandLine;
    commandLine.Command = TCommand::Convert;
    commandLine.Amounts = QStringList{"-"};
    // A stream without a buffer is in the bad state from the start. This is how a read error is
    // told from an input that is merely empty, which would end without a message.
    std::istream unreadable(nullptr);
    EXPECT_EQ(ConvertAmounts(commandLine, kSlovak, unreadable, out, err), kExitFailure);
    EXPECT_EQ(Err(), QStringList{"varnel: standard input could not be read."});
}

}  // namespace
