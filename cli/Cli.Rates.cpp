/*
 * Lists the exchange rates kept on this machine, or hands their update to the desktop program.
 * Rates validates its options first. With --update it calls Update, which replaces this process
 * through execv and never returns. Otherwise KeptRates loads the kept rates, and Rates prints them
 * as one JSON object or as an aligned table under a date line. KeptRates turns a load error or an
 * absence of rates into a Failure. The session also installs it as the rates loader of currency
 * conversions.
 */
#include "Cli.Rates.h"

#include "Cli.Json.h"
#include "Cli.Tables.h"

#include "QOR.Conversion.Currency.h"
#include "Revizu.Rates.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace ridezuri {

namespace {

// The desktop program as installed beside this one, or where a build puts it beside this one's folder.
constexpr const char* DesktopProgram = "ridezuri-ror";
// Relative to the executable's folder; normalized once chosen.
constexpr const char* BuildDesktopProgram = "../app/mainwindow/ridezuri-ror";

std::string CurrencyName(const qor::TQORExchangeRate& Rate) {
    // The currency's enum value serves as the row index into the currency table.
    return std::string(qor::QORCurrencyUnits.Rows[static_cast<std::size_t>(Rate.Currency)].Name);
}

[[noreturn]] void Update(const TCliOptions& Options) {
    std::error_code Unknown;
    // On failure Self is empty, so Program is the bare name, which execv resolves against the
    // working directory.
    const std::filesystem::path Self = std::filesystem::read_symlink("/proc/self/exe", Unknown);
    std::string Program = (Self.parent_path() / DesktopProgram).string();
    // The build location is used only when the installed program is absent and the built one is a
    // regular file. Otherwise the installed path stays, and an error message names it.
    if (const std::filesystem::path Built = Self.parent_path() / BuildDesktopProgram;
        !std::filesystem::exists(Program, Unknown) && std::filesystem::is_regular_file(Built, Unknown)) {
        Program = Built.lexically_normal().string();
    }
    std::vector<std::string> Arguments{"ridezuri", "--update-rates"};
    if (!Options.Url.empty()) {
        Arguments.insert(Arguments.end(), {"--url", Options.Url});
    }
    if (Options.Timeout != 0) {
        Arguments.insert(Arguments.end(), {"--timeout", std::to_string(Options.Timeout)});
    }
    // execv needs mutable, null-terminated argument pointers. They point into Arguments, which
    // stays alive until the process is replaced.
    std::vector<char*> Argv;
    for (std::string& Argument : Arguments) {
        Argv.push_back(Argument.data());
    }
    Argv.push_back(nullptr);
    // Output still buffered in this process would be lost when execv replaces it.
    std::cout.flush();
    ::execv(Program.c_str(), Argv.data());
    // execv returns only on failure. errno is saved before the message is built, since building it
    // may change errno.
    const int Error = errno;
    Failure(Error == ENOENT
                ? "downloading the rates needs the desktop program, " + std::string(DesktopProgram) +
                      ", which is not installed beside this one (" + Program + ")"
                : "cannot start " + Program + ": " + std::strerror(Error));
}

} // namespace

std::shared_ptr<const qor::TQORExchangeRates> KeptRates() {
    const revizu::TCachedRates Cached = revizu::LoadCachedRates();
    // An unusable kept file reports its own reason first, then how to replace it.
    if (!Cached.Error.empty()) {
        Failure(Cached.Error + " Run \"ridezuri rates --update\".");
    }
    if (!Cached.Rates) {
        Failure(NoRatesMessage);
    }
    return Cached.Rates;
}

TExitStatus Rates(const TCliOptions& Options, std::ostream& Out) {
    if (!Options.Operands.empty()) {
        UsageError("unexpected argument \"" + Options.Operands.front() + "\"");
    }
    // Names --timeout when no URL was given, so the flag actually typed is named; with both, --url
    // is named.
    if ((!Options.Url.empty() || Options.Timeout != 0) && !Options.Update) {
        UsageError(std::string(Options.Url.empty() ? "--timeout" : "--url") + " goes with --update");
    }
    if (Options.Update) {
        Update(Options);
    }
    const std::shared_ptr<const qor::TQORExchangeRates> Rates = KeptRates();
    const std::string File = revizu::RatesCacheFile();
    const std::string Date = qor::QORDateText(Rates->Date);
    if (Options.Json) {
        std::string Text;
        TJsonWriter Json(Text);
        Json.BeginObject();
        Json.Field("date", Date);
        // Days between the rates' date and today's local date.
        Json.IntegerField("age_days", qor::QORRatesAge(Rates->Date, revizu::LocalDate()));
        Json.Field("file", File);
        Json.Key("rates");
        Json.BeginArray();
        for (const qor::TQORExchangeRate& Rate : Rates->Rates) {
            Json.BeginObject();
            Json.Field("currency", qor::QORCurrencyCode(Rate.Currency));
            Json.Field("name", CurrencyName(Rate));
            Json.NumberField("per_euro", static_cast<double>(Rate.PerEuro));
            // The rate is written both as a number and as the text it was kept as.
            Json.Field("text", Rate.Text);
            Json.EndObject();
        }
        Json.EndArray();
        Json.EndObject();
        Out << Text << '\n';
        return esSuccess;
    }
    qor::TQORReferenceTable Table{.Headers = {"Code", "Currency", "Per Euro"}};
    for (const qor::TQORExchangeRate& Rate : Rates->Rates) {
        Table.Rows.push_back(
            {std::string(qor::QORCurrencyCode(Rate.Currency)), CurrencyName(Rate), Rate.Text});
    }
    Out << qor::QORRatesDateLine(Rates->Date, revizu::LocalDate()) << ", kept in " << File << "\n\n"
        << AlignedTable(Table, {false, false, true});
    return esSuccess;
}

} // namespace ridezuri
