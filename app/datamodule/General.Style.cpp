#include "General.Style.h"

#include "Revizu.HeaderBand.h"

#include <QGuiApplication>

#include <array>
#include <cmath>

namespace revizu {

namespace {

// The chrome of each style is after the look its name calls to mind; text stays dark on light fields (and
// light on the dark chrome of "Black"), and the selection keeps a contrast a reader can rely on.
constexpr std::array<TWindowStyle, 12> Styles = {{
    {"Factory (Default)", 0xdfe9f5, 0x1e395b, 0xffffff, 0xf1f6fc, 0x000000, 0xe8f0fa, 0x1e395b, 0x3a72b8,
     0xffffff, 0xc3d7ef, 0x15428b},
    {"Blue", 0xd1e2f9, 0x000000, 0xffffff, 0xeef4fd, 0x000000, 0xdde9fb, 0x000000, 0x316ac5, 0xffffff,
     0x3a68be, 0xffffff},
    {"Light Blue", 0xf0f0f0, 0x000000, 0xffffff, 0xf5f9fd, 0x000000, 0xeaf2fb, 0x000000, 0x1a6fd6, 0xffffff,
     0xd9e9f8, 0x1e3c5a},
    {"Medium Blue", 0xe1e9f4, 0x10284a, 0xffffff, 0xeef3fa, 0x000000, 0xd9e4f2, 0x10284a, 0x2a6ebf, 0xffffff,
     0x9fbce2, 0x0b2244},
    {"Silver", 0xe9e9ef, 0x1c1c2e, 0xffffff, 0xf3f3f7, 0x000000, 0xdcdce6, 0x1c1c2e, 0x6e6e96, 0xffffff,
     0xb4b4ca, 0x1c1c2e},
    {"Olive", 0xeef1dc, 0x232e0c, 0xffffff, 0xf6f8ec, 0x000000, 0xdfe5bf, 0x232e0c, 0x5d7436, 0xffffff,
     0xb7c58e, 0x232e0c},
    {"Luna", 0xd7e5f6, 0x15428b, 0xffffff, 0xeef4fc, 0x000000, 0xe4eefa, 0x15428b, 0xffc76e, 0x000000,
     0xadcdf3, 0x15428b},
    {"Obsidian", 0xcdd1d7, 0x000000, 0xffffff, 0xf0f1f3, 0x000000, 0xdfe2e6, 0x000000, 0xe9a23b, 0x000000,
     0x4c535c, 0xffffff},
    {"Black", 0x444444, 0xf2f2f2, 0xffffff, 0xf0f0f0, 0x000000, 0x5c5c5c, 0xf2f2f2, 0x3f6aa5, 0xffffff,
     0x262626, 0xffffff},
    {"White", 0xffffff, 0x1f1f1f, 0xffffff, 0xf7f7f7, 0x000000, 0xf0f0f0, 0x1f1f1f, 0x0067c0, 0xffffff,
     0xf3f3f3, 0x1f1f1f},
    {"Plain", 0xece9d8, 0x000000, 0xffffff, 0xf7f6ef, 0x000000, 0xece9d8, 0x000000, 0x316ac5, 0xffffff,
     0xd4d0c8, 0x000000},
    // Dark fields as well as dark chrome, for dim rooms; the selection stays a clear blue.
    {"Dark", 0x2b2b2b, 0xe6e6e6, 0x1e1e1e, 0x262626, 0xe6e6e6, 0x3a3a3a, 0xe6e6e6, 0x2f65ca, 0xffffff,
     0x202020, 0xe6e6e6},
}};

// The palette Qt derives from a button and a window colour, with the given texts, and dimmed texts for
// disabled controls.
QPalette DerivedPalette(QRgb Button, QRgb Window, QRgb WindowText, QRgb ButtonText) {
    QPalette Palette{QColor(Button), QColor(Window)};
    Palette.setColor(QPalette::WindowText, QColor(WindowText));
    Palette.setColor(QPalette::ButtonText, QColor(ButtonText));
    Palette.setColor(QPalette::Disabled, QPalette::WindowText,
                     MixedColor(QColor(WindowText), QColor(Window), 0.55));
    Palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                     MixedColor(QColor(ButtonText), QColor(Button), 0.55));
    return Palette;
}

} // namespace

