// The help: topics by number, shown in a help window. Written topics are HTML pages built into the
// program; the topic of each measurement is made from the catalogue when it is opened, so it lists the
// units the program really has. F1 opens the topic of the window in front (its help-topic property, or
// the nearest one above the focused control); a window without a topic opens the contents.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QTextBrowser;
class QWidget;

namespace revizu {

class THelpForm;

class THelpCtrl : public QObject {
    Q_OBJECT

public:
    // Watches for F1 in every window while it lives.
    THelpCtrl();
    ~THelpCtrl() override;

    // Opens the help window at Topic; a topic of 0 or one without a page opens the contents.
    void ShowTopic(int Topic);
    // The help window, or null before the first topic was opened.
    THelpForm* Form() const { return FForm.get(); }

    // The page of Topic as HTML; empty when there is none.
    static QString TopicHtml(int Topic);
    static QUrl TopicUrl(int Topic);
    // The topic a link or a source names ("topic:50100"); 0 for anything else.
    static int TopicOfUrl(const QUrl& Url);
    // The topic F1 opens with Widget focused in its window.
    static int TopicFor(const QWidget* Widget);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    std::unique_ptr<THelpForm> FForm;
};

// The name of the widget property that carries a window's, a page's or a control's help topic.
inline constexpr const char* HelpTopicProperty = "revizuHelpTopic";

// Sets the topic that F1 opens while Widget (a window, a page or a control) or a control inside it has the
// focus.
void SetHelpTopic(QWidget* Widget, int Topic);

} // namespace revizu
