// Stands in for the conversions page (module 50) until it is built: shows the chosen measurement's units,
// sorted by name, in a from and a to list, and keeps the rows selected in them as the real page does.
#pragma once

#include "General.ConversionsPage.h"
#include "General.ModulePage.h"

class QLabel;
class QListWidget;

namespace revizu {

class TConversionsPlaceholder : public TModulePage, public IConversionsPage {
    Q_OBJECT

public:
    explicit TConversionsPlaceholder(QWidget* Parent);
    // Records the selected rows into the preferences, to be selected again at the next start.
    ~TConversionsPlaceholder() override;

    void UpdatePreferences() override;

    void LoadUnits(int MeasurementNumber) override;
    void UpdateHideLog() override {}
    void UpdateFromValue() override {}
    void DoConvert() override {}
    int FromRowCount() const override;
    int ToRowCount() const override;
    int FromRow() const override;
    void SetFromRow(int Row) override;
    int ToRow() const override;
    void SetToRow(int Row) override;

    QLabel* FromLbl = nullptr;
    QLabel* ToLbl = nullptr;
    QListWidget* FromGrid = nullptr;
    QListWidget* ToGrid = nullptr;
};

} // namespace revizu
