/*
 * The shared frame of the tool pages. The constructor stacks three things top to bottom: a header
 * band holding the page's picture and caption, a tool bar frame (MainTB), and the FBody layout
 * that subclasses fill through Body(). The tool bar's row ends in a stretch, and AddToolButton
 * inserts each button before that stretch. Help therefore comes first and later buttons follow in
 * call order. UpdatePreferences applies the general font to the page and a larger one to the
 * header band.
 */
#include "Module.ToolPage.h"

#include "General.DM.h"
#include "General.Help.h"
#include "Revizu.HeaderBand.h"
#include "Revizu.Pictures.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace revizu {

namespace {

// The argument passed to GeneralDM->Font for the header band's caption font.
constexpr int HeaderExtraPoints = 8;
// Pixel sides of the square header picture and of the tool buttons' icons.
constexpr int HeaderPictureSide = 40;
constexpr int ToolPictureSide = 24;

} // namespace

TToolPage::TToolPage(QWidget* Parent, int HelpTopic, const QString& Caption, const QString& Picture,
                     const QString& Hint)
    : TModulePage(Parent, HelpTopic) {
    setToolTip(Hint);

    // The band's panel and caption label are kept in AdvPanel1 and HeaderLbl so that
    // UpdatePreferences can restyle them later.
    const THeaderBand Band = NewHeaderBand(this, "AdvPanel1", RevizuPixmap(Picture, HeaderPictureSide),
                                           Caption, QMargins(10, 4, 10, 4));
    AdvPanel1 = Band.Panel;
    HeaderLbl = Band.Caption;

    MainTB = new QFrame(this);
    MainTB->setObjectName(QStringLiteral("MainTB"));
    FToolLayout = new QHBoxLayout(MainTB);
    FToolLayout->setContentsMargins(4, 2, 4, 2);
    FToolLayout->setSpacing(2);
    // The stretch goes in before any button and stays last. Help, added next, lands at index 0,
    // and every later AddToolButton call lands just before the stretch.
    FToolLayout->addStretch(1);
    HelpBtn = AddToolButton("HelpBtn", QStringLiteral("Help"), QStringLiteral("Help24"),
                            QStringLiteral("Open <b>Help.</b>"));
    connect(HelpBtn, &QToolButton::clicked, this, &TToolPage::HelpBtnClick);

    // FBody is added to the page layout further down with stretch 1. The body takes all spare
    // height while the band and the tool bar keep their natural heights.
    FBody = new QVBoxLayout;
    FBody->setContentsMargins(0, 0, 0, 0);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(AdvPanel1);
    Layout->addWidget(MainTB);
    Layout->addLayout(FBody, 1);
}

QToolButton* TToolPage::AddToolButton(const char* Name, const QString& Caption, const QString& Picture,
                                      const QString& Hint) {
    auto* Button = new QToolButton(MainTB);
    Button->setObjectName(QString::fromLatin1(Name));
    Button->setText(Caption);
    Button->setIcon(RevizuPicture(Picture));
    Button->setIconSize(QSize(ToolPictureSide, ToolPictureSide));
    Button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Button->setAutoRaise(true);
    Button->setToolTip(Hint);
    // Before the stretch that keeps the buttons together at the left.
    FToolLayout->insertWidget(FToolLayout->count() - 1, Button);
    return Button;
}

void TToolPage::UpdatePreferences() {
    setFont(GeneralDM->Font());
    // The band and its caption get the larger font in one call, so the header follows font changes
    // made in the preferences.
    UpdateHeaderBand({AdvPanel1, HeaderLbl}, GeneralDM->Font(HeaderExtraPoints));
}

void TToolPage::HelpBtnClick() {
    // The topic comes from THelpCtrl::TopicFor for this page, the same lookup the F1 key uses.
    GeneralDM->Help().ShowTopic(THelpCtrl::TopicFor(this));
}

} // namespace revizu
