#include "Cli.Convert.h"

#include "Cli.Text.h"
#include "QOR.Text.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

namespace ridezuri {

namespace {

const std::string Separate = "separate value, from unit and to unit with tabs (or quote them)";

} // namespace

TRequest SplitWords(TSession& Session, std::span<const std::string> Words) {
    if (Words.size() < 3) {
        UsageError("a conversion needs a value, a from unit and a to unit");
    }
    const qor::TQORConversionSplit Split =
        qor::QORSplitConversion(Session.Units().Matcher(), Words, [&](TUnitRef Unit, std::string_view Value) {
            try {
                Session.ReadValue(Unit, Value);
                return true;
            } catch (const std::exception&) {
                return false;
            }
        });
    if (Split.Status == qor::essSeveral) {
        UsageError("\"" + Joined(Words) + "\" reads in more than one way: " + Separate);
    }
    if (Split.Status == qor::essNone) {
        UsageError("cannot tell the value from the units in \"" + Joined(Words) + "\": " + Separate);
    }
    return {Split.Text.Value, Split.Text.From, Split.Text.To};
}

TRequest SplitLine(TSession& Session, std::string_view Line) {
    const std::size_t Tabs = static_cast<std::size_t>(std::count(Line.begin(), Line.end(), '\t'));
    if (Tabs == 0) {
        return SplitWords(Session, qor::QORWords(Line));
    }
    if (Tabs != 2) {
        UsageError("expected VALUE<TAB>FROM<TAB>TO, found " + std::to_string(Tabs + 1) + " fields");
    }
    const std::size_t First = Line.find('\t');
    const std::size_t Second = Line.find('\t', First + 1);
    return {std::string(qor::QORTrimmed(Line.substr(0, First))),
            std::string(qor::QORTrimmed(Line.substr(First + 1, Second - First - 1))),
            std::string(qor::QORTrimmed(Line.substr(Second + 1)))};
}

TConverter::TConverter(TSession& Session, std::ostream& Out, std::ostream& Err)
    : FSession(Session), FOut(Out), FErr(Err) {}

TExitStatus TConverter::Run(const TRequest& Request, long Line) {
    try {
        const TUnitPair& Units = FSession.Units().Resolve(Request.From, Request.To);
        const TConversion Conversion = FSession.Convert(Request.Value, Units);
        if (FSession.Options().Json) {
            AppendConversionJson(FOut.Buffer(), FSession, Request, Line, &Conversion, {});
        } else {
            AppendConversionLine(FOut.Buffer(), FSession, Conversion);
        }
        FOut.Line({});
        return esSuccess;
    } catch (const TCliError& Error) {
        return Report(Error, Request, Line);
    } catch (const std::exception& Error) {
        return Report(TCliError(esFailed, Error.what()), Request, Line);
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
        if (qor::QORTrimmed(Text).empty()) {
            if (!FSession.Options().Json) {
                FOut.Line({});
            }
        } else {
            TExitStatus LineStatus = esSuccess;
            try {
                Request = SplitLine(FSession, Text);
                LineStatus = Run(Request, Line);
            } catch (const TCliError& Error) {
                Request = {Text, {}, {}};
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
