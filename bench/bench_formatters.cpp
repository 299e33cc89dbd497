// Number texts against the standard conversions they build on: DoubleToStr (grouped, 4 decimals) against
// std::to_chars fixed with 4 decimals, and StrToDouble against std::from_chars, on the same values.
#include "QOR.Formatters.Components.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

namespace {

using namespace qor;

// Texts holds the same eight values as text, so parsing and formatting work on matching inputs.
// 7.0 is written "7", and 0.1 + 0.2 is written "0.3", which parses to a double that differs from
// the sum.
constexpr std::array<double, 8> Values = {1234.5678, 0.00123456, 98765.4321,    3.14159265358979,
                                          -12.5,     7.0,        123456789.123, 0.1 + 0.2};

constexpr std::array<std::string_view, 8> Texts = {
    "1234.5678", "0.00123456", "98765.4321", "3.14159265358979", "-12.5", "7", "123456789.123", "0.3"};

// The standard baseline: fixed notation with four decimals and no grouping, written into a stack
// buffer that is large enough for every value here.
void BM_ToCharsFixed4(benchmark::State& State) {
    char Buffer[64];
    size_t I = 0;
    // I++ % size cycles through all eight values, so every run mixes small, large and negative
    // numbers.
    for (auto _ : State) {
        const auto Written = std::to_chars(Buffer, Buffer + sizeof Buffer, Values[I++ % Values.size()],
                                           std::chars_format::fixed, 4);
        benchmark::DoNotOptimize(Written.ptr);
        // ClobberMemory makes the writes into Buffer count as observable, so the conversion cannot
        // be dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ToCharsFixed4);

void BM_DoubleToStrGrouped4(benchmark::State& State) {
    TQORFloatFormatter Formatter;
    // Gives the formatter a default-constructed settings record, the same record set in
    // BM_ExtendedToStrGrouped4 and BM_StrToDouble, so these three benchmarks measure against
    // identical settings.
    Formatter.CustomSettings()->SetFormatSettings(TFormatSettings{});
    Formatter.SetShowThousands(true);
    size_t I = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Formatter.DoubleToStr(Values[I++ % Values.size()]));
    }
}
BENCHMARK(BM_DoubleToStrGrouped4);

// Through the component, as the application formats: the record comes from the format-settings section.
void BM_ComponentDoubleToStrGrouped4(benchmark::State& State) {
    TQORFormatter Formatter;
    Formatter.FloatSettings()->SetShowThousands(true);
    size_t I = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Formatter.DoubleToStr(Values[I++ % Values.size()]));
    }
}
BENCHMARK(BM_ComponentDoubleToStrGrouped4);

void BM_ExtendedToStrGrouped4(benchmark::State& State) {
    TQORFloatFormatter Formatter;
    Formatter.CustomSettings()->SetFormatSettings(TFormatSettings{});
    Formatter.SetShowThousands(true);
    size_t I = 0;
    for (auto _ : State) {
        // Dividing by 3.0L makes a long double, which for most of the values has a long fraction
        // that ExtendedToStr must round to four places.
        benchmark::DoNotOptimize(Formatter.ExtendedToStr(Values[I++ % Values.size()] / 3.0L));
    }
}
BENCHMARK(BM_ExtendedToStrGrouped4);

void BM_FromChars(benchmark::State& State) {
    size_t I = 0;
    for (auto _ : State) {
        const std::string_view Text = Texts[I++ % Texts.size()];
        double Value = 0;
        // The result of from_chars is ignored; every text in Texts is a complete number, so Value
        // is written each time.
        std::from_chars(Text.data(), Text.data() + Text.size(), Value);
        benchmark::DoNotOptimize(Value);
    }
}
BENCHMARK(BM_FromChars);

void BM_StrToDouble(benchmark::State& State) {
    TQORFloatFormatter Formatter;
    Formatter.CustomSettings()->SetFormatSettings(TFormatSettings{});
    size_t I = 0;
    for (auto _ : State) {
        // Parses the same texts, in the same order, as BM_FromChars, so the two timings compare
        // directly.
        benchmark::DoNotOptimize(Formatter.StrToDouble(Texts[I++ % Texts.size()]));
    }
}
BENCHMARK(BM_StrToDouble);

void BM_ComponentStrToDouble(benchmark::State& State) {
    TQORFormatter Formatter;
    size_t I = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Formatter.StrToDouble(Texts[I++ % Texts.size()]));
    }
}
BENCHMARK(BM_ComponentStrToDouble);

} // namespace
