// Each control drawn in each of its states, as a user sees it: one picture with a row per state and a
// column per control (renders/controls_states.png), and the colour each state paints checked in it; and,
// for a person to look at, the labelled controls.
#include "ControlsFixture.h"
#include "QOR.VCL.Edits.Palette.h"
#include "QOR.VCL.SpinEdits.h"
#include "QtTestSupport.h"

#include <QApplication>
#include <QPainter>

#include <functional>

using namespace qor;
using namespace controls_test;

namespace {

// One row of the picture per state. Null and Negative change what the control shows, not the
// background it is expected to paint.
enum class TState { Normal, Focused, Hot, ReadOnly, Disabled, Null, Negative };

struct TStateRow {
    TState State;
    const char* Name;
};

// Rows are drawn from top to bottom in this order, below a caption row.
const TStateRow StateRows[] = {
    {TState::Normal, "normal"},      {TState::Focused, "focused"},   {TState::Hot, "hot"},
    {TState::ReadOnly, "read-only"}, {TState::Disabled, "disabled"}, {TState::Null, "null"},
    {TState::Negative, "negative"},
};

// Make builds a fresh control, because each cell gets its own form and Form.Add takes the control.
struct TControlColumn {
    const char* Name;
    std::function<TQORBaseEdit*()> Make;
};

// Puts the control into State on a shown form (the form's settings show hot tracking and sign difference).
bool Prepare(TForm& Form, TQORBaseEdit* Edit, TState State) {
    // Float edits get ±1234.5 and int edits get ±42, each negative only in the Negative row. Any
    // other control gets the text "Normal". Read-only, enabled and null are set before the form is
    // shown. Focus and hover follow after Show, since they need an active, visible window. The
    // final processEvents lets the control repaint in its new state.
    if (auto* Number = dynamic_cast<TQORFloatEdit*>(Edit))
        Number->SetAsFloat(State == TState::Negative ? -1234.5L : 1234.5L);
    else if (auto* Integer = dynamic_cast<TQORIntEdit*>(Edit))
        Integer->SetAsInteger(State == TState::Negative ? -42 : 42);
    else
        Edit->SetText(QStringLiteral("Normal"));
    // Both flags are set in every state, so only the flag that belongs to the row is on.
    Edit->SetReadOnly(State == TState::ReadOnly);
    Edit->setEnabled(State != TState::Disabled);
    if (State == TState::Null)
        Edit->SetNull(true);
    if (!Form.Show())
        return false;
    if (State == TState::Focused)
        Edit->setFocus();
    if (State == TState::Hot)
        QTest::mouseMove(Edit);
    QCoreApplication::processEvents();
    return true;
}

// The expected background comes from default colour options. Normal, Null and Negative all fall to
// NormalColor.
TColor ExpectedBackground(TState State) {
    const TQORColorOptions Defaults;
    switch (State) {
    case TState::Focused:
        return Defaults.FocusColor;
    case TState::Hot:
        return Defaults.HotColor;
    case TState::ReadOnly:
        return Defaults.ReadOnlyColor;
    case TState::Disabled:
        return Defaults.DisabledColor;
    default:
        return Defaults.NormalColor;
    }
}

} // namespace

class ControlRendersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachControlPaintsTheBackgroundOfEachState();
    void rendersTheLabelledControls();
};

