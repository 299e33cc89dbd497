/*
 * Keeps the exchange-rate bar of the conversions page in step with the converter's currency rates
 * and with a background download. Refresh reads the rates, writes the date line and sets FOld when
 * they are stale. ApplyDateColour turns FOld into the label's palette, and a palette change
 * reapplies it. StartUpdate hands the download to TRatesUpdate, which reports back through
 * Finished. When the new rates are kept, Finished puts them into the converter, refreshes the bar
 * and emits RatesChanged. TextChanged goes out whenever the message row changes, so the page can
 * resize the bar.
 */
#include "Module.Conversions.Rates.h"

#include "General.DM.h"
#include "General.RatesUpdate.h"
#include "QOR.Conversion.Currency.h"
#include "QOR.Conversion.Rates.h"
#include "QOR.VCL.Edits.Palette.h"
#include "Revizu.Rates.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace revizu {

namespace {

// The warning colour of old rates, shaded where needed to read on the page.
const QColor OldRatesColour(0xB4, 0x3C, 0x00);

// Word wrap lets a long server or file message take more lines instead of widening the page.
QLabel* NewPlainLabel(QWidget* Parent, const char* Name) {
    auto* Label = new QLabel(Parent);
    Label->setObjectName(QString::fromLatin1(Name));
    // Texts here may quote a server or a file: never markup.
    Label->setTextFormat(Qt::PlainText);
    Label->setWordWrap(true);
    return Label;
}

} // namespace

// FUpdate is parented to the bar, so Qt deletes it together with the bar.
TRatesBar::TRatesBar(QWidget* Parent) : QWidget(Parent), FUpdate(new TRatesUpdate(this)) {
    setObjectName(QStringLiteral("RatesBar"));
    DateLbl = NewPlainLabel(this, "RatesDateLbl");
    UpdateBtn = new QPushButton(QStringLiteral("Update Rates"), this);
    UpdateBtn->setObjectName(QStringLiteral("UpdateRatesBtn"));
    UpdateBtn->setAccessibleName(QStringLiteral("Download the latest exchange rates"));
    BusyBar = new QProgressBar(this);
    BusyBar->setObjectName(QStringLiteral("RatesBusyBar"));
    // A range of 0 to 0 makes Qt show a busy indicator with no percentage, because the download
    // gives no progress.
    BusyBar->setRange(0, 0);
    BusyBar->setTextVisible(false);
    BusyBar->setMaximumWidth(120);
    BusyBar->setAccessibleName(QStringLiteral("Downloading the exchange rates"));
    BusyBar->hide();
    MessageLbl = NewPlainLabel(this, "RatesMessageLbl");
    MessageLbl->hide();

    auto* Row = new QHBoxLayout;
    Row->setContentsMargins(0, 0, 0, 0);
    Row->addWidget(DateLbl, 1);
    Row->addWidget(BusyBar);
    Row->addWidget(UpdateBtn);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(2);
    Layout->addLayout(Row);
    Layout->addWidget(MessageLbl);

    connect(UpdateBtn, &QPushButton::clicked, this, &TRatesBar::StartUpdate);
    connect(FUpdate, &TRatesUpdate::Finished, this, &TRatesBar::Finished);
}

bool TRatesBar::Updating() const {
    return FUpdate->Running();
}

// Refresh works on the currency conversion of the shared converter. Refresh is called both when
// Currency is shown and after new rates are kept.
void TRatesBar::Refresh() {
    qor::TQORCurrencyConversion& Currency = qor::QORCurrencyConversion(GeneralDM->Converter());
    // RequireData may throw when nothing is kept. The failure is swallowed because the branch
    // without rates below describes that case.
    try {
        Currency.RequireData();
    } catch (const std::exception&) {
        // None yet: said below.
    }
    // FOld is cleared first, so a bar without rates uses the normal text colour.
    FOld = false;
    if (const std::shared_ptr<const qor::TQORExchangeRates>& Rates = Currency.Rates()) {
        const std::chrono::year_month_day Today = LocalDate();
        DateLbl->setText(QString::fromStdString(qor::QORRatesDateLine(Rates->Date, Today)));
        FOld = qor::QORRatesStale(Rates->Date, Today);
    } else {
        // The error from reading the cached rates, when there is one, is placed before the offer
        // to download, so the user sees why there are no rates.
        const TCachedRates Cached = LoadCachedRates();
        DateLbl->setText(
            (Cached.Error.empty() ? QString() : QString::fromStdString(Cached.Error) + u' ') +
            QStringLiteral(
                "No exchange rates yet: Update Rates downloads the central bank's reference rates."));
    }
    ApplyDateColour();
}

// The palette starts from the bar's own, so rates that are no longer old go back to the standard
// window text colour.
void TRatesBar::ApplyDateColour() {
    QPalette Palette = palette();
    if (FOld)
        Palette.setColor(QPalette::WindowText,
                         qor::LegibleShade(OldRatesColour, Palette.color(QPalette::Window)));
    DateLbl->setPalette(Palette);
}

// The base handler runs first, so the palette is already updated when the colour is recomputed.
void TRatesBar::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    // A window style or preference changed the page's colours: the warning colour follows.
    if (Event->type() == QEvent::PaletteChange)
        ApplyDateColour();
}

// Refresh runs before any download, so the date line shows the current rates while the new ones
// are fetched.
void TRatesBar::CurrencyShown() {
    Refresh();
    if (GeneralDM->Preferences.RatesDaily && !Updating() && RatesDueForUpdate(LoadCachedRates()))
        StartUpdate();
}

// The Updating check matters because CurrencyShown can also start a download, not only the
// disabled button.
void TRatesBar::StartUpdate() {
    if (Updating())
        return;
    TRevizuPreferences& Prefs = GeneralDM->Preferences;
    // ReadKeptSecrets is called only when the preferences set a proxy of their own rather than the
    // browser default, and before the preferences are passed to the download.
    if (Prefs.UseProxy && !Prefs.BrowserDefault)
        GeneralDM->ReadKeptSecrets();
    UpdateBtn->setEnabled(false);
    BusyBar->show();
    MessageLbl->setText(QStringLiteral("Downloading the exchange rates..."));
    MessageLbl->show();
    Q_EMIT TextChanged();
    FUpdate->Start(Prefs, TRatesUpdate::AddressOf(Prefs));
}

// The button and the busy bar return to idle after every result, whether it failed or succeeded.
// The message row then shows what the download came to.
void TRatesBar::Finished(const TRatesUpdateResult& Result) {
    BusyBar->hide();
    UpdateBtn->setEnabled(true);
    MessageLbl->setText(Result.Message);
    Q_EMIT TextChanged();
    // A result that was not kept leaves the converter's rates, and therefore every conversion, as
    // they were.
    if (Result.Kept) {
        qor::QORCurrencyConversion(GeneralDM->Converter()).SetRates(Result.Rates);
        Refresh();
        Q_EMIT RatesChanged();
    }
}

} // namespace revizu
