// The program and analysis pages' module step hook; it does nothing until they are built.
#include "framework/ModuleStep.h"

void TamselProgramPageStep(TheFrame*, int)
{
}
