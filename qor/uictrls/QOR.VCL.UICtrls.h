// The shared UI settings of the library's own controls: how the edits treat keys (input settings), which
// colours they show in each state (colour settings), and the options of the colour lists and of the
// calculator dialog. The controls consult a section only while it is active and repaint on the
// component's change notice.
#pragma once

#include "QOR.Classes.h"
#include "QOR.Colors.h"

#include <memory>
#include <string>

namespace qor {

// The key handling of the edits.
struct TQORInputOptions {
    bool AllowKbdNull = true;             // Ctrl+N makes the value null
    bool AllowThousandsSeparators = true; // the thousands separator may be typed in numeric edits
    bool EnterAsTab = false;              // Enter moves to the next control
    bool EnterDoesExit = false;           // Enter runs the leave processing and selects all text
    bool EscAsUndo = false;               // Escape undoes the typing
    bool ArrowsAsTab = false;             // Up and Down move to the previous and next control
    bool AutoThousands = false;           // separators are re-inserted while digits are typed
    bool NumPadDecimal = true;            // the keypad decimal key types the decimal separator
    bool NegativeToggle = false;          // "-" negates the value instead of inserting a sign

    bool operator==(const TQORInputOptions&) const = default;
};

// The colours of the edits. clNone skips a colour (the next rule applies); clDefault stands for the
// default given here.
struct TQORColorOptions {
    TColor NormalColor = clWindow;
    TColor FocusColor = TColor(0xE0FFFF);
    TColor HotColor = TColor(0xD4FF7F);
    TColor ReadOnlyColor = TColor(0xFFFFF0);
    TColor DisabledColor = clBtnFace;
    TColor NormalFontColor = clWindowText;
    TColor PositiveFontColor = clNavy;
    TColor NegativeFontColor = clRed;
    bool ShowHotTracking = false;
    bool ShowSignDifference = false;

    bool operator==(const TQORColorOptions&) const = default;
};

// A font by name, height in pixels and weight.
struct TQORFontInfo {
    std::string Name;
    int Pixels = 0;
    bool Bold = false;

    bool operator==(const TQORFontInfo&) const = default;
};

// The state of a control that decides its background.
struct TQORControlState {
    bool Enabled = true;
    bool ReadOnly = false;
    bool Focused = false;
    bool MouseOver = false;
};

class TQORInputSettings : public TQORBaseSection {
public:
    void Reset() override { WriteSetting(FOptions, TQORInputOptions{}); }
    const TQORInputOptions& Options() const { return FOptions; }

    bool AllowKbdNull() const { return FOptions.AllowKbdNull; }
    void SetAllowKbdNull(bool Value) { WriteSetting(FOptions.AllowKbdNull, Value); }
    bool AllowThousandsSeparators() const { return FOptions.AllowThousandsSeparators; }
    void SetAllowThousandsSeparators(bool Value) { WriteSetting(FOptions.AllowThousandsSeparators, Value); }
    bool EnterAsTab() const { return FOptions.EnterAsTab; }
    void SetEnterAsTab(bool Value) { WriteSetting(FOptions.EnterAsTab, Value); }
    bool EnterDoesExit() const { return FOptions.EnterDoesExit; }
    void SetEnterDoesExit(bool Value) { WriteSetting(FOptions.EnterDoesExit, Value); }
    bool EscAsUndo() const { return FOptions.EscAsUndo; }
    void SetEscAsUndo(bool Value) { WriteSetting(FOptions.EscAsUndo, Value); }
    bool ArrowsAsTab() const { return FOptions.ArrowsAsTab; }
    void SetArrowsAsTab(bool Value) { WriteSetting(FOptions.ArrowsAsTab, Value); }
    bool AutoThousands() const { return FOptions.AutoThousands; }
    void SetAutoThousands(bool Value) { WriteSetting(FOptions.AutoThousands, Value); }
    bool NumPadDecimal() const { return FOptions.NumPadDecimal; }
    void SetNumPadDecimal(bool Value) { WriteSetting(FOptions.NumPadDecimal, Value); }
    bool NegativeToggle() const { return FOptions.NegativeToggle; }
    void SetNegativeToggle(bool Value) { WriteSetting(FOptions.NegativeToggle, Value); }

private:
    TQORInputOptions FOptions;
};

class TQORColorSettings : public TQORBaseSection {
public:
    void Reset() override { WriteSetting(FOptions, TQORColorOptions{}); }
    const TQORColorOptions& Options() const { return FOptions; }

