#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <exception>
#include <iostream>
#include <string>

#include "core/fpu.h"
#include "translations/language.h"
#include "translations/translations.h"
#include "ui/error_sink.h"

namespace {

const char* const kProgram = "varnel";

TCommandLine UsageError(const QString& message) {
    TCommandLine result;
    result.Command = TCommand::UsageError;
    result.Text = QCoreApplication::translate("TCommandLine", "%1: %2 Skúste „%1 --help“.")
                      .arg(QLatin1String(kProgram), message);
    return result;
}

// "-300" reads as the short options 3, 0 and 0 unless it follows "--".
bool HasNegativeAmountBeforeOptionsEnd(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != u"--"; ++i) {
        const QString& argument = arguments[i];
        if (argument.size() > 1 && argument[0] == u'-' &&
            (argument[1].isDigit() || argument[1] == u'.' || argument[1] == u',')) {
            return true;
        }
    }
    return false;
}

void Write(std::ostream& stream, const QString& text) {
    stream << text.toUtf8().constData();
}

// Control characters of a bad input line are shown escaped, never sent to the terminal.
QString Printable(const QString& text) {
    QString result;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) {
            result += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            result += c;
        }
    }
    return result;
}

class TConverter {
public:
    TConverter(const TCommandLine& commandLine, TSeparators separators, std::ostream& out,
               std::ostream& err)
        : m_commandLine(commandLine), m_separators(separators), m_out(out), m_err(err) {}

    // where: "" for an argument, "line N: " for a line of standard input.
    void Convert(const QString& text, const QString& where) {
        const std::optional<long double> amount = ReadAmount(text, m_separators);
        if (!amount) {
            // The window's message for the same mistake.
            Report(where +
                   QCoreApplication::translate("Error", "'%1' is not a valid floating point value")
                       .arg(Printable(text)) +
                   u'.');
            return;
        }
        try {
            const TConversion conversion = ::Convert(*amount, m_commandLine.From, m_separators);
            const QStringList lines =
                ConversionLines(conversion, m_commandLine.From, m_commandLine.Decimals,
                                m_commandLine.WithBreakdown, m_separators);
            for (const QString& line : lines) {
                Write(m_out, line);
                m_out << '\n';
            }
        } catch (const std::exception& error) {
            Report(where + Printable(text) + QStringLiteral(": ") + ErrorMessage(error));
        }
    }

    void Report(const QString& message) {
        // Keeps the reports beside the lines they interrupt when both go to a terminal.
        m_out.flush();
        Write(m_err, QLatin1String(kProgram) + QStringLiteral(": ") + message);
        m_err << '\n';
        m_failed = true;
    }

    bool Failed() const { return m_failed; }

private:
    const TCommandLine& m_commandLine;
    TSeparators m_separators;
    std::ostream& m_out;
    std::ostream& m_err;
    bool m_failed = false;
};

}  // namespace

