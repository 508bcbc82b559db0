#pragma once
// The environment's variables as their bytes (framework/Latin1.h), and the %NAME% form that
// paths from the command line name them by.

#include <wx/string.h>

// The environment variable's value as its bytes; false when it is not set.
bool GetEnvironmentValue(const wxString& name, wxString& value);

// Replaces every %NAME% whose variable is set by its value; others stay as written. "%%"
// names nothing: its first sign stays, and its second may open a name.
wxString ExpandPercentVariables(const wxString& text);
// The name of the first %NAME% of the text, read as ExpandPercentVariables reads them, whose
// variable is set but empty; "" when there is none.
wxString FirstEmptyPercentVariable(const wxString& text);
