// The converter's hot path against a plain multiply-and-divide loop, and the cost of building the catalogue.
#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.Conversion.Temperature.h"

#include <benchmark/benchmark.h>

namespace {

using namespace qor;

// A value that changes every iteration, so no call can be hoisted out of the loop.
double NextValue(double& X) {
    X = X < 1e6 ? X * 1.000001 + 0.5 : 1.0;
    return X;
}

void BM_PlainMultiplyDivide(benchmark::State& State) {
    volatile long double A = 1609.344L;
    volatile long double B = 1000.0L;
    const long double FactorA = A;
    const long double FactorB = B;
    double X = 1;
    for (auto _ : State) {
        benchmark::DoNotOptimize(static_cast<double>(NextValue(X) * FactorA / FactorB));
    }
}
BENCHMARK(BM_PlainMultiplyDivide);

void Convert(benchmark::State& State, TQORMeasurement Measurement, int From, int To) {
    const TQORUnitConversion Converter;
    double X = 1;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Converter.DoConversion(Measurement, From, To, NextValue(X)));
    }
}

void BM_DoConversionFactor(benchmark::State& State) {
    Convert(State, ectDistance, edtMiles, edtKilometres);
}
BENCHMARK(BM_DoConversionFactor);

void BM_DoConversionComposite(benchmark::State& State) {
    Convert(State, ectDistance, 104, edtMetres);
}
BENCHMARK(BM_DoConversionComposite);

void BM_DoConversionTemperature(benchmark::State& State) {
    Convert(State, ectTemperature, ettCelsius, ettFahrenheit);
}
BENCHMARK(BM_DoConversionTemperature);

void BM_BuildCatalogue(benchmark::State& State) {
    for (auto _ : State) {
        TQORUnitConversion Converter;
        benchmark::DoNotOptimize(Converter.GetNoUnits());
    }
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMicrosecond);

} // namespace
