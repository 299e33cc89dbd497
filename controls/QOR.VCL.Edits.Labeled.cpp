/*
 * Keeps a label beside its edit and in step with it. A TQORLabelBinding owns a TQORBoundLabel,
 * makes the edit its buddy and watches the edit through an event filter, so the edit's moves,
 * resizes, parent, visibility, enabled and direction changes are copied to the label. The label's
 * rectangle comes from QORLabelRect, worked out from the edit's geometry, the label's size,
 * position, spacing and alignment. The Incl getters and setters treat edit and label as one box. A
 * caption change renames the edit for assistive tools and places the label again.
 */
#include "QOR.VCL.Edits.Labeled.h"

#include <QEvent>
#include <QStyle>

#include <algorithm>

namespace qor {

namespace {

// The caption as it reads, without the "&" that marks its shortcut letter ("&&" is a literal "&").
QString WithoutMnemonic(const QString& Caption) {
    QString Result;
    for (qsizetype I = 0; I < Caption.size(); ++I) {
        // An "&" with a character after it is dropped and that character kept, so "&File" gives
        // "File" and "&&" gives "&"; a lone "&" at the very end is kept.
        if (Caption.at(I) == QLatin1Char('&') && I + 1 < Caption.size()) {
            ++I;
        }
        Result.append(Caption.at(I));
    }
    return Result;
}

} // namespace

TQORBoundLabel::TQORBoundLabel(QWidget* Parent) : QLabel(Parent) {
    // The caption is shown as plain text, so markup in it is not interpreted.
    setTextFormat(Qt::PlainText);
}

void TQORBoundLabel::SetCaption(const QString& Value) {
    setText(Value);
    // The label's size must match the new text before the signal, because placing reads
    // FLabel->size().
    adjustSize();
    Q_EMIT OnCaptionChange();
}

QRect QORLabelRect(const QRect& Edit, const QSize& Label, TQORLabelPosition Position, int Spacing,
                   Qt::Alignment Alignment, Qt::LayoutDirection Direction) {
    QPoint Origin;
    if (Position == elpAbove || Position == elpBelow) {
        // visualAlignment mirrors left and right for right-to-left, so AlignLeft then lines the
        // label up with the edit's right edge.
        const Qt::Alignment Visual = QStyle::visualAlignment(Direction, Alignment);
        if (Visual.testFlag(Qt::AlignRight)) {
            Origin.setX(Edit.x() + Edit.width() - Label.width());
        } else if (Visual.testFlag(Qt::AlignHCenter)) {
            // Example: an edit at x 10 that is 100 wide and a label 40 wide give x = 10 + (100 -
            // 40) / 2 = 40.
            Origin.setX(Edit.x() + (Edit.width() - Label.width()) / 2);
        } else {
            Origin.setX(Edit.x());
        }
        // Example: an edit at y 50, a label 15 high and spacing 3 put the label above at y 50 - 15
        // - 3 = 32.
        Origin.setY(Position == elpAbove ? Edit.y() - Label.height() - Spacing
                                         : Edit.y() + Edit.height() + Spacing);
    } else {
        // At the left and right the side is taken as given; the reading direction does not swap
        // it, and the vertical flags are read unmirrored.
        Origin.setX(Position == elpLeft ? Edit.x() - Label.width() - Spacing
                                        : Edit.x() + Edit.width() + Spacing);
        if (Alignment.testFlag(Qt::AlignBottom)) {
            Origin.setY(Edit.y() + Edit.height() - Label.height());
        } else if (Alignment.testFlag(Qt::AlignVCenter)) {
            Origin.setY(Edit.y() + (Edit.height() - Label.height()) / 2);
        } else {
            Origin.setY(Edit.y());
        }
    }
    return {Origin, Label};
}

// ---------------------------------------------------------------------------------------------------------

TQORLabelBinding::TQORLabelBinding(QWidget* Edit) : FEdit(Edit), FLabel(new TQORBoundLabel) {
    // As the buddy, the edit takes the focus when the label's shortcut letter is pressed.
    FLabel->setBuddy(FEdit);
    FLabel->adjustSize();
    connect(FLabel, &TQORBoundLabel::OnCaptionChange, this, &TQORLabelBinding::CaptionChanged);
    FEdit->installEventFilter(this);
    // In TQORLabeledForm the edit is built with its parent before the binding, so the label can
    // join that parent at once.
    FollowParent();
}

TQORLabelBinding::~TQORLabelBinding() {
    // When the edit's parent has already deleted the label, the QPointer reads null and deleting
    // it does nothing.
    delete FLabel.data();
}

void TQORLabelBinding::SetPosition(TQORLabelPosition Value) {
    if (Value != FPosition) {
        FPosition = Value;
        Place();
    }
}

void TQORLabelBinding::SetSpacing(int Value) {
    if (Value != FSpacing) {
        FSpacing = Value;
        Place();
    }
}

// Worked out from the edit rather than read from the label: a hidden form places its widgets only when
// it is shown, and a page lays out its controls before that.
QRect TQORLabelBinding::LabelBounds() const {
    if (FLabel == nullptr || FLabel->parentWidget() == nullptr) {
        // Without a parent the label takes no space, so the Incl getters give the edit's own
        // bounds.
        return FEdit->geometry();
    }
    return QORLabelRect(FEdit->geometry(), FLabel->size(), FPosition, FSpacing, FLabel->alignment(),
                        FEdit->layoutDirection());
}

int TQORLabelBinding::LeftIncl() const {
    return std::min(FEdit->x(), LabelBounds().x());
}

int TQORLabelBinding::RightIncl() const {
    const QRect Label = LabelBounds();
    return std::max(FEdit->x() + FEdit->width(), Label.x() + Label.width());
}

int TQORLabelBinding::TopIncl() const {
    return std::min(FEdit->y(), LabelBounds().y());
}

int TQORLabelBinding::BottomIncl() const {
    const QRect Label = LabelBounds();
    return std::max(FEdit->y() + FEdit->height(), Label.y() + Label.height());
}

void TQORLabelBinding::SetLeftIncl(int Value) {
    // Only a label at the left sits before the edit: with a label 40 wide, spacing 3 and Value 10,
    // the edit moves to x 53.
    const int Beside = FPosition == elpLeft ? FLabel->width() + FSpacing : 0;
    FEdit->move(Value + Beside, FEdit->y());
}

void TQORLabelBinding::SetRightIncl(int Value) {
    const int Beside = FPosition == elpRight ? FLabel->width() + FSpacing : 0;
    // The edit ends Beside pixels short of Value when the label is at the right, so the label's
    // far edge lands on Value.
    FEdit->move(Value - Beside - FEdit->width(), FEdit->y());
}

void TQORLabelBinding::SetTopIncl(int Value) {
    const int Beside = FPosition == elpAbove ? FLabel->height() + FSpacing : 0;
    FEdit->move(FEdit->x(), Value + Beside);
}

void TQORLabelBinding::SetBottomIncl(int Value) {
    const int Beside = FPosition == elpBelow ? FLabel->height() + FSpacing : 0;
    FEdit->move(FEdit->x(), Value - Beside - FEdit->height());
}

void TQORLabelBinding::Place() {
    // A label without a parent is not moved; it is placed once FollowParent gives it one.
    if (FLabel != nullptr && FLabel->parentWidget() != nullptr) {
        FLabel->setGeometry(LabelBounds());
    }
}

// The label lives beside the edit; without a parent there is nowhere to show it.
void TQORLabelBinding::FollowParent() {
    QWidget* Parent = FEdit->parentWidget();
    FLabel->setParent(Parent);
    // The label is shown only while the edit would be visible inside its parent.
    FLabel->setVisible(Parent != nullptr && FEdit->isVisibleTo(Parent));
    FLabel->setEnabled(FEdit->isEnabled());
    FLabel->setLayoutDirection(FEdit->layoutDirection());
    Place();
}

void TQORLabelBinding::CaptionChanged() {
    FEdit->setAccessibleName(WithoutMnemonic(FLabel->text()));
    Place();
}

bool TQORLabelBinding::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched != FEdit || FLabel == nullptr) {
        // Returning false lets every event still reach the edit; the filter only watches.
        return false;
    }
    switch (Event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        Place();
        break;
    case QEvent::ParentChange:
        FollowParent();
        break;
    case QEvent::ShowToParent:
        // The label comes back with the edit only while there is a parent to show it in.
        FLabel->setVisible(FEdit->parentWidget() != nullptr);
        break;
    case QEvent::HideToParent:
        FLabel->hide();
        break;
    case QEvent::EnabledChange:
        FLabel->setEnabled(FEdit->isEnabled());
        break;
    case QEvent::LayoutDirectionChange:
        FLabel->setLayoutDirection(FEdit->layoutDirection());
        Place();
        break;
    default:
        break;
    }
    return false;
}

} // namespace qor
