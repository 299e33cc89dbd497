// The message dialog: tells the user something that needs only an acknowledgement. A header band with a
// picture and a header line above a centred body; "Ok" (Enter) closes it with QDialog::Accepted, Escape
// with QDialog::Rejected.
#pragma once

#include "Revizu.Look.h"

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

namespace revizu {

enum class TMsgKind { Information, Warning };

// The message body is HTML ("<b>", "<br>"). Text from outside the program (a file name, a server's answer)
// must pass through HtmlEscaped before it is put into a body.
QString HtmlEscaped(const QString& OutsideText);

// The routines show the dialog modally, centred on Parent (by default the active window), and give the
// dialog's result. Without a header the header reads "Information" or "Warning".
int ShowInfoMessage(const QString& Header, const QString& Text, const TRevizuLook& Look = {},
                    QWidget* Parent = nullptr);
int ShowInfoMessage(const QString& Text, const TRevizuLook& Look = {}, QWidget* Parent = nullptr);
int ShowWarningMessage(const QString& Header, const QString& Text, const TRevizuLook& Look = {},
                       QWidget* Parent = nullptr);
int ShowWarningMessage(const QString& Text, const TRevizuLook& Look = {}, QWidget* Parent = nullptr);

class TMsgForm : public QDialog {
    Q_OBJECT

public:
    explicit TMsgForm(QWidget* Parent = nullptr, const TRevizuLook& Look = {});

    // Caption, picture and header of the kind; Header is plain text, Text the HTML body.
    void SetMessage(TMsgKind Kind, const QString& Header, const QString& Text);
    void UpdatePreferences(const TRevizuLook& Look);

    // The dialog's parts, owned by it.
    QFrame* HeaderPanel = nullptr;
    QLabel* MsgImage = nullptr;
    QLabel* HeaderLbl = nullptr;
    QWidget* BodyPanel = nullptr;
    QLabel* BodyLbl = nullptr;
    QPushButton* OkBtn = nullptr;

private:
    void BuildHeader();
    void BuildBody();
    // A long message or a large font needs more than the usual height: the dialog grows (never beyond the
    // screen) so every line shows.
    void FitHeight();
};

} // namespace revizu
