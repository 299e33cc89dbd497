/*
 * Builds and runs the modal message dialog. The Show routines create a TMsgForm on the given
 * parent or the active window, fill it through SetMessage, run exec, then delete it and return
 * exec's result. The constructor builds the header band and then the body, so SetMessage and
 * UpdatePreferences find their labels, and stacks both with no margins. It then sets a default
 * Information message and applies the look. SetMessage and UpdatePreferences both end in
 * FitHeight, since new text or fonts change the height the body needs.
 */
#include "Revizu.MsgDlg.h"

#include "Revizu.HeaderBand.h"
#include "Revizu.Pictures.h"
#include "Revizu.Product.h"
#include "Revizu.SunkenLabel.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace revizu {

namespace {

struct TMsgKindInfo {
    const char* CaptionSuffix; // follows the product title with no blank between
    const char* DefaultHeader;
    const char* Picture;
};

// Any kind other than Warning gets the Information entry; the entries are statics, so the returned
// reference and its strings stay valid.
const TMsgKindInfo& KindInfo(TMsgKind Kind) {
    static const TMsgKindInfo Information{"- Information", "Information", "Info32"};
    static const TMsgKindInfo Warning{"- Warning", "Warning", "Warning32"};
    return Kind == TMsgKind::Warning ? Warning : Information;
}

constexpr QSize ClientSize(453, 185);
constexpr int HeaderHeight = 54;
constexpr int PictureSide = 35;
constexpr int PictureDrawn = 32; // the picture's own size, centred in its 35-pixel box
constexpr int BodyMargin = 5;
constexpr int HeaderExtraPoints = 4;
constexpr int BodyExtraPoints = 2;

int ShowMessage(TMsgKind Kind, const QString& Header, const QString& Text, const TRevizuLook& Look,
                QWidget* Parent) {
    // A guarded pointer: the parent may go while the dialog runs, and takes the dialog with it.
    QPointer<TMsgForm> Form = new TMsgForm(Parent ? Parent : QApplication::activeWindow(), Look);
    Form->SetMessage(Kind, Header, Text);
    const int Result = Form->exec();
    // If the parent went during exec, the guarded pointer is null by now and this delete does
    // nothing.
    delete Form;
    return Result;
}

} // namespace

// Markup characters are escaped first, then each line break becomes <br>; "\r\n" is replaced
// before "\n" so one break gives one <br>, e.g. "a\r\nb" becomes "a<br>b".
QString HtmlEscaped(const QString& OutsideText) {
    QString Escaped = OutsideText.toHtmlEscaped();
    Escaped.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    Escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return Escaped;
}

int ShowInfoMessage(const QString& Header, const QString& Text, const TRevizuLook& Look, QWidget* Parent) {
    return ShowMessage(TMsgKind::Information, Header, Text, Look, Parent);
}

int ShowInfoMessage(const QString& Text, const TRevizuLook& Look, QWidget* Parent) {
    return ShowMessage(TMsgKind::Information,
                       QString::fromUtf8(KindInfo(TMsgKind::Information).DefaultHeader), Text, Look, Parent);
}

int ShowWarningMessage(const QString& Header, const QString& Text, const TRevizuLook& Look, QWidget* Parent) {
    return ShowMessage(TMsgKind::Warning, Header, Text, Look, Parent);
}

int ShowWarningMessage(const QString& Text, const TRevizuLook& Look, QWidget* Parent) {
    return ShowMessage(TMsgKind::Warning, QString::fromUtf8(KindInfo(TMsgKind::Warning).DefaultHeader), Text,
                       Look, Parent);
}

TMsgForm::TMsgForm(QWidget* Parent, const TRevizuLook& Look) : QDialog(Parent) {
    // CustomizeWindowHint with only the title and close hints leaves the title bar with just a
    // close button.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    BuildHeader();
    BuildBody();
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(HeaderPanel);
    Layout->addWidget(BodyPanel, 1);
    resize(ClientSize);
    // Fills the labels before the first show, so a form built directly has a caption, picture and
    // header without a SetMessage call.
    SetMessage(TMsgKind::Information, QString::fromUtf8(KindInfo(TMsgKind::Information).DefaultHeader), {});
    UpdatePreferences(Look);
}

