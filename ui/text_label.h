#pragma once

#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>
#include <QTextLayout>
#include <memory>

// A label of one line of plain text. QLabel lays its text out three times to find its size
// hints and once more each time it paints; this one lays it out once, keeps the laid-out line
// and paints it as QLabel would, until its text or font changes. Word wrap, frames, margins,
// indents, mnemonics, other alignments than the left and right-to-left text are left to QLabel.
class TTextLabel : public QLabel {
public:
    using QLabel::QLabel;
    ~TTextLabel() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The laid-out line, or nullptr where QLabel's own way applies.
    const QTextLayout* Line() const;

    mutable std::unique_ptr<QTextLayout> m_line;
    mutable QString m_lineText;
    mutable QFont m_lineFont;
    // A font given in points is as many pixels as the screen's density makes it.
    mutable int m_lineDpi = 0;
    // The line's natural width and height, unrounded.
    mutable qreal m_width = 0;
    mutable qreal m_height = 0;
};
