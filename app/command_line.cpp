/*
 * Parses the arguments into a TCommandLine, then prints help, version or an error, or converts
 * amounts line by line. ParseCommandLine does no output itself: it returns the command together
 * with its finished text or its list of amounts, and RunCommandLine acts on that. ConvertAmounts
 * feeds arguments and input lines through one TConverter, which writes results to one stream and
 * problems to the other and remembers whether anything was reported. That memory decides the exit
 * status at the end, while an output that can no longer be written stops the run at once.
 */
#include "app/command_line.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "app/amount_text.h"
#include "core/math_error.h"
#include "translations/language.h"
#include "translations/translations.h"
#include "varnel_version.h"

namespace {

// Both values go into one arg call, which fills the places in a single pass, so a "%2" inside the
// program's name is not taken for a place.
TCommandLine UsageError(const QString& program, const QString& message) {
    TCommandLine result;
    result.Command = TCommand::UsageError;
    result.Program = program;
    result.Text = QCoreApplication::translate("TCommandLine", "%1: %2 Skúste „%1 --help“.")
                      .arg(program, message);
    return result;
}

// "-300", "-0,5", "-.5": an amount, not options.
bool IsNegativeNumber(const QString& argument) {
    // Tested before the short options are looked up, so an option letter that is a digit could
    // never be reached. A lone "-" is too short to match and keeps its meaning of standard input.
    return argument.size() > 1 && argument[0] == u'-' &&
           (argument[1].isDigit() || argument[1] == u'.' || argument[1] == u',');
}

// One row per option drives both the parser and the help. The parser's set lambda compares Long by
// its text, so a new or renamed row needs a matching line there.
struct TOption {
    char Short;  // 0: none
    const char* Long;
    const char* Value;  // nullptr: takes none
    const char* Description;
};

// Descriptions are translated where the help is written.
constexpr TOption kOptions[] = {
    {0, "sk", nullptr, QT_TRANSLATE_NOOP("TCommandLine", "Prepočíta sumy zo Sk na EUR.")},
    {0, "eur", nullptr, QT_TRANSLATE_NOOP("TCommandLine", "Prepočíta sumy z EUR na Sk.")},
    {'d', "decimals", "2|3|4",
     QT_TRANSLATE_NOOP("TCommandLine",
                       "Zobrazí sumy s 2, 3 alebo 4 desatinnými miestami (predvolene 2).")},
    {'b', "breakdown", nullptr,
     QT_TRANSLATE_NOOP("TCommandLine", "Vypíše aj bankovky a mince oboch súm.")},
    {'p', "plain", nullptr,
     QT_TRANSLATE_NOOP("TCommandLine",
                       "Vypíše iba prepočítanú sumu, bez meny a bez oddeľovania tisícov.")},
    {'h', "help", nullptr, QT_TRANSLATE_NOOP("TCommandLine", "Zobrazí tohto pomocníka a skončí.")},
    {'v', "version", nullptr, QT_TRANSLATE_NOOP("TCommandLine", "Zobrazí verziu a skončí.")},
};

QString HelpText(const QString& program) {
    QStringList names;
    for (const TOption& option : kOptions) {
        // Options without a short letter are not padded, so "--sk" starts in the column where "-d"
        // does.
        QString name =
            option.Short != 0 ? QStringLiteral("-%1, ").arg(QLatin1Char(option.Short)) : QString();
        name += QStringLiteral("--") + QLatin1String(option.Long);
        if (option.Value != nullptr) {
            name += QStringLiteral(" <%1>").arg(QLatin1String(option.Value));
        }
        names << name;
    }
    const QString amount = QCoreApplication::translate("TCommandLine", "suma");
    // The widest name sets the column for options and arguments alike. "-d, --decimals <2|3|4>"
    // has 22 characters, so descriptions start after 26: two blanks, the padded name, two more
    // blanks. The translated word for an amount is measured too, as its length varies by language.
    qsizetype width = amount.size();
    for (const QString& name : names) {
        width = std::max(width, name.size());
    }
    const auto row = [width](const QString& name, const QString& description) {
        // Continued lines of a description start under its first.
        QString indented = description;
        // The 4 is the two blanks before the name plus the two after it, and must change together
        // with them.
        indented.replace(u'\n', u'\n' + QString(width + 4, u' '));
        return QStringLiteral("  ") + name.leftJustified(width) + QStringLiteral("  ") + indented +
               u'\n';
    };
    QString text = QCoreApplication::translate("TCommandLine", "Použitie: %1 [možnosti] [suma...]")
                       .arg(program) +
                   u'\n';
    text += QCoreApplication::translate(
                "TCommandLine",
                "Prepočíta sumy medzi slovenskou korunou a eurom konverzným kurzom "
                "30,1260 Sk/EUR.\nBez argumentov otvorí okno kalkulačky.") +
            QStringLiteral("\n\n");
    text += QCoreApplication::translate("TCommandLine", "Možnosti:") + u'\n';
    for (std::size_t i = 0; i < std::size(kOptions); ++i) {
        // names was filled in the order of kOptions, so one index serves both.
        text += row(names[static_cast<qsizetype>(i)],
                    QCoreApplication::translate("TCommandLine", kOptions[i].Description));
    }
    text += u'\n' + QCoreApplication::translate("TCommandLine", "Argumenty:") + u'\n';
    text += row(amount, QCoreApplication::translate(
                            "TCommandLine",
                            "Sumy na prepočet; „-“ ich číta zo štandardného vstupu, jednu na "
                            "riadok.\nZáporná suma sa píše rovno: --sk -300."));
    text += u'\n' +
            QCoreApplication::translate(
                "TCommandLine",
                "Ako sa číta suma:\n"
                "  Znamienko, číslice, desatinný oddeľovač a exponent (1e3 je 1000). Desatinným\n"
                "  oddeľovačom je oddeľovač jazykového nastavenia, aj „.“ či „,“, ak nie je\n"
                "  oddeľovačom tisícov. Číslice pred ním možno oddeliť po troch medzerou alebo\n"
                "  oddeľovačom tisícov. Medzery a úvodzovky okolo sumy a jednotka za ňou (Sk pri\n"
                "  --sk, EUR pri --eur) sa vynechajú. Prázdny riadok dá prázdny riadok; riadok,\n"
                "  ktorý nie je sumou, tiež, a chybu na štandardný chybový výstup.\n"
                "  Vloženie do okna je zhovievavejšie: vynechá všetko okrem číslic, znamienok\n"
                "  a oddeľovačov, aj „e“ (1e3 je tam 13).") +
            u'\n';
    return text;
}

}  // namespace

