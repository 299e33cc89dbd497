// The release notes (module 9): the plain-text viewer on "whatsnew.txt". Escape closes the page, which
// returns to the page shown before it.
#pragma once

#include "General.ModulePage.h"

#include <string>
#include <vector>

namespace revizu {

class TFileViewerForm;

class TReleaseNotesPage : public TModulePage {
    Q_OBJECT

public:
    static constexpr const char* NotesFileName = "whatsnew.txt";

    explicit TReleaseNotesPage(QWidget* Parent);

    // Shows Filename; a missing file leaves the page as it was.
    bool AssignFile(const QString& Filename);
    // Shows the notes File; when there is none (empty) or it cannot be read, the page says so, and where
    // the file was looked for (LookedIn).
    void ShowNotes(const std::string& File, const std::vector<std::string>& LookedIn);
    void UpdatePreferences() override;

    TFileViewerForm* Viewer() const { return FViewer; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TFileViewerForm* FViewer;
};

} // namespace revizu
