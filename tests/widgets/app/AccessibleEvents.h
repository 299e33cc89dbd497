// What a screen reader is told. Qt tells nothing while no reader listens: this switches its accessibility
// on as a reader on the desktop does (offscreen there is none), and keeps the events it would have sent,
// each with what it was about at that moment.
#pragma once

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QString>

// The platform's switch has no public face; Qt's own accessibility tests reach it the same way.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace revizu::test {

struct TToldEvent {
    QAccessible::Event Type;
    QPointer<QObject> Object;
    // The item of a view (a list row, a table cell) it was about; -1 for the object itself.
    int Child;
    // The name of what it was about, read when it was sent.
    QString Name;
    // A focus event from an item view that did not have the focus.
    bool FalseFocus;
};

class TAccessibleEvents {
public:
    TAccessibleEvents() {
        Current() = this;
        Platform()->setActive(true);
        FPrevious = QAccessible::installUpdateHandler(&TAccessibleEvents::Record);
    }
    ~TAccessibleEvents() {
        QAccessible::installUpdateHandler(FPrevious);
        Platform()->setActive(false);
        Current() = nullptr;
    }
    TAccessibleEvents(const TAccessibleEvents&) = delete;
    TAccessibleEvents& operator=(const TAccessibleEvents&) = delete;

    void Clear() { FEvents.clear(); }
    const QList<TToldEvent>& Events() const { return FEvents; }
    QList<TToldEvent> Of(QAccessible::Event Type, const QObject* Object = nullptr) const {
        QList<TToldEvent> Found;
        for (const TToldEvent& Event : FEvents) {
            if (Event.Type == Type && (Object == nullptr || Event.Object == Object))
                Found << Event;
        }
        return Found;
    }
    // The false focus events, one line each: the view and the item it named.
    QStringList FalseFocus() const {
        QStringList Lines;
        for (const TToldEvent& Event : FEvents) {
            if (Event.FalseFocus)
                Lines << QStringLiteral("%1: \"%2\"")
                             .arg(Event.Object ? Event.Object->objectName() : QString(), Event.Name);
        }
        return Lines;
    }

private:
    static QPlatformAccessibility* Platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static TAccessibleEvents*& Current() {
        static TAccessibleEvents* Listening = nullptr;
        return Listening;
    }
    static void Record(QAccessibleEvent* Event) {
        TAccessibleEvents* Self = Current();
        if (Self == nullptr)
            return;
        QAccessibleInterface* Face = Event->accessibleInterface();
        const auto* View = qobject_cast<const QAbstractItemView*>(Event->object());
        Self->FEvents << TToldEvent{.Type = Event->type(),
                                    .Object = Event->object(),
                                    .Child = Event->child(),
                                    .Name = Face != nullptr ? Face->text(QAccessible::Name) : QString(),
                                    .FalseFocus = Event->type() == QAccessible::Focus && View != nullptr &&
                                                  !View->hasFocus()};
    }

    QAccessible::UpdateHandler FPrevious = nullptr;
    QList<TToldEvent> FEvents;
};

} // namespace revizu::test
