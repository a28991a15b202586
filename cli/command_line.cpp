/*
 * Turns the program's arguments into a checked command and carries it out: help, version, a usage
 * error, or amounts converted between Sk and EUR. ParseCommandLine first gathers options and plain
 * arguments, then checks them in a fixed order, so the first rule broken gives the message.
 * ConvertAmounts drives one TConverter over CSV files, row by row through ConvertColumn, or over
 * amounts from arguments and standard input. The converter decodes, reads, converts and reports,
 * and keeps the counts, the sums and the failure flag that decides the exit status. An amount that
 * cannot be converted is reported and the run goes on; output that cannot be written ends it.
 */
#include "cli/command_line.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "cli/amount_text.h"
#include "core/conversion.h"
#include "core/math_error.h"
#include "text/csv.h"
#include "translations/language.h"
#include "translations/translations.h"
#include "varnel_version.h"

namespace {

TCommandLine UsageError(const QString& program, const QString& message) {
    TCommandLine result;
    result.Command = TCommand::UsageError;
    result.Program = program;
    // Both places are filled by one arg call. The message often quotes what the user typed, and a
    // "%1" in it would be replaced too if the arguments were filled in by two calls in a row.
    result.Text = QCoreApplication::translate("TCommandLine", "%1: %2 Skúste „%1 --help“.")
                      .arg(program, message);
    return result;
}

// Whether Qt converts name, writes ASCII as ASCII, one byte each, and writes no other
// character with a byte below 0x80: then delimiters, quotes and line ends are found in the
// bytes as they came. Stateful encodings (ISO-2022-JP, SCSU, UTF-7) and those with ASCII
// bytes inside their characters (Shift_JIS, GB18030) write a ";" that is no delimiter.
bool IsAsciiEncoding(const QString& name) {
    // Refused before any converter is looked up, so an empty "--encoding=" ends in the usage error
    // about encodings and not in some default encoding.
    if (name.isEmpty() || name.size() > 64) {
        return false;
    }
    const QByteArray bytes = name.toLatin1();
    QStringEncoder encoder(bytes.constData(), QStringConverter::Flag::Stateless);
    if (!encoder.isValid()) {
        return false;
    }
    // The characters that CSV structure and amounts are made of: line ends, quote, delimiters,
    // signs, digits and some letters. They must come out as the same bytes, since rows are split
    // and delimiters written as bytes, without decoding.
    const QString ascii = QStringLiteral("\t\r\n \"(),-.;0123456789ABCEKRSUZabekz");
    const QByteArray encoded = encoder(ascii);
    // UTF-16, for one, fails here: it writes two bytes for each of these characters, so the result
    // is twice as long as the ASCII text.
    if (encoder.hasError() || encoded != ascii.toLatin1()) {
        return false;
    }
    // Tries the 16-bit characters above ASCII one at a time. Surrogates are left out because half
    // a pair is no character and no encoder can write it.
    for (char32_t c = 0x80; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000) {
            continue;  // surrogates
        }
        // A fresh encoder for each: Qt's ICU ones do not tell a later failure once reused.
        QStringEncoder one(bytes.constData(), QStringConverter::Flag::Stateless);
        // A character the encoding lacks sets hasError and does not count against it: what is
        // written in its place may well be an ASCII "?", which says nothing about real characters.
        const QByteArray character = one(QString(QChar(static_cast<char16_t>(c))));
        if (!one.hasError() && std::any_of(character.begin(), character.end(), [](char b) {
                return static_cast<unsigned char>(b) < 0x80;
            })) {
            return false;
        }
    }
    return true;
}

// What a decoder gives for a byte that is no character: a replacement, or a C1 control, which
// encodings such as windows-1250 give for the bytes they leave unassigned and no text holds.
bool IsReplacement(QChar c, std::string_view sequence) {
    // U+001A needs the bytes to judge: a converter may give it for a byte it cannot map, but the
    // single byte 0x1A in the input decodes to it rightly and must pass.
    return c == QChar::ReplacementCharacter || (c == QChar(0x1A) && sequence != "\x1A") ||
           (c.unicode() >= 0x80 && c.unicode() <= 0x9F);
}

// Whether text, as a decoder gave it, may hold a character that stands for a byte that is
// none (see IsReplacement), which only the bytes can tell.
bool MayHoldReplacements(const QString& text) {
    // One quick pass over decoded text, so that ordinary input never needs the slow byte-by-byte
    // search. It may say yes for valid text, such as one with a real 0x1A byte; FirstInvalidByte
    // then settles it.
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c == QChar::ReplacementCharacter || c == QChar(0x1A) ||
               (c.unicode() >= 0x80 && c.unicode() <= 0x9F);
    });
}

// The offset of the first byte of bytes that is no character in encoding (see IsReplacement);
// nullopt when all are.
std::optional<std::size_t> FirstInvalidByte(const QByteArray& encoding, std::string_view bytes) {
    // Byte by byte, to find where: each character is the bytes fed since the last one.
    QStringDecoder decoder(encoding.constData());
    // Offset of the first byte not yet turned into a character. Everything before it has decoded
    // well.
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const QString piece = decoder(QByteArrayView(bytes.data() + i, 1));
        // The answer is start, not i: when the second byte of a character is wrong, the place to
        // show is where that character began.
        if (decoder.hasError()) {
            return start;
        }
        // The decoder has taken the byte but waits for more. For a two-byte character at offsets 3
        // and 4, byte 3 gives nothing, start stays 3, and after byte 4 the sequence is both bytes.
        if (piece.isEmpty()) {
            continue;
        }
        const std::string_view sequence = bytes.substr(start, i + 1 - start);
        if (std::any_of(piece.begin(), piece.end(),
                        [sequence](QChar c) { return IsReplacement(c, sequence); })) {
            return start;
        }
        start = i + 1;
    }
    if (start < bytes.size()) {
        return start;  // a character cut short at the end
    }
    return std::nullopt;
}

// "-300", "-0,5", "-.5": an amount, not options.
bool IsNegativeNumber(const QString& argument) {
    // A lone "-" is too short and stays the sign for standard input. ParseCommandLine asks this
    // before it looks for short options, so no short option can be a digit, "." or ",".
    return argument.size() > 1 && argument[0] == u'-' &&
           (argument[1].isDigit() || argument[1] == u'.' || argument[1] == u',');
}

