#include "Module.GeometryPage.h"

#include "General.DM.h"
#include "General.Grids.h"
#include "Revizu.Pictures.h"

#include "QOR.Formatters.Components.h"
#include "QOR.VCL.SpinEdits.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace revizu {

namespace {

constexpr int CaptionExtraPoints = 2;
constexpr int Margin = 6;
constexpr int Gap = 12;
constexpr int FieldGap = 6;
constexpr int GroupGap = 18;
constexpr int ButtonGap = 2;
constexpr int NoteGap = 4;
// The characters a field shows whole: a value with 15 decimals and its separators up to hundreds of
// millions. A longer value is shown in the scientific form rather than lose its leading digits.
constexpr int FieldDigits = 28;
// QLineEdit's own margin between its frame and its text.
constexpr int LineEditMargin = 2;
constexpr int SpinDigits = 5;
constexpr int DecimalsPageStep = 4;

QLabel* NewLabel(QWidget* Parent, const char* Name, const char* Text) {
    auto* Label = new QLabel(QString::fromUtf8(Text), Parent);
    Label->setObjectName(QString::fromLatin1(Name));
    return Label;
}

} // namespace

TGeometryPage::TGeometryPage(QWidget* Parent, int HelpTopic, const QString& Caption,
                             const QString& HeaderPicture, const QString& Hint,
                             std::span<const TGeometryField> Fields, int FirstGroup,
                             const TGeometryGroup& Group, const QString& Picture)
    : TToolPage(Parent, HelpTopic, Caption, HeaderPicture, Hint), FFields(Fields.begin(), Fields.end()),
      FFirstGroup(FirstGroup), FPicture(Picture) {
    ClearBtn = AddToolButton("ClearBtn", QStringLiteral("Clear"), QStringLiteral("Clear24"),
                             QStringLiteral("<b>Clear</b> all Entries.<br>ShortCut: [Alt-L]"));
    connect(ClearBtn, &QToolButton::clicked, this, &TGeometryPage::ClearBtnClick);

    FCanvas = new QWidget;
    Body()->addWidget(NewScrollingBody(FCanvas, this));
    OneValueLbl = NewLabel(FCanvas, "OneValueLbl", "Enter one value and the rest will be evaluated");
    GroupLbl = NewLabel(FCanvas, Group.CaptionName, Group.Caption);
    InclLbl = NewLabel(FCanvas, Group.InclName, Group.Incl);
    ExclLbl = NewLabel(FCanvas, Group.ExclName, Group.Excl);

    qor::TQORFormatter* Formatter = &GeneralDM->DefFormatter();
    qor::TQORUICtrl* UICtrl = &GeneralDM->DefUICtrl();
    for (int Index = 0; Index < int(FFields.size()); ++Index) {
        const TGeometryField& Info = FFields[size_t(Index)];
        auto* Edit = new TGeometryEdit(FCanvas);
        Edit->setObjectName(QString::fromLatin1(Info.Name));
        Edit->SetLabelPosition(qor::elpLeft);
        Edit->EditLabel()->SetCaption(QString::fromUtf8(Info.Label));
        Edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Edit->setToolTip(QString::fromUtf8(Info.Hint));
        Edit->SetFormatter(Formatter);
        Edit->SetUICtrl(UICtrl);
        Edit->SetCalculator(&GeneralDM->QORCalculator());
        Edit->SetMaxTextLength(FieldDigits);
        connect(Edit, &qor::TQORBaseEdit::OnExit, this, [this, Index] { FieldExit(Index); });
        connect(Edit, &qor::TQORBaseEdit::OnDblClick, this, [this, Index] { CalcBtnClick(Index); });

        auto* Button = new QToolButton(FCanvas);
        Button->setObjectName(QString::fromLatin1(Info.Name) + QStringLiteral("CalcBtn"));
        Button->setIcon(RevizuPicture(QStringLiteral("Calculator24")));
        Button->setToolTip(QStringLiteral("Popup Calculator"));
        // The group's fields repeat the labels above them, and every field has a calculator button: a
        // screen reader hears which value each one is, by its hint, and which field a button is for.
        QString Spoken = Index >= FFirstGroup ? QString::fromUtf8(Info.Hint) : Edit->EditLabel()->Caption();
        while (Spoken.endsWith(QLatin1Char('.')) || Spoken.endsWith(QLatin1Char(':')))
            Spoken.chop(1);
        if (Index >= FFirstGroup)
            Edit->setAccessibleName(Spoken);
        Button->setAccessibleName(QStringLiteral("Popup Calculator for ") + Spoken);
        connect(Button, &QToolButton::clicked, this, [this, Index] { CalcBtnClick(Index); });
        FEdits.push_back(Edit);
        FCalcBtns.push_back(Button);
    }
    // The tab order runs down the fields, then to the decimals.
    for (size_t Index = 1; Index < FEdits.size(); ++Index)
        setTabOrder(FEdits[Index - 1], FEdits[Index]);

    DecimalPlacesSE = new qor::TQORLabeledSpinEdit(FCanvas);
    DecimalPlacesSE->setObjectName(QStringLiteral("DecimalPlacesSE"));
    DecimalPlacesSE->EditLabel()->SetCaption(QStringLiteral("Decimals"));
    DecimalPlacesSE->SetMinValue(0);
    DecimalPlacesSE->SetMaxValue(qor::TQORFloatFormatter::MaxDecimalPlaces);
    DecimalPlacesSE->SetPageStep(DecimalsPageStep);
    DecimalPlacesSE->SetAlignment(Qt::AlignCenter);
    DecimalPlacesSE->SetUICtrl(UICtrl);
    DecimalPlacesSE->setToolTip(QStringLiteral("Decimal Places to be shown."));
    for (auto Signal : {&qor::TQORSpinEdit::OnUpClick, &qor::TQORSpinEdit::OnDownClick})
        connect(DecimalPlacesSE, Signal, this, &TGeometryPage::DecimalPlacesChange);
    connect(DecimalPlacesSE, &qor::TQORBaseEdit::OnExit, this, &TGeometryPage::DecimalPlacesChange);
    setTabOrder(FEdits.back(), DecimalPlacesSE);

    ImagePanel = new QLabel(FCanvas);
    ImagePanel->setObjectName(QStringLiteral("ImagePanel"));
}

