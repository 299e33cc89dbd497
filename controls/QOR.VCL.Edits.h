// The library's single-line edits: the base edit with its null state, its formatter and shared UI settings
// (colours by state, the keys of the input settings, Enter and Escape, the leave processing), and the plain
// text edit. The numeric edits are in QOR.VCL.Edits.Numeric, the labelled forms in QOR.VCL.Edits.Labeled.
#pragma once

#include "QOR.Classes.Bounds.h"
#include "QOR.Classes.h"
#include "QOR.Nullables.h"
#include "QOR.VCL.UICtrls.EditRules.h"

#include <QLineEdit>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QProxyStyle;

namespace qor {

class TQORFormatter;
class TQORUICtrl;

// Shows an error that the user's action in a control raised (a value beyond the bounds of an edit with
// UseException). The application installs its warning dialog; until then a plain message box shows it.
using TQORErrorHandler = std::function<void(QWidget* Source, const QString& Message)>;
// Installs Handler for the whole program and gives back the one it replaces (empty: the message box).
TQORErrorHandler SetQORErrorHandler(TQORErrorHandler Handler);
void ShowQORError(QWidget* Source, const QString& Message);

class TQORBaseEdit : public QLineEdit, public TComponent, public IQORComponent, public IQORVisualComponent {
    Q_OBJECT

public:
    explicit TQORBaseEdit(QWidget* Parent = nullptr);
    ~TQORBaseEdit() override;

    // Notices of the formatter and the UI settings: a destroyed one is dropped, a changed formatter
    // redisplays the value, changed UI settings repaint.
    void ComponentDestroyed(TComponent* Sender) override;
    void ComponentChanged(TComponent* Sender) override;
    std::string Version() const override { return QORLibraryVersion; }

    // Observed, not owned.
    TQORFormatter* Formatter() const { return FFormatter; }
    virtual void SetFormatter(TQORFormatter* Value);
    TQORUICtrl* UICtrl() const { return FUICtrl; }
    virtual void SetUICtrl(TQORUICtrl* Value);

    // Whether the program keeps the text with the form's state; nothing here stores forms.
    bool StoreValue() const { return FStoreValue; }
    void SetStoreValue(bool Value) { FStoreValue = Value; }
    virtual bool IsTextStored() const { return FStoreValue; }

    // A null edit shows the null text (QORNullText) and reads as empty or 0. Any value assignment or valid
    // keystroke ends the null state.
    bool Null() const { return FNull; }
    virtual void SetNull(bool Value);
    // Null, with an empty field.
    void Clear();

    bool ReadOnly() const { return FReadOnly; }
    virtual void SetReadOnly(bool Value);

    // The background without active colour settings, and the one shown now.
    TColor Color() const { return FColor; }
    virtual void SetColor(TColor Value);
    virtual TColor ColorShowing() const { return FColorShowing; }

    // The text; empty while null. Writing it ends the null state, reads the value and redisplays it.
    virtual QString Text() const;
    virtual void SetText(const QString& Value);
    QString AsString() const { return Text(); }
    void SetAsString(const QString& Value) { SetText(Value); }
    // Null as the empty variant, else the value.
    virtual TQORVariant AsVariant() const;
    virtual void SetAsVariant(const TQORVariant& Value);

    // Every character but the control characters may be typed.
    bool AllowAllChars() const { return FAllowAllChars; }
    virtual void SetAllowAllChars(bool Value) { FAllowAllChars = Value; }

    // The processing of leaving the edit, also run by Enter when the input settings say so: read the text,
    // redisplay it, repaint, then OnExit.
    void LeaveProcessing();

