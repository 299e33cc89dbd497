// The exchange rates above the unit grids while Currency is shown: their date (in the warning colour with
// their age once they are older than a week), the Update Rates button with a busy indicator while a
// download runs, and what the last download came to, in plain words. Without rates it says so and offers
// the download. The window never waits on the network: the download runs in the background.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace revizu {

class TRatesUpdate;
struct TRatesUpdateResult;

class TRatesBar : public QWidget {
    Q_OBJECT

public:
    explicit TRatesBar(QWidget* Parent);

    // Shows the rates the converter holds (the kept ones are read now if no conversion has read them yet),
    // or that there are none.
    void Refresh();
    // Currency is shown: with "Update exchange rates daily" on, rates fetched a day ago or more (or none)
    // are fetched again.
    void CurrencyShown();
    // Fetches the rates from the address of the preferences, else the bank's.
    void StartUpdate();
    bool Updating() const;

    QLabel* DateLbl = nullptr;
    QPushButton* UpdateBtn = nullptr;
    QProgressBar* BusyBar = nullptr;
    QLabel* MessageLbl = nullptr;

Q_SIGNALS:
    // New rates were kept and are in use: the page converts again.
    void RatesChanged();
    // A download started or ended: the bar may need another height.
    void TextChanged();

protected:
    void changeEvent(QEvent* Event) override;

private:
    void Finished(const TRatesUpdateResult& Result);
    // The date in the window text colour, or for old rates in the warning colour shaded to read on the
    // window colour of the style in use.
    void ApplyDateColour();

    TRatesUpdate* FUpdate;
    bool FOld = false;
};

} // namespace revizu
