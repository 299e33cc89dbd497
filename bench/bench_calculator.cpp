// EvaluateStr on short typical expressions, as the conversions page evaluates every typed value.
#include "QOR.Calculator.Engine.h"
#include "QOR.Formatters.Numeric.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 4> Expressions = {"2x3", "sin(30)+1", "(1+2)^3/7", "1.5e3+var1"};

void Evaluate(benchmark::State& State, qor::TQORCalcEngine& Engine) {
    Engine.SetVariable(1, 21);
    std::size_t Next = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Engine.EvaluateStr(Expressions[Next]));
        Next = (Next + 1) % Expressions.size();
    }
}

// With the shared formatter, as in the application.
void BM_EvaluateStrWithFormatter(benchmark::State& State) {
    qor::TQORFloatFormatter Formatter;
    qor::TQORCalcEngine Engine;
    Engine.SetFormatter(&Formatter);
    Evaluate(State, Engine);
}
BENCHMARK(BM_EvaluateStrWithFormatter);

void BM_EvaluateStrPlain(benchmark::State& State) {
    qor::TQORCalcEngine Engine;
    Evaluate(State, Engine);
}
BENCHMARK(BM_EvaluateStrPlain);

} // namespace
