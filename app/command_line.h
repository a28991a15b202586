#pragma once

#include <QString>
#include <QStringList>
#include <iosfwd>

#include "app/conversion_lines.h"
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
    QStringList Amounts;  // "-" stands for standard input
    QString Text;         // the help text, or the one-line error of a usage error
};

// arguments as QCoreApplication::arguments() gives them, the program's name first. No
// arguments besides the name mean the window.
TCommandLine ParseCommandLine(const QStringList& arguments);

// Converts every amount of commandLine, reading standard input from in for each "-": one line
// per amount (more with the breakdown) on out; an amount that cannot be converted is reported
// on err with its line number when it came from in, and the others still go on. Returns
// kExitFailure if any amount failed, or out could not be written, kExitSuccess otherwise.
int ConvertAmounts(const TCommandLine& commandLine, TSeparators separators, std::istream& in,
                   std::ostream& out, std::ostream& err);

// The whole command-line run of the program: a QCoreApplication, the parse, the output.
// Returns the exit status. For argc > 1 only; without arguments the program is the window.
int RunCommandLine(int argc, char** argv);
