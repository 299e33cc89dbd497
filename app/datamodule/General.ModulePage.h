// A module page: one working screen of the main window, known by its module number, created the first
// time it is shown and kept until the main window closes. A page reads the preference variables from
// GeneralDM, applies them in UpdatePreferences, and asks the main window for what reaches beyond itself
// through its signals.
#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;
class QLayout;
class QScrollArea;
class QToolButton;

namespace revizu {

class TModulePage : public QWidget {
    Q_OBJECT

public:
    // HelpTopic: what F1 opens while the page is in front; 0 opens the help at its contents.
    explicit TModulePage(QWidget* Parent, int HelpTopic = 0);

    // Applies the display preferences (font, colours, hints) to the page. The main window calls it on
    // every page it has created whenever a preference changes (for the user-interface page, the call
    // "from the main window").
    virtual void UpdatePreferences() = 0;
    // Shows the formatter's current decimal places; run each time the page is shown.
    virtual void UpdateDecimals() {}
    // Copies what the page keeps into the preferences (the conversions page its selected rows); the main
    // window calls it on every page it has created before the preferences are saved.
    virtual void StorePreferences() {}

    int HelpTopic() const { return FHelpTopic; }
    // The button of the page called Name (its object name), for the keys the main window routes to it;
    // null when the page has none.
    QAbstractButton* Button(const char* Name) const;

Q_SIGNALS:
    // A display preference changed here: every page is to apply them again.
    void PreferencesChanged();
    // The preference "Language" changed here.
    void LanguageChanged();
    // The user closed the page (Escape on the release notes): the main window shows the page before it.
    void CloseRequested();

private:
    int FHelpTopic;
};

// Content in a frameless scroll area that shows the page's own background, for the part of a page below its
// header and tool bar: with large fonts or in a small window it scrolls instead of being cut. Content takes
// the whole area when there is room, and never less than its minimum size.
QScrollArea* NewScrollingBody(QWidget* Content, QWidget* Parent);

// Gives Control the focus as the program does (a page shown, the start, a quick search done): a field's
// text is selected, so that typing replaces it, as after Tab.
void FocusForTyping(QWidget* Control);

// Tells in a tip under Control why its action did nothing ("There is no result to copy.").
void SayUnder(QWidget* Control, const QString& Text);

// Forgets the sizes Layout and the layouts in it measured: a widget not shown yet hears of no change in its
// children's sizes by itself.
void InvalidateLayout(QLayout* Layout);

// Shows the captions of Bar's Buttons beside their pictures when the bar has room for them in Width, else
// under them (a narrow window or a large font), and only when even that does not fit, pictures alone (their
// tips still name them): a caption is never cut short. Returns the style chosen.
Qt::ToolButtonStyle FitToolButtons(QWidget* Bar, const QList<QToolButton*>& Buttons, int Width);

} // namespace revizu
