// A generator run of the built program against a loopback TGI host: it reads the host's
// values, writes the component file into the work directory, announces it, and ends.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "support/TestSupport.h"
#include "tgi/TgiTestHost.h"

namespace
{
constexpr int kTimedOut = 124; // the exit code of timeout(1)

int RunBounded(const std::string& sCommand, int seconds = 60)
{
    const int status = std::system(("timeout " + std::to_string(seconds) + " " + sCommand).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Program() { return WxToLatin1(BinaryDir()) + "/TamselGenerator"; }

// The texts of every <name> element inside <file> elements, in order.
std::vector<std::string> ListedFiles(const std::string& sXml)
{
    std::vector<std::string> names;
    for (size_t at = sXml.find("<file>"); at != std::string::npos; at = sXml.find("<file>", at + 1))
    {
        const size_t begin = sXml.find("<name>", at) + 6;
        names.push_back(sXml.substr(begin, sXml.find("</name>", begin) - begin));
    }
    return names;
}

size_t IndexOf(const std::vector<std::string>& operations, const std::string& sOperation)
{
    return std::find(operations.begin(), operations.end(), sOperation) - operations.begin();
}

TEST(GeneratorRunWithHost, TheComponentFileIsWrittenAndAnnounced)
{
    TgiTestDesign design;
    design.mParameters = {{"TMSCODE", "HALT"}};
    TgiTestHost host(design);
    TempFolder folder;
    const std::string sWork = WxToLatin1(folder.Path()) + "/out/";
    const std::string sCommand = Program() + " -url " + host.Url() + " -DesignName " + design.msDesignId +
                                 " -InstanceName " + design.msInstanceName + " -UniqueName d_core_0_" +
                                 " -WorkDirectory " + sWork + " -HDL VHDL";
    ASSERT_EQ(0, RunBounded(sCommand));

    const std::string sPath = sWork + "d_core_0_Tamsel.cxf"; // "VLNV_N" comes from the host
    std::string sXml;
    ASSERT_TRUE(ReadFileBytes(Latin1ToWx(sPath), sXml));
    EXPECT_EQ(0, std::system(("xmllint --noout '" + sPath + "'").c_str()));
    EXPECT_NE(std::string::npos, sXml.find("<name>d_core_0_Tamsel</name>"));
    // The run's files are listed, and every listed file is there.
    const std::vector<std::string> listed = ListedFiles(sXml);
    EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), "./coreparameters_tgi.vhd"));
    for (const std::string& sFile : listed)
        EXPECT_TRUE(wxFileExists(Latin1ToWx(sWork + sFile))) << sFile;

    const std::vector<std::string> operations = host.Operations();
    ASSERT_FALSE(operations.empty());
    EXPECT_EQ("init", operations.front());
    EXPECT_EQ("end", operations.back());
    // The host's values are read before the file is announced.
    EXPECT_LT(IndexOf(operations, "getComponentModelParameterIDs"), IndexOf(operations, "nrvTGIExtaddFile"));
    EXPECT_EQ(1, std::count(operations.begin(), operations.end(), "nrvTGIExtaddFile"));
    const std::vector<TgiTestCall> calls = host.Calls();
    const auto addFile = std::find_if(calls.begin(), calls.end(),
                                      [](const TgiTestCall& call) { return call.msOperation == "nrvTGIExtaddFile"; });
    ASSERT_NE(calls.end(), addFile);
    EXPECT_EQ((std::vector<std::string>{"CXF", sPath, ""}), addFile->mArgs);
}

TEST(GeneratorRunWithHost, TheAcmModuleHoldsTheLumiskInstancesTable)
{
    TgiTestDesign design;
    // The test host answers parameter ids for its component id only: the Lumisk instance
    // carries that id, so these parameters are its ACM settings.
    design.mParameters = {{"CFG_AV0", "1"}, {"CFG_AC0", "1"}, {"CFG_AT0", "1"}, {"CFG_RTC_CTRL_STAT", "0x1f"}};
    design.mSubsystems = {{design.msComponentId, "lumisk_0", {"maker", "lib", "LUMISK", "1.0"}}};
    TgiTestHost host(design);
    TempFolder folder;
    const std::string sWork = WxToLatin1(folder.Path()) + "/";
    ASSERT_EQ(0, RunBounded(Program() + " -url " + host.Url() + " -DesignName " + design.msDesignId +
                            " -InstanceName " + design.msInstanceName + " -UniqueName d_core_0_ -WorkDirectory " +
                            sWork + " -HDL VHDL"));
    std::string sModule;
    ASSERT_TRUE(ReadFileBytes(Latin1ToWx(sWork + "rtl/vhdl/core/acmtable.vhd"), sModule));
    for (const char* pRow : {"         when 1 => ACMDATA <= conv_std_logic_vector(16#38#, 8);\n",
                             "         when 4 => ACMDATA <= conv_std_logic_vector(16#10#, 8);\n",
                             "         when 88 => ACMDATA <= conv_std_logic_vector(16#1f#, 8);\n"})
        EXPECT_NE(std::string::npos, sModule.find(pRow)) << pRow;
    const std::vector<std::string> operations = host.Operations();
    EXPECT_NE(operations.end(), std::find(operations.begin(), operations.end(), "nrvTGIExtGetSubsystemInstanceIds"));
}

TEST(GeneratorRunWithHost, AComponentFileThatCannotBeWrittenFailsTheRun)
{
    TgiTestHost host;
    TempFolder folder;
    wxString error;
    // A file where the work folder should be; its name is ISO-8859-1, as every text on stderr.
    const std::string sBlocked = WxToLatin1(folder.Path()) + "/blocked\xE9";
    ASSERT_TRUE(WriteFileWhole(Latin1ToWx(sBlocked), "x", error));
    const std::string sErrors = WxToLatin1(folder.File("stderr"));
    const int code = RunBounded(Program() + " -url " + host.Url() + " -UniqueName d_core_0_ -WorkDirectory '" +
                                sBlocked + "/' 2>'" + sErrors + "'");
    EXPECT_NE(kTimedOut, code);
    EXPECT_NE(0, code);
    const std::vector<std::string> operations = host.Operations();
    EXPECT_EQ(0, std::count(operations.begin(), operations.end(), "nrvTGIExtaddFile"));
    std::string sStderr;
    ASSERT_TRUE(ReadFileBytes(Latin1ToWx(sErrors), sStderr));
    EXPECT_NE(std::string::npos, sStderr.find("blocked\xE9/d_core_0_Tamsel.cxf")) << sStderr;
}

TEST(GeneratorRunWithoutHost, NoComponentFileIsWritten)
{
    TempFolder folder;
    const std::string sWork = WxToLatin1(folder.Path()) + "/";
    ASSERT_EQ(0, RunBounded(Program() + " -UniqueName d_core_0_ -WorkDirectory " + sWork));
    EXPECT_FALSE(wxFileExists(Latin1ToWx(sWork + "d_core_0_Tamsel.cxf")));
}
} // namespace
