#include "General.ModulePage.h"

#include "General.Help.h"

#include <QAbstractButton>

namespace revizu {

TModulePage::TModulePage(QWidget* Parent, int HelpTopic) : QWidget(Parent), FHelpTopic(HelpTopic) {
    SetHelpTopic(this, HelpTopic);
}

QAbstractButton* TModulePage::Button(const char* Name) const {
    return findChild<QAbstractButton*>(QString::fromLatin1(Name));
}

} // namespace revizu
