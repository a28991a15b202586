#include "ui/error_sink.h"

#include <QCoreApplication>
#include <cstdio>
#include <utility>

namespace {

// The core has no Qt and reports its failures in these words; marked here so that they reach the
// catalogues, and looked up when shown.
[[maybe_unused]] const char* const kCoreErrorTexts[] = {
    QT_TRANSLATE_NOOP("Error", "Invalid floating point operation"),
    QT_TRANSLATE_NOOP("Error", "Floating point overflow"),
    QT_TRANSLATE_NOOP("Error", "Floating point division by zero"),
};

TErrorSink& Sink() {
    static TErrorSink sink;
    return sink;
}
}  // namespace

TErrorSink SetErrorSink(TErrorSink sink) {
    return std::exchange(Sink(), std::move(sink));
}

QString ErrorMessage(const std::exception& error) {
    QString text = QCoreApplication::translate("Error", error.what());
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
