// A generation in process and without a display: the driver writes every file of the default
// configuration (VHDL) into a temporary work folder, once for the program "HALT" and once for a
// program of 4,096 instruction words. The program is assembled once; each run makes the
// module, the log and the images again and looks for the images of earlier parameters.
#include "../encoder/EncoderTestSupport.h"

#include "support/GeneratedProgram.h"
#include "support/TestSupport.h"
#include "tamsel/TamselGenerator.h"

#include <benchmark/benchmark.h>
#include <string>
#include <wx/log.h>

namespace {

// range(0): instruction words (0: the program "HALT").
void GenerationRun(benchmark::State& state)
{
    const int words = static_cast<int>(state.range(0));
    wxLog::SetLogLevel(wxLOG_Info); // as in a generator run: no debug log
    TempFolder work;
    AnalysisRig rig(4, 8, 8, 4096);
    rig.mCommandLine["WorkDirectory"] = work.Path() + "/";
    rig.mCommandLine["UniqueName"] = "bench_";
    rig.Assemble(words ? GenerateProgramOfWords(words) : "HALT\n");
    TamselGenerator generator;
    generator.SetParameters(&rig.mParameters);
    generator.SetAnalysis(&rig.mAnalysis);
    generator.SetCommandLine([&rig](const wxString& key) { return rig.mCommandLine[key]; });
    bool written = true;
    for (auto _ : state)
        written = generator.RunGeneration(true) && written;
    if (!written)
        state.SkipWithError("a file was not written");
    state.counters["words"] = rig.mAssembler.miAddress;
}
BENCHMARK(GenerationRun)->Arg(0)->Arg(4096)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
