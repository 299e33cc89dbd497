/*
 * Tests the in-memory INI file and its write-through sibling TQORIniFile. It covers how text
 * parses into sections and keys, how EncodeIniValue lets any byte string fit on one line, the
 * normal form that writing produces, and how files on disk are replaced. The parsing cases run as
 * a table of TReadRow values, each naming a text, a lookup and the expected value. The disk tests
 * get a fresh temporary folder from the IniFileOnDisk fixture and check contents, inode and mode
 * after UpdateFile. A last test loads large, binary and cut-off files.
 */
#include "QOR.VCL.StoreCtrls.Ini.h"
#include "StoreTestSupport.h"

#include <csignal>
#include <filesystem>

#include <sys/resource.h>

using namespace qor;
using namespace qor::test;

namespace {

// An Expected of nullptr means the key must be absent. Name doubles as the test's name, so it must
// be a valid, unique identifier.
struct TReadRow {
    const char* Name;
    std::string Text;
    const char* Section;
    const char* Ident;
    const char* Expected; // nullptr: absent
};

// Makes GoogleTest print a row by its Name rather than by its raw bytes.
void PrintTo(const TReadRow& Row, std::ostream* Out) {
    *Out << Row.Name;
}

class IniReading : public ::testing::TestWithParam<TReadRow> {};

// An absent value must fail ValueExists and yield the default, while a present one, even if empty,
// must beat the default. Parsing alone must not set Modified.
TEST_P(IniReading, FindsTheValueTheConventionsGive) {
    const TReadRow& Row = GetParam();
    TQORMemIniFile Ini;
    Ini.SetText(Row.Text);
    if (Row.Expected == nullptr) {
        EXPECT_FALSE(Ini.ValueExists(Row.Section, Row.Ident));
        EXPECT_EQ(Ini.ReadString(Row.Section, Row.Ident, "default"), "default");
    } else {
        EXPECT_EQ(Ini.ReadString(Row.Section, Row.Ident, "default"), Row.Expected);
    }
    EXPECT_FALSE(Ini.Modified());
}

// A repeated header in any case merges into the first section, where a key already set keeps its
// first value. A broken header leaves the current section open, while an empty [] header starts a
// section that no lookup can reach.
INSTANTIATE_TEST_SUITE_P(
    Conventions, IniReading,
    ::testing::Values(
        TReadRow{"Plain", "[Defaults]\nKey=Value\n", "Defaults", "Key", "Value"},
        TReadRow{"SectionAndKeyIgnoreCase", "[DeFaults]\nkEY=Value\n", "defaults", "Key", "Value"},
        TReadRow{"ByteOrderMark", "\xEF\xBB\xBF[Defaults]\nKey=Value\n", "Defaults", "Key", "Value"},
        TReadRow{"CrLf", "[Defaults]\r\nKey=Value\r\nNext=2\r\n", "Defaults", "Key", "Value"},
        TReadRow{"BlanksAroundKeyAndValueTrimmed", "[ Defaults ]\n  Key  =  Value  \n", "Defaults", "Key",
                 "Value"},
        TReadRow{"ControlCharactersAroundValueTrimmed", "[Defaults]\nKey=\fValue\v\n", "Defaults", "Key",
                 "Value"},
        TReadRow{"StrayCarriageReturnTrimmed", "[Defaults]\r\nKey=Value\r\r\n", "Defaults", "Key", "Value"},
        TReadRow{"CommentLineIsNoValue", "[Defaults]\n;Key=Comment\nKey=Value\n", "Defaults", "Key", "Value"},
        TReadRow{"IndentedCommentIsNoValue", "[Defaults]\n  ;Key=Comment\n", "Defaults", "Key", nullptr},
        TReadRow{"SemicolonInsideValueKept", "[Defaults]\nKey=a;b\n", "Defaults", "Key", "a;b"},
        TReadRow{"EqualsInsideValueKept", "[Defaults]\nKey=a=b\n", "Defaults", "Key", "a=b"},
        TReadRow{"BlankLinesIgnored", "\n\n[Defaults]\n\n\nKey=Value\n\n", "Defaults", "Key", "Value"},
        TReadRow{"EmptyValue", "[Defaults]\nKey=\n", "Defaults", "Key", ""},
        TReadRow{"FirstDuplicateKeyWins", "[Defaults]\nKey=first\nKEY=second\n", "Defaults", "Key", "first"},
        TReadRow{"FirstDuplicateSectionWins", "[A]\nKey=first\n[B]\n[a]\nKey=second\nOther=3\n", "A", "Key",
                 "first"},
        TReadRow{"DuplicateSectionsMerge", "[A]\nKey=first\n[a]\nOther=3\n", "A", "Other", "3"},
        TReadRow{"TruncatedLastLine", "[Defaults]\nKey=Val", "Defaults", "Key", "Val"},
        TReadRow{"KeysBeforeAnySectionIgnored", "Key=Value\n[Defaults]\n", "Defaults", "Key", nullptr},
        TReadRow{"LineWithoutEqualsIgnored", "[Defaults]\nKey\nOther=1\n", "Defaults", "Key", nullptr},
        TReadRow{"UnclosedHeaderIsNoSection", "[Defaults]\n[Broken\nKey=Value\n", "Defaults", "Key", "Value"},
        TReadRow{"EmptyHeaderOwnsNothing", "[Defaults]\n[]\nKey=Value\n", "Defaults", "Key", nullptr},
        TReadRow{"QuotedValueKeepsBlanks", "[Defaults]\nKey=\"  a  \"\n", "Defaults", "Key", "  a  "},
        TReadRow{"BackslashOutsideQuotesIsPlain", "[Defaults]\nKey=C:\\new\\x\n", "Defaults", "Key",
                 "C:\\new\\x"},
        TReadRow{"EmptyText", "", "Defaults", "Key", nullptr},
        TReadRow{"OnlyAByteOrderMark", "\xEF\xBB\xBF", "Defaults", "Key", nullptr}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The explicit length 12 keeps the zero byte that a plain char pointer would stop at, and an
// unquoted value keeps it too.
TEST(IniReading, AZeroCharacterInsideARawValueIsKept) {
    TQORMemIniFile Ini;
    Ini.SetText(std::string("[S]\nKey=a\0b\n", 12));
    EXPECT_EQ(Ini.ReadString("S", "Key", ""), std::string("a\0b", 3));
}

// Values that a naive writer would lose or that would break the file.
const std::vector<std::string>& AwkwardValues() {
    // Built once on first use. Entries with zero bytes need explicit lengths, and the last entry
    // is 100000 characters long.
    static const std::vector<std::string> Values = {
        "",
        "plain",
        "a=b=c",
        ";starts like a comment",
        "[looks like a section]",
        "]",
        "  leading blanks",
        "trailing blanks \t",
        " ",
        "line\nbreak",
        "carriage\rreturn\r\n",
        std::string("zero\0character", 14),
        std::string("\0", 1),
        "\"quoted\"",
        "\"",
        "\"\"",
        "\"half",
        "C:\\Program Files\\x\\",
        "back\\nslash-n",
        "\\\\server\\share",
        "\" \\n \"",
        "tab\tinside",
        "unicode \xC3\xA9\xE2\x82\xAC",
        "\xFF\xFE binary \x01\x02",
        "\x01control characters at either end\x1F",
        std::string(100000, 'x'),
    };
    return Values;
}

// The search set has length 3 so that the zero byte is part of it. None of CR, LF or zero may
// appear in the encoded line, since each would break or cut the line when read.
TEST(IniValues, EveryAwkwardValueSurvivesEncodingAsOneLine) {
    for (const std::string& Value : AwkwardValues()) {
        const std::string Line = EncodeIniValue(Value);
        EXPECT_EQ(Line.find_first_of(std::string("\r\n\0", 3)), std::string::npos) << Value;
        EXPECT_EQ(DecodeIniValue(Line), Value) << Line;
    }
}

// The writer goes out of scope before a second object reads the same path, so the values pass
// through the file rather than through memory.
TEST(IniValues, EveryAwkwardValueSurvivesAFileWriteAndRead) {
    TTempFolder Folder;
    const std::string Path = Folder / "store.ini";
    {
        TQORMemIniFile Ini(Path);
        for (size_t I = 0; I < AwkwardValues().size(); ++I) {
            Ini.WriteString("Defaults", "Key" + std::to_string(I), AwkwardValues()[I]);
        }
        Ini.UpdateFile();
    }
    TQORMemIniFile Ini(Path);
    for (size_t I = 0; I < AwkwardValues().size(); ++I) {
        EXPECT_EQ(Ini.ReadString("Defaults", "Key" + std::to_string(I), "absent"), AwkwardValues()[I]) << I;
    }
}

// Names match in any case but keep the spelling of their first write, so zeta overwrites Zeta in
// place. Sections appear in first-write order, separated by a blank line.
TEST(IniWriting, KeysKeepTheOrderAndCaseOfTheirFirstWriting) {
    TQORMemIniFile Ini;
    Ini.WriteString("Defaults", "Zeta", "1");
    Ini.WriteString("Hidden", "Mass", "0101");
    Ini.WriteString("defaults", "Alpha", "2");
    Ini.WriteString("DEFAULTS", "zeta", "3");
    EXPECT_TRUE(Ini.Modified());
    EXPECT_EQ(Ini.Text(), "[Defaults]\nZeta=3\nAlpha=2\n\n[Hidden]\nMass=0101\n");
    EXPECT_EQ(Ini.Keys("DEFAULTS"), (std::vector<std::string>{"Zeta", "Alpha"}));
    EXPECT_EQ(Ini.Sections(), (std::vector<std::string>{"Defaults", "Hidden"}));
}

// Loading drops the byte order mark, comments, CR, padding, lines without '=' and the second k,
// and it merges [a] into [A]. The resulting text parses back to itself unchanged.
TEST(IniWriting, TheNormalFormReadsBackToItself) {
    TQORMemIniFile Ini;
    Ini.SetText(
        "\xEF\xBB\xBF; comment\r\n[A]\r\nk = v \r\nK=dup\r\n[b]\r\nx=\" y \"\r\n[a]\r\nm=1\r\ngarbage\r\n");
    const std::string Normal = Ini.Text();
    EXPECT_EQ(Normal, "[A]\nk=v\nm=1\n\n[b]\nx=\" y \"\n");
    TQORMemIniFile Again;
    Again.SetText(Normal);
    EXPECT_EQ(Again.Text(), Normal);
}

// Writing an equal value, in any key case, and deleting an absent key both leave Modified false.
// Deleting B removes only its own line.
TEST(IniWriting, WritingTheStoredValueIsNoChangeAndDeleteKeyIs) {
    TQORMemIniFile Ini;
    Ini.SetText("[S]\nA=1\nB=2\nC=3\n");
    Ini.WriteString("s", "a", "1");
    EXPECT_FALSE(Ini.Modified());
    Ini.DeleteKey("S", "Missing");
    EXPECT_FALSE(Ini.Modified());
    Ini.DeleteKey("S", "b");
    EXPECT_TRUE(Ini.Modified());
    EXPECT_FALSE(Ini.ValueExists("S", "B"));
    EXPECT_EQ(Ini.ReadString("S", "C", ""), "3");
    EXPECT_EQ(Ini.Text(), "[S]\nA=1\nC=3\n");
}

// Each name is empty or padded, holds a line break or zero byte, or looks like a header, comment
// or separator. Every write must throw before it changes anything.
TEST(IniWriting, NamesALineCannotHoldAreRefused) {
    const std::vector<std::pair<std::string, std::string>> Bad = {
        {"", "Key"},        {"Sec\ntion", "Key"},
        {" Padded", "Key"}, {"S", ""},
        {"S", "a=b"},       {"S", ";comment"},
        {"S", "[x]"},       {"S", "line\nbreak"},
        {"S", " k"},        {"S", std::string("z\0", 2)},
    };
    TQORMemIniFile Ini;
    for (const auto& [Section, Ident] : Bad) {
        EXPECT_THROW(Ini.WriteString(Section, Ident, "v"), EIniFileException) << Section << "/" << Ident;
    }
    EXPECT_FALSE(Ini.Modified());
    EXPECT_EQ(Ini.Text(), "");
}

// ---------------------------------------------------------------------------------------------------------
// Files

class IniFileOnDisk : public ::testing::Test {
protected:
    // Path is declared after Folder, so the folder exists when Path is built from it.
    TTempFolder Folder;
    std::string Path = Folder / "store.ini";
};

// The old file is 0644 and the umask is cleared, so a 0600 result can only come from the writer
// setting the mode itself. A new inode means the file was replaced by rename, and a single folder
// entry means no temporary was left behind.
TEST_F(IniFileOnDisk, UpdateFileReplacesTheFileAtomicallyAndOwnerOnly) {
    WriteFile(Path, "[Defaults]\nOld=1\n");
    ::chmod(Path.c_str(), 0644);
    const ino_t OldInode = InodeOf(Path);
    const mode_t OldMask = ::umask(0);
    {
        TQORMemIniFile Ini(Path);
        Ini.WriteString("Defaults", "Password", "secret");
        EXPECT_EQ(ReadFile(Path), "[Defaults]\nOld=1\n") << "the buffered file writes only on request";
        Ini.UpdateFile();
        EXPECT_FALSE(Ini.Modified());
    }
    ::umask(OldMask);
    EXPECT_EQ(ReadFile(Path), "[Defaults]\nOld=1\nPassword=secret\n");
    EXPECT_NE(InodeOf(Path), OldInode) << "replaced by rename, not rewritten in place";
    EXPECT_EQ(ModeOf(Path), 0600u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path()), {}), 1)
        << "no temporary left";
}

// An equal value under another key case changes nothing, so UpdateFile leaves the file, its inode
// and its hand-written comment as they were.
TEST_F(IniFileOnDisk, AnUnchangedBufferedFileIsNotRewritten) {
    WriteFile(Path, "; hand-written\n[Defaults]\nKey=Value\n");
    const ino_t Inode = InodeOf(Path);
    {
        TQORMemIniFile Ini(Path);
        EXPECT_EQ(Ini.ReadString("Defaults", "Key", ""), "Value");
        Ini.WriteString("Defaults", "KEY", "Value");
        Ini.UpdateFile();
    }
    EXPECT_EQ(InodeOf(Path), Inode);
    EXPECT_EQ(ReadFile(Path), "; hand-written\n[Defaults]\nKey=Value\n");
}

// Each WriteString reaches the file at once, so Modified stays false.
TEST_F(IniFileOnDisk, ThePlainFileWritesEveryChangeAtOnce) {
    TQORIniFile Ini(Path);
    Ini.WriteString("Defaults", "A", "1");
    EXPECT_EQ(ReadFile(Path), "[Defaults]\nA=1\n");
    EXPECT_EQ(ModeOf(Path), 0600u);
    Ini.WriteString("Defaults", "B", "2");
    EXPECT_EQ(ReadFile(Path), "[Defaults]\nA=1\nB=2\n");
    EXPECT_FALSE(Ini.Modified());
}

// The link's target receives the new contents, and Path stays a link.
TEST_F(IniFileOnDisk, ASymbolicLinkIsFollowedNotReplaced) {
    const std::string Real = Folder / "real.ini";
    WriteFile(Real, "[Defaults]\nA=1\n");
    std::filesystem::create_symlink(Real, Path);
    TQORMemIniFile Ini(Path);
    Ini.WriteString("Defaults", "B", "2");
    Ini.UpdateFile();
    EXPECT_TRUE(std::filesystem::is_symlink(Path));
    EXPECT_EQ(ReadFile(Real), "[Defaults]\nA=1\nB=2\n");
}

// A missing file loads without error. Only UpdateFile finds that the folder is a file, and its
// message carries the system's reason while the values stay pending.
TEST_F(IniFileOnDisk, AFolderThatIsAFileFailsWithTheReason) {
    WriteFile(Folder / "notafolder", "x");
    const std::string Bad = Folder / "notafolder/store.ini";
    TQORMemIniFile Ini(Bad);
    EXPECT_EQ(Ini.LoadError(), "");
    Ini.WriteString("Defaults", "A", "1");
    try {
        Ini.UpdateFile();
        FAIL() << "the write was not reported";
    } catch (const EIniFileException& E) {
        EXPECT_EQ(std::string(E.what()), "Unable to write to " + Bad + ": Not a directory");
    }
    EXPECT_TRUE(Ini.Modified()) << "the values stay in memory for a later attempt";
    EXPECT_THROW(TQORIniFile(Bad).WriteString("Defaults", "A", "1"), EIniFileException);
}

TEST_F(IniFileOnDisk, AFailedWriteLeavesTheOldFileIntact) {
    // A file-size limit fails the write part-way, as a full disk does, even for root.
    const std::string Old = "[Defaults]\nKey=old\n";
    WriteFile(Path, Old);
    TQORMemIniFile Ini(Path);
    // 64 KiB, far past the 4096-byte limit set below, so the write fails part-way.
    Ini.WriteString("Defaults", "Big", std::string(64 * 1024, 'b'));
    rlimit Saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Saved), 0);
    rlimit Small = Saved;
    Small.rlim_cur = 4096;
    // SIGXFSZ is ignored so that passing the limit fails the write with EFBIG instead of ending
    // the process. The limit and the handler are both restored before any check.
    const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Small), 0);
    std::string Message;
    try {
        Ini.UpdateFile();
    } catch (const EIniFileException& E) {
        Message = E.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &Saved);
    std::signal(SIGXFSZ, OldHandler);
    EXPECT_EQ(Message, "Unable to write to " + Path + ": File too large");
    EXPECT_EQ(ReadFile(Path), Old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path()), {}), 1)
        << "temporary removed";
    // With the limit restored, the kept values are written in full.
    Ini.UpdateFile();
    EXPECT_EQ(TQORMemIniFile(Path).ReadString("Defaults", "Big", "").size(), 64u * 1024u);
}

