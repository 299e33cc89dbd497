/*
 * Checks the calculator's text table. Every id from ectACKey through ectChangeTruncate must have
 * English text. Other languages must fall back to English. An OnGetName handler may replace a
 * text.
 */
#include "QOR.Resources.Calculator.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(CalculatorStrings, EveryIdHasAnEnglishText) {
    TQORCalculatorStrings Strings;
    // The loop treats the ids as consecutive integers from ectACKey to ectChangeTruncate.
    for (int Id = ectACKey; Id <= ectChangeTruncate; ++Id) {
        EXPECT_FALSE(Strings.GetName(elEnglishInt, static_cast<TQORResCalc>(Id)).empty()) << Id;
    }
    EXPECT_EQ("x ^ 1/y", Strings.GetName(elEnglishInt, ectXpwrInvYPaper));
    // The one-argument GetName returns the English text here.
    EXPECT_EQ("- - - - ERROR - - - -", Strings.GetName(ectPaperErrLine));
    EXPECT_EQ("Truncate", Strings.GetName(ectChangeTruncate));
}

TEST(CalculatorStrings, TranslationsFallBackToEnglish) {
    TQORCalculatorStrings Strings;
    EXPECT_EQ("Rechner", Strings.GetName(elGerman, ectCalculator));
    EXPECT_EQ("Calculatrice", Strings.GetName(elFrench, ectCalculator));
    EXPECT_EQ("¡Error!", Strings.GetName(elSpanish, ectErrorMsg));
    EXPECT_EQ("sen", Strings.GetName(elSpanish, ectSinKey));
    EXPECT_EQ("cos", Strings.GetName(elSpanish, ectCosKey));
    EXPECT_EQ("Calculator", Strings.GetName(elEnglishUS, ectCalculator));
}

TEST(CalculatorStrings, EventMayReplaceTheText) {
    TQORCalculatorStrings Strings;
    // The handler is called for each lookup but changes only ectErrorMsg, so other ids keep their
    // normal text.
    Strings.OnGetName = [](TObject*, TQORLanguage, int Id, std::string& Value) {
        if (Id == ectErrorMsg) {
            Value = "Oops";
        }
    };
    EXPECT_EQ("Oops", Strings.GetName(ectErrorMsg));
    EXPECT_EQ("AC", Strings.GetName(ectACKey));
}

} // namespace
} // namespace qor
