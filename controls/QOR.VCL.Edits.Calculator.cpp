#include "QOR.VCL.Edits.Calculator.h"

#include "QOR.VCL.Calculators.h"
#include "QOR.VCL.UICtrls.EditRules.h"

#include <cmath>

namespace qor {

TQORCalcEdit::TQORCalcEdit(QWidget* Parent) : TQORFloatEdit(Parent) {
    SetAllowAllChars(true);
}

TQORCalcEdit::~TQORCalcEdit() {
    QORSwitchNotifier(FCalculator, static_cast<TQORCalculator*>(nullptr), this);
}

void TQORCalcEdit::ComponentDestroyed(TComponent* Sender) {
    if (Sender != nullptr && Sender == FCalculator) {
        QORSwitchNotifier(FCalculator, static_cast<TQORCalculator*>(nullptr), this);
    }
    TQORFloatEdit::ComponentDestroyed(Sender);
}

void TQORCalcEdit::SetCalculator(TQORCalculator* Value) {
    if (Value == FCalculator) {
        return;
    }
    QORSwitchNotifier(FCalculator, Value, this);
    RefreshColors();
    if (!Null()) {
        FStrValue = text().toStdString();
        ParseValue();
        DisplayText();
        SetSign(ValueSign());
    }
}

void TQORCalcEdit::SetAllowAllChars(bool) {
    TQORFloatEdit::SetAllowAllChars(true);
}

void TQORCalcEdit::SetExpression(const std::string& Value) {
    if (Value == FExpression) {
        return;
    }
    FExpression = Value;
    EndNull();
    FStrValue = Value;
    ParseValue();
    DisplayText();
    SetSign(ValueSign());
}

void TQORCalcEdit::SetShowExpression(bool Value) {
    if (Value != FShowExpression) {
        FShowExpression = Value;
        DisplayText();
    }
}

void TQORCalcEdit::FormatValue() {
    if (FShowExpression) {
        FStrValue = FExpression;
    } else {
        TQORFloatEdit::FormatValue();
    }
}

void TQORCalcEdit::ParseValue() {
    FEvaluation = {.Value = 0, .Ok = true, .ErrorText = {}};
    const TQORCalcEditText Read = QORCalcEditText(Formatter(), FStrValue);
    if (Read.Null) {
        SetNull(true);
        return;
    }
    // Without a calculator, and for a text that still reads as the value shown (an untouched field), the
    // float edit's own reading: the value stays whole.
    const TQORFloatEditOptions Shown = Options();
    if (FCalculator == nullptr ||
        (Shown.FullAccuracy && Read.Expression == QORFloatEditText(Formatter(), Shown, FValue))) {
        TQORFloatEdit::ParseValue();
        return;
    }
    if (!Read.Expression.empty()) {
        FEvaluation = FCalculator->Evaluate(Read.Expression);
    } else {
        FEvaluation.Value = 0;
    }
    const long double Value = static_cast<double>(FEvaluation.Value);
    // The engine counts in Extended: a value beyond double is an overflow, and the field keeps the last
    // good value rather than holding an INF.
    if (FEvaluation.Ok && !std::isfinite(Value)) {
        FEvaluation = {.Value = 0, .Ok = false, .ErrorText = SOverflow};
        return;
    }
    const long double Before = static_cast<double>(
        FCalculator->Evaluate(QORCalcEditText(Formatter(), FExpression).Expression).Value);
    if (QORCalcValuesDiffer(Value, Before)) {
        FExpression = FStrValue;
    }
    SetAsFloat(Value);
    // The text now stands for the value, so the float edit's reading keeps it whole (scaling included).
    TQORFloatEdit::FormatValue();
    TQORFloatEdit::ParseValue();
}

} // namespace qor
