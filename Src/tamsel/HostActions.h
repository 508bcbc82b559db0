#pragma once
// The host actions: the pages' values to the host, from the host, and into the offline
// host's table; the window title under a host; the stringified HDL templates. The pages
// come in as HostPages, so the logic runs without windows.

#include <functional>
#include <vector>

#include <wx/string.h>

class Shuttle;
class ShuttleStrings;
struct TgiWriteOutcome;

// A page whose values travel to and from the host: its shuttle exchange and how it shows
// freshly stored values in its controls.
struct HostPage
{
    std::function<void(Shuttle&)> mExchange;
    std::function<void()> mShowValues;
};
// In exchange order: the core-parameter page, then the program page.
using HostPages = std::vector<HostPage>;

// The pages' values as rows of the offline host's table (gTgiDataTable).
void InitialisePagesTgiData(const HostPages& pages);
// The pages' values to every host parameter of the same name.
TgiWriteOutcome WritePagesToTgi(const HostPages& pages);
// What a write-back that met a host failure did, for the user: which values were not
// written and that the others were, or, once the host was lost, which were written before.
wxString WriteBackConsequence(const TgiWriteOutcome& outcome);
// The host's parameters into the pages by name; the controls show them, with change
// handling held back (gbGuiReady) meanwhile. After a failed host call the pages keep
// their values; so they do when the instance holds none of the pages' parameters (it is
// another component's), which fails the run.
void ReadPagesFromTgi(const HostPages& pages);
// The rows' values into the pages by name, shown as ReadPagesFromTgi shows the host's. The
// rows' values are gone before the pages show theirs: a value may be long.
void StorePagesValues(ShuttleStrings& rows, const HostPages& pages);

// "Configuring <core> (<VLNV_N> <VLNV_Ver>)" where <core> is the unique name between its
// first and its last "_"; "" when there is no such part (the title stays as it is).
wxString HostFrameTitle(const wxString& uniqueName, const wxString& vlnvName, const wxString& vlnvVersion);

// A file made from others ("--: Wrap Tms", "Do: Stringify"): the sources' texts, each read
// whole, made into the target's text, which is written whole. Nothing is written unless every
// source was read. "" when the target was written; else why not, naming the file (a source by
// its ResolvedPath).
wxString WriteFromSources(const std::vector<wxString>& sources, const wxString& target,
                          const std::function<wxString(const std::vector<wxString>& texts)>& make);

// The text as the body of C string literals, one wxString literal per line joined by "+".
wxString StringifyText(const wxString& text);
// The template header's text from the four HDL sources.
wxString StringifyTemplates(const wxString& vlogInstructions, const wxString& vhdlInstructions,
                            const wxString& vlogAcmTable, const wxString& vhdlAcmTable);
