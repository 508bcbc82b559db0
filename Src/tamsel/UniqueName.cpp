#include "tamsel/UniqueName.h"

#include "framework/Latin1.h"
#include "framework/OptionTexts.h"
#include "framework/TextUtils.h"
#include "tamsel/HdlSpelling.h"
#include "tamsel/HdlTexts.h"
#include "tamsel/MemoryGeometry.h"
#include "tamsel/PathHelpers.h"

#include <algorithm>
#include <iterator>

namespace {

wxString Quoted(const wxString& text)
{
    return "\"" + TextUtils::Quoted(text) + "\"";
}

// The longest name of a file that a run writes into the work folder from the unique name
// alone: the images' names end in fixed texts, the longest a RAM block's of the largest store.
wxString LongestFileName(const wxString& uniqueName)
{
    const MemoryGeometry largest = LargestRamGeometry();
    const wxString names[] = {
        SdcFileName(uniqueName),
        RamBlockFileName(uniqueName, largest.miBlockRows - 1, largest.miBlockColumns - 1),
        RamFileName(uniqueName),
        NvmHexFileName(uniqueName),
        NvmMemFileName(uniqueName),
        CArrayFileName(uniqueName),
    };
    return *std::max_element(std::begin(names), std::end(names),
                             [](const wxString& a, const wxString& b) { return a.length() < b.length(); });
}

// "" when the file name fits the limit; else why it does not, after "is refused: ".
wxString TooLong(const wxString& fileName, long limit)
{
    // One byte a character: the names are single-byte text.
    if (static_cast<long>(fileName.length()) <= limit)
        return wxString();
    return "the file name " + Quoted(fileName) + " would be " + std::to_string(fileName.length()) +
           " bytes long; the work directory's file system takes at most " + std::to_string(limit) + ".";
}

} // namespace

wxString SdcFileName(const wxString& uniqueName)
{
    return uniqueName + "TAMSEL.sdc";
}

wxString ComponentFileName(const wxString& uniqueName, const wxString& coreName)
{
    // The host names the component: its name must not lead the file out of the folder.
    return uniqueName + SafeFileNameComponent(coreName) + ".cxf";
}

wxString UniqueNameProblem(const HostParameterLookup& run, bool vhdl)
{
    const wxString uniqueName = run("UniqueName");
    if (uniqueName.empty())
        return NoValueRefusal("UniqueName", false);
    const wxString refused = RefusalStart("UniqueName", uniqueName);
    const size_t slash = uniqueName.find_first_of("/\\");
    if (slash != wxString::npos)
        return refused + "it holds '" + uniqueName[slash] +
               "', so the files named after it would not lie in the work directory.";
    for (const wxString& name : HdlNamesOf(vhdl, uniqueName)) {
        const std::string bytes = WxToLatin1(name);
        std::string fault = HdlIdentifierFault(vhdl, bytes);
        if (fault.empty() && bytes.size() > kMaxHdlIdentifierLength)
            fault = "is longer than the " + std::to_string(kMaxHdlIdentifierLength) +
                    " characters the HDL tools take";
        if (!fault.empty())
            return refused + (vhdl ? "the VHDL name " : "the Verilog name ") + Quoted(name) + " " +
                   Latin1ToWx(fault) + ".";
    }
    const long limit = FileNameLimit(run("WorkDirectory"));
    const wxString uniqueNameTooLong = TooLong(LongestFileName(uniqueName), limit);
    if (!uniqueNameTooLong.empty())
        return refused + uniqueNameTooLong;
    // Every name of the unique name's own fits: a component file name too long is the core
    // name's doing.
    const wxString coreName = run("VLNV_N");
    const wxString coreNameTooLong = TooLong(ComponentFileName(uniqueName, coreName), limit);
    if (!coreNameTooLong.empty())
        return "The host's core name " + Quoted(coreName) + " is refused: " + coreNameTooLong;
    return wxString();
}
