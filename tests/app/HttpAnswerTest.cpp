// Reading an HTTP answer within its limits, whole or as it trickles in byte by byte.
#include "General.HttpAnswer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace revizu {
namespace {

// The head limit caps the status and field lines. Limit caps every byte received, head and body
// together.
constexpr std::size_t HeadLimit = 64;
constexpr std::size_t Limit = 256;

// HttpStatus is the expected Head().Status, 0 where no status was taken. Body is checked only for
// done, more and cut-short answers.
struct TAnswerCase {
    const char* Name;
    std::string Answer;
    bool Closed; // the connection closes after the bytes
    THttpReadStatus Status;
    int HttpStatus;
    std::string Body;
};

std::string Big(char C, std::size_t Count) {
    return std::string(Count, C);
}

// For "exactly the limit", the head is 17 + 21 + 2 = 40 bytes, and 40 + 216 = 256 = Limit. With
// 217 body bytes the total is 257, one past it.
const TAnswerCase AnswerCases[] = {
    {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n9.4.2", false, hrsDone, 200, "9.4.2"},
    {"bytes after the answer are not part of it", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n9.junk", false,
     hrsDone, 200, "9."},
    {"line feeds alone", "HTTP/1.0 200 OK\nContent-Length: 3\n\n9.5", false, hrsDone, 200, "9.5"},
    {"no reason phrase", "HTTP/1.1 200\r\nContent-Length: 1\r\n\r\n9", false, hrsDone, 200, "9"},
    {"chunks, an extension and a trailer",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2;x=y\r\n9.\r\nA\r\n4.2\nnotes.\r\n0\r\nX: "
     "1\r\n\r\n",
     false, hrsDone, 200, "9.4.2\nnotes."},
    {"a body up to the close", "HTTP/1.1 200 OK\r\n\r\n9.4.2\n", true, hrsDone, 200, "9.4.2\n"},
    {"a body up to the close still coming", "HTTP/1.1 200 OK\r\n\r\n9.4", false, hrsMore, 200, "9.4"},
    {"an interim answer first",
     "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", false, hrsDone, 404,
     ""},
    {"no content", "HTTP/1.1 204 No Content\r\n\r\n", false, hrsDone, 204, ""},
    {"a folded field", "HTTP/1.1 200 OK\r\nX-A: one\r\n two\r\nContent-Length: 1\r\n\r\n9", false, hrsDone,
     200, "9"},
    {"exactly the limit", "HTTP/1.1 200 OK\r\nContent-Length: 216\r\n\r\n" + Big('9', 216), false, hrsDone,
     200, Big('9', 216)},

    {"a status line past the head limit", "HTTP/1.1 200 " + Big('k', 100) + "\r\n\r\n", false, hrsTooLarge, 0,
     ""},
    {"a field line past the head limit", "HTTP/1.1 200 OK\r\nX-Long: " + Big('a', 150), false, hrsTooLarge,
     200, ""},
    {"short fields past the head limit together",
     "HTTP/1.1 200 OK\r\nA: 1\r\nB: 2\r\nC: 3\r\nD: 4\r\nE: 5\r\nF: 6\r\nG: 7\r\nH: 8\r\nI: 9\r\n\r\n", false,
     hrsTooLarge, 200, ""},
    {"a length past the limit", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999\r\n\r\n9", false,
     hrsTooLarge, 200, ""},
    {"one byte past the limit", "HTTP/1.1 200 OK\r\nContent-Length: 217\r\n\r\n" + Big('9', 217), false,
     hrsTooLarge, 200, ""},
    {"a body up to the close past the limit", "HTTP/1.1 200 OK\r\n\r\n" + Big('9', 300), false, hrsTooLarge,
     200, ""},
    {"a chunk past the limit",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nfffffffffffffffffffff\r\n", false, hrsTooLarge,
     200, ""},
    {"chunks past the limit together",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" +
         [] {
             // Ten 20-byte chunks make a 200-byte body. With "14\r\n" and "\r\n" framing each
             // chunk takes 26 bytes, 260 in all, which with the head is past 256.
             std::string Chunks;
             for (int I = 0; I < 10; ++I)
                 Chunks += "14\r\n" + Big('9', 20) + "\r\n";
             return Chunks;
         }(),
     false, hrsTooLarge, 200, ""},
    {"interim answers count",
     [] {
         // Each interim answer is 25 bytes, so twelve make 300, past 256 before any final answer.
         std::string Answer;
         for (int I = 0; I < 12; ++I)
             Answer += "HTTP/1.1 100 Continue\r\n\r\n";
         return Answer;
     }(),
     false, hrsTooLarge, 0, ""},

    {"not http", "SSH-2.0-OpenSSH\r\n", false, hrsMalformed, 0, ""},
    {"a status of two digits", "HTTP/1.1 20 OK\r\n", false, hrsMalformed, 0, ""},
    {"a field without a colon", "HTTP/1.1 200 OK\r\nnonsense\r\n\r\n", false, hrsMalformed, 200, ""},
    {"a blank in a field name", "HTTP/1.1 200 OK\r\nContent Length: 1\r\n\r\n", false, hrsMalformed, 200, ""},
    {"a length that is no number", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", false, hrsMalformed, 200,
     ""},
    {"a chunk size that is no number", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false,
     hrsMalformed, 200, ""},

    {"closed in the head", "HTTP/1.1 200 OK\r\nContent-", true, hrsCutShort, 200, ""},
    {"closed in the body", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n9.4", true, hrsCutShort, 200, "9.4"},
    {"closed between chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n9\r\n", true,
     hrsCutShort, 200, "9"},
    {"closed before anything came", "", true, hrsCutShort, 0, ""},
};

// gtest prints a failing parameter through PrintTo, so it shows the case's name.
void PrintTo(const TAnswerCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class HttpAnswer : public testing::TestWithParam<TAnswerCase> {};

void Expect(const THttpAnswerReader& Reader, const TAnswerCase& Case) {
    // Received and the body must stay within Limit whatever the status.
    EXPECT_EQ(Reader.Status(), Case.Status);
    EXPECT_EQ(Reader.Head().Status, Case.HttpStatus);
    if (Case.Status == hrsDone || Case.Status == hrsMore || Case.Status == hrsCutShort) {
        EXPECT_EQ(Reader.Body(), Case.Body);
    }
    EXPECT_LE(Reader.Received(), Limit);
    EXPECT_LE(Reader.Body().size(), Limit);
}

TEST_P(HttpAnswer, ReadsWithinItsLimitsWhole) {
    const TAnswerCase& Case = GetParam();
    THttpAnswerReader Reader(HeadLimit, Limit);
    // The whole answer arrives in one call, then Close for cases where the connection ends.
    Reader.Read(Case.Answer);
    if (Case.Closed)
        Reader.Close();
    Expect(Reader, Case);
}

TEST_P(HttpAnswer, ReadsWithinItsLimitsByteByByte) {
    const TAnswerCase& Case = GetParam();
    THttpAnswerReader Reader(HeadLimit, Limit);
    // Feeding one byte at a time must give the same outcome as the whole read, so no limit or
    // state may depend on how reads are split.
    for (const char Byte : Case.Answer)
        Reader.Read(std::string_view(&Byte, 1));
    if (Case.Closed)
        Reader.Close();
    Expect(Reader, Case);
}

// gtest test names allow only letters, digits and underscores, so every other character of a case
// name becomes '_'.
INSTANTIATE_TEST_SUITE_P(Cases, HttpAnswer, testing::ValuesIn(AnswerCases),
                         [](const testing::TestParamInfo<TAnswerCase>& Info) {
                             std::string Name;
                             for (const char C : std::string_view(Info.param.Name))
                                 Name += std::isalnum(static_cast<unsigned char>(C)) ? C : '_';
                             return Name;
                         });

TEST(HttpAnswerHead, FieldsAreFoundWithoutCaseAndBytesAfterTheAnswerAreNotCounted) {
    const std::string Answer = "HTTP/1.1 301 Moved\r\nLOCATION:  /elsewhere \r\nContent-Length: 0\r\n\r\n";
    // This head is 20 + 24 + 19 + 2 = 65 bytes, one past HeadLimit, so the limit is raised to 256.
    THttpAnswerReader Reader(HeadLimit * 4, Limit);
    EXPECT_EQ(Reader.Read(Answer + "HTTP/1.1 200 OK\r\n"), hrsDone);
    EXPECT_TRUE(Reader.HeadRead());
    EXPECT_EQ(Reader.Head().Reason, "Moved");
    // The field name matches without regard to case, and the value comes back without its
    // surrounding blanks.
    EXPECT_EQ(Reader.Head().Field("location"), std::optional<std::string_view>("/elsewhere"));
    EXPECT_EQ(Reader.Head().Field("Set-Cookie"), std::nullopt);
    // The second status line after the finished answer is not counted in Received.
    EXPECT_EQ(Reader.Received(), Answer.size());
}

} // namespace
} // namespace revizu
