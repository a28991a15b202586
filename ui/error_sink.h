#pragma once

#include <QString>
#include <exception>
#include <functional>

// Where an error that ends an event handler goes. The application installs its error box;
// tests install a recorder so that no modal box ever waits for a click.
using TErrorSink = std::function<void(const QString& message)>;

// Installs sink and returns the previous one.
TErrorSink SetErrorSink(TErrorSink sink);

// The message shown for an error: its text in the user's language (for the core's arithmetic
// failures the words for their kind; texts without a translation as they are), with a full stop
// appended unless it ends in one.
QString ErrorMessage(const std::exception& error);

// Sends ErrorMessage(error) to the installed sink (to stderr when none is installed).
void ReportError(const std::exception& error);

// Reports the exception being handled; one that is no std::exception as "Unknown error".
// Call only inside a catch block.
void ReportCurrentError();

// Runs handler; an exception it throws ends it and is reported, and the program runs on.
// Every handler that Qt calls (event overrides, slots and lambdas connected to signals, timers)
// and that runs code of ours which can throw runs it through this: an exception must not cross
// Qt's frames, since Debian's 32-bit ARM Qt libraries have no unwind tables and it would end
// the program there.
template <class F>
void Guarded(F&& handler) {
    try {
        handler();
    } catch (...) {
        ReportCurrentError();
    }
}
