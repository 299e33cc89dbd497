/*
 * Reads reference exchange rates from XML with Expat, passing element events to a rates reader,
 * and keeps the last good download in a file under the user's cache folder. ReadReferenceRates
 * rejects oversized text and then parses it. LoadCachedRates reads and checks the kept file and
 * its write time, and RatesDueForUpdate uses that time to decide whether to download again.
 * KeepReferenceRates checks a downloaded answer before writing it and builds the user's message.
 * Each failure message ends with StillHolds, which reloads the kept file to say which rates stay
 * in use.
 */
#include "Revizu.Rates.h"

#include "QOR.VCL.StoreCtrls.Ini.h"

#include <expat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace revizu {

namespace {

using namespace std::chrono;

constexpr const char* CacheSubfolder = "RidezuriRor";
constexpr const char* CacheName = "reference-rates.xml";
// Expat joins a namespace and a local name with this; the rules read local names.
constexpr XML_Char NamespaceSeparator = '\n';

// Splits at the last separator. "uri\nCube" gives "Cube", and a name without a namespace has no
// separator and comes back whole.
std::string_view LocalName(const XML_Char* Name) {
    const std::string_view Whole(Name);
    const std::size_t Separator = Whole.rfind(NamespaceSeparator);
    return Separator == std::string_view::npos ? Whole : Whole.substr(Separator + 1);
}

// Shared with the Expat callbacks through the parser's user data. The attribute list is rebuilt
// for each start tag.
struct TParse {
    XML_Parser Parser = nullptr;
    qor::TQORXmlReceiver& Receiver;
    std::vector<qor::TQORXmlAttribute> Attributes{};

    // Stopping with XML_FALSE is not resumable, so XML_Parse returns an error. ReadXml then keeps
    // the receiver's own reason instead of Expat's.
    void StopWhenRefused() const {
        if (Receiver.Refused()) {
            XML_StopParser(Parser, XML_FALSE);
        }
    }
};

void XMLCALL OnStart(void* Data, const XML_Char* Name, const XML_Char** Attributes) {
    TParse& Parse = *static_cast<TParse*>(Data);
    Parse.Attributes.clear();
    // Expat's attribute array alternates name and value and ends with a null entry.
    for (std::size_t I = 0; Attributes[I] != nullptr; I += 2) {
        Parse.Attributes.push_back({.Name = LocalName(Attributes[I]), .Value = Attributes[I + 1]});
    }
    Parse.Receiver.StartElement(LocalName(Name), Parse.Attributes);
    Parse.StopWhenRefused();
}

void XMLCALL OnEnd(void* Data, const XML_Char* Name) {
    TParse& Parse = *static_cast<TParse*>(Data);
    Parse.Receiver.EndElement(LocalName(Name));
    Parse.StopWhenRefused();
}

// Any document type declaration refuses the whole text, and parsing stops at its start.
void XMLCALL OnDoctype(void* Data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    TParse& Parse = *static_cast<TParse*>(Data);
    Parse.Receiver.Refuse("it has a document type declaration, which a reference rates file never has");
    Parse.StopWhenRefused();
}

class TParser {
public:
    // The namespace-aware parser reports qualified names joined by NamespaceSeparator, which
    // LocalName relies on. Creation can yield null, which ReadXml checks before use.
    TParser() : FParser(XML_ParserCreateNS(nullptr, NamespaceSeparator)) {}
    ~TParser() {
        if (FParser != nullptr) {
            XML_ParserFree(FParser);
        }
    }
    TParser(const TParser&) = delete;
    TParser& operator=(const TParser&) = delete;
    XML_Parser Get() const { return FParser; }

private:
    XML_Parser FParser;
};

std::string ErrnoText(int Error) {
    return std::strerror(Error);
}

// What still holds after a failure, as the sentence that ends its message.
std::string StillHolds() {
    // Reloads the file on each call, so the sentence reflects what is kept on disk now. An
    // unreadable or unusable file gives the no-rates sentence.
    const TCachedRates Cached = LoadCachedRates();
    if (Cached.Rates) {
        return "The rates of " + qor::QORDateText(Cached.Rates->Date) + " stay in use.";
    }
    return std::string(qor::SNoExchangeRates) + ".";
}

// Only a count of 1 takes the singular: 1 gives "1 currency", while 0 and 3 give "0 currencies"
// and "3 currencies".
std::string Counted(std::size_t Count, const char* One, const char* Several) {
    return std::to_string(Count) + " " + (Count == 1 ? One : Several);
}

} // namespace

