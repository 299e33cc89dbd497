// The conversions page's controls, their hints and their places: the tool bar, the header row of values,
// decimals, swap and scale, and the two grids under their labels, buttons and search boxes.
#include "General.DM.h"
#include "General.Grids.h"
#include "Module.Conversions.Grid.h"
#include "Module.Conversions.Log.h"
#include "Module.Conversions.Rates.h"
#include "Module.Conversions.h"
#include "QOR.Conversion.Fractions.h"
#include "QOR.Formatters.Numeric.h"
#include "QOR.VCL.Edits.Labeled.h"
#include "QOR.VCL.SpinEdits.h"
#include "Revizu.Accessible.h"
#include "Revizu.Pictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace revizu {

namespace {

// This is the space in pixels from a panel's edge to its outermost controls, and also the space
// below the header's lowest row.
constexpr int Margin = 6;
constexpr int Gap = 18;  // between the groups of a row, and between the grids
constexpr int Tight = 2; // between a field and its buttons
constexpr int LabelGap = 12;
// Each search box has this fixed width in pixels. UpdateFromToLbls subtracts it when working out
// how much room a side's label has.
constexpr int SearchWidth = 80;
// The spins are never narrower than these, and wider when the font needs it for their largest values.
constexpr int SpinWidth = 56;
// Each scale spin is at least this many pixels wide. PlaceHeader widens both spins when
// TConversionState::ScaleDigits digits need more room in the current font.
constexpr int ScaleWidth = 48;
// The decimals spin must fit this many digits. PlaceHeader uses WidthForDigits with it and takes
// the larger of that and SpinWidth.
constexpr int DecimalsDigits = 2;
// The swap button is this much wider than a square, to make room for its menu arrow.
constexpr int MenuArrowWidth = 14;
// A narrow page keeps the value fields this many digits wide, at any font.
constexpr int MinValueDigits = 7;
// Each value field grows with the page up to this many pixels, unless MinValueDigits already needs
// more, in which case the minimum wins.
constexpr int MaxValueWidth = 280;
// The grids show at least this many rows; a page with less room scrolls.
constexpr int MinGridRows = 3;

// Makes a picture-only button that is not flat. Its size is set later, when the layout places it
// as a square.
QToolButton* NewButton(QWidget* Parent, const char* Name, const char* Picture) {
    auto* Button = new QToolButton(Parent);
    Button->setObjectName(QString::fromLatin1(Name));
    Button->setIcon(RevizuPicture(QString::fromLatin1(Picture)));
    Button->setAutoRaise(false);
    return Button;
}

// Tool-bar buttons are flat with the caption beside the picture. UpdateLayout may later switch
// them to picture only.
QToolButton* NewToolBarButton(QToolBar* Bar, const char* Name, const char* Picture, const char* Caption) {
    QToolButton* Button = NewButton(Bar, Name, Picture);
    Button->setText(QString::fromLatin1(Caption));
    Button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Button->setAutoRaise(true);
    Bar->addWidget(Button);
    return Button;
}

QLabel* NewLabel(QWidget* Parent, const char* Name, const QString& Text = {}) {
    auto* Label = new QLabel(Text, Parent);
    Label->setObjectName(QString::fromLatin1(Name));
    // Measurement names come from the catalogue: plain text.
    Label->setTextFormat(Qt::PlainText);
    return Label;
}

QLineEdit* NewSearch(QWidget* Parent, const char* Name) {
    auto* Search = new QLineEdit(Parent);
    Search->setObjectName(QString::fromLatin1(Name));
    Search->setPlaceholderText(QStringLiteral("Search"));
    Search->setClearButtonEnabled(false);
    return Search;
}

// The scale spin takes its range from TConversionState, allows no negatives and starts at 1, so a
// new page scales 1:1.
qor::TQORSpinEdit* NewScale(QWidget* Parent, const char* Name) {
    auto* Scale = new qor::TQORSpinEdit(Parent);
    Scale->setObjectName(QString::fromLatin1(Name));
    Scale->SetMinValue(TConversionState::MinScale);
    Scale->SetMaxValue(TConversionState::MaxScale);
    Scale->SetAllowNegatives(false);
    Scale->SetAlignment(Qt::AlignCenter);
    Scale->SetValue(1);
    return Scale;
}

// Places Button as a Side by Side square with its top-left corner at Left, Top.
void PlaceSquare(QWidget* Button, int Left, int Top, int Side) {
    Button->setGeometry(Left, Top, Side, Side);
}

// Label shows Caption, cut to Room pixels with an ellipsis when it is longer; the whole caption is then its
// tip.
void FitLabel(QLabel* Label, const QString& Caption, int Room) {
    const QFontMetrics Metrics(Label->font());
    // A negative room is clamped to zero before eliding, so a page too narrow for the label never
    // passes a negative width.
    const QString Shown = Metrics.elidedText(Caption, Qt::ElideRight, std::max(Room, 0));
    Label->setText(Shown);
    // The tip is cleared when nothing was cut, so a short caption shows no tip that only repeats
    // it.
    Label->setToolTip(Shown == Caption ? QString() : Caption);
    // The label is resized to its shown text, because UpdateFromToLbls places the next buttons
    // from this width.
    Label->adjustSize();
}

int RightOf(const QWidget* Widget) {
    return Widget->x() + Widget->width();
}

int BottomOf(const QWidget* Widget) {
    return Widget->y() + Widget->height();
}

} // namespace

