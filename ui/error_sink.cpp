/*
 * Words exceptions for the user and hands them to one process-wide sink. ReportCurrentError
 * recovers the type of the exception being handled, ReportError turns it into a message, and the
 * sink, or stderr without one, receives it.
 */
#include "ui/error_sink.h"

#include <QCoreApplication>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "core/math_error.h"
#include "text/error_sentence.h"
#include "text/window_words.h"
#include "ui/qt_text.h"

namespace {

// What the user reads for each kind of the core's arithmetic failures.
const char* MathErrorText(TMathErrorKind kind) {
    // The kind is the index, so kMathErrorWords must keep the order of TMathErrorKind.
    return kMathErrorWords[static_cast<int>(kind)];
}

TErrorSink& Sink() {
    static TErrorSink sink;
    return sink;
}
}  // namespace

TErrorSink SetErrorSink(TErrorSink sink) {
    return std::exchange(Sink(), std::move(sink));
}

QString ErrorMessage(const std::exception& error) {
    const auto* mathError = dynamic_cast<const TMathError*>(&error);
    const QString text = QCoreApplication::translate(
        "Error", mathError ? MathErrorText(mathError->Kind()) : error.what());
    return ToQString(ErrorSentence(ToU16(text)));
}

void ReportCurrentError() {
    try {
        // Rethrows the exception in flight; with none being handled this would end the program
        // through std::terminate.
        throw;
    } catch (const std::exception& error) {
        ReportError(error);
    } catch (...) {
        // The macro only marks the text for translation; ErrorMessage looks it up.
        ReportError(std::runtime_error(QT_TRANSLATE_NOOP("Error", "Unknown error")));
    }
}

void ReportError(const std::exception& error) {
    const QString message = ErrorMessage(error);
    if (Sink()) {
        Sink()(message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}