    TColor NormalColor() const { return FOptions.NormalColor; }
    void SetNormalColor(TColor Value) { WriteSetting(FOptions.NormalColor, Value); }
    TColor FocusColor() const { return FOptions.FocusColor; }
    void SetFocusColor(TColor Value) { WriteSetting(FOptions.FocusColor, Value); }
    TColor HotColor() const { return FOptions.HotColor; }
    void SetHotColor(TColor Value) { WriteSetting(FOptions.HotColor, Value); }
    TColor ReadOnlyColor() const { return FOptions.ReadOnlyColor; }
    void SetReadOnlyColor(TColor Value) { WriteSetting(FOptions.ReadOnlyColor, Value); }
    TColor DisabledColor() const { return FOptions.DisabledColor; }
    void SetDisabledColor(TColor Value) { WriteSetting(FOptions.DisabledColor, Value); }
    TColor NormalFontColor() const { return FOptions.NormalFontColor; }
    void SetNormalFontColor(TColor Value) { WriteSetting(FOptions.NormalFontColor, Value); }
    TColor PositiveFontColor() const { return FOptions.PositiveFontColor; }
    void SetPositiveFontColor(TColor Value) { WriteSetting(FOptions.PositiveFontColor, Value); }
    TColor NegativeFontColor() const { return FOptions.NegativeFontColor; }
    void SetNegativeFontColor(TColor Value) { WriteSetting(FOptions.NegativeFontColor, Value); }
    bool ShowHotTracking() const { return FOptions.ShowHotTracking; }
    void SetShowHotTracking(bool Value) { WriteSetting(FOptions.ShowHotTracking, Value); }
    bool ShowSignDifference() const { return FOptions.ShowSignDifference; }
    void SetShowSignDifference(bool Value) { WriteSetting(FOptions.ShowSignDifference, Value); }

    // The background for a control in State: disabled, read-only, focused, hot (with hot tracking), else
    // normal; a colour of clNone passes to the next rule, and OwnColor is left when none applies.
    TColor BackgroundColor(const TQORControlState& State, TColor OwnColor) const;
    // The font colour for a value of the given sign (-1, 0, +1); the sign counts only with
    // ShowSignDifference.
    TColor FontColor(int Sign, TColor OwnColor) const;

private:
    TQORColorOptions FOptions;
};

// The colour lists (colour combo boxes) of the library.
class TQORColorListSettings : public TQORBaseSection {
public:
    void Reset() override { WriteSetting(FShowHTMLColors, false); }
    // Whether the HTML colour names are offered beside the basic, further and system colours.
    bool ShowHTMLColors() const { return FShowHTMLColors; }
    void SetShowHTMLColors(bool Value) { WriteSetting(FShowHTMLColors, Value); }

private:
    bool FShowHTMLColors = false;
};

// The calculator dialog's value and memory displays.
class TQORCalcDlgSettings : public TQORBaseSection {
public:
    static inline const TQORFontInfo DefaultDisplayFont{.Name = "Tahoma", .Pixels = 11, .Bold = false};

    void Reset() override { WriteSetting(FDisplayFont, DefaultDisplayFont); }
    const TQORFontInfo& DisplayFont() const { return FDisplayFont; }
    void SetDisplayFont(const TQORFontInfo& Value) { WriteSetting(FDisplayFont, Value); }

private:
    TQORFontInfo FDisplayFont = DefaultDisplayFont;
};

// The shared UI settings component. Every effective change of a section reaches the registered
// components as a change notice and fires OnChange; between BeginUpdate and EndUpdate the changes are
// gathered into one notice at the end.
class TQORUICtrl : public TQORBaseComponent {
public:
    TQORUICtrl();
    ~TQORUICtrl() override;

    TQORInputSettings* InputSettings() const { return FInputSettings.get(); }
    TQORColorSettings* ColorSettings() const { return FColorSettings.get(); }
    TQORColorListSettings* ColorListSettings() const { return FColorListSettings.get(); }
    TQORCalcDlgSettings* CalcDlgSettings() const { return FCalcDlgSettings.get(); }

    // Every section back to its defaults, with one notice.
    void Reset() override;

    void BeginUpdate();
    // An EndUpdate without a BeginUpdate does nothing.
    void EndUpdate();
    bool Updating() const { return FUpdateCount > 0; }

    TNotifyEvent OnChange;

private:
    void SectionChanged();
    void Announce();

    std::unique_ptr<TQORInputSettings> FInputSettings;
    std::unique_ptr<TQORColorSettings> FColorSettings;
    std::unique_ptr<TQORColorListSettings> FColorListSettings;
    std::unique_ptr<TQORCalcDlgSettings> FCalcDlgSettings;
    int FUpdateCount = 0;
    bool FChangedInUpdate = false;
};

// Holds a batch update of a UI settings component for one scope (none when UICtrl is null).
class TQORUICtrlUpdate {
public:
    explicit TQORUICtrlUpdate(TQORUICtrl* UICtrl);
    TQORUICtrlUpdate(const TQORUICtrlUpdate&) = delete;
    TQORUICtrlUpdate& operator=(const TQORUICtrlUpdate&) = delete;
    ~TQORUICtrlUpdate();

private:
    TQORUICtrl* FUICtrl;
};

// What a control attached to UICtrl (or to none) uses. Without active input settings the edits behave as
// with the defaults, except that typing a thousands separator is not allowed.
TQORInputOptions ControlInputOptions(const TQORUICtrl* UICtrl);
// Without active colour settings a control shows its own colours.
TColor ControlBackgroundColor(const TQORUICtrl* UICtrl, const TQORControlState& State, TColor OwnColor);
TColor ControlFontColor(const TQORUICtrl* UICtrl, int Sign, TColor OwnColor);

} // namespace qor