// Builds the tool bar in this order: Copy with its drop-down menu, Clear, the three display
// toggles, Help, and then a label that takes the rest of the bar.
void TConversionsForm::CreateToolBar() {
    MainTB = new QToolBar(this);
    MainTB->setObjectName(QStringLiteral("MainTB"));
    MainTB->setMovable(false);
    MainTB->setFloatable(false);
    MainTB->setIconSize(QSize(20, 20));
    CopyBtn = NewToolBarButton(MainTB, "CopyBtn", "Copy24", "Copy");
    // Although the menu is named ClearPM, it belongs to the Copy button. It copies with unit names
    // or abbreviations, or copies the result alone.
    ClearPM = new QMenu(CopyBtn);
    ClearPM->setObjectName(QStringLiteral("ClearPM"));
    ClearPM->addAction(QStringLiteral("Use Unit Names"), this, [this] { Copy(false); });
    ClearPM->addAction(QStringLiteral("Use Unit Abbrev"), this, [this] { Copy(true); });
    ClearPM->addSeparator();
    // The main window's key table presses these; the text after the tab only shows the key.
    ClearPM->addAction(QStringLiteral("Copy Result\tCtrl+Shift+C"), this, [this] { CopyResult(false); })
        ->setObjectName(QStringLiteral("ResultItem"));
    ClearPM
        ->addAction(QStringLiteral("Copy Result (Full Precision)\tCtrl+Alt+C"), this,
                    [this] { CopyResult(true); })
        ->setObjectName(QStringLiteral("FullResultItem"));
    CopyBtn->setMenu(ClearPM);
    // With MenuButtonPopup, the button's main part does its own click and only the arrow opens the
    // menu.
    CopyBtn->setPopupMode(QToolButton::MenuButtonPopup);
    ClearBtn = NewToolBarButton(MainTB, "ClearBtn", "Clear24", "Clear");
    MainTB->addSeparator();
    ShowAbbrevBtn = NewToolBarButton(MainTB, "ShowAbbrevBtn", "Abbrev24", "Hide Abbrev");
    ToggleHideBtn = NewToolBarButton(MainTB, "ToggleHideBtn", "Show24", "Show Hidden");
    EditHideBtn = NewToolBarButton(MainTB, "EditHideBtn", "EditList24", "Edit Hide");
    MainTB->addSeparator();
    HelpBtn = NewToolBarButton(MainTB, "HelpBtn", "Help24", "Help");
    NoUnitsLbl = NewLabel(MainTB, "NoUnitsLbl");
    NoUnitsLbl->setAlignment(Qt::AlignCenter);
    // The expanding policy makes the label fill whatever width the buttons leave, and its text is
    // centred in that space.
    NoUnitsLbl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    MainTB->addWidget(NoUnitsLbl);
}

