// The tooling side's module step hook: the host actions and developer commands, the
// "Generation" page at step 3, then, in a generator run, the run itself, the component file
// and the end of the run. A host that failed ends the process with 3, and nothing is written
// when that is known before the first file; a refused unique name (nothing written), a file
// that could not be written (the component file then left as it was), a work folder not
// taken (nothing written), or files written from an invalid configuration end it with 1.
#include "framework/ModuleStep.h"
#include "app/CommandLine.h"
#include "app/TheFrame.h"
#include "framework/ExitStatus.h"
#include "tamsel/HostActions_ui.h"
#include "tamsel/TamselGenerator_page.h"
#include "tgi/ShuttleTgi.h"

void TamselGeneratorStep(TheFrame* frame, int step)
{
    HostActionsStep(frame, step);
    if (step == 3)
        AddGeneratorPage(frame);
    if (step == 7 && CommandLine::IsGeneratorMode() && !frame->mbRunEnded)
    {
        // The run holds the work folder until its outcome goes: the component file joins it.
        const GenerationOutcome run = RunGeneration(CommandLine::IsVhdl());
        const bool announced =
            !run.WroteNothing() && GenCxf(run ? CxfOccasion::AfterWholeRun : CxfOccasion::AfterPartialRun);
        if (!TgiHostFailure().empty())
            SetRunExitStatus(kExitHostFailure); // told in its one line as the run ends
        else
        {
            PrintGenerationProblems(run);
            if (!run || !announced || !run.msInvalidReason.empty())
                SetRunExitStatus(kExitFailed);
        }
        frame->Destroy();
    }
}