TCommandLine ParseCommandLine(const QStringList& arguments) {
    // The defaults of TCommandLine stand for the window, so nothing needs setting here.
    if (arguments.size() <= 1) {
        return {};
    }
    // Both the help and the error messages print this name, and it comes from outside, so it is
    // escaped like other user text. The error lambda holds it by reference.
    QString program = QFileInfo(arguments.first()).fileName();
    program = program.isEmpty() ? QStringLiteral("varnel") : Escaped(program);
    const auto error = [&program](const QString& message) { return UsageError(program, message); };
    const auto unknown = [](const QString& option) {
        return QCoreApplication::translate("TCommandLine", "Neznáma možnosť „%1“.")
            .arg(Escaped(option));
    };

    bool sk = false;
    bool eur = false;
    bool help = false;
    bool version = false;
    bool breakdown = false;
    bool plain = false;
    std::optional<QString> decimals;
    QStringList amounts;
    // Flags are only ever switched on, so repeating one changes nothing. For decimals the last
    // value wins, and it is stored as given: the check waits until help and version have had their
    // turn.
    const auto set = [&](const TOption& option, const std::optional<QString>& value) {
        const std::string_view name = option.Long;
        if (name == "decimals") {
            decimals = value;
        }
        breakdown = breakdown || name == "breakdown";
        plain = plain || name == "plain";
        help = help || name == "help";
        version = version || name == "version";
        sk = sk || name == "sk";
        eur = eur || name == "eur";
    };

    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The order of these tests matters: "-" and negative numbers also start with a dash and
        // must be caught before the option branches. After "--" everything is an amount, even
        // "--sk"; a "-" there still stands for standard input, because ConvertAmounts sees the
        // bare string.
        if (optionsEnded || argument == u"-" || !argument.startsWith(u'-') ||
            IsNegativeNumber(argument)) {
            amounts << argument;
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument.startsWith(u"--")) {
            // In "--decimals=3" the sign is at index 10, so the name is the 8 characters from
            // index 2 and the value starts at index 11. Without a sign the length -1 takes the
            // rest. Names must match in full; abbreviations are unknown options.
            const qsizetype equals = argument.indexOf(u'=');
            const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
            const TOption* option = std::find_if(std::begin(kOptions), std::end(kOptions),
                                                 [&name](const TOption& candidate) {
                                                     return name == QLatin1String(candidate.Long);
                                                 });
            if (option == std::end(kOptions)) {
                return error(unknown(argument.left(equals < 0 ? argument.size() : equals)));
            }
            const QString shown = QStringLiteral("--") + name;
            // A flag refuses even an empty value, as in "--sk=". An option that takes a value uses
            // the text after the sign or else swallows the next argument, whatever it looks like:
            // "--decimals --sk" makes "--sk" the value, which the check at the end refuses.
            if (option->Value == nullptr) {
                if (equals >= 0) {
                    return error(
                        QCoreApplication::translate("TCommandLine", "„%1“ nepripúšťa hodnotu.")
                            .arg(shown));
                }
                set(*option, std::nullopt);
            } else if (equals >= 0) {
                set(*option, argument.mid(equals + 1));
            } else if (i + 1 < arguments.size()) {
                set(*option, arguments[++i]);
            } else {
                return error(QCoreApplication::translate("TCommandLine", "Za „%1“ chýba hodnota.")
                                 .arg(shown));
            }
        } else {
            // Short options, several in one argument as in "-bp"; a value may follow at once
            // ("-d4").
            for (qsizetype j = 1; j < argument.size(); ++j) {
                const QChar letter = argument[j];
                const TOption* option = std::find_if(
                    std::begin(kOptions), std::end(kOptions), [letter](const TOption& candidate) {
                        return candidate.Short != 0 && letter == QLatin1Char(candidate.Short);
                    });
                if (option == std::end(kOptions)) {
                    // Names just the letter at fault: "-bx" complains about "-x".
                    return error(unknown(QStringLiteral("-") + argument.sliced(j, 1)));
                }
                // A flag lets the next letter be an option too, whereas a value ends the cluster.
                // "-bd4" sets breakdown, then gives "4" to decimals; "-d=4" gives it "=4", which
                // is refused later.
                if (option->Value == nullptr) {
                    set(*option, std::nullopt);
                    continue;
                }
                if (j + 1 < argument.size()) {
                    set(*option, argument.mid(j + 1));
                } else if (i + 1 < arguments.size()) {
                    set(*option, arguments[++i]);
                } else {
                    return error(
                        QCoreApplication::translate("TCommandLine", "Za „%1“ chýba hodnota.")
                            .arg(QStringLiteral("-") + letter));
                }
                // The rest of this argument, or the next one, has been used up as the value, so
                // its characters must not be read as options.
                break;
            }
        }
    }

    TCommandLine result;
    result.Program = program;
    // Help, then version, win over the checks below, so "--help --sk --eur" still shows the help.
    // An unknown option or a lacking value has already returned an error from the loop.
    if (help) {
        result.Command = TCommand::Help;
        result.Text = HelpText(program);
        return result;
    }
    if (version) {
        result.Command = TCommand::Version;
        result.Text = QStringLiteral("varnel " VARNEL_VERSION "\n");
        return result;
    }
    if (sk && eur) {
        return error(
            QCoreApplication::translate("TCommandLine", "--sk a --eur sa nedajú použiť spolu."));
    }
    if (!sk && !eur) {
        return error(QCoreApplication::translate(
            "TCommandLine", "Zadajte --sk alebo --eur spolu so sumami na prepočet."));
    }
    result.Command = TCommand::Convert;
    result.From = sk ? TSide::Sk : TSide::Eur;
    result.WithBreakdown = breakdown;
    result.Plain = plain;
    result.Amounts = amounts;
    if (result.Amounts.isEmpty()) {
        return error(QCoreApplication::translate(
            "TCommandLine", "Nie je zadaná žiadna suma (zo štandardného vstupu ich načíta „-“)."));
    }
    if (decimals) {
        // Compared as text, so "02" or "+2" is refused and toInt below cannot fail. Without the
        // option the default of TCommandLine stays.
        if (*decimals != u"2" && *decimals != u"3" && *decimals != u"4") {
            return error(QCoreApplication::translate("TCommandLine",
                                                     "--decimals pripúšťa 2, 3 alebo 4, nie „%1“.")
                             .arg(Escaped(*decimals)));
        }
        result.Decimals = decimals->toInt();
    }
    return result;
}

