// The program and analysis pages' module step hook: the pages are made at step 3, in the
// frame's page book.
#include "app/TheFrame.h"
#include "framework/GuiBuilder.h"
#include "framework/ModuleStep.h"
#include "tamsel/TamselProgramPage.h"

void TamselProgramPageStep(TheFrame* frame, int step)
{
    if (step != 3 || !frame->mpBuilder)
        return;
    TamselProgramPage* page = new TamselProgramPage;
    page->LayoutPage(*frame->mpBuilder);
}
