/*
 * Tests the command line's functions inside the test process, from parsing arguments and reading
 * an amount to converting it, formatting the lines and running a whole list of amounts over string
 * streams. A global environment creates the application object and the English texts before the
 * first test and removes them after the last. Separators are passed in as constants, so the
 * expected numbers are written for a chosen locale. Formatted output goes through a helper that
 * turns no-break spaces into plain ones before it is compared.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/command_line.h"
#include "app/conversion_lines.h"
#include "core/math_error.h"
#include "tests/support/print_to.h"
#include "translations/translations.h"

namespace {

// The expected texts are the English ones, as LANGUAGE=en gives them.
class TEnglishTexts : public ::testing::Environment {
public:
    // The application object is created first and, in TearDown, destroyed last, so the
    // translations exist only while it does.
    void SetUp() override {
        m_application = std::make_unique<QCoreApplication>(m_argc, m_argv);
        m_translations = std::make_unique<TTranslations>(QStringLiteral("en"));
    }
    void TearDown() override {
        m_translations.reset();
        m_application.reset();
    }

private:
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so both
    // are members and not locals of SetUp. They are declared before m_application and so outlive
    // it on destruction too. The seven characters are the six of the name and its terminating
    // zero.
    int m_argc = 1;
    char m_name[7] = "varnel";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_application;
    std::unique_ptr<TTranslations> m_translations;
};

// The initialiser registers the environment during static initialisation, before the tests run.
// GoogleTest takes ownership of the object, so it must not be deleted here. The variable has no
// other use, hence maybe_unused.
[[maybe_unused]] const ::testing::Environment* const kEnglishTexts =
    ::testing::AddGlobalTestEnvironment(new TEnglishTexts);

// The Slovak locale's separators, as Qt reports them: decimal comma, no-break space.
constexpr TSeparators kSlovak{QChar(u','), QChar(0xA0)};
// Here the comma groups digits, where in kSlovak it is the decimal separator: the same text can
// give another amount with each of the two.
constexpr TSeparators kEnglish{QChar(u'.'), QChar(u',')};

// Expected texts are written with plain spaces; the output groups with the locale's U+00A0.
QString Spaced(QString text) {
    return text.replace(QChar(0xA0), u' ');
}

// The list is taken by value, so changing its lines in place leaves the caller's list alone.
QStringList Spaced(QStringList lines) {
    for (QString& line : lines) {
        line = Spaced(line);
    }
    return lines;
}

// Puts the program's name first, as QCoreApplication::arguments() gives it. Arguments({}) is
// therefore a list of one, the program started without arguments.
QStringList Arguments(std::initializer_list<const char*> arguments) {
    QStringList list{QStringLiteral("varnel")};
    for (const char* argument : arguments) {
        list << QString::fromUtf8(argument);
    }
    return list;
}

// Rows that give no -d or --decimals expect 2. After "--" a leading minus belongs to an amount, so
// "-300" arrives in Amounts unchanged, and a lone "-" is kept there as well.
TEST(ParseCommandLine, OptionsAndAmounts) {
    const struct {
        const char* name;
        std::initializer_list<const char*> arguments;
        TSide from;
        int decimals;
        bool breakdown;
        QStringList amounts;
    } rows[] = {
        {"sk_amounts", {"--sk", "12345", "100"}, TSide::Sk, 2, false, {"12345", "100"}},
        {"eur_short_options", {"--eur", "-d", "4", "-b", "1000"}, TSide::Eur, 4, true, {"1000"}},
        {"options_after_amounts",
         {"7", "--decimals=3", "--sk", "--breakdown"},
         TSide::Sk,
         3,
         true,
         {"7"}},
        {"standard_input", {"--sk", "-"}, TSide::Sk, 2, false, {"-"}},
        {"negative_after_double_dash",
         {"--sk", "--", "-300", "-"},
         TSide::Sk,
         2,
         false,
         {"-300", "-"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TCommandLine commandLine = ParseCommandLine(Arguments(row.arguments));
        // A wrong command ends the test here, as the fields below are worth comparing only for a
        // conversion. The parser's own text is printed to tell why it refused.
        ASSERT_EQ(commandLine.Command, TCommand::Convert) << commandLine.Text.toStdString();
        EXPECT_EQ(commandLine.From, row.from);
        EXPECT_EQ(commandLine.Decimals, row.decimals);
        EXPECT_EQ(commandLine.WithBreakdown, row.breakdown);
        EXPECT_EQ(commandLine.Amounts, row.amounts);
    }
}

TEST(ParseCommandLine, HelpVersionAndWindow) {
    // No arguments at all is no mistake: it asks for the window.
    EXPECT_EQ(ParseCommandLine(Arguments({})).Command, TCommand::Window);

    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        // Help is given although --sk has no amount beside it. A side without an amount is
        // otherwise a usage error, as the no_amount row further down shows for --eur.
        const TCommandLine help = ParseCommandLine(Arguments({"--sk", option}));
        EXPECT_EQ(help.Command, TCommand::Help);
        for (const char* listed : {"--sk", "--eur", "--decimals", "--breakdown", "--version"}) {
            EXPECT_TRUE(help.Text.contains(QLatin1String(listed))) << listed;
        }
    }
    const TCommandLine version = ParseCommandLine(Arguments({"-v"}));
    EXPECT_EQ(version.Command, TCommand::Version);
    EXPECT_EQ(version.Text, QStringLiteral("varnel " VARNEL_VERSION "\n"));
}

// Every mistake is one line naming it, and the caller exits with status 2.
TEST(ParseCommandLine, MistakesAreOneLineUsageErrors) {
    // In negative_amount_as_options "-300" is read as the three short options 3, 0 and 0, which is
    // why the message names them and points to "--". The expected texts have no line end, unlike
    // the version text above.
    const struct {
        const char* name;
        std::initializer_list<const char*> arguments;
        const char* error;
    } rows[] = {
        {"unknown_option",
         {"--frobnicate"},
         "varnel: Unknown option 'frobnicate'. Try 'varnel --help'."},
        {"negative_amount_as_options",
         {"--sk", "-300"},
         "varnel: Unknown options: 3, 0, 0. Negative amounts go after --. Try 'varnel --help'."},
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
         "varnel: No amount given; - reads them from standard input. Try 'varnel --help'."},
        {"five_decimals",
         {"--sk", "-d", "5", "1"},
         "varnel: --decimals takes 2, 3 or 4, not '5'. Try 'varnel --help'."},
        {"decimals_without_value",
         {"--sk", "1", "--decimals"},
         "varnel: Missing value after '--decimals'. Try 'varnel --help'."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TCommandLine commandLine = ParseCommandLine(Arguments(row.arguments));
        EXPECT_EQ(commandLine.Command, TCommand::UsageError);
        EXPECT_EQ(commandLine.Text, QString::fromUtf8(row.error));
    }
}

// Amounts are compared for exact equality, without a tolerance. A value such as -0.3 has no exact
// binary form, so the reader must round it to the same long double as the compiler does for the
// literal.
TEST(ReadAmount, SeparatorsAndSpacesAsTheFieldsReadThem) {
    const struct {
        const char* name;
        const char* text;
        TSeparators separators;
        long double amount;
    } rows[] = {
        {"grouped_with_spaces", "12 345,50", kSlovak, 12345.5L},
        {"point_for_comma", "12345.50", kSlovak, 12345.5L},
        {"no_break_space_grouping", "12\u00A0345", kSlovak, 12345.0L},
        {"narrow_no_break_space_and_tab", "\t1\u202F000 ", kSlovak, 1000.0L},
        {"negative", "-0,3", kSlovak, -0.3L},
        {"plus_sign", "+5", kSlovak, 5.0L},
        {"english_grouping", "12,345.67", kEnglish, 12345.67L},
        // The locale's thousands separator is dropped wherever it stands, as in the fields.
        {"english_comma_is_grouping", "12,5", kEnglish, 125.0L},
        // A paste into a field drops the "e"; a terminal user means the exponent.
        {"exponent", "1e5", kSlovak, 100000.0L},
        {"large_exponent", "1E30", kSlovak, 1e30L},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReadAmount(QString::fromUtf8(row.text), row.separators), row.amount);
    }
}

// A paste into a field drops what is not part of a number; a script must hear about it.
TEST(ReadAmount, AnythingElseIsNoAmount) {
    // With the Slovak separators "1,234,5" has two decimal commas. "nan", "inf" and "0x10" are
    // forms that the C library's number parsing accepts, so they need refusing on purpose, and
    // "1e99999" is beyond the range of a long double.
    for (const char* text : {"", "   ", "abc", "12 abc 34", "12 Sk", "1,234,5", "-", ",", "1--2",
                             "nan", "inf", "0x10", "1e99999"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ReadAmount(QString::fromUtf8(text), kSlovak), std::nullopt);
    }
}

// Runs Convert and then ConversionLines, so a row checks the amounts and the notes together. In
// 12345_sk, 12345 / 30.126 = 409.7789..., shown as 409,78, and the coins add up to the same: 400 +
// 5 + 4 + 0.78. In rate_sk_remainder_line the notes make 30 Sk and the 0.126 left over is shown
// with two decimals as 0,13, although the amounts have three. Negative amounts give negative
// counts.
TEST(ConversionLines, AsTheWindowShowsThem) {
    const struct {
        const char* name;
        TSide from;
        long double amount;
        int decimals;
        QStringList lines;
    } rows[] = {
        {"12345_sk",
         TSide::Sk,
         12345.0L,
         2,
         {"12 345,00 Sk = 409,78 EUR",
          "  Sk: 2x 5 000 Sk, 2x 1 000 Sk, 1x 200 Sk, 1x 100 Sk, 2x 20 Sk, 1x 5 Sk",
          "  EUR: 2x 200 EUR, 1x 5 EUR, 2x 2 EUR, 1x 0,50 EUR, 1x 0,20 EUR, 1x 0,05 EUR, "
          "1x 0,02 EUR, 1x 0,01 EUR"}},
        // 3.3194 EUR: the coins are those of 3,32, the amount shown.
        {"100_sk_coins_of_the_rounded_cents",
         TSide::Sk,
         100.0L,
         2,
         {"100,00 Sk = 3,32 EUR", "  Sk: 1x 100 Sk",
          "  EUR: 1x 2 EUR, 1x 1 EUR, 1x 0,20 EUR, 1x 0,10 EUR, 1x 0,02 EUR"}},
        {"100_sk_four_decimals",
         TSide::Sk,
         100.0L,
         4,
         {"100,0000 Sk = 3,3194 EUR", "  Sk: 1x 100 Sk",
          "  EUR: 1x 2 EUR, 1x 1 EUR, 1x 0,20 EUR, 1x 0,10 EUR, 1x 0,02 EUR"}},
        {"rate_sk_remainder_line",
         TSide::Sk,
         30.126L,
         3,
         {"30,126 Sk = 1,000 EUR", "  Sk: 1x 20 Sk, 1x 10 Sk", "  +0,13 Sk", "  EUR: 1x 1 EUR"}},
        {"1000_eur_given_side_first",
         TSide::Eur,
         1000.0L,
         2,
         {"1 000,00 EUR = 30 126,00 Sk", "  Sk: 6x 5 000 Sk, 1x 100 Sk, 1x 20 Sk, 1x 5 Sk, 1x 1 Sk",
          "  EUR: 2x 500 EUR"}},
        {"zero", TSide::Sk, 0.0L, 2, {"0,00 Sk = 0,00 EUR", "  Sk: none", "  EUR: none"}},
        {"minus_300_sk_negative_counts",
         TSide::Sk,
         -300.0L,
         2,
         {"-300,00 Sk = -9,96 EUR", "  Sk: -1x 200 Sk, -1x 100 Sk",
          "  EUR: -1x 5 EUR, -2x 2 EUR, -1x 0,50 EUR, -2x 0,20 EUR, -1x 0,05 EUR, -1x 0,01 EUR"}},
        {"minus_0.30_sk_remainder",
         TSide::Sk,
         -0.3L,
         2,
         {"-0,30 Sk = -0,01 EUR", "  Sk: none", "  +-0,30 Sk", "  EUR: -1x 0,01 EUR"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TConversion conversion = Convert(row.amount, row.from, kSlovak);
        EXPECT_EQ(Spaced(ConversionLines(conversion, row.from, row.decimals, true, kSlovak)),
                  row.lines);
        // Without the breakdown the result must be the first expected line and nothing more.
        EXPECT_EQ(Spaced(ConversionLines(conversion, row.from, row.decimals, false, kSlovak)),
                  row.lines.mid(0, 1));
    }
}

// The expected value goes through ReadAmount, so the converted amount must be the very number that
// its eight-decimal text reads back as.
TEST(Convert, TheEurAmountIsKeptToEightDecimalsAsTheFieldKeepsIt) {
    // 100 / 30.126 = 3.319391887...
    EXPECT_EQ(Convert(100.0L, TSide::Sk, kSlovak).Eur,
              *ReadAmount(QStringLiteral("3,31939189"), kSlovak));
    // The other direction multiplies by the rate, and the result must equal the literal exactly.
    EXPECT_EQ(Convert(1.0L, TSide::Eur, kSlovak).Sk, 30.126L);
}

// The error's text is checked as well as its type, hence the try block. An exception of another
// type isn't caught here and fails the test through GoogleTest.
TEST(Convert, OutOfRangeGivesTheWindowsError) {
    const struct {
        const char* name;
        TSide from;
        long double amount;
    } rows[] = {
        {"sk_1e30", TSide::Sk, 1e30L},
        {"eur_1e30", TSide::Eur, -1e30L},
        // 2^31 notes of 5 000 Sk: the count would not fit 32 bits.
        {"sk_count_beyond_32_bits", TSide::Sk, 10737418240000.0L},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            Convert(row.amount, row.from, kSlovak);
            ADD_FAILURE() << "no error";
        } catch (const TMathError& error) {
            EXPECT_STREQ(error.what(), "Invalid floating point operation");
        }
    }
    // The largest count that fits: 10737418235000 / 5000 = 2147483647, which is 2^31 - 1. One more
    // note gives the failing row above.
    EXPECT_NO_THROW(Convert(10737418235000.0L, TSide::Sk, kSlovak));
}

// Runs ConvertAmounts on string streams in place of the standard ones. Run sets just the command
// and the amounts. The side, the decimals and the breakdown keep TCommandLine's defaults, which
// the expected lines show to be Sk, two decimals and no breakdown.
class ConvertAmountsTest : public ::testing::Test {
protected:
    int Run(std::initializer_list<const char*> amounts, const std::string& input) {
        TCommandLine commandLine;
        commandLine.Command = TCommand::Convert;
        for (const char* amount : amounts) {
            commandLine.Amounts << QString::fromUtf8(amount);
        }
        std::istringstream in(input);
        return ConvertAmounts(commandLine, kSlovak, in, out, err);
    }

    QStringList Out() const { return Spaced(Lines(out)); }
    QStringList Err() const { return Lines(err); }

    // The streams are members so that a test can put them in a failed state before the run and
    // read them after it.
    std::ostringstream out;
    std::ostringstream err;

private:
    // Splitting "a\n" gives "a" and an empty piece, so an empty last piece proves that the last
    // line was ended. It is taken off before returning. A stream with nothing written gives one
    // empty piece and so an empty list.
    static QStringList Lines(const std::ostringstream& stream) {
        QStringList lines = QString::fromStdString(stream.str()).split(u'\n');
        EXPECT_EQ(lines.takeLast(), QString()) << "the last line is not ended";
        return lines;
    }
};

TEST_F(ConvertAmountsTest, EveryGoodLineIsConvertedAndEveryBadOneReported) {
    const int status = Run({"-"}, "100\nabc\n1e30\n\n12 345\r\n\x1b[2J\n0,5");
    EXPECT_EQ(status, kExitFailure);
    EXPECT_EQ(Out(), (QStringList{"100,00 Sk = 3,32 EUR", "12 345,00 Sk = 409,78 EUR",
                                  "0,50 Sk = 0,02 EUR"}));
    EXPECT_EQ(Err(), (QStringList{
                         "varnel: line 2: 'abc' is not an amount.",
                         "varnel: line 3: 1e30: The amount is out of range.",
                         "varnel: line 4: '' is not an amount.",
                         // A terminal would act on the escape sequence; it is shown instead.
                         "varnel: line 6: '\\x1b[2J' is not an amount.",
                     }));
}

// The first "-" reads the input to its end before the next argument is handled. The second finds
// nothing left, which adds no line and is no error.
TEST_F(ConvertAmountsTest, ArgumentsAndStandardInputInTheirOrder) {
    EXPECT_EQ(Run({"1", "-", "30,126", "-"}, "2\n3\n"), kExitSuccess);
    EXPECT_EQ(Out(), (QStringList{"1,00 Sk = 0,03 EUR", "2,00 Sk = 0,07 EUR", "3,00 Sk = 0,10 EUR",
                                  "30,13 Sk = 1,00 EUR"}));
    EXPECT_TRUE(Err().isEmpty());
}

// Errors in arguments carry no line number, unlike those from standard input. The good amount at
// the end doesn't turn the status back to success.
TEST_F(ConvertAmountsTest, ABadArgumentIsReportedAndTheOthersConverted) {
    EXPECT_EQ(Run({"1e30", "x", "100"}, ""), kExitFailure);
    EXPECT_EQ(Out(), QStringList{"100,00 Sk = 3,32 EUR"});
    EXPECT_EQ(Err(), (QStringList{"varnel: 1e30: The amount is out of range.",
                                  "varnel: 'x' is not an amount."}));
}

// A stream with badbit set refuses all writes, as a broken output would. The amount is valid, and
// the one message expected is about the output.
TEST_F(ConvertAmountsTest, OutputThatCannotBeWrittenIsAFailure) {
    out.setstate(std::ios::badbit);
    EXPECT_EQ(Run({"100"}, ""), kExitFailure);
    EXPECT_EQ(Err(), QStringList{"varnel: standard output could not be written."});
}

// A stream without a buffer starts with badbit set, so reading fails at once. That must be told
// apart from input that is merely empty, which is no error. Run always supplies a working stream,
// so the command is put together here.
TEST_F(ConvertAmountsTest, InputThatCannotBeReadIsAFailure) {
    TCommandLine commandLine;
    commandLine.Command = TCommand::Convert;
    commandLine.Amounts = QStringList{"-"};
    std::istream unreadable(nullptr);
    EXPECT_EQ(ConvertAmounts(commandLine, kSlovak, unreadable, out, err), kExitFailure);
    EXPECT_EQ(Err(), QStringList{"varnel: standard input could not be read."});
}

}  // namespace
