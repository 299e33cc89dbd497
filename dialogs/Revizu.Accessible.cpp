#include "Revizu.Accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QTextDocumentFragment>
#include <QWidget>

namespace revizu {

namespace {

// Marks a text filled in here, so that a later tool tip may replace it while a hand-set one stays.
constexpr const char* AutoName = "qorAutoAccessibleName";
constexpr const char* AutoDescription = "qorAutoAccessibleDescription";

// A tool tip as the words it shows: its markup gone, one line per shown line. Remembered: reading HTML is
// slow, and the same few tips are set again and again (on every preference change, on each button of a
// group), each also seen once more as its control's tool-tip change.
QString PlainText(const QString& ToolTip) {
    static QHash<QString, QString> Known;
    if (const auto Found = Known.constFind(ToolTip); Found != Known.cend())
        return *Found;
    const QString Text =
        Qt::mightBeRichText(ToolTip) ? QTextDocumentFragment::fromHtml(ToolTip).toPlainText() : ToolTip;
    // The program's own tips are a few hundred; anything beyond that is not worth keeping.
    constexpr qsizetype MostKept = 1000;
    if (Known.size() >= MostKept)
        Known.clear();
    return *Known.insert(ToolTip, Text.trimmed());
}

bool IsOurs(const QWidget* Control, const char* Mark, const QString& Current) {
    return Current.isEmpty() || Control->property(Mark).toString() == Current;
}

void SetName(QWidget* Control, const QString& Name) {
    Control->setAccessibleName(Name);
    Control->setProperty(AutoName, Name);
}

void SetDescription(QWidget* Control, const QString& Description) {
    Control->setAccessibleDescription(Description);
    Control->setProperty(AutoDescription, Description);
}

// What Qt itself names the control by (its caption, its label), ours aside.
QString OwnName(QWidget* Control) {
    if (!Control->accessibleName().isEmpty())
        return Control->accessibleName();
    QAccessibleInterface* Face = QAccessible::queryAccessibleInterface(Control);
    return Face != nullptr ? Face->text(QAccessible::Name).trimmed() : QString();
}

void Learn(QWidget* Control, const QString& ToolTip) {
    const QString Text = PlainText(ToolTip);
    // A tool tip switched off (hints hidden) leaves what it taught.
    if (Text.isEmpty())
        return;
    const QString FirstLine = Text.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (IsOurs(Control, AutoName, Control->accessibleName()) &&
        (!Control->property(AutoName).toString().isEmpty() || OwnName(Control).isEmpty()))
        SetName(Control, FirstLine);
    if (IsOurs(Control, AutoDescription, Control->accessibleDescription()))
        SetDescription(Control, QString(Text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

class TToolTipWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::ToolTipChange && Watched->isWidgetType())
            Learn(static_cast<QWidget*>(Watched), static_cast<QWidget*>(Watched)->toolTip());
        return false;
    }
};

QString GroupCaption(const QWidget* Control) {
    for (const QWidget* Up = Control->parentWidget(); Up != nullptr; Up = Up->parentWidget()) {
        if (const auto* Group = qobject_cast<const QGroupBox*>(Up);
            Group != nullptr && !Group->title().isEmpty())
            return Group->title().remove(QLatin1Char('&'));
    }
    return {};
}

// The field of an editable combo box is named apart from its box: by the label the box is tied to.
void NameComboField(QComboBox* Combo) {
    QLineEdit* Field = Combo->lineEdit();
    if (Field == nullptr || !Field->accessibleName().isEmpty())
        return;
    QAccessibleInterface* Face = QAccessible::queryAccessibleInterface(Combo);
    const auto Labels = Face != nullptr ? Face->relations(QAccessible::Label)
                                        : QList<QPair<QAccessibleInterface*, QAccessible::Relation>>();
    if (!Labels.isEmpty())
        Field->setAccessibleName(Labels.front().first->text(QAccessible::Name).remove(QLatin1Char('&')));
}

void Describe(QWidget* Control) {
    if (Control->focusPolicy() == Qt::NoFocus || !Control->accessibleDescription().isEmpty())
        return;
    QAccessibleInterface* Face = QAccessible::queryAccessibleInterface(Control);
    if (Face != nullptr && !Face->text(QAccessible::Description).trimmed().isEmpty())
        return;
    const QString Group = GroupCaption(Control);
    const QString Description = !Group.isEmpty() ? Group : OwnName(Control);
    if (!Description.isEmpty())
        SetDescription(Control, Description);
}

} // namespace

void WatchAccessibleTexts() {
    static TToolTipWatch* Watch = nullptr;
    if (Watch != nullptr || qApp == nullptr)
        return;
    Watch = new TToolTipWatch(qApp);
    qApp->installEventFilter(Watch);
    // The widgets that exist already learn their tool tips now.
    for (QWidget* Control : QApplication::allWidgets())
        Learn(Control, Control->toolTip());
}

void SetHint(QWidget* Control, const QString& Hint, bool Shown) {
    Learn(Control, Hint);
    Control->setToolTip(Shown ? Hint : QString());
}

void DescribeControls(QWidget* Root) {
    for (QComboBox* Combo : Root->findChildren<QComboBox*>())
        NameComboField(Combo);
    Describe(Root);
    for (QWidget* Control : Root->findChildren<QWidget*>())
        Describe(Control);
}

} // namespace revizu
