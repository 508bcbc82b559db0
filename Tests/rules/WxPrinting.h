#pragma once
// Readable wxString values in test failure output (found by GoogleTest through lookup).

#include <ostream>
#include <wx/string.h>

void PrintTo(const wxString& text, std::ostream* os);