TGeometryEdit* TGeometryPage::Field(const char* Name) const {
    for (TGeometryEdit* Edit : FEdits) {
        if (Edit->objectName() == QLatin1String(Name))
            return Edit;
    }
    return nullptr;
}

QToolButton* TGeometryPage::CalcButton(const TGeometryEdit* Field) const {
    const auto Found = std::find(FEdits.begin(), FEdits.end(), Field);
    return Found == FEdits.end() ? nullptr : FCalcBtns[size_t(Found - FEdits.begin())];
}

void TGeometryPage::SetValue(const char* Name, double Value) {
    // A measure beyond double (twice the largest radius) is never shown as INF.
    if (!std::isfinite(Value))
        qor::RaiseOverflow();
    Field(Name)->SetAsFloat(Value);
}

double TGeometryPage::Value(const char* Name) const {
    return double(Field(Name)->AsFloat());
}

void TGeometryPage::UpdatePreferences() {
    TToolPage::UpdatePreferences();
    for (QLabel* Label : {OneValueLbl, GroupLbl})
        Label->setFont(GeneralDM->Font(CaptionExtraPoints));
    const int Side = RevizuPictureSize(FPicture).width();
    ImagePanel->setPixmap(RevizuPixmap(FPicture, Side));
    UpdateLayout();
}

void TGeometryPage::UpdateDecimals() {
    DecimalPlacesSE->SetValue(GeneralDM->DefFormatter().FloatSettings()->DecimalPlaces());
}

