#pragma once

#include <QString>
#include <QStringList>

#include "ui/beep.h"
#include "ui/error_sink.h"

// While it lives, error reports and beeps are recorded here instead of shown and heard; the
// sinks before it are put back when it goes.
class TRecordedSinks {
public:
    TRecordedSinks()
        : m_previousError(SetErrorSink([this](const QString& message) { Reports << message; })),
          m_previousBeep(SetBeepSink([this] { ++Beeps; })) {}

    ~TRecordedSinks() {
        SetErrorSink(m_previousError);
        SetBeepSink(m_previousBeep);
    }

    TRecordedSinks(const TRecordedSinks&) = delete;
    TRecordedSinks& operator=(const TRecordedSinks&) = delete;

    // The last report, empty when there was none.
    QString LastReport() const { return Reports.isEmpty() ? QString() : Reports.last(); }

    QStringList Reports;
    int Beeps = 0;

private:
    TErrorSink m_previousError;
    TBeepSink m_previousBeep;
};
