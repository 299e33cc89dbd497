/*
 * Formats each conversion result in one of three ways: a readable line through
 * QORAppendConversionLine, the bare result under Terse, or one JSON object through TJsonWriter.
 * Results come in two kinds: TConversion, with typed from and to units, and TQuantityConversion,
 * whose target may name no unit. TOutput collects text in its buffer. Write moves the buffer to
 * the stream without checking it, which keeps the destructor from raising. Flush adds
 * FlushOutput's check of the stream state.
 */
#include "Cli.Output.h"

#include "Cli.Errors.h"
#include "Cli.Json.h"

#include <cerrno>

namespace ridezuri {

void FlushOutput(std::ostream& Stream) {
    Stream.flush();
    // Checked after the flush, since a buffered write can fail only when it reaches the system.
    if (!Stream) {
        // The write that failed is the last system call made on the stream's behalf: once a stream has
        // failed it writes nothing more.
        StreamFailure("cannot write to standard output", errno);
    }
}

void TOutput::Write() {
    if (!FBuffer.empty()) {
        FStream.write(FBuffer.data(), static_cast<std::streamsize>(FBuffer.size()));
        FBuffer.clear();
    }
    FStream.flush();
}

void TOutput::Flush() {
    Write();
    // The stream was just flushed by Write; this second flush is cheap and leads into the state
    // check.
    FlushOutput(FStream);
}

namespace {

// A conversion of differences where a difference is not a reading (temperatures): its output says so.
bool IsDifference(const TSession& Session, const TConversion& Conversion) {
    // Both must hold: the --difference option alone does not mark a conversion whose measurement
    // treats differences as readings.
    return Session.Options().Difference &&
           qor::TQORUnitConversion::IntervalsDiffer(Conversion.Units.From.Measurement);
}

// The same for a quantity typed with its units: its target's measurement decides.
bool IsDifference(const TSession& Session, const TQuantityConversion& Conversion) {
    const auto& To = Conversion.Reading.To;
    // A target that names no unit leaves To empty, so no difference is marked.
    return Session.Options().Difference && To && qor::TQORUnitConversion::IntervalsDiffer(To->Measurement);
}

} // namespace

void AppendConversionLine(std::string& Out, const TSession& Session, const TConversion& Conversion) {
    if (Session.Options().Terse) {
        Out += Conversion.ResultText;
        return;
    }
    const bool Abbrev = Session.Options().Abbrev;
    // Unit texts come from the session's cache, as names or as abbreviations per --abbrev.
    // RatesDate is passed on as the conversion gives it.
    qor::QORAppendConversionLine(Out, {.FromText = Conversion.ValueText,
                                       .FromUnit = Session.UnitText(Conversion.Units.From, Abbrev),
                                       .ToText = Conversion.ResultText,
                                       .ToUnit = Session.UnitText(Conversion.Units.To, Abbrev),
                                       .Difference = IsDifference(Session, Conversion),
                                       .RatesDate = Conversion.RatesDate});
}

void AppendQuantityLine(std::string& Out, const TSession& Session, const TQuantityConversion& Conversion) {
    if (Session.Options().Terse) {
        Out += Conversion.ResultText;
        return;
    }
    const qor::TQORConversionReading& Reading = Conversion.Reading;
    qor::QORAppendConversionLine(
        Out, {.FromText = Reading.Quantity,
              .ToText = Conversion.ResultText,
              .ToUnit = Reading.To ? Session.UnitText(*Reading.To, Session.Options().Abbrev) : Reading.Target,
              .Difference = IsDifference(Session, Conversion)});
}

namespace {

void AppendUnit(TJsonWriter& Json, const TSession& Session, std::string_view Key, TUnitRef Unit) {
    Json.Key(Key);
    Json.BeginObject();
    Json.Field("name", Session.UnitText(Unit, false));
    Json.Field("abbrev", Session.UnitText(Unit, true));
    // JSON always carries both spellings and the unit's index, whatever --abbrev says.
    Json.IntegerField("unit", Unit.Unit);
    Json.EndObject();
}

// A conversion's object up to its input's fields: the line number of a batch (none outside one), then the
// input object, left open for what was typed.
void BeginConversionObject(TJsonWriter& Json, long Line) {
    Json.BeginObject();
    if (Line > 0) {
        Json.IntegerField("line", Line);
    }
    Json.Key("input");
    // The caller closes this object after its typed fields and before the outcome, so the outcome
    // sits beside "input", not inside it.
    Json.BeginObject();
}

} // namespace

void AppendConversionJson(std::string& Out, const TSession& Session, const TRequest& Request, long Line,
                          const TConversion* Conversion, std::string_view Error) {
    TJsonWriter Json(Out);
    BeginConversionObject(Json, Line);
    Json.Field("value", Request.Value);
    Json.Field("from", Request.From);
    Json.Field("to", Request.To);
    Json.EndObject();
    // A null Conversion means failure: only "error" follows the input, e.g.
    // {"line":3,"input":{"value":"x","from":"m","to":"ft"},"error":"..."}.
    if (Conversion == nullptr) {
        Json.Field("error", Error);
    } else {
        Json.Field("measurement", Session.Converter().GetMeasurementName(Conversion->Units.From.Measurement));
        // The value appears twice: as a number rounded to 15 digits, and as the text the converter
        // formatted.
        Json.NumberField("value", Conversion->Value);
        Json.Field("valueText", Conversion->ValueText);
        AppendUnit(Json, Session, "from", Conversion->Units.From);
        AppendUnit(Json, Session, "to", Conversion->Units.To);
        Json.NumberField("result", Conversion->Result);
        Json.Field("text", Conversion->ResultText);
        // The key appears only when true; it is never written as false.
        if (IsDifference(Session, *Conversion)) {
            Json.Key("difference");
            Json.Bool(true);
        }
        if (!Conversion->RatesDate.empty()) {
            Json.Field("ratesDate", Conversion->RatesDate);
        }
    }
    Json.EndObject();
}

void AppendQuantityJson(std::string& Out, TSession& Session, long Line,
                        const TQuantityConversion& Conversion) {
    const qor::TQORConversionReading& Reading = Conversion.Reading;
    TJsonWriter Json(Out);
    BeginConversionObject(Json, Line);
    Json.Field("quantity", Reading.Quantity);
    Json.Field("target", Reading.Target);
    Json.EndObject();
    // Quantities may create the reader on first use, so Session is taken non-const.
    Json.Field("dimension", Session.Quantities().KindOf(Reading.Dimension));
    if (Reading.To) {
        Json.Field("measurement", Session.Converter().GetMeasurementName(Reading.To->Measurement));
        AppendUnit(Json, Session, "to", *Reading.To);
    }
    // Narrowed for the writer: a value beyond double's range becomes infinite, which Number writes
    // as null.
    Json.NumberField("result", static_cast<double>(Reading.Result));
    Json.Field("text", Conversion.ResultText);
    if (IsDifference(Session, Conversion)) {
        Json.Key("difference");
        Json.Bool(true);
    }
    Json.EndObject();
}

} // namespace ridezuri
