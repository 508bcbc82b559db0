#pragma once
// The named "$" variables that the validation rules read. The script engine keeps them;
// the assembler and the analysis publish into them through this interface, so they can
// run (and be tested) without an engine.

#include <wx/string.h>

class ScriptVariables
{
public:
    virtual ~ScriptVariables() = default;
    // Adds the variable or replaces its value; names are case-sensitive.
    virtual void SetVariable(const wxString& name, const wxString& value) = 0;
};
