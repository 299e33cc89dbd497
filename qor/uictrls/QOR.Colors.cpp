/*
 * Converts colours to and from two text forms and looks colours up in a fixed table of named
 * colours. The "#RRGGBB" form writes red first. The custom-colour form "ColorX=BBGGRR" writes the
 * low 24 bits of the stored integer, so blue comes first. The table is a constexpr array built
 * from the TColor constants and from Hex, and QORNamedColors exposes it read-only. NamedColor and
 * FindColorName search it linearly in table order, so the first matching entry always wins.
 * Nothing here keeps state between calls, and every failure is reported as an empty optional
 * rather than an exception.
 */
#include "QOR.Colors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace qor {

namespace {

// The table lists colours in 0xRRGGBB order, and FromHexRGB swaps that into the stored 0x00BBGGRR
// layout: Hex(0x123456) gives red 0x12, green 0x34 and blue 0x56, stored as 0x00563412.
constexpr TColor Hex(std::uint32_t RRGGBB) {
    return TColor::FromHexRGB(RRGGBB);
}

// The basic and HTML colours are the usual web values. The further names (Black Cherry to Yellow Green)
// have no common definition except where an HTML colour or a colour of the Windows static palette (cream,
// medium grey, money green, sky blue) bears the name; the rest are this program's own choice.
constexpr auto NamedColors = std::to_array<TQORNamedColor>({
    {.Id = ectAqua, .Color = clAqua},
    {.Id = ectBlack, .Color = clBlack},
    {.Id = ectBlue, .Color = clBlue},
    {.Id = ectFuchsia, .Color = clFuchsia},
    {.Id = ectGrey, .Color = clGray},
    {.Id = ectGreen, .Color = clGreen},
    {.Id = ectLime, .Color = clLime},
    {.Id = ectMaroon, .Color = clMaroon},
    {.Id = ectNavyBlue, .Color = clNavy},
    {.Id = ectOlive, .Color = clOlive},
    {.Id = ectPurple, .Color = clPurple},
    {.Id = ectRed, .Color = clRed},
    {.Id = ectSilver, .Color = clSilver},
    {.Id = ectTeal, .Color = clTeal},
    {.Id = ectWhite, .Color = clWhite},
    {.Id = ectYellow, .Color = clYellow},
    {.Id = ectBlackCherry, .Color = Hex(0x5C0A1E)},
    {.Id = ectBlueGreen, .Color = Hex(0x0D98BA)},
    {.Id = ectBrown, .Color = Hex(0xA52A2A)},
    {.Id = ectBubbleGum, .Color = Hex(0xFFC1CC)},
    {.Id = ectCream, .Color = Hex(0xFFFBF0)},
    {.Id = ectDarkPurple, .Color = Hex(0x301934)},
    {.Id = ectDeepBlue, .Color = Hex(0x0A1F8F)},
    {.Id = ectForestGreen, .Color = Hex(0x228B22)},
    {.Id = ectGold, .Color = Hex(0xFFD700)},
    {.Id = ectGreenApple, .Color = Hex(0x8DB600)},
    {.Id = ectGreenBlue, .Color = Hex(0x1164B4)},
    {.Id = ectLavender, .Color = Hex(0xE6E6FA)},
    {.Id = ectLemon, .Color = Hex(0xFFF700)},
    {.Id = ectLightPurple, .Color = Hex(0xCBC3E3)},
    {.Id = ectMediumGrey, .Color = Hex(0xA0A0A4)},
    {.Id = ectMistGreen, .Color = Hex(0xB8DDC8)},
    {.Id = ectMoneyGreen, .Color = Hex(0xC0DCC0)},
    {.Id = ectNightBlue, .Color = Hex(0x151B54)},
    {.Id = ectNightGreen, .Color = Hex(0x0B3D2E)},
    {.Id = ectNightRed, .Color = Hex(0x5C0000)},
    {.Id = ectOrange, .Color = Hex(0xFFA500)},
    {.Id = ectPaleBlue, .Color = Hex(0xB0D8F0)},
    {.Id = ectPeach, .Color = Hex(0xFFE5B4)},
    {.Id = ectPeriwinkle, .Color = Hex(0xCCCCFF)},
    {.Id = ectPink, .Color = Hex(0xFFC0CB)},
    {.Id = ectPinkCarnation, .Color = Hex(0xFFA6C9)},
    {.Id = ectPlum, .Color = Hex(0xDDA0DD)},
    {.Id = ectRedClay, .Color = Hex(0xB5533C)},
    {.Id = ectRoyalBlue, .Color = Hex(0x4169E1)},
    {.Id = ectSeaGreen, .Color = Hex(0x2E8B57)},
    {.Id = ectSkyBlue, .Color = Hex(0xA6CAF0)},
    {.Id = ectSkyBlue2, .Color = Hex(0x87CEEB)},
    {.Id = ectSteel, .Color = Hex(0x7A8B99)},
    {.Id = ectTealBlue, .Color = Hex(0x367588)},
    {.Id = ectTealGrey, .Color = Hex(0x6F8F8F)},
    {.Id = ectTickGreen, .Color = Hex(0x50C050)},
    {.Id = ectVioletRed, .Color = Hex(0xD02090)},
    {.Id = ectYellowGreen, .Color = Hex(0x9ACD32)},
    {.Id = ect3DDarkShadow, .Color = cl3DDkShadow},
    {.Id = ect3DLight, .Color = cl3DLight},
    {.Id = ectActiveBorder, .Color = clActiveBorder},
    {.Id = ectActiveCaption, .Color = clActiveCaption},
    {.Id = ectApplicationWorkSpace, .Color = clAppWorkSpace},
    {.Id = ectDesktopBackground, .Color = clBackground},
    {.Id = ectButtonFace, .Color = clBtnFace},
    {.Id = ectButtonSelection, .Color = clBtnHighlight},
    {.Id = ectButtonShadow, .Color = clBtnShadow},
    {.Id = ectButtonText, .Color = clBtnText},
    {.Id = ectCaptionText, .Color = clCaptionText},
    {.Id = ectDefault, .Color = clDefault},
    {.Id = ectGradientActiveCaption, .Color = clGradientActiveCaption},
    {.Id = ectGradientInactiveCaption, .Color = clGradientInactiveCaption},
    {.Id = ectGreyText, .Color = clGrayText},
    {.Id = ectHotLight, .Color = clHotLight},
    {.Id = ectInactiveBorder, .Color = clInactiveBorder},
    {.Id = ectInactiveCaption, .Color = clInactiveCaption},
    {.Id = ectInactiveCaptionText, .Color = clInactiveCaptionText},
    {.Id = ectMenuBackground, .Color = clMenu},
    {.Id = ectMenuBarBackground, .Color = clMenuBar},
    {.Id = ectMenuSelection, .Color = clMenuHighlight},
    {.Id = ectMenuText, .Color = clMenuText},
    {.Id = ectNoColor, .Color = clNone},
    {.Id = ectScrollBar, .Color = clScrollBar},
    {.Id = ectSelectionBackground, .Color = clHighlight},
    {.Id = ectSelectionText, .Color = clHighlightText},
    {.Id = ectToolTipBackground, .Color = clInfoBk},
    {.Id = ectToolTipText, .Color = clInfoText},
    {.Id = ectWindowBackground, .Color = clWindow},
    {.Id = ectWindowFrame, .Color = clWindowFrame},
    {.Id = ectWindowText, .Color = clWindowText},
    {.Id = ecthAliceBlue, .Color = Hex(0xF0F8FF)},
    {.Id = ecthAntiqueWhite, .Color = Hex(0xFAEBD7)},
    {.Id = ecthAqua, .Color = Hex(0x00FFFF)},
    {.Id = ecthAquamarine, .Color = Hex(0x7FFFD4)},
    {.Id = ecthAzure, .Color = Hex(0xF0FFFF)},
    {.Id = ecthBeige, .Color = Hex(0xF5F5DC)},
    {.Id = ecthBisque, .Color = Hex(0xFFE4C4)},
    {.Id = ecthBlack, .Color = Hex(0x000000)},
    {.Id = ecthBlanchedAlmond, .Color = Hex(0xFFEBCD)},
    {.Id = ecthBlue, .Color = Hex(0x0000FF)},
    {.Id = ecthBlueViolet, .Color = Hex(0x8A2BE2)},
    {.Id = ecthBrown, .Color = Hex(0xA52A2A)},
    {.Id = ecthBurlyWood, .Color = Hex(0xDEB887)},
    {.Id = ecthCadetBlue, .Color = Hex(0x5F9EA0)},
    {.Id = ecthChartreuse, .Color = Hex(0x7FFF00)},
    {.Id = ecthChocolate, .Color = Hex(0xD2691E)},
    {.Id = ecthCoral, .Color = Hex(0xFF7F50)},
    {.Id = ecthCornflowerBlue, .Color = Hex(0x6495ED)},
    {.Id = ecthCornSilk, .Color = Hex(0xFFF8DC)},
    {.Id = ecthCrimson, .Color = Hex(0xDC143C)},
    {.Id = ecthCyan, .Color = Hex(0x00FFFF)},
    {.Id = ecthDarkBlue, .Color = Hex(0x00008B)},
    {.Id = ecthDarkCyan, .Color = Hex(0x008B8B)},
    {.Id = ecthDarkGoldenRod, .Color = Hex(0xB8860B)},
    {.Id = ecthDarkGrey, .Color = Hex(0xA9A9A9)},
    {.Id = ecthDarkGreen, .Color = Hex(0x006400)},
    {.Id = ecthDarkKhaki, .Color = Hex(0xBDB76B)},
    {.Id = ecthDarkMagenta, .Color = Hex(0x8B008B)},
    {.Id = ecthDarkOliveGreen, .Color = Hex(0x556B2F)},
    {.Id = ecthDarkOrange, .Color = Hex(0xFF8C00)},
    {.Id = ecthDarkOrchid, .Color = Hex(0x9932CC)},
    {.Id = ecthDarkRed, .Color = Hex(0x8B0000)},
    {.Id = ecthDarkSalmon, .Color = Hex(0xE9967A)},
    {.Id = ecthDarkSeaGreen, .Color = Hex(0x8FBC8F)},
    {.Id = ecthDarkSlateBlue, .Color = Hex(0x483D8B)},
    {.Id = ecthDarkSlateGrey, .Color = Hex(0x2F4F4F)},
    {.Id = ecthDarkTurquoise, .Color = Hex(0x00CED1)},
    {.Id = ecthDarkViolet, .Color = Hex(0x9400D3)},
    {.Id = ecthDeepPink, .Color = Hex(0xFF1493)},
    {.Id = ecthDeepSkyBlue, .Color = Hex(0x00BFFF)},
    {.Id = ecthDimGrey, .Color = Hex(0x696969)},
    {.Id = ecthDodgerBlue, .Color = Hex(0x1E90FF)},
    {.Id = ecthFireBrick, .Color = Hex(0xB22222)},
    {.Id = ecthFloralWhite, .Color = Hex(0xFFFAF0)},
    {.Id = ecthForestGreen, .Color = Hex(0x228B22)},
    {.Id = ecthFuchsia, .Color = Hex(0xFF00FF)},
    {.Id = ecthGainsboro, .Color = Hex(0xDCDCDC)},
    {.Id = ecthGhostWhite, .Color = Hex(0xF8F8FF)},
    {.Id = ecthGold, .Color = Hex(0xFFD700)},
    {.Id = ecthGoldenRod, .Color = Hex(0xDAA520)},
    {.Id = ecthGrey, .Color = Hex(0x808080)},
    {.Id = ecthGreen, .Color = Hex(0x008000)},
    {.Id = ecthGreenYellow, .Color = Hex(0xADFF2F)},
    {.Id = ecthHoneyDew, .Color = Hex(0xF0FFF0)},
    {.Id = ecthHotPink, .Color = Hex(0xFF69B4)},
    {.Id = ecthIndianRed, .Color = Hex(0xCD5C5C)},
    {.Id = ecthIndigo, .Color = Hex(0x4B0082)},
    {.Id = ecthIvory, .Color = Hex(0xFFFFF0)},
    {.Id = ecthKhaki, .Color = Hex(0xF0E68C)},
    {.Id = ecthLavender, .Color = Hex(0xE6E6FA)},
    {.Id = ecthLavenderBlush, .Color = Hex(0xFFF0F5)},
    {.Id = ecthLawnGreen, .Color = Hex(0x7CFC00)},
    {.Id = ecthLemonChiffon, .Color = Hex(0xFFFACD)},
    {.Id = ecthLightBlue, .Color = Hex(0xADD8E6)},
    {.Id = ecthLightCoral, .Color = Hex(0xF08080)},
    {.Id = ecthLightCyan, .Color = Hex(0xE0FFFF)},
    {.Id = ecthLightGoldenRod, .Color = Hex(0xFAFAD2)},
    {.Id = ecthLightGrey, .Color = Hex(0xD3D3D3)},
    {.Id = ecthLightGreen, .Color = Hex(0x90EE90)},
    {.Id = ecthLightPink, .Color = Hex(0xFFB6C1)},
    {.Id = ecthLightSalmon, .Color = Hex(0xFFA07A)},
    {.Id = ecthLightSeaGreen, .Color = Hex(0x20B2AA)},
    {.Id = ecthLightSkyBlue, .Color = Hex(0x87CEFA)},
    {.Id = ecthLightSlateGrey, .Color = Hex(0x778899)},
    {.Id = ecthLightSteelBlue, .Color = Hex(0xB0C4DE)},
    {.Id = ecthLightYellow, .Color = Hex(0xFFFFE0)},
    {.Id = ecthLime, .Color = Hex(0x00FF00)},
    {.Id = ecthLimeGreen, .Color = Hex(0x32CD32)},
    {.Id = ecthLinen, .Color = Hex(0xFAF0E6)},
    {.Id = ecthMagenta, .Color = Hex(0xFF00FF)},
    {.Id = ecthMaroon, .Color = Hex(0x800000)},
    {.Id = ecthMediumAquamarine, .Color = Hex(0x66CDAA)},
    {.Id = ecthMediumBlue, .Color = Hex(0x0000CD)},
    {.Id = ecthMediumOrchid, .Color = Hex(0xBA55D3)},
    {.Id = ecthMediumPurple, .Color = Hex(0x9370DB)},
    {.Id = ecthMediumSeaGreen, .Color = Hex(0x3CB371)},
    {.Id = ecthMediumSlateBlue, .Color = Hex(0x7B68EE)},
    {.Id = ecthMediumSpringGreen, .Color = Hex(0x00FA9A)},
    {.Id = ecthMediumTurquoise, .Color = Hex(0x48D1CC)},
    {.Id = ecthMediumVioletRed, .Color = Hex(0xC71585)},
    {.Id = ecthMidnightBlue, .Color = Hex(0x191970)},
    {.Id = ecthMintCream, .Color = Hex(0xF5FFFA)},
    {.Id = ecthMistyRose, .Color = Hex(0xFFE4E1)},
    {.Id = ecthMoccasin, .Color = Hex(0xFFE4B5)},
    {.Id = ecthNavajoWhite, .Color = Hex(0xFFDEAD)},
    {.Id = ecthNavy, .Color = Hex(0x000080)},
    {.Id = ecthOldLace, .Color = Hex(0xFDF5E6)},
    {.Id = ecthOlive, .Color = Hex(0x808000)},
    {.Id = ecthOliveDrab, .Color = Hex(0x6B8E23)},
    {.Id = ecthOrange, .Color = Hex(0xFFA500)},
    {.Id = ecthOrangeRed, .Color = Hex(0xFF4500)},
    {.Id = ecthOrchid, .Color = Hex(0xDA70D6)},
    {.Id = ecthPaleGoldenRod, .Color = Hex(0xEEE8AA)},
    {.Id = ecthPaleGreen, .Color = Hex(0x98FB98)},
    {.Id = ecthPaleTurquoise, .Color = Hex(0xAFEEEE)},
    {.Id = ecthPaleVioletRed, .Color = Hex(0xDB7093)},
    {.Id = ecthPapayaWhip, .Color = Hex(0xFFEFD5)},
    {.Id = ecthPeachPuff, .Color = Hex(0xFFDAB9)},
    {.Id = ecthPeru, .Color = Hex(0xCD853F)},
    {.Id = ecthPink, .Color = Hex(0xFFC0CB)},
    {.Id = ecthPlum, .Color = Hex(0xDDA0DD)},
    {.Id = ecthPowderBlue, .Color = Hex(0xB0E0E6)},
    {.Id = ecthPurple, .Color = Hex(0x800080)},
    {.Id = ecthRed, .Color = Hex(0xFF0000)},
    {.Id = ecthRosyBrown, .Color = Hex(0xBC8F8F)},
    {.Id = ecthRoyalBlue, .Color = Hex(0x4169E1)},
    {.Id = ecthSaddleBrown, .Color = Hex(0x8B4513)},
    {.Id = ecthSalmon, .Color = Hex(0xFA8072)},
    {.Id = ecthSandyBrown, .Color = Hex(0xF4A460)},
    {.Id = ecthSeaGreen, .Color = Hex(0x2E8B57)},
    {.Id = ecthSeaShell, .Color = Hex(0xFFF5EE)},
    {.Id = ecthSienna, .Color = Hex(0xA0522D)},
    {.Id = ecthSilver, .Color = Hex(0xC0C0C0)},
    {.Id = ecthSkyBlue, .Color = Hex(0x87CEEB)},
    {.Id = ecthSlateBlue, .Color = Hex(0x6A5ACD)},
    {.Id = ecthSlateGrey, .Color = Hex(0x708090)},
    {.Id = ecthSnow, .Color = Hex(0xFFFAFA)},
    {.Id = ecthSpringGreen, .Color = Hex(0x00FF7F)},
    {.Id = ecthSteelBlue, .Color = Hex(0x4682B4)},
    {.Id = ecthTan, .Color = Hex(0xD2B48C)},
    {.Id = ecthTeal, .Color = Hex(0x008080)},
    {.Id = ecthThistle, .Color = Hex(0xD8BFD8)},
    {.Id = ecthTomato, .Color = Hex(0xFF6347)},
    {.Id = ecthTurquoise, .Color = Hex(0x40E0D0)},
    {.Id = ecthViolet, .Color = Hex(0xEE82EE)},
    {.Id = ecthWheat, .Color = Hex(0xF5DEB3)},
    {.Id = ecthWhite, .Color = Hex(0xFFFFFF)},
    {.Id = ecthWhiteSmoke, .Color = Hex(0xF5F5F5)},
    {.Id = ecthYellow, .Color = Hex(0xFFFF00)},
    {.Id = ecthYellowGreen, .Color = Hex(0x9ACD32)},
});

} // namespace

