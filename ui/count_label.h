#pragma once

#include <QLabel>

// A count label of fixed size whose number is never shown cut off: a text too wide for the
// label is drawn smaller, down to kMinPixelSize, and only then elided with "…". text() is
// always the whole text.
class TCountLabel : public QLabel {
public:
    static constexpr int kMinPixelSize = 9;

    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};
