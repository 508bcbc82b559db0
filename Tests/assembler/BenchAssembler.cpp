// Assembling generated programs of 1,000, 10,000 and 65,536 lines, pass 0 then pass 1, as the
// editor does on every key.

#include "tamsel/AssemblerMarkUp.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// A program that mixes every kind of line: symbols, labels with forward and backward
// references, ALU, APB, RAM, Z and I/O statements, conditions, expressions and comments.
std::string GenerateProgram(int lines)
{
    static const char* const kBody[] = {
        "    LOADZ DAT COUNT_%d",
        "    APBWRT DAT SLOT 0x%X (BASE+%d)*2",
        "    APBREAD SLOT 0x%X",
        "    ADD DAT %d",
        "    AND DAT16 0x%X",
        "    CMP RAM %d",
        "    JUMP IF ZERO $L%d",
        "    RAMWRT %d ACC",
        "    BITSET %d",
        "    CALL UNTIL INPUT%d $L%d",
        "// step %d of the loop",
        "    DECLOOP",
        "    MULT DAT8 'x'",
        "    IOWRT DAT 0b101",
        "    PUSH ACC",
        "    POP",
    };
    std::string text = "DEF SLOT 3\nDEF BASE 0x100\n";
    char line[128];
    int group = 0;
    for (int i = 0; i < lines - 3; ++i) {
        const int step = i % 18;
        if (step == 0) {
            std::snprintf(line, sizeof line, "DEF COUNT_%d %d", group, i % 200);
            ++group;
        } else if (step == 1) {
            std::snprintf(line, sizeof line, "$L%d", group);
        } else {
            const int body = step - 2;
            // Jumps go forward in even groups and backward in odd ones.
            const int target = group % 2 ? (group + 1) / 2 : group + 1;
            if (body == 0)
                std::snprintf(line, sizeof line, kBody[body], group - 1);
            else if (body == 1)
                std::snprintf(line, sizeof line, kBody[body], i % 4096, i % 100);
            else if (body == 6)
                std::snprintf(line, sizeof line, kBody[body], target);
            else if (body == 8)
                std::snprintf(line, sizeof line, kBody[body], i % 32);
            else if (body == 9)
                std::snprintf(line, sizeof line, kBody[body], i % 28, target);
            else
                std::snprintf(line, sizeof line, kBody[body], i % 255);
        }
        text += line;
        text += '\n';
    }
    text += "$L" + std::to_string(group + 1) + "\nHALT";
    return text;
}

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
