/*
 * Turns help topic numbers into pages and sends F1 to them. A topic that MeasurementOfHelpTopic
 * maps to a measurement gets a page generated from the global data module's unit catalogue. Any
 * other positive topic is read as an HTML file from the built-in resources, with a linked list of
 * measurements spliced in where the file holds the marker. Topics travel as "topic:" URLs, which
 * TopicUrl and TopicOfUrl convert to and from numbers. THelpCtrl filters key presses across the
 * whole application and opens the nearest topic found above the pressed widget in a help window
 * that it creates once and keeps.
 */
#include "General.Help.h"

#include "General.DM.h"
#include "General.DS.h"
#include "General.HelpForm.h"
#include "General.HelpTopics.h"
#include "QOR.Conversion.Components.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>

// The topics are built into a static library: naming the resource's initialiser keeps the linker from
// dropping it. Q_INIT_RESOURCE must be called outside any namespace.
static void InitHelpResources() {
    // A function-local static is initialised only once, so the resource is registered on the first
    // call and later calls do nothing.
    static const bool Registered = [] {
        Q_INIT_RESOURCE(help);
        return true;
    }();
    (void)Registered;
}

namespace revizu {

namespace {

// TopicOfUrl rejects any URL with another scheme, so only links with this scheme lead to topics.
const QString TopicScheme = QStringLiteral("topic");
// Written topics mark where the catalogue's part goes.
const QString MeasurementsMark = QStringLiteral("<!--measurements-->");

// Catalogue text is escaped, so characters such as < or & show as written instead of being read as
// markup.
QString Escaped(const std::string& Text) {
    return QString::fromStdString(Text).toHtmlEscaped();
}

QString Link(int Topic, const QString& Text) {
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(THelpCtrl::TopicUrl(Topic).toString(), Text);
}

// The measurements with their topics, as the measurement list sorts them.
QString MeasurementLinks(const qor::TQORUnitConversion& Converter) {
    QString Html = QStringLiteral("<ul>");
    for (const qor::TQORListEntry& Entry : SortedMeasurementList(Converter)) {
        // A measurement without a topic (htNone) is listed as plain text rather than as a link.
        const int Topic = MeasurementHelpTopic(static_cast<qor::TQORMeasurement>(Entry.Object));
        const QString Name = Escaped(Entry.Text);
        Html += QStringLiteral("<li>%1</li>").arg(Topic != htNone ? Link(Topic, Name) : Name);
    }
    return Html + QStringLiteral("</ul>");
}

QString MeasurementPage(const qor::TQORUnitConversion& Converter, qor::TQORMeasurement Measurement) {
    const TMeasurementHelp Help = MeasurementHelp(Converter, Measurement);
    const QString Held = Escaped(Help.HeldUnit);
    // Fills the heading, the unit count and the held unit; a measurement with 12 units puts 12 in
    // %2.
    QString Html =
        QStringLiteral("<h2>%1</h2><p>The %2 units of %1. Each size is one unit expressed in %3, the "
                       "unit in which the program holds the value.</p>")
            .arg(Escaped(Help.Name))
            .arg(Help.Units.size())
            .arg(Held);
    Html += QStringLiteral(
                "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th align=\"left\">Unit</th>"
                "<th>Abbreviation</th><th align=\"right\">Size in %1</th></tr>")
                .arg(Held);
    // The footnote explaining the asterisk is added only when at least one row is marked with it.
    bool AnyScale = false;
    for (const TUnitHelpRow& Row : Help.Units) {
        QString Size = Escaped(Row.Size);
        if (Row.Composite)
            Size = QStringLiteral("<i>%1</i>").arg(Size);
        if (Row.Scale)
            Size += QStringLiteral(" *");
        AnyScale = AnyScale || Row.Scale;
        Html += QStringLiteral("<tr><td>%1</td><td align=\"center\">%2</td><td align=\"right\">%3</td></tr>")
                    .arg(Escaped(Row.Name), Escaped(Row.Abbrev), Size);
    }
    Html += QStringLiteral("</table>");
    if (AnyScale)
        Html += QStringLiteral("<p>* Not a plain multiple of %1: the figure is the value of 1 unit, and the "
                               "conversion follows the unit's own rule.</p>")
                    .arg(Held);
    Html += QStringLiteral(
                "<p>Composite units (in italics) are typed and shown as several parts, largest first.</p>"
                "<p>See also: %1, %2.</p>")
                .arg(Link(htUnits, QStringLiteral("Units of Measurement")),
                     Link(htMainWindow, QStringLiteral("Converting a value")));
    return Html;
}

QString WrittenPage(int Topic) {
    InitHelpResources();
    // The file name is the topic number, so topic 50100 reads ":/help/50100.html"; a missing file
    // gives an empty string, which callers treat as no page.
    QFile File(QStringLiteral(":/help/%1.html").arg(Topic));
    if (!File.open(QIODevice::ReadOnly))
        return {};
    QString Html = QString::fromUtf8(File.readAll());
    // Without the data module the marker stays in the page, and as an HTML comment it shows
    // nothing.
    if (Html.contains(MeasurementsMark) && GeneralDM != nullptr)
        Html.replace(MeasurementsMark, MeasurementLinks(GeneralDM->Converter()));
    return Html;
}

} // namespace

THelpCtrl::THelpCtrl() {
    // A filter on the application object sees the events of every widget before they arrive.
    qApp->installEventFilter(this);
}

THelpCtrl::~THelpCtrl() {
    // The application may already be gone when this object is destroyed, and then there is no
    // filter left to remove.
    if (qApp)
        qApp->removeEventFilter(this);
}

void THelpCtrl::ShowTopic(int Topic) {
    // The window is made on first use and then reused, so its Back and Forward history carries
    // across topics.
    if (!FForm)
        FForm = std::make_unique<THelpForm>();
    FForm->ShowTopic(Topic);
    FForm->show();
    FForm->raise();
    FForm->activateWindow();
}

QString THelpCtrl::TopicHtml(int Topic) {
    // A negative result means the topic is not a measurement; a measurement topic without the data
    // module has no page.
    const int Measurement = MeasurementOfHelpTopic(Topic);
    if (Measurement >= 0)
        return GeneralDM != nullptr
                   ? MeasurementPage(GeneralDM->Converter(), static_cast<qor::TQORMeasurement>(Measurement))
                   : QString();
    return Topic > 0 ? WrittenPage(Topic) : QString();
}

QUrl THelpCtrl::TopicUrl(int Topic) {
    QUrl Url;
    Url.setScheme(TopicScheme);
    Url.setPath(QString::number(Topic));
    return Url;
}

int THelpCtrl::TopicOfUrl(const QUrl& Url) {
    if (Url.scheme() != TopicScheme)
        return htNone;
    bool Number = false;
    // "topic:0" and "topic:abc" both give htNone; only positive numbers pass.
    const int Topic = Url.path().toInt(&Number);
    return Number && Topic > 0 ? Topic : int(htNone);
}

int THelpCtrl::TopicFor(const QWidget* Widget) {
    // Stops at the window, so a control in a dialog never takes the topic of the window that owns
    // the dialog.
    for (const QWidget* W = Widget; W != nullptr; W = W->parentWidget()) {
        const QVariant Topic = W->property(HelpTopicProperty);
        if (Topic.isValid())
            return Topic.toInt();
        if (W->isWindow())
            break;
    }
    return htNone;
}

bool THelpCtrl::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() != QEvent::KeyPress || !Watched->isWidgetType())
        return false;
    const auto* Key = static_cast<QKeyEvent*>(Event);
    // The keypad modifier is masked out so that F1 counts as pressed alone; Shift+F1 or Ctrl+F1
    // passes on unhandled.
    if (Key->key() != Qt::Key_F1 || (Key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // The key goes to the focused control of the window in front.
    ShowTopic(TopicFor(static_cast<QWidget*>(Watched)));
    // Returning true consumes the key, so the focused widget does not also receive F1.
    return true;
}

void SetHelpTopic(QWidget* Widget, int Topic) {
    Widget->setProperty(HelpTopicProperty, Topic);
}

} // namespace revizu
