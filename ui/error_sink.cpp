#include "ui/error_sink.h"

#include <QCoreApplication>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "core/math_error.h"

namespace {

// What the user reads for each kind of the core's arithmetic failures, by TMathErrorKind.
const char* MathErrorText(TMathErrorKind kind) {
    switch (kind) {
        case TMathErrorKind::Overflow:
            return QT_TRANSLATE_NOOP("Error", "Floating point overflow");
        case TMathErrorKind::DivisionByZero:
            return QT_TRANSLATE_NOOP("Error", "Floating point division by zero");
        case TMathErrorKind::InvalidOperation:
            break;
    }
    return QT_TRANSLATE_NOOP("Error", "Invalid floating point operation");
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

void ReportCurrentError() {
    try {
        throw;
    } catch (const std::exception& error) {
        ReportError(error);
    } catch (...) {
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
