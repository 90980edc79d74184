#include <cmath>

#include <benchmark/benchmark.h>

#include "Calculations.h"
#include "ExampleCircuit.h"
#include "ProgramState.h"

// The benchmark times the sweep alone, so the plot is a no-op here.
void PaintPlot() {}

// The floor's sweep: the example circuit's decade bounds and components.
namespace floor_sweep {
double fl[kSweepPoints], om[kSweepPoints], xl[kSweepPoints], xc[kSweepPoints], zs[kSweepPoints];
double scale = 1000 / std::log(100.0), lo = 100, r = 1, l = 0.001, c = 1e-6;
} // namespace floor_sweep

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

// The Design window's figures for the example circuit, as each calculation works them:
// the series circuit from the calculator, and a parallel tank solved for from F, R, its
// load and a bandwidth, each with the E96 series' neighbours and pairs.
void BM_CalculateDesign(benchmark::State& state)
{
    EnterExampleCircuit();
    CalculateCircuit();
    Series = 96;
    Topology = static_cast<double>(state.range(0));
    SolveFrom = state.range(0) == 1 ? 2.0 : 0.0;
    RLoad = 2e3;
    BWWant = 100.0;
    for (auto _ : state) {
        CalculateDesign();
        benchmark::ClobberMemory();
    }
    Topology = SolveFrom = 0;
    RLoad = HUGE_VAL;
}
BENCHMARK(BM_CalculateDesign)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The least a sweep can cost: the same per-point work (an exp, both reactances
// and the impedance's hypot) with no bounds computed and no call out at the
// end. Its data have external linkage, as the program state has, so that the
// compiler treats the loop as it treats the sweep: one over locals that it can
// see through came out three times slower with sqrt's errno check, which
// flattered the sweep.
void BM_ExpLoopFloor(benchmark::State& state)
{
    using namespace floor_sweep;
    for (auto _ : state) {
        for (int i = 0; i < kSweepPoints; ++i) {
            fl[i] = std::exp(i / scale) * lo;
            om[i] = kTwoPi * fl[i];
            xl[i] = om[i] * l;
            xc[i] = 1.0 / (om[i] * c);
            zs[i] = std::hypot(r, xl[i] - xc[i]);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ExpLoopFloor);

} // namespace

BENCHMARK_MAIN();
