// The tooling side's module step hook: the host actions and developer commands, the
// "Generation" page at step 3, then, in a generator run, the run itself, the component file
// and the end of the run. A file that could not be written ends the process with 1.
#include "framework/ModuleStep.h"
#include "app/CommandLine.h"
#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "tamsel/HostActions_ui.h"
#include "tamsel/TamselGenerator_page.h"

void TamselGeneratorStep(TheFrame* frame, int step)
{
    HostActionsStep(frame, step);
    if (step == 3)
        AddGeneratorPage(frame);
    if (step == 7 && CommandLine::IsGeneratorMode())
    {
        const bool generated = RunGeneration(CommandLine::IsVhdl());
        const bool announced = GenCxf();
        if (!generated || !announced)
            TheApp::mnExitCode = 1;
        frame->Destroy();
    }
}
