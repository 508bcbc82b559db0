// One huge value from the host, of each kind of parameter: the generator run ends as it did
// before values were bounded, tells the value in one line that quotes only its start, and
// peaks at no more than 30 times the value above the same run with a short value.
#include <chrono>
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
constexpr size_t kHugeSize = 15 * 1024 * 1024;
// What the run may hold at its peak, in times the value, above the run with a short value.
constexpr double kMostPeakFactor = 30;
// What the run may take, far above what it needs (one to three seconds; the sanitized build
// runs several times slower).
#ifdef __SANITIZE_ADDRESS__
constexpr std::chrono::seconds kMostTime(90);
#else
constexpr std::chrono::seconds kMostTime(30);
#endif

// The piece repeated as often as it fits in kHugeSize bytes.
std::string Repeated(const std::string& sPiece)
{
    std::string sText;
    sText.reserve(kHugeSize);
    while (sText.size() + sPiece.size() <= kHugeSize)
        sText += sPiece;
    return sText;
}

ProgramRun RunGenerator(const std::string& sName, const std::string& sValue, const TempFolder& folder)
{
    TgiTestDesign design;
    design.mParameters = {{sName, sValue}};
    TgiTestHost host(design);
    RunOptions options;
    options.mBound = std::chrono::seconds(120);
    return RunBuiltProgram("TamselGenerator",
                           {"-url", host.Url(), "-DesignName", design.msDesignId, "-InstanceName",
                            design.msInstanceName, "-UniqueName", "d_core_0_", "-HDL", "VHDL", "-WorkDirectory",
                            WxToLatin1(folder.Path()) + "/out/"},
                           options);
}

struct HugeValueCase
{
    const char* pWhat;
    const char* pName;
    std::string msPiece;           // repeated to the huge value; alone, the short value
    int miStatus;                  // of the run with the huge value
    std::string msLine;            // its stderr
    bool mbInPackage;              // the parameter package holds the value whole
};

TEST(HugeValueRun, AFifteenMebibyteValueIsToldInOneLineAndPeaksAtABoundedMultiple)
{
    const std::string sStart(200, 'x');
    const std::string sInvalid = "Generation: written from an invalid configuration: ";
    const HugeValueCase cases[] = {
        {"a choice", "TESTBENCH", "x", kExitFailed,
         sInvalid + "TESTBENCH " + sStart + "... (15,728,640 characters in all) is not one of its choices.\n", true},
        {"a number", "ISRADDR", "1", kExitFailed,
         sInvalid + "ISRADDR " + std::string(200, '1') + "... (15,728,640 characters in all) is not a whole number.\n",
         true},
        {"the unique string, which the unique name replaces", "UNIQ_STRING", "u", kExitDone, "", false},
        {"a program of NOP lines", "TMSCODE", "NOP\n", kExitFailed,
         sInvalid + "the program needs 3932160 words; the store holds 256\n", false},
        {"a program of comment lines", "TMSCODE", "// a comment line\n", kExitDone, "", false},
        {"a program of faulty lines", "TMSCODE", "; not a line\n", kExitFailed,
         sInvalid + "the program has 1209895 assembly errors; line 1: Unexpected characters at end of line\n", false},
    };
    for (const HugeValueCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        const ProgramRun shortRun = RunGenerator(c.pName, c.msPiece, TempFolder());
        const std::string sValue = Repeated(c.msPiece);
        const TempFolder folder;
        const ProgramRun run = RunGenerator(c.pName, sValue, folder);
        EXPECT_EQ(c.miStatus, run.miStatus);
        EXPECT_EQ(c.msLine, run.msErr);
        if (c.mbInPackage)
        {
            std::string sPackage;
            ASSERT_TRUE(ReadFileBytes(folder.File("out/coreparameters_tgi.vhd"), sPackage));
            EXPECT_NE(std::string::npos, sPackage.find(sValue)) << "the value is written whole";
        }
        EXPECT_LE(run.mElapsed, kMostTime);
        const double factor =
            (run.mnMaxRssKiB - shortRun.mnMaxRssKiB) * 1024.0 / static_cast<double>(sValue.size());
        RecordProperty(std::string(c.pName) + " (" + c.pWhat + ") peak factor", std::to_string(factor));
        RecordProperty(std::string(c.pName) + " (" + c.pWhat + ") ms", std::to_string(run.mElapsed.count()));
#ifndef __SANITIZE_ADDRESS__
        // The sanitized build's allocator holds freed blocks back (up to 256 MiB), which its
        // peak counts; there the figure is only recorded.
        EXPECT_LE(factor, kMostPeakFactor) << run.mnMaxRssKiB << " KiB, against " << shortRun.mnMaxRssKiB << " KiB";
#endif
    }
}
} // namespace
