#include <cmath>

#include <benchmark/benchmark.h>

#include "Calculations.h"
#include "ExampleCircuit.h"
#include "ProgramState.h"

// The benchmark times the sweep alone, so the plot is a no-op here.
void PaintPlot() {}

namespace {

void BM_CalcPowIndex(benchmark::State& state)
{
    double x = 5032.925461578977;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        CalcPowIndex(x);
        benchmark::DoNotOptimize(NumVal);
    }
}
BENCHMARK(BM_CalcPowIndex);

void BM_CalculateCircuit(benchmark::State& state)
{
    EnterExampleCircuit();
    for (auto _ : state) {
        benchmark::DoNotOptimize(FVal);
        CalculateCircuit();
        benchmark::DoNotOptimize(Q);
    }
}
BENCHMARK(BM_CalculateCircuit);

void BM_CalculateChart(benchmark::State& state)
{
    EnterExampleCircuit();
    CalculateCircuit();
    for (auto _ : state) {
        CalculateChart();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CalculateChart);

// The least a sweep can cost: the same 1000 exp calls and multiplies into local
// arrays, with no bounds computed and no call out at the end.
void BM_ExpLoopFloor(benchmark::State& state)
{
    static double fl[kSweepPoints], om[kSweepPoints], xl[kSweepPoints], xc[kSweepPoints];
    double scale = 1000 / std::log(100.0), lo = 100, l = 0.001, c = 1e-6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scale);
        for (int i = 0; i < kSweepPoints; ++i) {
            fl[i] = std::exp(i / scale) * lo;
            om[i] = kTwoPi * fl[i];
            xl[i] = om[i] * l;
            xc[i] = 1.0 / (om[i] * c);
        }
        benchmark::DoNotOptimize(fl);
        benchmark::DoNotOptimize(om);
        benchmark::DoNotOptimize(xl);
        benchmark::DoNotOptimize(xc);
    }
}
BENCHMARK(BM_ExpLoopFloor);

} // namespace

BENCHMARK_MAIN();