namespace {

// Holds references to the command line and both streams, which must outlive it. Each amount that
// goes through Convert or TooLong yields at least one line on out, an empty one if there is no
// result, so that output can be matched with input.
class TConverter {
public:
    TConverter(const TCommandLine& commandLine, TSeparators separators, std::ostream& out,
               std::ostream& err)
        : m_commandLine(commandLine),
          m_separators(separators),
          m_faces(FaceTexts(separators)),
          m_out(out),
          m_err(err) {}

    // lineNumber: the line of standard input, 0 for an argument. false once out can no
    // longer be written.
    bool Convert(const QString& text, long long lineNumber) {
        const TAmount amount = ReadAmount(text, m_commandLine.From, m_separators);
        if (amount.Kind == TAmountKind::Amount) {
            // The lines are composed in full before the first Write, so a TMathError leaves no
            // partial result behind. It is reported as an amount out of range, and control then
            // falls to the empty line below.
            try {
                const TConversion conversion =
                    Compose(m_commandLine.From, amount.Value, m_commandLine.Decimals, m_separators);
                // The breakdown needs several lines, so it overrides plain when both are given.
                if (m_commandLine.Plain && !m_commandLine.WithBreakdown) {
                    Write(PlainLine(conversion, m_commandLine.From, m_commandLine.Decimals,
                                    m_separators));
                } else {
                    for (const QString& line :
                         ConversionLines(conversion, m_commandLine.From,
                                         m_commandLine.WithBreakdown, m_separators, m_faces)) {
                        Write(line);
                    }
                }
                return Written();
            } catch (const TMathError&) {
                Report(lineNumber, Problem(TAmountKind::OutOfRange, text));
            }
        } else if (amount.Kind != TAmountKind::Empty) {
            Report(lineNumber, Problem(amount.Kind, text));
        }
        Write(QString());
        return Written();
    }

