// Colours as values, in the integer form that stored settings use: an RGB colour is 0x00BBGGRR (blue in
// bits 16 to 23, green 8 to 15, red 0 to 7); a system colour is 0xFF000000 plus the index of a role of
// the desktop's palette; clNone and clDefault are markers. Widgets map the system roles to their palette;
// nothing here knows a toolkit.
#pragma once

#include "QOR.Resources.Colors.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qor {

class TColor {
public:
    constexpr TColor() = default;
    constexpr explicit TColor(std::int32_t Value) : FBits(static_cast<std::uint32_t>(Value)) {}

    static constexpr TColor FromRGB(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue) {
        return TColor(static_cast<std::int32_t>(Red | (Green << 8) | (Blue << 16)));
    }
    // From the 0xRRGGBB order of "#RRGGBB" texts.
    static constexpr TColor FromHexRGB(std::uint32_t RRGGBB) {
        return FromRGB(static_cast<std::uint8_t>(RRGGBB >> 16), static_cast<std::uint8_t>(RRGGBB >> 8),
                       static_cast<std::uint8_t>(RRGGBB));
    }
    static constexpr TColor FromSystemIndex(int Index) {
        return TColor(static_cast<std::int32_t>(SystemFlag | static_cast<std::uint32_t>(Index)));
    }

    // The stored integer.
    constexpr std::int32_t Value() const { return static_cast<std::int32_t>(FBits); }
    constexpr bool IsRGB() const { return (FBits & 0xFF000000u) == 0; }
    constexpr bool IsSystem() const {
        return (FBits & 0xFFFFFF00u) == SystemFlag && SystemIndex() <= MaxSystemIndex &&
               SystemIndex() != UnusedSystemIndex;
    }
    // An RGB colour, a system colour, clNone or clDefault; any other integer is no colour at all.
    constexpr bool IsValid() const;
    // The palette role of a system colour.
    constexpr int SystemIndex() const { return static_cast<int>(FBits & 0xFFu); }
    constexpr std::uint8_t Red() const { return static_cast<std::uint8_t>(FBits); }
    constexpr std::uint8_t Green() const { return static_cast<std::uint8_t>(FBits >> 8); }
    constexpr std::uint8_t Blue() const { return static_cast<std::uint8_t>(FBits >> 16); }

    constexpr bool operator==(const TColor&) const = default;

private:
    static constexpr std::uint32_t SystemFlag = 0xFF000000u;
    static constexpr int MaxSystemIndex = 30;
    static constexpr int UnusedSystemIndex = 25;

    std::uint32_t FBits = 0;
};

// "Use no colour here" (the next rule decides) and "use the control's own default colour".
inline constexpr TColor clNone{0x1FFFFFFF};
inline constexpr TColor clDefault{0x20000000};

constexpr bool TColor::IsValid() const {
    return IsRGB() || IsSystem() || *this == clNone || *this == clDefault;
}

