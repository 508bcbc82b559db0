// The built validator and generator against a loopback TGI host whose instance holds a
// value that is none of its choice's entries: the validator judges the configuration
// invalid, and the generator writes the value as it came.
#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "support/TestSupport.h"
#include "tgi/TgiTestHost.h"

namespace
{
struct ProgramRun
{
    int miStatus = -1;
    std::string msErr;
};

ProgramRun RunProgram(const char* pProgram, const TgiTestHost& host, const TempFolder& folder,
               const std::string& sOptions)
{
    const std::string sErr = WxToLatin1(folder.File("stderr"));
    const std::string sCommand = "timeout 60 " + WxToLatin1(BinaryDir()) + "/" + pProgram + " -url " +
                                 host.Url() + " -DesignName MyDesign -InstanceName MyInstance -Family Amberly " +
                                 sOptions + " 2>" + sErr;
    const int status = std::system(sCommand.c_str());
    ProgramRun run;
    run.miStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ReadFileBytes(Latin1ToWx(sErr), run.msErr);
    return run;
}

TEST(UnlistedChoiceRun, TheValidatorJudgesItInvalidAndTheGeneratorWritesItAsItCame)
{
    const struct
    {
        const char* pName;
        const char* pValue;
        int validatorStatus;
    } cases[] = {
        {"ZRWIDTH", "99", 1},
        {"EN_INT", "5", 1},
        {"INSMODE", "7", 1},
        {"APB_DWIDTH", "99", 1},
        {"ZRWIDTH", "3", 0}, // an entry
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.pName) + " " + c.pValue);
        TgiTestDesign design;
        design.mParameters = {{c.pName, c.pValue}};
        TgiTestHost host(design);
        TempFolder folder;

        const ProgramRun validator = RunProgram("TamselValidator", host, folder, "");
        EXPECT_EQ(c.validatorStatus, validator.miStatus);
        EXPECT_EQ("", validator.msErr);

        const std::string sWork = WxToLatin1(folder.Path()) + "/out/";
        RunProgram("TamselGenerator", host, folder, "-HDL VHDL -WorkDirectory " + sWork);
        std::string sPackage;
        ASSERT_TRUE(ReadFileBytes(Latin1ToWx(sWork + "coreparameters_tgi.vhd"), sPackage));
        const std::string sLine = "  constant " + std::string(c.pName) +
                                  std::string(20 - std::string(c.pName).size(), ' ') + " : integer := " + c.pValue +
                                  ";\n";
        EXPECT_NE(std::string::npos, sPackage.find(sLine)) << sPackage;
    }
}
} // namespace