    // A line of input too long to be an amount, of which only its start was read.
    bool TooLong(const std::string& start, long long line) {
        // The cut may split a UTF-8 character, which does not show: 256 bytes of UTF-8 hold more
        // than the 40 characters Escaped lets through.
        Report(line, Problem(TAmountKind::TooLong, QString::fromUtf8(start)));
        Write(QString());
        return Written();
    }

    void Report(long long line, const QString& message) {
        // Keeps the reports beside the lines they interrupt when both go to a terminal.
        m_out.flush();
        const QString where =
            line > 0 ? QCoreApplication::translate("TCommandLine", "riadok %1: ").arg(line)
                     : QString();
        m_err
            << (m_commandLine.Program + QStringLiteral(": ") + where + message).toUtf8().constData()
            << '\n';
        // Every report, whatever its cause, makes the final status kExitFailure.
        m_failed = true;
    }

    // Looks at the stream's state and does not flush. A full disk or closed pipe may therefore
    // surface some amounts later, when the buffer is written out. On false the error has already
    // been reported, so callers just stop.
    bool Written() {
        if (!m_out) {
            Report(0, QCoreApplication::translate("TCommandLine",
                                                  "na štandardný výstup sa nepodarilo zapísať."));
            return false;
        }
        return true;
    }

    bool Failed() const { return m_failed; }

private:
    void Write(const QString& line) { m_out << line.toUtf8().constData() << '\n'; }

    QString Problem(TAmountKind kind, const QString& text) const {
        const QString shown = Escaped(text);
        const bool sk = m_commandLine.From == TSide::Sk;
        // Convert handles Amount and Empty itself and never passes them here. They are listed,
        // with no default, so that compilers which check enum switches can point out a new kind.
        switch (kind) {
            case TAmountKind::OtherLocale:
                return QCoreApplication::translate(
                           "TCommandLine",
                           "„%1“ vyzerá ako číslo z iného jazykového nastavenia; tu sa desatinná "
                           "časť oddeľuje „%2“.")
                    .arg(shown, m_separators.Decimal);
            case TAmountKind::OtherCurrency:
                return (sk ? QCoreApplication::translate(
                                 "TCommandLine",
                                 "„%1“ je suma v EUR, ale --sk prepočítava sumy v Sk.")
                           : QCoreApplication::translate(
                                 "TCommandLine",
                                 "„%1“ je suma v Sk, ale --eur prepočítava sumy v EUR."))
                    .arg(shown);
            case TAmountKind::OutOfRange:
                return QCoreApplication::translate("TCommandLine",
                                                   "„%1“ je príliš veľká suma na prepočet.")
                    .arg(shown);
            case TAmountKind::TooLong:
                return QCoreApplication::translate("TCommandLine",
                                                   "„%1“ je dlhšie ako %2 bajtov, suma to nie je.")
                    .arg(shown, QString::number(kLongestAmount));
            case TAmountKind::Amount:
            case TAmountKind::Empty:
            case TAmountKind::NotAnAmount:
                break;
        }
        return QCoreApplication::translate("TCommandLine", "„%1“ nie je suma.").arg(shown);
    }

