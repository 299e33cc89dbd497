// The conversions page (module 50): the chosen measurement's units in a from grid and a to grid, the value
// typed (a number, an expression or a composite text such as feet and inches) and the converted value at
// once, with the decimals, a scale, the SI buttons, swaps, the pop-up calculator, a search box above each
// grid, hiding of units, the units counter and Copy. The conversion itself is TConversionState's; the
// page shows it and hands it the user's actions.
#pragma once

#include "General.Conversions.h"
#include "General.ConversionsPage.h"
#include "General.ModulePage.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;

namespace qor {
class TQORLabeledEdit;
class TQORLabeledSpinEdit;
class TQORSpinEdit;
} // namespace qor

namespace revizu {

class TLogPanel;
class TRatesBar;
class TUnitGrid;
class TUnitGridModel;

class TConversionsForm : public TModulePage, public IConversionsPage {
    Q_OBJECT

public:
    static constexpr int LogHeight = 210;
    // What Copy, Copy Result and the swaps of values say when there is no result (an error, a blank from
    // field).
    static constexpr const char* NoResultToCopyText = "There is no result to copy.";
    static constexpr const char* NoResultToSwapText = "There is no result to swap.";

    explicit TConversionsForm(QWidget* Parent);
    ~TConversionsForm() override;

    // IConversionsPage
    void LoadUnits(int UnitIndex) override;
    void UpdateHideLog() override;
    void UpdateFromValue() override;
    void DoConvert() override;
    int FromRowCount() const override;
    int ToRowCount() const override;
    int FromRow() const override;
    void SetFromRow(int Row) override;
    int ToRow() const override;
    void SetToRow(int Row) override;
    bool SelectUnits(int FromUnit, int ToUnit) override;
    void SetFromText(const QString& Text) override;
    void FocusFromValue() override;
    QString ConversionLine(bool Abbreviations) const override;

    void UpdatePreferences() override;
    void UpdateDecimals() override;
    // Records the selected rows into the preferences ("From List Index", "To List Index").
    void StorePreferences() override;

    void GetFromValue();
    void UpdateToValue();
    QString ValueToStr(double Value) const;
    void UpdateLayout();
    void UpdateFromToLbls();
    void UpdateLBHeights();
    void UpdateShowAbbrevBtn();
    void UpdateShowHideBtn();
    void UpdateUnitNo();
    void SearchFromGrid();
    void SearchToGrid();

    const TConversionState& State() const { return FState; }
    bool ShowHidden() const { return FShowHidden; }
    // Opens the hidden-units editor for a measurement; the Edit Hide button shows only while there is one.
    void SetHiddenUnitsEditor(std::function<void(qor::TQORMeasurement)> Editor);

    QToolBar* MainTB = nullptr;
    QToolButton* CopyBtn = nullptr;
    QToolButton* ClearBtn = nullptr;
    QToolButton* ShowAbbrevBtn = nullptr;
    QToolButton* ToggleHideBtn = nullptr;
    QToolButton* EditHideBtn = nullptr;
    QToolButton* HelpBtn = nullptr;
    QLabel* NoUnitsLbl = nullptr;
    // Shown only where they mean something: intervals for temperatures, fractions for inch units.
    QCheckBox* DifferenceCB = nullptr;
    QComboBox* FractionCB = nullptr;
    QMenu* ClearPM = nullptr;

    QWidget* HeaderPanel = nullptr;
    qor::TQORLabeledEdit* FromValue = nullptr;
    qor::TQORLabeledEdit* ToValue = nullptr;
    QToolButton* CalcBtn = nullptr;
    qor::TQORLabeledSpinEdit* DecimalPlacesSE = nullptr;
    QToolButton* SwapBtn = nullptr;
    QMenu* SwapPM = nullptr;
    qor::TQORSpinEdit* Scale1 = nullptr;
    QLabel* ColonLbl = nullptr;
    qor::TQORSpinEdit* Scale2 = nullptr;
    QLabel* ScaleLbl = nullptr;
    QToolButton* ResetScaleBtn = nullptr;

