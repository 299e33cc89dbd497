// The module pages inside the running program: the shell started on a configuration folder of its own,
// with numbers written the same way on every machine, and helpers to work a page's grid as a user does.
#pragma once

#include "app/ShellFixture.h"

#include "QOR.Formatters.Components.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace revizu::test {

class TModulesTestCase : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        F = std::make_unique<TShellFixture>();
        Main = &F->Start();
        qor::TQORFormatter& Formatter = F->DM->DefFormatter();
        Formatter.FormatSettings()->SetUseRegional(false);
        Formatter.FormatSettings()->SetDecimalSeparator(".");
        Formatter.FormatSettings()->SetThousandSeparator(",");
        Formatter.FloatSettings()->SetShowThousands(true);
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() {
        Main = nullptr;
        F.reset();
    }

protected:
    // Module's page, shown.
    template <typename TPage> TPage* Show(int Module) {
        Main->ShowModule(Module);
        auto* Page = dynamic_cast<TPage*>(Main->Page(Module));
        if (Page == nullptr)
            qWarning("module %d is not the page expected", Module);
        return Page;
    }

    // Clicks the cell of Row, Column into view and selects it, as the mouse does.
    static void ClickCell(QAbstractItemView* Grid, int Row, int Column = 0) {
        const QModelIndex Index = Grid->model()->index(Row, Column);
        Grid->scrollTo(Index);
        QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, Grid->visualRect(Index).center());
    }

    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }

    std::unique_ptr<TShellFixture> F;
    TMainForm* Main = nullptr;
};

} // namespace revizu::test
