#include "CalcFixture.h"

#include <map>

namespace qor::test {

namespace {
using TKey = void (TQORCalcEngine::*)();

const std::map<std::string_view, TKey>& Keys() {
    static const std::map<std::string_view, TKey> Table = {
        {"+", &TQORCalcEngine::DoAdd},
        {"-", &TQORCalcEngine::DoSubtract},
        {"*", &TQORCalcEngine::DoMultiply},
        {"/", &TQORCalcEngine::DoDivide},
        {"^", &TQORCalcEngine::DoPower},
        {"%", &TQORCalcEngine::DoPercent},
        {"(", &TQORCalcEngine::InputLeftBracket},
        {")", &TQORCalcEngine::InputRightBracket},
        {"=", &TQORCalcEngine::DoEquals},
        {"result", &TQORCalcEngine::DoResult},
        {".", &TQORCalcEngine::InputDecimalSeparator},
        {",", &TQORCalcEngine::InputThousandsSeparator},
        {"E", &TQORCalcEngine::DoExp},
        {"+/-", &TQORCalcEngine::DoChangeSign},
        {"BS", &TQORCalcEngine::InputBackspace},
        {"pi", &TQORCalcEngine::InputPi},
        {"e", &TQORCalcEngine::InputNaturalConstant},
        {"rnd", &TQORCalcEngine::InputRandom},
        {"inv", &TQORCalcEngine::DoInv},
        {"hyp", &TQORCalcEngine::DoHyp},
        {"angle", &TQORCalcEngine::ToggleAngleMode},
        {"MC", &TQORCalcEngine::MemoryClear},
        {"M+", &TQORCalcEngine::MemoryAdd},
        {"M-", &TQORCalcEngine::MemorySubtract},
        {"MR", &TQORCalcEngine::MemoryRecall},
        {"AC", &TQORCalcEngine::AllClear},
        {"C", &TQORCalcEngine::ClearDisplay},
        {"sin", &TQORCalcEngine::DoSin},
        {"cos", &TQORCalcEngine::DoCos},
        {"tan", &TQORCalcEngine::DoTan},
        {"log", &TQORCalcEngine::DoLog},
        {"lg2", &TQORCalcEngine::DoLg2},
        {"ln", &TQORCalcEngine::DoLN},
        {"sqrt", &TQORCalcEngine::DoSqRoot},
        {"x2", &TQORCalcEngine::DoSquare},
        {"1/x", &TQORCalcEngine::DoInvert},
        {"abs", &TQORCalcEngine::DoAbs},
        {"floor", &TQORCalcEngine::DoFloor},
        {"ceil", &TQORCalcEngine::DoCeiling},
        {"sign", &TQORCalcEngine::DoSign},
        {"gamma", &TQORCalcEngine::DoGamma},
        {"lngamma", &TQORCalcEngine::DoLnGamma},
    };
    return Table;
}

bool IsNumber(std::string_view Token) {
    return !Token.empty() && Token.find_first_not_of("0123456789.") == std::string_view::npos &&
           Token.find_first_of("0123456789") != std::string_view::npos;
}
} // namespace

void TCalcFixture::Press(std::string_view Sequence) {
    while (!Sequence.empty()) {
        const std::size_t Blank = Sequence.find(' ');
        const std::string_view Token = Sequence.substr(0, Blank);
        Sequence.remove_prefix(Blank == std::string_view::npos ? Sequence.size() : Blank + 1);
        if (Token.empty()) {
            continue;
        }
        if (IsNumber(Token)) {
            for (char Ch : Token) {
                if (Ch == '.') {
                    Engine.InputDecimalSeparator();
                } else {
                    Engine.InputDigit(Ch - '0');
                }
            }
            continue;
        }
        const auto Key = Keys().find(Token);
        ASSERT_NE(Key, Keys().end()) << "no key " << Token;
        (Engine.*Key->second)();
    }
}

} // namespace qor::test
