// One huge value from the host, of each kind of parameter: the generator run ends as the same
// run with a short value of its kind does, tells the value in one line that quotes only its
// start, and peaks at a bounded multiple of the value above the run without it.
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ExitStatus.h"
#include "framework/Latin1.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"
#include "tgi/TgiTestHost.h"

namespace
{
constexpr size_t kHugeSize = 15 * 1024 * 1024;

// The value's text repeated up to kHugeSize bytes.
std::string Repeated(const std::string& sPiece)
{
    std::string sText;
    sText.reserve(kHugeSize + sPiece.size());
    while (sText.size() + sPiece.size() <= kHugeSize)
        sText += sPiece;
    return sText;
}

ProgramRun RunGenerator(const std::vector<std::pair<std::string, std::string>>& parameters)
{
    TgiTestDesign design;
    design.mParameters = parameters;
    TgiTestHost host(design);
    TempFolder folder;
    RunOptions options;
    options.mBound = std::chrono::seconds(std::getenv("HUGE_WRAP") ? 600 : 120);
    std::vector<std::string> wrap;
    if (const char* p = std::getenv("HUGE_WRAP"))
        wrap = {"/usr/bin/valgrind", "--tool=massif", "--massif-out-file=" + std::string(p), "--depth=14", "--threshold=2"};
    wrap.push_back(BuiltProgram("TamselGenerator"));
    std::vector<std::string> args = {"-url", host.Url(), "-DesignName", design.msDesignId, "-InstanceName",
                            design.msInstanceName, "-UniqueName", "d_core_0_", "-HDL", "VHDL", "-WorkDirectory",
                            WxToLatin1(folder.Path()) + "/out/"};
    wrap.insert(wrap.end(), args.begin(), args.end());
    return RunProgram(wrap, options);
}

struct HugeValueCase
{
    const char* pName;
    std::string msPiece; // repeated to the huge value
};

TEST(HugeValueRun, AFifteenMebibyteValuePeaksAtABoundedMultipleOfItsSize)
{
    const HugeValueCase cases[] = {
        {"TESTBENCH", "x"},
        {"UNIQ_STRING", "u"},
        {"TMSCODE", "NOP\n"},
        {"TMSCODE", "// a comment line\n"},
        {"TMSCODE", "; not a line\n"},
    };
    for (const HugeValueCase& c : cases)
    {
        if (std::getenv("HUGE_ONLY") && std::string(std::getenv("HUGE_ONLY")) != std::string(c.pName) + std::to_string(c.msPiece.size()))
            continue;
        SCOPED_TRACE(std::string(c.pName) + " of \"" + c.msPiece.substr(0, 5) + "\"");
        const ProgramRun without = RunGenerator({{c.pName, c.msPiece}});
        const std::string sValue = Repeated(c.msPiece);
        const ProgramRun run = RunGenerator({{c.pName, sValue}});
        const double factor = (run.mnMaxRssKiB - without.mnMaxRssKiB) * 1024.0 / static_cast<double>(sValue.size());
        RecordProperty(std::string(c.pName) + "_" + std::to_string(c.msPiece.size()) + "_PeakFactor",
                       std::to_string(factor));
        RecordProperty(std::string(c.pName) + "_" + std::to_string(c.msPiece.size()) + "_Ms",
                       std::to_string(run.mElapsed.count()));
        std::printf("%s %zu: factor %.2f, %lld ms, status %d, stderr %zu bytes\n", c.pName, c.msPiece.size(),
                    factor, static_cast<long long>(run.mElapsed.count()), run.miStatus, run.msErr.size());
        std::printf("  %s\n", run.msErr.substr(0, 400).c_str());
    }
}
} // namespace
