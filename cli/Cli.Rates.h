// The exchange rates: the reference rates kept on this machine (shared with the desktop program), listed,
// loaded for currency conversions, and updated.
#pragma once

#include "Cli.Args.h"
#include "Cli.Errors.h"

#include "QOR.Conversion.Currency.h"

#include <memory>
#include <ostream>

namespace ridezuri {

// "rates": the kept rates, their date and where they are kept. "rates --update [--url ADDRESS]" hands the
// download to the desktop program, which fetches with the user's network settings and keeps what it
// validated; it replaces this process, so what it prints and its exit status are the command's.
TExitStatus Rates(const TCliOptions& Options, std::ostream& Out);

// The kept rates, or a failure that says why there are none (none downloaded, or a kept file that cannot
// be used) and how to get them: what a currency conversion loads when it first needs rates.
std::shared_ptr<const qor::TQORExchangeRates> KeptRates();

// What a currency conversion without rates tells the user.
inline constexpr const char* NoRatesMessage = "no exchange rates yet: run \"ridezuri rates --update\"";

} // namespace ridezuri