// Only a colour whose top byte is zero has channels to print. A system colour carries 0xFF in its
// top byte, and clNone (0x1FFFFFFF) and clDefault (0x20000000) have non-zero top bytes too, so all
// of them give no text.
std::optional<std::string> ColorToHtml(TColor Color) {
    if (!Color.IsRGB()) {
        return std::nullopt;
    }
    // Eight bytes hold exactly '#', six digits and the terminator. Each channel is a uint8_t, so
    // %02X always writes two digits and the text never truncates: FromRGB(0x12, 0x34, 0x56) gives
    // "#123456".
    char Text[8];
    std::snprintf(Text, sizeof Text, "#%02X%02X%02X", Color.Red(), Color.Green(), Color.Blue());
    return std::string(Text);
}

// The text must be exactly seven characters starting with '#'; anything else, including "#" plus
// three digits, fails at once.
std::optional<TColor> HtmlToColor(std::string_view Text) {
    if (Text.size() != 7 || Text.front() != '#') {
        return std::nullopt;
    }
    // from_chars takes no sign or prefix for an unsigned value, so six hex digits are all it accepts here.
    std::uint32_t RRGGBB = 0;
    // Parsing starts after the '#' in base 16, which accepts digits in upper or lower case. Six
    // hex digits are at most 0xFFFFFF, so the result cannot overflow a uint32_t.
    const auto [End, Error] = std::from_chars(Text.data() + 1, Text.data() + Text.size(), RRGGBB, 16);
    // Checking End rejects text that has a non-hex character partway through: "#12G456" stops
    // parsing at 'G', so End falls short of the end and the whole text is refused.
    if (Error != std::errc() || End != Text.data() + Text.size()) {
        return std::nullopt;
    }
    // The parsed number is in RRGGBB order, so "#FF8000" becomes red 0xFF, green 0x80 and blue
    // 0x00, stored as 0x000080FF.
    return TColor::FromHexRGB(RRGGBB);
}