// Creates the header row's controls. Their positions and sizes are set later by PlaceHeader, which
// may put them on one row or two.
void TConversionsForm::CreateHeader() {
    HeaderPanel = new QWidget(this);
    HeaderPanel->setObjectName(QStringLiteral("HeaderPanel"));
    FromValue = new qor::TQORLabeledEdit(HeaderPanel);
    FromValue->setObjectName(QStringLiteral("FromValue"));
    FromValue->EditLabel()->SetCaption(QStringLiteral("From:"));
    FromValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FromValue->setPlaceholderText(QStringLiteral("Enter Value to Convert from"));
    CalcBtn = NewButton(HeaderPanel, "CalcBtn", "Calculator24");
    ToValue = new qor::TQORLabeledEdit(HeaderPanel);
    ToValue->setObjectName(QStringLiteral("ToValue"));
    ToValue->EditLabel()->SetCaption(QStringLiteral("To:"));
    ToValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Read-only, yet in the Tab cycle: the result is what the user came for, and a screen reader reaches
    // it only there (its text can be selected and copied).
    ToValue->SetReadOnly(true);
    // StrongFocus puts the read-only result into the Tab order as well as making it reachable by
    // click.
    ToValue->setFocusPolicy(Qt::StrongFocus);
    DecimalPlacesSE = new qor::TQORLabeledSpinEdit(HeaderPanel);
    DecimalPlacesSE->setObjectName(QStringLiteral("DecimalPlacesSE"));
    DecimalPlacesSE->EditLabel()->SetCaption(QStringLiteral("Decimals"));
    DecimalPlacesSE->SetMinValue(0);
    DecimalPlacesSE->SetMaxValue(qor::TQORFloatFormatter::MaxDecimalPlaces);
    DecimalPlacesSE->SetPageStep(4);
    DecimalPlacesSE->SetAllowNegatives(false);
    DecimalPlacesSE->SetAlignment(Qt::AlignCenter);
    // Decimals start at 4 and run from 0 to the formatter's maximum. Page Up and Page Down move by
    // 4.
    DecimalPlacesSE->SetValue(4);
    SwapBtn = NewButton(HeaderPanel, "SwapBtn", "Swap24");
    SwapPM = new QMenu(SwapBtn);
    SwapPM->setObjectName(QStringLiteral("SwapPM"));
    SwapPM->addAction(QStringLiteral("Swap Units and Values"), this, [this] { SwapUnitsAndValues(); });
    SwapPM->addAction(QStringLiteral("Swap Units Only"), this, [this] { SwapUnitsOnly(); });
    SwapPM->addAction(QStringLiteral("Swap Values Only"), this, [this] { SwapValuesOnly(); });
    SwapBtn->setMenu(SwapPM);
    // The Swap button works like Copy: a click on its main part does its own action, and its arrow
    // opens the three swap choices.
    SwapBtn->setPopupMode(QToolButton::MenuButtonPopup);
    Scale1 = NewScale(HeaderPanel, "Scale1");
    ColonLbl = NewLabel(HeaderPanel, "ColonLbl", QStringLiteral(":"));
    Scale2 = NewScale(HeaderPanel, "Scale2");
    ScaleLbl = NewLabel(HeaderPanel, "ScaleLbl", QStringLiteral("Scale"));
    ResetScaleBtn = NewButton(HeaderPanel, "ResetScaleBtn", "ResetScale24");
}

