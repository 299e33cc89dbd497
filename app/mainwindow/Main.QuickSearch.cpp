/*
 * Builds the quick-search box with its candidate list and result label. It turns what QuickFind
 * reads from the typed text into a list, a line under the box, and on Enter one of the two
 * signals. TextChanged recomputes FFound on every edit, keeping in FChoices only the choices whose
 * names are still typed. Go and list activation then act on FFound, or on FRecents while the list
 * shows recent conversions. A non-empty FRecents is what marks the list as recents; TextChanged
 * and ChooseRecent clear it.
 */
#include "Main.QuickSearch.h"

#include "General.DM.h"
#include "General.Help.h"
#include "General.HelpTopics.h"
#include "QOR.Text.h"
#include "Revizu.Accessible.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace revizu {

namespace {

// The most listed units shown at once; the list scrolls for more.
constexpr int VisibleCandidates = 6;

} // namespace

TQuickSearch::TQuickSearch(QWidget* Parent) : QWidget(Parent) {
    setObjectName(QStringLiteral("QuickSearch"));
    // As tall as what it shows; the measurement list below takes the rest.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    SearchEdit = new QLineEdit(this);
    SearchEdit->setObjectName(QStringLiteral("QuickSearchEdit"));
    SearchEdit->setPlaceholderText(QStringLiteral("Find a unit, or 5 ft in cm"));
    SearchEdit->setClearButtonEnabled(true);
    SearchEdit->setToolTip(
        QStringLiteral("Find any unit of any measurement by its name or abbreviation, and "
                       "go to it with Enter (Ctrl+F comes here).<br>A conversion converts as "
                       "you type: 5 ft in cm, 5'10\" in cm, 60 mph * 2 h in km.<br>F1: "
                       "every way to type a conversion."));
    SetHelpTopic(SearchEdit, htQuantities);
    CandidatesLB = new TFocusHonestView<QListWidget>(this);
    CandidatesLB->setObjectName(QStringLiteral("QuickCandidatesLB"));
    CandidatesLB->setUniformItemSizes(true);
    // The bar is narrow: long names end in an ellipsis, and their tips show them whole.
    CandidatesLB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CandidatesLB->setTextElideMode(Qt::ElideRight);
    // Hidden until ShowList has items, so the search starts as just the box.
    CandidatesLB->hide();
    ResultLbl = new QLabel(this);
    ResultLbl->setObjectName(QStringLiteral("QuickResultLbl"));
    // Unit names and typed texts: never markup.
    ResultLbl->setTextFormat(Qt::PlainText);
    ResultLbl->setWordWrap(true);
    ResultLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Shown only once ShowResult gets non-empty text.
    ResultLbl->hide();
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(4, 4, 4, 4);
    Layout->setSpacing(2);
    Layout->addWidget(SearchEdit);
    Layout->addWidget(CandidatesLB);
    Layout->addWidget(ResultLbl);
    // Every edit re-reads the whole text; Enter then acts on the last reading.
    connect(SearchEdit, &QLineEdit::textChanged, this, &TQuickSearch::TextChanged);
    connect(SearchEdit, &QLineEdit::returnPressed, this, &TQuickSearch::Go);
    // One list shows either recents or found rows. A non-empty FRecents tells which, and the row
    // goes to the matching chooser.
    connect(CandidatesLB, &QListWidget::itemActivated, this, [this](QListWidgetItem* Item) {
        if (FRecents.empty())
            ChooseRow(CandidatesLB->row(Item));
        else
            ChooseRecent(CandidatesLB->row(Item));
    });
    // A click, or the Up/Down handling in eventFilter, moves the current row; the box's
    // description follows it.
    connect(CandidatesLB, &QListWidget::currentRowChanged, this, &TQuickSearch::DescribeOffer);
    // Lets Up and Down move through the list while the focus stays in the box.
    SearchEdit->installEventFilter(this);
}

TQuickSearch::~TQuickSearch() = default;

void TQuickSearch::UpdateColours() {
    SearchEdit->setPalette(QApplication::palette());
    CandidatesLB->setPalette(QApplication::palette());
}

// ShortcutFocusReason is not OtherFocusReason, so with an empty box the focus-in check in
// eventFilter offers the recents.
void TQuickSearch::FocusSearch() {
    SearchEdit->setFocus(Qt::ShortcutFocusReason);
    SearchEdit->selectAll();
}

void TQuickSearch::ShowResult(const QString& Text) {
    ResultLbl->setText(Text);
    // Empty text hides the label, so a cleared answer takes no room.
    ResultLbl->setVisible(!Text.isEmpty());
    DescribeOffer();
}

void TQuickSearch::DescribeOffer() {
    // A hidden list may still hold a current item from before. It is ignored here, so the
    // description falls back to the label's text.
    const QListWidgetItem* Current = CandidatesLB->isHidden() ? nullptr : CandidatesLB->currentItem();
    const QString Offer = Current != nullptr ? Current->text() : ResultLbl->text();
    // Compared first, so repeated calls with the same offer leave the description untouched.
    if (SearchEdit->accessibleDescription() != Offer)
        SearchEdit->setAccessibleDescription(Offer);
}

