/*
 * Holds one process-wide sink, empty at first; Beep calls it when set, otherwise Qt's own beep.
 */
#include "ui/beep.h"

#include <QApplication>
#include <utility>

namespace {
TBeepSink& Sink() {
    static TBeepSink sink;
    return sink;
}
}  // namespace

TBeepSink SetBeepSink(TBeepSink sink) {
    return std::exchange(Sink(), std::move(sink));
}

void Beep() {
    if (Sink()) {
        Sink()();
    } else {
        QApplication::beep();
    }
}
