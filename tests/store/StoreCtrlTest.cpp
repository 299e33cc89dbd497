/*
 * Tests TQORStoreCtrl, which reads and writes typed values in one section of an INI file, either
 * buffered in memory or through a plain file. Most tests use StoreOnFile, which picks a temporary
 * path and a storage type with Use, and the store opens on its first read or write. Later groups
 * cover files the store must keep rather than overwrite, the text forms parsed by StoreTextToInt
 * and StoreTextToBool, custom colour lists, and the expansion of folder and user macros, with
 * HOME, XDG_CONFIG_HOME and TMPDIR set through TScopedEnv.
 */
#include "QOR.Formatters.h"
#include "QOR.VCL.StoreCtrls.h"
#include "StoreTestSupport.h"

#include <chrono>
#include <cstdint>
#include <filesystem>

using namespace qor;
using namespace qor::test;

namespace {

// The folder of the running binary, read from the Linux /proc link; %AppDir% must expand to this
// folder.
std::string ExeFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

// Construction only sets these defaults and opens no file.
TEST(StoreCtrl, StartsClosedWithTheDocumentedDefaults) {
    TQORStoreCtrl Store;
    EXPECT_TRUE(Store.StoreValue());
    EXPECT_EQ(Store.StorageType(), stIniFile);
    EXPECT_EQ(Store.RegPath(), "\\Software\\Rorovi Zevarezivav");
    EXPECT_EQ(Store.RegSection(), "Defaults");
    EXPECT_EQ(Store.IniFile(), "%AppDir%\\rozezozerere.ini");
    EXPECT_EQ(Store.IniSection(), "Defaults");
    EXPECT_FALSE(Store.Opened());
    EXPECT_TRUE(Store.CustomColors().empty());
}

// The default name expands %AppDir% and turns backslashes into slashes. A read opens the store but
// must not create the file, so the file's existence is compared with what it was before.
TEST(StoreCtrl, TheFirstReadOfANewStoreOpensTheFileInTheProgramFolder) {
    TQORStoreCtrl Store;
    const std::string Expected = ExeFolder() + "/rozezozerere.ini";
    const bool Existed = std::filesystem::exists(Expected);
    EXPECT_EQ(Store.ReadString("Absent Key", "default"), "default");
    EXPECT_TRUE(Store.Opened());
    EXPECT_EQ(Store.OpenFileName(), Expected);
    EXPECT_EQ(Store.Section(), "Defaults");
    EXPECT_EQ(std::filesystem::exists(Expected), Existed) << "reading creates no file";
}

// A store on a file of its own temporary folder.
class StoreOnFile : public ::testing::Test {
protected:
    // Selects the type, then the file, before the test's first read or write.
    void Use(TQORStoreCtrl& Store, TQORStorageType Type, const std::string& Path) {
        Store.SetStorageType(Type);
        Store.SetIniFile(Path);
    }

