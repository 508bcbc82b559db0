// The built generator program: a run writes the generated files into the work directory and
// exits with 0, and the modules it wrote pass the HDL tools; a work directory it cannot write into gives a message on stderr and a
// non-zero exit.
#include "HdlHarness.h"

#include "framework/FileIo.h"
#include "support/TestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

// Runs the generator with the arguments, bounded in time, stderr into the file; its exit code.
int RunGenerator(const std::string& arguments, const wxString& stderrFile)
{
    const std::string command = "timeout 60 " + std::string(BinaryDir().utf8_str()) +
                                "/TamselGenerator " + arguments + " 2>" +
                                std::string(stderrFile.utf8_str());
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
        const wxString errors = folder.File("stderr.txt");
        const std::string work = std::string(folder.Path().utf8_str()) + "/work/";
        ASSERT_EQ(0, RunGenerator("-WorkDirectory " + work + " -HDL " + run.hdl + " -UniqueName x_",
                                  errors))
            << run.hdl << "\n" << Read(errors);
        for (const char* file : run.files)
            EXPECT_FALSE(Read(folder.Path() + "/work/" + file).empty()) << file;
        EXPECT_NE(std::string::npos, Read(folder.Path() + "/work/" + run.files[3]).find(run.moduleLine))
            << run.hdl;
        EXPECT_EQ(std::string::npos, Read(errors).find("could not write")) << run.hdl;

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
    const wxString errors = folder.File("stderr.txt");
    const int code = RunGenerator(
        "-WorkDirectory " + std::string(folder.File("plain").utf8_str()) + "/ -HDL VHDL -UniqueName x_",
        errors);
    EXPECT_NE(0, code);
    EXPECT_NE(124, code); // not timed out
    EXPECT_NE(std::string::npos, Read(errors).find("could not write coreparameters_tgi.vhd"))
        << Read(errors);
}

// A folder on /proc cannot be created or written, even by the superuser that CI runs as.
TEST(GeneratorRun, UnwritableWorkDirectoryFailsWithAMessage)
{
    TempFolder folder;
    const wxString errors = folder.File("stderr.txt");
    const int code =
        RunGenerator("-WorkDirectory /proc/tamsel-work/ -HDL Verilog -UniqueName x_", errors);
    EXPECT_NE(0, code);
    EXPECT_NE(124, code);
    EXPECT_NE(std::string::npos, Read(errors).find("could not write coreparameters_tgi.v"))
        << Read(errors);
}

} // namespace