void ReadXml(std::string_view Text, qor::TQORXmlReceiver& Receiver) {
    TParser Parser;
    if (Parser.Get() == nullptr) {
        Receiver.Refuse("the XML parser could not start");
        return;
    }
    TParse Parse{.Parser = Parser.Get(), .Receiver = Receiver};
    XML_SetUserData(Parser.Get(), &Parse);
    XML_SetElementHandler(Parser.Get(), OnStart, OnEnd);
    XML_SetStartDoctypeDeclHandler(Parser.Get(), OnDoctype);
    XML_Status Status = XML_STATUS_OK;
    // XML_Parse takes an int length, so the text goes in pieces of at most INT_MAX, and only the
    // last piece is marked final. Empty text still makes one final call, which Expat reports as an
    // error. The loop stops at the first error.
    do {
        const std::size_t Piece = std::min<std::size_t>(Text.size(), INT_MAX);
        const bool Last = Piece == Text.size();
        Status = XML_Parse(Parser.Get(), Text.data(), static_cast<int>(Piece), Last ? XML_TRUE : XML_FALSE);
        Text.remove_prefix(Piece);
    } while (Status == XML_STATUS_OK && !Text.empty());
    // Checking Refused keeps the reason of a handler that stopped the parser.
    if (Status == XML_STATUS_ERROR && !Receiver.Refused()) {
        const XML_Error Error = XML_GetErrorCode(Parser.Get());
        Receiver.Refuse("it is not well-formed XML: " + std::string(XML_ErrorString(Error)) + " (line " +
                        std::to_string(XML_GetCurrentLineNumber(Parser.Get())) + ")");
    }
}

qor::TQORRatesReading ReadReferenceRates(std::string_view Text, std::optional<year_month_day> Today) {
    qor::TQORRatesReader Reader(Today);
    // Oversized text is never parsed, but the reader still finishes, so its refusal becomes the
    // result.
    if (Text.size() > qor::QORMaxRatesFileSize) {
        Reader.Refuse("it is larger than a reference rates file can be");
    } else {
        ReadXml(Text, Reader);
    }
    return Reader.Finish();
}

std::string RatesCacheFile() {
    // The base folder as the XDG rules give it, from the environment alone: unlike the store's folders it
    // asks no user database, which the statically linked command line could not do safely.
    const char* Cache = std::getenv("XDG_CACHE_HOME");
    std::string Folder;
    // Only absolute paths count, so a relative XDG_CACHE_HOME falls back to HOME/.cache. With
    // neither, the empty result tells callers there is no place to keep rates.
    if (Cache != nullptr && Cache[0] == '/') {
        Folder = Cache;
    } else if (const char* Home = std::getenv("HOME"); Home != nullptr && Home[0] == '/') {
        Folder = std::string(Home) + "/.cache";
    } else {
        return {};
    }
    return Folder + "/" + CacheSubfolder + "/" + CacheName;
}

