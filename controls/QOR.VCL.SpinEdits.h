// The spin edit: an integer edit held to a range, stepped by its up and down buttons and by the arrow and
// page keys, with wrapping; and its labelled form.
#pragma once

#include "QOR.VCL.Buttons.h"
#include "QOR.VCL.Edits.Numeric.h"

#include <cstdint>

namespace qor {

class TQORSpinEdit : public TQORIntEdit {
    Q_OBJECT

public:
    explicit TQORSpinEdit(QWidget* Parent = nullptr);

    int MinValue() const { return FRange.MinValue; }
    void SetMinValue(int Value) { FRange.MinValue = Value; }
    int MaxValue() const { return FRange.MaxValue; }
    void SetMaxValue(int Value) { FRange.MaxValue = Value; }
    int Step() const { return FStep; }
    void SetStep(int Value) { FStep = Value; }
    int PageStep() const { return FPageStep; }
    void SetPageStep(int Value) { FPageStep = Value; }
    // A step beyond one limit goes to the other.
    bool Wrap() const { return FRange.Wrap; }
    void SetWrap(bool Value) { FRange.Wrap = Value; }
    // Off: the text cannot be typed, cut or pasted; the buttons and keys still step.
    bool EditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool Value);
    // The same as AsInteger.
    int Value() const { return AsInteger(); }
    void SetValue(int Value) { SetAsInteger(Value); }
    Qt::Alignment Alignment() const { return alignment(); }
    void SetAlignment(Qt::Alignment Value) { setAlignment(Value); }

    TQORSpinButton* Button() const { return FButton; }
    // The width that shows Digits digits whole beside the buttons, at the edit's current font.
    int WidthForDigits(int Digits) const;

    // Every value written passes through Constrain.
    void SetAsInteger(int Value) override;
    virtual int Constrain(std::int64_t Value) const;
    // A read-only spin edit beeps; otherwise the typed text is read, the value steps, then OnUpClick (or
    // OnDownClick) and OnClick fire.
    virtual void DownClick(QObject* Sender);
    virtual void UpClick(QObject* Sender);

Q_SIGNALS:
    void OnUpClick();
    void OnDownClick();
    void OnClick();

protected:
    bool KeyDown(QKeyEvent* Event) override;
    // On leaving, a typed value out of the range is constrained.
    void UpdateValue() override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void StepBy(std::int64_t Delta);
    // Reads the typed text before a step, so the step starts from what the user sees.
    void ReadText();
    void PlaceButton();
    void KeepMinimumHeight();

    TQORSpinRange FRange;
    int FStep = 1;
    int FPageStep = 10;
    bool FEditorEnabled = true;
    TQORSpinButton* FButton;
};

class TQORLabeledSpinEdit : public TQORLabeledForm<TQORSpinEdit> {
public:
    using TQORLabeledForm::TQORLabeledForm;
};

} // namespace qor