void ControlRendersTest::eachControlPaintsTheBackgroundOfEachState() {
    const TControlColumn Columns[] = {
        {"TQOREdit", [] { return new TQOREdit; }},
        {"TQORIntEdit", [] { return new TQORIntEdit; }},
        {"TQORFloatEdit", [] { return new TQORFloatEdit; }},
        {"TQORSpinEdit",
         [] {
             auto* Spin = new TQORSpinEdit;
             Spin->SetMinValue(-100);
             return Spin;
         }},
    };
    constexpr int CaptionWidth = 90;
    constexpr int CellWidth = 170;
    constexpr int CellHeight = 34;
    const int RowCount = int(std::size(StateRows));
    // With four columns the picture is 90 + 4 × 170 = 770 wide and (7 + 1) × 34 = 272 high. The
    // extra row holds the column names.
    QImage Picture(CaptionWidth + int(std::size(Columns)) * CellWidth, (RowCount + 1) * CellHeight,
                   QImage::Format_ARGB32);
    // The background is filled with the window colour so that gaps between cells match the
    // palette.
    Picture.fill(QApplication::palette().color(QPalette::Window));
    QPainter Painter(&Picture);
    Painter.setFont(QApplication::font());
    for (int Column = 0; Column < int(std::size(Columns)); ++Column)
        Painter.drawText(QRect(CaptionWidth + Column * CellWidth, 0, CellWidth, CellHeight), Qt::AlignCenter,
                         QString::fromLatin1(Columns[Column].Name));

    for (int Row = 0; Row < RowCount; ++Row) {
        const TStateRow& State = StateRows[Row];
        // Rows start one cell down because the first row holds the column captions.
        const int Top = (Row + 1) * CellHeight;
        Painter.drawText(QRect(4, Top, CaptionWidth - 4, CellHeight), Qt::AlignVCenter,
                         QString::fromLatin1(State.Name));
        for (int Column = 0; Column < int(std::size(Columns)); ++Column) {
            // A new form per cell keeps focus, hover and settings from one cell out of the next.
            // Hot tracking and sign difference are switched on so those states paint.
            TForm Form;
            Form.UICtrl.ColorSettings()->SetShowHotTracking(true);
            Form.UICtrl.ColorSettings()->SetShowSignDifference(true);
            Form.Formatter.FloatSettings()->SetShowThousands(true);
            TQORBaseEdit* Edit = Form.Add(Columns[Column].Make());
            QVERIFY(Prepare(Form, Edit, State.State));
            const QImage Shot = Edit->grab().toImage();
            const QColor Expected = QORQColor(ExpectedBackground(State.State), QApplication::palette(Edit));
            // Inside the frame below the text, where only the background shows.
            const QColor Painted = Shot.pixelColor(Shot.width() / 3, Shot.height() - 5);
            QVERIFY2(Painted == Expected,
                     qPrintable(QStringLiteral("%1, %2: %3 painted, %4 expected")
                                    .arg(QString::fromLatin1(Columns[Column].Name),
                                         QString::fromLatin1(State.Name), Painted.name(), Expected.name())));
            // The grab is centred vertically in its cell: (34 - height) / 2 below the row's top.
            Painter.drawImage(CaptionWidth + Column * CellWidth + 5, Top + (CellHeight - Shot.height()) / 2,
                              Shot);
        }
    }
    // The painter must end before the picture is saved.
    Painter.end();
    QVERIFY(revizu::test::SaveRender(Picture, QStringLiteral("controls_states")));
}

// The labelled forms with their labels above and at the left.
void ControlRendersTest::rendersTheLabelledControls() {
    TForm Form;
    Form.Form.resize(420, 150);
    auto* Above = new TQORLabeledFloatEdit(&Form.Form);
    Above->EditLabel()->SetCaption(QStringLiteral("Max Value:"));
    Above->setGeometry(12, 30, 140, 24);
    Above->SetFormatter(&Form.Formatter);
    Above->SetAsFloat(1e9L);
    auto* Left = new TQORLabeledSpinEdit(&Form.Form);
    Left->EditLabel()->SetCaption(QStringLiteral("Decimals"));
    // With the label at the left, SetLeftIncl places the left edge of the pair, label included, at
    // 200. Then only y is changed to 30, keeping that x, and the width to 60.
    Left->SetLabelPosition(elpLeft);
    Left->SetLeftIncl(200);
    Left->move(Left->x(), 30);
    Left->resize(60, Left->height());
    Left->SetValue(4);
    auto* Margin = new TQORLabeledIntEdit(&Form.Form);
    Margin->EditLabel()->SetCaption(QStringLiteral("Print Margin Top:"));
    Margin->SetLabelPosition(elpLeft);
    Margin->setGeometry(130, 90, 80, 24);
    Margin->SetAsInteger(50);
    // The fixture's second edit is hidden so that only the labelled controls appear in the render.
    Form.Other->hide();
    QVERIFY(Form.Show());
    QVERIFY(revizu::test::SaveRender(&Form.Form, QStringLiteral("controls_labelled")));
    // The spin buttons are small; a close-up shows how they sit in the frame.
    const QImage Spin = Left->grab().toImage();
    // Enlarged four times in each direction.
    QVERIFY(revizu::test::SaveRender(Spin.scaled(Spin.size() * 4), QStringLiteral("controls_spin_closeup")));
}

REVIZU_TEST_CLASS(ControlRendersTest);
#include "ControlRendersTest.moc"
