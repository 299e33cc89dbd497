// The calculator edits: float edits into which an arithmetic expression may be typed (2*3.5, sqrt(2),
// (1+2)^3). On validation a linked calculator evaluates the text and the result becomes the value; the
// edit remembers the last expression that changed the value and can show it instead of the number.
// Without a calculator the edit is a plain float edit.
#pragma once

#include "QOR.Calculator.Engine.h"
#include "QOR.VCL.Edits.Numeric.h"

#include <string>

namespace qor {

class TQORCalculator;

class TQORCalcEdit : public TQORFloatEdit {
    Q_OBJECT

public:
    explicit TQORCalcEdit(QWidget* Parent = nullptr);
    ~TQORCalcEdit() override;

    // A calculator on its way out is unlinked.
    void ComponentDestroyed(TComponent* Sender) override;

    // Observed, not owned. Linking one evaluates the current text at once.
    TQORCalculator* Calculator() const { return FCalculator; }
    virtual void SetCalculator(TQORCalculator* Value);

    // Always on, whatever is written: letters, operators and brackets can be typed.
    void SetAllowAllChars(bool Value) override;

    // The last typed text whose value differed from that of the expression before it ("0" at first).
    // Writing one shows it in the field and evaluates it.
    const std::string& Expression() const { return FExpression; }
    void SetExpression(const std::string& Value);
    // The field shows the expression instead of the formatted value.
    bool ShowExpression() const { return FShowExpression; }
    void SetShowExpression(bool Value);

    // How the calculator took the last text it evaluated: a text it could not read (an unknown name, a
    // division by zero) gives the value 0 and is reported here, not in a message; a value too large for
    // double is the overflow, and the field keeps the value it had.
    bool EvaluationOk() const { return FEvaluation.Ok; }
    const std::string& EvaluationError() const { return FEvaluation.ErrorText; }

protected:
    void FormatValue() override;
    void ParseValue() override;

private:
    TQORCalculator* FCalculator = nullptr;
    std::string FExpression = "0";
    bool FShowExpression = false;
    TQOREvaluation FEvaluation{.Value = 0, .Ok = true, .ErrorText = {}};
};

class TQORLabeledCalcEdit : public TQORLabeledForm<TQORCalcEdit> {
public:
    using TQORLabeledForm::TQORLabeledForm;
};

} // namespace qor
