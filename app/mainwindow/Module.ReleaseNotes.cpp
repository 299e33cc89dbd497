#include "Module.ReleaseNotes.h"

#include "General.DM.h"
#include "Revizu.FileViewer.h"

#include <QEvent>
#include <QVBoxLayout>

namespace revizu {

TReleaseNotesPage::TReleaseNotesPage(QWidget* Parent)
    : TModulePage(Parent), FViewer(new TFileViewerForm(this, GeneralDM->Look())) {
    FViewer->installEventFilter(this);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(FViewer);
}

bool TReleaseNotesPage::AssignFile(const QString& Filename) {
    return FViewer->AssignFile(Filename);
}

void TReleaseNotesPage::UpdatePreferences() {
    FViewer->UpdatePreferences(GeneralDM->Look());
}

bool TReleaseNotesPage::eventFilter(QObject* Watched, QEvent* Event) {
    // The viewer closes itself on Escape; inside the main window the page as a whole gives way.
    if (Watched == FViewer && Event->type() == QEvent::Close) {
        Event->ignore();
        Q_EMIT CloseRequested();
        return true;
    }
    return TModulePage::eventFilter(Watched, Event);
}

} // namespace revizu
