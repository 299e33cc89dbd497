// The convert command: one conversion from the command line, or one per line of standard input.
#pragma once

#include "Cli.Errors.h"
#include "Cli.Output.h"

#include <istream>
#include <span>
#include <string>
#include <string_view>

namespace ridezuri {

// The three fields of a conversion typed as words. Three words are value, from unit and to unit; with
// more, the one division into a value that reads and two units of one measurement (whole names preferred
// to parts of names). Raises a usage error when the words divide in no such way or in several.
TRequest SplitWords(TSession& Session, std::span<const std::string> Words);
// A line of input: fields separated by tabs, or words separated by blanks as above.
TRequest SplitLine(TSession& Session, std::string_view Line);

// Converts requests and writes their results; errors go to the error stream (and, as JSON, to the
// output).
class TConverter {
public:
    TConverter(TSession& Session, std::ostream& Out, std::ostream& Err);

    // The status of the conversion: success, or the status of its error. Line 0: not from a batch.
    TExitStatus Run(const TRequest& Request, long Line);
    // Reads conversions line by line until the input ends; the status is a failure when any line failed.
    TExitStatus RunLines(std::istream& In);

private:
    TExitStatus Report(const TCliError& Error, const TRequest& Request, long Line);

    TSession& FSession;
    TOutput FOut;
    std::ostream& FErr;
};

} // namespace ridezuri
