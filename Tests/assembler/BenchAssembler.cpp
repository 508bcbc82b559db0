// Assembling generated programs of 1,000, 10,000 and 65,536 lines, pass 0 then pass 1, as the
// editor does on every key.

#include "support/GeneratedProgram.h"
#include "tamsel/AssemblerMarkUp.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

void AssembleBothPasses(benchmark::State& state)
{
    const std::string program = GenerateProgram(static_cast<int>(state.range(0)));
    AssemblerMarkUp assembler;
    for (auto _ : state) {
        benchmark::DoNotOptimize(assembler.MarkUpBytes(0, program));
        benchmark::DoNotOptimize(assembler.MarkUpBytes(1, program));
    }
    state.counters["messages"] = assembler.mbNoLineMessage ? 0 : 1;
    state.counters["words"] = assembler.miAddress;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The editor's path: wx text in, wx text out.
void MarkUpTextBothPasses(benchmark::State& state)
{
    const wxString program(GenerateProgram(static_cast<int>(state.range(0))));
    AssemblerMarkUp assembler;
    for (auto _ : state) {
        benchmark::DoNotOptimize(assembler.MarkUpText(0, program));
        benchmark::DoNotOptimize(assembler.MarkUpText(1, program));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(AssembleBothPasses)->Arg(1000)->Arg(10000)->Arg(65536)->Unit(benchmark::kMillisecond);
BENCHMARK(MarkUpTextBothPasses)->Arg(1000)->Arg(10000)->Arg(65536)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
