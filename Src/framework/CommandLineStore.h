#pragma once
// The program's one store of run parameters: key and value pairs from the command line,
// completed with defaults and, under a host, with the configured instance's vendor,
// library, name and version. Display-free; the "CLI" page (app/CommandLine) shows it.
//
// Keys are case-sensitive; duplicates stay in the list and every lookup uses the first.
// An absent key reads as "".

#include <map>
#include <string>
#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

class CommandLineStore
{
public:
    // Parses an argument vector (args[0] is the program's path): "-key value" pairs. An
    // absent "UniqueName" is "some_module_name_".
    void Parse(const wxArrayString& args);

    wxString Param(const wxString& key) const;
    void SetParam(const wxString& key, const wxString& value);

    bool IsGeneratorMode() const;
    bool IsValidatorMode() const;
    // A generator or validator run: nobody watches it, so it answers and reports on stderr.
    bool IsUnattended() const;
    bool IsVhdl() const;
    // A run under a host: "url" has a value, or the command line gave "-url" without one
    // (a host that cannot be reached, never the offline client).
    bool HasHostUrl() const;

    // "" when every option that the program reads was given with a value (but "url", which
    // tells its own) and every number of the command line ("FamilyInteger") is absent or a
    // whole number (ReadWholeNumber, strict). Else the first option given without one, in
    // the order given: "-HDL has no value (a value never begins with "-")." (as "-3" starts a
    // key of its own, "-FamilyInteger -3" gives the option none); then the first number that
    // is none, as a host value's is told, quoted by its start (TextUtils::Quoted):
    // "-FamilyInteger 5x is not a whole number."
    wxString ValueProblem() const;
    // Why an option reads as given without a value, in every line that tells it.
    static constexpr const char* kNoValueReason = "a value never begins with \"-\"";

    // Sets "VLNV_N" to "Tamsel" and, under a host, the four VLNV keys from the host's answer.
    void ReadHostVlnv();

    const wxArrayString& Keys() const { return mKeys; }
    const wxArrayString& Values() const { return mValues; }

private:
    int Find(const wxString& key) const;
    bool ProgramNameIs(const char* upperName) const;

    wxArrayString mKeys;
    wxArrayString mValues;
    bool mbHostUrlWithoutValue = false;
};

// The host's answer for the configured instance: its VLNV ids in list order (vendor,
// library, name, version), or an empty list. The host side installs the reader; without
// one the store keeps its defaults.
using HostVlnvReader = std::vector<wxString> (*)(const CommandLineStore& params);
HostVlnvReader SetHostVlnvReader(HostVlnvReader reader);

// The program's own argument vector, kept as bytes (single-byte text) by the program's
// main before the toolkit starts; without it the toolkit's copy is used.
void SetProgramArguments(int argc, char** argv);
wxArrayString ProgramArguments();
// The copy of the kept arguments that the toolkit gets, with every byte above 127 made '?':
// the toolkit reads its copy in the locale's encoding and warns about, and drops, an
// argument that it cannot convert, although the program reads that argument from the bytes.
std::vector<std::string> ToolkitArguments();

// The one store: parsed from the program's arguments, then completed by ReadHostVlnv, on
// first use.
CommandLineStore& TheCommandLineStore();

// A second argument store, from key to value; nothing in the program reads one.
class ArgumentMap
{
public:
    ArgumentMap(int argc, char** argv);
    std::string Get(const std::string& key) const;

private:
    std::map<std::string, std::string> mValues;
};

// The client number written to the debug log by the About box.
int GetClientNumber();