void TQuickSearch::ShowList(const QStringList& Items, int Row) {
    CandidatesLB->clear();
    for (const QString& Text : Items) {
        auto* Item = new QListWidgetItem(Text, CandidatesLB);
        // Escaping keeps a name containing < or & shown as typed if Qt would otherwise take the
        // tip for rich text.
        Item->setToolTip(Text.toHtmlEscaped());
    }
    if (!Items.isEmpty()) {
        // Callers pass 0, the first row.
        CandidatesLB->setCurrentRow(Row);
        const int Rows = std::min(static_cast<int>(Items.size()), VisibleCandidates);
        // Fits up to VisibleCandidates rows. For example, 9 items at 20 px a row with a 1 px frame
        // give 20 * 6 + 2 = 122 px, and the other rows scroll. With uniform item sizes, row 0's
        // height stands for every row.
        CandidatesLB->setFixedHeight(CandidatesLB->sizeHintForRow(0) * Rows + 2 * CandidatesLB->frameWidth());
    }
    // No items hides the list, even if an earlier list was showing.
    CandidatesLB->setVisible(!Items.isEmpty());
    DescribeOffer();
}

void TQuickSearch::ShowRecents() {
    const qor::TQORUnitConversion& Converter = GeneralDM->Converter();
    // Filling FRecents marks the list as recents until text is typed or a recent is chosen.
    FRecents = ShownRecentConversions(Converter, GeneralDM->Preferences.Recents);
    QStringList Captions;
    for (const TRecentConversion& Pair : FRecents)
        Captions << QString::fromStdString(RecentConversionCaption(Converter, Pair));
    // The first caption is current, so Enter at once takes it.
    ShowList(Captions, 0);
}

void TQuickSearch::ChooseRecent(int Row) {
    // Row is currentRow, which may be -1, or an activated item's row.
    if (Row < 0 || Row >= static_cast<int>(FRecents.size()))
        return;
    // Copied before the clear below, which would leave a reference into the vector dangling.
    const TRecentConversion Pair = FRecents[static_cast<std::size_t>(Row)];
    // Cleared so that Enter and activation no longer treat the list as recents.
    FRecents.clear();
    CandidatesLB->hide();
    // The empty value tells the main window to keep the page's current value.
    Q_EMIT ConversionTyped({Pair.Measurement, Pair.FromUnit}, {Pair.Measurement, Pair.ToUnit}, QString());
}

void TQuickSearch::TextChanged(const QString& Text) {
    const qor::TQORUnitConversion& Converter = GeneralDM->Converter();
    const std::string Typed = Text.toStdString();
    // A choice stands while its name is still typed.
    std::erase_if(FChoices, [&](const qor::TQORNameChoice& Choice) {
        return Typed.find(Choice.Name) == std::string::npos;
    });
    // The remaining choices settle names that QuickFind would otherwise list as several units.
    FFound = QuickFind(GeneralDM->Quantities(), Typed, FChoices);
    // Typing leaves the recents; they come back below only when the text is empty.
    FRecents.clear();
    QStringList Items;
    for (const qor::TQORUnitRef& Unit : FFound.Candidates)
        Items << QString::fromStdString(QuickFindUnitText(Converter, Unit));
    // Reading lines go after any unit lines, and only for qfReadings.
    if (FFound.Kind == qfReadings) {
        for (const qor::TQORConversionReading& Reading : FFound.Readings)
            Items << QString::fromStdString(QuickFindReadingText(Converter, Reading));
    }
    // The other kinds (a single unit, a conversion, a refusal, nothing) show no list; their answer
    // goes under the box.
    const bool Listed = FFound.Kind == qfCandidates || FFound.Kind == qfChoose || FFound.Kind == qfReadings;
    ShowList(Listed ? Items : QStringList(), 0);
    // Emptying the box replaces the list just hidden with the recent conversions.
    if (Text.isEmpty())
        ShowRecents();
    switch (FFound.Kind) {
    case qfNothing:
        // Only blanks typed gives no message, just as an empty box does.
        ShowResult(qor::QORTrimmed(Typed).empty() ? QString() : QStringLiteral("No unit of that name."));
        break;
    case qfUnit:
        ShowResult(QStringLiteral("Enter: ") +
                   QString::fromStdString(QuickFindUnitText(Converter, FFound.From)));
        break;
    case qfConversion: {
        const qor::TQORConversionReading& Reading = FFound.Readings.front();
        const QString Answer = QString::fromStdString(QuickAnswerText(Converter, Reading));
        // Without a To unit, GoReading keeps the answer in the box, so Enter is not offered for
        // the page.
        ShowResult(Reading.To ? Answer + QStringLiteral("\nEnter: show it on the page") : Answer);
        break;
    }
    case qfReadings:
        ShowResult(QStringLiteral("The names fit %1 measurements: choose one").arg(FFound.Readings.size()));
        break;
    case qfChoose:
        // With FFound.Name "oz" and two candidates this reads: "oz" names 2 units: choose one.
        ShowResult(QStringLiteral("\"%1\" names %2 units: choose one")
                       .arg(QString::fromStdString(FFound.Name))
                       .arg(FFound.Candidates.size()));
        break;
    case qfRefused:
        ShowResult(QString::fromStdString(FFound.Message));
        break;
    case qfCandidates:
        ShowResult(QString());
        break;
    }
}

