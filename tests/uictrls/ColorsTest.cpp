// Colours as stored integers, "#RRGGBB" texts and named colours.
#include "QOR.Colors.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace qor {
namespace {

// One row of the parameterised round-trip test. Name becomes the gtest case name through the
// suite's name generator, so it must stay unique and use only letters, digits and underscores.
// Stored is the integer as held in the settings, and Html is the text it must print as and read
// back from.
struct THtmlCase {
    const char* Name;
    std::int32_t Stored;
    const char* Html;
};

// The stored defaults of the preferences and the colour settings, as the preference pages describe them.
const THtmlCase HtmlCases[] = {
    {"read_only_default_is_red_240_green_255_blue_255", 16777200, "#F0FFFF"},
    {"focus_default_is_red_255_green_255_blue_224", 14745599, "#FFFFE0"},
    {"hot_default_is_red_127_green_255_blue_212", 13959039, "#7FFFD4"},
    {"stored_255_is_red", 255, "#FF0000"},
    {"stored_hex_800000_is_navy", 0x800000, "#000080"},
    {"black", 0, "#000000"},
    {"white", 0xFFFFFF, "#FFFFFF"},
};

// gtest calls this overload to describe a parameter, so a failure shows the row's name instead of
// the struct's raw bytes.
void PrintTo(const THtmlCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class ColorHtml : public ::testing::TestWithParam<THtmlCase> {};

// Each row is checked in both directions: stored integer to upper-case "#RRGGBB", and that text
// back to an equal TColor. For example, 16777200 is 0xFFFFF0; its low byte F0 is red, so the text
// is "#F0FFFF".
TEST_P(ColorHtml, StoredIntegerAndTextTurnIntoEachOther) {
    const THtmlCase& Case = GetParam();
    const TColor Color(Case.Stored);
    // Every row is a plain RGB value, so IsRGB must hold before an HTML text can exist.
    EXPECT_TRUE(Color.IsRGB());
    EXPECT_EQ(ColorToHtml(Color), Case.Html);
    EXPECT_EQ(HtmlToColor(Case.Html), Color);
}

INSTANTIATE_TEST_SUITE_P(Colors, ColorHtml, ::testing::ValuesIn(HtmlCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Red sits in the low byte and blue in the high byte, so FromRGB(0x12, 0x34, 0x56) stores
// 0x563412. FromHexRGB takes the 0xRRGGBB order written in HTML, so both calls build the same
// colour.
TEST(Colors, ChannelsSitBlueGreenRedInTheStoredInteger) {
    const TColor Color = TColor::FromRGB(0x12, 0x34, 0x56);
    EXPECT_EQ(Color.Value(), 0x563412);
    EXPECT_EQ(Color.Red(), 0x12);
    EXPECT_EQ(Color.Green(), 0x34);
    EXPECT_EQ(Color.Blue(), 0x56);
    EXPECT_EQ(TColor::FromHexRGB(0x123456), Color);
    EXPECT_EQ(HtmlToColor("#12345a"), HtmlToColor("#12345A")) << "either case";
}

// Only "#" followed by exactly six hex digits is read. Missing or extra digits, a sign, a "0x"
// prefix or surrounding blanks each give std::nullopt.
TEST(Colors, TextsThatAreNotHashAndSixHexDigitsAreRejected) {
    for (const char* Text : {"", "#", "123456", "#12345", "#1234567", "#12345G", "#-12345", "#+12345",
                             " #123456", "#123456 ", "0x123456", "#0x1234"}) {
        EXPECT_EQ(HtmlToColor(Text), std::nullopt) << '"' << Text << '"';
    }
}

// System colours and the two markers are not RGB, so ColorToHtml gives std::nullopt for them
// rather than a text.
TEST(Colors, SystemColoursAndMarkersHaveNoHtmlText) {
    for (const TColor Color : {clWindow, clBtnFace, clInfoBk, clNone, clDefault}) {
        EXPECT_FALSE(Color.IsRGB());
        EXPECT_EQ(ColorToHtml(Color), std::nullopt) << Color.Value();
    }
}

TEST(Colors, SystemColoursAreStoredAsNegativeIntegersWithTheirIndex) {
    // The stored form of the platform the settings files come from: 0xFF000000 plus the palette index.
    EXPECT_EQ(clBtnFace.Value(), -16777201);
    // Worked example of the stored form: 0xFF000000 as a signed 32-bit value is -16777216, and
    // -16777216 + 15 = -16777201, which is clBtnFace with SystemIndex 15.
    EXPECT_EQ(clWindow.Value(), -16777211);
    EXPECT_EQ(clInfoBk.Value(), -16777192);
    EXPECT_TRUE(clBtnFace.IsSystem());
    EXPECT_EQ(clBtnFace.SystemIndex(), 15);
    // The two markers lie outside both the RGB range and the negative system range, so they cannot
    // be confused with a real colour.
    EXPECT_EQ(clNone.Value(), 0x1FFFFFFF);
    EXPECT_EQ(clDefault.Value(), 0x20000000);
}

// IsValid accepts RGB values, system colours with a known palette index, and clNone and clDefault.
TEST(Colors, OnlyRgbSystemAndTheTwoMarkersAreColours) {
    for (const TColor Color : {TColor(0), TColor(0xFFFFFF), clScrollBar, clMenuBar, clNone, clDefault}) {
        EXPECT_TRUE(Color.IsValid()) << Color.Value();
    }
    // 25 is no palette role; 31 lies beyond the last; other high bytes mean nothing.
    for (const std::int32_t Value : {-16777191, -16777185, 0x12345678, 0x01000000, 0x7FFFFFFF}) {
        // By the same arithmetic, -16777191 carries index 25 and -16777185 carries index 31. The
        // positive values have a nonzero high byte that matches neither marker.
        EXPECT_FALSE(TColor(Value).IsValid()) << Value;
    }
}

// Walks the whole table. Each Id may appear once and each entry's colour must be valid. The fixed
// count of 226 makes an added or dropped entry fail here. ectCustomColor has no entry, so
// NamedColor gives std::nullopt for it.
TEST(NamedColors, EveryNameButTheCustomEntryHasOneColour) {
    std::set<int> Ids;
    for (const TQORNamedColor& Entry : QORNamedColors()) {
        // std::set::insert reports false in .second when the Id is already present, which marks a
        // duplicate.
        EXPECT_TRUE(Ids.insert(Entry.Id).second) << "twice: " << GetColorName(Entry.Id);
        EXPECT_TRUE(Entry.Color.IsValid()) << GetColorName(Entry.Id);
    }
    EXPECT_EQ(Ids.size(), 226u);
    EXPECT_EQ(Ids.count(ectCustomColor), 0u);
    EXPECT_EQ(NamedColor(ectCustomColor), std::nullopt);
}

TEST(NamedColors, NamesMeanTheirUsualColours) {
    const std::pair<TQORResColour, const char*> Facts[] = {
        {ectAqua, "#00FFFF"},          {ectGrey, "#808080"},
        {ectNavyBlue, "#000080"},      {ectSilver, "#C0C0C0"},
        {ecthAliceBlue, "#F0F8FF"},    {ecthCornflowerBlue, "#6495ED"},
        {ecthDarkGrey, "#A9A9A9"},     {ecthLightGoldenRod, "#FAFAD2"},
        {ecthMediumPurple, "#9370DB"}, {ecthYellowGreen, "#9ACD32"},
    };
    for (const auto& [Id, Html] : Facts) {
        // .value() throws if a listed name has no colour; gtest reports that exception as a test
        // failure.
        EXPECT_EQ(ColorToHtml(NamedColor(Id).value()), Html) << GetColorName(Id);
    }
    // Names can map to system colours and markers, not only to RGB values.
    EXPECT_EQ(NamedColor(ectToolTipBackground), clInfoBk);
    EXPECT_EQ(NamedColor(ectDefault), clDefault);
    EXPECT_EQ(NamedColor(ectNoColor), clNone);
}

// Each basic name must give the same colour as its HTML twin, including ectNavyBlue paired with
// ecthNavy.
TEST(NamedColors, BasicNamesAgreeWithTheirHtmlTwins) {
    const std::pair<TQORResColour, TQORResColour> Twins[] = {
        {ectAqua, ecthAqua},     {ectBlack, ecthBlack}, {ectBlue, ecthBlue},     {ectFuchsia, ecthFuchsia},
        {ectGrey, ecthGrey},     {ectGreen, ecthGreen}, {ectLime, ecthLime},     {ectMaroon, ecthMaroon},
        {ectNavyBlue, ecthNavy}, {ectOlive, ecthOlive}, {ectPurple, ecthPurple}, {ectRed, ecthRed},
        {ectSilver, ecthSilver}, {ectTeal, ecthTeal},   {ectWhite, ecthWhite},   {ectYellow, ecthYellow},
    };
    for (const auto& [Basic, Html] : Twins) {
        EXPECT_EQ(NamedColor(Basic), NamedColor(Html)) << GetColorName(Basic);
    }
}

// FindColorName returns the first table entry whose colour is equal, so table order decides
// between twins. A colour with no entry gives std::nullopt.
TEST(NamedColors, AColourFindsItsFirstName) {
    EXPECT_EQ(FindColorName(clNavy), ectNavyBlue) << "the basic name comes before the HTML one";
    // 16777200 is the read-only default from the table above; its first name in the table is
    // ecthAzure.
    EXPECT_EQ(FindColorName(TColor(16777200)), ecthAzure);
    EXPECT_EQ(FindColorName(clInfoBk), ectToolTipBackground);
    EXPECT_EQ(FindColorName(TColor::FromHexRGB(0x010203)), std::nullopt);
}

// A custom-colour text is "Color", a slot letter (0 is A, 15 is P), "=" and six hex digits in the
// stored blue-green-red order. So 0x563412 is written "563412".
TEST(Colors, CustomColourTextsRoundTripAndReadTheStoresOlderForms) {
    const TColor Color = TColor::FromRGB(0x12, 0x34, 0x56);
    EXPECT_EQ(CustomColorText(0, Color), "ColorA=563412");
    EXPECT_EQ(CustomColorText(15, clWhite), "ColorP=FFFFFF");
    // Every slot from 0 to CustomColorCount - 1 must read back the colour it wrote.
    for (int Slot = 0; Slot < CustomColorCount; ++Slot) {
        EXPECT_EQ(CustomColorFromText(CustomColorText(Slot, Color)), Color) << Slot;
    }
    EXPECT_EQ(CustomColorFromText("FFEEDD"), TColor(0xFFEEDD)) << "digits alone";
    EXPECT_EQ(CustomColorFromText("ColourD=FFFFFF"), clWhite);
    // An empty value, a wrong digit count, a non-hex digit or a sign gives std::nullopt.
    for (const char* Text : {"", "ColorA=", "ColorA=12345", "ColorA=1234567", "ColorA=12345G", "-12345"}) {
        EXPECT_EQ(CustomColorFromText(Text), std::nullopt) << '"' << Text << '"';
    }
}

} // namespace
} // namespace qor
