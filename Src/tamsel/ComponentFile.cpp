/*
 * Builds and writes the component file of a generation run. WriteCxf expands %NAME% variables in
 * the work directory and creates the component. It then calls AddCxfFileSets once for each of the
 * flags 2, 4 and 8; each call adds one view and fills that view's file set with every written file
 * whose flag word shares a bit with the flag. The host is told about the file only after the write
 * succeeds.
 */
#include "tamsel/ComponentFile.h"

#include "framework/EnvironmentVariables.h"
#include "framework/Latin1.h"
#include "framework/TextUtils.h"
#include "ipxact/SpiritComponent.h"
#include "tamsel/PathHelpers.h"
#include "tamsel/UniqueName.h"
#include "tgi/ShuttleTgi.h"

namespace
{
struct CxfGroup
{
    int miFlag;
    const char* msView;
    const char* msFileSetId;
    bool mbLibraryName; // VHDL files carry "VLNV_N" + "_LIB" as their logical name
};

// The last row also takes every flag the others do not name.
const CxfGroup kCxfGroups[] = {
    {2, "HDL", "HDL_FILESET", true},
    {4, "OTHER", "OTHER_FILESET", false},
    {8, "Simulation", "ANY_SIMULATION_FILESET", true},
};

const CxfGroup& GroupOf(int flag)
{
    for (const CxfGroup& group : kCxfGroups)
        if (group.miFlag == flag)
            return group;
    return kCxfGroups[2];
}

// The type that a file's ending forces (exact ending), or "".
std::string TypeByEnding(const wxString& name)
{
    if (name.EndsWith(".log"))
        return "LOG";
    if (name.EndsWith(".hex") || name.EndsWith(".mem"))
        return "MEM";
    return std::string();
}

wxString WithTrailingSlash(const wxString& folder)
{
    return folder.empty() || folder.EndsWith("/") ? folder : folder + "/";
}

// The work directory as the output files were written there: %NAME% expanded.
wxString WorkDirectory(const ComponentFileInputs& inputs)
{
    return WithTrailingSlash(ExpandPercentVariables(inputs.msWorkDirectory));
}
} // namespace

void AddCxfFileSets(SpiritComponent& component, int flag, const ComponentFileInputs& inputs)
{
    const CxfGroup& group = GroupOf(flag);
    const std::string sType = inputs.mbVhdl ? "vhdlSource" : "verilogSource";
    // The logical library name goes only on VHDL files of the HDL and Simulation groups; for a
    // VLNV name "CORE" it is "CORE_LIB".
    const std::string sLogical =
        group.mbLibraryName && inputs.mbVhdl ? WxToLatin1(inputs.msVlnvName) + "_LIB" : std::string();

    component.AddView(SpiritView(group.msView));
    SpiritFileSet newSet(group.msFileSetId);
    const auto existing = component.FindFileSet(group.msFileSetId);
    SpiritFileSet& fileSet = existing != component.FileSetsEnd() ? *existing : newSet;
    // The two arrays are walked only as far as the shorter one runs, so a file without a flag
    // entry is left out of every set.
    for (size_t i = 0; i < inputs.mWrittenFiles.size() && i < inputs.mWrittenFlags.size(); ++i)
    {
        const int flags = inputs.mWrittenFlags[i];
        // Any shared bit selects the file, so a file flagged 6 joins both the HDL and the OTHER
        // set.
        if (!(flags & flag))
            continue;
        const wxString& entry = inputs.mWrittenFiles[i];
        const std::string sForcedType = TypeByEnding(entry);
        // Paths are made relative with "./"; a file whose ending forces its type gets no logical
        // name.
        SpiritFileDescriptor file("./" + WxToLatin1(entry), sType, sForcedType.empty() ? sLogical : std::string());
        if (inputs.mbVhdl && (flags & kIncludeFileFlag))
            file.AddVendorExtension("isIncludeFile", "");
        if (!sForcedType.empty())
            file.SetFileType(sForcedType);
        fileSet.AddFile(file);
    }
    component.AddFileSet(newSet, group.msView);
}

wxString ComponentFilePath(const ComponentFileInputs& inputs)
{
    return WorkDirectory(inputs) + ComponentFileName(inputs.msUniqueName, inputs.msVlnvName);
}

bool WriteCxf(const ComponentFileInputs& inputs, wxString& error)
{
    const wxString directory = WorkDirectory(inputs);
    SpiritCxf component(WxToLatin1(inputs.msUniqueName + inputs.msVlnvName), WxToLatin1(directory));
    // One call per view; flag 8 reaches the Simulation row by exact match.
    for (int flag : {2, 4, 8})
        AddCxfFileSets(component, flag, inputs);
    const wxString path = ComponentFilePath(inputs);
    // An empty work directory is not created, and the path is then just the file name.
    if (!directory.empty() && !MakeDirectories(directory, error))
        return false;
    std::string sError;
    if (!component.Write(WxToLatin1(path), sError))
    {
        error = Latin1ToWx(sError);
        return false;
    }
    // The host is reached only after a successful write; with no client connected the file still
    // stands and true is returned.
    ShuttleTgi::Connect();
    if (gpTgiClient)
        gpTgiClient->addFile("CXF", WxToLatin1(path), "");
    return true;
}