// One row of the table that drives both the parser and the help. A new option also needs its name
// in the set lambda of ParseCommandLine; without it the option is accepted and listed in the help
// but has no effect.
struct TOption {
    char Short;  // 0: none
    // Without the dashes, and matched whole: the parser takes no shortened names.
    const char* Long;
    // Has two uses: the help shows it in angle brackets, as in "--column <N>", and its presence
    // makes the parser demand a value.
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
    {'c', "column", "N",
     QT_TRANSLATE_NOOP("TCommandLine",
                       "Prepočíta N-tý stĺpec súborov CSV; každý riadok vypíše, ako prišiel,\n"
                       "s prepočítanou sumou v novom stĺpci na konci.")},
    {0, "delimiter", "C",
     QT_TRANSLATE_NOOP("TCommandLine",
                       "Oddeľovač stĺpcov pri --column (predvolene ; , alebo tabulátor\n"
                       "podľa prvého riadka; tabulátor sa píše aj „tab“).")},
    {0, "locale", "NAME",
     QT_TRANSLATE_NOOP("TCommandLine",
                       "Čísla číta a píše ako jazykové nastavenie NAME (napríklad sk_SK,\n"
                       "cs_CZ, hu_HU, en_US), nie ako nastavenie prostredia.")},
    {0, "encoding", "NAME",
     QT_TRANSLATE_NOOP("TCommandLine",
                       "Kódovanie vstupu (predvolene UTF-8), napríklad windows-1250 alebo\n"
                       "ISO-8859-2; výstup --column je v tom istom kódovaní.")},
    {'t', "total", nullptr,
     QT_TRANSLATE_NOOP("TCommandLine",
                       "Na konci vypíše na štandardný chybový výstup počet prepočítaných a "
                       "odmietnutých riadkov, súčet súm, súčet vypísaných súm (ten sčíta "
                       "tabuľka), súčet prepočítaný naraz a rozdiel, ktorý nechá "
                       "zaokrúhlenie každej sumy zvlášť.")},
    {'h', "help", nullptr, QT_TRANSLATE_NOOP("TCommandLine", "Zobrazí tohto pomocníka a skončí.")},
    {'v', "version", nullptr, QT_TRANSLATE_NOOP("TCommandLine", "Zobrazí verziu a skončí.")},
};

// The help fits a terminal of this many columns, in every language.
constexpr qsizetype kHelpWidth = 80;

// text as lines of at most kHelpWidth characters, broken at spaces. The lines that continue
// one of text's lines start with as many spaces as it does, or indent if more; what a break
// carries over joins the next line when that starts with as many spaces, so that a
// translation a little too long for a line leaves no line of one word. A word too long for a
// line stays whole.
QString Wrapped(const QString& text, qsizetype indent) {
    const auto leadOf = [](const QString& line) {
        qsizetype lead = 0;
        while (lead < line.size() && line[lead] == u' ') {
            ++lead;
        }
        return lead;
    };
    QStringList lines;
    // The last piece of a line that had to be broken, held back until the next line shows whether
    // the two can be joined.
    QString carried;
    for (QString rest : text.split(u'\n')) {
        const qsizetype lead = leadOf(rest);
        if (!carried.isEmpty()) {
            // The first test keeps a blank line, or one of spaces only, as a paragraph break. The
            // second joins lines of equal indent only, so an indented block is not pulled into the
            // paragraph above it.
            if (lead < rest.size() && lead == leadOf(carried)) {
                rest = carried + u' ' + rest.mid(lead);
            } else {
                lines << carried;
            }
            carried.clear();
        }
        const QString continuation(std::max(lead, indent), u' ');
        bool broken = false;
        // The search starts at index kHelpWidth itself: a space there leaves exactly 80 characters
        // before it, which still fit.
        while (rest.size() > kHelpWidth) {
            // Not within the indent, where the line would get no shorter.
            qsizetype space = rest.lastIndexOf(u' ', kHelpWidth);
            // True also for -1, when there is no space at all. In a help row it skips the padding
            // between name and description too. The line then breaks at the first space past the
            // width, after the word that is too long.
            if (space < continuation.size()) {
                space = rest.indexOf(u' ', kHelpWidth);
                if (space < 0) {
                    break;
                }
            }
            lines << rest.left(space);
            // Drops space + 1 characters and puts back the indent, which is no longer than space,
            // so each pass shortens rest and the loop ends. This needs an indent smaller than
            // kHelpWidth.
            rest = continuation + rest.mid(space + 1);
            broken = true;
        }
        // A remainder is held back only if it is indented like the line it came from. The rows of
        // the options table, whose continuation is indented deeper than their start, are finished
        // here, so the next option never joins them.
        if (broken && continuation.size() == lead) {
            carried = rest;
        } else {
            lines << rest;
        }
    }
    if (!carried.isEmpty()) {
        lines << carried;
    }
    return lines.join(u'\n');
}

// Builds the whole help in the current language. Names and descriptions are laid out as two
// columns first; the free text is added with its own line breaks and wrapped at the end.
QString HelpText(const QString& program) {
    QStringList names;
    for (const TOption& option : kOptions) {
        QString name =
            option.Short != 0 ? QStringLiteral("-%1, ").arg(QLatin1Char(option.Short)) : QString();
        name += QStringLiteral("--") + QLatin1String(option.Long);
        if (option.Value != nullptr) {
            name += QStringLiteral(" <%1>").arg(QLatin1String(option.Value));
        }
        names << name;
    }
    const QString amount = QCoreApplication::translate("TCommandLine", "suma");
    // Width of the name column, shared by the options and the argument row, so that both tables
    // line up.
    qsizetype width = amount.size();
    for (const QString& name : names) {
        width = std::max(width, name.size());
    }
    // Descriptions start at column width + 4: two spaces, the padded name, two more spaces. The
    // same number is the indent for the lines that continue them.
    const auto row = [width](const QString& name, const QString& description) {
        // One paragraph, whatever lines its translation came in, continued under its start.
        return Wrapped(QStringLiteral("  ") + name.leftJustified(width) + QStringLiteral("  ") +
                           QString(description).replace(u'\n', u' '),
                       width + 4) +
               u'\n';
    };
    // Kept with its %1 still in place, because the position of that mark gives the indent of the
    // second form. In "Použitie: %1" it is 10, so the second form gets ten spaces; a translation
    // without the mark gets none.
    const QString usage =
        QCoreApplication::translate("TCommandLine", "Použitie: %1 [možnosti] [suma...]");
    QString text = usage.arg(program) + u'\n';
    // The second form under the first.
    text += QString(std::max<qsizetype>(usage.indexOf(u"%1"), 0), u' ') +
            QCoreApplication::translate("TCommandLine", "%1 [možnosti] --column N [súbor...]")
                .arg(program) +
            u'\n';
    text += QCoreApplication::translate(
                "TCommandLine",
                "Prepočíta sumy medzi slovenskou korunou a eurom konverzným kurzom "
                "30,1260 Sk/EUR.\nBez argumentov otvorí okno kalkulačky.") +
            QStringLiteral("\n\n");
    text += QCoreApplication::translate("TCommandLine", "Možnosti:") + u'\n';
    // names was filled from kOptions in the same order, so one index serves both.
    for (std::size_t i = 0; i < std::size(kOptions); ++i) {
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
            u'\n' +
            QCoreApplication::translate(
                "TCommandLine",
                "  „12.000“ je 12 aj 12 000, ak „.“ nie je oddeľovačom nastavenia (ako pri "
                "sk_SK): taká suma sa odmietne s oboma výkladmi, nie uhádne.") +
            u'\n';
    text += u'\n' +
            QCoreApplication::translate(
                "TCommandLine",
                "Sumy v účtovných zápisoch:\n"
                "  „1 234,-“ sú celé koruny, „(1 234,50)“ a „−300“ (znak U+2212) sú záporné\n"
                "  sumy a kód ISO SKK platí ako jednotka Sk.") +
            u'\n';
    text += u'\n' +
            QCoreApplication::translate(
                "TCommandLine",
                "Stĺpec súboru CSV:\n"
                "  %1 --sk --column 5 ledger.csv > ledger-eur.csv\n"
                "  Bunky v úvodzovkách môžu obsahovať oddeľovač, úvodzovky a konce riadkov.\n"
                "  Ak bunka prvého riadka nie je suma, riadok je hlavička a dostane názov\n"
                "  druhej meny. Iný riadok bez sumy dostane prázdnu bunku a chybu s číslom\n"
                "  riadka na štandardný chybový výstup; program potom skončí so stavom 1.\n"
                "  Prázdne riadky ostanú prázdne. Súbor z Windows: --encoding windows-1250;\n"
                "  čísla iného jazykového nastavenia: --locale sk_SK.")
                .arg(program) +
            u'\n' +
            QCoreApplication::translate(
                "TCommandLine",
                "  Riadky môžu končiť CR LF, LF aj samotným CR (staršie programy pre Mac). "
                "Súčty a rozdiel zo zaokrúhlenia každej sumy zvlášť vypíše --total.") +
            u'\n';
    // The table rows already fit, so this pass breaks the usage lines and the paragraphs, each
    // continued under its own indent.
    return Wrapped(text, 0);
}

}  // namespace

