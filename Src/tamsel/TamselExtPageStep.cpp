// The core-parameter page's module step hook; it does nothing until that page is built.
#include "framework/ModuleStep.h"

void TamselExtPageStep(TheFrame*, int)
{
}
