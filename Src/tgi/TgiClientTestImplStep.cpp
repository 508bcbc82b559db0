// The offline TGI client's module step hook: its table can be dumped from the "&Test" menu.
#include "app/TheFrame.h"
#include "tgi/TgiClientTestImpl.h"

void TgiClientTestImplStep(TheFrame* frame, int step)
{
    if (step == 1)
        frame->AddCommand("Log: Tgi Data", DumpTgiData);
}