    QWidget* MainPanel = nullptr;
    QLabel* FromLbl = nullptr;
    QLabel* ToLbl = nullptr;
    QToolButton* FromSIBtn = nullptr;
    QToolButton* ToSIBtn = nullptr;
    QToolButton* FromHideBtn = nullptr;
    QToolButton* ToHideBtn = nullptr;
    QToolButton* UnitHelpBtn = nullptr;
    QLineEdit* FromSearch = nullptr;
    QLineEdit* ToSearch = nullptr;
    QToolButton* FromSearchBtn = nullptr;
    QToolButton* ToSearchBtn = nullptr;
    TUnitGrid* FromGrid = nullptr;
    TUnitGrid* ToGrid = nullptr;
    TRatesBar* RatesBar = nullptr; // above the grids while Currency is shown
    QMenu* FromPM = nullptr;
    QMenu* ToPM = nullptr;

    TLogPanel* LogPanel = nullptr;

protected:
    bool FromUnitIsComposite() const { return FState.FromIsComposite(); }
    bool ToUnitIsComposite() const { return FState.ToIsComposite(); }
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // One side of the page: its grid with what belongs to it.
    struct TSide {
        TUnitGrid* Grid;
        QLineEdit* Search;
        TGridSearch* Finder;
        bool From;
    };

    void CreateToolBar();
    void CreateHeader();
    void CreateMainPanel();
    void NameControls();
    QMenu* CreateGridMenu(TSide Side, const char* Name);
    void ConnectSide(TSide Side);
    TSide FromSide() { return {FromGrid, FromSearch, &FFromFinder, true}; }
    TSide ToSide() { return {ToGrid, ToSearch, &FToFinder, false}; }

    // The measurement and the units of the selected rows into the conversion; leaving a pair whose value
    // was typed counts it as used.
    void ReadSelection();
    // The pair on show joins the recent conversions, unless its conversion failed.
    void NoteUse();
    void UpdateDisplayOptions();
    void FromValueChange();
    void FromRowSelected();
    void ToRowSelected();
    void ScaleChange();
    void ApplyDecimals();
    void SwapUnitsAndValues();
    void SwapUnitsOnly();
    void SwapValuesOnly();
    void ExchangeRows();
    void ExchangeValues();
    void ResetScale();
    void GoToSI(TSide Side);
    void HideSelected(TSide Side);
    void Search(TSide Side);
    void SearchTyped(TSide Side);
    void CharTyped(TSide Side, const QString& Text);
    void ToggleHidden();
    void ToggleAbbrev();
    void EditHidden();
    void Clear();
    // The conversion line; an error copies nothing and says so at Copy.
    void Copy(bool Abbreviations);
    // The result alone, as shown or with every digit; an error copies nothing and says so at Copy.
    void CopyResult(bool FullPrecision);
    // False, and says so at Swap, when there is no result to put into the from field.
    bool CanSwapValues();
    void ShowCalculator();
    void ShowUnitHelp();
    void PlaceHeader();
    // "From " + the measurement's name + ":", and the same with "To ".
    QString FromCaption() const;
    QString ToCaption() const;

    TConversionState FState;
    TUnitGridModel* FUnits = nullptr;
    TGridSearch FFromFinder;
    TGridSearch FToFinder;
    qor::TQORMeasurement FMeasurement = qor::ectTemperature;
    QString FMeasurementName;
    int FUnitIndex = 0;
    bool FShowHidden = false;
    // A value was typed (or taken from the calculator) since the pair was last counted as used.
    bool FTyped = false;
    // Set while the page writes into its own controls, so their change notices do not act again.
    bool FUpdating = false;
    std::function<void(qor::TQORMeasurement)> FHiddenUnitsEditor;
};

} // namespace revizu
