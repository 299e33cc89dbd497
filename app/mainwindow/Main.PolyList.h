// A navigation list of the main window: items of a picture and a caption, each with an optional hint.
// Clicking an item (or Enter on it) acts; moving the selection with the keys does not.
#pragma once

#include "Revizu.Accessible.h"

#include <QListWidget>

namespace revizu {

class TPolyList : public TFocusHonestView<QListWidget> {
    Q_OBJECT

public:
    static constexpr int ItemHeight = 40;
    static constexpr int PictureSide = 24;

    explicit TPolyList(const QString& Name, QWidget* Parent = nullptr);

    // Name is the item's own name ("AWGBtn"), kept as its data.
    void AddItem(const QString& Name, const QString& Caption, const QString& Hint, const QIcon& Picture);
    // The row of the item called Name, or -1.
    int RowOf(const QString& Name) const;
    // Selects a row without acting on it.
    void SelectRow(int Row);

Q_SIGNALS:
    void ItemClick(int Row);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
};

} // namespace revizu
