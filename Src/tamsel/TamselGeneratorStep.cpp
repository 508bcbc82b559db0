// The generation driver's module step hook. Until generation is built, a generator run
// only ends itself at step 7: the frame is destroyed and the process exits with 0.
#include "framework/ModuleStep.h"
#include "app/CommandLine.h"
#include "app/TheFrame.h"

void TamselGeneratorStep(TheFrame* frame, int step)
{
    if (step == 7 && CommandLine::IsGeneratorMode())
        frame->Destroy();
}
