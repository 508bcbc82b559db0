// The parameter-values file's module step hook: at step 4 the default path is set; the
// load and save commands are carried by no menu.
#include "framework/ModuleStep.h"
#include "framework/ValuesFile_ui.h"
#include "tamsel/PathHelpers.h"

void ValuesFileStep(TheFrame*, int step)
{
    if (step == 4)
        AssignFilePath(gsValuesPath, kDefaultValuesPath);
}
