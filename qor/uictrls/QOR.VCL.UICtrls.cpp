/*
 * Works out which colour an edit shows from the colour settings, and gathers the change notices of
 * the UI settings component. The component owns its four sections and routes each section's
 * OnChange to SectionChanged. While an update is open, a change only sets a flag, and the closing
 * EndUpdate sends one notice: first NotifyChanged, then OnChange. TQORUICtrlUpdate ties a
 * BeginUpdate and EndUpdate pair to a scope. The free Control functions return the control's own
 * options or colours when there is no component or its section is inactive.
 */
#include "QOR.VCL.UICtrls.h"

#include <optional>
#include <utility>

namespace qor {

namespace {

// A set colour, clDefault read as Default; none for clNone.
std::optional<TColor> Resolve(TColor Color, TColor Default) {
    // clNone gives no colour, so the caller moves on to its next rule instead of painting with it.
    if (Color == clNone) {
        return std::nullopt;
    }
    return Color == clDefault ? Default : Color;
}

} // namespace

TColor TQORColorSettings::BackgroundColor(const TQORControlState& State, TColor OwnColor) const {
    // A default-constructed options record supplies the colour that clDefault stands for.
    static const TQORColorOptions Defaults;
    // The order of the rows is the priority, and the first row that applies and has a colour wins.
    // For example, a disabled and focused control gets DisabledColor; if that is clNone and the
    // control is not read-only, it gets FocusColor.
    const std::pair<bool, std::optional<TColor>> Rules[] = {
        {!State.Enabled, Resolve(FOptions.DisabledColor, Defaults.DisabledColor)},
        {State.ReadOnly, Resolve(FOptions.ReadOnlyColor, Defaults.ReadOnlyColor)},
        {State.Focused, Resolve(FOptions.FocusColor, Defaults.FocusColor)},
        {State.MouseOver && FOptions.ShowHotTracking, Resolve(FOptions.HotColor, Defaults.HotColor)},
        {true, Resolve(FOptions.NormalColor, Defaults.NormalColor)},
    };
    for (const auto& [Applies, Color] : Rules) {
        if (Applies && Color) {
            return *Color;
        }
    }
    // Reached only when every row that applies resolved to clNone, including the always-applying
    // normal row.
    return OwnColor;
}

TColor TQORColorSettings::FontColor(int Sign, TColor OwnColor) const {
    static const TQORColorOptions Defaults;
    std::optional<TColor> Color;
    // A sign of 0, or any sign without ShowSignDifference, goes straight to the normal font
    // colour. A sign colour of clNone also falls back to it: -1 with NegativeFontColor clNone
    // shows NormalFontColor.
    if (FOptions.ShowSignDifference && Sign < 0) {
        Color = Resolve(FOptions.NegativeFontColor, Defaults.NegativeFontColor);
    } else if (FOptions.ShowSignDifference && Sign > 0) {
        Color = Resolve(FOptions.PositiveFontColor, Defaults.PositiveFontColor);
    }
    if (!Color) {
        Color = Resolve(FOptions.NormalFontColor, Defaults.NormalFontColor);
    }
    return Color.value_or(OwnColor);
}

// ---------------------------------------------------------------------------------------------------------

TQORUICtrl::TQORUICtrl()
    : FInputSettings(std::make_unique<TQORInputSettings>()),
      FColorSettings(std::make_unique<TQORColorSettings>()),
      FColorListSettings(std::make_unique<TQORColorListSettings>()),
      FCalcDlgSettings(std::make_unique<TQORCalcDlgSettings>()) {
    for (TQORBaseSection* Section : {static_cast<TQORBaseSection*>(FInputSettings.get()),
                                     static_cast<TQORBaseSection*>(FColorSettings.get()),
                                     static_cast<TQORBaseSection*>(FColorListSettings.get()),
                                     static_cast<TQORBaseSection*>(FCalcDlgSettings.get())}) {
        // The handler captures this; the sections are owned by the component and are destroyed
        // with it, so they cannot call back into a dead component.
        Section->OnChange = [this](TObject*) { SectionChanged(); };
    }
}

// The listeners learn of the end while the sections still exist.
TQORUICtrl::~TQORUICtrl() {
    Finalize();
}

void TQORUICtrl::Reset() {
    // The bracket turns the four section resets into at most one notice.
    BeginUpdate();
    FInputSettings->Reset();
    FColorSettings->Reset();
    FColorListSettings->Reset();
    FCalcDlgSettings->Reset();
    EndUpdate();
}

void TQORUICtrl::BeginUpdate() {
    ++FUpdateCount;
}

void TQORUICtrl::EndUpdate() {
    if (FUpdateCount == 0) {
        return;
    }
    // Only the outermost EndUpdate of nested pairs announces, and only if some section changed in
    // between. The flag is cleared before announcing so the next batch starts clean.
    if (--FUpdateCount == 0 && FChangedInUpdate) {
        FChangedInUpdate = false;
        Announce();
    }
}

void TQORUICtrl::SectionChanged() {
    if (Updating()) {
        FChangedInUpdate = true;
        return;
    }
    Announce();
}

void TQORUICtrl::Announce() {
    NotifyChanged();
    if (OnChange) {
        OnChange(this);
    }
}

TQORUICtrlUpdate::TQORUICtrlUpdate(TQORUICtrl* UICtrl) : FUICtrl(UICtrl) {
    if (FUICtrl != nullptr) {
        FUICtrl->BeginUpdate();
    }
}

TQORUICtrlUpdate::~TQORUICtrlUpdate() {
    if (FUICtrl != nullptr) {
        FUICtrl->EndUpdate();
    }
}

// ---------------------------------------------------------------------------------------------------------

TQORInputOptions ControlInputOptions(const TQORUICtrl* UICtrl) {
    if (UICtrl != nullptr && UICtrl->InputSettings()->Active()) {
        return UICtrl->InputSettings()->Options();
    }
    TQORInputOptions Options;
    Options.AllowThousandsSeparators = false;
    return Options;
}

TColor ControlBackgroundColor(const TQORUICtrl* UICtrl, const TQORControlState& State, TColor OwnColor) {
    if (UICtrl == nullptr || !UICtrl->ColorSettings()->Active()) {
        return OwnColor;
    }
    return UICtrl->ColorSettings()->BackgroundColor(State, OwnColor);
}

TColor ControlFontColor(const TQORUICtrl* UICtrl, int Sign, TColor OwnColor) {
    if (UICtrl == nullptr || !UICtrl->ColorSettings()->Active()) {
        return OwnColor;
    }
    return UICtrl->ColorSettings()->FontColor(Sign, OwnColor);
}

} // namespace qor
