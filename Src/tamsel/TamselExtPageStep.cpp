// The core-parameter page's module step hook: at step 3 it creates the one page and lays it
// out in the frame's page book.
#include "app/TheFrame.h"
#include "framework/GuiBuilder.h"
#include "framework/ModuleStep.h"
#include "tamsel/TamselPage.h"

void TamselExtPageStep(TheFrame* frame, int step)
{
    if (step != 3 || !frame->mpBuilder)
        return;
    // The frame holds change events back (gbGuiReady) until its whole layout stands.
    (new TamselExtPage)->LayoutPage(*frame->mpBuilder);
}
