// The tooling side's module step hook: the host actions and developer commands, then, in a
// generator run, the run itself, the component file and the end of the run.
#include "framework/ModuleStep.h"
#include "app/CommandLine.h"
#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "tamsel/HostActions_ui.h"

void TamselGeneratorStep(TheFrame* frame, int step)
{
    HostActionsStep(frame, step);
    if (step == 7 && CommandLine::IsGeneratorMode())
    {
        // A component file that could not be written fails the run.
        if (!GenCxf())
            TheApp::mnExitCode = 1;
        frame->Destroy();
    }
}
