/*
 * Moves the pages' values between the pages and the host through a ShuttleTgi, puts a failed
 * write-back into words for the user, derives the frame title and writes files made from others.
 * Each host action makes its own shuttle and runs every page's mExchange on it in list order
 * before it initialises, writes or reads. A read checks the host's failure state and the
 * instance's parameter names before StorePagesValues stores the values and shows them.
 * WriteFromSources, StringifyText and StringifyTemplates make the template header and the wrapped
 * text.
 */
#include "tamsel/HostActions.h"

#include "framework/CharFuncs.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "framework/PageRegistry.h"
#include "tgi/ShuttleTgi.h"

#include <cerrno>

namespace
{
void CollectPages(ShuttleTgi& shuttle, const HostPages& pages)
{
    for (const HostPage& page : pages)
    {
        // Both fields are set before every page's exchange, whatever the page before left in them.
        shuttle.mbStoreInVariables = false;
        shuttle.mHostId = "-1";
        page.mExchange(shuttle);
    }
}

// Whether the host's rows hold any of the pages' parameters: an instance of another
// component holds none of them.
bool HoldsAPageParameter(const ShuttleTgi& host, const HostPages& pages)
{
    ShuttleTgi own;
    // The pages' names are collected on a fresh shuttle; one shared name is enough.
    CollectPages(own, pages);
    for (const wxString& name : host.mNames)
        if (own.mNames.Index(name) != wxNOT_FOUND)
            return true;
    return false;
}
} // namespace

void InitialisePagesTgiData(const HostPages& pages)
{
    ShuttleTgi shuttle;
    CollectPages(shuttle, pages);
    shuttle.InitialiseTgiData();
}

TgiWriteOutcome WritePagesToTgi(const HostPages& pages)
{
    ShuttleTgi shuttle;
    CollectPages(shuttle, pages);
    shuttle.mbStoreInVariables = true;
    return shuttle.WriteToTgi();
}

wxString WriteBackConsequence(const TgiWriteOutcome& outcome)
{
    const auto list = [](const wxArrayString& names) {
        wxString text;
        for (const wxString& name : names)
            text += (text.empty() ? "" : ", ") + name;
        return text;
    };
    // The lost-host text is used only when some value was written or is unconfirmed; otherwise one
    // of the two general texts below is given.
    if (outcome.mbHostLost && !(outcome.mWritten.empty() && outcome.msUnconfirmed.empty()))
    {
        wxString text;
        if (!outcome.mWritten.empty())
            text += "Written before the host was lost: " + list(outcome.mWritten) + ". ";
        if (!outcome.msUnconfirmed.empty())
            text += "The host was lost while " + outcome.msUnconfirmed +
                    " was written; whether it took it is not known. ";
        return text + "No other value was written.";
    }
    if (outcome.mWritten.empty())
        return "The values were not written to the host.";
    return "Not written to the host: " + list(outcome.mRefused) + ". The other values were written.";
}

void ReadPagesFromTgi(const HostPages& pages)
{
    ShuttleTgi shuttle;
    shuttle.mbStoreInVariables = false;
    shuttle.ReadFromTgi();
    // The failure check comes before the name check, so a partial answer is never taken for
    // another component's instance.
    if (!TgiHostFailure().empty())
        return; // the pages keep their defaults: what was read is not the host's whole answer
    if (!HoldsAPageParameter(shuttle, pages))
    {
        RefuseTgiConfiguredInstance("has none of the core's parameters");
        return;
    }
    StorePagesValues(shuttle, pages);
}

void StorePagesValues(ShuttleStrings& rows, const HostPages& pages)
{
    for (const HostPage& page : pages)
    {
        rows.mbStoreInVariables = true;
        page.mExchange(rows);
    }
    // The rows' values are cleared after storing and before any page shows its values.
    rows.mValues.Clear();
    gbGuiReady = false;
    for (const HostPage& page : pages)
        if (page.mShowValues)
            page.mShowValues();
    gbGuiReady = true;
}

wxString HostFrameTitle(const wxString& uniqueName, const wxString& vlnvName, const wxString& vlnvVersion)
{
    // For example, "top_my_core_0" gives rest "my_core_0" and a last "_" at 7, so the core is
    // "my_core". If rest starts with its last "_" (last is 0), there is no core and the title is
    // "".
    const int first = uniqueName.Find('_');
    if (first == wxNOT_FOUND)
        return wxString();
    const wxString rest = uniqueName.Mid(first + 1);
    const int last = rest.Find('_', true);
    if (last == wxNOT_FOUND || last == 0)
        return wxString();
    return "Configuring " + rest.Left(last) + " (" + vlnvName + " " + vlnvVersion + ")";
}

wxString WriteFromSources(const std::vector<wxString>& sources, const wxString& target,
                          const std::function<wxString(const std::vector<wxString>& texts)>& make)
{
    std::vector<wxString> texts;
    for (const wxString& source : sources)
    {
        std::string bytes;
        if (!ReadFileBytes(source, bytes))
        {
            // Named in full: the Test menu's sources are relative to the current folder.
            const int reason = errno;
            const std::string shown = ResolvedPath(WxToLatin1(source));
            errno = reason;
            return SystemError("read", shown);
        }
        texts.push_back(Latin1ToWx(bytes));
    }
    wxString error;
    // make runs only after every source was read.
    return CharFuncs::WriteTextFile(target, make(texts), error) ? wxString() : error;
}

wxString StringifyText(const wxString& text)
{
    wxString result = text;
    result.Replace("\"", "\\\"");
    // Each line feed ends the literal with \n, closes it with ")+" and opens a new wxString(" on
    // the next line, so "a\nb" becomes a\n")+, a line break, then wxString("b.
    result.Replace("\n", "\\n\")+\nwxString(\"");
    return result;
}

wxString StringifyTemplates(const wxString& vlogInstructions, const wxString& vhdlInstructions,
                            const wxString& vlogAcmTable, const wxString& vhdlAcmTable)
{
    wxString text = "// This file can be recreated automatically from the RTL source code\n"
                    "// Use the stringify menu item with the configurator in debug mode.\n";
    const wxString sources[] = {vlogInstructions, vhdlInstructions, vlogAcmTable, vhdlAcmTable};
    // The selections 0 to 3 follow the parameters' order: the Verilog and VHDL instructions, then
    // the Verilog and VHDL ACM tables.
    for (int select = 0; select < 4; ++select)
        text += wxString::Format("if( iSelect==%d ) return\nwxString(\"", select) + StringifyText(sources[select]) +
                "\\n\");\n\n";
    return text;
}
