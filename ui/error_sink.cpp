#include "ui/error_sink.h"

#include <QCoreApplication>
#include <cstdio>
#include <utility>

#include "core/math_error.h"
#include "text/window_words.h"

namespace {

// What the user reads for each kind of the core's arithmetic failures.
const char* MathErrorText(TMathErrorKind kind) {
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
    QString text = QCoreApplication::translate(
        "Error", mathError ? MathErrorText(mathError->Kind()) : error.what());
    if (!text.endsWith(QLatin1Char('.'))) {
        text += QLatin1Char('.');
    }
    return text;
}

void ReportError(const std::exception& error) {
    const QString message = ErrorMessage(error);
    if (Sink()) {
        Sink()(message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}
