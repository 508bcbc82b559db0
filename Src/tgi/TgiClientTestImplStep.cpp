// The offline TGI client's module step hook; it does nothing until that client is built.
#include "framework/ModuleStep.h"

void TgiClientTestImplStep(TheFrame*, int)
{
}
