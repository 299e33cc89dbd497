// The circle page (module 20): radius, diameter, circumference and area of a circle, and circumference
// (with and without the diameter) and area of the semicircle, each from any one of them.
#pragma once

#include "Module.GeometryPage.h"

namespace revizu {

class TCircleCalcForm : public TGeometryPage {
    Q_OBJECT

public:
    explicit TCircleCalcForm(QWidget* Parent);

protected:
    void ShowAllValues() override;
};

} // namespace revizu
