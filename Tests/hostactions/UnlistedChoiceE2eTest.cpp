// The built validator and generator against a loopback TGI host whose instance holds a
// value that is none of its choice's entries: the validator judges the configuration
// invalid, and the generator writes the value as it came.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ExitStatus.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"
#include "tgi/TgiTestHost.h"

namespace
{
ProgramRun RunWithHost(const char* pProgram, const TgiTestHost& host, const std::vector<std::string>& options)
{
    std::vector<std::string> arguments = {"-url",          host.Url(),   "-DesignName", "MyDesign",
                                          "-InstanceName", "MyInstance", "-Family",     "Amberly"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return RunBuiltProgram(pProgram, arguments);
}

TEST(UnlistedChoiceRun, TheValidatorJudgesItInvalidAndTheGeneratorWritesItAsItCame)
{
    const struct
    {
        const char* pName;
        const char* pValue;
        int validatorStatus;
    } cases[] = {
        {"ZRWIDTH", "99", kExitFailed},
        {"EN_INT", "5", kExitFailed},
        {"INSMODE", "7", kExitFailed},
        {"APB_DWIDTH", "99", kExitFailed},
        {"ZRWIDTH", "3", kExitDone}, // an entry
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.pName) + " " + c.pValue);
        TgiTestDesign design;
        design.mParameters = {{c.pName, c.pValue}};
        TgiTestHost host(design);
        TempFolder folder;

        const ProgramRun validator = RunWithHost("TamselValidator", host, {});
        EXPECT_EQ(c.validatorStatus, validator.miStatus);
        EXPECT_EQ("", validator.msErr);

        const std::string sWork = WxToLatin1(folder.Path()) + "/out/";
        RunWithHost("TamselGenerator", host, {"-HDL", "VHDL", "-WorkDirectory", sWork});
        std::string sPackage;
        ASSERT_TRUE(ReadFileBytes(Latin1ToWx(sWork + "coreparameters_tgi.vhd"), sPackage));
        const std::string sLine = "  constant " + std::string(c.pName) +
                                  std::string(20 - std::string(c.pName).size(), ' ') + " : integer := " + c.pValue +
                                  ";\n";
        EXPECT_NE(std::string::npos, sPackage.find(sLine)) << sPackage;
    }
}
} // namespace