    void SetRight(int Value) override;
    int Right() const override { return x() + width(); }
    void SetBottom(int Value) override;
    int Bottom() const override { return y() + height(); }

Q_SIGNALS:
    void OnNullChange();
    void OnReadOnlyChange();
    void OnEnabledChange();
    // Numeric edits: the sign of the value changed.
    void OnSignChange();
    // After the leave processing has read and redisplayed the value.
    void OnExit();
    // A double click into the edit (pages open the pop-up calculator with it).
    void OnDblClick();

protected:
    virtual void RefreshColors();
    // Fires OnSignChange (numeric edits) and repaints when the sign changes.
    virtual void SetSign(int Sign);
    virtual int ValueSign() const { return 0; }
    // Key-down stage (arrows as Tab; the spin keys): true when the key was used.
    virtual bool KeyDown(QKeyEvent* Event);
    // Character stage: the input settings' rules, then the edit's own handling.
    virtual void FilterKey(QKeyEvent* Event);
    virtual bool IsValidChar(const QString& Ch) const;
    virtual TQORCharRules CharRules() const;
    // Value → FStrValue and FStrValue → value; the text edit's value is its text.
    virtual void FormatValue() {}
    virtual void ParseValue() {}
    // Shows the value (or the null text).
    virtual void DisplayText();
    // Reads the text into the value (the first step of the leave processing).
    virtual void UpdateValue();
    // The text, null state (and value) on entry, for Escape.
    virtual void RememberEntry();
    virtual void RestoreEntry();
    // Numeric edits: "-" with the negative toggle; digits with automatic thousands.
    virtual void NegateValue() {}
    virtual bool ShowsThousands() const { return false; }
    virtual void RegroupThousands() {}

    // Ends the null state without redisplaying (the caller shows the new value).
    void EndNull();
    // Makes the text uneditable without making the edit read-only (a spin edit whose editor is off).
    void SetEditorLocked(bool Value);
    // The record numbers are read and written with.
    TFormatSettings EditFormatSettings() const { return QOREditFormatSettings(FFormatter); }
    // Shows Message through ShowQORError once the current event is over.
    void ReportError(const std::string& Message);

    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    bool event(QEvent* Event) override;

    std::string FStrValue;
    bool FNumeric = false;
    int FSign = 0;
    int FPrevSign = 0;

private:
    TQORKeyContext KeyContext(const TQORInputOptions& Input) const;
    void ShowText(const QString& Value);
    void RunLeaveProcessing();

    TQORFormatter* FFormatter = nullptr;
    TQORUICtrl* FUICtrl = nullptr;
    bool FStoreValue = true;
    bool FNull = false;
    bool FReadOnly = false;
    bool FEditorLocked = false;
    bool FAllowAllChars = false;
    TColor FColor = clWindow;
    TColor FColorShowing = clWindow;
    bool FFocused = false;
    bool FMouseOver = false;
    bool FRefreshingColors = false;
    QString FEntryText;
    bool FEntryNull = false;
    // What the field showed when it became null: the null text, or nothing after Clear.
    QString FNullShownText;
};

// The plain text edit.
class TQOREdit : public TQORBaseEdit {
    Q_OBJECT

public:
    explicit TQOREdit(QWidget* Parent = nullptr);
    ~TQOREdit() override;

    // Blanks removed from the end (and the start) when the edit is left.
    bool TrimTrailing() const { return FTrimTrailing; }
    void SetTrimTrailing(bool Value) { FTrimTrailing = Value; }
    bool TrimLeading() const { return FTrimLeading; }
    void SetTrimLeading(bool Value) { FTrimLeading = Value; }
    // Only digits may be typed.
    bool NumbersOnly() const { return FNumbersOnly; }
    void SetNumbersOnly(bool Value) { FNumbersOnly = Value; }
    // Shown in place of every character; a null character shows the text.
    QChar PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(QChar Value);

    Nullable<std::string> AsNullable() const;
    void SetAsNullable(const Nullable<std::string>& Value);

protected:
    TQORCharRules CharRules() const override;
    void UpdateValue() override;

private:
    bool FTrimTrailing = true;
    bool FTrimLeading = false;
    bool FNumbersOnly = false;
    QChar FPasswordChar;
    std::unique_ptr<QProxyStyle> FPasswordStyle;
};

} // namespace qor
