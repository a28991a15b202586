#include "ui/error_sink.h"

#include <cstdio>
#include <utility>

namespace {
TErrorSink& Sink() {
    static TErrorSink sink;
    return sink;
}
}  // namespace

TErrorSink SetErrorSink(TErrorSink sink) {
    return std::exchange(Sink(), std::move(sink));
}

QString ErrorMessage(const std::exception& error) {
    QString text = QString::fromUtf8(error.what());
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
