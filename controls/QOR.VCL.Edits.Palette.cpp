/*
 * Turns the library's TColor values into Qt colours and picks colours that read well against a
 * background. QORQColor maps an RGB colour directly. It maps a system colour through the
 * SystemRoles table to a group and role of the given palette. QORFieldColor builds on QORQColor to
 * turn the factory tints dark on dark palettes. ContrastRatio is the measure every other helper
 * uses: ReadableOn picks black or white, LegibleText keeps text that already reaches TextContrast,
 * and LegibleMix walks from one colour toward another until a ratio is met, which MutedText and
 * LegibleShade call with different end points.
 */
#include "QOR.VCL.Edits.Palette.h"

#include "QOR.VCL.UICtrls.h"

#include <cmath>

#include <algorithm>
#include <array>

namespace qor {

namespace {

// A palette cell: the colour group and role that one system colour is read from.
struct TSystemRole {
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

constexpr QPalette::ColorGroup Active = QPalette::Active;
constexpr QPalette::ColorGroup Inactive = QPalette::Inactive;

// By system index (clScrollBar = 0 … clMenuBar = 30); index 25 is unused and reads as the window colour.
constexpr std::array<TSystemRole, 31> SystemRoles{{
    {Active, QPalette::Button},            // clScrollBar
    {Active, QPalette::Window},            // clBackground
    {Active, QPalette::Highlight},         // clActiveCaption
    {Inactive, QPalette::Highlight},       // clInactiveCaption
    {Active, QPalette::Window},            // clMenu
    {Active, QPalette::Base},              // clWindow
    {Active, QPalette::Shadow},            // clWindowFrame
    {Active, QPalette::WindowText},        // clMenuText
    {Active, QPalette::Text},              // clWindowText
    {Active, QPalette::HighlightedText},   // clCaptionText
    {Active, QPalette::Window},            // clActiveBorder
    {Inactive, QPalette::Window},          // clInactiveBorder
    {Active, QPalette::Dark},              // clAppWorkSpace
    {Active, QPalette::Highlight},         // clHighlight
    {Active, QPalette::HighlightedText},   // clHighlightText
    {Active, QPalette::Button},            // clBtnFace
    {Active, QPalette::Dark},              // clBtnShadow
    {QPalette::Disabled, QPalette::Text},  // clGrayText
    {Active, QPalette::ButtonText},        // clBtnText
    {Inactive, QPalette::HighlightedText}, // clInactiveCaptionText
    {Active, QPalette::Light},             // clBtnHighlight
    {Active, QPalette::Shadow},            // cl3DDkShadow
    {Active, QPalette::Midlight},          // cl3DLight
    {Active, QPalette::ToolTipText},       // clInfoText
    {Active, QPalette::ToolTipBase},       // clInfoBk
    {Active, QPalette::Window},            // unused
    {Active, QPalette::Link},              // clHotLight
    {Active, QPalette::Highlight},         // clGradientActiveCaption
    {Inactive, QPalette::Highlight},       // clGradientInactiveCaption
    {Active, QPalette::Highlight},         // clMenuHighlight
    {Active, QPalette::Window},            // clMenuBar
}};

} // namespace

QColor QORQColor(TColor Color, const QPalette& Palette) {
    if (Color.IsRGB()) {
        return QColor(Color.Red(), Color.Green(), Color.Blue());
    }
    if (Color.IsSystem()) {
        // std::array::at throws std::out_of_range for an index above 30 instead of reading past
        // the table.
        const TSystemRole& System = SystemRoles.at(static_cast<size_t>(Color.SystemIndex()));
        return Palette.color(System.Group, System.Role);
    }
    // Neither RGB nor system: an invalid QColor, which QORFieldColor tests with isValid.
    return {};
}

QColor QORFieldColor(TColor Color, const QPalette& Palette) {
    const QColor Shown = QORQColor(Color, Palette);
    const QColor Base = Palette.color(QPalette::Active, QPalette::Base);
    // Light fields, where Base is at least as light as Text, keep the colour unchanged, and so
    // does an invalid colour.
    if (!Shown.isValid() || Base.lightness() >= Palette.color(QPalette::Active, QPalette::Text).lightness()) {
        return Shown;
    }
    struct TDarkTint {
        TColor Factory;
        int Saturation;
        int Lift; // lightness above the fields'
    };
    // Default-constructed options hold the factory colours, so a tint applies only when Color
    // equals one of them exactly; a user's own colour falls through unchanged.
    static const TQORColorOptions Factory;
    // Read-only stays nearly neutral, as its light tint is; focus and hot stand out from it and each other.
    const TDarkTint Tints[] = {
        {Factory.ReadOnlyColor, 0, 14}, {Factory.FocusColor, 90, 40}, {Factory.HotColor, 110, 46}};
    for (const TDarkTint& Tint : Tints) {
        if (Color == Tint.Factory) {
            // hslHue is -1 for a grey, so max turns it into hue 0. Example: with Base lightness
            // 40, the focus tint gives saturation 90 and lightness 80; lightness is capped at 255.
            return QColor::fromHsl(std::max(Shown.hslHue(), 0), Tint.Saturation,
                                   std::min(Base.lightness() + Tint.Lift, 255));
        }
    }
    return Shown;
}

// Each sRGB channel is linearised and weighted into a relative luminance, both sides are offset by
// 0.05, and the larger is divided by the smaller, so the order of A and B does not matter. Black
// against white: (1 + 0.05) / (0 + 0.05) = 21.
double ContrastRatio(const QColor& A, const QColor& B) {
    auto Luminance = [](const QColor& C) {
        auto Channel = [](double V) { return V <= 0.03928 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4); };
        return 0.2126 * Channel(C.redF()) + 0.7152 * Channel(C.greenF()) + 0.0722 * Channel(C.blueF());
    };
    const double LA = Luminance(A) + 0.05;
    const double LB = Luminance(B) + 0.05;
    return LA > LB ? LA / LB : LB / LA;
}

QColor ReadableOn(const QColor& Background) {
    // On a tie, black is chosen.
    return ContrastRatio(Background, Qt::black) >= ContrastRatio(Background, Qt::white) ? QColor(Qt::black)
                                                                                        : QColor(Qt::white);
}

QColor LegibleText(const QColor& Text, const QColor& Background) {
    return ContrastRatio(Text, Background) >= TextContrast ? Text : ReadableOn(Background);
}

QColor LegibleMix(const QColor& From, const QColor& Toward, const QColor& Background, double Ratio) {
    // Fine enough that the colour found is within a shade of the least that reaches Ratio.
    constexpr int Steps = 64;
    // Step 0 is From itself and step 64 is Toward, so 65 colours are tried in order of growing
    // distance from From, each at Share = Step / 64.
    for (int Step = 0; Step <= Steps; ++Step) {
        const double Share = static_cast<double>(Step) / Steps;
        const auto Mix = [Share](double A, double B) { return A + (B - A) * Share; };
        const QColor Colour = QColor::fromRgbF(static_cast<float>(Mix(From.redF(), Toward.redF())),
                                               static_cast<float>(Mix(From.greenF(), Toward.greenF())),
                                               static_cast<float>(Mix(From.blueF(), Toward.blueF())));
        if (ContrastRatio(Colour, Background) >= Ratio) {
            return Colour;
        }
    }
    // Reached only when even Toward falls short of Ratio.
    return Toward;
}

QColor MutedText(const QColor& Text, const QColor& Background) {
    // The walk starts at the background itself, with contrast 1, and mixes toward a legible text
    // colour. The first mix to reach 4.5 is the faintest readable shade.
    return LegibleMix(Background, LegibleText(Text, Background), Background, TextContrast);
}

QColor LegibleShade(const QColor& Colour, const QColor& Background) {
    // A colour that already reads returns unchanged at step 0; otherwise it darkens or lightens
    // toward black or white until it reaches TextContrast.
    return LegibleMix(Colour, ReadableOn(Background), Background, TextContrast);
}

} // namespace qor
