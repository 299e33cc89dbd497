// The quick search above the measurement list: any unit of any measurement by its name, US name,
// abbreviation or plain-keyboard spelling, or a whole conversion typed as words ("5 ft in cm"). While the
// user types, the box says what Enter will do (or lists the units that could be meant); Enter asks the
// main window to go there, which then shows the conversion line under the box. Before anything is typed
// (the box entered by mouse or key, emptied, or Down pressed in it) the list offers the recent conversions.
#pragma once

#include "General.Conversions.h"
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
    void ChooseCandidate(int Row);
    // Lists Items under the box, Row current; an empty list hides it.
    void ShowList(const QStringList& Items, int Row);
    void ShowRecents();
    void ChooseRecent(int Row);
    // A screen reader stays in the box: what the box offers (the current unit of the list, or the text
    // under the box) is the box's description, which a reader speaks as it changes.
    void DescribeOffer();

    std::unique_ptr<qor::TQORUnitMatcher> FMatcher; // built at the first search
    TQuickFind FFound;
    std::vector<TRecentConversion> FRecents; // what the list shows while it offers the recent conversions
};

} // namespace revizu