void TMsgForm::BuildHeader() {
    HeaderPanel = new QFrame(this);
    HeaderPanel->setObjectName(QStringLiteral("HeaderPanel"));
    HeaderPanel->setFixedHeight(HeaderHeight);
    HeaderPanel->setFrameShape(QFrame::StyledPanel);
    PaintHeaderBand(HeaderPanel);

    MsgImage = new QLabel(HeaderPanel);
    MsgImage->setObjectName(QStringLiteral("MsgImage"));
    MsgImage->setFixedSize(PictureSide, PictureSide);
    MsgImage->setAlignment(Qt::AlignCenter);

    // Plain text: a header may carry a name from outside the program.
    HeaderLbl = new TSunkenLabel(HeaderPanel);
    HeaderLbl->setObjectName(QStringLiteral("HeaderLbl"));
    HeaderLbl->setTextFormat(Qt::PlainText);
    HeaderLbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The ignored width keeps a long header from widening the dialog; TSunkenLabel shrinks or
    // elides it to fit.
    HeaderLbl->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    // Picture and header centred in the band's height.
    auto* Layout = new QHBoxLayout(HeaderPanel);
    Layout->setContentsMargins(6, 0, 8, 0);
    Layout->setSpacing(10);
    Layout->addWidget(MsgImage, 0, Qt::AlignVCenter);
    Layout->addWidget(HeaderLbl, 1, Qt::AlignVCenter);
}

void TMsgForm::BuildBody() {
    BodyPanel = new QWidget(this);
    BodyPanel->setObjectName(QStringLiteral("BodyPanel"));

    BodyLbl = new QLabel(BodyPanel);
    BodyLbl->setObjectName(QStringLiteral("BodyLbl"));
    BodyLbl->setTextFormat(Qt::RichText);
    BodyLbl->setWordWrap(true);
    BodyLbl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    BodyLbl->setTextInteractionFlags(Qt::NoTextInteraction);
    BodyLbl->setOpenExternalLinks(false);

    OkBtn = new QPushButton(QStringLiteral("Ok"), BodyPanel);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setDefault(true);
    OkBtn->setIcon(RevizuPicture(QStringLiteral("Ok24")));
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* Layout = new QVBoxLayout(BodyPanel);
    Layout->setContentsMargins(BodyMargin, BodyMargin, BodyMargin, BodyMargin + 3);
    Layout->addWidget(BodyLbl, 1);
    Layout->addWidget(OkBtn, 0, Qt::AlignRight);
}

void TMsgForm::SetMessage(TMsgKind Kind, const QString& Header, const QString& Text) {
    const TMsgKindInfo& Info = KindInfo(Kind);
    setWindowTitle(QString::fromUtf8(ProductTitle) + QString::fromUtf8(Info.CaptionSuffix));
    MsgImage->setPixmap(RevizuPixmap(QString::fromUtf8(Info.Picture), PictureDrawn));
    HeaderLbl->setText(Header);
    // Text goes into the centred paragraph unescaped, so any markup in it is rendered.
    BodyLbl->setText(QStringLiteral("<P align=\"center\">") + Text + QStringLiteral("</P>"));
    FitHeight();
}

void TMsgForm::UpdatePreferences(const TRevizuLook& Look) {
    setFont(Look.Font());
    BodyLbl->setFont(Look.Font(BodyExtraPoints));
    QFont HeaderFont = Look.Font(HeaderExtraPoints);
    HeaderFont.setBold(true);
    HeaderLbl->setFont(HeaderFont);
    // Keeps the header at least as tall as the 35-pixel picture box, even with a small font.
    HeaderLbl->setMinimumHeight(PictureSide);
    FitHeight();
}

void TMsgForm::FitHeight() {
    // A dialog not shown yet hears of no change in its labels by itself.
    BodyPanel->layout()->invalidate();
    // Never below the usual 185; a body needing 300 at the current width gives 54 + 300 = 354.
    int Needed = std::max(ClientSize.height(), HeaderHeight + BodyPanel->heightForWidth(width()));
    // With no screen the height is not capped.
    if (const QScreen* Screen = screen())
        Needed = std::min(Needed, Screen->availableGeometry().height());
    resize(width(), Needed);
}

} // namespace revizu
