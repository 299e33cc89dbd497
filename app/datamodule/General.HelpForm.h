// The help window: a browser over the help topics with Back, Forward and Contents. Links between topics
// are "topic:" addresses; nothing outside the program is ever loaded.
#pragma once

#include <QTextBrowser>
#include <QWidget>

class QToolBar;

namespace revizu {

class THelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int Type, const QUrl& Name) override;

protected:
    bool focusNextPrevChild(bool Next) override;
};

class THelpForm : public QWidget {
    Q_OBJECT

public:
    THelpForm();

    void ShowTopic(int Topic);
    // The topic on show.
    int Topic() const;
    void UpdatePreferences();

    QToolBar* ToolBar = nullptr;
    THelpBrowser* Browser = nullptr;
};

} // namespace revizu