QStringList WindowStyleCaptions() {
    QStringList Captions;
    for (const TWindowStyle& Style : Styles)
        Captions << QString::fromUtf8(Style.Caption);
    Captions << QStringLiteral("Follow the Desktop");
    return Captions;
}

int WindowStyleCount() {
    return static_cast<int>(Styles.size());
}

const TWindowStyle& WindowStyle(int Number) {
    return Number >= 0 && Number < WindowStyleCount() ? Styles[static_cast<size_t>(Number)] : Styles[0];
}

int FollowedStyle(const QPalette& Desktop) {
    return Desktop.color(QPalette::Window).lightness() < Desktop.color(QPalette::WindowText).lightness()
               ? DarkStyle
               : 0;
}

const QPalette& DesktopPalette() {
    // Read once, before the first style replaces the application's palette with its own.
    static const QPalette Desktop = QGuiApplication::palette();
    return Desktop;
}

const TWindowStyle& ChosenStyle(int Number) {
    const QPalette& Desktop = DesktopPalette(); // read even when not followed, while it is the desktop's
    return WindowStyle(Number == FollowDesktopStyle ? FollowedStyle(Desktop) : Number);
}

QPalette StylePalette(const TWindowStyle& Style) {
    QPalette Palette = DerivedPalette(Style.Button, Style.Window, Style.WindowText, Style.ButtonText);
    Palette.setColor(QPalette::Base, QColor(Style.Base));
    Palette.setColor(QPalette::AlternateBase, QColor(Style.AlternateBase));
    Palette.setColor(QPalette::Text, QColor(Style.Text));
    Palette.setColor(QPalette::Disabled, QPalette::Text,
                     MixedColor(QColor(Style.Text), QColor(Style.Base), 0.55));
    // Greyed, yet read: a placeholder is all the box says of itself.
    Palette.setColor(QPalette::PlaceholderText, qor::MutedText(QColor(Style.Text), QColor(Style.Base)));
    for (const auto Group : {QPalette::Active, QPalette::Inactive}) {
        Palette.setColor(Group, QPalette::Highlight, QColor(Style.Highlight));
        Palette.setColor(Group, QPalette::HighlightedText, QColor(Style.HighlightedText));
    }
    Palette.setColor(QPalette::Disabled, QPalette::Highlight,
                     MixedColor(QColor(Style.Highlight), QColor(Style.Base), 0.5));
    Palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe1));
    Palette.setColor(QPalette::ToolTipText, Qt::black);
    Palette.setColor(QPalette::Link, qor::LegibleShade(MixedColor(QColor(Style.Highlight), Qt::black, 0.25),
                                                       QColor(Style.Base)));
    return Palette;
}

QPalette BarPalette(const TWindowStyle& Style) {
    QPalette Palette = DerivedPalette(Style.Bar, Style.Bar, Style.BarText, Style.BarText);
    Palette.setColor(QPalette::Base, QColor(Style.Base));
    Palette.setColor(QPalette::Text, QColor(Style.Text));
    for (const auto Group : {QPalette::Active, QPalette::Inactive}) {
        Palette.setColor(Group, QPalette::Highlight, QColor(Style.Highlight));
        Palette.setColor(Group, QPalette::HighlightedText, QColor(Style.HighlightedText));
    }
    return Palette;
}

QColor ActivePanelColor(const QPalette& Bar) {
    return MixedColor(Bar.color(QPalette::Window), Bar.color(QPalette::Highlight), 0.45);
}

void SetPaletteColor(QPalette& Palette, QPalette::ColorRole Role, const QColor& Color) {
    if (Color.isValid())
        Palette.setColor(Role, Color);
}

} // namespace revizu