// Reads the arguments in two stages. The loop only recognises options and collects values, and
// stops at an unknown option, a missing value or a value given to a flag. Everything that depends
// on several options, or on what a value says, is checked afterwards, so the order of the options
// does not matter.
TCommandLine ParseCommandLine(const QStringList& arguments) {
    // Only the program's own name, or not even that: the result keeps its default values. Past
    // this point arguments.first() exists.
    if (arguments.size() <= 1) {
        return {};
    }
    // The folder is cut off, so "/usr/bin/varnel" shows as "varnel". The name begins each message
    // on the terminal, hence Escaped.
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
    bool total = false;
    // Optional, to tell an option that was not given from one with an empty value: "--column=" is
    // refused as no number and not taken as absent.
    std::optional<QString> decimals;
    std::optional<QString> column;
    std::optional<QString> delimiter;
    std::optional<QString> locale;
    std::optional<QString> encoding;
    QStringList amounts;
    // Records one option. A value given twice keeps the last one, and a repeated flag changes
    // nothing.
    const auto set = [&](const TOption& option, const std::optional<QString>& value) {
        // A string_view, so that == below compares characters; two plain char pointers would be
        // compared by address.
        const std::string_view name = option.Long;
        for (const auto& [long_, kept] :
             {std::pair{"decimals", &decimals}, std::pair{"column", &column},
              std::pair{"delimiter", &delimiter}, std::pair{"locale", &locale},
              std::pair{"encoding", &encoding}}) {
            if (name == long_) {
                *kept = value;
            }
        }
        breakdown = breakdown || name == "breakdown";
        plain = plain || name == "plain";
        total = total || name == "total";
        help = help || name == "help";
        version = version || name == "version";
        sk = sk || name == "sk";
        eur = eur || name == "eur";
    };

    // Set by "--". From there on each argument is an amount or a file, even "--sk", which is how a
    // file whose name begins with a dash can be given.
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // These tests come first because "-" and "-300" also begin with a dash and would otherwise
        // be taken apart as short options.
        if (optionsEnded || argument == u"-" || !argument.startsWith(u'-') ||
            IsNegativeNumber(argument)) {
            // File names land here as well. Whether the list means amounts or files is known only
            // after the loop, once --column has been seen or not.
            amounts << argument;
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument.startsWith(u"--")) {
            // Only the first "=" separates: "--delimiter==" has it at index 11, so the name is
            // "delimiter" and the value is "=".
            const qsizetype equals = argument.indexOf(u'=');
            const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
            const TOption* option = std::find_if(std::begin(kOptions), std::end(kOptions),
                                                 [&name](const TOption& candidate) {
                                                     return name == QLatin1String(candidate.Long);
                                                 });
            if (option == std::end(kOptions)) {
                // Quotes the name alone, without "=" and the value.
                return error(unknown(argument.left(equals < 0 ? argument.size() : equals)));
            }
            const QString shown = QStringLiteral("--") + name;
            // A value follows "=" or is the whole next argument, which is taken even if it begins
            // with a dash: "--delimiter -" sets "-". The ++i keeps that argument from being read
            // again as an amount.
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
                        // Options without a letter hold 0 in Short and must not match a null
                        // character.
                        return candidate.Short != 0 && letter == QLatin1Char(candidate.Short);
                    });
                if (option == std::end(kOptions)) {
                    return error(unknown(QStringLiteral("-") + argument.sliced(j, 1)));
                }
                if (option->Value == nullptr) {
                    set(*option, std::nullopt);
                    // A flag takes one letter and the scan goes on, so "-bp" sets both.
                    continue;
                }
                // All that is left of the argument is the value: "-bd4" sets the flag b, then d
                // with "4". There is no "=" in this form; "-d=4" would give the value "=4".
                if (j + 1 < argument.size()) {
                    set(*option, argument.mid(j + 1));
                } else if (i + 1 < arguments.size()) {
                    set(*option, arguments[++i]);
                } else {
                    return error(
                        QCoreApplication::translate("TCommandLine", "Za „%1“ chýba hodnota.")
                            .arg(QStringLiteral("-") + letter));
                }
                // The value used up this argument or the next one, so the remaining letters are
                // not options.
                break;
            }
        }
    }

    TCommandLine result;
    result.Program = program;
    // Help comes before the checks that follow, so it is shown even beside options that contradict
    // each other. An unknown option has already returned an error by now.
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
    // The direction is never guessed: exactly one of the two must be given, which makes the choice
    // below certain.
    if (!sk && !eur) {
        return error(QCoreApplication::translate(
            "TCommandLine", "Zadajte --sk alebo --eur spolu so sumami na prepočet."));
    }
    result.Command = TCommand::Convert;
    result.From = sk ? TSide::Sk : TSide::Eur;
    result.WithBreakdown = breakdown;
    result.Plain = plain;
    result.Total = total;
    if (column) {
        bool number = false;
        result.Column = column->toInt(&number);
        // toInt alone would read "+3" as 3, so the sign is refused separately. Text that is no
        // number, or is too large for an int, leaves number false.
        if (!number || result.Column < 1 || column->startsWith(u'+')) {
            return error(QCoreApplication::translate(
                             "TCommandLine", "--column pripúšťa číslo stĺpca od 1, nie „%1“.")
                             .arg(Escaped(*column)));
        }
        if (breakdown) {
            return error(QCoreApplication::translate(
                "TCommandLine", "--column a --breakdown sa nedajú použiť spolu."));
        }
        result.Plain = true;
        // Without file names the column is read from standard input. Either Files or Amounts is
        // filled here, not both, and ConvertAmounts relies on that to do only one kind of work.
        result.Files = amounts.isEmpty() ? QStringList{QStringLiteral("-")} : amounts;
    } else {
        result.Amounts = amounts;
    }
    if (delimiter) {
        const QString value = *delimiter == u"tab" ? QStringLiteral("\t") : *delimiter;
        // A quote, CR and LF have their own meaning in CSV. A character beyond ASCII could take
        // several bytes or differ between encodings, while the delimiter is written as a single
        // byte.
        if (value.size() != 1 || value[0].unicode() >= 0x80 || value[0] == u'"' ||
            value[0] == u'\r' || value[0] == u'\n') {
            return error(QCoreApplication::translate(
                             "TCommandLine",
                             "--delimiter pripúšťa jeden znak ASCII okrem úvodzoviek, napríklad "
                             "; , alebo tab, nie „%1“.")
                             .arg(Escaped(*delimiter)));
        }
        if (!column) {
            return error(
                QCoreApplication::translate("TCommandLine", "--delimiter platí iba s --column."));
        }
        result.Delimiter = static_cast<char>(value[0].unicode());
    }
    if (locale) {
        const QString name = *locale;
        // QLocale answers an unknown name with the C locale instead of an error. So C counts as
        // "unknown" unless the user asked for it by one of its own names, such as "C.UTF-8".
        if (QLocale(name).language() == QLocale::C && name != u"C" && name != u"POSIX" &&
            !name.startsWith(u"C.")) {
            return error(QCoreApplication::translate(
                             "TCommandLine",
                             "„%1“ nie je známe jazykové nastavenie (napríklad sk_SK, cs_CZ, "
                             "hu_HU, en_US).")
                             .arg(Escaped(name)));
        }
        result.Locale = name;
    }
    if (encoding) {
        if (!IsAsciiEncoding(*encoding)) {
            return error(
                QCoreApplication::translate(
                    "TCommandLine",
                    "Kódovanie „%1“ nepoznám alebo nepíše ASCII ako ASCII (poznám napríklad "
                    "UTF-8, windows-1250, ISO-8859-2).")
                    .arg(Escaped(*encoding)));
        }
        // UTF-8, however its name is written, leaves Encoding empty. An empty Encoding is what the
        // rest of this code takes for UTF-8, with its own checks and messages.
        if (QStringConverter::encodingForName(encoding->toLatin1().constData()) !=
            QStringConverter::Utf8) {
            result.Encoding = encoding->toLatin1();
        }
    }
    if (result.Column > 0) {
        return result;
    }
    if (result.Amounts.isEmpty()) {
        return error(QCoreApplication::translate(
            "TCommandLine", "Nie je zadaná žiadna suma (zo štandardného vstupu ich načíta „-“)."));
    }
    if (decimals) {
        // Compared as text, so " 2", "+2" and "02" are refused and the toInt below cannot fail.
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

// Locales a hint may name, one for each way of writing numbers: a decimal comma with a space
// for grouping, a decimal point, a decimal comma with a point for grouping.
constexpr const char16_t* kHintLocales[] = {u"sk_SK", u"en_US", u"de_DE"};

// Only the sentence, without the program's name or a line end, because Report and RunCommandLine
// each add those themselves.
QString OutputFailed() {
    return QCoreApplication::translate("TCommandLine",
                                       "na štandardný výstup sa nepodarilo zapísať.");
}

// Converts single amounts and rows, and reports what goes wrong. One object serves the whole run,
// so counts, sums and the failure flag add up over all files and arguments. The bool results tell
// whether out still accepts writes, not whether an amount was converted; a caller that gets false
// must stop.
class TConverter {
public:
    TConverter(const TCommandLine& commandLine, TSeparators separators, std::ostream& out,
               std::ostream& err)
        : m_commandLine(commandLine),
          m_separators(separators),
          m_faces(FaceTexts(separators, {})),
          m_out(out),
          m_err(err) {
        // For UTF-8 the decoder and encoder stay unset, and using them would fail. Decoded,
        // AddedCell and Encoded therefore look at Encoding first.
        if (!commandLine.Encoding.isEmpty()) {
            m_decoder =
                QStringDecoder(commandLine.Encoding.constData(), QStringConverter::Flag::Stateless);
            m_encoder =
                QStringEncoder(commandLine.Encoding.constData(), QStringConverter::Flag::Stateless);
        }
    }

    // The file whose lines the reports name; empty for standard input and arguments.
    void SetFile(const QString& file) { m_file = file; }
    bool InFile() const { return !m_file.isEmpty(); }

    // bytes of input as text; nullopt, reported, when they are not in the input's encoding.
    std::optional<QString> Decoded(std::string_view bytes, long long line) {
        if (m_commandLine.Encoding.isEmpty()) {
            // Checked before the conversion, since fromUtf8 reports nothing and puts replacement
            // characters where bytes are wrong.
            if (IsUtf8(bytes)) {
                return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
            }
            Refuse(line, NotUtf8(bytes));
            return std::nullopt;
        }
        return InEncoding(bytes, line);
    }

    // bytes in the input's encoding as text; nullopt, reported with the place of the first,
    // when a byte is no character of it.
    std::optional<QString> InEncoding(std::string_view bytes, long long line) {
        QString text =
            m_decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        // Read before the decoder may be replaced below, which would lose the answer.
        const bool failed = m_decoder.hasError();
        if (failed) {
            // A fresh decoder: Qt's ICU ones are not to be trusted once they failed.
            m_decoder = QStringDecoder(m_commandLine.Encoding.constData(),
                                       QStringConverter::Flag::Stateless);
        }
        // Nearly all input ends here. Only a failure or a suspicious character is worth the
        // second, byte-by-byte decoding.
        if (!failed && !MayHoldReplacements(text)) {
            return text;
        }
        const std::optional<std::size_t> invalid = FirstInvalidByte(m_commandLine.Encoding, bytes);
        // The suspicious character was really in the input, such as a 0x1A byte, so the text is
        // good after all.
        if (!invalid) {
            return text;
        }
        // The place is counted from 1 and the byte shown as two hex digits: 0x81 at offset 3 is
        // reported as byte 4 (\x81).
        Refuse(line, QCoreApplication::translate("TCommandLine",
                                                 "„%1“: bajt %2 (\\x%3) nie je znak v kódovaní %4.")
                         .arg(Escaped(ShownBytes(bytes, false)), QString::number(*invalid + 1),
                              QStringLiteral("%1").arg(static_cast<unsigned char>(bytes[*invalid]),
                                                       2, 16, QLatin1Char('0')),
                              QString::fromLatin1(m_commandLine.Encoding)));
        return std::nullopt;
    }

    // The cell a row of a --column file gets: the converted amount, the other currency's name
    // for a header, or nothing for a row without an amount, which is reported.
    QByteArray AddedCell(std::string_view row, char delimiter, long long line, bool first) {
        const std::optional<std::string> cell = CsvCell(row, delimiter, m_commandLine.Column);
        const QString header = Shown(UnitText(OtherSide(m_commandLine.From)));
        if (!cell) {
            // A first row that lacks the column is taken for a heading, so the new column gets its
            // name and nothing is reported.
            if (first) {
                return Encoded(header, delimiter);
            }
            Refuse(line, QCoreApplication::translate("TCommandLine", "riadok nemá stĺpec %1.")
                             .arg(m_commandLine.Column));
            return {};
        }
        // A row in another encoding is refused whole: its other cells are as wrong.
        if (m_commandLine.Encoding.isEmpty()) {
            // The whole row is checked although only one cell is needed. The cell is then decoded
            // on its own below, because CsvCell works on bytes.
            if (!IsUtf8(row)) {
                Refuse(line, NotUtf8(row));
                return {};
            }
        } else if (!InEncoding(row, line)) {
            return {};
        }
        const std::optional<QString> text = Decoded(*cell, line);
        if (!text) {
            return {};
        }
        const TAmount amount = ReadAmount(*text, m_commandLine.From, m_separators);
        if (amount.Kind == TAmountKind::Amount) {
            try {
                const TConversion conversion =
                    Compose(m_commandLine.From, amount.Value, m_commandLine.Decimals, m_separators);
                const QString plain =
                    PlainLine(conversion, m_commandLine.From, m_commandLine.Decimals, m_separators);
                // Comes after the two calls whose TMathError is caught below, so an amount that
                // cannot be converted is counted as refused and not as converted too.
                Tally(amount.Value, plain);
                return Encoded(plain, delimiter);
            } catch (const TMathError&) {
                Refuse(line, Problem(TAmountKind::OutOfRange, *text));
                return {};
            }
        }
        // Words or an empty cell may be a heading. Something close to an amount, such as "100 EUR"
        // under --sk, is treated as data even in the first row and reported there.
        const bool headerLike =
            amount.Kind == TAmountKind::Empty || amount.Kind == TAmountKind::NotAnAmount;
        if (first && headerLike) {
            return Encoded(header, delimiter);
        }
        // An empty cell has a message of its own that names the column, as there is no text to
        // quote.
        Refuse(line, amount.Kind == TAmountKind::Empty
                         ? QCoreApplication::translate("TCommandLine", "stĺpec %1 je prázdny.")
                               .arg(m_commandLine.Column)
                         : Problem(amount, *text));
        return {};
    }

    // A row of a --column file longer than kLongestRow, of which start was read.
    void TooLongRow(std::string_view start, long long line) {
        Refuse(line,
               QCoreApplication::translate(
                   "TCommandLine", "riadok „%1“ je dlhší ako %2 bajtov; jeho suma sa neprepočíta.")
                   .arg(Escaped(ShownBytes(start, m_commandLine.Encoding.isEmpty())),
                        QString::number(kLongestRow)));
    }

    void OpenQuote(long long line) {
        Refuse(line, QCoreApplication::translate(
                         "TCommandLine", "úvodzovky otvorené v tomto riadku sa nezatvorili."));
    }

    // lineNumber: the line of standard input, 0 for an argument. false once out can no
    // longer be written.
    bool Convert(const QString& text, long long lineNumber) {
        // Reads one amount and writes its answer. Each way through that gives no conversion ends
        // at the empty line at the bottom, and an Empty text gets there without a report, so it is
        // neither converted nor refused.
        const TAmount amount = ReadAmount(text, m_commandLine.From, m_separators);
        if (amount.Kind == TAmountKind::Amount) {
            try {
                const TConversion conversion =
                    Compose(m_commandLine.From, amount.Value, m_commandLine.Decimals, m_separators);
                const QString plain =
                    PlainLine(conversion, m_commandLine.From, m_commandLine.Decimals, m_separators);
                Tally(amount.Value, plain);
                // --plain gives way to --breakdown: with both, the full lines are written.
                if (m_commandLine.Plain && !m_commandLine.WithBreakdown) {
                    Write(plain);
                } else {
                    for (const QString& line :
                         ConversionLines(conversion, m_commandLine.From,
                                         m_commandLine.WithBreakdown, m_separators, m_faces)) {
                        Write(line);
                    }
                }
                return Written();
            } catch (const TMathError&) {
                Refuse(lineNumber, Problem(TAmountKind::OutOfRange, text));
            }
        } else if (amount.Kind == TAmountKind::NotAnAmount && lineNumber == 0 &&
                   QFileInfo(text).isFile()) {
            // Only arguments are looked up as files, so a line of standard input that happens to
            // be a file's name is just no amount. The direction already chosen is put into the
            // suggested command.
            Refuse(lineNumber, QCoreApplication::translate(
                                   "TCommandLine",
                                   "„%1“ nie je suma, ale súbor. Stĺpec súboru CSV prepočíta "
                                   "--column N; súbor so sumou na každom riadku sa číta cez "
                                   "„-“ s presmerovaním: %2 - < %1")
                                   .arg(Escaped(text),
                                        m_commandLine.Program + (m_commandLine.From == TSide::Sk
                                                                     ? QStringLiteral(" --sk")
                                                                     : QStringLiteral(" --eur"))));
        } else if (amount.Kind != TAmountKind::Empty) {
            Refuse(lineNumber, Problem(amount, text));
        }
        // Takes the place of the answer, so that answers written by --plain stay level with the
        // lines they belong to.
        Write(QString());
        return Written();
    }

    // A line that gave no amount and was reported: an empty line in its place.
    bool Unconverted() {
        Write(QString());
        return Written();
    }

    // A line of input too long to be an amount, of which only its start was read.
    bool TooLong(const std::string& start, long long line) {
        Refuse(line, Problem(TAmountKind::TooLong, ShownBytes(start, true)));
        Write(QString());
        return Written();
    }

    // A row or line whose amount was not converted, and why.
    void Refuse(long long line, const QString& message) {
        // Counted here and not in Report, because Report also serves troubles that are no row,
        // such as a file that does not open.
        ++m_refused;
        Report(line, message);
    }

    // What --total writes, on err: the rows counted, the source amounts' sum, the sum of the
    // converted amounts as written (what a spreadsheet adds up), the source sum converted as
    // one amount, and the difference that rounding each amount on its own leaves.
    void WriteTotal() {
        // Works on raw units of 0.0001, so the sums are exact integers. Take three amounts of 10
        // Sk at two decimals: each gives 0.33 EUR, 0.99 in all, while 30 Sk at once give 1.00. In
        // raw units that is 9900 - 10000 = -100, shown as a difference of -0.01.
        const TSide to = OtherSide(m_commandLine.From);
        const std::u16string pattern = DisplayPattern(m_commandLine.Decimals);
        // Turns raw units back into an amount with its unit: 301260 / 10000 is 30.1260.
        const auto amount = [this, &pattern](std::int64_t raw, TSide side) {
            return Shown(WithUnit(
                FormatNumber(Extended(raw) / Extended(10000), pattern, m_separators), side));
        };
        QStringList lines{
            QCoreApplication::translate("TCommandLine", "Riadky prepočítané: %1, odmietnuté: %2.")
                .arg(m_converted)
                .arg(m_refused)};
        std::optional<std::int64_t> converted;
        if (m_sumsInRange) {
            try {
                // The sum takes the same way as a single amount, through the written text and
                // back. It is therefore rounded to the same decimals as the amounts it is compared
                // with.
                const QString plain =
                    PlainLine(Compose(m_commandLine.From, Extended(m_sourceSum) / Extended(10000),
                                      m_commandLine.Decimals, m_separators),
                              m_commandLine.From, m_commandLine.Decimals, m_separators);
                converted = WrittenRaw(plain);
            } catch (const TMathError&) {
            }
        }
        std::int64_t difference = 0;
        // converted is empty if a sum left its range or the sum itself could not be converted. The
        // subtraction is checked as well, and in each of these cases the counts are still written,
        // without sums.
        if (!converted || __builtin_sub_overflow(m_writtenSum, *converted, &difference)) {
            lines << QCoreApplication::translate("TCommandLine",
                                                 "Súčty sú príliš veľké na prepočet.");
        } else {
            const QString from = Shown(UnitText(m_commandLine.From));
            lines << QCoreApplication::translate("TCommandLine", "Súčet súm v %1: %2")
                         .arg(from, amount(m_sourceSum, m_commandLine.From))
                  << QCoreApplication::translate("TCommandLine", "Súčet vypísaných súm v %1: %2")
                         .arg(Shown(UnitText(to)), amount(m_writtenSum, to))
                  << QCoreApplication::translate("TCommandLine", "Súčet v %1 prepočítaný naraz: %2")
                         .arg(from, amount(*converted, to))
                  << QCoreApplication::translate("TCommandLine",
                                                 "Rozdiel: %1 (každá suma sa zaokrúhľuje zvlášť).")
                         .arg(amount(difference, to));
        }
        m_out.flush();
        // Written directly, not through Report, which would mark the run as failed.
        m_err << (lines.join(u'\n') + u'\n').toUtf8().constData();
    }

    // Writes a line such as "varnel: ledger.csv: riadok 7: ..." on err and makes the run end with
    // kExitFailure. It does not stop the run; that is up to the caller. A line of 0 leaves the
    // number out, for arguments and for troubles of a whole file.
    void Report(long long line, const QString& message) {
        // Keeps the reports beside the lines they interrupt when both go to a terminal.
        m_out.flush();
        QString where = line > 0
                            ? QCoreApplication::translate("TCommandLine", "riadok %1: ").arg(line)
                            : QString();
        if (!m_file.isEmpty()) {
            where.prepend(Escaped(m_file) + QStringLiteral(": "));
        }
        m_err
            << (m_commandLine.Program + QStringLiteral(": ") + where + message).toUtf8().constData()
            << '\n';
        m_failed = true;
    }

    // A stream that has failed stays failed, so asking after each answer is enough. Output is
    // buffered, though, and a failure may show only at a later flush, which is why ConvertAmounts
    // flushes and asks once more at its end.
    bool Written() {
        if (!m_out) {
            Report(0, OutputFailed());
            return false;
        }
        return true;
    }

    bool Failed() const { return m_failed; }

private:
    // Ends the line with "\n" and does not flush: ConvertAmounts flushes when the next read would
    // have to wait, which keeps long piped input fast.
    void Write(const QString& line) { m_out << line.toUtf8().constData() << '\n'; }

    // plain, a converted amount as PlainLine writes it, in raw units of 0.0001; nullopt
    // beyond them.
    std::optional<std::int64_t> WrittenRaw(const QString& plain) const {
        // Reads back the text that was written, with the separators it was written with, so the
        // sum is of the rounded amounts a reader sees. With a decimal comma, "1234,56" becomes
        // 12345600.
        const std::optional<Extended> value = ParseNumber(plain.toStdU16String(), m_separators);
        if (!value) {
            return std::nullopt;
        }
        try {
            return AmountToCurrency(*value).Raw();
        } catch (const TMathError&) {
            return std::nullopt;
        }
    }

    // One converted amount into the sums of WriteTotal: source as read, plain as written.
    void Tally(Extended source, const QString& plain) {
        ++m_converted;
        // The count above is kept in any case. The sums are left alone without --total, and for
        // good once one of them has overflowed.
        if (!m_commandLine.Total || !m_sumsInRange) {
            return;
        }
        const std::optional<std::int64_t> written = WrittenRaw(plain);
        try {
            // The builtins return true on overflow. One sum may already have changed when the
            // other fails, which does no harm: once m_sumsInRange is false, WriteTotal does not
            // show the sums.
            m_sumsInRange =
                written && !__builtin_add_overflow(m_writtenSum, *written, &m_writtenSum) &&
                !__builtin_add_overflow(m_sourceSum, AmountToCurrency(source).Raw(), &m_sourceSum);
        } catch (const TMathError&) {
            m_sumsInRange = false;
        }
    }

    // Encodes first and quotes second, because CsvQuoted works on bytes. The delimiter can be
    // found among them since the accepted encodings write ASCII as ASCII.
    QByteArray Encoded(const QString& cell, char delimiter) {
        const QByteArray bytes =
            m_commandLine.Encoding.isEmpty() ? cell.toUtf8() : QByteArray(m_encoder(cell));
        return QByteArray::fromStdString(
            CsvQuoted(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                      delimiter));
    }

    static QString NotUtf8(std::string_view bytes) {
        return QCoreApplication::translate(
                   "TCommandLine",
                   "„%1“ nie je text v UTF-8 (bajt %2); iné kódovanie vstupu zadá --encoding, "
                   "napríklad --encoding windows-1250.")
            .arg(Escaped(ShownBytes(bytes, true)), QString::number(Utf8Length(bytes) + 1));
    }

    // The first locale of kHintLocales, other than the one in use, that reads text as an
    // amount of value (of any value when value is empty); empty when none does. A hint is
    // only given once it has been checked.
    QString LocaleReading(const QString& text, std::optional<Extended> value) const {
        for (const char16_t* name : kHintLocales) {
            const TSeparators other = SeparatorsOfLocale(QLocale(QString::fromUtf16(name)));
            // A locale that writes numbers as the current one does would read the text no
            // differently, so naming it would not help.
            if (other.Decimal == m_separators.Decimal &&
                other.Thousands == m_separators.Thousands) {
                continue;
            }
            const TAmount amount = ReadAmount(text, m_commandLine.From, other);
            // For "12.000" under sk_SK the reading 12 finds en_US. The reading 12000 passes over
            // en_US, which gives 12, and finds de_DE. Exact comparison works because both values
            // come from the same digits.
            if (amount.Kind == TAmountKind::Amount && (!value || amount.Value == *value)) {
                return QString::fromUtf16(name);
            }
        }
        return {};
    }

    QString Problem(const TAmount& amount, const QString& text) const {
        if (amount.Kind != TAmountKind::Ambiguous) {
            return Problem(amount.Kind, text);
        }
        // For "12.000" these are "12", the grouped form with the locale's separator, and "12000".
        // The message advises typing the first or the last, as neither leaves a separator that
        // could be read in two ways.
        const QString decimal = Shown(FormatNumber(amount.Value, u"0.########", m_separators));
        const QString grouped = Shown(FormatNumber(amount.Grouped, u",0", m_separators));
        const QString digits = Shown(FormatNumber(amount.Grouped, u"0", m_separators));
        const QString decimalLocale = LocaleReading(text, amount.Value);
        const QString groupedLocale = LocaleReading(text, amount.Grouped);
        // The locale hint needs one locale for each reading; with only one of them the message
        // keeps to the two ways of writing the number.
        if (decimalLocale.isEmpty() || groupedLocale.isEmpty()) {
            return QCoreApplication::translate("TCommandLine",
                                               "„%1“ môže byť %2 aj %3; napíšte %2 alebo %4.")
                .arg(Escaped(text), decimal, grouped, digits);
        }
        return QCoreApplication::translate(
                   "TCommandLine",
                   "„%1“ môže byť %2 aj %3; napíšte %2 alebo %4, alebo zadajte --locale %5 "
                   "(%2) či --locale %6 (%3).")
            .arg(Escaped(text), decimal, grouped, digits, decimalLocale, groupedLocale);
    }

    QString Problem(TAmountKind kind, const QString& text) const {
        const QString shown = Escaped(text);
        const bool sk = m_commandLine.From == TSide::Sk;
        // Has no default label, so a compiler can warn when a new TAmountKind has no case. The
        // kinds without a sentence of their own leave the switch for the general one below.
        switch (kind) {
            case TAmountKind::OtherLocale: {
                const QString locale = LocaleReading(text, std::nullopt);
                if (locale.isEmpty()) {
                    return QCoreApplication::translate(
                               "TCommandLine",
                               "„%1“ vyzerá ako číslo z iného jazykového nastavenia; tu sa "
                               "desatinná časť oddeľuje „%2“.")
                        .arg(shown, QChar(m_separators.Decimal));
                }
                return QCoreApplication::translate(
                           "TCommandLine",
                           "„%1“ vyzerá ako číslo z iného jazykového nastavenia; tu sa desatinná "
                           "časť oddeľuje „%2“. Iné nastavenie zadá --locale, napríklad "
                           "--locale %3.")
                    .arg(shown, QChar(m_separators.Decimal), locale);
            }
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
            case TAmountKind::Ambiguous:  // told by the other Problem, with its readings
                break;
        }
        return QCoreApplication::translate("TCommandLine", "„%1“ nie je suma.").arg(shown);
    }

    // A reference, like the two streams: the command line must outlive the converter.
    const TCommandLine& m_commandLine;
    TSeparators m_separators;
    // Made once from the separators, not for each amount; ConversionLines gets it with every
    // conversion that is not plain.
    TFaces m_faces;
    std::ostream& m_out;
    std::ostream& m_err;
    QStringDecoder m_decoder;
    QStringEncoder m_encoder;
    // Part of every report, so it has to be set before a file is read and emptied again for
    // standard input and arguments.
    QString m_file;
    // Set by Report and never cleared: one refused row among thousands still gives a failing exit
    // status.
    bool m_failed = false;
    long long m_converted = 0;
    long long m_refused = 0;
    std::int64_t m_sourceSum = 0;   // raw units of 0.0001
    std::int64_t m_writtenSum = 0;  // raw units of 0.0001
    // Once false it stays false, and the two sums above no longer mean anything.
    bool m_sumsInRange = true;
};

// The rows of in with their added cells on out, as ConvertAmounts says. false once out
// cannot be written.
bool ConvertColumn(TConverter& converter, const TCommandLine& commandLine, TSeparators separators,
                   std::istream& in, std::ostream& out) {
    TCsvReader reader(in, [&out] { out.flush(); });
    char delimiter = commandLine.Delimiter;
    reader.SetDelimiter(delimiter);
    bool first = true;
    TCsvRow row;
    // The first read comes before the loop, because the byte-order mark has to go out ahead of the
    // first row and is asked for only after reading. An input without rows still gets its mark
    // back.
    TCsvReader::TRead read = reader.Next(row);
    out << reader.ByteOrderMark();
    for (; read != TCsvReader::TRead::End; read = reader.Next(row)) {
        // True only until the first read has been handled. After that the delimiter is fixed for
        // the whole file, and the same one separates the added cells.
        if (delimiter == 0) {
            delimiter = reader.Delimiter();
            // With a decimal comma the fallback is ";", because a "," would also appear inside the
            // converted amounts.
            if (delimiter == 0) {
                // A file of one column: the delimiter a spreadsheet of the locale would use.
                delimiter = separators.Decimal == u',' ? ';' : ',';
            }
            reader.SetDelimiter(delimiter);
        }
        if (read == TCsvReader::TRead::TooLong) {
            // Reported first: passing the rest on reuses the buffer that holds the start.
            converter.TooLongRow(row.Text, row.Line);
            out << row.Text;
            const std::string_view ending =
                reader.PassRest([&out](std::string_view piece) { out << piece; });
            // The added cell is left empty, with its delimiter written, so the row has as many
            // columns as the others.
            out << delimiter << ending;
            first = false;
        } else if (row.Text.empty()) {
            // first is left as it is, so a heading is still recognised after blank lines at the
            // top.
            out << row.Ending;  // a blank line stays blank, and is no row
        } else {
            // A row whose quotes never close is not read for an amount: where its cells end is
            // unknown. It gets an empty cell and a report.
            const QByteArray added =
                row.OpenQuote ? QByteArray()
                              : converter.AddedCell(row.Text, delimiter, row.Line, first);
            if (row.OpenQuote) {
                converter.OpenQuote(row.Line);
            }
            out << row.Text << delimiter;
            out.write(added.constData(), added.size());
            out << row.Ending;
            first = false;
        }
        // Asked after each row, so a long file is not read to its end once nobody takes the
        // output.
        if (!converter.Written()) {
            return false;
        }
    }
    // The loop ends in the same way for a complete input and a broken one, so the difference has
    // to be asked for here. The rows read so far are already written.
    if (reader.Unreadable()) {
        converter.Report(
            0, converter.InFile()
                   ? QCoreApplication::translate("TCommandLine", "súbor sa nepodarilo prečítať.")
                   : QCoreApplication::translate("TCommandLine",
                                                 "štandardný vstup sa nepodarilo prečítať."));
    }
    return true;
}

}  // namespace

