// A label whose text looks pressed into its background: a light copy one pixel below and to the right,
// the text itself above it. Headers of dialogs and pages use it. A text wider than the label is drawn
// smaller, and cut short with an ellipsis only when that is not enough.
#pragma once

#include <QLabel>

namespace revizu {

class TSunkenLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* Event) override;
};

} // namespace revizu
