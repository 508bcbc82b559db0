// The TGI parameter shuttle's module step hook: the TGI client goes with the frame.
#include "framework/ModuleStep.h"
#include "tgi/ShuttleTgi.h"

void ShuttleTgiStep(TheFrame*, int step)
{
    if (step == 5)
        DeleteTgiClient();
}