// For a non-negative Slot, the modulo keeps the letter between 'A' and 'P': slot 2 gives 'C' and
// slot 17 wraps to 'B'. Masking with 0xFFFFFF keeps the low 24 bits of the stored integer, so
// clRed (stored 0x000000FF) becomes "ColorA=0000FF" for slot 0. The longest text is 13 characters
// plus the terminator, so it fits in 16 bytes.
std::string CustomColorText(int Slot, TColor Color) {
    char Text[16];
    std::snprintf(Text, sizeof Text, "Color%c=%06X", static_cast<char>('A' + Slot % CustomColorCount),
                  static_cast<unsigned>(Color.Value()) & 0xFFFFFFu);
    return Text;
}

// Everything up to and including the first '=' is dropped, and the key before it is not checked.
// So "ColorC=0000FF", "X=0000FF" and a bare "0000FF" all reach the length test with the same six
// digits.
std::optional<TColor> CustomColorFromText(std::string_view Text) {
    if (const size_t Equals = Text.find('='); Equals != std::string_view::npos) {
        Text.remove_prefix(Equals + 1);
    }
    // Exactly six characters must remain; shorter values such as "FF" are refused rather than
    // padded.
    if (Text.size() != 6) {
        return std::nullopt;
    }
    std::uint32_t BBGGRR = 0;
    // The digits are read in stored order, so no channel swap is needed afterwards.
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), BBGGRR, 16);
    // As in HtmlToColor, a non-hex character before the end leaves End short, and the text is
    // refused.
    if (Error != std::errc() || End != Text.data() + Text.size()) {
        return std::nullopt;
    }
    // Six hex digits put nothing into the top byte, so the result is always an RGB colour:
    // "0000FF" gives 0x000000FF, the same value as clRed.
    return TColor(static_cast<std::int32_t>(BBGGRR));
}

