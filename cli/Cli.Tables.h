// The reference tables of the application's tool pages: wire gauges, paper sizes and metric prefixes, as
// aligned text or as JSON.
#pragma once

#include "Cli.Errors.h"
#include "Cli.Session.h"

#include "QOR.Tools.ReferenceTables.h"

#include <ostream>
#include <string>
#include <vector>

namespace ridezuri {

// Columns two blanks apart, each as wide as its widest cell, numbers (Right) aligned right; no blanks at the
// end of a line. A row without cells is an empty line between groups.
std::string AlignedTable(const qor::TQORReferenceTable& Table, const std::vector<bool>& Right);

TExitStatus WireGauges(const TSession& Session, std::ostream& Out);
TExitStatus PaperSizes(const TSession& Session, std::ostream& Out);
TExitStatus MetricPrefixes(const TSession& Session, std::ostream& Out);

} // namespace ridezuri
