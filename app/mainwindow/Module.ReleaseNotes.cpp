/*
 * Puts a file viewer over the whole page and turns the viewer's own close into a request to close
 * the page. ShowNotes chooses between the file and a message: a non-empty path is loaded, and a
 * load failure or an empty path shows a message instead.
 */
#include "Module.ReleaseNotes.h"

#include "General.DM.h"
#include "Revizu.FileViewer.h"

#include <QEvent>
#include <QVBoxLayout>

namespace revizu {

TReleaseNotesPage::TReleaseNotesPage(QWidget* Parent)
    : TModulePage(Parent), FViewer(new TFileViewerForm(this, GeneralDM->Look())) {
    // The filter lets eventFilter below see the viewer's Close event before the viewer acts on it.
    FViewer->installEventFilter(this);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(FViewer);
}

bool TReleaseNotesPage::AssignFile(const QString& Filename) {
    return FViewer->AssignFile(Filename);
}

void TReleaseNotesPage::ShowNotes(const std::string& File, const std::vector<std::string>& LookedIn) {
    const QString Name = QString::fromLatin1(NotesFileName);
    const QString Path = QString::fromStdString(File);
    if (!File.empty()) {
        if (!AssignFile(Path))
            FViewer->ShowMessage(
                Path, QStringLiteral("The release notes cannot be shown: the file %1 could not be read.")
                          .arg(Path));
        // Returns on success too: the missing-file message below is only for an empty File, and it
        // lists every folder in LookedIn.
        return;
    }
    QString Text =
        QStringLiteral(
            "The release notes cannot be shown: the file %1 is missing.\n\nIt was looked for in:\n")
            .arg(Name);
    for (const std::string& Folder : LookedIn)
        Text += QStringLiteral("    ") + QString::fromStdString(Folder) + QLatin1Char('\n');
    FViewer->ShowMessage(QStringLiteral("%1 (missing)").arg(Name), Text);
}

void TReleaseNotesPage::UpdatePreferences() {
    FViewer->UpdatePreferences(GeneralDM->Look());
}

bool TReleaseNotesPage::eventFilter(QObject* Watched, QEvent* Event) {
    // The viewer closes itself on Escape; inside the main window the page as a whole gives way.
    if (Watched == FViewer && Event->type() == QEvent::Close) {
        // Ignoring the event keeps the viewer open; whoever receives CloseRequested decides what
        // replaces the page.
        Event->ignore();
        Q_EMIT CloseRequested();
        return true;
    }
    return TModulePage::eventFilter(Watched, Event);
}

} // namespace revizu
