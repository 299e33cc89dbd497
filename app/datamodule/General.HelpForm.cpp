#include "General.HelpForm.h"

#include "General.DM.h"
#include "General.Help.h"
#include "General.HelpTopics.h"
#include "Revizu.Pictures.h"
#include "Revizu.Product.h"

#include <QAction>
#include <QStyle>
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
