/*
 * Lookups and looks for the calculator keys: the typed character that clicks a button, searched in
 * CharKeys, and each key group's palette and font. Colours are mixed over the window's own
 * palette, so the keys follow the window's style.
 */
#include "Revizu.Calculator.Keys.h"

#include "Revizu.HeaderBand.h"

#include <algorithm>

namespace revizu {

namespace {

constexpr int DigitPoints = 14;
constexpr int KeyPoints = 11;

} // namespace

const char* ButtonOfChar(char Typed) {
    // Only ASCII lower-case letters are raised to capitals; any other char is searched as it is.
    // The first entry that matches wins, so 'x' finds MultiplyBtn through its 'X' entry.
    const char Capital = Typed >= 'a' && Typed <= 'z' ? static_cast<char>(Typed - 'a' + 'A') : Typed;
    const auto Found = std::find_if(CharKeys.begin(), CharKeys.end(),
                                    [Capital](const TCharKey& Entry) { return Entry.Char == Capital; });
    return Found != CharKeys.end() ? Found->Button : nullptr;
}

QPalette KeyPalette(const QPalette& Window, TKeyGroup Group) {
    // Only Button and ButtonText are changed on a copy of the window's palette; Function keys keep
    // the window's own button face.
    QPalette Palette = Window;
    const QColor Button = Window.color(QPalette::Button);
    QColor Face = Button;
    QColor Text = Window.color(QPalette::ButtonText);
    switch (Group) {
    case TKeyGroup::Digit:
        Face = MixedColor(Button, Window.color(QPalette::Base), 0.6);
        break;
    case TKeyGroup::Operator:
        Face = MixedColor(Button, Window.color(QPalette::Highlight), 0.22);
        break;
    case TKeyGroup::Memory:
        Face = MixedColor(Button, QColor(0x2f, 0x85, 0x5a), 0.16);
        break;
    case TKeyGroup::Clear:
        Face = MixedColor(Button, QColor(0xc5, 0x30, 0x30), 0.24);
        break;
    case TKeyGroup::Equals:
        // Equals takes the highlight colours whole, both the face and the text, rather than a mix.
        Face = Window.color(QPalette::Highlight);
        Text = Window.color(QPalette::HighlightedText);
        break;
    case TKeyGroup::Function:
        break;
    }
    Palette.setColor(QPalette::Button, Face);
    Palette.setColor(QPalette::ButtonText, Text);
    return Palette;
}

QFont KeyFont(TKeyGroup Group) {
    QFont Font(QStringLiteral("Verdana"));
    Font.setBold(true);
    // Digit, Operator and Equals keys get DigitPoints; every other group gets KeyPoints.
    const bool Large =
        Group == TKeyGroup::Digit || Group == TKeyGroup::Operator || Group == TKeyGroup::Equals;
    Font.setPointSize(Large ? DigitPoints : KeyPoints);
    return Font;
}

} // namespace revizu