void TQuickSearch::Go() {
    // While recents are listed, Enter takes the current recent regardless of FFound.
    if (!FRecents.empty()) {
        ChooseRecent(CandidatesLB->currentRow());
        return;
    }
    switch (FFound.Kind) {
    case qfUnit:
        Q_EMIT UnitChosen(FFound.From);
        break;
    case qfConversion:
        // The first reading is the one whose answer TextChanged already showed.
        GoReading(FFound.Readings.front());
        break;
    case qfReadings:
    case qfChoose:
    case qfCandidates:
        // With the list empty, currentRow is -1 and ChooseRow does nothing.
        ChooseRow(CandidatesLB->currentRow());
        break;
    case qfRefused:
    // A refused or empty reading has nowhere to go; the line under the box already says why.
    case qfNothing:
        break;
    }
}

void TQuickSearch::ChooseRow(int Row) {
    if (Row < 0)
        return;
    const auto Index = static_cast<std::size_t>(Row);
    // A reading row goes straight to the page when it is in range.
    if (FFound.Kind == qfReadings && Index < FFound.Readings.size()) {
        GoReading(FFound.Readings[Index]);
    } else if (FFound.Kind == qfChoose && Index < FFound.Candidates.size()) {
        // The name means the unit chosen; the conversion goes on when nothing else is left to choose.
        FChoices.push_back({.Name = FFound.Name, .Unit = FFound.Candidates[Index]});
        // Re-reads the text with the new choice. It may now read as a conversion, as another name
        // to choose, or as unit candidates.
        TextChanged(SearchEdit->text());
        // Only a complete conversion goes on by itself; otherwise the updated list waits for the
        // next choice.
        if (FFound.Kind == qfConversion)
            GoReading(FFound.Readings.front());
    } else {
        // Any other kind, or a row past the readings or candidates, falls to ChooseCandidate,
        // which checks the row against the candidates.
        ChooseCandidate(Row);
    }
}

void TQuickSearch::GoReading(const qor::TQORConversionReading& Reading) {
    // A reading whose target is no unit of a measurement still has a computed answer. It is shown
    // here instead of being sent to the page.
    if (!Reading.From || !Reading.To) {
        ShowResult(QString::fromStdString(QuickAnswerText(GeneralDM->Converter(), Reading)) +
                   QStringLiteral("\n%1 is no unit of a measurement: the answer stays here.")
                       .arg(QString::fromStdString(Reading.Target)));
        return;
    }
    // Both refs are dereferenced only after the check above. The quantity text becomes the page's
    // from value.
    Q_EMIT ConversionTyped(*Reading.From, *Reading.To, QString::fromStdString(Reading.Quantity));
}

void TQuickSearch::ChooseCandidate(int Row) {
    // Guards against -1 and against rows of a reading list longer than the candidates.
    if (Row < 0 || Row >= static_cast<int>(FFound.Candidates.size()))
        return;
    Q_EMIT UnitChosen(FFound.Candidates[static_cast<std::size_t>(Row)]);
}

bool TQuickSearch::eventFilter(QObject* Watched, QEvent* Event) {
    // Only the search box is watched, since the filter was installed on it alone.
    if (Watched != SearchEdit)
        return QWidget::eventFilter(Watched, Event);
    // Entered by the user, not given back by the main window after a choice: the recent conversions.
    if (Event->type() == QEvent::FocusIn && SearchEdit->text().isEmpty() &&
        static_cast<QFocusEvent*>(Event)->reason() != Qt::OtherFocusReason)
        ShowRecents();
    // Down in an empty box with no list showing opens the recents. The key is consumed so the line
    // edit does not also handle it.
    if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Down &&
        SearchEdit->text().isEmpty() && !CandidatesLB->isVisible()) {
        ShowRecents();
        return true;
    }
    // Up and Down in the box move through the listed units, as in a drop-down.
    if (Event->type() == QEvent::KeyPress && CandidatesLB->isVisible()) {
        const int Key = static_cast<QKeyEvent*>(Event)->key();
        // Any other key gives 0 and passes through to the box.
        const int Step = Key == Qt::Key_Down ? 1 : Key == Qt::Key_Up ? -1 : 0;
        if (Step != 0) {
            // Clamped with no wrap. With 3 rows and row 2 current, Down gives clamp(3, 0, 2) = 2;
            // Up at row 0 stays at 0.
            const int Row = std::clamp(CandidatesLB->currentRow() + Step, 0, CandidatesLB->count() - 1);
            CandidatesLB->setCurrentRow(Row);
            // Consumed so the text cursor in the box does not move.
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

} // namespace revizu
