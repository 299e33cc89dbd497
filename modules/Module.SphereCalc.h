// The sphere page (module 21): radius, diameter, circumference, surface and volume of a sphere, and
// surface (with and without the circle face) and volume of the hemisphere, each from any one of them.
#pragma once

#include "Module.GeometryPage.h"

namespace revizu {

class TSphereCalcForm : public TGeometryPage {
    Q_OBJECT

public:
    explicit TSphereCalcForm(QWidget* Parent);

protected:
    void ShowAllValues() override;
};

} // namespace revizu
