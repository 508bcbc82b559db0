#pragma once
// What the script engine needs of a page: its rule text and its controls, reached by
// parameter name. Pages implement it; the engine stays free of windows.

#include <wx/string.h>

class ScriptPage
{
public:
    virtual ~ScriptPage() = default;

    // The rule text that ScriptEngine::Run executes.
    virtual wxString GetValidationScript() const = 0;
    // The control's value as text, or "NOVALUE" when the page has no such control.
    virtual wxString GetControlValue(const wxString& name) = 0;
    // The control id of the parameter, or -1.
    virtual int GetParamId(const wxString& name) const = 0;
    // Whether a control window of the parameter exists (BasePage::GetParamWindow is not null).
    virtual bool HasParamWindow(const wxString& name) const = 0;
    // Enables or disables the parameter's control (only called when HasParamWindow holds).
    virtual void EnableParam(const wxString& name, bool enable) = 0;
    // A validation report for the control with this id, passing (ok) or failing with message.
    virtual void SetValidation(bool ok, int id, const wxString& message) = 0;
};
