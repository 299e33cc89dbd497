// The band at the top of dialogs and pages that carries a picture and a header: a light tint of the
// style's highlight colour, so it follows whatever style and colours are in use.
#pragma once

class QWidget;

namespace revizu {

void PaintHeaderBand(QWidget* Band);

} // namespace revizu