    const TCommandLine& m_commandLine;
    TSeparators m_separators;
    TFaces m_faces;
    std::ostream& m_out;
    std::ostream& m_err;
    bool m_failed = false;
};

}  // namespace

int ConvertAmounts(const TCommandLine& commandLine, TSeparators separators, std::istream& in,
                   std::ostream& out, std::ostream& err) {
    TConverter converter(commandLine, separators, out, err);
    long long lineNumber = 0;  // counts on over a second "-": it reads on where the first ended
    // Room for the longest amount and a CR; a longer line is never held whole.
    char buffer[kLongestAmount + 2];
    for (const QString& amount : commandLine.Amounts) {
        // Arguments carry line number 0, which leaves the "line" part out of a report.
        if (amount != u"-") {
            if (!converter.Convert(amount, 0)) {
                return kExitFailure;
            }
            continue;
        }
        while (true) {
            // Whoever feeds the lines one by one sees each answer before the next read
            // waits; a full pipe is not flushed line by line.
            if (in.rdbuf() != nullptr && in.rdbuf()->in_avail() <= 0) {
                out.flush();
            }
            // Stores at most 257 bytes and a terminating null. An amount of 256 bytes with its CR
            // just fits, because a newline that comes right after a full buffer is still taken.
            in.getline(buffer, sizeof buffer);
            const auto extracted = static_cast<std::size_t>(in.gcount());
            // An empty line does not end the loop: its newline is extracted, so gcount is 1. Only
            // a read that got nothing and left the stream in a failed or ended state stops here.
            if (extracted == 0 && !in.good()) {
                break;  // the end, or unreadable
            }
            ++lineNumber;
            if (in.fail() && !in.eof()) {
                // The buffer filled before the line ended: the rest is skipped unread.
                in.clear();
                // Reads past the newline, or to the end of input if there is none, so the next
                // round starts on a fresh line and the line numbers stay right. The clear before
                // it is needed, as a failed stream ignores nothing.
                in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
                if (!converter.TooLong(std::string(buffer, kLongestAmount), lineNumber)) {
                    return kExitFailure;
                }
                continue;
            }
            // gcount counts the newline when there was one.
            std::size_t length = in.eof() ? extracted : extracted - 1;
            // Lines from Windows programs end in CR LF.
            if (length > 0 && buffer[length - 1] == '\r') {
                // A line of CR alone becomes empty this way and is answered like a blank one.
                --length;
            }
            if (!converter.Convert(QString::fromUtf8(buffer, static_cast<qsizetype>(length)),
                                   lineNumber)) {
                return kExitFailure;
            }
        }
        // Has to come before the clear below, which wipes the error state. The amounts after this
        // "-" are still converted.
        if (in.bad()) {
            converter.Report(0, QCoreApplication::translate(
                                    "TCommandLine", "štandardný vstup sa nepodarilo prečítať."));
        }
        // Without this, the end-of-file state would make a later "-" stop at once, even on a
        // terminal where more can be typed.
        in.clear();
    }
    // Forces out what is still buffered, so that the check after it also catches a failure in the
    // last lines.
    out.flush();
    if (!converter.Written()) {
        return kExitFailure;
    }
    return converter.Failed() ? kExitFailure : kExitSuccess;
}

int RunCommandLine(int argc, char** argv) {
    // Must come before any input or output on the standard streams. It also lets std::cin keep a
    // buffer of its own, so the in_avail test in ConvertAmounts can tell waiting input from none.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);  // ConvertAmounts flushes only when a read would wait
    // Parsing and converting both call translate, so the application object and the translations
    // are set up first and live until the function returns.
    QCoreApplication application(argc, argv);
    const TTranslations translations(ChooseLanguage(QLocale::system().uiLanguages()));
    const TCommandLine commandLine = ParseCommandLine(QCoreApplication::arguments());
    switch (commandLine.Command) {
        case TCommand::Help:
        case TCommand::Version:
            std::cout << commandLine.Text.toUtf8().constData();
            std::cout.flush();
            // The flush before this makes a failed write visible, so help sent to a full disk does
            // not count as a success.
            return std::cout ? kExitSuccess : kExitFailure;
        case TCommand::UsageError:
            std::cerr << commandLine.Text.toUtf8().constData() << '\n';
            return kExitUsage;
        case TCommand::Convert:
            return ConvertAmounts(commandLine, LocaleSeparators(QLocale()), std::cin, std::cout,
                                  std::cerr);
        case TCommand::Window:
            break;  // main opens the window for a command line without arguments
    }
    return kExitUsage;
}
