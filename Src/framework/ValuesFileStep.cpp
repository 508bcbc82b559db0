// The parameter-values file's module step hook. The values file is not built yet; its
// default path is set here at step 4 once it is.
#include "framework/ModuleStep.h"

void ValuesFileStep(TheFrame*, int)
{
}
