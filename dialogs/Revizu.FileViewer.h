// The plain-text file viewer, shown as a page of the main window for the release notes. A file that
// cannot be read leaves the viewer as it was; Escape closes the page.
#pragma once

#include "Revizu.Look.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QToolBar;
class QToolButton;

namespace revizu {

class TFileViewerForm : public QWidget {
    Q_OBJECT

public:
    explicit TFileViewerForm(QWidget* Parent = nullptr, const TRevizuLook& Look = {});

    // Shows Filename's text, read as UTF-8 (or as its byte-order mark says). True when it was read; a
    // missing or unreadable file changes nothing on screen.
    bool AssignFile(const QString& Filename);
    // Shows Text, plain, in place of a file, under Title (why there is no file to show, for example).
    void ShowMessage(const QString& Title, const QString& Text);
    void UpdatePreferences(const TRevizuLook& Look);

    // The page's parts, owned by it.
    QFrame* TitlePanel = nullptr;
    QLabel* FileNameLbl = nullptr;
    QToolBar* ToolBar = nullptr;
    QToolButton* PrintBtn = nullptr;
    QCheckBox* WordWrapCB = nullptr;
    QFrame* BodyPanel = nullptr;
    QPlainTextEdit* Viewer = nullptr;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void BuildTitle();
    void BuildToolBar();
    void BuildBody();
    void WordWrapCBStateChange(bool Checked);
};

} // namespace revizu
