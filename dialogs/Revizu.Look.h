// What the user's display preferences ask of a window: the UI font ("Font"/"FontSize"), the colour of
// read-only fields ("Read Only Color") and whether tool tips show ("Hint State"). The application fills
// one from its preferences and hands it to each window's UpdatePreferences; a default-constructed look
// keeps the application's font and the style's colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;

namespace revizu {

struct TRevizuLook {
    QString FontName;     // empty: the application font's family
    int FontSize = 0;     // points; 0: the application font's size
    QColor ReadOnlyColor; // invalid: the style's base colour
    bool ShowHints = true;

    // The UI font, ExtraPoints larger (several captions are drawn a few points above the UI font).
    QFont Font(int ExtraPoints = 0) const;
    // Gives a read-only text field the read-only background.
    void PaintReadOnly(QWidget* Field) const;
    // The hint text while hints are on, else nothing, so a widget shows no tool tip.
    QString Hint(const QString& Text) const { return ShowHints ? Text : QString(); }
};

// Color of the preferences as the background of a field or grid, with its text kept legible on it; an
// invalid colour leaves both as they were.
void SetFieldColor(QPalette& Palette, const QColor& Color);

} // namespace revizu
