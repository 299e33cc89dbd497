// The pictures drawn when the program was built, at the sizes its windows use most (the table is written by
// render_pictures): showing one of them reads no SVG.
#pragma once

#include <span>

namespace revizu {

struct TDrawnPicture {
    const char* Name; // the picture's name, "Print24"
    int Side;         // the square it was drawn into
    int OwnWidth;     // the size the picture is drawn for
    int OwnHeight;
    int Width; // the drawing: the picture's shape scaled into Side × Side
    int Height;
    const unsigned char* Pixels; // premultiplied ARGB, 32 bits a pixel, row after row
};

// Sorted by name, then side.
std::span<const TDrawnPicture> DrawnPictures();

} // namespace revizu
