// The calculator window: a keypad and two displays over the shared calculator. It holds no arithmetic of
// its own: every button and key is one operation of the calculator's engine, and the displays show the
// engine's value and memory. While the window is open it owns the engine's display, memory and decimal
// notices, and gives the previous handlers back when it closes.
#pragma once

#include "Revizu.Look.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <string_view>

class QAbstractButton;
class QKeyEvent;
class QLabel;
class QToolButton;

namespace qor {
class TQORCalculator;
class TQOREdit;
class TQORFormatter;
class TQORSpinEdit;
} // namespace qor

namespace revizu {

class TCalculatorForm : public QDialog {
    Q_OBJECT

public:
    // The decimals spin reads and writes Formatter's float decimals, which every number of the program is
    // shown with.
    TCalculatorForm(qor::TQORCalculator& Calculator, qor::TQORFormatter& Formatter,
                    const TRevizuLook& Look = {}, QWidget* Parent = nullptr);
    ~TCalculatorForm() override;

    // How the window was closed: false after Exit (and the window's close box), true after Cancel.
    bool Cancelled() const { return FCancelled; }

    // Places every control from the sizes of the seven key, the tool row and the value display.
    void RedrawCalc();
    // The window's texts are fixed; kept for the pages that call it on every window.
    void UpdateLanguage() {}

    // The button called Name ("SevenBtn", "RadBtn", "ExitBtn"...); null when there is none.
    QAbstractButton* Button(std::string_view Name) const;

    // The window's parts, owned by it.
    QWidget* CalcPanel = nullptr;
    qor::TQOREdit* ValueDisplay = nullptr;
    qor::TQOREdit* MemoryDisplay = nullptr;
    qor::TQORSpinEdit* DPSpin = nullptr;
    QLabel* DPLabel = nullptr;
    QLabel* MemoryLabel = nullptr;
    // Inside the value display, left of "Error!": what the error was; hidden while there is none.
    QLabel* ErrorLabel = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void BuildDisplays(const TRevizuLook& Look);
    void BuildKeypad(const TRevizuLook& Look);
    void BuildTools(const TRevizuLook& Look);
    void TakeEngineNotices();
    void GiveEngineNoticesBack();

    void UpdateDisplay();
    void ShowError();
    void UpdateMemory();
    void UpdateDecimalPlaces();
    // The decimals of the spin for the whole program: the formatter, then the engine, then the memory.
    void DPSpinExit();
    // The angle mode on its button and the inverse toggle on its.
    void ShowToggles();

    void CopyValue();
    void PasteValue();
    void Close(bool Cancel);

    // A key of a control of this window, seen before the control: true when the key was used.
    bool FormKeyDown(const QKeyEvent* Key);
    bool FormKeyPress(const QKeyEvent* Key);
    void Click(std::string_view Name);

    qor::TQORCalculator& FCalculator;
    qor::TQORFormatter& FFormatter;
    QString FDecimalSeparator;
    bool FCancelled = false;
    // The engine's handlers before the window took them.
    struct TNotices;
    std::unique_ptr<TNotices> FSavedNotices;
};

} // namespace revizu
