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

// Runs handler; an exception it throws ends it and is reported, as every event handler's is.
template <class F>
void Guarded(F&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ReportError(error);
    }
}
