// The tooling side's module step hook: the host actions and developer commands, the
// "Generation" page at step 3, then, in a generator run, the run itself, the component file
// and the end of the run. A host that failed ends the process with 3, and nothing is written
// when that is known before the first file; a refused unique name (nothing written), a file
// that could not be written, a work folder that another run held past the wait (nothing
// written), or files written from an invalid configuration end it with 1.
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
        const bool generated = RunGeneration(CommandLine::IsVhdl());
        TamselGenerator& generator = *TamselGenerator::Get();
        const bool announced = !generator.mbHostLost && generator.msUniqueNameProblem.empty() &&
                               generator.msWorkFolderBusy.empty() && GenCxf();
        generator.ReleaseWorkFolder(); // the component file belongs to the run
        if (!TgiHostFailure().empty())
            SetRunExitStatus(kExitHostFailure); // told in its one line as the run ends
        else
        {
            PrintGenerationProblems();
            if (!generated || !announced || !generator.msInvalidReason.empty())
                SetRunExitStatus(kExitFailed);
        }
        frame->Destroy();
    }
}
