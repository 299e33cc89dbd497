// The quick search above the measurement list: any unit of any measurement by its name, US name,
// abbreviation or plain-keyboard spelling, or a conversion typed as the command line's convert reads one
// ("5 ft in cm", "5'10\" in cm", "60 mph * 2 h in km"). While the user types, the box answers the
// conversion (or says what Enter will do, or why the text does not read); where a name could mean several
// units, or a pair of names fits several measurements, it lists them to choose from with Up, Down and
// Enter. Enter asks the main window to show the conversion on the page. Before anything is typed (the box
// entered by mouse or key, emptied, or Down pressed in it) the list offers the recent conversions.
#pragma once

#include "General.QuickFind.h"
#include "General.Recents.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace revizu {

class TQuickSearch : public QWidget {
    Q_OBJECT

public:
    explicit TQuickSearch(QWidget* Parent = nullptr);
    ~TQuickSearch() override;

    // The box and its list take the colours of the application's fields, not those of the bar around them.
    void UpdateColours();
    // Shows Text (plain text) under the box.
    void ShowResult(const QString& Text);
    // The focus in the box with its text selected (Ctrl+F).
    void FocusSearch();
    const TQuickFind& Found() const { return FFound; }

    QLineEdit* SearchEdit = nullptr;
    QListWidget* CandidatesLB = nullptr;
    QLabel* ResultLbl = nullptr;

Q_SIGNALS:
    void UnitChosen(qor::TQORUnitRef Unit);
    // Value empty: a recent conversion, which keeps the value on the page.
    void ConversionTyped(qor::TQORUnitRef From, qor::TQORUnitRef To, const QString& Value);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void TextChanged(const QString& Text);
    void Go();
    // The listed row taken: a unit, a reading, or the unit a name of several means.
    void ChooseRow(int Row);
    void ChooseCandidate(int Row);
    void GoReading(const qor::TQORConversionReading& Reading);
    // Lists Items under the box, Row current; an empty list hides it.
    void ShowList(const QStringList& Items, int Row);
    void ShowRecents();
    void ChooseRecent(int Row);
    // A screen reader stays in the box: what the box offers (the current unit of the list, or the text
    // under the box) is the box's description, which a reader speaks as it changes.
    void DescribeOffer();

    TQuickFind FFound;
    // The units the user chose for names of several, while the text still names them.
    std::vector<qor::TQORNameChoice> FChoices;
    std::vector<TRecentConversion> FRecents; // what the list shows while it offers the recent conversions
};

} // namespace revizu
