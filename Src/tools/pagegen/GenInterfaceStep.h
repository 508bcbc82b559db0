#pragma once
// The page-code generator's file paths, prepared by its module step hook at step 4.

#include "framework/ModuleStep.h"

#include <wx/string.h>

extern wxString gsYamlPath;        // the page description (relative, as written)
extern wxString gsTemplateCppPath; // the template page's source
extern wxString gsTemplateHPath;   // the template page's header
extern wxString gsPageCppPath;     // the generated page's source
extern wxString gsPageHPath;       // the generated page's header
