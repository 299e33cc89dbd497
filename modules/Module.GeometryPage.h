// What the circle and sphere pages share: the user enters any one measure and every other follows. The
// page keeps one number, the radius; leaving a field takes the radius from that field's value, and
// ShowAllValues writes every field from the radius. Each field has a button (and a double click) that
// opens the pop-up calculator on its value; the Decimals spin sets the decimal places of every number.
#pragma once

#include "Module.ToolPage.h"

#include "QOR.Classes.h"
#include "QOR.VCL.Edits.Calculator.h"

#include <span>
#include <vector>

class QLabel;

namespace qor {
class TQORLabeledSpinEdit;
}

namespace revizu {

using TGeometryEdit = qor::TQORLabeledCalcEdit;

// A value field: its name, label and hint, and the radius its value gives (which may raise a math error).
struct TGeometryField {
    const char* Name;
    const char* Label;
    const char* Hint;
    double (*RadiusFrom)(double Value);
};

// The second group of fields (the half shape) with its caption and the two notes beside its first two
// fields.
struct TGeometryGroup {
    const char* CaptionName;
    const char* Caption;
    const char* InclName;
    const char* Incl;
    const char* ExclName;
    const char* Excl;
};

// Radius rules of both pages beyond those of the geometry library.
inline double RadiusFromRadius(double Radius) {
    return Radius;
}

inline double RadiusFromDiameter(double Diameter) {
    return Diameter / 2;
}

// The area rules of the library would fail on a negative area as a square root of a negative number; the
// user is told what is wrong instead.
inline double NotNegativeArea(double Area) {
    if (Area < 0)
        throw qor::EMathError("Area must not be Negative");
    return Area;
}

class TGeometryPage : public TToolPage {
    Q_OBJECT

public:
    void UpdatePreferences() override;
    void UpdateDecimals() override;
    void UpdateLayout();

    double RadiusValue() const { return FRadiusValue; }
    // The field called Name; null when there is none.
    TGeometryEdit* Field(const char* Name) const;
    // The calculator button beside Field.
    QToolButton* CalcButton(const TGeometryEdit* Field) const;

    QToolButton* ClearBtn = nullptr;
    QLabel* OneValueLbl = nullptr;
    QLabel* GroupLbl = nullptr;
    QLabel* InclLbl = nullptr;
    QLabel* ExclLbl = nullptr;
    qor::TQORLabeledSpinEdit* DecimalPlacesSE = nullptr;
    QLabel* ImagePanel = nullptr;

protected:
    // Fields: in screen order, the first FirstGroup of them above the group caption. Picture: the
    // illustration beside the fields.
    TGeometryPage(QWidget* Parent, int HelpTopic, const QString& Caption, const QString& HeaderPicture,
                  const QString& Hint, std::span<const TGeometryField> Fields, int FirstGroup,
                  const TGeometryGroup& Group, const QString& Picture);

    // Writes every field from the radius, in the page's order; a math error leaves the fields not yet
    // written as they were.
    virtual void ShowAllValues() = 0;

    void SetValue(const char* Name, double Value);
    double Value(const char* Name) const;

    double FRadiusValue = 0;

private:
    void FieldExit(int Index);
    void CalcBtnClick(int Index);
    void ClearBtnClick();
    // The spin's value becomes the decimal places of every number.
    void DecimalPlacesChange();
    // Shows the message of a math error once the event that raised it is over.
    void ReportError(const QString& Message);

    std::vector<TGeometryField> FFields;
    std::vector<TGeometryEdit*> FEdits;
    std::vector<QToolButton*> FCalcBtns;
    int FFirstGroup;
    QWidget* FCanvas = nullptr;
    QString FPicture;
};

} // namespace revizu
