// The screen-free rules of the edit controls: accepted characters, what a key does, the number texts of
// the integer and float edits (full accuracy, scaling, blanks), regrouping, trimming and the spin range.
#include "QOR.Formatters.Components.h"
#include "QOR.VCL.UICtrls.EditRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace qor {
namespace {

// A formatter with the neutral English record, whatever the machine's locale.
class TFixedFormatter : public TQORFormatter {
public:
    // Writing the record in the constructor gives every test the same separators, whatever the
    // machine's locale. With the default record these are "." for decimals and "," for thousands,
    // as the expected texts below show.
    explicit TFixedFormatter(TFormatSettings Record = {}) { FormatSettings()->SetFormatSettings(Record); }
};

// Swaps both separators, so the tests can show that printing and parsing follow the record
// together.
TFormatSettings GermanRecord() {
    TFormatSettings Record;
    Record.DecimalSeparator = ",";
    Record.ThousandSeparator = ".";
    return Record;
}

// ---------------------------------------------------------------------------------------------------------

struct TCharCase {
    const char* Name;
    // Built with designated initialisers. Fields left out keep their defaults, which the rows show
    // to include AllowNegatives true and DecimalSeparator ".".
    TQORCharRules Rules;
    // One typed character as UTF-8 bytes; it can be several bytes long, as in the multibyte rows.
    const char* Typed;
    bool Valid;
};

void PrintTo(const TCharCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// Short aliases keep each row of the table on one line.
constexpr TQOREditKind Int = TQOREditKind::Integer;
constexpr TQOREditKind Float = TQOREditKind::Float;

// Each row departs from the default rules in one or two fields. Control characters and DEL are
// refused even with AllowAllChars. A numeric edit accepts the decimal or thousands separator only
// when its Kind and flags allow it, and refuses "." once "," is the decimal separator.
const TCharCase CharCases[] = {
    {"text_takes_letters", {}, "a", true},
    {"text_takes_a_multibyte_letter", {}, "\xC3\xA9", true},
    {"no_edit_takes_a_control_character", {.AllowAllChars = true}, "\x0e", false},
    {"no_edit_takes_delete", {}, "\x7f", false},
    {"numbers_only_text_refuses_letters", {.NumbersOnly = true}, "a", false},
    {"numbers_only_text_takes_digits", {.NumbersOnly = true}, "7", true},
    {"integer_takes_digits", {.Kind = Int}, "0", true},
    {"integer_takes_plus", {.Kind = Int}, "+", true},
    {"integer_takes_minus", {.Kind = Int}, "-", true},
    {"integer_without_negatives_refuses_minus", {.Kind = Int, .AllowNegatives = false}, "-", false},
    {"integer_refuses_letters", {.Kind = Int}, "x", false},
    {"integer_refuses_the_decimal_separator", {.Kind = Int}, ".", false},
    {"integer_refuses_the_thousands_separator_by_default", {.Kind = Int}, ",", false},
    {"integer_takes_the_thousands_separator_when_allowed", {.Kind = Int, .AllowThousands = true}, ",", true},
    {"a_multibyte_thousands_separator",
     {.Kind = Int, .AllowThousands = true, .ThousandSeparator = "\xE2\x80\xAF"},
     "\xE2\x80\xAF",
     true},
    {"float_takes_the_decimal_separator", {.Kind = Float}, ".", true},
    {"float_takes_a_comma_decimal_separator", {.Kind = Float, .DecimalSeparator = ","}, ",", true},
    {"float_then_refuses_the_full_stop", {.Kind = Float, .DecimalSeparator = ","}, ".", false},
    {"float_refuses_an_exponent_by_default", {.Kind = Float}, "e", false},
    {"float_takes_an_exponent_with_sci_notation", {.Kind = Float, .AllowSciNotation = true}, "E", true},
    {"all_chars_lets_an_integer_take_letters", {.Kind = Int, .AllowAllChars = true}, "(", true},
};

class EditChars : public ::testing::TestWithParam<TCharCase> {};

TEST_P(EditChars, AnEditAcceptsOnlyItsCharacters) {
    const TCharCase& Case = GetParam();
    // The whole typed byte sequence is judged as one character, so a three-byte thousands
    // separator matches the rule's ThousandSeparator.
    EXPECT_EQ(QORIsValidEditChar(Case.Rules, Case.Typed), Case.Valid);
}

INSTANTIATE_TEST_SUITE_P(EditRules, EditChars, ::testing::ValuesIn(CharCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// ---------------------------------------------------------------------------------------------------------

struct TKeyCase {
    const char* Name;
    // Designated-initialised. Input fields left out keep their defaults, which include
    // AllowKbdNull true, as the Ctrl+N rows show.
    TQORKeyContext Context;
    TQORKeyKind Kind;
    // Keys other than Character pass an empty text and Valid false.
    const char* Typed;
    bool Valid;
    TQORKeyAction Action;
};

void PrintTo(const TKeyCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// EnterDoesExit together with EscAsUndo, shared by the Enter and Escape rows.
constexpr TQORInputOptions AppInput{.EnterDoesExit = true, .EscAsUndo = true};
constexpr TQORInputOptions ToggleInput{.NegativeToggle = true};
using K = TQORKeyKind;
using A = TQORKeyAction;

// The rows pin the precedence rules. EnterAsTab wins over EnterDoesExit. Escape undoes only with
// EscAsUndo and a change since entry. Ctrl+N needs AllowKbdNull and a writable edit. With
// NegativeToggle, minus negates unless the field is empty, where it is typed, or negatives are not
// allowed, where it is swallowed.
const TKeyCase KeyCases[] = {
    {"enter_alone_is_swallowed", {}, K::Enter, "", false, A::Swallow},
    {"enter_as_tab_moves_on",
     {.Input = {.EnterAsTab = true, .EnterDoesExit = true}},
     K::Enter,
     "",
     false,
     A::FocusNext},
    {"enter_does_exit_runs_the_leave_processing",
     {.Input = AppInput},
     K::Enter,
     "",
     false,
     A::LeaveProcessing},
    {"escape_undoes_the_typing",
     {.Input = AppInput, .ChangedSinceEntry = true},
     K::Escape,
     "",
     false,
     A::Undo},
    {"escape_with_nothing_to_undo_goes_on", {.Input = AppInput}, K::Escape, "", false, A::Pass},
    {"escape_without_the_setting_goes_on", {.ChangedSinceEntry = true}, K::Escape, "", false, A::Pass},
    {"ctrl_n_makes_the_value_null", {}, K::CtrlN, "", false, A::MakeNull},
    {"ctrl_n_in_a_read_only_edit_does_nothing", {.ReadOnly = true}, K::CtrlN, "", false, A::Pass},
    {"ctrl_n_without_keyboard_null", {.Input = {.AllowKbdNull = false}}, K::CtrlN, "", false, A::Pass},
    {"editing_keys_pass", {}, K::Control, "", false, A::Pass},
    {"a_read_only_edit_passes_characters", {.ReadOnly = true}, K::Character, "x", false, A::Pass},
    {"a_valid_character_is_inserted", {}, K::Character, "5", true, A::Insert},
    {"an_invalid_character_is_swallowed", {.Numeric = true}, K::Character, "x", false, A::Swallow},
    {"a_character_typed_while_null_ends_it", {.Null = true}, K::Character, "5", true, A::InsertEndingNull},
    {"minus_with_the_toggle_negates",
     {.Input = ToggleInput, .Numeric = true},
     K::Character,
     "-",
     true,
     A::Negate},
    {"minus_with_the_toggle_into_an_empty_field_is_typed",
     {.Input = ToggleInput, .Numeric = true, .TextEmpty = true},
     K::Character,
     "-",
     true,
     A::Insert},
    {"minus_with_the_toggle_but_no_negatives_is_swallowed",
     {.Input = ToggleInput, .Numeric = true, .AllowNegatives = false},
     K::Character,
     "-",
     false,
     A::Swallow},
    {"minus_without_the_toggle_is_typed", {.Numeric = true}, K::Character, "-", true, A::Insert},
};

class EditKeys : public ::testing::TestWithParam<TKeyCase> {};

TEST_P(EditKeys, AKeyDoesWhatTheInputSettingsSay) {
    const TKeyCase& Case = GetParam();
    // The caller passes in whether the character is valid, so QORFilterKey chooses the action from
    // that flag and the context.
    EXPECT_EQ(QORFilterKey(Case.Context, Case.Kind, Case.Typed, Case.Valid), Case.Action);
}

INSTANTIATE_TEST_SUITE_P(EditRules, EditKeys, ::testing::ValuesIn(KeyCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// ---------------------------------------------------------------------------------------------------------

TEST(EditRules, NullTextIsTheFormattersWhileItsNullSettingsAreActive) {
    // Without a formatter the null text is the fallback "<empty>".
    EXPECT_EQ(QORNullText(nullptr), "<empty>");
    TFixedFormatter Formatter;
    Formatter.NullSettings()->SetNullStr("n/a");
    EXPECT_EQ(QORNullText(&Formatter), "n/a");
    // BlankWhenNull takes precedence over NullStr and gives an empty text. Turning the null
    // section off restores the fallback.
    Formatter.NullSettings()->SetBlankWhenNull(true);
    EXPECT_EQ(QORNullText(&Formatter), "");
    Formatter.NullSettings()->SetActive(false);
    EXPECT_EQ(QORNullText(&Formatter), "<empty>");
}

// With thousands shown, -1234567 prints as "-1,234,567", and zero with the flag set prints as "".
// Reading strips the separators again. With the integer section off the text is plain digits, an
// overflowing text clamps to INT_MAX, and a non-number reads as 0.
TEST(EditRules, IntegerTextsFollowTheFormatterOrArePlain) {
    TFixedFormatter Formatter;
    Formatter.IntegerSettings()->SetShowThousands(true);
    EXPECT_EQ(QORIntEditText(&Formatter, -1234567, false), "-1,234,567");
    EXPECT_EQ(QORIntEditText(&Formatter, 0, true), "");
    EXPECT_EQ(QORIntEditValue(&Formatter, "1,234"), 1234);
    Formatter.IntegerSettings()->SetActive(false);
    EXPECT_EQ(QORIntEditText(&Formatter, -1234567, false), "-1234567");
    EXPECT_EQ(QORIntEditValue(&Formatter, "99999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(QORIntEditValue(&Formatter, "abc"), 0);
}

// The field shows four decimals, "0.3333". With FullAccuracy on, a text that still matches what
// the held value would show returns the held 1/3, even with blanks around it. An edited text
// returns its own parsed value. With FullAccuracy off, the shown text's value 0.3333 is returned.
TEST(EditRules, FullAccuracyKeepsAnUntouchedValueWhole) {
    TFixedFormatter Formatter;
    const long double Third = 1.0L / 3;
    TQORFloatEditOptions Options;
    const std::string Shown = QORFloatEditText(&Formatter, Options, Third);
    EXPECT_EQ(Shown, "0.3333");
    EXPECT_EQ(QORFloatEditValue(&Formatter, Options, Third, Shown), Third);
    EXPECT_EQ(QORFloatEditValue(&Formatter, Options, Third, "  " + Shown + " "), Third)
        << "blanks do not count";
    EXPECT_EQ(QORFloatEditValue(&Formatter, Options, Third, "0.33334"), 0.33334L);
    Options.FullAccuracy = false;
    EXPECT_EQ(QORFloatEditValue(&Formatter, Options, Third, Shown), 0.3333L);
}

// DisplayScaled multiplies for display and divides when reading: 1.5 * 1000 gives "1500.0000", and
// 2500 / 1000 reads as 2.5. QORScaleFactor turns 0 into 1 and a negative factor into its
// magnitude. Dividing 1e300 by 1e-4700 leaves long double's range, and the value read is 0.
TEST(EditRules, ScaledDisplayShowsAndReadsTheScaledValue) {
    TFixedFormatter Formatter;
    const TQORFloatEditOptions Options{.ScaleFactor = 1000, .DisplayScaled = true, .FullAccuracy = false};
    EXPECT_EQ(QORFloatEditText(&Formatter, Options, 1.5L), "1500.0000");
    EXPECT_EQ(QORFloatEditValue(&Formatter, Options, 0, "2500"), 2.5L);
    EXPECT_EQ(QORScaleFactor(0), 1);
    EXPECT_EQ(QORScaleFactor(-2.5L), 2.5L);
    const TQORFloatEditOptions Tiny{.ScaleFactor = 1e-4700L, .DisplayScaled = true, .FullAccuracy = false};
    EXPECT_EQ(QORFloatEditValue(&Formatter, Tiny, 0, "1e300"), 0) << "beyond the type's range";
}

// BlankOverride shows only zero as an empty field; 2 still shows four decimals, and "" reads back
// as zero.
TEST(EditRules, BlankOverrideShowsZeroAsAnEmptyFieldThatReadsBackAsZero) {
    TFixedFormatter Formatter;
    const TQORFloatEditOptions Options{.BlankOverride = true};
    EXPECT_EQ(QORFloatEditText(&Formatter, Options, 0), "");
    EXPECT_EQ(QORFloatEditText(&Formatter, Options, 2), "2.0000");
    EXPECT_EQ(QORFloatEditValue(&Formatter, Options, 0, ""), 0);
}

// DecimalOverride with DecimalPlaces replaces the four decimals, so 1234.56 rounds to "1,234.6".
// AllowSciNotation writes the mantissa with the same decimal count: "1.2345E+3", or "1.23E+3" with
// two. An exponent text such as "1.5E3" is read. With the float section off, the text is plain and
// uses the edit's own DecimalPlaces even without DecimalOverride.
TEST(EditRules, FloatTextsTakeTheirDecimalsAndNotationFromTheEditOrTheFormatter) {
    TFixedFormatter Formatter;
    Formatter.FloatSettings()->SetShowThousands(true);
    EXPECT_EQ(QORFloatEditText(&Formatter, {}, 1234.5L), "1,234.5000");
    EXPECT_EQ(QORFloatEditText(&Formatter, {.DecimalOverride = true, .DecimalPlaces = 1}, 1234.56L),
              "1,234.6");
    EXPECT_EQ(QORFloatEditText(&Formatter, {.AllowSciNotation = true}, 1234.5L), "1.2345E+3");
    EXPECT_EQ(QORFloatEditText(&Formatter,
                               {.DecimalOverride = true, .DecimalPlaces = 2, .AllowSciNotation = true},
                               1234.5L),
              "1.23E+3");
    EXPECT_EQ(QORFloatEditValue(&Formatter, {.FullAccuracy = false}, 0, "1.5E3"), 1500);
    Formatter.FloatSettings()->SetActive(false);
    EXPECT_EQ(QORFloatEditText(&Formatter, {.DecimalPlaces = 2}, 1234.5L), "1234.50")
        << "plain, own decimals";
}

// A value wider than its field loses no leading digit: it is written in the scientific form, with as many
// decimals as fit, and an untouched field still holds it whole.
TEST(EditRules, AValueLongerThanTheFieldShowsWholeInTheScientificForm) {
    // Tolerance bounds the relative error of the value the text reads as. Scientific says whether
    // an 'E' is expected.
    struct TRow {
        const char* Name;
        long double Value;
        int Decimals;
        int MaxTextLength;
        bool Scientific;
        long double Tolerance; // relative, of the value the text reads as
    };
    // MaxTextLength 0 means no limit. With separators and 15 decimals,
    // "314,159,265.358979000000000" is 27 characters, too long for 24, so it turns scientific. At
    // 12 characters fewer decimals fit, hence the looser tolerance. "10,000" with 15 decimals is
    // 22 characters and fits in 28.
    const TRow Rows[] = {
        {"fits as written", 10000, 15, 28, false, 1e-18L},
        {"no limit", 314159265.358979L, 15, 0, false, 1e-18L},
        {"circle area at fifteen decimals", 314159265.358979L, 15, 24, true, 1e-15L},
        {"a negative value", -314159265.358979L, 15, 24, true, 1e-15L},
        {"fewer decimals where fifteen do not fit", 314159265.358979L, 15, 12, true, 1e-6L},
        {"beyond the largest fixed text", 1e300L, 4, 28, true, 1e-4L},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        TFixedFormatter Formatter;
        Formatter.FloatSettings()->SetShowThousands(true);
        Formatter.FloatSettings()->SetDecimalPlaces(static_cast<std::uint8_t>(Row.Decimals));
        const TQORFloatEditOptions Options{.MaxTextLength = Row.MaxTextLength};
        const std::string Text = QORFloatEditText(&Formatter, Options, Row.Value);
        if (Row.MaxTextLength > 0) {
            EXPECT_LE(static_cast<int>(Text.size()), Row.MaxTextLength) << Text;
        }
        EXPECT_EQ(Text.find('E') != std::string::npos, Row.Scientific) << Text;
        if (!Row.Scientific) {
            // When the value fits, the length limit leaves the text exactly as it would be without
            // one.
            EXPECT_EQ(Text, QORFloatEditText(&Formatter, {}, Row.Value));
        }
        // With FullAccuracy off, the result is the text's own value, which is checked against the
        // original within Tolerance.
        const long double Read = QORFloatEditValue(&Formatter, {.FullAccuracy = false}, 0, Text);
        EXPECT_LE(std::fabs(Read - Row.Value), Row.Tolerance * std::fabs(Row.Value)) << Text;
        // Options keeps FullAccuracy at its default, on, so the untouched text returns the exact
        // held value.
        EXPECT_EQ(QORFloatEditValue(&Formatter, Options, Row.Value, Text), Row.Value) << "kept whole";
    }
}

// The German record drives both printing, "1.234,5000", and reading. With the float section off,
// the decimal comma still comes from the record, because the format settings section stays active.
TEST(EditRules, NumbersUseTheFormattersRecordWhileItsFormatSettingsAreActive) {
    TFixedFormatter Formatter(GermanRecord());
    Formatter.FloatSettings()->SetShowThousands(true);
    EXPECT_EQ(QOREditFormatSettings(&Formatter).DecimalSeparator, ",");
    EXPECT_EQ(QORFloatEditText(&Formatter, {}, 1234.5L), "1.234,5000");
    EXPECT_EQ(QORFloatEditValue(&Formatter, {.FullAccuracy = false}, 0, "1.234,5"), 1234.5L);
    Formatter.FloatSettings()->SetActive(false);
    EXPECT_EQ(QORFloatEditText(&Formatter, {.DecimalPlaces = 1}, 2.5L), "2,5");
    EXPECT_EQ(QORFloatEditValue(&Formatter, {.FullAccuracy = false}, 0, "2,5"), 2.5L);
}

// Equality uses a relative tolerance: 1 and 1 + 1e-19 match, 1 and 1.001 do not. Zero and 1e-30
// differ, while 0 and -0 match.
TEST(EditRules, ZeroAndATinyValueAreNeverTheSame) {
    EXPECT_TRUE(QORSameEditFloat(1, 1 + 1e-19L));
    EXPECT_FALSE(QORSameEditFloat(0, 1e-30L));
    EXPECT_TRUE(QORSameEditFloat(0, -0.0L));
    EXPECT_FALSE(QORSameEditFloat(1, 1.001L));
}

struct TRegroupCase {
    const char* Name;
    const char* Text;
    // When set, digits are grouped in twos above the last three, as in 12,34,567.
    bool Lakh;
    const char* Regrouped;
};

void PrintTo(const TRegroupCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// Existing separators are dropped and reinserted from the right of the integer digits. The sign,
// the decimal part and a lone sign are kept as typed.
const TRegroupCase RegroupCases[] = {
    {"digits_are_grouped", "1234567", false, "1,234,567"},
    {"old_separators_move", "12,34567", false, "1,234,567"},
    {"the_sign_stays_in_front", "-12345", false, "-12,345"},
    {"decimals_stay_as_typed", "12345.6780", false, "12,345.6780"},
    {"a_lone_sign_is_left", "-", false, "-"},
    {"lakh_groups_in_twos", "1234567", true, "12,34,567"},
    {"short_numbers_stay", "123", false, "123"},
};

class Regroup : public ::testing::TestWithParam<TRegroupCase> {};

TEST_P(Regroup, ThousandsAreReinsertedInTheIntegerDigits) {
    const TRegroupCase& Case = GetParam();
    // The default record supplies "," as the thousands separator.
    EXPECT_EQ(QORRegroupThousands(Case.Text, TFormatSettings{}, Case.Lakh), Case.Regrouped);
}

INSTANTIATE_TEST_SUITE_P(EditRules, Regroup, ::testing::ValuesIn(RegroupCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The first flag trims the start and the second the end. Tabs and newlines count as blanks; a
// multibyte UTF-8 letter does not.
TEST(EditRules, TrimRemovesBlanksAtTheChosenEnds) {
    EXPECT_EQ(QORTrimEditText(" \tab c \n", false, true), " \tab c");
    EXPECT_EQ(QORTrimEditText(" \tab c \n", true, false), "ab c \n");
    EXPECT_EQ(QORTrimEditText(" \tab c \n", true, true), "ab c");
    EXPECT_EQ(QORTrimEditText("   ", true, true), "");
    EXPECT_EQ(QORTrimEditText(" \xC3\xA9 ", true, true), "\xC3\xA9") << "UTF-8 letters are no blanks";
}

// ---------------------------------------------------------------------------------------------------------

struct TSpinCase {
    const char* Name;
    TQORSpinRange Range;
    int Value;
    int PageStep; // 0: constrain Value alone
    // The direction of a page step; it is ignored when PageStep is 0.
    bool Up;
    int Result;
};

void PrintTo(const TSpinCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// The same range 0..15, without and with wrap.
constexpr TQORSpinRange To15{.MinValue = 0, .MaxValue = 15};
constexpr TQORSpinRange To15Wrap{.MinValue = 0, .MaxValue = 15, .Wrap = true};
constexpr int Max = std::numeric_limits<int>::max();

// Constraining clamps to the range, or with Wrap jumps to the opposite end: 16 becomes 0 and -1
// becomes 15. A page step first stops at the bound, so 12 + 4 gives 15, not a wrapped value, and
// it wraps only when it starts on the bound. Max - 1 + 10 would overflow int, and the result is
// Max.
const TSpinCase SpinCases[] = {
    {"a_value_in_range_stays", To15, 7, 0, true, 7},
    {"above_is_clamped", To15, 99, 0, true, 15},
    {"below_is_clamped", To15, -3, 0, true, 0},
    {"wrap_turns_above_into_the_minimum", To15Wrap, 16, 0, true, 0},
    {"wrap_turns_below_into_the_maximum", To15Wrap, -1, 0, true, 15},
    {"page_up_within_the_range", To15, 3, 4, true, 7},
    {"page_up_stops_at_the_maximum", To15, 12, 4, true, 15},
    {"page_up_from_the_maximum_stays", To15, 15, 4, true, 15},
    {"page_up_with_wrap_stops_at_the_maximum_first", To15Wrap, 12, 4, true, 15},
    {"page_up_with_wrap_from_the_maximum_wraps", To15Wrap, 15, 4, true, 0},
    {"page_down_stops_at_the_minimum", To15, 2, 4, false, 0},
    {"page_down_with_wrap_from_the_minimum_wraps", To15Wrap, 0, 4, false, 15},
    {"page_up_near_the_top_of_int_does_not_overflow",
     {.MinValue = 0, .MaxValue = Max},
     Max - 1,
     10,
     true,
     Max},
};

class SpinRange : public ::testing::TestWithParam<TSpinCase> {};

TEST_P(SpinRange, ValuesAndPagesKeepToTheRange) {
    const TSpinCase& Case = GetParam();
    const int Result = Case.PageStep == 0 ? QORSpinConstrain(Case.Range, Case.Value)
                                          : QORSpinPage(Case.Range, Case.Value, Case.PageStep, Case.Up);
    EXPECT_EQ(Result, Case.Result);
}

INSTANTIATE_TEST_SUITE_P(EditRules, SpinRange, ::testing::ValuesIn(SpinCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// ---------------------------------------------------------------------------------------------------------

struct TCalcTextCase {
    const char* Name;
    const char* Text;
    bool Brackets;       // the float section writes negatives in brackets
    bool SettingsActive; // the format settings section is active
    // When Null is expected, Expression is not checked.
    bool Null;
    const char* Expression;
};

void PrintTo(const TCalcTextCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// Blanks are trimmed, and the null text is matched without regard to case. Brackets are read as a
// negative sign only when both the float section's bracket setting and the format settings section
// are on. Two bracket groups, or empty brackets, stay as they are.
const TCalcTextCase CalcTextCases[] = {
    {"blanks_around_are_trimmed", "  2*3 ", false, true, false, "2*3"},
    {"the_null_text_in_any_case_is_null", " <EMPTY>", false, true, true, ""},
    {"an_empty_text_is_not_null", "", false, true, false, ""},
    {"a_bracketed_number_is_negative_with_brackets", "(4)", true, true, false, "-4"},
    {"without_brackets_it_stays_an_expression", "(4)", false, true, false, "(4)"},
    {"without_active_format_settings_it_stays", "(4)", true, false, false, "(4)"},
    {"an_expression_inside_brackets_is_negated_whole", "(1+2)", true, true, false, "-1+2"},
    {"two_bracketed_parts_are_left_alone", "(1+2)*(3)", true, true, false, "(1+2)*(3)"},
    {"empty_brackets_are_left_alone", "()", true, true, false, "()"},
};

class CalcEditText : public ::testing::TestWithParam<TCalcTextCase> {};

TEST_P(CalcEditText, IsTrimmedMadeNullOrReadWithBrackets) {
    const TCalcTextCase& Case = GetParam();
    // A fresh formatter per case, so settings from one row do not carry over into the next.
    TFixedFormatter Formatter;
    Formatter.FloatSettings()->SetBracketsForNegative(Case.Brackets);
    Formatter.FormatSettings()->SetActive(Case.SettingsActive);
    const TQORCalcEditText Result = QORCalcEditText(&Formatter, Case.Text);
    EXPECT_EQ(Result.Null, Case.Null);
    if (!Case.Null) {
        EXPECT_EQ(Result.Expression, Case.Expression);
    }
}

INSTANTIATE_TEST_SUITE_P(EditRules, CalcEditText, ::testing::ValuesIn(CalcTextCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Once NullStr is set, "N/A" is the null text, matched without regard to case, and "<empty>" is no
// longer null. With no formatter, "<empty>" in any case is null.
TEST(CalcEditText, TheNullTextIsTheFormattersWhileItsNullSettingsAreActive) {
    TFixedFormatter Formatter;
    Formatter.NullSettings()->SetNullStr("n/a");
    EXPECT_TRUE(QORCalcEditText(&Formatter, "N/A").Null);
    EXPECT_FALSE(QORCalcEditText(&Formatter, "<empty>").Null);
    EXPECT_TRUE(QORCalcEditText(nullptr, "<Empty>").Null);
}

// Values differ when they are beyond a relative tolerance near double precision. 1/3 and its
// 16-digit text match, while 1 and 1 + 1e-12 differ. Zero against any tiny non-zero value, such as
// 1e-300, differs.
TEST(CalcEditValues, DifferBeyondTheDoubleToleranceOrWhenOneIsZero) {
    EXPECT_FALSE(QORCalcValuesDiffer(6, 6));
    EXPECT_FALSE(QORCalcValuesDiffer(0, 0));
    EXPECT_FALSE(QORCalcValuesDiffer(1.0L / 3, 0.3333333333333333L));
    EXPECT_TRUE(QORCalcValuesDiffer(6, 7));
    EXPECT_TRUE(QORCalcValuesDiffer(0, 1e-300L));
    EXPECT_TRUE(QORCalcValuesDiffer(1, 1 + 1e-12L));
}

} // namespace
} // namespace qor
