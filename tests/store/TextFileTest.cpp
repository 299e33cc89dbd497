// Saving the user's text: the encodings byte for byte, Latin-1's refusal, and the atomic replacement.
#include "QOR.VCL.StoreCtrls.TextFile.h"
#include "StoreTestSupport.h"

#include <csignal>
#include <filesystem>

#include <sys/resource.h>

using namespace qor;
using namespace qor::test;

namespace {

// One parameter row: Name becomes the test's name, Utf8 is the input, and Expected is the exact
// byte string, byte order mark included.
struct TEncodeRow {
    const char* Name;
    std::string Utf8;
    TQORTextEncoding Encoding;
    std::string Expected;
};

// gtest uses this PrintTo to show a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const TEncodeRow& Row, std::ostream* Out) {
    *Out << Row.Name;
}

class TextEncoding : public ::testing::TestWithParam<TEncodeRow> {};

// Each row must encode without complaint (UnencodableLine -1) and byte for byte; e.g. U+1D11E less
// 0x10000 is 0xD11E, giving the high surrogate 0xD834 and the low 0xDD1E, written low byte first
// as 34 D8 1E DD after the FF FE mark.
TEST_P(TextEncoding, GivesTheExpectedBytes) {
    const TQOREncodedText Encoded = QOREncodeText(GetParam().Utf8, GetParam().Encoding);
    EXPECT_EQ(Encoded.UnencodableLine, -1);
    EXPECT_EQ(Encoded.Bytes, GetParam().Expected);
}

