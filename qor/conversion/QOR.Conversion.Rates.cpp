/*
 * Checks the bank's reference rates file as an XML receiver and builds the exchange rates from it.
 * StartElement keeps one place in FOpen for each open element, which EndElement pops. It passes
 * the dated Cube to StartDay and each currency Cube inside it to AddRate. A broken rule calls
 * Refuse, and later elements are then ignored. Finish, called after the last element, returns the
 * rates or the first reason, and the age helpers at the end word the rates' date.
 */
#include "QOR.Conversion.Rates.h"

#include "QOR.Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qor {

namespace {

using namespace std::chrono;

// The euro's first reference rates were published for 4 January 1999.
constexpr year_month_day FirstReferenceDay{year{1999}, January, day{4}};
// Quoted texts are cut after this many bytes: enough for any rate or code, short for a message.
constexpr std::size_t MaxQuotedLength = 24;

// Linear search: the first attribute with the name wins, and a missing one gives nullopt. The view
// points into the parser's attributes.
std::optional<std::string_view> Attribute(std::span<const TQORXmlAttribute> Attributes,
                                          std::string_view Name) {
    for (const TQORXmlAttribute& A : Attributes) {
        if (A.Name == Name) {
            return A.Value;
        }
    }
    return std::nullopt;
}

// Exactly "YYYY-MM-DD" in digits.
std::optional<year_month_day> ReadDate(std::string_view Text) {
    // The fixed layout is checked first, so Number below never reads past the text; a date with a
    // one-digit month is refused here.
    if (Text.size() != 10 || Text[4] != '-' || Text[7] != '-') {
        return std::nullopt;
    }
    const auto Number = [&](std::size_t At, std::size_t Length) -> std::optional<unsigned> {
        unsigned Value = 0;
        for (std::size_t I = At; I < At + Length; ++I) {
            if (!QORIsDigit(Text[I])) {
                return std::nullopt;
            }
            Value = Value * 10 + static_cast<unsigned>(Text[I] - '0');
        }
        return Value;
    };
    const auto Year = Number(0, 4);
    const auto Month = Number(5, 2);
    const auto Day = Number(8, 2);
    if (!Year || !Month || !Day) {
        return std::nullopt;
    }
    const year_month_day Date{year{static_cast<int>(*Year)}, month{*Month}, day{*Day}};
    // ok() checks the month and day ranges, so month 13 or a February 29 in a common year gives
    // nullopt.
    return Date.ok() ? std::optional(Date) : std::nullopt;
}

// Digits with at most one decimal point between digits, as the bank writes its rates ("1.0523"); no
// sign, no exponent, no blanks.
bool PlainDecimal(std::string_view Text) {
    // Only the first point splits the text, so a second point falls in the fraction and fails
    // there. "1.2.3", ".5" and "5." are all refused.
    const std::size_t Point = Text.find('.');
    const auto Digits = [](std::string_view Part) {
        return !Part.empty() && std::all_of(Part.begin(), Part.end(), QORIsDigit);
    };
    if (Point == std::string_view::npos) {
        return Digits(Text);
    }
    return Digits(Text.substr(0, Point)) && Digits(Text.substr(Point + 1));
}

bool CurrencyCode(std::string_view Text) {
    return Text.size() == 3 &&
           std::all_of(Text.begin(), Text.end(), [](char C) { return C >= 'A' && C <= 'Z'; });
}

} // namespace

std::string QORQuotedText(std::string_view Text) {
    std::string Quoted = "\"";
    for (std::size_t I = 0; I < Text.size() && I < MaxQuotedLength; ++I) {
        const char C = Text[I];
        Quoted += C >= ' ' && C <= '~' ? C : '?';
    }
    if (Text.size() > MaxQuotedLength) {
        Quoted += "...";
    }
    return Quoted + "\"";
}

TQORRatesReader::TQORRatesReader(std::optional<year_month_day> Today) : FToday(Today) {}

void TQORRatesReader::Refuse(std::string Reason) {
    // Refused() only tests FError for text, so only a non-empty reason refuses, and the first one
    // stays.
    if (FError.empty()) {
        FError = std::move(Reason);
    }
}

void TQORRatesReader::StartElement(std::string_view Name, std::span<const TQORXmlAttribute> Attributes) {
    if (Refused()) {
        return;
    }
    // back() is the place of the enclosing element; the top level counts as outside.
    const TPlace Parent = FOpen.empty() ? rpOutside : FOpen.back();
    if (Parent == rpRate) {
        Refuse("a rate holds an element, " + QORQuotedText(Name));
        return;
    }
    const bool Cube = Name == "Cube";
    if (Parent == rpDay) {
        if (!Cube || !Attribute(Attributes, "currency")) {
            Refuse("its rates hold an element that is no rate, " + QORQuotedText(Name));
            return;
        }
        // Pushed before AddRate, so the matching EndElement pops it even when AddRate refuses.
        FOpen.push_back(rpRate);
        AddRate(Attributes);
        return;
    }
    if (Cube) {
        // time is tested before currency, so a Cube carrying both opens a day.
        if (const auto Time = Attribute(Attributes, "time")) {
            FOpen.push_back(rpDay);
            StartDay(*Time);
            return;
        }
        if (Attribute(Attributes, "currency")) {
            Refuse("it gives a rate outside a dated set of rates");
            return;
        }
    }
    // Other elements, such as the envelope or a bare Cube, still push a place so pops stay paired,
    // and a dated Cube nested deeper is still found.
    FOpen.push_back(rpOutside);
}

