// The reference tables of the application's tool pages: wire gauges, paper sizes and metric prefixes, as
// aligned text or as JSON.
#pragma once

#include "Cli.Errors.h"
#include "Cli.Session.h"

#include <ostream>

namespace ridezuri {

TExitStatus WireGauges(const TSession& Session, std::ostream& Out);
TExitStatus PaperSizes(const TSession& Session, std::ostream& Out);
TExitStatus MetricPrefixes(const TSession& Session, std::ostream& Out);

} // namespace ridezuri
