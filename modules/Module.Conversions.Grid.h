// The unit grids of the conversions page: one model of the sorted unit rows that both grids show (name,
// abbreviation and the unit number, which no one sees), the SI unit's row in bold, a unit the user hid (on
// show with Show Hidden) greyed and in italics with a tip that says so; and the grid itself, whole rows
// selected one at a time, coloured by its focus, handing printable keys to its search edit.
#pragma once

#include "General.Conversions.h"
#include "Revizu.Accessible.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QTableView>

namespace revizu {

class TUnitGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // True for the cells of a unit the user hid.
    static constexpr int HiddenRole = Qt::UserRole;
    static constexpr const char* HiddenTip = "Hidden: Edit Hide to show it again";

    explicit TUnitGridModel(QObject* Parent);

    void SetUnits(TUnitRows Units);
    const TUnitRows& Units() const { return FUnits; }
    // The unit number of Row; -1 for no row.
    int UnitAt(int Row) const;
    // The grids' font, of which the SI unit's row takes the bold form and a hidden unit the italic.
    void SetFont(const QFont& Font);

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;

private:
    TUnitRows FUnits;
    QFont FFont;
    QFont FBold;
};

class TUnitGrid : public TFocusHonestView<QTableView> {
    Q_OBJECT

public:
    TUnitGrid(QWidget* Parent, const char* Name, TUnitGridModel* Model);

    // The selected row; -1 when none.
    int SelectedRow() const;
    // Selects Row when the grid has it, bringing it into view.
    void SelectRow(int Row);
    int TopRow() const;
    void SetTopRow(int Row);
    // The rows the grid shows whole.
    int FullyVisibleRows() const;
    // The widths of the name and abbreviation columns.
    void SetColumnWidths(int Name, int Abbrev);

Q_SIGNALS:
    // The user or the page selected another row.
    void RowSelected(int Row);
    // A printable key typed while the grid has the focus: it is the search edit's.
    void CharTyped(const QString& Text);

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
};

} // namespace revizu