// Creates the lower panel: the two side labels with their buttons and search boxes, the display
// options, the rates bar and the two unit grids.
void TConversionsForm::CreateMainPanel() {
    MainPanel = new QWidget(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    FromLbl = NewLabel(MainPanel, "FromLbl");
    ToLbl = NewLabel(MainPanel, "ToLbl");
    FromSIBtn = NewButton(MainPanel, "FromSIBtn", "SIUnit24");
    ToSIBtn = NewButton(MainPanel, "ToSIBtn", "SIUnit24");
    FromHideBtn = NewButton(MainPanel, "FromHideBtn", "Hide24");
    ToHideBtn = NewButton(MainPanel, "ToHideBtn", "Hide24");
    UnitHelpBtn = NewButton(MainPanel, "UnitHelpBtn", "UnitHelp");
    // The display options sit at the right of the to grid's row; at most one of them shows at a time.
    DifferenceCB = new QCheckBox(QStringLiteral("Difference"), MainPanel);
    DifferenceCB->setObjectName(QStringLiteral("DifferenceCB"));
    FractionCB = new QComboBox(MainPanel);
    FractionCB->setObjectName(QStringLiteral("FractionCB"));
    // The first choice, with data 0, shows decimal inches. Each denominator after it adds one
    // choice, such as "1/16 in" with data 16.
    FractionCB->addItem(QStringLiteral("0.00 in"), 0);
    for (const int Denominator : qor::QORFractionDenominators)
        FractionCB->addItem(QStringLiteral("1/%1 in").arg(Denominator), Denominator);
    FromSearch = NewSearch(MainPanel, "FromSearch");
    ToSearch = NewSearch(MainPanel, "ToSearch");
    FromSearchBtn = NewButton(MainPanel, "FromSearchBtn", "Search24");
    ToSearchBtn = NewButton(MainPanel, "ToSearchBtn", "Search24");
    // Both grids share the single model FUnits, so they list the same units in the same order.
    FUnits = new TUnitGridModel(this);
    FromGrid = new TUnitGrid(MainPanel, "FromGrid", FUnits);
    ToGrid = new TUnitGrid(MainPanel, "ToGrid", FUnits);
    // Each side gets its own context menu, bound to that side's grid.
    FromPM = CreateGridMenu(FromSide(), "FromPM");
    ToPM = CreateGridMenu(ToSide(), "ToPM");
    RatesBar = new TRatesBar(MainPanel);
    // The rates bar starts hidden. UpdateLayout makes room for it only while it is visible.
    RatesBar->hide();
    connect(RatesBar, &TRatesBar::RatesChanged, this, [this] {
        // New rates trigger a new conversion only while the page shows currency. For any other
        // measurement they change nothing shown.
        if (FMeasurement == qor::ectCurrency)
            DoConvert();
    });
    // A change in the bar's text can change the height it needs, so the page is laid out again.
    connect(RatesBar, &TRatesBar::TextChanged, this, &TConversionsForm::UpdateLayout);
}

void TConversionsForm::NameControls() {
    // The two sides have the same buttons, and the tool bar and the log both a Copy and a Clear: a screen
    // reader tells them apart by these names (their captions and tips stay as they are).
    const struct {
        QWidget* Control;
        const char* Name;
    } Names[] = {
        {FromSIBtn, "From: go to the primary SI unit"},
        {ToSIBtn, "To: go to the primary SI unit"},
        {FromHideBtn, "From: hide the selected unit"},
        {ToHideBtn, "To: hide the selected unit"},
        {FromSearch, "From: search the units for a text"},
        {ToSearch, "To: search the units for a text"},
        {FromSearchBtn, "From: find the next unit that contains the search text"},
        {ToSearchBtn, "To: find the next unit that contains the search text"},
        {FromGrid, "From: units"},
        {ToGrid, "To: units"},
        {CopyBtn, "Copy the conversion"},
        {ClearBtn, "Clear all fields"},
    };
    // The names are converted as UTF-8, the same way the hints are.
    for (const auto& Entry : Names)
        Entry.Control->setAccessibleName(QString::fromUtf8(Entry.Name));
}

// The menu is a child of the grid, so it goes away with it. Side is captured by value, so each
// action acts on the side it was made for.
QMenu* TConversionsForm::CreateGridMenu(TSide Side, const char* Name) {
    auto* Menu = new QMenu(Side.Grid);
    Menu->setObjectName(QString::fromLatin1(Name));
    Menu->addAction(RevizuPicture(QStringLiteral("SIUnit24")), QStringLiteral("Go To SI Unit"), this,
                    [this, Side] { GoToSI(Side); });
    Menu->addAction(RevizuPicture(QStringLiteral("Hide24")), QStringLiteral("Hide Selected Unit"), this,
                    [this, Side] { HideSelected(Side); });
    Menu->addAction(RevizuPicture(QStringLiteral("UnitHelp")), QStringLiteral("Help on these Units"), this,
                    [this] { ShowUnitHelp(); });
    // The position arrives in the viewport's coordinates, so it is mapped to the screen through
    // the viewport and not through the grid.
    connect(Side.Grid, &QWidget::customContextMenuRequested, Menu,
            [Menu, Grid = Side.Grid](const QPoint& Pos) { Menu->popup(Grid->viewport()->mapToGlobal(Pos)); });
    return Menu;
}

void TConversionsForm::UpdatePreferences() {
    const TRevizuLook Look = GeneralDM->Look();
    setFont(Look.Font());
    LogPanel->UpdatePreferences();
    for (TUnitGrid* Grid : {FromGrid, ToGrid}) {
        ApplyGridPreferences(Grid);
        // A grid that already has focus is recoloured now, so its focus colour follows the new
        // look without waiting for a focus change.
        if (Grid->hasFocus())
            ColourGridFocused(Grid);
    }
    FUnits->SetFont(Look.Font());
    QFont Bold = Look.Font();
    Bold.setBold(true);
    for (QLabel* Label : {FromLbl, ToLbl, ColonLbl})
        Label->setFont(Bold);
    QFont Counter = Look.Font(1);
    Counter.setBold(true);
    // The units counter in the tool bar uses the look's Font(1) in bold, not the page font.
    NoUnitsLbl->setFont(Counter);
    Look.PaintReadOnly(ToValue);

    const struct {
        QWidget* Control;
        const char* Hint;
    } Hints[] = {
        {FromValue,
         "Value to convert from.<br>May contain Expressions though normally not with Mixed Units."},
        {ToValue, "Resultant Value."},
        {CalcBtn, "Popup Calculator.<br>ShortCut: [Ctrl-F2]"},
        {DecimalPlacesSE, "Decimal Places to be shown."},
        {SwapBtn, "Swap Units and/or Values.<br>ShortCut: [Ctrl-F3]<br>ShortCut: [Shift-F3]   shows the Drop "
                  "Down Menu,"},
        {Scale1, "Scale Conversion From"},
        {Scale2, "Scale Conversion To"},
        {ResetScaleBtn, "Reset Scale to 1:1<br>ShortCut: [Ctrl-F4]"},
        {FromSIBtn, "Go to the primary <b>SI</b> unit.<br>ShortCut: [Ctrl-F5]"},
        {ToSIBtn, "Go to the primary <b>SI</b> unit.<br>ShortCut: [Ctrl-F6]"},
        {FromHideBtn, "Hide unit that is selected below.<br>ShortCut: [Ctrl-F7]"},
        {ToHideBtn, "Hide unit that is selected below.<br>ShortCut: [Ctrl-F8]"},
        {UnitHelpBtn, "Show Unit Help for this Measurement.<br>ShortCut: [Ctrl-F1]"},
        {FromSearch, "Search for this Text in the Grid Below"},
        {ToSearch, "Search for this Text in the Grid Below"},
        {FromSearchBtn, "Find the Next Entry that contains the Search Text.<br>ShortCut: [Ctrl-F9]"},
        {ToSearchBtn, "Find the Next Entry that contains the Search Text.<br>ShortCut: [Ctrl-F10]"},
        {FromGrid, "Unit of Measurement to Convert from."},
        {ToGrid, "Unit of Measurement to Convert to."},
        {ClearBtn, "<b>Clears</b> all fields.<br>ShortCut: [Alt-L]"},
        {CopyBtn,
         "Copies the current conversion<br>ShortCut: [Ctrl-C]<br>Shortcut: [Alt-C] show the Drop Down "
         "Menu.<br>The result alone: [Ctrl-Shift-C], with full precision: [Ctrl-Alt-C]"},
        {HelpBtn, "Open <b>Help.</b><br>ShortCut: [F1]"},
        {ToggleHideBtn, "Toggle whether Hidden units are visible.<br>ShortCut: [Alt-H]"},
        {EditHideBtn, "Brings up Hide Unit Dialog.<br>ShortCut: [Alt-E]"},
        {DifferenceCB,
         "Convert temperature <b>differences</b> (intervals), not readings:<br>10 °C is 18 °F."},
        {FractionCB, "Show inches as the nearest fraction of an inch.<br>≈ marks a rounded fraction."},
        {ShowAbbrevBtn, "Toggle showing of <b>Abbreviations</b>.<br>ShortCut: [Alt-T]"},
    };
    for (const auto& Entry : Hints)
        SetHint(Entry.Control, QString::fromUtf8(Entry.Hint), Look.ShowHints);
    setToolTip(Look.Hint(QStringLiteral("Perform Conversions")));
    // A new font changes every size the layout is built from, so the whole page is laid out again.
    UpdateLayout();
}

void TConversionsForm::resizeEvent(QResizeEvent* Event) {
    // The base class handles the resize first, and then the controls are placed for the new width.
    TModulePage::resizeEvent(Event);
    UpdateLayout();
}

void TConversionsForm::PlaceHeader() {
    // Side is the value edit's preferred height. Every header field is fixed to it, and every
    // square button is Side by Side, so the row lines up.
    const int Side = FromValue->sizeHint().height();
    for (QWidget* Field : {static_cast<QWidget*>(FromValue), static_cast<QWidget*>(ToValue),
                           static_cast<QWidget*>(DecimalPlacesSE), static_cast<QWidget*>(Scale1),
                           static_cast<QWidget*>(Scale2)})
        Field->setFixedHeight(Side);
    ColonLbl->adjustSize();
    ScaleLbl->adjustSize();
    const int DecimalsWidth = std::max(SpinWidth, DecimalPlacesSE->WidthForDigits(DecimalsDigits));
    const int ScaleFieldWidth = std::max(ScaleWidth, Scale1->WidthForDigits(TConversionState::ScaleDigits));
    // Fixed adds up every width in a one-row header except the two value fields: margins, four
    // gaps, the calc and reset squares, decimals, swap with its arrow, and both scale spins. The 8
    // is the 4 px on each side of the colon.
    const int Fixed = Margin + Tight + Side + 3 * Gap + DecimalsWidth + Side + MenuArrowWidth + Gap +
                      2 * ScaleFieldWidth + 8 + ColonLbl->width() + Tight + Side + Margin;
    // This is the width of seven '0' digits in the edit's font; at 8 px per digit it comes to 56
    // px.
    const int MinValueWidth = FromValue->fontMetrics().horizontalAdvance(QLatin1Char('0')) * MinValueDigits;
    // A page too narrow for the whole row (a large font) puts decimals, swap and scale on a second row.
    const bool TwoRows = HeaderPanel->width() - Fixed < 2 * MinValueWidth;
    // On two rows the first row holds only From, the calc button and To. That row needs both
    // margins, the Tight after From, the calc square and one gap.
    const int RowFixed = TwoRows ? Margin + Tight + Side + Gap + Margin : Fixed;
    // Each value field gets half of what is left, held between the minimum and 280 px. For
    // example, 900 − 450 gives 225 px each, while 1400 − 450 would give 475, which is cut to 280.
    const int ValueWidth = std::clamp((HeaderPanel->width() - RowFixed) / 2, MinValueWidth,
                                      std::max(MinValueWidth, MaxValueWidth));

    FromValue->resize(ValueWidth, Side);
    FromValue->SetLeftIncl(Margin);
    FromValue->SetTopIncl(Margin);
    PlaceSquare(CalcBtn, RightOf(FromValue) + Tight, FromValue->y(), Side);
    ToValue->setGeometry(RightOf(CalcBtn) + Gap, FromValue->y(), ValueWidth, Side);
    if (TwoRows) {
        DecimalPlacesSE->resize(DecimalsWidth, Side);
        DecimalPlacesSE->SetLeftIncl(Margin);
        // On the second row, decimals start at the left margin, one Margin below the value fields.
        DecimalPlacesSE->SetTopIncl(BottomOf(FromValue) + Margin);
    } else {
        DecimalPlacesSE->setGeometry(RightOf(ToValue) + Gap, FromValue->y(), DecimalsWidth, Side);
    }
    // Swap and scale follow the decimals on whichever row the decimals landed.
    const int Top = DecimalPlacesSE->y();
    SwapBtn->setGeometry(RightOf(DecimalPlacesSE) + Gap, Top, Side + MenuArrowWidth, Side);
    Scale1->setGeometry(RightOf(SwapBtn) + Gap, Top, ScaleFieldWidth, Side);
    ColonLbl->move(RightOf(Scale1) + 4, Top + (Side - ColonLbl->height()) / 2);
    Scale2->setGeometry(RightOf(ColonLbl) + 4, Top, ScaleFieldWidth, Side);
    const int ScaleSpan = RightOf(Scale2) - Scale1->x();
    // The Scale label is centred over the span from Scale1 to Scale2 and sits Tight above them. A
    // 110 px span with a 40 px label puts the label 35 px in from Scale1.
    ScaleLbl->move(Scale1->x() + (ScaleSpan - ScaleLbl->width()) / 2, Top - Tight - ScaleLbl->height());
    PlaceSquare(ResetScaleBtn, RightOf(Scale2) + Tight, Top, Side);
    // The panel's height follows its lowest row, so it grows when the header wraps onto a second
    // row.
    HeaderPanel->setFixedHeight(BottomOf(DecimalPlacesSE) + Margin);
}

void TConversionsForm::UpdateLayout() {
    // FromGrid is null until CreateMainPanel has run, and layout requests can arrive before that,
    // so they are ignored until then.
    if (FromGrid == nullptr)
        return;
    // A narrow page shows the tool bar's buttons without their captions (their tips still name them).
    for (const Qt::ToolButtonStyle Style : {Qt::ToolButtonTextBesideIcon, Qt::ToolButtonIconOnly}) {
        for (QToolButton* Button : {CopyBtn, ClearBtn, ShowAbbrevBtn, ToggleHideBtn, EditHideBtn, HelpBtn})
            Button->setToolButtonStyle(Style);
        if (MainTB->sizeHint().width() <= width())
            break;
    }
    PlaceHeader();
    // Each grid gets half the panel width less 24, which is Margin plus Gap, and never less than
    // 0. For a 1000 px panel each grid is 488 px, and the to grid starts at x 506.
    const int W = std::max((MainPanel->width() - 24) / 2, 0);
    FromGrid->move(Margin, 0);
    ToGrid->move(W + Gap, 0);
    // The widths are set before UpdateFromToLbls because the labels' room comes from the grid
    // widths. The heights are set last, once the top is known.
    FromGrid->resize(W, FromGrid->height());
    ToGrid->resize(W, ToGrid->height());
    UpdateFromToLbls();
    // The grids start below the label row, or below an option that took a row of its own,
    // whichever is lower.
    int GridsTop = BottomOf(FromSIBtn);
    for (QWidget* Option : {static_cast<QWidget*>(DifferenceCB), static_cast<QWidget*>(FractionCB)}) {
        if (!Option->isHidden())
            GridsTop = std::max(GridsTop, BottomOf(Option));
    }
    // While it is shown, the rates bar spans both grids above them and is as tall as its text
    // needs at that width.
    if (!RatesBar->isHidden()) {
        const int Width = RightOf(ToGrid) - Margin;
        RatesBar->setGeometry(Margin, GridsTop + Tight, Width,
                              std::max(RatesBar->heightForWidth(Width), RatesBar->sizeHint().height()));
        GridsTop = BottomOf(RatesBar);
    }
    FromGrid->move(Margin, GridsTop + Tight);
    // This keeps MinGridRows rows and the frames visible. Grids at y 40 with 20 px rows and a 1 px
    // frame need 40 + 60 + 2 + 6 = 108 px.
    MainPanel->setMinimumHeight(FromGrid->y() +
                                MinGridRows * FromGrid->verticalHeader()->defaultSectionSize() +
                                2 * FromGrid->frameWidth() + Margin);
    ToGrid->move(W + Gap, FromGrid->y());
    // The heights must be set after the grids' final y, because each grid fills from its top to
    // the panel's bottom.
    UpdateLBHeights();

    const QStyle* Style = FromGrid->style();
    // The column room is the grid's width less the scroll bar, both frame edges and 3 px.
    const int Columns = W - 3 - Style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FromGrid) -
                        2 * FromGrid->frameWidth();
    const bool Abbrev = GeneralDM->Preferences.ShowAbbrev;
    // With abbreviations shown, the name takes three quarters and the abbreviation the rest; 400
    // px splits into 300 and 100. Without them, the name takes it all and the abbreviation column
    // is 0.
    const int Name = Abbrev ? Columns * 3 / 4 : Columns;
    for (TUnitGrid* Grid : {FromGrid, ToGrid})
        Grid->SetColumnWidths(Name, Abbrev ? Columns - Name : 0);
}

