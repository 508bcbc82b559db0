// The TGI parameter shuttle's module step hook; it does nothing until the shuttle is built
// (at step 5 it will delete the TGI client).
#include "framework/ModuleStep.h"

void ShuttleTgiStep(TheFrame*, int)
{
}
