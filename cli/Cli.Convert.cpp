#include "Cli.Convert.h"

#include "Cli.Text.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace ridezuri {

namespace {

std::vector<std::string> Words(std::string_view Text) {
    std::vector<std::string> Result;
    std::size_t Start = 0;
    while (Start <= Text.size()) {
        std::size_t End = Text.find(' ', Start);
        if (End == std::string_view::npos) {
            End = Text.size();
        }
        if (End > Start) {
            Result.emplace_back(Text.substr(Start, End - Start));
        }
        Start = End + 1;
    }
    return Result;
}

const std::string Separate = "separate value, from unit and to unit with tabs (or quote them)";

// A division of words that names two units of one measurement and a value that reads in the from unit.
bool Readable(TSession& Session, const TRequest& Request, bool ExactOnly) {
    const std::optional<TUnitPair> Units = Session.Units().TryResolve(Request.From, Request.To, ExactOnly);
    if (!Units) {
        return false;
    }
    try {
        Session.ReadValue(Units->From, Request.Value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

TRequest SplitWords(TSession& Session, std::span<const std::string> Words) {
    if (Words.size() < 3) {
        UsageError("a conversion needs a value, a from unit and a to unit");
    }
    if (Words.size() == 3) {
        return {Words[0], Words[1], Words[2]};
    }
    // Whole names first; parts of names only when no division has whole names.
    for (const bool ExactOnly : {true, false}) {
        std::optional<TRequest> Found;
        int Divisions = 0;
        for (std::size_t I = 1; I + 1 < Words.size(); ++I) {
            for (std::size_t J = I + 1; J < Words.size(); ++J) {
                TRequest Request{Joined(Words.first(I)), Joined(Words.subspan(I, J - I)),
                                 Joined(Words.subspan(J))};
                if (Readable(Session, Request, ExactOnly)) {
                    ++Divisions;
                    Found = std::move(Request);
                }
            }
        }
        if (Divisions == 1) {
            return *Found;
        }
        if (Divisions > 1) {
            UsageError("\"" + Joined(Words) + "\" reads in more than one way: " + Separate);
        }
    }
    UsageError("cannot tell the value from the units in \"" + Joined(Words) + "\": " + Separate);
}

TRequest SplitLine(TSession& Session, std::string_view Line) {
    const std::size_t Tabs = static_cast<std::size_t>(std::count(Line.begin(), Line.end(), '\t'));
    if (Tabs == 0) {
        return SplitWords(Session, Words(Line));
    }
    if (Tabs != 2) {
        UsageError("expected VALUE<TAB>FROM<TAB>TO, found " + std::to_string(Tabs + 1) + " fields");
    }
    const std::size_t First = Line.find('\t');
    const std::size_t Second = Line.find('\t', First + 1);
    return {std::string(Trimmed(Line.substr(0, First))),
            std::string(Trimmed(Line.substr(First + 1, Second - First - 1))),
            std::string(Trimmed(Line.substr(Second + 1)))};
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
        if (Trimmed(Text).empty()) {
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
    FOut.Flush();
    return Status;
}

} // namespace ridezuri