void TQORRatesReader::EndElement(std::string_view) {
    if (!FOpen.empty()) {
        FOpen.pop_back();
    }
}

void TQORRatesReader::StartDay(std::string_view Time) {
    if (FDaySeen) {
        Refuse("it holds the rates of more than one day");
        return;
    }
    // Set before the date is checked, so a second day is refused even when the first one's date
    // was bad.
    FDaySeen = true;
    const std::optional<year_month_day> Date = ReadDate(Time);
    if (!Date) {
        Refuse("its date, " + QORQuotedText(Time) + ", is not a date");
    } else if (*Date < FirstReferenceDay) {
        Refuse("its date, " + QORDateText(*Date) + ", is before the euro's first reference rates (" +
               QORDateText(FirstReferenceDay) + ")");
    } else if (FToday && *Date > *FToday) {
        Refuse("its date, " + QORDateText(*Date) + ", is after today (" + QORDateText(*FToday) +
               "); the computer's clock may be wrong");
    } else {
        FRates.Date = *Date;
    }
}

void TQORRatesReader::AddRate(std::span<const TQORXmlAttribute> Attributes) {
    // StartElement calls this only after finding a currency attribute, so the dereference holds.
    const std::string_view Code = *Attribute(Attributes, "currency");
    if (!CurrencyCode(Code)) {
        Refuse(QORQuotedText(Code) + " is not a currency code");
        return;
    }
    const std::string Currency(Code);
    if (Code == "EUR") {
        Refuse("it gives a rate of the euro to itself");
        return;
    }
    const std::optional<std::string_view> Text = Attribute(Attributes, "rate");
    if (!Text) {
        Refuse("the rate of " + Currency + " is missing");
        return;
    }
    long double Value = 0;
    // Value stays 0 unless the text is a plain decimal that from_chars reads to its end without a
    // range error, so "1e5", "-1" and "1,05" all stay 0.
    if (PlainDecimal(*Text)) {
        const auto Read = std::from_chars(Text->data(), Text->data() + Text->size(), Value);
        if (Read.ec != std::errc() || Read.ptr != Text->data() + Text->size()) {
            Value = 0;
        }
    }
    // Rejects zero, infinities, NaN and subnormals, so "0.0000" is refused as not positive.
    if (!std::isfinite(Value) || !(Value > 0) || !std::isnormal(Value)) {
        Refuse("the rate of " + Currency + ", " + QORQuotedText(*Text) + ", is not a positive number");
        return;
    }
    const std::optional<TQORCurrency> Known = QORCurrencyOfCode(Code);
    // Known codes are searched among the rates kept and unknown ones among the skipped codes, so
    // repeating an unknown code is refused too.
    const bool Twice = Known ? FRates.Find(*Known) != nullptr
                             : std::find(FSkipped.begin(), FSkipped.end(), Currency) != FSkipped.end();
    if (Twice) {
        Refuse("it gives " + Currency + " more than once");
        return;
    }
    if (!Known) {
        FSkipped.push_back(Currency);
        return;
    }
    FRates.Rates.push_back({.Currency = *Known, .PerEuro = Value, .Text = std::string(*Text)});
}

TQORRatesReading TQORRatesReader::Finish() {
    // A missing day is reported before missing rates. The second message tells apart a file with
    // no rates from one whose rates were all of unknown currencies.
    if (!Refused() && !FDaySeen) {
        Refuse("it holds no dated rates: it is not a reference rates file");
    }
    if (!Refused() && FRates.Rates.empty()) {
        Refuse(FSkipped.empty() ? "it holds no rates" : "it holds no rate of a currency this program knows");
    }
    TQORRatesReading Reading;
    if (Refused()) {
        Reading.Error = FError;
        return Reading;
    }
    // Moves the members out, so a later call would read moved-from members.
    Reading.Rates = std::move(FRates);
    Reading.Skipped = std::move(FSkipped);
    return Reading;
}

int QORRatesAge(const year_month_day& Date, const year_month_day& Today) {
    // The difference between the two days as sys_days: a date nine days before Today gives 9, and
    // one day after gives -1.
    return static_cast<int>((sys_days(Today) - sys_days(Date)).count());
}

bool QORRatesStale(const year_month_day& Date, const year_month_day& Today) {
    // Strictly more, so rates 7 days old are not stale and rates 8 days old are.
    return QORRatesAge(Date, Today) > QORRatesStaleDays;
}

std::string QORRatesDateLine(const year_month_day& Date, const year_month_day& Today) {
    std::string Line = "Reference rates of " + QORDateText(Date);
    if (QORRatesStale(Date, Today)) {
        Line += ", " + std::to_string(QORRatesAge(Date, Today)) + " days old";
    }
    return Line;
}

} // namespace qor
