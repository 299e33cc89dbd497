// The unit matcher: what a typed unit costs, literally spelt and plainly spelt, and building the matcher.
// A search box matches on every keystroke and the command line once per new pair of units.
#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Matcher.h"

#include <benchmark/benchmark.h>

namespace {

using namespace qor;

void MatchPair(benchmark::State& State, const char* From, const char* To) {
    const TQORUnitConversion Converter;
    const TQORUnitMatcher Matcher(Converter);
    Matcher.MatchPair(From, To); // the plain-keyboard forms are built at their first use
    for (auto _ : State) {
        benchmark::DoNotOptimize(Matcher.MatchPair(From, To));
    }
}

void BM_MatchPairLiteral(benchmark::State& State) {
    MatchPair(State, "mi", "km");
}
BENCHMARK(BM_MatchPairLiteral)->Unit(benchmark::kMicrosecond);

void BM_MatchPairPlain(benchmark::State& State) {
    MatchPair(State, "sq m", "ft2");
}
BENCHMARK(BM_MatchPairPlain)->Unit(benchmark::kMicrosecond);

void BM_BuildMatcher(benchmark::State& State) {
    const TQORUnitConversion Converter;
    for (auto _ : State) {
        const TQORUnitMatcher Matcher(Converter);
        benchmark::DoNotOptimize(&Matcher);
    }
}
BENCHMARK(BM_BuildMatcher)->Unit(benchmark::kMicrosecond);

} // namespace