void TGeometryPage::UpdateLayout() {
    const QFontMetrics Metrics(font());
    const int Height = FEdits.front()->sizeHint().height();
    const int Frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, FEdits.front());
    const int Width =
        FEdits.front()->fontMetrics().horizontalAdvance(QString(FieldDigits, QLatin1Char('0'))) +
        2 * (Frame + LineEditMargin);
    for (QLabel* Label : {OneValueLbl, GroupLbl, InclLbl, ExclLbl})
        Label->adjustSize();
    OneValueLbl->move(Margin, Gap);
    // Every field starts where the longest label (Circumference) leaves room.
    const int Left = Field("Circumference")->EditLabel()->width() + Gap;
    int Top = OneValueLbl->geometry().bottom() + 1 + Gap;
    for (size_t Index = 0; Index < FEdits.size(); ++Index) {
        if (int(Index) == FFirstGroup) {
            GroupLbl->move(Margin, Top - FieldGap + GroupGap);
            Top = GroupLbl->geometry().bottom() + 1 + Gap;
        }
        FEdits[Index]->setGeometry(Left, Top, Width, Height);
        FCalcBtns[Index]->setGeometry(Left + Width + ButtonGap, Top, Height, Height);
        Top += Height + FieldGap;
    }
    const int ButtonRight = FCalcBtns[1]->geometry().right() + 1;
    DecimalPlacesSE->setGeometry(ButtonRight + Gap, FEdits[1]->y(),
                                 Metrics.horizontalAdvance(QLatin1Char('0')) * SpinDigits + Height, Height);
    const auto& First = FEdits[size_t(FFirstGroup)];
    const auto& Second = FEdits[size_t(FFirstGroup) + 1];
    // Level with the fields' own labels, which sit in the middle of their fields' height.
    InclLbl->move(ButtonRight + NoteGap, First->y() + (First->height() - InclLbl->height()) / 2);
    ExclLbl->move(ButtonRight + NoteGap, Second->y() + (Second->height() - ExclLbl->height()) / 2);
    const int PictureLeft = Gap + std::max(OneValueLbl->geometry().right(), ExclLbl->geometry().right()) + 1;
    ImagePanel->adjustSize();
    ImagePanel->move(PictureLeft, FEdits.front()->y());
    const QRect Used = FCanvas->childrenRect();
    FCanvas->setMinimumSize(Used.right() + 1 + Gap, Used.bottom() + 1 + Gap);
}

void TGeometryPage::FieldExit(int Index) {
    const TGeometryEdit* Edit = FEdits[size_t(Index)];
    const double Before = FRadiusValue;
    try {
        if (!Edit->EvaluationOk()) {
            // A text the calculator could not read changes nothing: the user is told, and the field
            // shows the value it had again.
            ReportError(QString::fromStdString(Edit->EvaluationError()));
            ShowAllValues();
            return;
        }
        FRadiusValue = FFields[size_t(Index)].RadiusFrom(double(Edit->AsFloat()));
        ShowAllValues();
    } catch (const qor::EOverflow& Error) {
        // A measure too large to hold changes nothing: every field shows the values before it again.
        ReportError(QString::fromUtf8(Error.what()));
        FRadiusValue = Before;
        try {
            ShowAllValues();
        } catch (const qor::Exception&) {
            // A negative radius before it stops the fields where it did, and was told then.
        }
    } catch (const qor::Exception& Error) {
        ReportError(QString::fromUtf8(Error.what()));
    }
}

void TGeometryPage::CalcBtnClick(int Index) {
    TGeometryEdit* Edit = FEdits[size_t(Index)];
    long double Value = Edit->AsFloat();
    const QPoint Corner = ImagePanel->mapToGlobal(QPoint(0, 0));
    if (!ShowCalculatorAt(Value, Corner.x(), Corner.y())) {
        // The calculator may have changed the decimals before it was cancelled.
        DecimalPlacesChange();
        return;
    }
    Edit->SetAsFloat(Value);
    UpdateDecimals();
    // What leaving the field runs: every other field follows the value returned.
    FieldExit(Index);
    // Back to the field, in a window active again once the calculator's is gone.
    Edit->window()->activateWindow();
    Edit->setFocus();
}

void TGeometryPage::ClearBtnClick() {
    FRadiusValue = 0;
    ShowAllValues();
}

void TGeometryPage::DecimalPlacesChange() {
    GeneralDM->DefFormatter().FloatSettings()->SetDecimalPlaces(std::uint8_t(DecimalPlacesSE->Value()));
}

void TGeometryPage::ReportError(const QString& Message) {
    // Not from inside the focus change that left the field: the message box takes the focus itself.
    QMetaObject::invokeMethod(
        this, [Message] { GeneralDM->Warn(Message.toHtmlEscaped()); }, Qt::QueuedConnection);
}

} // namespace revizu
