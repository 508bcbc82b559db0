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

    // Every option that the program reads takes a value ("url" tells its own: without one it
    // is a host that cannot be reached). One given without a value (the last argument, only
    // "" after it, or a key after it, as a value never begins with "-") counts as not given,
    // but for three: "-FamilyInteger" followed by a key (as in "-FamilyInteger -3") makes the
    // configuration invalid, since the caller gave a value the line cannot carry, and
    // "-UniqueName" and "-WorkDirectory" refuse the run. Under a host, "-DesignName" and
    // "-InstanceName" leave the instance unknown, which the host side tells. A key given
    // twice counts by its first entry.

    // The options that count as not given, each in its line (NoValueNote), in the order given.
    wxArrayString NoValueNotes() const;
    // "-FamilyInteger has no value (a value never begins with "-")." when it is followed by a
    // key; else "".
    wxString NoValueProblem() const;
    // "" when the configuration can take what the command line gives; else NoValueProblem,
    // or the first number of the command line ("FamilyInteger") that is no whole number
    // (ReadWholeNumber, strict), told as a host value's is, quoted by its start
    // (TextUtils::Quoted): "-FamilyInteger 5x is not a whole number."
    wxString ValueProblem() const;
    // The first option that refuses the run, in the order given: "-UniqueName "" is refused:
    // it has no value.", or a work directory with a %NAME% whose variable is set but empty,
    // whatever stands around it (which would name another folder than the one meant: "%E%/"
    // the root): "-WorkDirectory "%E%/" is refused: the variable E is empty."; "" when none
    // does. A variable that is not set stays as written.
    wxString Refusal() const;
    // "-DesignName has no value" (OptionWithoutValue) when the option was given without
    // one; else "".
    wxString OptionWithoutValue(const wxString& key) const;

    // Sets "VLNV_N" to "Tamsel" and, under a host, the four VLNV keys from the host's answer.
    void ReadHostVlnv();

    const wxArrayString& Keys() const { return mKeys; }
    const wxArrayString& Values() const { return mValues; }

private:
    int Find(const wxString& key) const;
    bool ProgramNameIs(const char* upperName) const;
    // The entry given without a value that the option's lookups use, or -1.
    int WithoutValue(const wxString& key) const;
    // The first variable, set but empty, that entry i names when it is a path; else "".
    wxString EmptyVariable(size_t i) const;

    wxArrayString mKeys;
    wxArrayString mValues;
    std::vector<bool> mFollowedByKey; // by entry: no value, as a key came straight after it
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
// first use. In between, an unattended run writes its NoValueNotes on stderr, one a line.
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
