// The integer and float edits: a value shown through the formatter, negatives, a blank zero, bounds checked
// on leaving, the negative toggle and automatic thousands separators; and their labelled forms.
#pragma once

#include "QOR.VCL.Edits.Labeled.h"
#include "QOR.VCL.Edits.h"

#include <memory>

namespace qor {

// What the integer and float edits share, over the type of their value and of their bounds.
template <typename TValue, typename TBounds> class TQORNumericEdit : public TQORBaseEdit {
public:
    ~TQORNumericEdit() override;

    // Owned; checked on leaving while Active.
    TBounds* BoundsChecking() const { return FBoundsChecking.get(); }
    // Forwarded to the bounds object: may replace a value out of range.
    void SetOnBoundsError(TQORBoundsErrorEvent Handler) {
        FBoundsChecking->OnBoundsError = std::move(Handler);
    }

    // Without negatives a negative value is held as its magnitude and "-" cannot be typed.
    bool AllowNegatives() const { return FAllowNegatives; }
    virtual void SetAllowNegatives(bool Value);
    // A zero value shows as an empty field.
    bool BlankOverride() const { return FBlankOverride; }
    virtual void SetBlankOverride(bool Value);

    Nullable<TValue> AsNullable() const;
    virtual void SetAsNullable(const Nullable<TValue>& Value);
    TQORVariant AsVariant() const override;
    void SetAsVariant(const TQORVariant& Value) override;

    // The bounds write their limits with the same formatter.
    void SetFormatter(TQORFormatter* Value) override;

protected:
    explicit TQORNumericEdit(QWidget* Parent);

    // 0 while null.
    TValue Value() const { return Null() ? TValue{} : FValue; }
    // The value write of the edit (AsInteger, AsFloat), which derived edits may refine.
    virtual void WriteAs(TValue Value) = 0;
    virtual bool SameValue(TValue A, TValue B) const = 0;
    // The value write: nothing when the same value is held; otherwise store it, end the null state, update
    // the sign and redisplay.
    void StoreNewValue(TValue Value);
    // Holds Value as it may be held (its magnitude without negatives), without redisplaying.
    void AssignValue(TValue Value);
    TQORCharRules NumericCharRules(TQOREditKind Kind) const;

    int ValueSign() const override;
    void UpdateValue() override;
    void RememberEntry() override;
    void RestoreEntry() override;
    void NegateValue() override;

    TValue FValue{};

private:
    TValue FEntryValue{};
    bool FAllowNegatives = true;
    bool FBlankOverride = false;
    std::unique_ptr<TBounds> FBoundsChecking;
};

class TQORIntEdit : public TQORNumericEdit<int, TQORIntegerBounds> {
    Q_OBJECT

public:
    explicit TQORIntEdit(QWidget* Parent = nullptr);

    int AsInteger() const { return Value(); }
    virtual void SetAsInteger(int Value);

protected:
    void WriteAs(int Value) override { SetAsInteger(Value); }
    bool SameValue(int A, int B) const override { return A == B; }
    TQORCharRules CharRules() const override { return NumericCharRules(TQOREditKind::Integer); }
    void FormatValue() override;
    void ParseValue() override;
    bool ShowsThousands() const override;
    // Reads the digits typed so far and shows them grouped.
    void RegroupThousands() override;
};

class TQORFloatEdit : public TQORNumericEdit<long double, TQORDoubleBounds> {
    Q_OBJECT

public:
    explicit TQORFloatEdit(QWidget* Parent = nullptr);

    long double AsFloat() const { return Value(); }
    virtual void SetAsFloat(long double Value);
    // The value × ScaleFactor.
    long double AsScaledFloat() const { return AsFloat() * FOptions.ScaleFactor; }
    virtual void SetAsScaledFloat(long double Value);

    // 0 becomes 1, a negative factor its magnitude.
    long double ScaleFactor() const { return FOptions.ScaleFactor; }
    virtual void SetScaleFactor(long double Value);
    // The field shows (and reads) the value × ScaleFactor.
    bool DisplayScaled() const { return FOptions.DisplayScaled; }
    virtual void SetDisplayScaled(bool Value);
    // The edit's own decimals instead of the formatter's.
    bool DecimalOverride() const { return FOptions.DecimalOverride; }
    virtual void SetDecimalOverride(bool Value);
    int DecimalPlaces() const { return FOptions.DecimalPlaces; }
    virtual void SetDecimalPlaces(int Value);
    // Scientific text, and "E" may be typed.
    bool AllowSciNotation() const { return FOptions.AllowSciNotation; }
    virtual void SetAllowSciNotation(bool Value);
    // An untouched field keeps every digit of its value.
    bool FullAccuracy() const { return FOptions.FullAccuracy; }
    virtual void SetFullAccuracy(bool Value) { FOptions.FullAccuracy = Value; }
    // The characters the field shows whole (0: no limit); a longer value is shown in the scientific form.
    int MaxTextLength() const { return FOptions.MaxTextLength; }
    virtual void SetMaxTextLength(int Value);

protected:
    // The display options, BlankOverride included.
    TQORFloatEditOptions Options() const;
    void WriteAs(long double Value) override { SetAsFloat(Value); }
    bool SameValue(long double A, long double B) const override { return QORSameEditFloat(A, B); }
    TQORCharRules CharRules() const override;
    void FormatValue() override;
    // Text → value; the step a derived edit refines (the calculator edit evaluates expressions).
    void ParseValue() override;
    bool ShowsThousands() const override;
    // Regroups the typed digits before the decimals and keeps the decimals as typed.
    void RegroupThousands() override;

private:
    TQORFloatEditOptions FOptions;
};

class TQORLabeledIntEdit : public TQORLabeledForm<TQORIntEdit> {
public:
    using TQORLabeledForm::TQORLabeledForm;
};

class TQORLabeledFloatEdit : public TQORLabeledForm<TQORFloatEdit> {
public:
    using TQORLabeledForm::TQORLabeledForm;
};

} // namespace qor
