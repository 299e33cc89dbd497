// The convert command: one conversion from the command line, or one per line of standard input.
#pragma once

#include "Cli.Errors.h"
#include "Cli.Output.h"

#include <istream>
#include <span>
#include <string>
#include <string_view>

namespace ridezuri {

// The conversion the operands of convert give: three are the value, the from unit and the to unit (unless
// the middle one is "in", "to", ...); two a quantity and its target; one or more than three a text that
// holds both ("5 ft in cm", "60 mph * 2 h in km").
TRequest OperandRequest(std::span<const std::string> Operands);
// A line of input: VALUE<TAB>FROM<TAB>TO, QUANTITY<TAB>TARGET, or a text that holds both.
TRequest SplitLine(std::string_view Line);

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
    void Convert(const TRequest& Request, long Line);
    void ConvertText(const TRequest& Request, long Line);
    TExitStatus Report(const TCliError& Error, const TRequest& Request, long Line);

    TSession& FSession;
    TOutput FOut;
    std::ostream& FErr;
};

} // namespace ridezuri