// LoadError names the reason, reads give defaults and UpdateFile refuses, so the directory's
// contents stay untouched.
TEST_F(IniFileOnDisk, AnExistingFileThatCannotBeReadIsNeverOverwritten) {
    std::filesystem::create_directory(Path);
    WriteFile(Path + "/inside", "keep");
    TQORMemIniFile Ini(Path);
    EXPECT_EQ(Ini.LoadError(), "the existing file could not be read (Is a directory)");
    EXPECT_EQ(Ini.ReadString("Defaults", "A", "default"), "default");
    Ini.WriteString("Defaults", "A", "1");
    EXPECT_THROW(Ini.UpdateFile(), EIniFileException);
    EXPECT_EQ(ReadFile(Path + "/inside"), "keep");
}

// ---------------------------------------------------------------------------------------------------------
// Bad files load without crashing or hanging

TEST_F(IniFileOnDisk, BadFilesLoad) {
    // One MiB of bytes made from the index times a constant; the file must load as Unreadable.
    std::string Binary;
    for (int I = 0; I < 1 << 20; ++I) {
        Binary += static_cast<char>((I * 2654435761u) >> 13);
    }
    std::string ManyKeys = "[Defaults]\n";
    for (int I = 0; I < 200000; ++I) {
        ManyKeys += "Key" + std::to_string(I) + "=" + std::to_string(I) + "\r\n";
    }
    // A 24 MiB value followed by an unterminated key that must still be found.
    const std::string LongLine = "[Defaults]\nKey=" + std::string(24 << 20, 'v') + "\nAfter=1";
    std::string Huge;
    // About 32 MiB that cycles through 97 section names, so duplicate sections are merged many
    // times.
    while (Huge.size() < (32u << 20)) {
        Huge += "[Section" + std::to_string(Huge.size() % 97) + "]\n" + std::string(4000, 'h') + "=x\n";
    }
    // Text binds to the strings above, so no row copies them.
    struct TRow {
        const char* Name;
        const std::string& Text;
        bool Unreadable; // nothing in it reads as settings, so it must never be overwritten
    };
    const std::string Empty;
    const std::string Truncated = "[Defaults]\nKey=12\n[Hid";
    // For each row, Unreadable and LoadError must agree, absent keys must give defaults, and the
    // normal form must reparse to itself.
    for (const TRow& Row : {TRow{"empty", Empty, false}, TRow{"binary", Binary, true},
                            TRow{"many keys", ManyKeys, false}, TRow{"long line", LongLine, false},
                            TRow{"huge", Huge, false}, TRow{"truncated", Truncated, false}}) {
        WriteFile(Path, Row.Text);
        TQORMemIniFile Ini(Path);
        EXPECT_EQ(Ini.Unreadable(), Row.Unreadable) << Row.Name;
        EXPECT_EQ(Ini.LoadError(), Row.Unreadable ? "the existing file holds nothing readable" : "")
            << Row.Name;
        EXPECT_EQ(Ini.ReadString("Absent", "Key", "default"), "default") << Row.Name;
        TQORMemIniFile Again;
        Again.SetText(Ini.Text());
        EXPECT_EQ(Again.Text(), Ini.Text()) << Row.Name;
    }
    // The last key of ManyKeys is looked up in another case.
    WriteFile(Path, ManyKeys);
    EXPECT_EQ(TQORMemIniFile(Path).ReadString("defaults", "key199999", ""), "199999");
    WriteFile(Path, LongLine);
    EXPECT_EQ(TQORMemIniFile(Path).ReadString("Defaults", "After", ""), "1");
}

} // namespace
