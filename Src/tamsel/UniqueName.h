#pragma once
// The unique name of a run prefixes the generated modules' names and the names of files in
// the work directory. A name that would make an HDL name the tools refuse, a file outside
// the work directory, or a file name longer than the work directory's file system takes is
// refused before anything is written.

#include "tamsel/TamselParameters.h"

#include <wx/string.h>

// The constraints file: unique name + "TAMSEL.sdc".
wxString SdcFileName(const wxString& uniqueName);
// The component file: unique name + the host's core name as one safe file-name component
// (SafeFileNameComponent) + ".cxf".
wxString ComponentFileName(const wxString& uniqueName, const wxString& coreName);

// Why the run's unique name ("UniqueName") is refused for the language, as one sentence that
// names it; "" when it is not: it is empty (given without a value, which the command line's
// refusal tells the way it was left out; here "it has no value."), it holds '/' or '\', or
// one of the names the language's texts make of it (HdlNamesOf) is no identifier of the
// language or is longer than the tools take, or the longest file name a run can write from it
// (a RAM block image of the largest store) is longer than FileNameLimit of the run's
// "WorkDirectory". When only the component file's name, with the host's core name ("VLNV_N"),
// is too long, the sentence names the core name instead.
wxString UniqueNameProblem(const HostParameterLookup& run, bool vhdl);
