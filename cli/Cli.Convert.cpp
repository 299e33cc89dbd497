#include "Cli.Convert.h"

#include "Cli.Text.h"
#include "QOR.Text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <vector>

namespace ridezuri {

using namespace qor;

namespace {

bool IsConnector(std::string_view Word) {
    constexpr std::array<std::string_view, 7> Connectors{"in", "to", "into", "as", "=", "->", "→"};
    return std::any_of(Connectors.begin(), Connectors.end(),
                       [Word](std::string_view C) { return QORSameTextNoCase(Word, C); });
}

// A conversion read as text that has no single reading: the error with the status it ends the program
// with (a name that fits nothing or too much is wrong usage, as it is in the three fields).
[[noreturn]] void Refuse(TSession& Session, const TQORConversionQuery& Query) {
    const TQORReadError& Error = Query.Error;
    if (Query.Readings.size() > 1) {
        std::vector<TUnitPair> Pairs;
        for (const TQORConversionReading& Reading : Query.Readings) {
            Pairs.push_back({*Reading.From, *Reading.To});
        }
        const TQORConversionReading& First = Query.Readings.front();
        Session.Units().SeveralMeasurements(First.FromText, First.Target, Pairs);
    }
    switch (Error.Status) {
    case ersAmbiguousUnit:
        UsageError("ambiguous unit \"" + Error.Name +
                   "\": " + Session.Units().CandidateList(Error.Candidates));
    case ersUnknownUnit:
        UsageError(Error.Message);
    default:
        if (Query.Several || Query.Undivided) {
            UsageError(Error.Message);
        }
        Failure(Error.Message);
    }
}

} // namespace

TRequest OperandRequest(std::span<const std::string> Operands) {
    if (Operands.empty()) {
        UsageError("a conversion needs a quantity and what to convert it into");
    }
    if (Operands.size() == 3 && !IsConnector(Operands[1])) {
        return {Operands[0], Operands[1], Operands[2]};
    }
    if (Operands.size() == 2) {
        return {.Value = Operands[0], .From = {}, .To = Operands[1], .Text = true};
    }
    return {.Value = Joined(Operands), .From = {}, .To = {}, .Text = true};
}

TRequest SplitLine(std::string_view Line) {
    const std::size_t Tabs = static_cast<std::size_t>(std::count(Line.begin(), Line.end(), '\t'));
    if (Tabs == 0) {
        return {.Value = std::string(QORTrimmed(Line)), .From = {}, .To = {}, .Text = true};
    }
    if (Tabs > 2) {
        UsageError("expected VALUE<TAB>FROM<TAB>TO or QUANTITY<TAB>TARGET, found " +
                   std::to_string(Tabs + 1) + " fields");
    }
    const std::size_t First = Line.find('\t');
    if (Tabs == 1) {
        return {.Value = std::string(QORTrimmed(Line.substr(0, First))),
                .From = {},
                .To = std::string(QORTrimmed(Line.substr(First + 1))),
                .Text = true};
    }
    const std::size_t Second = Line.find('\t', First + 1);
    return {std::string(QORTrimmed(Line.substr(0, First))),
            std::string(QORTrimmed(Line.substr(First + 1, Second - First - 1))),
            std::string(QORTrimmed(Line.substr(Second + 1)))};
}

TConverter::TConverter(TSession& Session, std::ostream& Out, std::ostream& Err)
    : FSession(Session), FOut(Out), FErr(Err) {}

TExitStatus TConverter::Run(const TRequest& Request, long Line) {
    try {
        if (Request.Text) {
            ConvertText(Request, Line);
        } else {
            Convert(Request, Line);
        }
        FOut.Line({});
        return esSuccess;
    } catch (const TCliError& Error) {
        return Report(Error, Request, Line);
    } catch (const std::exception& Error) {
        return Report(TCliError(esFailed, Error.what()), Request, Line);
    }
}

void TConverter::Convert(const TRequest& Request, long Line) {
    const TUnitPair& Units = FSession.Units().Resolve(Request.From, Request.To);
    const TConversion Conversion = FSession.Convert(Request.Value, Units);
    if (FSession.Options().Json) {
        AppendConversionJson(FOut.Buffer(), FSession, Request, Line, &Conversion, {});
    } else {
        AppendConversionLine(FOut.Buffer(), FSession, Conversion);
    }
}

void TConverter::ConvertText(const TRequest& Request, long Line) {
    const TQORConversionReader& Reader = FSession.Conversions();
    const TQORConversionQuery Query =
        Request.To.empty() ? Reader.Read(Request.Value) : Reader.Read(Request.Value, Request.To);
    if (Query.Readings.size() != 1) {
        Refuse(FSession, Query);
    }
    const TQORConversionReading& Reading = Query.Readings.front();
    if (Reading.Pair && Reading.From && Reading.To) {
        // A value and two units: as the three fields convert, from the value as typed.
        const TConversion Conversion = FSession.Convert(Reading.Quantity, {*Reading.From, *Reading.To});
        if (FSession.Options().Json) {
            AppendConversionJson(FOut.Buffer(), FSession,
                                 {Reading.Quantity, Reading.FromText, Reading.Target}, Line, &Conversion, {});
        } else {
            AppendConversionLine(FOut.Buffer(), FSession, Conversion);
        }
        return;
    }
    const TQuantityConversion Conversion{.Reading = Reading,
                                         .ResultText = FSession.ResultText(Reading.To, Reading.Result)};
    if (FSession.Options().Json) {
        AppendQuantityJson(FOut.Buffer(), FSession, Line, Conversion);
    } else {
        AppendQuantityLine(FOut.Buffer(), FSession, Conversion);
    }
}

TExitStatus TConverter::Report(const TCliError& Error, const TRequest& Request, long Line) {
    // What came before goes out first, so a terminal shows the message after the lines before it.
    FOut.Flush();
    FErr << "ridezuri: ";
    if (Line > 0) {
        FErr << "line " << Line << ": ";
    }
    FErr << Error.what() << '\n';
    if (FSession.Options().Json) {
        AppendConversionJson(FOut.Buffer(), FSession, Request, Line, nullptr, Error.what());
        FOut.Line({});
    } else if (Line > 0) {
        // An empty line keeps the output in step with the input.
        FOut.Line({});
    }
    return Error.Status();
}

TExitStatus TConverter::RunLines(std::istream& In) {
    TExitStatus Status = esSuccess;
    std::string Text;
    TRequest Request;
    long Line = 0;
    while (std::getline(In, Text)) {
        ++Line;
        if (!Text.empty() && Text.back() == '\r') {
            Text.pop_back();
        }
        if (QORTrimmed(Text).empty()) {
            if (!FSession.Options().Json) {
                FOut.Line({});
            }
        } else {
            TExitStatus LineStatus = esSuccess;
            try {
                Request = SplitLine(Text);
                LineStatus = Run(Request, Line);
            } catch (const TCliError& Error) {
                Request = {.Value = Text, .From = {}, .To = {}, .Text = true};
                LineStatus = Report(Error, Request, Line);
            }
            if (LineStatus != esSuccess) {
                Status = esFailed;
            }
        }
        // Before the input would keep us waiting, what is done goes out: a program that talks to this
        // one line by line gets each answer; a file or a fast pipe is written in large pieces.
        if (In.rdbuf()->in_avail() <= 0) {
            FOut.Flush();
        } else {
            FOut.FlushIfFull();
        }
    }
    // The end of the input, or a read that failed (a folder, a closed standard input): the lines before it
    // are converted, but the input was not read whole.
    const int ReadError = In.bad() ? errno : 0;
    FOut.Flush();
    if (In.bad()) {
        StreamFailure("cannot read standard input", ReadError);
    }
    return Status;
}

} // namespace ridezuri