// Runs the whole conversion on the streams it is given. Of Files and Amounts, ParseCommandLine
// fills only one, so one of the two loops does nothing.
int ConvertAmounts(const TCommandLine& commandLine, TSeparators separators, std::istream& in,
                   std::ostream& out, std::ostream& err) {
    TConverter converter(commandLine, separators, out, err);
    for (const QString& file : commandLine.Files) {
        if (file == u"-") {
            converter.SetFile({});
            // No message is needed here: false means that Written has already reported the
            // failure.
            if (!ConvertColumn(converter, commandLine, separators, in, out)) {
                return kExitFailure;
            }
            // Takes back the end-of-input state, so that a later "-" can try to read again.
            in.clear();
            continue;
        }
        // Opened as binary so that CR LF and lone CR reach the reader unchanged and are written
        // back as they came.
        std::ifstream stream(QFile::encodeName(file).toStdString(), std::ios::binary);
        converter.SetFile(file);
        // A folder opens as a stream that reads nothing.
        if (!stream || QFileInfo(file).isDir()) {
            // One file that does not open does not stop the others, but the failure flag it sets
            // decides the exit status.
            converter.Report(
                0, QCoreApplication::translate("TCommandLine", "súbor sa nepodarilo otvoriť."));
            continue;
        }
        if (!ConvertColumn(converter, commandLine, separators, stream, out)) {
            return kExitFailure;
        }
    }
    converter.SetFile({});
    long long lineNumber = 0;  // counts on over a second "-": it reads on where the first ended
    // Room for the longest amount and a CR; a longer line is never held whole.
    char buffer[kLongestAmount + 2];
    for (const QString& amount : commandLine.Amounts) {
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
            // Stores at most 257 characters and a null: the longest amount of 256 bytes and a CR.
            // If the buffer fills first, getline sets failbit and leaves the rest of the line in
            // the stream.
            in.getline(buffer, sizeof buffer);
            const auto extracted = static_cast<std::size_t>(in.gcount());
            // An empty line has extracted its newline and counts 1. Only a read that got nothing
            // at all ends the loop, so a last line without a newline is still converted.
            if (extracted == 0 && !in.good()) {
                break;  // the end, or unreadable
            }
            ++lineNumber;
            if (in.fail() && !in.eof()) {
                // The buffer filled before the line ended: the rest is skipped unread.
                in.clear();
                // Skips the newline as well, so the next read starts at the next line and the
                // whole long line counts as one. Without the clear before it, nothing would be
                // skipped.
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
                // For "12\r\n" gcount is 4; without the newline the length is 3, and without the
                // CR it is 2.
                --length;
            }
            std::string_view line(buffer, length);
            // Windows programs begin UTF-8 text with a byte-order mark.
            if (lineNumber == 1 && commandLine.Encoding.isEmpty() &&
                line.starts_with("\xEF\xBB\xBF")) {
                line.remove_prefix(3);
            }
            const std::optional<QString> text = converter.Decoded(line, lineNumber);
            // Decoded has already reported a line it could not read, so only the empty line in its
            // place is missing.
            if (!(text ? converter.Convert(*text, lineNumber) : converter.Unconverted())) {
                return kExitFailure;
            }
        }
        // Has to be asked before the clear below. Reaching the end of the input does not set
        // badbit; a failed read does.
        if (in.bad()) {
            converter.Report(0, QCoreApplication::translate(
                                    "TCommandLine", "štandardný vstup sa nepodarilo prečítať."));
        }
        in.clear();
    }
    // Pushes out what is still buffered, as a full disk may show itself only now. The totals are
    // left out when this fails.
    out.flush();
    if (!converter.Written()) {
        return kExitFailure;
    }
    if (commandLine.Total) {
        converter.WriteTotal();
    }
    return converter.Failed() ? kExitFailure : kExitSuccess;
}

