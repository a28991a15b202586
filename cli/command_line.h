#pragma once

#include <QString>
#include <QStringList>
#include <iosfwd>

#include "cli/conversion_lines.h"
#include "text/number_text.h"

// The command line: --help, --version and conversions in a terminal. None of it needs a
// display, so main handles it before any window or GUI application object exists.

// Exit statuses: as Debian's tools use them.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;  // some amount could not be converted
inline constexpr int kExitUsage = 2;    // the command line itself is wrong

enum class TCommand { Window, Help, Version, Convert, UsageError };

struct TCommandLine {
    TCommand Command = TCommand::Window;
    TSide From = TSide::Sk;
    int Decimals = 2;
    bool WithBreakdown = false;
    bool Plain = false;   // only the converted amount
    bool Total = false;   // --total: counts and sums on err after the amounts
    QStringList Amounts;  // "-" stands for standard input
    // --column: the cell of each row of Files to convert, counted from 1; 0 converts Amounts.
    int Column = 0;
    char Delimiter = 0;   // --delimiter; 0: found from the first row
    QStringList Files;    // with --column; "-" stands for standard input
    QString Locale;       // --locale: numbers as this locale writes them; empty: the environment's
    QByteArray Encoding;  // --encoding of standard input and Files; empty: UTF-8
    QString Text;         // the help text, or the one-line error of a usage error
    QString Program = QStringLiteral("varnel");  // as called, without the path
};

// arguments as QCoreApplication::arguments() gives them, the program's name first. No
// arguments besides the name mean the window. Our own parser, not QCommandLineParser: its
// texts have no Slovak catalogue, and it takes "-300" for three options.
TCommandLine ParseCommandLine(const QStringList& arguments);

// Converts every amount of commandLine, reading standard input from in for each "-": one line
// per amount (more with the breakdown) on out, an empty line for an empty one or one that
// cannot be converted, so that the lines stay beside their input. A failed amount is reported
// on err, with its line number when it came from in, and the others still go on; the first
// failed write to out ends the run. Returns kExitFailure if any amount failed or out could not
// be written, kExitSuccess otherwise. With Total, err then gets the number of amounts
// converted and refused, the sum of the amounts converted, the sum of the converted amounts as
// written (what a spreadsheet adds up), the first sum converted as one amount, and the
// difference of the last two, which rounding each amount on its own leaves.
// With a Column, the rows of every file (in for "-") go to out as they came, each with one
// cell more: the converted amount as --plain writes it, in the input's encoding. The first
// row, when its cell is no amount, is a header and gets the other currency's name; any other
// row without an amount gets an empty cell and is reported with the line it starts on.
int ConvertAmounts(const TCommandLine& commandLine, TSeparators separators, std::istream& in,
                   std::ostream& out, std::ostream& err);

// The separators numbers are read and written with: those of commandLine.Locale, or of the
// environment's locale.
TSeparators NumberSeparators(const TCommandLine& commandLine);

// The whole command-line run of the program: a QCoreApplication, the parse, the output.
// Returns the exit status. For argc > 1 only; without arguments the program is the window.
int RunCommandLine(int argc, char** argv);
