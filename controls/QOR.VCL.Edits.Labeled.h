// The labelled forms of the edits: a label beside or above the edit that follows it (position, spacing,
// parent, visibility, enabled state, reading direction) and names it for assistive tools.
#pragma once

#include "QOR.VCL.Edits.h"

#include <QLabel>
#include <QPointer>
#include <QRect>

namespace qor {

// The label of a labelled edit: plain text whose buddy (focus control) is the edit.
class TQORBoundLabel : public QLabel {
    Q_OBJECT

public:
    explicit TQORBoundLabel(QWidget* Parent = nullptr);

    QString Caption() const { return text(); }
    // Sets the text and fits the label to it; the edit moves it and takes it as its accessible name.
    void SetCaption(const QString& Value);

Q_SIGNALS:
    void OnCaptionChange();
};

// Where a label of size Label goes beside an edit at Edit. Above and below, the label's horizontal
// alignment (mirrored right to left) lines it up with the edit's left edge, right edge or centre; at the
// left and right its vertical alignment lines it up with the edit's top, bottom or middle.
QRect QORLabelRect(const QRect& Edit, const QSize& Label, TQORLabelPosition Position, int Spacing,
                   Qt::Alignment Alignment, Qt::LayoutDirection Direction);

// Owns a label for an edit and keeps it in place: the label is a sibling of the edit in the edit's parent
// and follows the edit's geometry, parent, visibility, enabled state and reading direction.
class TQORLabelBinding : public QObject {
public:
    explicit TQORLabelBinding(QWidget* Edit);
    ~TQORLabelBinding() override;

    TQORBoundLabel* Label() const { return FLabel; }
    TQORLabelPosition Position() const { return FPosition; }
    void SetPosition(TQORLabelPosition Value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);

    // The outer bounds of edit and label together; a write moves the edit so that the pair starts (or ends)
    // there.
    int LeftIncl() const;
    void SetLeftIncl(int Value);
    int RightIncl() const;
    void SetRightIncl(int Value);
    int TopIncl() const;
    void SetTopIncl(int Value);
    int BottomIncl() const;
    void SetBottomIncl(int Value);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Place();
    void FollowParent();
    void CaptionChanged();
    // The label's bounds while it sits beside the edit, else the edit's.
    QRect LabelBounds() const;

    QWidget* FEdit;
    // The edit's parent deletes the label when it goes first.
    QPointer<TQORBoundLabel> FLabel;
    TQORLabelPosition FPosition = elpAbove;
    int FSpacing = 3;
};

// An edit with a label: TEdit is one of the library's edits.
template <class TEdit> class TQORLabeledForm : public TEdit, public IQORLabeled {
public:
    explicit TQORLabeledForm(QWidget* Parent = nullptr) : TEdit(Parent), FBinding(this) {}

    TQORBoundLabel* EditLabel() const { return FBinding.Label(); }

    void SetLabelPosition(TQORLabelPosition Value) override { FBinding.SetPosition(Value); }
    void SetLabelSpacing(int Value) override { FBinding.SetSpacing(Value); }
    TQORLabelPosition LabelPosition() const override { return FBinding.Position(); }
    int LabelSpacing() const override { return FBinding.Spacing(); }

    int LeftIncl() const { return FBinding.LeftIncl(); }
    void SetLeftIncl(int Value) { FBinding.SetLeftIncl(Value); }
    int RightIncl() const { return FBinding.RightIncl(); }
    void SetRightIncl(int Value) { FBinding.SetRightIncl(Value); }
    int TopIncl() const { return FBinding.TopIncl(); }
    void SetTopIncl(int Value) { FBinding.SetTopIncl(Value); }
    int BottomIncl() const { return FBinding.BottomIncl(); }
    void SetBottomIncl(int Value) { FBinding.SetBottomIncl(Value); }

private:
    TQORLabelBinding FBinding;
};

class TQORBaseLabeledEdit : public TQORLabeledForm<TQOREdit> {
public:
    using TQORLabeledForm::TQORLabeledForm;
};

class TQORLabeledEdit : public TQORBaseLabeledEdit {
public:
    using TQORBaseLabeledEdit::TQORBaseLabeledEdit;
};

} // namespace qor