// "°" is U+00B0, "µ" U+00B5, "€" U+20AC, "𝄞" U+1D11E (a surrogate pair in UTF-16).
INSTANTIATE_TEST_SUITE_P(
    Rows, TextEncoding,
    ::testing::Values(TEncodeRow{"Utf8KeepsTheBytes",
                                 "1 \xC2\xB0"
                                 "C\r\n",
                                 eteUTF8,
                                 "1 \xC2\xB0"
                                 "C\r\n"},
                      TEncodeRow{"Utf8WithBomStartsWithTheMark", "a\r\n", eteUTF8BOM,
                                 "\xEF\xBB\xBF"
                                 "a\r\n"},
                      TEncodeRow{"Utf16LeLowByteFirst", "\xC2\xB5\xE2\x82\xAC\r\n", eteUTF16LE,
                                 std::string("\xFF\xFE\xB5\x00\xAC\x20\r\x00\n\x00", 10)},
                      TEncodeRow{"Utf16BeHighByteFirst", "\xC2\xB5\xE2\x82\xAC\r\n", eteUTF16BE,
                                 std::string("\xFE\xFF\x00\xB5\x20\xAC\x00\r\x00\n", 10)},
                      TEncodeRow{"Utf16SurrogatePair", "\xF0\x9D\x84\x9E", eteUTF16LE,
                                 std::string("\xFF\xFE\x34\xD8\x1E\xDD", 6)},
                      TEncodeRow{"Latin1OneByteEach", "5 \xC2\xB5m\r\n", eteLatin1, "5 \xB5m\r\n"},
                      TEncodeRow{"EmptyTextIsOnlyTheMark", "", eteUTF16BE, "\xFE\xFF"},
                      TEncodeRow{"MalformedUtf8BecomesTheReplacement", "a\xC3(", eteUTF8, "a\xEF\xBF\xBD("},
                      TEncodeRow{"OverlongUtf8IsNotDecoded", "\xC0\xAF", eteUTF8,
                                 "\xEF\xBF\xBD\xEF\xBF\xBD"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(TextEncoding, Latin1ReportsTheFirstLineItCannotHoldAndEncodesNothing) {
    // UnencodableLine counts from zero here: the third line, with the euro sign, gives 2, while µ
    // on the second line fits in Latin-1.
    const TQOREncodedText Encoded = QOREncodeText("1 m\r\n\xC2\xB5m\r\n5 \xE2\x82\xAC\r\n", eteLatin1);
    EXPECT_EQ(Encoded.UnencodableLine, 2);
    // A refused text yields no bytes at all, not a prefix up to the bad line.
    EXPECT_TRUE(Encoded.Bytes.empty());
}

class TextFileOnDisk : public ::testing::Test {
protected:
    // Declared before Path, so the folder exists when Path is initialised; members are built in
    // declaration order.
    TTempFolder Folder;
    std::string Path = Folder / "log.txt";
};

TEST_F(TextFileOnDisk, ReplacesTheFileAndKeepsItsPermissions) {
    WriteFile(Path, "old");
    ::chmod(Path.c_str(), 0640);
    // The inode taken before the save shows whether the file was rewritten in place or replaced by
    // a new file.
    const ino_t OldInode = InodeOf(Path);
    EXPECT_EQ(QORSaveTextFile(Path, "1 m\r\n", eteUTF16BE), "");
    // The mark FE FF then five characters of two bytes each, high byte zero first, give 12 bytes.
    EXPECT_EQ(ReadFile(Path), std::string("\xFE\xFF\x00"
                                          "1\x00 \x00m\x00\r\x00\n",
                                          12));
    EXPECT_NE(InodeOf(Path), OldInode) << "replaced by rename";
    EXPECT_EQ(ModeOf(Path), 0640u);
    // A single entry means no temporary file is left beside the saved one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path()), {}), 1);
}

TEST_F(TextFileOnDisk, ANewFileTakesTheUsersUmask) {
    // The mask is restored right after the save so it reaches no other test; under 022 the new
    // file comes out as 0644.
    const mode_t OldMask = ::umask(022);
    EXPECT_EQ(QORSaveTextFile(Path, "x\r\n", eteUTF8), "");
    ::umask(OldMask);
    EXPECT_EQ(ModeOf(Path), 0644u);
}

TEST_F(TextFileOnDisk, ALatin1RefusalLeavesTheOldFile) {
    WriteFile(Path, "old");
    // The message counts lines from one: the euro sign is on the second line.
    EXPECT_EQ(QORSaveTextFile(Path, "ok\r\n\xE2\x82\xAC\r\n", eteLatin1),
              "Line 2 holds a character that Latin-1 (ISO 8859-1) cannot hold; choose a Unicode encoding.");
    EXPECT_EQ(ReadFile(Path), "old");
}

TEST_F(TextFileOnDisk, AFailedWriteGivesTheReasonAndLeavesTheOldFile) {
    WriteFile(Path, "old");
    // A file-size limit fails the write part-way, as a full disk does, even for root.
    rlimit Saved{};
    // The current limits are saved so both the soft limit and the signal handler can be put back
    // afterwards.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Saved), 0);
    rlimit Small = Saved;
    Small.rlim_cur = 2;
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process, so it is
    // ignored before the limit is lowered; the write then fails with EFBIG instead.
    const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Small), 0);
    const std::string Message = QORSaveTextFile(Path, "longer than two bytes\r\n", eteUTF8);
    ::setrlimit(RLIMIT_FSIZE, &Saved);
    std::signal(SIGXFSZ, OldHandler);
    // "File too large" is the system's text for EFBIG.
    EXPECT_EQ(Message, "Unable to write to " + Path + ": File too large");
    EXPECT_EQ(ReadFile(Path), "old");
    // Only the original file remains, so the partly written temporary file was removed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path()), {}), 1);
}

TEST_F(TextFileOnDisk, AMissingFolderIsReported) {
    // The parent folder does not exist, so the save fails with ENOENT before anything is written.
    const std::string Bad = Folder / "missing/log.txt";
    EXPECT_EQ(QORSaveTextFile(Bad, "x", eteUTF8),
              "Unable to write to " + Bad + ": No such file or directory");
}

} // namespace