TCachedRates LoadCachedRates() {
    TCachedRates Cached{.File = RatesCacheFile()};
    if (Cached.File.empty()) {
        return Cached;
    }
    // The "e" flag, a glibc extension, opens the file close-on-exec.
    std::FILE* File = std::fopen(Cached.File.c_str(), "rbe");
    if (File == nullptr) {
        // A missing file is not an error: Error and Rates both stay empty.
        if (errno != ENOENT) {
            Cached.Error = "The rates kept in " + Cached.File + " cannot be read: " + ErrnoText(errno) + ".";
        }
        return Cached;
    }
    // The buffer is one byte longer than the largest allowed file. A file that is too big
    // therefore reads as over the limit and is refused, instead of a cut-off prefix being parsed.
    std::string Text(qor::QORMaxRatesFileSize + 1, '\0');
    Text.resize(std::fread(Text.data(), 1, Text.size(), File));
    const bool Failed = std::ferror(File) != 0;
    // errno is saved before fclose, which may change it.
    const int Error = errno;
    std::fclose(File);
    if (Failed) {
        Cached.Error = "The rates kept in " + Cached.File + " cannot be read: " + ErrnoText(Error) + ".";
        return Cached;
    }
    const qor::TQORRatesReading Reading = ReadReferenceRates(Text);
    if (!Reading.Ok()) {
        Cached.Error = "The rates kept in " + Cached.File + " cannot be used: " + Reading.Error + ".";
        return Cached;
    }
    Cached.Rates = std::make_shared<const qor::TQORExchangeRates>(*Reading.Rates);
    // If the write time cannot be read, Kept stays empty and RatesDueForUpdate treats the rates as
    // due.
    std::error_code Unknown;
    const auto Written = std::filesystem::last_write_time(Cached.File, Unknown);
    if (!Unknown) {
        Cached.Kept = Written;
    }
    return Cached;
}

bool RatesDueForUpdate(const TCachedRates& Cached) {
    // With no rates, or no known write time, an update is always due.
    if (!Cached.Rates || !Cached.Kept) {
        return true;
    }
    const auto Age = std::filesystem::file_time_type::clock::now() - *Cached.Kept;
    // A time in the future (the clock was put back) counts as due, so a wrong clock cannot stop updates.
    return Age >= hours{24} || Age < decltype(Age)::zero();
}

// The answer is checked first, so a refused answer never replaces the kept file.
TRatesKeeping KeepReferenceRates(std::string_view Answer, const year_month_day& Today) {
    const qor::TQORRatesReading Reading = ReadReferenceRates(Answer, Today);
    if (!Reading.Ok()) {
        return {.Message = "The answer was refused: " + Reading.Error + ". " + StillHolds()};
    }
    const std::string File = RatesCacheFile();
    if (File.empty()) {
        return {.Message = "The rates cannot be kept: there is no home folder. " + StillHolds()};
    }
    try {
        std::error_code Ignored;
        // A failure to create the folder is ignored here; it surfaces when the write throws.
        std::filesystem::create_directories(std::filesystem::path(File).parent_path(), Ignored);
        qor::WriteFileAtomically(File, Answer, qor::efaAsBefore);
    } catch (const std::exception& Error) {
        return {.Message = "The rates could not be kept. " + std::string(Error.what()) + ". " + StillHolds()};
    }
    TRatesKeeping Keeping{.Kept = true,
                          .Rates = std::make_shared<const qor::TQORExchangeRates>(*Reading.Rates)};
    Keeping.Message = "Downloaded the reference rates of " + qor::QORDateText(Keeping.Rates->Date) + " for " +
                      Counted(Keeping.Rates->Rates.size(), "currency", "currencies") + ".";
    // Two unknown codes A and B add " Skipped 2 currencies this program does not know: A, B."
    if (!Reading.Skipped.empty()) {
        Keeping.Message += " Skipped " + Counted(Reading.Skipped.size(), "currency", "currencies") +
                           " this program does not know:";
        for (std::size_t I = 0; I < Reading.Skipped.size(); ++I) {
            Keeping.Message += (I == 0 ? " " : ", ") + Reading.Skipped[I];
        }
        Keeping.Message += ".";
    }
    return Keeping;
}

year_month_day LocalDate() {
    // tm_year counts from 1900 and tm_mon from 0, which the conversion below undoes.
    const std::time_t Now = std::time(nullptr);
    std::tm Local{};
    ::localtime_r(&Now, &Local);
    return year_month_day{year{Local.tm_year + 1900}, month{static_cast<unsigned>(Local.tm_mon + 1)},
                          day{static_cast<unsigned>(Local.tm_mday)}};
}

// The reason is followed by the sentence saying which rates remain in use.
std::string RatesFailureMessage(std::string_view Reason) {
    return std::string(Reason) + " " + StillHolds();
}

} // namespace revizu