// Without --locale this is Qt's default locale, the system's unless the program has set another
// one.
TSeparators NumberSeparators(const TCommandLine& commandLine) {
    return SeparatorsOfLocale(commandLine.Locale.isEmpty() ? QLocale()
                                                           : QLocale(commandLine.Locale));
}

// Prepares the streams, the application and the language in that order, then parses and runs the
// command. The result is the exit status of the process.
int RunCommandLine(int argc, char** argv) {
    // Has to come before the first use of the standard streams. It also lets std::cin keep a
    // buffer of its own, which the in_avail test in ConvertAmounts looks at to see whether a read
    // would wait.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);  // ConvertAmounts flushes only when a read would wait
    QCoreApplication application(argc, argv);
    // Comes before parsing, since ParseCommandLine already translates its messages. It is a named
    // object so that it lives until the last text has been written.
    const TTranslations translations(ChooseLanguage(QLocale::system().uiLanguages()));
    const TCommandLine commandLine = ParseCommandLine(QCoreApplication::arguments());
    switch (commandLine.Command) {
        case TCommand::Help:
        case TCommand::Version:
            std::cout << commandLine.Text.toUtf8().constData();
            // Flushed before the test, because short text may sit in the buffer and look written
            // although the output is closed.
            std::cout.flush();
            if (!std::cout) {
                // A full disk or a closed output, said as a conversion says it.
                std::cerr << (commandLine.Program + QStringLiteral(": ") + OutputFailed())
                                 .toUtf8()
                                 .constData()
                          << '\n';
                return kExitFailure;
            }
            return kExitSuccess;
        case TCommand::UsageError:
            std::cerr << commandLine.Text.toUtf8().constData() << '\n';
            return kExitUsage;
        case TCommand::Convert:
            return ConvertAmounts(commandLine, NumberSeparators(commandLine), std::cin, std::cout,
                                  std::cerr);
        case TCommand::Window:
            break;  // main opens the window for a command line without arguments
    }
    // Reached only for TCommand::Window, so a caller that brings no arguments here gets a usage
    // status and no output.
    return kExitUsage;
}