// The system colours: roles of the desktop's palette, by their stored index.
inline constexpr TColor clScrollBar = TColor::FromSystemIndex(0);
inline constexpr TColor clBackground = TColor::FromSystemIndex(1);
inline constexpr TColor clActiveCaption = TColor::FromSystemIndex(2);
inline constexpr TColor clInactiveCaption = TColor::FromSystemIndex(3);
inline constexpr TColor clMenu = TColor::FromSystemIndex(4);
inline constexpr TColor clWindow = TColor::FromSystemIndex(5);
inline constexpr TColor clWindowFrame = TColor::FromSystemIndex(6);
inline constexpr TColor clMenuText = TColor::FromSystemIndex(7);
inline constexpr TColor clWindowText = TColor::FromSystemIndex(8);
inline constexpr TColor clCaptionText = TColor::FromSystemIndex(9);
inline constexpr TColor clActiveBorder = TColor::FromSystemIndex(10);
inline constexpr TColor clInactiveBorder = TColor::FromSystemIndex(11);
inline constexpr TColor clAppWorkSpace = TColor::FromSystemIndex(12);
inline constexpr TColor clHighlight = TColor::FromSystemIndex(13);
inline constexpr TColor clHighlightText = TColor::FromSystemIndex(14);
inline constexpr TColor clBtnFace = TColor::FromSystemIndex(15);
inline constexpr TColor clBtnShadow = TColor::FromSystemIndex(16);
inline constexpr TColor clGrayText = TColor::FromSystemIndex(17);
inline constexpr TColor clBtnText = TColor::FromSystemIndex(18);
inline constexpr TColor clInactiveCaptionText = TColor::FromSystemIndex(19);
inline constexpr TColor clBtnHighlight = TColor::FromSystemIndex(20);
inline constexpr TColor cl3DDkShadow = TColor::FromSystemIndex(21);
inline constexpr TColor cl3DLight = TColor::FromSystemIndex(22);
inline constexpr TColor clInfoText = TColor::FromSystemIndex(23);
inline constexpr TColor clInfoBk = TColor::FromSystemIndex(24);
inline constexpr TColor clHotLight = TColor::FromSystemIndex(26);
inline constexpr TColor clGradientActiveCaption = TColor::FromSystemIndex(27);
inline constexpr TColor clGradientInactiveCaption = TColor::FromSystemIndex(28);
inline constexpr TColor clMenuHighlight = TColor::FromSystemIndex(29);
inline constexpr TColor clMenuBar = TColor::FromSystemIndex(30);

// The sixteen basic colours.
inline constexpr TColor clBlack = TColor::FromHexRGB(0x000000);
inline constexpr TColor clMaroon = TColor::FromHexRGB(0x800000);
inline constexpr TColor clGreen = TColor::FromHexRGB(0x008000);
inline constexpr TColor clOlive = TColor::FromHexRGB(0x808000);
inline constexpr TColor clNavy = TColor::FromHexRGB(0x000080);
inline constexpr TColor clPurple = TColor::FromHexRGB(0x800080);
inline constexpr TColor clTeal = TColor::FromHexRGB(0x008080);
inline constexpr TColor clGray = TColor::FromHexRGB(0x808080);
inline constexpr TColor clSilver = TColor::FromHexRGB(0xC0C0C0);
inline constexpr TColor clRed = TColor::FromHexRGB(0xFF0000);
inline constexpr TColor clLime = TColor::FromHexRGB(0x00FF00);
inline constexpr TColor clYellow = TColor::FromHexRGB(0xFFFF00);
inline constexpr TColor clBlue = TColor::FromHexRGB(0x0000FF);
inline constexpr TColor clFuchsia = TColor::FromHexRGB(0xFF00FF);
inline constexpr TColor clAqua = TColor::FromHexRGB(0x00FFFF);
inline constexpr TColor clWhite = TColor::FromHexRGB(0xFFFFFF);

// "#RRGGBB" (upper-case digits) for an RGB colour; none for system colours and the two markers.
std::optional<std::string> ColorToHtml(TColor Color);
// Reads "#RRGGBB" (digits in either case); none for any other text.
std::optional<TColor> HtmlToColor(std::string_view Text);

// The sixteen custom colours of the colour dialogs as the store keeps them: "ColorA=BBGGRR" to
// "ColorP=BBGGRR", the hexadecimal of the stored integer after the letter of the slot.
inline constexpr int CustomColorCount = 16;
std::string CustomColorText(int Slot, TColor Color);
// The colour of such a text, or of six hexadecimal digits alone; none for anything else.
std::optional<TColor> CustomColorFromText(std::string_view Text);

// A colour of the colour-name table with its value.
struct TQORNamedColor {
    TQORResColour Id;
    TColor Color;
};

// Every named colour of the colour-name table, in table order; the custom-colour entry has no value and
// is not among them.
std::span<const TQORNamedColor> QORNamedColors();
std::optional<TColor> NamedColor(TQORResColour Id);
// The first name in table order whose colour is Color (basic names before HTML names).
std::optional<TQORResColour> FindColorName(TColor Color);

} // namespace qor
