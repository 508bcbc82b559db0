#pragma once
// The unique name of a run prefixes the generated modules' names and the names of files in
// the work directory. A name that would make an HDL name the tools refuse, or a file outside
// the work directory, is refused before anything is written.

#include <wx/string.h>

// Why the unique name is refused for the language, as one sentence that names it; "" when it
// is not: it holds '/' or '\', or one of the names the language's texts make of it
// (HdlNamesOf) is no identifier of the language or is longer than the tools take.
wxString UniqueNameProblem(const wxString& uniqueName, bool vhdl);
