// The component file of a generation run: the written files sorted into the three file
// sets (golden documents, checked by xmllint too), the path, the announcement to a loopback
// host, a host's name that would climb out of the work folder, and a file that cannot be
// written.
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/utils.h>

#include "HostTestSupport.h"
#include "support/TestSupport.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "ipxact/SpiritComponent.h"
#include "tamsel/ComponentFile.h"

namespace
{
std::string ReadBytes(const wxString& path)
{
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path, bytes)) << WxToLatin1(path);
    return bytes;
}

// Compares with golden/<name>; a mismatch leaves the actual text in the build folder.
void ExpectGolden(const char* pName, const std::string& sActual)
{
    const std::string sExpected = ReadBytes(SourceDir() + "/Tests/hostactions/golden/" + pName);
    if (sActual != sExpected)
    {
        std::ofstream(WxToLatin1(BinaryDir() + "/" + pName), std::ios::binary) << sActual;
        ADD_FAILURE() << pName << " differs; the actual file is in the build folder";
    }
}

bool XmlLintAccepts(const wxString& path)
{
    return std::system(("xmllint --noout '" + WxToLatin1(path) + "'").c_str()) == 0;
}

ComponentFileInputs Inputs(const wxString& directory, bool bVhdl,
                           const std::vector<std::pair<const char*, int>>& files)
{
    ComponentFileInputs inputs;
    inputs.msUniqueName = "d_core_0_";
    inputs.msWorkDirectory = directory;
    inputs.msVlnvName = "Tamsel";
    inputs.mbVhdl = bVhdl;
    for (const auto& file : files)
    {
        inputs.mWrittenFiles.Add(file.first);
        inputs.mWrittenFlags.Add(file.second);
    }
    return inputs;
}

class ComponentFileTest : public HostConnectionTest
{
};

TEST_F(ComponentFileTest, FilesAreSortedIntoTheThreeFileSets)
{
    struct Case
    {
        const char* pGolden;
        bool bVhdl;
        std::vector<std::pair<const char*, int>> files;
    };
    const Case cases[] = {
        // HDL: three VHDL sources with the library name; OTHER: the SDC file and the C array
        // without one, the log as LOG; no simulation file.
        {"VhdlRun.cxf",
         true,
         {{"coreparameters_tgi.vhd", 2 | 0x10},
          {"d_core_0_Tamsel.sdc", 4},
          {"Tamsel.log", 4},
          {"rtl/vhdl/d_core_0_instructions.vhd", 2},
          {"rtl/vhdl/d_core_0_acmtable.vhd", 2},
          {"d_core_0_Tamsel.c", 4},
          {"unlisted.txt", 1}}},
        // Verilog: no library names and no include marks; memory images as MEM; a file in
        // two sets appears in both.
        {"VerilogRun.cxf",
         false,
         {{"coreparameters_tgi.v", 2 | 0x10},
          {"rtl/vlog/d_core_0_instructions.v", 2 | 8},
          {"d_core_0_RAM0.mem", 8},
          {"d_core_0_NVM.hex", 4 | 8},
          {"Tamsel.LOG", 4}}},
        {"NoFiles.cxf", true, {}},
    };
    for (const Case& c : cases)
    {
        TempFolder folder;
        ConnectOffline();
        const ComponentFileInputs inputs = Inputs(folder.Path(), c.bVhdl, c.files);
        wxString error;
        ASSERT_TRUE(WriteCxf(inputs, error)) << c.pGolden << ": " << error;
        const wxString path = folder.File("d_core_0_Tamsel.cxf");
        EXPECT_EQ(path, ComponentFilePath(inputs));
        ExpectGolden(c.pGolden, ReadBytes(path));
        EXPECT_TRUE(XmlLintAccepts(path)) << c.pGolden;
        DeleteTgiClient();
    }
}

TEST_F(ComponentFileTest, AddingAFlagTwiceKeepsOneViewAndOneSet)
{
    const ComponentFileInputs inputs = Inputs("/w", true, {{"a.vhd", 2}, {"b.sdc", 4}});
    SpiritCxf component("x", "/w");
    AddCxfFileSets(component, 2, inputs);
    AddCxfFileSets(component, 2, inputs);
    AddCxfFileSets(component, 16, inputs); // any other flag is the simulation group
    std::vector<std::string> views, sets;
    for (auto view = component.ViewsBegin(); view != component.ViewsEnd(); ++view)
        views.push_back(view->GetName());
    for (auto set = component.FileSetsBegin(); set != component.FileSetsEnd(); ++set)
        sets.push_back(set->GetName() + ":" + std::to_string(std::distance(set->FilesBegin(), set->FilesEnd())));
    EXPECT_EQ((std::vector<std::string>{"HDL", "Simulation"}), views);
    EXPECT_EQ((std::vector<std::string>{"HDL_FILESET:1", "ANY_SIMULATION_FILESET:0"}), sets);
}

