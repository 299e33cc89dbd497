#include "Module.Splash.h"

#include "General.DM.h"
#include "Revizu.Accessible.h"
#include "Revizu.HeaderBand.h"
#include "Revizu.MsgDlg.h"
#include "Revizu.Pictures.h"
#include "Revizu.Product.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace revizu {

namespace {

constexpr int HeaderExtraPoints = 8;
constexpr int LabelExtraPoints = 1;
constexpr int PictureSide = 48;
constexpr int ButtonGap = 10;

// Marks where a shown folder may break between lines; it never reaches what the user copies.
constexpr QChar PathBreak(0x200B); // zero-width space

QLabel* NewLabel(QWidget* Parent, const char* Name, const QString& Text) {
    auto* Label = new QLabel(Text, Parent);
    Label->setObjectName(QString::fromLatin1(Name));
    // Folders come from outside the program: shown as they are, never as markup.
    Label->setTextFormat(Qt::PlainText);
    Label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // In a large font the page wraps its lines to its width rather than scroll sideways.
    Label->setWordWrap(true);
    return Label;
}

QString WithoutPathBreaks(QString Text) {
    return Text.remove(PathBreak);
}

// A label that shows Caption and Folder, the folder free to break after any "/" so that a long one wraps
// to the page's width in a large font instead of widening the page. Text the user selects and copies from
// it is the folder as it is.
QLabel* NewFolderLabel(QWidget* Parent, const char* Name, const QString& Caption, const QString& Folder) {
    QString Shown = Folder;
    Shown.replace(QLatin1Char('/'), QStringLiteral("/") + PathBreak);
    QLabel* Label = NewLabel(Parent, Name, Caption + Shown);
    // Screen readers read the folder as it is.
    Label->setAccessibleName(Caption + Folder);
    QClipboard* Clipboard = QGuiApplication::clipboard();
    QObject::connect(Clipboard, &QClipboard::changed, Label, [Label, Clipboard](QClipboard::Mode Mode) {
        const QString Copied = Clipboard->text(Mode);
        if (!Copied.contains(PathBreak) || !Label->hasSelectedText() ||
            WithoutPathBreaks(Copied) != WithoutPathBreaks(Label->selectedText()))
            return;
        Clipboard->setText(WithoutPathBreaks(Copied), Mode);
    });
    return Label;
}

} // namespace

TSplashForm::TSplashForm(QWidget* Parent) : TModulePage(Parent) {
    const TRevizuLocations& Locations = GeneralDM->Locations();

    const THeaderBand Band =
        NewHeaderBand(this, "HeaderPanel", RevizuPixmap(QStringLiteral("AppIcon"), PictureSide),
                      QString::fromUtf8(ProductTitle) + QStringLiteral(" - Unit Conversion Software"),
                      QMargins(10, 6, 10, 6));
    HeaderPanel = Band.Panel;
    HeaderLbl = Band.Caption;

    auto* BodyPanel = new QWidget;
    AppDataLbl = NewLabel(BodyPanel, "AppDataLbl", ProductTitleWithVersion());
    ReleaseLbl =
        NewLabel(BodyPanel, "ReleaseLbl", QStringLiteral("Release Date: ") + QString::fromUtf8(ReleaseDate));
    RightsLbl = NewLabel(BodyPanel, "RightsLbl", QString::fromUtf8(RightsNotice));
    ExeLbl = NewFolderLabel(BodyPanel, "ExeLbl", QStringLiteral("Executable Folder: "),
                            QString::fromStdString(Locations.ProgramFolder));
    DataLbl = NewFolderLabel(BodyPanel, "DataLbl", QStringLiteral("Application Data Folder: "),
                             QString::fromStdString(Locations.ConfigFolder));
    GotoBtn = new QPushButton(QStringLiteral("Open Above Folder"), BodyPanel);
    GotoBtn->setObjectName(QStringLiteral("GotoBtn"));
    GotoBtn->setIcon(RevizuPicture(QStringLiteral("Resources24")));
    connect(GotoBtn, &QPushButton::clicked, this, &TSplashForm::GotoBtnClick);

    auto* Body = new QVBoxLayout(BodyPanel);
    Body->setContentsMargins(16, 16, 16, 16);
    Body->setSpacing(8);
    for (QLabel* Label : {AppDataLbl, ReleaseLbl, RightsLbl, ExeLbl, DataLbl})
        Body->addWidget(Label);
    Body->addSpacing(ButtonGap);
    Body->addWidget(GotoBtn, 0, Qt::AlignLeft);
    Body->addStretch(1);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(HeaderPanel);
    Layout->addWidget(NewScrollingBody(BodyPanel, this), 1);
    UpdatePreferences();
}

void TSplashForm::UpdatePreferences() {
    const TRevizuLook Look = GeneralDM->Look();
    setFont(Look.Font());
    // The band's tint follows the window style.
    UpdateHeaderBand({HeaderPanel, HeaderLbl}, Look.Font(HeaderExtraPoints));
    for (QLabel* Label : {AppDataLbl, ReleaseLbl, RightsLbl, ExeLbl, DataLbl})
        Label->setFont(Look.Font(LabelExtraPoints));
    SetHint(GotoBtn, QStringLiteral("Open the Application Data Directory in Explorer."), Look.ShowHints);
}

void TSplashForm::GotoBtnClick() {
    const QString Folder = QString::fromStdString(GeneralDM->Locations().ConfigFolder);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(Folder)))
        GeneralDM->Warn(QStringLiteral("The folder<br>%1<br>could not be opened.").arg(HtmlEscaped(Folder)));
}

} // namespace revizu
