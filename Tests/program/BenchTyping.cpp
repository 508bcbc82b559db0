// Typing into long programs with "Analyze program as I type" ticked: in the hidden main frame
// with its real pages, each key reaches the program editor as a key event and is timed until
// the refresh it starts is done (both passes with the three line generators, the analysis,
// the core-parameter page's rules and marks). Per key the median CPU and wall times are the
// counters "cpu_ms" and "wall_ms". A second case times the work of a generator run after
// start-up: the host's values into the pages, the validation and the run writing every file.
//
// Needs a display: xvfb-run -a build/bench/bench_typing

#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "framework/AssertHandler.h"
#include "framework/CommandLineStore.h"
#include "framework/ExitStatus.h"
#include "framework/Latin1.h"
#include "framework/Shuttle.h"
#include "support/GeneratedProgram.h"
#include "support/GuiTestSupport.h"
#include "tamsel/AssemblerMarkUp.h"
#include "tamsel/HostActions.h"
#include "tamsel/HostActions_ui.h"
#include "tamsel/TamselGenerator_page.h"
#include "tamsel/TamselPage.h"
#include "tamsel/TamselProgramPage.h"
#include "widgets/ExtEditCtrl.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <stdlib.h>
#include <vector>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>

namespace {

// The core parameters and the program as a host's values arrive: the pages' own values with
// the instruction store chosen, through every page's exchange, then shown in the controls.
void LoadValues(const std::string& program, int instructions, int insMode)
{
    TamselPage& parameters = *gTamselPage;
    const wxArrayString& sizes = parameters.mICWIDTHChoices;
    parameters.miICWIDTH = static_cast<int>(sizes.size()) - 1;
    for (size_t i = 0; i < sizes.size(); ++i)
        if (wxAtoi(sizes[i]) >= instructions) {
            parameters.miICWIDTH = static_cast<int>(i);
            break;
        }
    parameters.miINSMODE = insMode;
    const HostPages pages = CurrentHostPages();
    ShuttleStrings rows; // collecting
    for (const HostPage& page : pages)
        page.mExchange(rows);
    rows.SetValue("TMSCODE", Latin1ToWx(program));
    StorePagesValues(rows, pages);
}

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double WallMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// One key as the toolkit delivers it to the focused editor, and what it sets off. Kept out
// of line so that an instruction count can be limited to it
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*DeliverKey*').
[[gnu::noinline]] void DeliverKey(ExtEditCtrl& editor, int key)
{
    wxKeyEvent event(wxEVT_CHAR);
    event.SetEventObject(&editor);
    event.m_keyCode = key;
    event.m_uniChar = static_cast<wxChar>(key);
    editor.GetEventHandler()->ProcessEvent(event);
    wxTheApp->ProcessPendingEvents();
}

// A new statement typed below the middle line, then taken back: the text is the same after
// every round, and the keys pass through lines with and without a message.
const int kRound[] = {WXK_RETURN, 'N', 'O', 'P', WXK_BACK, WXK_BACK, WXK_BACK, WXK_BACK};
constexpr int kRoundKeys = sizeof kRound / sizeof kRound[0];

void TypeKeys(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    const std::string program = GenerateProgram(lines);
    LoadValues(program, 1 << 16, 0);
    LoadValues(program, gAssemblerMarkUp.miAddress, 0); // a store that holds the program
    ExtEditCtrl& editor = *gTamselProgramPage->mpEditor;
    editor.mbMarkUpOn = true;
    editor.SetCaret(editor.mLineStarts[lines / 2 + 1] + 1); // the end of the middle line
    for (int key : kRound)
        DeliverKey(editor, key); // the first round warms up

    std::vector<double> cpu;
    std::vector<double> wall;
    int next = 0;
    for (auto _ : state) {
        const double cpu0 = CpuMs();
        const double wall0 = WallMs();
        DeliverKey(editor, kRound[next]);
        cpu.push_back(CpuMs() - cpu0);
        wall.push_back(WallMs() - wall0);
        next = (next + 1) % kRoundKeys;
    }
    while (next != 0) { // back to the program as it was
        DeliverKey(editor, kRound[next]);
        next = (next + 1) % kRoundKeys;
    }
    if (WxToLatin1(editor.mText) != program)
        state.SkipWithError("the keys did not give the program back");
    state.counters["cpu_ms"] = Median(cpu);
    state.counters["wall_ms"] = Median(wall);
    state.counters["words"] = gAssemblerMarkUp.miAddress;
    state.counters["messages"] = gAssemblerMarkUp.mbNoLineMessage ? 0 : 1;
}
BENCHMARK(TypeKeys)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(10000)
    ->Iterations(5 * kRoundKeys)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// A fresh work directory for the generator runs, removed at the end.
class WorkDirectory
{
public:
    WorkDirectory()
    {
        char pattern[] = "/tmp/tamsel-bench-XXXXXX";
        const char* made = mkdtemp(pattern);
        mPath = made ? made : "";
    }
    ~WorkDirectory()
    {
        if (!mPath.empty())
            wxFileName::Rmdir(mPath, wxPATH_RMDIR_RECURSIVE);
    }
    const wxString& Path() const { return mPath; }

private:
    wxString mPath;
};

// range(0): instruction words (0: the program "HALT"); range(1): 1 for VHDL, 0 for Verilog.
void GeneratorRun(benchmark::State& state)
{
    const int words = static_cast<int>(state.range(0));
    const bool vhdl = state.range(1) != 0;
    const std::string program = words ? GenerateProgramOfWords(words) : "HALT";
    WorkDirectory work;
    if (work.Path().empty()) {
        state.SkipWithError("no work directory");
        return;
    }
    CommandLineStore& commandLine = TheCommandLineStore();
    commandLine.SetParam("WorkDirectory", work.Path() + "/");
    commandLine.SetParam("UniqueName", "bench_");
    constexpr int kInsModeSoft = 1; // the memory images of RAM blocks
    bool written = true;
    for (auto _ : state) {
        LoadValues(program, std::max(words, 8), kInsModeSoft);
        gTamselPage->UpdateAll();
        written = RunGeneration(vhdl) && written;
    }
    commandLine.SetParam("WorkDirectory", "");
    if (!written)
        state.SkipWithError("a file was not written");
    state.counters["words"] = gAssemblerMarkUp.miAddress;
}
BENCHMARK(GeneratorRun)
    ->Args({0, 1})
    ->Args({4096, 1})
    ->Args({4096, 0})
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!StartToolkitWithoutMainLoop(argv[0]))
        return 1;
    InstallStderrAssertHandler();
    SetRunExitStatus(kExitStartUpFailed);
    if (!CreateMainFrame() || !gTamselPage || !gTamselProgramPage) {
        std::fprintf(stderr, "the main frame or its pages were not made\n");
        return 1;
    }
    SetRunExitStatus(kExitDone);
    gpTheFrame->Hide();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gpTheFrame->Destroy();
    wxTheApp->ProcessIdle();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