TEST_F(ComponentFileTest, TheWrittenFileIsAnnouncedToTheHost)
{
    TempFolder folder;
    ASSERT_TRUE(wxSetEnv("TAMSEL_TEST_OUT", folder.Path()));
    // Without a trailing '/', and with folders still to be made; with a %NAME% variable, in
    // the folder it names, where the output files went.
    const std::pair<wxString, wxString> cases[] = {
        {folder.File("out/deeper"), folder.File("out/deeper/d_core_0_Tamsel.cxf")},
        {"%TAMSEL_TEST_OUT%/out/named", folder.File("out/named/d_core_0_Tamsel.cxf")},
    };
    for (const auto& c : cases)
    {
        TgiTestHost host;
        DeleteTgiClient();
        ConnectTo(host);
        const ComponentFileInputs inputs = Inputs(c.first, true, {{"a.vhd", 2}});
        wxString error;
        ASSERT_TRUE(WriteCxf(inputs, error)) << error;
        const wxString& path = c.second;
        EXPECT_TRUE(wxFileExists(path)) << path;
        EXPECT_EQ(path, ComponentFilePath(inputs));
        const std::vector<TgiTestCall> calls = host.Calls();
        ASSERT_EQ(std::vector<std::string>{"nrvTGIExtaddFile"}, HostCalls(host));
        const auto addFile = std::find_if(calls.begin(), calls.end(), [](const TgiTestCall& call) {
            return call.msOperation == "nrvTGIExtaddFile";
        });
        EXPECT_EQ((std::vector<std::string>{"CXF", WxToLatin1(path), ""}), addFile->mArgs);
    }
    DeleteTgiClient();
    wxUnsetEnv("TAMSEL_TEST_OUT");
}

TEST_F(ComponentFileTest, ControlCharactersInTheHostsNameDoNotSpoilTheFile)
{
    ConnectOffline();
    TempFolder folder;
    ComponentFileInputs inputs = Inputs(folder.Path(), true, {{"a.vhd", 2}});
    inputs.msVlnvName = Latin1ToWx("Tam\x01sel\x1b");
    wxString error;
    ASSERT_TRUE(WriteCxf(inputs, error)) << error;
    const std::string sText = ReadBytes(ComponentFilePath(inputs));
    EXPECT_NE(sText.find("<name>d_core_0_Tam?sel?</name>\n"), std::string::npos);
    EXPECT_NE(sText.find("<logicalName>Tam?sel?_LIB</logicalName>\n"), std::string::npos);
    EXPECT_TRUE(XmlLintAccepts(ComponentFilePath(inputs)));
}

TEST_F(ComponentFileTest, AClimbingHostNameStaysInTheWorkFolder)
{
    TgiTestHost host;
    ConnectTo(host);
    TempFolder folder;
    const wxString work = folder.File("a/b/work");
    ComponentFileInputs inputs = Inputs(work, true, {{"a.vhd", 2}});
    inputs.msVlnvName = "x/../../../trav_escaped";
    wxString error;
    ASSERT_TRUE(WriteCxf(inputs, error)) << error;
    const wxString path = work + "/d_core_0_x_.._.._.._trav_escaped.cxf";
    EXPECT_EQ(path, ComponentFilePath(inputs));
    EXPECT_TRUE(wxFileExists(path));
    EXPECT_FALSE(wxFileExists(folder.File("trav_escaped.cxf")));
    EXPECT_FALSE(wxFileExists(folder.File("a/trav_escaped.cxf")));
    const std::vector<TgiTestCall> calls = host.Calls();
    ASSERT_EQ(std::vector<std::string>{"nrvTGIExtaddFile"}, HostCalls(host));
    EXPECT_EQ((std::vector<std::string>{"CXF", WxToLatin1(path), ""}), calls.back().mArgs);
}

TEST_F(ComponentFileTest, AFileThatCannotBeWrittenIsReportedAndNotAnnounced)
{
    TgiTestHost host;
    ConnectTo(host);
    TempFolder folder;
    // A plain file where the work directory should be.
    wxString writeError;
    ASSERT_TRUE(WriteFileWhole(folder.File("blocked"), "x", writeError));
    wxString error;
    EXPECT_FALSE(WriteCxf(Inputs(folder.File("blocked"), true, {{"a.vhd", 2}}), error));
    EXPECT_EQ("Could not create the folder \"" + folder.File("blocked") + "\": Not a directory", error);
    EXPECT_TRUE(HostCalls(host).empty());
}
} // namespace