TCommandLine ParseCommandLine(const QStringList& arguments) {
    if (arguments.size() <= 1) {
        return {};
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "TCommandLine",
        "Prepočíta sumy medzi slovenskou korunou a eurom konverzným kurzom "
        "30,1260 Sk/EUR.\nBez argumentov otvorí okno kalkulačky."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("TCommandLine", "Zobrazí tohto pomocníka a skončí."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("TCommandLine", "Zobrazí verziu a skončí."));
    const QCommandLineOption sk(
        QStringLiteral("sk"),
        QCoreApplication::translate("TCommandLine", "Prepočíta sumy zo Sk na EUR."));
    const QCommandLineOption eur(
        QStringLiteral("eur"),
        QCoreApplication::translate("TCommandLine", "Prepočíta sumy z EUR na Sk."));
    const QCommandLineOption decimals(
        {QStringLiteral("d"), QStringLiteral("decimals")},
        QCoreApplication::translate(
            "TCommandLine", "Zobrazí sumy s 2, 3 alebo 4 desatinnými miestami (predvolene 2)."),
        QStringLiteral("2|3|4"));
    const QCommandLineOption breakdown(
        {QStringLiteral("b"), QStringLiteral("breakdown")},
        QCoreApplication::translate("TCommandLine", "Vypíše aj bankovky a mince oboch súm."));
    parser.addOptions({help, version, sk, eur, decimals, breakdown});
    parser.addPositionalArgument(
        QCoreApplication::translate("TCommandLine", "suma"),
        QCoreApplication::translate(
            "TCommandLine",
            "Sumy na prepočet; - ich číta zo štandardného vstupu, jednu na riadok."),
        QCoreApplication::translate("TCommandLine", "[suma...]"));

    if (!parser.parse(arguments)) {
        QString message = parser.errorText();
        if (HasNegativeAmountBeforeOptionsEnd(arguments)) {
            message +=
                u' ' + QCoreApplication::translate("TCommandLine", "Záporné sumy patria za --.");
        }
        return UsageError(message);
    }
    TCommandLine result;
    if (parser.isSet(help)) {
        result.Command = TCommand::Help;
        result.Text = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.Command = TCommand::Version;
        result.Text =
            QStringLiteral("%1 %2\n").arg(QLatin1String(kProgram), QStringLiteral(VARNEL_VERSION));
        return result;
    }
    if (parser.isSet(sk) && parser.isSet(eur)) {
        return UsageError(
            QCoreApplication::translate("TCommandLine", "--sk a --eur sa nedajú použiť spolu."));
    }
    if (!parser.isSet(sk) && !parser.isSet(eur)) {
        return UsageError(QCoreApplication::translate(
            "TCommandLine", "Zadajte --sk alebo --eur spolu so sumami na prepočet."));
    }
    result.Command = TCommand::Convert;
    result.From = parser.isSet(sk) ? TSide::Sk : TSide::Eur;
    result.WithBreakdown = parser.isSet(breakdown);
    result.Amounts = parser.positionalArguments();
    if (result.Amounts.isEmpty()) {
        return UsageError(QCoreApplication::translate(
            "TCommandLine", "Nie je zadaná žiadna suma; - ich číta zo štandardného vstupu."));
    }
    if (parser.isSet(decimals)) {
        const QString value = parser.value(decimals);
        if (value != u"2" && value != u"3" && value != u"4") {
            return UsageError(QCoreApplication::translate(
                                  "TCommandLine", "--decimals pripúšťa 2, 3 alebo 4, nie „%1“.")
                                  .arg(value));
        }
        result.Decimals = value.toInt();
    }
    return result;
}

int ConvertAmounts(const TCommandLine& commandLine, TSeparators separators, std::istream& in,
                   std::ostream& out, std::ostream& err) {
    TConverter converter(commandLine, separators, out, err);
    long long lineNumber = 0;  // counts on over a second "-": it reads on where the first ended
    for (const QString& amount : commandLine.Amounts) {
        if (amount != u"-") {
            converter.Convert(amount, QString());
            continue;
        }
        std::string line;
        while (std::getline(in, line)) {
            ++lineNumber;
            // Lines from Windows programs end in CR LF.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            converter.Convert(
                QString::fromUtf8(line),
                QCoreApplication::translate("TCommandLine", "riadok %1: ").arg(lineNumber));
        }
        if (in.bad()) {
            converter.Report(QCoreApplication::translate(
                "TCommandLine", "štandardný vstup sa nepodarilo prečítať."));
        }
        in.clear();
    }
    out.flush();
    if (!out) {
        converter.Report(QCoreApplication::translate(
            "TCommandLine", "na štandardný výstup sa nepodarilo zapísať."));
    }
    return converter.Failed() ? kExitFailure : kExitSuccess;
}

int RunCommandLine(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    QCoreApplication application(argc, argv);
    // Before the parser exists, so that its own texts ("Usage:", "Unknown option") follow too.
    const TTranslations translations(ChooseLanguage(QLocale::system().uiLanguages()));
    // The application object may have loaded code that changed the FPU mode.
    EnsureExtendedPrecision();
    const TCommandLine commandLine = ParseCommandLine(QCoreApplication::arguments());
    switch (commandLine.Command) {
        case TCommand::Help:
        case TCommand::Version:
            Write(std::cout, commandLine.Text);
            std::cout.flush();
            return std::cout ? kExitSuccess : kExitFailure;
        case TCommand::UsageError:
            Write(std::cerr, commandLine.Text);
            std::cerr << '\n';
            return kExitUsage;
        case TCommand::Convert:
            return ConvertAmounts(commandLine, LocaleSeparators(QLocale()), std::cin, std::cout,
                                  std::cerr);
        case TCommand::Window:
            break;  // main opens the window for a command line without arguments
    }
    return kExitUsage;
}