    TTempFolder Folder;
    std::string Path = Folder / "settings.config";
};

// A new section applies at once to an open store. Lookups stay within the current section, so
// Distance is absent after switching back, while key case is ignored. The plain store's writes
// reach the file, which is created with mode 0600.
TEST_F(StoreOnFile, ChangingTheSectionBetweenWritesNeedsNoReopening) {
    TQORStoreCtrl Store;
    Use(Store, stIniFile, Path);
    Store.WriteString("Language", "0");
    Store.SetIniSection("Hidden");
    EXPECT_TRUE(Store.Opened());
    EXPECT_EQ(Store.Section(), "Hidden");
    Store.WriteString("Distance", "0101");
    EXPECT_EQ(ReadFile(Path), "[Defaults]\nLanguage=0\n\n[Hidden]\nDistance=0101\n");
    EXPECT_EQ(ModeOf(Path), 0600u);
    Store.SetIniSection("Defaults");
    EXPECT_EQ(Store.ReadString("Distance", "none"), "none");
    EXPECT_EQ(Store.ReadString("language", "none"), "0");
}

// A buffered store reads the file once. CloseStorage keeps it open and writes nothing, and a later
// change on disk is not seen. The destructor writes the values held in memory over that change,
// with mode 0600.
TEST_F(StoreOnFile, TheBufferedStoreReadsOnceAndWritesOnceAtTheEnd) {
    WriteFile(Path, "[Defaults]\nOld=1\n");
    {
        TQORStoreCtrl Store;
        Use(Store, stBufferedIniFile, Path);
        EXPECT_EQ(Store.ReadInteger("Old", 0), 1);
        Store.WriteString("New", "value");
        EXPECT_EQ(Store.ReadString("New", ""), "value") << "from memory";
        Store.CloseStorage();
        EXPECT_TRUE(Store.Opened()) << "a buffered store stays open";
        EXPECT_EQ(ReadFile(Path), "[Defaults]\nOld=1\n");
        WriteFile(Path, "[Defaults]\nOld=2\n");
        EXPECT_EQ(Store.ReadInteger("Old", 0), 1) << "the file is not read again";
    }
    EXPECT_EQ(ReadFile(Path), "[Defaults]\nOld=1\nNew=value\n");
    EXPECT_EQ(ModeOf(Path), 0600u);
}

// Writing an equal value modifies nothing, so the destructor leaves the file and its inode alone.
TEST_F(StoreOnFile, ABufferedStoreThatChangedNothingDoesNotRewrite) {
    WriteFile(Path, "[Defaults]\nKey=Value\n");
    const ino_t Inode = InodeOf(Path);
    {
        TQORStoreCtrl Store;
        Use(Store, stBufferedIniFile, Path);
        EXPECT_EQ(Store.ReadString("Key", ""), "Value");
        Store.WriteString("Key", "Value");
    }
    EXPECT_EQ(InodeOf(Path), Inode);
}

// A plain store really closes, and the next read reopens it and sees the file as changed in the
// meantime.
TEST_F(StoreOnFile, ThePlainStoreClosesAndReopensLazily) {
    TQORStoreCtrl Store;
    Use(Store, stIniFile, Path);
    Store.WriteInteger("Count", 7);
    Store.CloseStorage();
    EXPECT_FALSE(Store.Opened());
    WriteFile(Path, "[Defaults]\nCount=8\n");
    EXPECT_EQ(Store.ReadInteger("Count", 0), 8);
    EXPECT_TRUE(Store.Opened());
}

// Changing the file or the type of a buffered store first writes its values to the file in use and
// closes it. Flag=1 goes to Path, and after the store reopens on Other, Flag=0 goes there.
TEST_F(StoreOnFile, ChangingFileOrTypeWritesTheBufferedFileFirst) {
    const std::string Other = Folder / "other.config";
    TQORStoreCtrl Store;
    Use(Store, stBufferedIniFile, Path);
    Store.WriteBoolean("Flag", true);
    Store.SetIniFile(Other);
    EXPECT_FALSE(Store.Opened());
    EXPECT_EQ(ReadFile(Path), "[Defaults]\nFlag=1\n");
    Store.WriteBoolean("Flag", false);
    Store.SetStorageType(stIniFile);
    EXPECT_EQ(ReadFile(Other), "[Defaults]\nFlag=0\n");
}

// Opening creates missing folders with mode 0700, and ForceCloseStorage writes the buffered values
// at once.
TEST_F(StoreOnFile, MissingFoldersAreCreatedOwnerOnly) {
    const std::string Deep = Folder / "config/RidezuriRor/user.config";
    TQORStoreCtrl Store;
    Use(Store, stBufferedIniFile, Deep);
    Store.OpenStorage();
    EXPECT_TRUE(std::filesystem::is_directory(Folder / "config/RidezuriRor"));
    EXPECT_EQ(ModeOf(Folder / "config/RidezuriRor"), 0700u);
    Store.WriteString("A", "1");
    Store.ForceCloseStorage();
    EXPECT_EQ(ReadFile(Deep), "[Defaults]\nA=1\n");
}

// The failed write throws, yet the store stays open with its values. Changing its file also throws
// and keeps the old name, since the pending values could not be written first. OnWriteError
// receives the message, which is checked after the store is gone.
TEST_F(StoreOnFile, AFailedWriteIsReportedAndKeepsTheValues) {
    WriteFile(Folder / "file", "x");
    const std::string Bad = Folder / "file/settings.config";
    std::string Reported;
    {
        TQORStoreCtrl Store;
        Store.OnWriteError = [&](TObject*, const std::string& Message) { Reported = Message; };
        Use(Store, stBufferedIniFile, Bad);
        Store.WriteString("Password", "secret");
        EXPECT_THROW(Store.ForceCloseStorage(), EIniFileException);
        EXPECT_TRUE(Store.Opened());
        EXPECT_EQ(Store.ReadString("Password", ""), "secret");
        EXPECT_THROW(Store.SetIniFile(Path), EIniFileException);
        EXPECT_EQ(Store.IniFile(), Bad);
    }
    EXPECT_EQ(Reported, "Unable to write to " + Bad + ": Not a directory");

    TQORStoreCtrl Plain;
    Use(Plain, stIniFile, Bad);
    // A plain store fails on its first write instead.
    EXPECT_THROW(Plain.WriteString("Password", "secret"), EIniFileException);
}

// Typed reads give their defaults and writes go nowhere: the store stays closed and no file
// appears.
TEST_F(StoreOnFile, StoreWithoutBackEndReadsDefaultsAndWritesNothing) {
    TQORStoreCtrl Store;
    Use(Store, stNone, Path);
    Store.WriteString("Key", "value");
    Store.WriteDouble("Real", 2, 1.5);
    EXPECT_FALSE(Store.Opened());
    EXPECT_EQ(Store.ReadInteger("Key", 5), 5);
    EXPECT_EQ(Store.ReadDouble("Real", 2.5), 2.5);
    // With no storage at all strings read empty and Booleans false.
    EXPECT_EQ(Store.ReadString("Key", "default"), "");
    EXPECT_FALSE(Store.ReadBoolean("Key", true));
    EXPECT_FALSE(std::filesystem::exists(Path));
}

// Unlike stNone, the registry type throws on both reads and writes, and it creates no file.
TEST_F(StoreOnFile, TheRegistryStoreSaysItCannotOpenInsteadOfDroppingWrites) {
    TQORStoreCtrl Store;
    Use(Store, stRegistry, Path);
    EXPECT_THROW(Store.WriteString("Key", "value"), EIniFileException);
    EXPECT_THROW(Store.ReadString("Key", "default"), EIniFileException);
    EXPECT_FALSE(Store.Opened());
    EXPECT_FALSE(std::filesystem::exists(Path));
}

// An empty file name or section keeps the store closed: reads give the default and writes create
// nothing.
TEST_F(StoreOnFile, AnEmptyFileOrSectionLeavesTheStoreClosed) {
    TQORStoreCtrl Store;
    Use(Store, stIniFile, "");
    EXPECT_EQ(Store.ReadString("Key", "default"), "default");
    EXPECT_FALSE(Store.Opened());
    Store.SetIniFile(Path);
    Store.SetIniSection("");
    Store.WriteString("Key", "value");
    EXPECT_FALSE(Store.Opened());
    EXPECT_FALSE(std::filesystem::exists(Path));
}

// ---------------------------------------------------------------------------------------------------------
// Files the store must not lose: unreadable, read-only, and its own temporaries left by a crash

struct TFileRow {
    const char* Name;
    std::string Text;
    bool Unreadable; // holds nothing the store can read, so it is kept aside
};

void PrintTo(const TFileRow& Row, std::ostream* Out) {
    *Out << Row.Name;
}

// Makes deterministic bytes: each step multiplies and offsets a 32-bit state and keeps bits from
// its top. Equal counts give equal bytes, which lets the .bad.2 test compare a kept file.
std::string PseudoRandomBytes(std::size_t Count) {
    std::string Bytes;
    std::uint32_t State = 12345;
    while (Bytes.size() < Count) {
        State = State * 1103515245u + 12345u;
        Bytes += static_cast<char>(State >> 23);
    }
    return Bytes;
}

// Appends a fixed phrase, adding a line break whenever the length after an append divides by 7.
// The text therefore has lines, but none of the form key=value.
std::string Junk(std::size_t Count) {
    std::string Text;
    while (Text.size() < Count) {
        Text += "junk that is no setting at all ";
        Text += (Text.size() % 7 == 0) ? "\n" : "";
    }
    return Text;
}

class StoreFile : public ::testing::TestWithParam<TFileRow> {
protected:
    TTempFolder Folder;
    std::string Path = Folder / "settings.config";
};

// An unreadable file is kept as Path.bad by the time the first write has opened the store, without
// any LoadError, and the new values go to a fresh file at Path. A readable file, however empty or
// stray, is updated in place.
TEST_P(StoreFile, AnUnreadableFileIsKeptBesideTheNewOneAndNeverOverwritten) {
    const TFileRow& Row = GetParam();
    WriteFile(Path, Row.Text);
    const std::string Aside = Path + ".bad";
    {
        TQORStoreCtrl Store;
        Store.SetStorageType(stBufferedIniFile);
        Store.SetIniFile(Path);
        Store.WriteString("Decimals", "7");
        EXPECT_EQ(Store.SetAsideFile(), Row.Unreadable ? Aside : "");
        EXPECT_EQ(Store.LoadError(), "");
        Store.ForceCloseStorage();
    }
    EXPECT_EQ(std::filesystem::exists(Aside), Row.Unreadable);
    if (Row.Unreadable) {
        EXPECT_TRUE(ReadFile(Aside) == Row.Text) << "the unreadable file is kept as it was";
        EXPECT_EQ(ReadFile(Path), "[Defaults]\nDecimals=7\n");
    } else {
        EXPECT_EQ(TQORMemIniFile(Path).ReadString("Defaults", "Decimals", ""), "7");
    }
}

// Binary data and junk count as unreadable even with a header among them. Empty, blank,
// comment-only and header-only files, and stores with stray lines, do not.
INSTANTIATE_TEST_SUITE_P(
    Files, StoreFile,
    ::testing::Values(TFileRow{"Binary", PseudoRandomBytes(1 << 20), true},
                      TFileRow{"TenMegabytesOfJunk", Junk(10 << 20), true},
                      TFileRow{"APicture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), true},
                      TFileRow{"AStrayHeaderAmongJunk", "junk\n[Defaults]\nmore junk\n", true},
                      TFileRow{"Empty", "", false}, TFileRow{"BlankLines", "\n\r\n  \n", false},
                      TFileRow{"CommentsOnly", "; nothing set yet\n", false},
                      TFileRow{"HeadersOnly", "[Defaults]\n[Hidden]\n", false},
                      TFileRow{"AStore", "[Defaults]\nDecimals=4\n", false},
                      TFileRow{"AStoreWithJunk", "[Defaults]\nLanguage=1\nsome junk\n", false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// An existing .bad file keeps its content, and the new unreadable file goes to .bad.2, which is
// compared against the same pseudo-random bytes made again.
TEST_F(StoreOnFile, AnUnreadableFileNeverReplacesOneKeptBefore) {
    WriteFile(Path + ".bad", "kept the first time");
    WriteFile(Path, PseudoRandomBytes(4096));
    TQORStoreCtrl Store;
    Store.SetStorageType(stBufferedIniFile);
    Store.SetIniFile(Path);
    EXPECT_EQ(Store.ReadString("Decimals", "4"), "4");
    EXPECT_EQ(Store.SetAsideFile(), Path + ".bad.2");
    EXPECT_EQ(ReadFile(Path + ".bad"), "kept the first time");
    EXPECT_EQ(ReadFile(Path + ".bad.2"), PseudoRandomBytes(4096));
}

// For each read-only mode, the store still reads, names the refusal, and throws on
// ForceCloseStorage without changing contents, mode or inode. Once the mode is 0600 the same store
// writes its pending value. The file is then removed so that the next mode starts afresh.
TEST_F(StoreOnFile, AReadOnlyFileIsReportedAndLeftAsItIs) {
    for (const unsigned Mode : {0444u, 0400u, 0555u}) {
        const std::string Old = "[Defaults]\nDecimals=4\n";
        WriteFile(Path, Old);
        ::chmod(Path.c_str(), Mode);
        const ino_t Inode = InodeOf(Path);
        TQORStoreCtrl Store;
        Store.SetStorageType(stBufferedIniFile);
        Store.SetIniFile(Path);
        EXPECT_EQ(Store.ReadString("Decimals", ""), "4") << "read as usual";
        EXPECT_EQ(Store.WriteRefusal(), "it is read-only");
        Store.WriteString("Decimals", "7");
        try {
            Store.ForceCloseStorage();
            ADD_FAILURE() << "the refused write was not reported";
        } catch (const EIniFileException& E) {
            EXPECT_EQ(std::string(E.what()),
                      "Unable to write to " + Path + ": the file cannot be written (it is read-only)");
        }
        EXPECT_EQ(ReadFile(Path), Old);
        EXPECT_EQ(ModeOf(Path), Mode);
        EXPECT_EQ(InodeOf(Path), Inode);
        ::chmod(Path.c_str(), 0600);
        Store.ForceCloseStorage();
        EXPECT_EQ(ReadFile(Path), "[Defaults]\nDecimals=7\n") << "written once it may be";
        std::filesystem::remove(Path);
    }
}

// Only Stale, which is the dot-prefixed store name with a short suffix, aged and not a link, is
// removed on opening. Fresh is too new, Longer has one extra character, Other belongs to another
// file, Kept is a set-aside file, and Linked is a link whose target must survive.
TEST_F(StoreOnFile, TemporariesACrashLeftAreRemovedAtTheStart) {
    // Moves the modification time five minutes back.
    const auto Aged = [](const std::string& File) {
        const auto Then = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
        std::filesystem::last_write_time(File, Then);
    };
    const std::string Stale = Folder / ".settings.config.Ab3dE9";
    const std::string Fresh = Folder / ".settings.config.Xy12Z0";
    const std::string Longer = Folder / ".settings.config.Ab3dE9x";
    const std::string Other = Folder / ".other.config.Ab3dE9";
    const std::string Kept = Folder / "settings.config.bad";
    const std::string Linked = Folder / ".settings.config.Sym123";
    const std::string Outside = Folder / "outside";
    for (const std::string& File : {Stale, Fresh, Longer, Other, Kept, Outside}) {
        WriteFile(File, "[Defaults]\nProxy Password=secret\n");
    }
    std::filesystem::create_symlink(Outside, Linked);
    for (const std::string& File : {Stale, Longer, Other, Kept, Outside}) {
        Aged(File);
    }
    TQORStoreCtrl Store;
    Store.SetStorageType(stBufferedIniFile);
    Store.SetIniFile(Path);
    EXPECT_EQ(Store.ReadString("Decimals", "4"), "4");
    EXPECT_FALSE(std::filesystem::exists(Stale));
    for (const std::string& File : {Fresh, Longer, Other, Kept, Outside}) {
        EXPECT_TRUE(std::filesystem::exists(File)) << File;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(Linked)) << "a link is never a temporary of the store";
}

// ---------------------------------------------------------------------------------------------------------
// Typed values

struct TIntRow {
    const char* Name;
    const char* Text;
    int Expected; // with default -7
};

void PrintTo(const TIntRow& Row, std::ostream* Out) {
    *Out << Row.Name;
}

class StoreInteger : public ::testing::TestWithParam<TIntRow> {};

TEST_P(StoreInteger, ReadsDecimalOrHexadecimalElseTheDefault) {
    EXPECT_EQ(StoreTextToInt(GetParam().Text, -7), GetParam().Expected);
}

// Hexadecimal takes 0x, 0X or $ and is read as 32 bits, so $FFFFFFFF gives -1. Stray characters, a
// bare sign or prefix, inner blanks, a fraction or a value past 32 bits all give the default -7,
// while leading zeros are allowed. Smallest is written as -2147483647 - 1 because 2147483648 alone
// does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoreInteger,
    ::testing::Values(TIntRow{"Decimal", "42", 42}, TIntRow{"Negative", "-42", -42},
                      TIntRow{"Plus", "+42", 42}, TIntRow{"HexLower", "0x1F", 31},
                      TIntRow{"HexUpper", "0X1f", 31}, TIntRow{"HexDollar", "$1F", 31},
                      TIntRow{"HexPrefixOnly", "0x", -7}, TIntRow{"DollarOnly", "$", -7},
                      TIntRow{"NumberThenLetters", "12abc", -7}, TIntRow{"Letters", "abc", -7},
                      TIntRow{"Empty", "", -7}, TIntRow{"SignOnly", "-", -7},
                      TIntRow{"Largest", "2147483647", 2147483647}, TIntRow{"TooLarge", "2147483648", -7},
                      TIntRow{"Smallest", "-2147483648", -2147483647 - 1},
                      TIntRow{"TooSmall", "-2147483649", -7}, TIntRow{"HexAllOnes", "$FFFFFFFF", -1},
                      TIntRow{"HexTooLong", "0x100000000", -7}, TIntRow{"InnerBlank", "1 2", -7},
                      TIntRow{"Real", "1.5", -7}, TIntRow{"ManyDigits", "000000000000000000000042", 42}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Booleans are read as integers: any nonzero form is true, zero in any form is false, and other
// text, empty included, gives the default.
TEST(StoreBoolean, AnyIntegerButZeroIsTrueAndOtherTextGivesTheDefault) {
    EXPECT_TRUE(StoreTextToBool("1", false));
    EXPECT_TRUE(StoreTextToBool("-5", false));
    EXPECT_TRUE(StoreTextToBool("0x10", false));
    EXPECT_FALSE(StoreTextToBool("0", true));
    EXPECT_FALSE(StoreTextToBool("0x0", true));
    EXPECT_TRUE(StoreTextToBool("true", true));
    EXPECT_FALSE(StoreTextToBool("true", false));
    EXPECT_TRUE(StoreTextToBool("", true));
}

// The separator comes from the process settings, so the expected texts hold in any locale. At
// precision 2, 0.125 rounds up to 0, separator, 13. At precision 15, 1e-300 prints as 0 and 1e20
// switches to exponent form, while a billion stays plain.
TEST_F(StoreOnFile, TypedValuesHaveTheirTextForms) {
    const std::string Sep = ProcessFormatSettings().DecimalSeparator;
    TQORStoreCtrl Store;
    Use(Store, stBufferedIniFile, Path);
    Store.WriteInteger("Integer", -12);
    Store.WriteBoolean("True", true);
    Store.WriteBoolean("False", false);
    Store.WriteDouble("Billion", 15, 1000000000.0);
    Store.WriteDouble("SciMin", 15, 0.0000001);
    Store.WriteDouble("Negative", 4, -2.5);
    Store.WriteDouble("Tiny", 15, 1e-300);
    Store.WriteDouble("Rounded", 2, 0.125);
    Store.WriteDouble("Huge", 15, 1e20);
    Store.WriteExtended("Third", 18, 1.0L / 3.0L);
    const std::vector<std::pair<std::string, std::string>> Expected = {
        {"Integer", "-12"},
        {"True", "1"},
        {"False", "0"},
        {"Billion", "1000000000"},
        {"SciMin", "0" + Sep + "0000001"},
        {"Negative", "-2" + Sep + "5"},
        {"Tiny", "0"},
        {"Rounded", "0" + Sep + "13"},
        {"Huge", "1E+20"},
        {"Third", "0" + Sep + "333333333333333333"},
    };
    for (const auto& [Ident, Text] : Expected) {
        EXPECT_EQ(Store.ReadString(Ident, ""), Text) << Ident;
    }
    EXPECT_EQ(Store.ReadInteger("Integer", 0), -12);
    EXPECT_TRUE(Store.ReadBoolean("True", false));
    EXPECT_FALSE(Store.ReadBoolean("False", true));
    EXPECT_EQ(Store.ReadDouble("SciMin", 0), 0.0000001);
    EXPECT_EQ(Store.ReadDouble("Huge", 0), 1e20);
    EXPECT_EQ(Store.ReadDouble("Negative", 0), -2.5);
    EXPECT_NEAR(static_cast<double>(Store.ReadExtended("Third", 0)), 1.0 / 3.0, 1e-17);
}

// Text that is not wholly a number, an empty value and an absent key all give each typed reader
// its default. ReadBoolean is true here only because true is the default passed in.
TEST_F(StoreOnFile, UnreadableOrAbsentValuesGiveTheDefaults) {
    WriteFile(Path, "[Defaults]\nText=abc\nEmpty=\nHex=0x1F\nNumberAndLetters=12abc\n");
    TQORStoreCtrl Store;
    Use(Store, stBufferedIniFile, Path);
    for (const char* Ident : {"Text", "Empty", "NumberAndLetters", "Absent"}) {
        EXPECT_EQ(Store.ReadInteger(Ident, 99), 99) << Ident;
        EXPECT_EQ(Store.ReadDouble(Ident, 2.5), 2.5) << Ident;
        EXPECT_EQ(Store.ReadExtended(Ident, 3.5L), 3.5L) << Ident;
        EXPECT_TRUE(Store.ReadBoolean(Ident, true)) << Ident;
    }
    EXPECT_EQ(Store.ReadInteger("Hex", 0), 31);
    EXPECT_EQ(Store.ReadString("Absent", "default"), "default");
}

// Each value is written at precision 15 and read by a fresh store, and it must come back within a
// relative 1e-14. For 0.0 the tolerance is zero, so that value must be exact.
TEST_F(StoreOnFile, RealsSurviveARoundTripThroughTheFile) {
    const std::vector<double> Values = {0.0, 1.0, -1.0, 0.1, 123456.789, 1e-7, 1e9, 99999999999999.9, 1e300};
    {
        TQORStoreCtrl Store;
        Use(Store, stBufferedIniFile, Path);
        for (size_t I = 0; I < Values.size(); ++I) {
            Store.WriteDouble("Value" + std::to_string(I), 15, Values[I]);
        }
    }
    TQORStoreCtrl Store;
    Use(Store, stBufferedIniFile, Path);
    for (size_t I = 0; I < Values.size(); ++I) {
        const double Read = Store.ReadDouble("Value" + std::to_string(I), -1);
        EXPECT_NEAR(Read, Values[I], std::abs(Values[I]) * 1e-14) << Values[I];
    }
}

// Of 20 colours only the first sixteen are written, as CustomColour 0 to 15, so key 15 holds
// ColourP. A shorter list writes its entries as held and leaves keys 3 to 15 from before. Reading
// skips empty values, which gives first, third, then ColourD to ColourP: 15 entries in all.
TEST_F(StoreOnFile, CustomColoursKeepAtMostSixteenNonEmptyEntries) {
    TQORStoreCtrl Store;
    Use(Store, stBufferedIniFile, Path);
    std::vector<std::string> Colours;
    for (int I = 0; I < 20; ++I) {
        Colours.push_back("Colour" + std::string(1, static_cast<char>('A' + I)) + "=FFFFFF");
    }
    Store.SetCustomColors(Colours);
    Store.WriteCustomColors();
    EXPECT_EQ(Store.ReadString("CustomColour 15", ""), "ColourP=FFFFFF");
    EXPECT_FALSE(Store.ValueExists("CustomColour 16"));
    Store.SetCustomColors({"first", "", "third"});
    Store.WriteCustomColors();
    EXPECT_EQ(Store.ReadString("CustomColour 1", "x"), "") << "written as it is held";
    EXPECT_EQ(Store.ReadString("CustomColour 3", ""), "ColourD=FFFFFF") << "keys of a longer list stay";
    Store.ReadCustomColors();
    ASSERT_EQ(Store.CustomColors().size(), 15u);
    EXPECT_EQ(Store.CustomColors()[0], "first");
    EXPECT_EQ(Store.CustomColors()[1], "third");
    EXPECT_EQ(Store.CustomColors()[2], "ColourD=FFFFFF");
}

// ---------------------------------------------------------------------------------------------------------
// Name expansion

class StoreNames : public ::testing::Test {
protected:
    // HOME, XDG_CONFIG_HOME and TMPDIR point into a temporary folder, so the expected paths do not
    // depend on the account running the tests. Each member is built after the members it uses.
    TTempFolder Home;
    std::string Config = Home / "xdg";
    TScopedEnv HomeEnv{"HOME", Home.Path().string()};
    TScopedEnv ConfigEnv{"XDG_CONFIG_HOME", Config};
    TScopedEnv TempEnv{"TMPDIR", Home / "tmp/"};
};

// Macros match in any case, and backslashes become slashes. Documents and pictures come from
// user-dirs.dirs with $HOME expanded, while the relative music entry and the absent videos entry
// fall back to the home folder. Shared and system macros leave only /a, an unknown macro stays,
// and a folder macro not at the start stays as text.
TEST_F(StoreNames, FolderMacrosGiveTheUsersFolders) {
    std::filesystem::create_directory(Config);
    WriteFile(Config + "/user-dirs.dirs",
              "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n"
              "XDG_PICTURES_DIR=\"/srv/pictures/\"\nXDG_MUSIC_DIR=\"relative\"\n");
    const std::string H = Home.Path().string();
    const std::vector<std::pair<std::string, std::string>> Rows = {
        {"%APPDIR%\\a.ini", ExeFolder() + "/a.ini"},
        {"%AppDataDir%\\RidezuriRor\\u.config", Config + "/RidezuriRor/u.config"},
        {"%DOCDIR%\\a", H + "/Docs/a"},
        {"%PICTUREDIR%\\a", "/srv/pictures/a"},
        {"%MUSICDIR%\\a", H + "/Music/a"},
        {"%videodir%\\a", H + "/Videos/a"},
        {"%TEMPDIR%\\a", H + "/tmp/a"},
        {"%ALLAPPDATADIR%\\a", "/a"},
        {"%ALLDOCDIR%\\a", "/a"},
        {"%ALLPICTUREDIR%\\a", "/a"},
        {"%ALLMUSICDIR%\\a", "/a"},
        {"%ALLVideoDIR%\\a", "/a"},
        {"%WINDIR%\\a", "/a"},
        {"%SYSDIR%\\a", "/a"},
        {"%UserDir%\\a.ini", "%UserDir%/a.ini"},
        {"%TEMPDIR%\\%uSeR%.config", H + "/tmp/" + StoreUserName() + ".config"},
        {"x\\%APPDIR%", "x/%APPDIR%"},
    };
    TQORStoreCtrl Store;
    for (const auto& [Path, Expected] : Rows) {
        Store.SetIniFile(Path);
        EXPECT_EQ(Store.ExpandIniFile(), Expected) << Path;
    }
}

// An unset, empty or relative XDG_CONFIG_HOME falls back to .config under home. With no
// user-dirs.dirs, documents live in Documents under home, and without TMPDIR the temporary folder
// is /tmp.
TEST_F(StoreNames, TheConfigurationFolderFallsBackToTheHomeFolder) {
    const std::string H = Home.Path().string();
    for (const std::optional<std::string>& Xdg :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("relative/config")}) {
        TScopedEnv Override("XDG_CONFIG_HOME", Xdg);
        EXPECT_EQ(StoreFolder("%APPDATADIR%"), H + "/.config");
        EXPECT_EQ(StoreFolder("%DOCDIR%"), H + "/Documents");
    }
    TScopedEnv NoTemp("TMPDIR", std::nullopt);
    EXPECT_EQ(StoreFolder("%TEMPDIR%"), "/tmp");
}

// %USER% is replaced in any case, but only as a whole macro. The user name also fills the registry
// path, the section and the file name, which the store reports once its first write has opened it.
TEST_F(StoreNames, UserNameIsReplacedInSectionsAndPathsInAnyCase) {
    const std::string User = StoreUserName();
    EXPECT_FALSE(User.empty());
    EXPECT_EQ(ExpandUserName("%USER%-%user%-%User%"), User + "-" + User + "-" + User);
    EXPECT_EQ(ExpandUserName("%USE%R%"), "%USE%R%");
    TQORStoreCtrl Store;
    Store.SetRegPath("\\Software\\%user%");
    EXPECT_EQ(Store.ExpandRegPath(), "\\Software\\" + User);
    Store.SetIniFile(Home / "%USER%.config");
    Store.SetIniSection("Section of %uSeR%");
    Store.WriteString("Key", "value");
    EXPECT_EQ(Store.Section(), "Section of " + User);
    EXPECT_EQ(Store.OpenFileName(), Home / (User + ".config"));
}

} // namespace
