/*
 * Turns a string of key names separated by blanks into key presses on the test engine. Press reads
 * the string one token at a time. A token made only of digits and full stops is typed one
 * character at a time. Any other token is looked up in a fixed table of key names and sent as a
 * single operation. A name missing from the table fails the running test through a gtest
 * assertion.
 */
#include "CalcFixture.h"

#include <map>

namespace qor::test {

namespace {

// The table is a function-local static, so it is built once, on the first call. Names are case
// sensitive: "e" is the natural constant and "E" is the exponent key, while "C" clears the entry
// and "AC" clears everything.
const std::map<std::string_view, TQORCalcOp>& Keys() {
    static const std::map<std::string_view, TQORCalcOp> Table = {
        {"+", TQORCalcOp::Add},
        {"-", TQORCalcOp::Subtract},
        {"*", TQORCalcOp::Multiply},
        {"/", TQORCalcOp::Divide},
        {"^", TQORCalcOp::Power},
        {"root", TQORCalcOp::Root},
        {"%", TQORCalcOp::Percent},
        {"(", TQORCalcOp::LeftBracket},
        {")", TQORCalcOp::RightBracket},
        {"=", TQORCalcOp::Equals},
        {"result", TQORCalcOp::Result},
        {".", TQORCalcOp::DecimalSeparator},
        {",", TQORCalcOp::ThousandsSeparator},
        {"E", TQORCalcOp::Exponent},
        {"+/-", TQORCalcOp::ChangeSign},
        {"BS", TQORCalcOp::Backspace},
        {"pi", TQORCalcOp::Pi},
        {"e", TQORCalcOp::NaturalConstant},
        {"rnd", TQORCalcOp::Random},
        {"inv", TQORCalcOp::Inv},
        {"hyp", TQORCalcOp::Hyp},
        {"angle", TQORCalcOp::AngleMode},
        {"MC", TQORCalcOp::MemoryClear},
        {"M+", TQORCalcOp::MemoryAdd},
        {"M-", TQORCalcOp::MemorySubtract},
        {"MR", TQORCalcOp::MemoryRecall},
        {"AC", TQORCalcOp::AllClear},
        {"C", TQORCalcOp::ClearEntry},
        {"sin", TQORCalcOp::Sin},
        {"cos", TQORCalcOp::Cos},
        {"tan", TQORCalcOp::Tan},
        {"log", TQORCalcOp::Log},
        {"lg2", TQORCalcOp::Lg2},
        {"ln", TQORCalcOp::Ln},
        {"sqrt", TQORCalcOp::SquareRoot},
        {"x2", TQORCalcOp::Square},
        {"1/x", TQORCalcOp::Invert},
        {"abs", TQORCalcOp::Abs},
        {"floor", TQORCalcOp::Floor},
        {"ceil", TQORCalcOp::Ceiling},
        {"sign", TQORCalcOp::Sign},
        {"gamma", TQORCalcOp::Gamma},
        {"lngamma", TQORCalcOp::LnGamma},
    };
    return Table;
}

// A number needs at least one digit and may hold only digits and full stops. So "1.5" and "12" are
// numbers, but "." and "x2" go to the key table.
bool IsNumber(std::string_view Token) {
    return !Token.empty() && Token.find_first_not_of("0123456789.") == std::string_view::npos &&
           Token.find_first_of("0123456789") != std::string_view::npos;
}
} // namespace

void TCalcFixture::Press(std::string_view Sequence) {
    while (!Sequence.empty()) {
        // When no blank remains, substr(0, npos) takes the rest of the string. The prefix removal
        // then empties Sequence, which ends the loop. For example, "2 + 3" yields "2", then "+",
        // then "3".
        const std::size_t Blank = Sequence.find(' ');
        const std::string_view Token = Sequence.substr(0, Blank);
        Sequence.remove_prefix(Blank == std::string_view::npos ? Sequence.size() : Blank + 1);
        // Leading, trailing or doubled blanks give empty tokens, and these are skipped.
        if (Token.empty()) {
            continue;
        }
        if (IsNumber(Token)) {
            for (char Ch : Token) {
                // A digit maps through QORDigitOp(Ch - '0'), so '7' becomes QORDigitOp(7). A '.'
                // always becomes the decimal separator key, whatever separator the formatter uses.
                Engine.Perform(Ch == '.' ? TQORCalcOp::DecimalSeparator : QORDigitOp(Ch - '0'));
            }
            continue;
        }
        const auto Key = Keys().find(Token);
        // ASSERT_NE returns from Press on failure, so none of the keys after an unknown name are
        // pressed.
        ASSERT_NE(Key, Keys().end()) << "no key " << Token;
        Engine.Perform(Key->second);
    }
}

} // namespace qor::test