// The span views the static array, so it stays valid for the whole run and shows the entries in
// table order.
std::span<const TQORNamedColor> QORNamedColors() {
    return NamedColors;
}

// The search is linear by Id. An Id with no entry in the table gives no colour rather than a
// default.
std::optional<TColor> NamedColor(TQORResColour Id) {
    const auto Found = std::find_if(NamedColors.begin(), NamedColors.end(),
                                    [Id](const TQORNamedColor& Entry) { return Entry.Id == Id; });
    // The optional is built from the matching entry's colour only when the search stopped before
    // the end.
    return Found != NamedColors.end() ? std::optional(Found->Color) : std::nullopt;
}

// The match compares the whole stored integer, and several entries share a value. ectAqua,
// ecthAqua and ecthCyan are all 0x00FFFF, so clAqua finds ectAqua, and ectBrown comes before
// ecthBrown. A system colour keeps its 0xFF flag byte, so clWindow can only match
// ectWindowBackground and never an RGB entry with the same low bits. clNone finds ectNoColor.
std::optional<TQORResColour> FindColorName(TColor Color) {
    const auto Found = std::find_if(NamedColors.begin(), NamedColors.end(),
                                    [Color](const TQORNamedColor& Entry) { return Entry.Color == Color; });
    return Found != NamedColors.end() ? std::optional(Found->Id) : std::nullopt;
}

} // namespace qor
