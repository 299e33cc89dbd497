// A label whose text looks pressed into its background: a light copy one pixel below and to the right,
// the text itself above it. Headers of dialogs and pages use it. A text wider than the label is drawn
// smaller, and cut short with an ellipsis only when that is not enough.
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

namespace revizu {

// Text as drawn in Width: in Font when it fits, else in a smaller font, and cut short with an ellipsis only
// when even that is not enough. Headers, captions and buttons whose room is fixed share this rule.
struct TFittedText {
    QFont Font;
    QString Text;
};
TFittedText FitText(const QFont& Font, const QString& Text, int Width);

class TSunkenLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* Event) override;
};

} // namespace revizu
