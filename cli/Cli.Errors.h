// The program's failures, each with the exit status it ends the program with.
#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

namespace ridezuri {

enum TExitStatus : int {
    esSuccess = 0,
    esFailed = 1, // a conversion or an evaluation failed
    esUsage = 2   // wrong usage, or a unit or measurement that names nothing or too much
};

class TCliError : public std::runtime_error {
public:
    TCliError(TExitStatus Status, const std::string& Message)
        : std::runtime_error(Message), FStatus(Status) {}
    TExitStatus Status() const { return FStatus; }

private:
    TExitStatus FStatus;
};

[[noreturn]] inline void UsageError(const std::string& Message) {
    throw TCliError(esUsage, Message);
}

[[noreturn]] inline void Failure(const std::string& Message) {
    throw TCliError(esFailed, Message);
}

// A stream that failed: What ("cannot write to standard output") and the system's reason, when the failed
// call left one in errno (ErrorNumber 0: none known).
[[noreturn]] inline void StreamFailure(const std::string& What, int ErrorNumber) {
    Failure(ErrorNumber == 0 ? What : What + ": " + std::generic_category().message(ErrorNumber));
}

} // namespace ridezuri
