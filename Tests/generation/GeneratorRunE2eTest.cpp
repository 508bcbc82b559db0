// The built generator program: a run writes the generated files into the work directory and
// exits with 0, and the modules it wrote pass the HDL tools; a work directory it cannot write into gives a message on stderr and a
// non-zero exit.
#include "HdlHarness.h"

#include "framework/ExitStatus.h"
#include "framework/FileIo.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

ProgramRun RunGenerator(const std::string& workDirectory, const char* hdl)
{
    return RunBuiltProgram("TamselGenerator", {"-WorkDirectory", workDirectory, "-HDL", hdl, "-UniqueName", "x_"});
}

std::string Read(const wxString& path)
{
    std::string bytes;
    ReadFileBytes(path, bytes);
    return bytes;
}

struct LanguageRun
{
    hdl::HdlLanguage language;
    const char* hdl;
    const char* files[5];
    const char* moduleLine;
};

const LanguageRun kRuns[] = {
    {hdl::HdlLanguage::Vhdl, "VHDL",
     {"coreparameters_tgi.vhd", "x_TAMSEL.sdc", "Tamsel.log", "rtl/vhdl/core/instructions.vhd",
      "rtl/vhdl/core/acmtable.vhd"},
     "entity x_INSTRUCTIONS"},
    {hdl::HdlLanguage::Verilog, "Verilog",
     {"coreparameters_tgi.v", "x_TAMSEL.sdc", "Tamsel.log", "rtl/vlog/core/instructions.v",
      "rtl/vlog/core/acmtable.v"},
     "module x_INSTRUCTIONS"},
};

TEST(GeneratorRun, WritesTheFilesAndExitsWithZero)
{
    for (const LanguageRun& run : kRuns) {
        TempFolder folder;
        const std::string work = std::string(folder.Path().utf8_str()) + "/work/";
        const ProgramRun generator = RunGenerator(work, run.hdl);
        ASSERT_EQ(kExitDone, generator.miStatus) << run.hdl << "\n" << generator.msErr;
        for (const char* file : run.files)
            EXPECT_FALSE(Read(folder.Path() + "/work/" + file).empty()) << file;
        EXPECT_NE(std::string::npos, Read(folder.Path() + "/work/" + run.files[3]).find(run.moduleLine))
            << run.hdl;
        EXPECT_EQ(std::string::npos, generator.msErr.find("could not write")) << run.hdl;

        const hdl::StoreGenerics generics;
        const std::string store = Read(folder.Path() + "/work/" + run.files[3]);
        const hdl::ToolRun storeCheck = hdl::CheckModule(
            run.language, hdl::StoreFiles(run.language, store, generics, "x_"), hdl::StoreDut(generics, "x_"));
        EXPECT_TRUE(storeCheck.ok) << storeCheck.log;
        const std::string acm = Read(folder.Path() + "/work/" + run.files[4]);
        const hdl::ToolRun acmCheck = hdl::CheckModule(
            run.language, hdl::AcmFiles(run.language, acm, "x_"), hdl::AcmDut(0, "x_"));
        EXPECT_TRUE(acmCheck.ok) << acmCheck.log;
    }
}

TEST(GeneratorRun, PathThroughAFileFailsWithAMessage)
{
    TempFolder folder;
    wxString error;
    ASSERT_TRUE(WriteFileWhole(folder.File("plain"), "x", error));
    const ProgramRun generator = RunGenerator(std::string(folder.File("plain").utf8_str()) + "/", "VHDL");
    EXPECT_NE(kExitDone, generator.miStatus);
    EXPECT_NE(kRunTimedOut, generator.miStatus);
    EXPECT_NE(std::string::npos, generator.msErr.find("could not write coreparameters_tgi.vhd"))
        << generator.msErr;
}

// A folder on /proc cannot be created or written, even by the superuser that CI runs as.
TEST(GeneratorRun, UnwritableWorkDirectoryFailsWithAMessage)
{
    const ProgramRun generator = RunGenerator("/proc/tamsel-work/", "Verilog");
    EXPECT_NE(kExitDone, generator.miStatus);
    EXPECT_NE(kRunTimedOut, generator.miStatus);
    EXPECT_NE(std::string::npos, generator.msErr.find("could not write coreparameters_tgi.v"))
        << generator.msErr;
}

} // namespace
