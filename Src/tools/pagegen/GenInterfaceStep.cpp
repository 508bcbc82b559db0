/*
 * Holds the generator's file paths and sets them only when the step hook runs with step 4; other
 * steps leave them unchanged.
 */
#include "tools/pagegen/GenInterfaceStep.h"
#include "tamsel/PathHelpers.h"

wxString gsYamlPath;
wxString gsTemplateCppPath;
wxString gsTemplateHPath;
wxString gsPageCppPath;
wxString gsPageHPath;

void GenInterfaceStep(TheFrame*, int step)
{
    if (step != 4)
        return;
    // The description takes a relative path through AssignFilePath; the page files take bare names
    // through AssignSrcFilePath.
    AssignFilePath(gsYamlPath, "../Src/Tamsel.Yaml");
    AssignSrcFilePath(gsTemplateCppPath, "TemplatePage.cpp");
    AssignSrcFilePath(gsTemplateHPath, "TemplatePage.h");
    AssignSrcFilePath(gsPageCppPath, "TamselPage.cpp");
    AssignSrcFilePath(gsPageHPath, "TamselPage.h");
}
