// The INI files behind the settings store: a memory-buffered file written on request and a plain file
// written through on every change. Both write atomically and owner-only, since the store holds the proxy
// credentials.
#pragma once

#include "QOR.Classes.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qor {

// A store file that could not be written (or must not be overwritten); the message names the file and the
// reason.
class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

// Sections and keys are matched without regard to ASCII case and keep the order of their first writing.
// Reading accepts a UTF-8 byte-order mark, CRLF or LF, ignores blank lines and ";" comment lines, trims
// blanks around keys and values, and lets the first of duplicate sections or keys win. Writing gives a
// normal form (no comments) that reads back to the same sections, keys and values: a value that a line
// cannot hold as it is (surrounding blanks, a line break, a zero character, enclosing quotes) is written
// in double quotes with backslash escapes.
class TQORMemIniFile : public TObject {
public:
    // An empty file name gives a file that lives in memory only (UpdateFile then does nothing).
    explicit TQORMemIniFile(std::string FileName = "");

    const std::string& FileName() const { return FFileName; }
    // Why the existing file could not be read; empty when it was read or did not exist. A file that could
    // not be read, or that held nothing readable, is never overwritten.
    const std::string& LoadError() const { return FLoadError; }
    // The text last read held something, but no key could be read from it (binary data, another kind of
    // file): none of it is in the memory copy.
    bool Unreadable() const { return FUnreadable; }
    // True when the memory copy differs from what was last read or written.
    bool Modified() const { return FModified; }

    // Replaces the contents by the parse of Text; the result counts as unmodified.
    void SetText(std::string_view Text);
    // The normal form of the contents.
    std::string Text() const;

    bool SectionExists(std::string_view Section) const;
    bool ValueExists(std::string_view Section, std::string_view Ident) const;
    std::string ReadString(std::string_view Section, std::string_view Ident, std::string_view Default) const;
    // Sections and keys that a line cannot hold (empty, line breaks, "=" in a key...) raise
    // EIniFileException.
    void WriteString(std::string_view Section, std::string_view Ident, std::string_view Value);
    void DeleteKey(std::string_view Section, std::string_view Ident);
    // Names in file order.
    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(std::string_view Section) const;

    // Writes the file atomically when the contents were modified; raises EIniFileException with the reason
    // when that fails, leaving the old file as it was and the memory copy modified.
    void UpdateFile();

protected:
    // Called after every change of the contents.
    virtual void Changed() {}

private:
    struct TSection {
        std::string Name;
        std::vector<std::pair<std::string, std::string>> Entries;
        std::unordered_map<std::string, size_t> Index;
    };

    const TSection* FindSection(std::string_view Section) const;
    TSection& AddSection(std::string_view Section);
    static bool AddEntry(TSection& Target, std::string_view Ident, std::string_view Value);
    void Clear();
    void Load();

    std::string FFileName;
    std::string FLoadError;
    bool FUnreadable = false;
    bool FModified = false;
    std::vector<TSection> FSections;
    std::unordered_map<std::string, size_t> FSectionIndex;
};

// The plain INI file: every change is written to the file at once.
class TQORIniFile : public TQORMemIniFile {
public:
    using TQORMemIniFile::TQORMemIniFile;

protected:
    void Changed() override { UpdateFile(); }
};

// The text of a value as one line holds it, and back.
std::string EncodeIniValue(std::string_view Value);
std::string DecodeIniValue(std::string_view Text);

// Who may read a file written atomically: its owner only (the store), or as the file it replaces was
// (a new file as the user's umask gives it), for the user's own documents.
enum TQORFileAccess : int { efaOwnerOnly, efaAsBefore };

// Replaces the file Path by Text through a temporary file in the same folder (flushed to disk, then
// renamed), by default readable and writable by its owner only. A symbolic link is followed, so the file
// it points to is replaced. A file that may not be written (FileWriteRefusal) is not replaced. Raises
// EIniFileException with the reason; the old file then stays as it was.
void WriteFileAtomically(const std::string& Path, std::string_view Text,
                         TQORFileAccess Access = efaOwnerOnly);

// Why the existing file Path (a symbolic link followed) must not be replaced: "it is read-only" when nobody
// may write it, or the system's reason when this user may not. Empty when it may be, or does not exist.
std::string FileWriteRefusal(const std::string& Path);

// Removes the temporaries that WriteFileAtomically(Path) leaves when the program ends between writing one
// and renaming it: regular files of this user named as its temporaries and older than a minute, so that a
// write still in progress (another copy of the program) is left alone.
void RemoveStaleTemporaries(const std::string& Path);

// Moves the file Path aside, beside it, to the first free name of Path.bad, Path.bad.2, Path.bad.3...,
// never replacing a file; gives the new name. Raises EIniFileException with the reason.
std::string SetFileAside(const std::string& Path);

} // namespace qor
