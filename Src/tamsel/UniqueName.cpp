#include "tamsel/UniqueName.h"

#include "framework/Latin1.h"
#include "framework/TextUtils.h"
#include "tamsel/HdlSpelling.h"
#include "tamsel/HdlTexts.h"

wxString UniqueNameProblem(const wxString& uniqueName, bool vhdl)
{
    const wxString refused = "-UniqueName \"" + TextUtils::Quoted(uniqueName) + "\" is refused: ";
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
            return refused + (vhdl ? "the VHDL name \"" : "the Verilog name \"") + Latin1ToWx(TextUtils::Quoted(bytes)) + "\" " +
                   Latin1ToWx(fault) + ".";
    }
    return wxString();
}
