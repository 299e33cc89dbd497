// What the four preference pages share: the header band with the page's picture and caption, the tool bar
// (Save, Factory, Restore, Conservative on the pages that have it, Help), the hints of the page's controls
// applied as "Hint State" says, the page font, and the part below the tool bar that holds the controls and
// scrolls when they need more room than the window gives. Every control of a page writes its preference at
// once; Save writes them all to the store, Restore reads back its last save.
#pragma once

#include "General.ModulePage.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

class QFrame;
class QLabel;
class QToolBar;
class QToolButton;

namespace revizu {

struct TColorPicker;

// A colour picker's caption and its combo box's hint, in International spelling.
struct TColorPickerTexts {
    TColorPicker& Picker;
    const char* Caption;
    const char* Hint;
};

class TPrefPage : public TModulePage {
    Q_OBJECT

public:
    static constexpr const char* SavedMessage = "Preferences have been saved!";

    // Picture: the name of the header's picture; Conservative: whether the page has that button.
    TPrefPage(QWidget* Parent, const QString& Header, const QString& Picture, bool Conservative);

    // Every control from the current preferences, without writing any back.
    virtual void UpdateChanges() = 0;
    // Captions and hints in the language of "Language" (part of UpdatePreferences, so a change of language
    // on one page reaches the others); most pages have nothing to translate.
    virtual void UpdateLanguage() {}
    // Font, hints and the header band; then the page's own part (UpdatePagePreferences).
    void UpdatePreferences() override;

    QFrame* HeaderPanel = nullptr;
    QLabel* HeaderLbl = nullptr;
    QToolBar* ToolBar = nullptr;
    QToolButton* SaveBtn = nullptr;
    QToolButton* FactoryBtn = nullptr;
    QToolButton* RestoreBtn = nullptr;
    QToolButton* ConservativeBtn = nullptr; // null on the pages without it
    QToolButton* HelpBtn = nullptr;

protected:
    // Places Body, the page's controls, at the top left of the page's scrolling part.
    void PlaceBody(QWidget* Body);
    // Captions, hints and colour names of the pickers in the spelling of "Language".
    void ShowColorPickerTexts(std::initializer_list<TColorPickerTexts> Pickers);
    // Shows Text as Widget's hint while hints are on; a later call for the same widget replaces it.
    void SetHint(QWidget* Widget, const QString& Text);
    // Runs at the end of UpdatePreferences.
    virtual void UpdatePagePreferences() {}

    virtual void FactoryBtnClick() = 0;
    virtual void ConservativeBtnClick() { FactoryBtnClick(); }
    // Reads the preferences back from the store and shows them everywhere.
    virtual void RestoreBtnClick();
    void SaveBtnClick();
    void HelpBtnClick();
    void resizeEvent(QResizeEvent* Event) override;

private:
    QToolButton* AddButton(const char* Name, const QString& Caption, const QString& Picture,
                           const QString& Hint);

    QWidget* FBodyPanel = nullptr;
    QList<QToolButton*> FToolButtons;
    std::vector<std::pair<QWidget*, QString>> FHints;
};

} // namespace revizu