void TConversionsForm::UpdateFromToLbls() {
    const int Side = FromValue->sizeHint().height();
    // What follows a label on its grid's width: the SI and hide buttons, the search box with its button,
    // and on the from side the unit help. A label longer than the room left ends in an ellipsis.
    const int Buttons = LabelGap + 3 * (Side + Tight) + SearchWidth;
    FitLabel(FromLbl, FromCaption(), FromGrid->width() - Buttons - Tight - Side);
    FitLabel(ToLbl, ToCaption(), ToGrid->width() - Buttons);
    // The SI button follows the label's fitted width, so a short measurement name pulls the
    // buttons left.
    PlaceSquare(FromSIBtn, FromGrid->x() + FromLbl->width() + LabelGap, Margin, Side);
    // The label's bottom edge lines up with the bottom of the buttons beside it.
    FromLbl->move(FromGrid->x(), BottomOf(FromSIBtn) - FromLbl->height());
    PlaceSquare(FromHideBtn, RightOf(FromSIBtn) + Tight, Margin, Side);
    // The unit-help button is pinned to the right edge of the from grid, whatever the label's
    // length.
    PlaceSquare(UnitHelpBtn, RightOf(FromGrid) - Side, Margin, Side);
    FromSearch->setGeometry(RightOf(FromHideBtn) + Tight, Margin, SearchWidth, Side);
    PlaceSquare(FromSearchBtn, RightOf(FromSearch) + Tight, Margin, Side);

    // The to label shares the from label's y, so both sides line up.
    ToLbl->move(ToGrid->x(), FromLbl->y());
    PlaceSquare(ToSIBtn, RightOf(ToLbl) + LabelGap, Margin, Side);
    PlaceSquare(ToHideBtn, RightOf(ToSIBtn) + Tight, Margin, Side);
    ToSearch->setGeometry(RightOf(ToHideBtn) + Tight, Margin, SearchWidth, Side);
    PlaceSquare(ToSearchBtn, RightOf(ToSearch) + Tight, Margin, Side);
    for (QWidget* Option : {static_cast<QWidget*>(DifferenceCB), static_cast<QWidget*>(FractionCB)}) {
        const int Width = Option->sizeHint().width();
        // The option is right-aligned with the to grid, but it never starts closer than Gap to the
        // search button.
        const int Left = std::max(RightOf(ToGrid) - Width, RightOf(ToSearchBtn) + Gap);
        // Without room beside the search (a large font), the option takes a row of its own above the grid.
        if (Left + Width <= RightOf(ToGrid))
            Option->setGeometry(Left, Margin, Width, Side);
        else
            Option->setGeometry(ToGrid->x(), BottomOf(ToSIBtn) + Tight, Width, Side);
    }
}

QString TConversionsForm::FromCaption() const {
    // The measurement name is inserted unchanged, so a measurement named Length gives "From
    // Length:".
    return QStringLiteral("From %1:").arg(FMeasurementName);
}

QString TConversionsForm::ToCaption() const {
    return QStringLiteral("To %1:").arg(FMeasurementName);
}

void TConversionsForm::UpdateLBHeights() {
    // The height runs from the grid's top to the panel's bottom, less Margin, and never goes below
    // 0.
    const int Height = std::max(MainPanel->height() - FromGrid->y() - Margin, 0);
    FromGrid->resize(FromGrid->width(), Height);
    ToGrid->resize(ToGrid->width(), Height);
}

} // namespace revizu
