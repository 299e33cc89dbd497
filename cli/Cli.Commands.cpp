#include "Cli.Commands.h"

#include "Cli.Convert.h"
#include "Cli.Help.h"
#include "Cli.Json.h"
#include "Cli.Session.h"

#include <algorithm>

#ifndef RIDEZURI_VERSION
#define RIDEZURI_VERSION "0"
#endif

namespace ridezuri {

using namespace qor;

namespace {

// Operands given as several words (an unquoted expression or name) are read as one text.
std::string OneText(const TCliOptions& Options, std::string_view What) {
    std::string Text;
    for (const std::string& Operand : Options.Operands) {
        Text += (Text.empty() ? "" : " ") + Operand;
    }
    if (Text.empty()) {
        UsageError("missing " + std::string(What));
    }
    return Text;
}

void NoOperands(const TCliOptions& Options) {
    if (!Options.Operands.empty()) {
        UsageError("unexpected argument \"" + Options.Operands.front() + "\"");
    }
}

// Display width of UTF-8 text: one column per character.
std::size_t Columns(std::string_view Text) {
    return static_cast<std::size_t>(std::count_if(
        Text.begin(), Text.end(), [](char Ch) { return (static_cast<unsigned char>(Ch) & 0xC0u) != 0x80u; }));
}

TExitStatus Convert(TSession& Session, std::istream& In, std::ostream& Out, std::ostream& Err) {
    Session.Units(); // a wrong -m ends the command before any line is read
    TConverter Converter(Session, Out, Err);
    const std::vector<std::string>& Operands = Session.Options().Operands;
    if (Session.Options().Command == ecBatch || (Operands.size() == 1 && Operands[0] == "-")) {
        if (Session.Options().Command == ecBatch &&
            !(Operands.empty() || (Operands.size() == 1 && Operands[0] == "-"))) {
            NoOperands(Session.Options());
        }
        return Converter.RunLines(In);
    }
    return Converter.Run(SplitWords(Session, Operands), 0);
}

TExitStatus Measurements(TSession& Session, std::ostream& Out) {
    NoOperands(Session.Options());
    const TQORStringList List = Session.Converter().GetMeasurementList();
    std::string Text;
    if (Session.Options().Json) {
        TJsonWriter Json(Text);
        Json.BeginArray();
        for (const TQORListEntry& Entry : List) {
            Json.BeginObject();
            Json.IntegerField("measurement", Entry.Object);
            Json.Field("name", Entry.Text);
            Json.IntegerField(
                "units",
                Session.Converter().ConversionClass(static_cast<TQORMeasurement>(Entry.Object))->NoUnits());
            Json.EndObject();
        }
        Json.EndArray();
        Text += '\n';
    } else {
        for (const TQORListEntry& Entry : List) {
            Text += (Entry.Object < 10 ? " " : "") + std::to_string(Entry.Object) + "  " + Entry.Text + '\n';
        }
    }
    Out << Text;
    return esSuccess;
}

TExitStatus Units(TSession& Session, std::ostream& Out) {
    const TCliOptions& Options = Session.Options();
    const TQORMeasurement Measurement = Session.Units().FindMeasurement(
        Options.Operands.empty() && !Options.Measurement.empty() ? Options.Measurement
                                                                 : OneText(Options, "measurement"));
    TQORUnitConversion& Converter = Session.Converter();
    const TQORBaseConversion& Conversion = *Converter.ConversionClass(Measurement);
    const TQORStringList Names = Converter.GetUnitList(Measurement, Options.All);
    const TQORStringList Abbrevs = Converter.GetAbbrevList(Measurement, Options.All, false);
    std::string Text;
    if (Options.Json) {
        TJsonWriter Json(Text);
        Json.BeginArray();
        for (std::size_t I = 0; I < Names.size(); ++I) {
            Json.BeginObject();
            Json.IntegerField("unit", Names[I].Object);
            Json.Field("name", Names[I].Text);
            Json.Field("abbrev", Abbrevs[I].Text);
            Json.Key("hidden");
            Json.Bool(Conversion.GetHidden(Names[I].Object));
            Json.EndObject();
        }
        Json.EndArray();
        Text += '\n';
    } else {
        std::size_t Width = 0;
        for (const TQORListEntry& Entry : Names) {
            Width = std::max(Width, Columns(Entry.Text));
        }
        for (std::size_t I = 0; I < Names.size(); ++I) {
            const std::string Number = std::to_string(Names[I].Object);
            std::string Row =
                std::string(3 - std::min<std::size_t>(3, Number.size()), ' ') + Number + "  " + Names[I].Text;
            if (!Abbrevs[I].Text.empty() || Conversion.GetHidden(Names[I].Object)) {
                Row += std::string(Width - Columns(Names[I].Text) + 2, ' ') + Abbrevs[I].Text;
            }
            if (Conversion.GetHidden(Names[I].Object)) {
                Row += Abbrevs[I].Text.empty() ? "(hidden)" : "  (hidden)";
            }
            Text += Row + '\n';
        }
    }
    Out << Text;
    return esSuccess;
}

TExitStatus Search(TSession& Session, std::ostream& Out) {
    TUnitIndex& Index = Session.Units();
    const std::vector<TUnitRef> Found = Index.Search(OneText(Session.Options(), "text"));
    std::string Text;
    if (Session.Options().Json) {
        TJsonWriter Json(Text);
        Json.BeginArray();
        for (const TUnitRef Unit : Found) {
            Json.BeginObject();
            Json.Field("measurement", Session.Converter().GetMeasurementName(Unit.Measurement));
            Json.IntegerField("unit", Unit.Unit);
            Json.Field("name", Session.UnitText(Unit, false));
            Json.Field("abbrev", Session.UnitText(Unit, true));
            Json.EndObject();
        }
        Json.EndArray();
        Text += '\n';
    } else {
        for (const TUnitRef Unit : Found) {
            Text += Index.Describe(Unit) + '\n';
        }
    }
    Out << Text;
    return esSuccess;
}

TExitStatus Eval(TSession& Session, std::ostream& Out, std::ostream& Err) {
    const std::string Expression = OneText(Session.Options(), "expression");
    TQORCalcEngine& Engine = Session.Engine();
    Engine.SetIgnoreError(false);
    const long double Value = Engine.EvaluateStr(Expression);
    const std::string& Error = Engine.LastError();
    std::string Text;
    if (Session.Options().Json) {
        TJsonWriter Json(Text);
        Json.BeginObject();
        Json.Field("expression", Expression);
        if (Error.empty()) {
            Json.NumberField("value", static_cast<double>(Value));
            Json.Field("text", Session.Formatter().ExtendedToStr(Value));
        } else {
            Json.Field("error", Error);
        }
        Json.EndObject();
        Text += '\n';
    } else if (Error.empty()) {
        Text = Session.Formatter().ExtendedToStr(Value) + '\n';
    }
    Out << Text;
    if (!Error.empty()) {
        Err << "ridezuri: " << Error << '\n';
        return esFailed;
    }
    return esSuccess;
}

} // namespace

TExitStatus RunCommand(const TCliOptions& Options, std::istream& In, std::ostream& Out, std::ostream& Err) {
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
    case ecNone:
        break;
    }
    return esUsage;
}

} // namespace ridezuri
