// The rules of the library's edit controls that need no screen: which characters an edit accepts, what a
// typed key does, how a numeric edit writes its value and reads it back, and how a spin edit keeps its
// range. The Qt edits are thin views that ask these.
#pragma once

#include "QOR.Formatters.h"
#include "QOR.VCL.UICtrls.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qor {

class TQORFormatter;

// The record an edit reads and writes numbers with, and whose separators its keys accept: the formatter's
// while its format settings are active, else the process settings.
TFormatSettings QOREditFormatSettings(const TQORFormatter* Formatter);
// The text a null edit shows: the formatter's null text while its null settings are active, else the
// global text "<empty>".
std::string QORNullText(const TQORFormatter* Formatter);

// ---------------------------------------------------------------------------------------------------------
// Keys

enum class TQOREditKind { Text, Integer, Float };

struct TQORCharRules {
    TQOREditKind Kind = TQOREditKind::Text;
    bool AllowAllChars = false; // every character but the control characters
    bool NumbersOnly = false;   // text edits: digits only
    bool AllowNegatives = true;
    bool AllowThousands = false; // the thousands separator may be typed
    bool AllowSciNotation = false;
    std::string ThousandSeparator = ",";
    std::string DecimalSeparator = ".";
};

// Whether an edit accepts the typed character (UTF-8). Control characters (below 32, and DEL) are never
// valid: the edit passes them on before it asks.
bool QORIsValidEditChar(const TQORCharRules& Rules, std::string_view Typed);

// A key press as the edits sort it: Enter, Escape, Ctrl+N, another control key (editing keys, arrows,
// shortcuts), or a character to insert.
enum class TQORKeyKind { Enter, Escape, CtrlN, Control, Character };

enum class TQORKeyAction {
    Pass,             // the edit's ordinary handling
    Swallow,          // not inserted; an unused Enter still reaches the window (its default button)
    FocusNext,        // Enter as Tab
    LeaveProcessing,  // Enter does exit: the leave processing, then all text selected
    Undo,             // Escape as undo: back to the text on entry
    MakeNull,         // Ctrl+N
    Negate,           // "-" with the negative toggle negates the value
    Insert,           // a valid character
    InsertEndingNull, // a valid character typed while null: ends the null state and empties the text first
};

struct TQORKeyContext {
    TQORInputOptions Input{};
    bool ReadOnly = false;
    bool Null = false;
    bool Numeric = false;
    bool AllowNegatives = true;
    bool TextEmpty = false;
    // Whether the text or the null state differ from those on entry; Escape with nothing to undo goes on
    // to the window, so a dialog still closes.
    bool ChangedSinceEntry = false;
};

// What a key does in an edit. Typed is the character of a Character key; Valid is the edit's verdict on it.
TQORKeyAction QORFilterKey(const TQORKeyContext& Context, TQORKeyKind Kind, std::string_view Typed,
                           bool Valid);

// ---------------------------------------------------------------------------------------------------------
// Numbers

int QORValueSign(long double Value);

// Empty for 0 with BlankOverride; else the formatter's integer text while its integer settings are active,
// else plain digits (with the edit's record).
std::string QORIntEditText(const TQORFormatter* Formatter, int Value, bool BlankOverride);
// Never fails: unreadable text gives 0, values beyond 32 bits the nearest limit.
int QORIntEditValue(const TQORFormatter* Formatter, std::string_view Text);

struct TQORFloatEditOptions {
    long double ScaleFactor = 1; // see QORScaleFactor
    bool DisplayScaled = false;  // the text shows value × ScaleFactor
    bool DecimalOverride = false;
    int DecimalPlaces = 4; // with DecimalOverride, or without an active formatter
    bool BlankOverride = false;
    bool AllowSciNotation = false;
    bool FullAccuracy = true;
    // The characters the field shows whole (0: no limit). A value whose text would be longer is written in
    // the scientific form, with as many of its decimals as fit, rather than lose its leading digits.
    int MaxTextLength = 0;
};

std::string QORFloatEditText(const TQORFormatter* Formatter, const TQORFloatEditOptions& Options,
                             long double Value);
// The value a float edit holding Current reads from Text. With FullAccuracy a text that still reads as the
// display of Current keeps Current whole (an untouched 1/3 stays 1/3); otherwise the text is converted
// (and divided by ScaleFactor when DisplayScaled). Unreadable text gives 0.
long double QORFloatEditValue(const TQORFormatter* Formatter, const TQORFloatEditOptions& Options,
                              long double Current, std::string_view Text);
// A scale factor of 0 becomes 1, a negative one its magnitude.
long double QORScaleFactor(long double Requested);
// The same value for the edits: SameFloat in the Extended profile, but a zero and a non-zero value are
// never the same.
bool QORSameEditFloat(long double A, long double B);

// The digits before the decimal part regrouped with the record's separator, the sign before them and the
// rest of the text kept as typed ("-12345.6" gives "-12,345.6").
std::string QORRegroupThousands(std::string_view Text, const TFormatSettings& Settings, bool Lakh);

// The text edit's leave trim of blanks (the space and the control characters) at either end.
std::string QORTrimEditText(std::string_view Text, bool Leading, bool Trailing);

// ---------------------------------------------------------------------------------------------------------
// Calculator edits

// What a calculator edit makes of its text before a calculator evaluates it.
struct TQORCalcEditText {
    bool Null = false;      // the text is the null text (QORNullText, in any letter case)
    std::string Expression; // trimmed; with brackets for negatives, "(12.5)" reads as "-12.5"
};
// Brackets stand for a negative sign while the formatter's format settings are active and its float
// section writes negatives in brackets.
TQORCalcEditText QORCalcEditText(const TQORFormatter* Formatter, std::string_view Text);
// Whether a newly typed expression's value differs from the remembered expression's, so that it replaces
// it: compared in Double, exactly one of them zero, or both non-zero and apart by more than 1e-13 of the
// smaller magnitude.
bool QORCalcValuesDiffer(long double A, long double B);

// ---------------------------------------------------------------------------------------------------------
// Spin edits

struct TQORSpinRange {
    int MinValue = 0;
    int MaxValue = 100;
    bool Wrap = false;
};

// Clamped to the range, or with Wrap a value below it becomes MaxValue and one above it MinValue.
int QORSpinConstrain(const TQORSpinRange& Range, std::int64_t Value);
// Page Up (Up) or Page Down from Value: a whole page while it stays in the range; else the limit, or with
// Wrap from the limit itself the other limit.
int QORSpinPage(const TQORSpinRange& Range, int Value, int PageStep, bool Up);

} // namespace qor
