// Reading a quantity typed with its units and converting it, as the quick search does on every keystroke:
// the goal is at most 5 microseconds for an expression of five terms.
#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Query.h"
#include "QOR.Formatters.h"

#include <benchmark/benchmark.h>

namespace {

using namespace qor;

struct TReaders {
    TQORUnitConversion Converter;
    TQORUnitMatcher Matcher{Converter};
    TFormatSettings Settings;
    TQORQuantityReader Quantities{Converter, Matcher, Settings};
    TQORConversionReader Conversions{Quantities};
};

void BM_ConvertFiveTerms(benchmark::State& State) {
    TReaders Readers;
    const char* Text = "5 ft + 3 in - 2 cm + 1 yd + 4 mm in m";
    benchmark::DoNotOptimize(Readers.Conversions.Read(Text)); // the matcher's index is built at first use
    for (auto _ : State) {
        benchmark::DoNotOptimize(Readers.Conversions.Read(Text));
    }
}
BENCHMARK(BM_ConvertFiveTerms)->Unit(benchmark::kMicrosecond);

// The same with the matcher's memory of names emptied each time: every name looked up afresh.
void BM_ConvertFiveTermsNewNames(benchmark::State& State) {
    TReaders Readers;
    const char* Text = "5 ft + 3 in - 2 cm + 1 yd + 4 mm in m";
    benchmark::DoNotOptimize(Readers.Conversions.Read(Text));
    for (auto _ : State) {
        Readers.Matcher.SetMeasurement(std::nullopt);
        benchmark::DoNotOptimize(Readers.Conversions.Read(Text));
    }
}
BENCHMARK(BM_ConvertFiveTermsNewNames)->Unit(benchmark::kMicrosecond);

void BM_ReadFiveTerms(benchmark::State& State) {
    TReaders Readers;
    const char* Text = "60 mph * 2 h + 3 km - 500 ft + 1 mi";
    benchmark::DoNotOptimize(Readers.Quantities.Read(Text));
    for (auto _ : State) {
        benchmark::DoNotOptimize(Readers.Quantities.Read(Text));
    }
}
BENCHMARK(BM_ReadFiveTerms)->Unit(benchmark::kMicrosecond);

void BM_ConvertPair(benchmark::State& State) {
    TReaders Readers;
    const char* Text = "5 ft in cm";
    benchmark::DoNotOptimize(Readers.Conversions.Read(Text));
    for (auto _ : State) {
        benchmark::DoNotOptimize(Readers.Conversions.Read(Text));
    }
}
BENCHMARK(BM_ConvertPair)->Unit(benchmark::kMicrosecond);

} // namespace
