#include "General.HelpForm.h"

#include "General.DM.h"
#include "General.Help.h"
#include "General.HelpTopics.h"
#include "Revizu.Pictures.h"
#include "Revizu.Product.h"

#include <QAction>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

namespace revizu {

namespace {

constexpr QSize FormSize(780, 580);

} // namespace

QVariant THelpBrowser::loadResource(int Type, const QUrl& Name) {
    if (Type == QTextDocument::HtmlResource) {
        const int Topic = THelpCtrl::TopicOfUrl(Name);
        const QString Html = THelpCtrl::TopicHtml(Topic != htNone ? Topic : int(htContents));
        return Html.isEmpty() ? THelpCtrl::TopicHtml(htContents) : Html;
    }
    // Pictures of the program only; nothing from disk or the network.
    if (Name.scheme() == QLatin1String("qrc") || Name.toString().startsWith(QLatin1Char(':')))
        return QTextBrowser::loadResource(Type, Name);
    return {};
}

bool THelpBrowser::focusNextPrevChild(bool Next) {
    // Shift+Tab before any link is chosen leaves the page for the tool bar, rather than wrapping round to
    // the page's last link: the keyboard reaches the tool bar both ways.
    if (!Next && !textCursor().hasSelection())
        return QTextEdit::focusNextPrevChild(false);
    return QTextBrowser::focusNextPrevChild(Next);
}

THelpForm::THelpForm() {
    setWindowTitle(QString::fromUtf8(ProductTitle) + QStringLiteral(" Help"));
    setWindowIcon(RevizuPicture(QStringLiteral("Help24")));
    SetHelpTopic(this, htContents);
    // The help does not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    Browser = new THelpBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setOpenLinks(true);
    Browser->setOpenExternalLinks(false);

    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* Back = ToolBar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Back"));
    QAction* Forward =
        ToolBar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Forward"));
    QAction* Contents =
        ToolBar->addAction(RevizuPicture(QStringLiteral("Help24")), QStringLiteral("Contents"));
    Back->setEnabled(false);
    Forward->setEnabled(false);
    connect(Back, &QAction::triggered, Browser, &QTextBrowser::backward);
    connect(Forward, &QAction::triggered, Browser, &QTextBrowser::forward);
    connect(Contents, &QAction::triggered, this, [this] { ShowTopic(htContents); });
    connect(Browser, &QTextBrowser::backwardAvailable, Back, &QAction::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, Forward, &QAction::setEnabled);
    // A screen reader names the page by its heading, as the eye reads it.
    connect(Browser, &QTextBrowser::sourceChanged, Browser, [this] {
        const QString Heading = Browser->document()->firstBlock().text().trimmed();
        Browser->setAccessibleName(Heading.isEmpty() ? windowTitle() : Heading);
    });
    // A tool bar's buttons take no focus of their own: these do, so the keyboard reaches them with Tab.
    for (QAction* Action : {Back, Forward, Contents})
        ToolBar->widgetForAction(Action)->setFocusPolicy(Qt::TabFocus);
    // The window closes as other viewers do, from the keyboard too.
    for (const QKeySequence& Keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(Keys, this), &QShortcut::activated, this, &QWidget::close);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(ToolBar);
    Layout->addWidget(Browser, 1);
    resize(FormSize);
    UpdatePreferences();
}

void THelpForm::ShowTopic(int Topic) {
    Browser->setSource(THelpCtrl::TopicUrl(THelpCtrl::TopicHtml(Topic).isEmpty() ? int(htContents) : Topic));
}

int THelpForm::Topic() const {
    return THelpCtrl::TopicOfUrl(Browser->source());
}

void THelpForm::UpdatePreferences() {
    if (GeneralDM != nullptr)
        setFont(GeneralDM->Font());
}

} // namespace revizu
