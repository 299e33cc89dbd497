/*
 * Keeps an INI-style store in memory and writes it back by replacing the file atomically.
 * TQORMemIniFile parses its file once, when constructed, into sections and entries held in vectors
 * in first-seen order. Each vector is paired with a map from the QORLowered name to the vector
 * position, and every real change sets FModified and calls Changed(). UpdateFile turns the store
 * into text with Text() and passes it to WriteFileAtomically, but refuses while a load error is
 * recorded. EncodeIniValue and DecodeIniValue quote and escape a value only when a plain line
 * would not read it back unchanged.
 */
#include "QOR.VCL.StoreCtrls.Ini.h"

#include "QOR.Text.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qor {

namespace {

bool HasLineBreakOrZero(std::string_view Text) {
    // The length 3 keeps the zero byte in the search set. A view built from the bare literal would
    // end at that zero and search for CR and LF only.
    return Text.find_first_of(std::string_view("\r\n\0", 3)) != Text.npos;
}

// A name a line can hold and that reads back unchanged.
bool IsValidSection(std::string_view Name) {
    // The trimmed comparison rejects outer blanks, because SetText trims names when reading: a
    // section named " a " would come back as "a".
    return !Name.empty() && QORTrimmed(Name) == Name && !HasLineBreakOrZero(Name);
}

// Keys also must not hide a "=" or look like a comment or a section header.
bool IsValidKey(std::string_view Ident) {
    // Ident.front() relies on IsValidSection having already rejected an empty Ident, since &&
    // stops at the first false.
    return IsValidSection(Ident) && Ident.find('=') == Ident.npos && Ident.front() != ';' &&
           Ident.front() != '[';
}

bool IsQuoted(std::string_view Text) {
    return Text.size() >= 2 && Text.front() == '"' && Text.back() == '"';
}

std::string ErrorText(int Error) {
    return std::error_code(Error, std::generic_category()).message();
}

[[noreturn]] void RaiseWriteError(const std::string& Path, const std::string& Reason) {
    throw EIniFileException("Unable to write to " + Path + ": " + Reason);
}

// Owns a file descriptor.
class TFileHandle {
public:
    explicit TFileHandle(int Fd) : FFd(Fd) {}
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;
    ~TFileHandle() {
        if (FFd >= 0) {
            ::close(FFd);
        }
    }
    int Get() const { return FFd; }
    // Closes now, so a failing close is seen; gives errno or 0.
    int Close() {
        const int Result = ::close(FFd) == 0 ? 0 : errno;
        // Cleared even when close fails, so the destructor never closes this descriptor a second
        // time.
        FFd = -1;
        return Result;
    }

private:
    int FFd;
};

// Reads the whole file; gives 0, or the errno of the failure (ENOENT for a missing file).
int ReadWholeFile(const std::string& Path, std::string& Text) {
    TFileHandle File(::open(Path.c_str(), O_RDONLY | O_CLOEXEC));
    if (File.Get() < 0) {
        return errno;
    }
    char Buffer[65536];
    for (;;) {
        // Reads in 64 KiB chunks until read gives 0 at end of file. EINTR repeats the call; any
        // other error returns errno and leaves in Text whatever was already read.
        const ssize_t Count = ::read(File.Get(), Buffer, sizeof Buffer);
        if (Count == 0) {
            return 0;
        }
        if (Count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        Text.append(Buffer, static_cast<size_t>(Count));
    }
}

int WriteAll(int Fd, std::string_view Text) {
    while (!Text.empty()) {
        // write may take only part of the text, for example 100 of 150 bytes. The written prefix
        // is dropped and the remaining 50 bytes go out on the next pass.
        const ssize_t Count = ::write(Fd, Text.data(), Text.size());
        if (Count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        Text.remove_prefix(static_cast<size_t>(Count));
    }
    return 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Values

// Reading drops the blanks around a name or a value, so a value that starts or ends with one is quoted.
std::string EncodeIniValue(std::string_view Value) {
    // A value already wrapped in quote marks gets another pair, because DecodeIniValue strips one
    // pair. So "x" with its quotes is written as ""x"" and reads back as "x" with its quotes.
    const bool NeedsQuotes = (!Value.empty() && (QORIsBlank(Value.front()) || QORIsBlank(Value.back()))) ||
                             HasLineBreakOrZero(Value) || IsQuoted(Value);
    if (!NeedsQuotes) {
        return std::string(Value);
    }
    std::string Result = "\"";
    // Only backslash, CR, LF and the zero byte are escaped. An inner quote mark needs nothing,
    // because decoding removes just the first and last characters.
    for (char C : Value) {
        switch (C) {
        case '\\':
            Result += "\\\\";
            break;
        case '\n':
            Result += "\\n";
            break;
        case '\r':
            Result += "\\r";
            break;
        case '\0':
            Result += "\\0";
            break;
        default:
            Result += C;
        }
    }
    return Result + '"';
}

std::string DecodeIniValue(std::string_view Text) {
    // Trimming first means an unquoted value loses its outer blanks, which is why EncodeIniValue
    // quotes such values.
    Text = QORTrimmed(Text);
    if (!IsQuoted(Text)) {
        return std::string(Text);
    }
    Text = Text.substr(1, Text.size() - 2);
    std::string Result;
    Result.reserve(Text.size());
    for (size_t I = 0; I < Text.size(); ++I) {
        const char Next = I + 1 < Text.size() ? Text[I + 1] : ' ';
        if (Text[I] == '\\' && (Next == '\\' || Next == 'n' || Next == 'r' || Next == '0')) {
            // Pairs are consumed left to right, so backslash, backslash, n decodes to a backslash
            // followed by the letter n, not to a line break.
            Result += Next == 'n' ? '\n' : Next == 'r' ? '\r' : Next == '0' ? '\0' : '\\';
            ++I;
        } else {
            // A backslash before anything else is an ordinary character (a hand-written Windows path).
            Result += Text[I];
        }
    }
    return Result;
}

// ---------------------------------------------------------------------------------------------------------
// TQORMemIniFile

TQORMemIniFile::TQORMemIniFile(std::string FileName) : FFileName(std::move(FileName)) {
    // Load errors do not throw here. They are kept in FLoadError and reported when UpdateFile
    // tries to write.
    Load();
}

void TQORMemIniFile::Load() {
    if (FFileName.empty()) {
        return;
    }
    std::string Contents;
    const int Error = ReadWholeFile(FFileName, Contents);
    // A missing file or folder is a new store; anything else must not be overwritten blindly.
    if (Error != 0 && Error != ENOENT && Error != ENOTDIR) {
        FLoadError = "the existing file could not be read (" + ErrorText(Error) + ")";
        return;
    }
    SetText(Contents);
    if (FUnreadable) {
        FLoadError = "the existing file holds nothing readable";
    }
}

void TQORMemIniFile::Clear() {
    FSections.clear();
    FSectionIndex.clear();
}

const TQORMemIniFile::TSection* TQORMemIniFile::FindSection(std::string_view Section) const {
    const auto Found = FSectionIndex.find(QORLowered(Section));
    // The map value is a position in FSections. The returned pointer stays valid only until
    // AddSection next grows the vector.
    return Found == FSectionIndex.end() ? nullptr : &FSections[Found->second];
}

TQORMemIniFile::TSection& TQORMemIniFile::AddSection(std::string_view Section) {
    // emplace adds only when the lowered name is new, recording the position the section is about
    // to take. Names that are equal after QORLowered share one section, which keeps the spelling
    // it was first given.
    const auto [Found, Added] = FSectionIndex.emplace(QORLowered(Section), FSections.size());
    if (Added) {
        FSections.push_back(TSection{std::string(Section), {}, {}});
    }
    return FSections[Found->second];
}

bool TQORMemIniFile::AddEntry(TSection& Target, std::string_view Ident, std::string_view Value) {
    // Returns false for an existing key and leaves its value unchanged; both SetText and
    // WriteString rely on this.
    const bool Added = Target.Index.emplace(QORLowered(Ident), Target.Entries.size()).second;
    if (Added) {
        Target.Entries.emplace_back(std::string(Ident), std::string(Value));
    }
    return Added;
}

void TQORMemIniFile::SetText(std::string_view Text) {
    Clear();
    FModified = false;
    if (Text.starts_with("\xEF\xBB\xBF")) {
        Text.remove_prefix(3);
    }
    bool KeyRead = false;
    bool OtherLines = false; // neither blank, nor a comment, nor a section header
    TSection* Current = nullptr;
    while (!Text.empty()) {
        const size_t End = Text.find('\n');
        std::string_view Line = Text.substr(0, End);
        Text.remove_prefix(End == Text.npos ? Text.size() : End + 1);
        if (Line.ends_with('\r')) {
            Line.remove_suffix(1);
        }
        Line = QORTrimmed(Line);
        if (Line.empty() || Line.front() == ';') {
            continue;
        }
        if (Line.front() == '[' && Line.back() == ']') {
            const std::string_view Name = QORTrimmed(Line.substr(1, Line.size() - 2));
            // Lines under a header that names no section belong nowhere.
            Current = IsValidSection(Name) ? &AddSection(Name) : nullptr;
            continue;
        }
        OtherLines = true;
        const size_t Equals = Line.find('=');
        // Keys that come before any header, or under a rejected header, are dropped, as are lines
        // without "=".
        if (Current == nullptr || Equals == Line.npos) {
            continue;
        }
        // Splits at the first "=", so "a=b=c" gives the key "a" and the value "b=c".
        const std::string_view Ident = QORTrimmed(Line.substr(0, Equals));
        if (IsValidKey(Ident)) {
            // When a key repeats, the first line wins, because AddEntry keeps an existing value.
            AddEntry(*Current, Ident, DecodeIniValue(Line.substr(Equals + 1)));
            KeyRead = true;
        }
    }
    // For example, a file holding only "hello" lines is unreadable, and so is one holding only
    // "a=1" with no header. An empty or comment-only file is not, and one valid key anywhere
    // clears the flag.
    FUnreadable = OtherLines && !KeyRead;
}

// Writes sections in first-seen order with a blank line between them, and each entry as
// name=encoded value. Comments and skipped lines of the loaded file were never stored, so they are
// not written back.
std::string TQORMemIniFile::Text() const {
    std::string Result;
    for (const TSection& Section : FSections) {
        if (!Result.empty()) {
            Result += '\n';
        }
        Result += '[' + Section.Name + "]\n";
        for (const auto& [Ident, Value] : Section.Entries) {
            Result += Ident + '=' + EncodeIniValue(Value) + '\n';
        }
    }
    return Result;
}

bool TQORMemIniFile::SectionExists(std::string_view Section) const {
    return FindSection(Section) != nullptr;
}

bool TQORMemIniFile::ValueExists(std::string_view Section, std::string_view Ident) const {
    const TSection* Found = FindSection(Section);
    return Found != nullptr && Found->Index.contains(QORLowered(Ident));
}

std::string TQORMemIniFile::ReadString(std::string_view Section, std::string_view Ident,
                                       std::string_view Default) const {
    // An existing key with an empty value returns an empty string, not Default.
    if (const TSection* Found = FindSection(Section)) {
        const auto Entry = Found->Index.find(QORLowered(Ident));
        if (Entry != Found->Index.end()) {
            return Found->Entries[Entry->second].second;
        }
    }
    return std::string(Default);
}

void TQORMemIniFile::WriteString(std::string_view Section, std::string_view Ident, std::string_view Value) {
    // Both names are checked before AddSection, so a rejected write creates no empty section.
    if (!IsValidSection(Section)) {
        throw EIniFileException("Invalid section name \"" + std::string(Section) + "\"");
    }
    if (!IsValidKey(Ident)) {
        throw EIniFileException("Invalid key name \"" + std::string(Ident) + "\"");
    }
    TSection& Target = AddSection(Section);
    if (!AddEntry(Target, Ident, Value)) {
        std::string& Stored = Target.Entries[Target.Index[QORLowered(Ident)]].second;
        if (Stored == Value) {
            return;
        }
        Stored = Value;
    }
    FModified = true;
    Changed();
}

void TQORMemIniFile::DeleteKey(std::string_view Section, std::string_view Ident) {
    const auto Found = FSectionIndex.find(QORLowered(Section));
    if (Found == FSectionIndex.end()) {
        return;
    }
    TSection& Target = FSections[Found->second];
    const auto Entry = Target.Index.find(QORLowered(Ident));
    if (Entry == Target.Index.end()) {
        return;
    }
    // Erasing shifts the later entries down, so the index is rebuilt. For example, deleting entry
    // 1 of three moves the third entry from position 2 to 1.
    Target.Entries.erase(Target.Entries.begin() + static_cast<std::ptrdiff_t>(Entry->second));
    Target.Index.clear();
    for (size_t I = 0; I < Target.Entries.size(); ++I) {
        Target.Index.emplace(QORLowered(Target.Entries[I].first), I);
    }
    // The section itself remains even after its last key is deleted, and Text() still writes its
    // header.
    FModified = true;
    Changed();
}

std::vector<std::string> TQORMemIniFile::Sections() const {
    std::vector<std::string> Result;
    for (const TSection& Section : FSections) {
        Result.push_back(Section.Name);
    }
    return Result;
}

std::vector<std::string> TQORMemIniFile::Keys(std::string_view Section) const {
    std::vector<std::string> Result;
    if (const TSection* Found = FindSection(Section)) {
        for (const auto& Entry : Found->Entries) {
            Result.push_back(Entry.first);
        }
    }
    return Result;
}

void TQORMemIniFile::UpdateFile() {
    if (!FModified || FFileName.empty()) {
        return;
    }
    if (!FLoadError.empty()) {
        // The existing file could not be read, so writing would replace it with a partial store;
        // the write is refused instead.
        RaiseWriteError(FFileName, FLoadError);
    }
    WriteFileAtomically(FFileName, Text());
    FModified = false;
}

// ---------------------------------------------------------------------------------------------------------
// Atomic replacement

namespace {

// The mode a file written with Access gets.
mode_t ModeFor(const std::filesystem::path& Target, TQORFileAccess Access) {
    if (Access == efaOwnerOnly) {
        return S_IRUSR | S_IWUSR;
    }
    struct stat Old {};
    if (::stat(Target.c_str(), &Old) == 0) {
        // An existing file keeps its permission bits, including the setuid, setgid and sticky bits
        // that 07777 covers.
        return Old.st_mode & 07777;
    }
    // umask can only be read by setting it; the program has one thread that touches files.
    const mode_t Mask = ::umask(0);
    ::umask(Mask);
    // A new file gets what a plain create would; with umask 022 this is 0644.
    return 0666 & ~Mask;
}

} // namespace

std::string FileWriteRefusal(const std::string& Path) {
    struct stat Info {};
    // An empty result means no objection. A missing path, or one that is not a regular file, also
    // gives an empty result, so the write goes ahead.
    if (::stat(Path.c_str(), &Info) != 0 || !S_ISREG(Info.st_mode)) {
        return {};
    }
    // The mode first: the superuser may write anything, but a file nobody may write is meant to stay.
    if ((Info.st_mode & 0222) == 0) {
        // For example, mode 0444 gives "it is read-only" even when the program runs as the
        // superuser.
        return "it is read-only";
    }
    if (::access(Path.c_str(), W_OK) != 0) {
        return ErrorText(errno);
    }
    return {};
}

namespace {

// The temporaries of Path: "." + its name + "." + the six letters and digits mkostemp puts for XXXXXX.
bool IsTemporaryOf(const std::string& Name, const std::string& FileName) {
    const std::string Start = "." + FileName + ".";
    // For "app.ini", only ".app.ini." followed by exactly six letters or digits matches;
    // ".app.ini.tmp" is too short.
    if (Name.size() != Start.size() + 6 || !Name.starts_with(Start)) {
        return false;
    }
    return std::all_of(Name.begin() + static_cast<std::ptrdiff_t>(Start.size()), Name.end(),
                       [](char C) { return QORIsLetter(C) || QORIsDigit(C); });
}

} // namespace

void RemoveStaleTemporaries(const std::string& Path) {
    namespace fs = std::filesystem;
    constexpr std::chrono::seconds StaleAfter{60};
    const fs::path Target(Path);
    const fs::path Folder = Target.parent_path().empty() ? fs::path(".") : Target.parent_path();
    const std::string FileName = Target.filename().string();
    std::error_code Error;
    fs::directory_iterator Entries(Folder, Error);
    if (Error) {
        return;
    }
    const auto Now = std::chrono::system_clock::now();
    for (const fs::directory_entry& Entry : Entries) {
        struct stat Info {};
        const std::string Name = Entry.path().filename().string();
        // lstat does not follow links, so only regular files owned by the effective user are
        // removed, never a link or another user's file.
        if (!IsTemporaryOf(Name, FileName) || ::lstat(Entry.path().c_str(), &Info) != 0 ||
            !S_ISREG(Info.st_mode) || Info.st_uid != ::geteuid()) {
            continue;
        }
        const auto Modified = std::chrono::system_clock::from_time_t(Info.st_mtim.tv_sec);
        if (Now - Modified > StaleAfter) {
            ::unlink(Entry.path().c_str());
        }
    }
}

std::string SetFileAside(const std::string& Path) {
    for (int Number = 1;; ++Number) {
        // The first try is Path + ".bad", then ".bad.2", ".bad.3" and so on, until a name is free.
        const std::string Aside = Path + ".bad" + (Number == 1 ? "" : "." + std::to_string(Number));
        // A hard link never replaces an existing file, as a rename would.
        if (::link(Path.c_str(), Aside.c_str()) == 0) {
            ::unlink(Path.c_str());
            return Aside;
        }
        if (errno != EEXIST) {
            throw EIniFileException("Unable to keep " + Path + " as " + Aside + ": " + ErrorText(errno));
        }
    }
}

void WriteFileAtomically(const std::string& Path, std::string_view Text, TQORFileAccess Access) {
    namespace fs = std::filesystem;
    std::error_code Error;
    fs::path Target(Path);
    // The link is resolved so that the rename replaces the file it points to, not the link itself.
    if (fs::is_symlink(Target, Error)) {
        Target = fs::weakly_canonical(Target, Error);
        if (Error) {
            RaiseWriteError(Path, Error.message());
        }
    }
    if (const std::string Refusal = FileWriteRefusal(Target.string()); !Refusal.empty()) {
        RaiseWriteError(Path, "the file cannot be written (" + Refusal + ")");
    }
    fs::path Folder = Target.parent_path();
    if (Folder.empty()) {
        Folder = ".";
    }
    // The temporary sits in the target's folder, because rename replaces a file atomically only
    // within one file system.
    std::string Temporary = (Folder / ("." + Target.filename().string() + ".XXXXXX")).string();
    // mkostemp creates the file with mode 0600, whatever the umask.
    TFileHandle File(::mkostemp(Temporary.data(), O_CLOEXEC));
    if (File.Get() < 0) {
        RaiseWriteError(Path, ErrorText(errno));
    }
    int Failure = ::fchmod(File.Get(), ModeFor(Target, Access)) == 0 ? 0 : errno;
    if (Failure == 0) {
        Failure = WriteAll(File.Get(), Text);
    }
    if (Failure == 0 && ::fsync(File.Get()) != 0) {
        Failure = errno;
    }
    if (Failure == 0) {
        Failure = File.Close();
    }
    // rename swaps the file in one step, so readers see either the whole old text or the whole new
    // one.
    if (Failure == 0 && ::rename(Temporary.c_str(), Target.c_str()) != 0) {
        Failure = errno;
    }
    // On any failure the temporary is removed and the target is left as it was.
    if (Failure != 0) {
        ::unlink(Temporary.c_str());
        RaiseWriteError(Path, ErrorText(Failure));
    }
    // Make the rename itself durable; a folder that cannot be synced does not undo the write.
    TFileHandle Dir(::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (Dir.Get() >= 0) {
        ::fsync(Dir.Get());
    }
}

} // namespace qor
