/*
 * Runs one parsed command line. RunCommand answers --version and --help first, sends a missing
 * command to the program help on the error stream, and runs rates on its own; every other command
 * gets one TSession built from the options. Each command checks its operands through NoOperands or
 * OneText, which raise TCliError with the usage status, so wrong usage ends the command before any
 * output. Listings and eval build their whole text in a string and write it to Out in one piece;
 * --json turns the listings into JSON arrays and eval into one object.
 */
#include "Cli.Commands.h"

#include "Cli.Convert.h"
#include "Cli.Help.h"
#include "Cli.Json.h"
#include "Cli.Rates.h"
#include "Cli.Session.h"
#include "Cli.Tables.h"
#include "Cli.Text.h"

#include <algorithm>

#ifndef RIDEZURI_VERSION
// Without a version from the build, --version prints "ridezuri 0".
#define RIDEZURI_VERSION "0"
#endif

namespace ridezuri {

using namespace qor;

namespace {

// Operands given as several words (an unquoted expression or name) are read as one text.
std::string OneText(const TCliOptions& Options, std::string_view What) {
    // All operands become one text. If that text is empty, the usage error names What, as in
    // "missing expression".
    std::string Text = Joined(Options.Operands);
    if (Text.empty()) {
        UsageError("missing " + std::string(What));
    }
    return Text;
}

// Only the first surplus operand is named. Commands that take none call this before doing any
// work.
void NoOperands(const TCliOptions& Options) {
    if (!Options.Operands.empty()) {
        UsageError("unexpected argument \"" + Options.Operands.front() + "\"");
    }
}

// Pads Number on the left to Width columns. std::min keeps the subtraction from wrapping when the
// digits are wider: 7 in width 3 gives "  7", and 123 in width 2 stays "123".
std::string RightAligned(int Number, std::size_t Width) {
    const std::string Text = std::to_string(Number);
    return std::string(Width - std::min(Width, Text.size()), ' ') + Text;
}

TExitStatus Convert(TSession& Session, std::istream& In, std::ostream& Out, std::ostream& Err) {
    const TCliOptions& Options = Session.Options();
    Session.Units(); // a wrong -m ends the command before any line is read
    TConverter Converter(Session, Out, Err);
    // A single "-" operand makes convert read lines as batch does. Batch itself accepts no operand
    // except that "-", which NoOperands would otherwise refuse.
    const bool FromInput = Options.Operands.size() == 1 && Options.Operands[0] == "-";
    if (Options.Command == ecBatch && !FromInput) {
        NoOperands(Options);
    }
    if (Options.Command == ecBatch || FromInput) {
        return Converter.RunLines(In);
    }
    return Converter.Run(OperandRequest(Options.Operands), 0);
}

TExitStatus Measurements(TSession& Session, std::ostream& Out) {
    NoOperands(Session.Options());
    const TQORUnitConversion& Converter = Session.Converter();
    const TQORStringList List = Converter.GetMeasurementList();
    if (Session.Options().Json) {
        Out << JsonArray(List, [&](TJsonWriter& Json, const TQORListEntry& Entry) {
            Json.IntegerField("measurement", Entry.Object);
            Json.Field("name", Entry.Text);
            Json.IntegerField(
                "units", Converter.ConversionClass(static_cast<TQORMeasurement>(Entry.Object))->NoUnits());
        });
        return esSuccess;
    }
    std::string Text;
    for (const TQORListEntry& Entry : List) {
        Text += RightAligned(Entry.Object, 2) + "  " + Entry.Text + '\n';
    }
    Out << Text;
    return esSuccess;
}

TExitStatus Units(TSession& Session, std::ostream& Out) {
    const TCliOptions& Options = Session.Options();
    // The operands name the measurement, and -m is used only when there are none. With neither,
    // OneText raises the usage error.
    const bool ByOption = Options.Operands.empty() && !Options.Measurement.empty();
    const TQORUnitConversion& Converter = Session.Converter();
    const TQORMeasurement Measurement =
        FindMeasurement(Converter, Session.Units().Matcher(),
                        ByOption ? Options.Measurement : OneText(Options, "measurement"));
    const std::vector<TQORUnitListRow> Rows = Converter.GetUnitRows(Measurement, Options.All);
    if (Options.Json) {
        Out << JsonArray(Rows, [](TJsonWriter& Json, const TQORUnitListRow& Row) {
            Json.IntegerField("unit", Row.Unit);
            Json.Field("name", Row.Name);
            Json.Field("abbrev", Row.Abbrev);
            Json.Key("hidden");
            Json.Bool(Row.Hidden);
        });
        return esSuccess;
    }
    // Width is the widest name as Columns measures it, so the abbreviations line up. With the
    // names Metres and Feet, Width is 6, and the Feet row gets 6 - 4 + 2 = 4 spaces before its
    // abbreviation.
    std::size_t Width = 0;
    for (const TQORUnitListRow& Row : Rows) {
        Width = std::max(Width, Columns(Row.Name));
    }
    std::string Text;
    for (const TQORUnitListRow& Row : Rows) {
        Text += RightAligned(Row.Unit, 3) + "  " + Row.Name;
        // A hidden unit is marked two spaces after its abbreviation, or on its own when it has
        // none. A row with neither ends at its name, with no padding.
        const std::string Tail =
            Row.Abbrev + (Row.Hidden ? (Row.Abbrev.empty() ? "(hidden)" : "  (hidden)") : "");
        if (!Tail.empty()) {
            Text += std::string(Width - Columns(Row.Name) + 2, ' ') + Tail;
        }
        Text += '\n';
    }
    Out << Text;
    return esSuccess;
}

TExitStatus Search(TSession& Session, std::ostream& Out) {
    TUnitIndex& Index = Session.Units();
    const std::optional<std::vector<TUnitRef>> Searched =
        Index.Matcher().Search(OneText(Session.Options(), "text"));
    // No result list means the text was not valid UTF-8, which is wrong usage (status 2).
    if (!Searched) {
        UsageError("the text to search for is not valid UTF-8");
    }
    const std::vector<TUnitRef>& Found = *Searched;
    if (Session.Options().Json) {
        Out << JsonArray(Found, [&](TJsonWriter& Json, TUnitRef Unit) {
            Json.Field("measurement", Session.Converter().GetMeasurementName(Unit.Measurement));
            Json.IntegerField("unit", Unit.Unit);
            Json.Field("name", Session.UnitText(Unit, false));
            Json.Field("abbrev", Session.UnitText(Unit, true));
        });
        return esSuccess;
    }
    std::string Text;
    for (const TUnitRef Unit : Found) {
        Text += Index.Describe(Unit) + '\n';
    }
    Out << Text;
    return esSuccess;
}

TExitStatus Eval(TSession& Session, std::ostream& Out, std::ostream& Err) {
    const std::string Expression = OneText(Session.Options(), "expression");
    TQORCalcEngine& Engine = Session.Engine();
    Engine.SetIgnoreError(false);
    const TQOREvaluation Evaluation = Engine.Evaluate(Expression);
    long double Value = Evaluation.Value;
    std::string Error = Evaluation.ErrorText;
    // An expression the calculator cannot read may be a quantity with units: its value in SI units.
    std::optional<TQORQuantityValue> Quantity;
    // Only a failed evaluation tries the quantity reader. A text in which it finds no units keeps
    // the calculator's error.
    if (!Error.empty()) {
        const TQORQuantityRead Read = Session.Quantities().Read(Expression);
        if (Read.HasUnits) {
            Quantity = Read.Quantity;
            // If the reader succeeds but yields no quantity, the message comes from reading the
            // text again with " + 0" appended. Otherwise the reader's own message replaces the
            // calculator's.
            Error = Read.Ok() && !Read.Quantity ? Session.Quantities().Read(Expression + " + 0").Error.Message
                                                : Read.Error.Message;
            Value = Quantity ? Quantity->Value : 0;
        }
    }
    const std::string Unit = Quantity ? Session.SIUnitName(Quantity->Dimension) : std::string();
    std::string Text;
    if (Session.Options().Json) {
        TJsonWriter Json(Text);
        Json.BeginObject();
        Json.Field("expression", Expression);
        // On failure the JSON object is still written, with "error" in place of value and text,
        // and the status is still 1.
        if (Error.empty()) {
            Json.NumberField("value", static_cast<double>(Value));
            Json.Field("text", Session.Formatter().ExtendedToStr(Value));
            if (Quantity) {
                Json.Field("unit", Unit);
                Json.Field("dimension", Session.Quantities().KindOf(Quantity->Dimension));
            }
        } else {
            Json.Field("error", Error);
        }
        Json.EndObject();
        Text += '\n';
    } else if (Error.empty()) {
        Text = Session.Formatter().ExtendedToStr(Value) + (Unit.empty() ? "" : " " + Unit) + '\n';
    }
    Out << Text;
    // In text mode a failure writes nothing to Out. The message goes to Err with the program
    // prefix.
    if (!Error.empty()) {
        Err << "ridezuri: " << Error << '\n';
        return esFailed;
    }
    return esSuccess;
}

} // namespace

TExitStatus RunCommand(const TCliOptions& Options, std::istream& In, std::ostream& Out, std::ostream& Err) {
    // --version wins over --help, and --help over running anything, so "ridezuri convert --help"
    // shows the convert text.
    if (Options.Version) {
        Out << "ridezuri " << RIDEZURI_VERSION << '\n';
        return esSuccess;
    }
    if (Options.Help) {
        Out << HelpText(Options.Command);
        return esSuccess;
    }
    if (Options.Command == ecNone) {
        Err << HelpText(ecNone);
        return esUsage;
    }
    // rates runs from the options alone, before any TSession is built.
    if (Options.Command == ecRates) {
        return Rates(Options, Out);
    }
    TSession Session(Options);
    switch (Options.Command) {
    case ecConvert:
    case ecBatch:
        return Convert(Session, In, Out, Err);
    case ecMeasurements:
        return Measurements(Session, Out);
    case ecUnits:
        return Units(Session, Out);
    case ecSearch:
        return Search(Session, Out);
    case ecEval:
        return Eval(Session, Out, Err);
    case ecAwg:
        NoOperands(Options);
        return WireGauges(Session, Out);
    case ecPaper:
        NoOperands(Options);
        return PaperSizes(Session, Out);
    case ecPrefixes:
        NoOperands(Options);
        return MetricPrefixes(Session, Out);
    // These cases are listed only to cover every enumerator. Both are handled above; falling
    // through returns the usage status.
    case ecRates:
    case ecNone:
        break;
    }
    return esUsage;
}

} // namespace ridezuri
