// The built generator program: a run writes the generated files into the work directory and
// exits with 0, and the modules it wrote pass the HDL tools; a work directory it cannot write into gives a message on stderr and a
// non-zero exit.
#include "HdlHarness.h"

#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "support/TestSupport.h"

#include <cstdlib>
#include <vector>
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

struct UniqueNameCase
{
    std::string name;           // ISO-8859-1
    const char* vhdlReason;     // "": accepted
    const char* verilogReason;
};

// Each unique name in both languages: a refused one ends the run with 1 and its one line and
// writes nothing, not even the work folder; the modules of an accepted one pass the tools.
TEST(GeneratorRun, AUniqueNameThatMakesNoHdlNameIsRefusedAndNothingIsWritten)
{
    const char* const slash = "it holds '/', so the files named after it would not lie in the work directory.";
    const UniqueNameCase cases[] = {
        {"d_core_0_", "", ""},
        {"Some_Module_", "", ""},
        {"x__", "the VHDL name \"x__coreparameters_tgi\" holds two underscores in a row.", ""},
        {"_x_", "the VHDL name \"_x_coreparameters_tgi\" does not begin with an ASCII letter.", ""},
        {"9x_", "the VHDL name \"9x_coreparameters_tgi\" does not begin with an ASCII letter.",
         "the Verilog name \"9x_INSTRUCTIONS\" does not begin with an ASCII letter or '_'."},
        {"a-b_", "the VHDL name \"a-b_coreparameters_tgi\" holds '-'.",
         "the Verilog name \"a-b_INSTRUCTIONS\" holds '-'."},
        {"\xE9_", "the VHDL name \"\xE9_coreparameters_tgi\" does not begin with an ASCII letter.",
         "the Verilog name \"\xE9_INSTRUCTIONS\" does not begin with an ASCII letter or '_'."},
        {"my.core_", "the VHDL name \"my.core_coreparameters_tgi\" holds '.'.",
         "the Verilog name \"my.core_INSTRUCTIONS\" holds '.'."},
        {"../../up_", slash, slash},
    };
    for (const UniqueNameCase& c : cases) {
        for (const LanguageRun& run : kRuns) {
            const bool vhdl = run.language == hdl::HdlLanguage::Vhdl;
            const std::string reason = vhdl ? c.vhdlReason : c.verilogReason;
            SCOPED_TRACE(c.name + " " + run.hdl);
            TempFolder folder;
            const wxString errors = folder.File("stderr.txt");
            const std::string top = std::string(folder.Path().utf8_str());
            const std::string work = top + "/one/two/";
            const int code = RunGenerator("-WorkDirectory " + work + " -HDL " + run.hdl + " -UniqueName '" +
                                              c.name + "'",
                                          errors);
            if (!reason.empty()) {
                EXPECT_EQ(1, code);
                EXPECT_EQ("-UniqueName \"" + c.name + "\" is refused: " + reason + "\n", Read(errors));
                std::vector<std::string> entries;
                for (const auto& entry : FolderContents(top))
                    entries.push_back(entry.first);
                EXPECT_EQ(std::vector<std::string>{"stderr.txt"}, entries);
                continue;
            }
            ASSERT_EQ(0, code) << Read(errors);
            EXPECT_EQ("", Read(errors));
            const std::string store = Read(Latin1ToWx(work + run.files[3]));
            const hdl::StoreGenerics generics;
            const hdl::ToolRun storeCheck = hdl::CheckModule(
                run.language, hdl::StoreFiles(run.language, store, generics, c.name), hdl::StoreDut(generics, c.name));
            EXPECT_TRUE(storeCheck.ok) << storeCheck.log;
            const std::string acm = Read(Latin1ToWx(work + run.files[4]));
            const hdl::ToolRun acmCheck = hdl::CheckModule(run.language, hdl::AcmFiles(run.language, acm, c.name),
                                                           hdl::AcmDut(0, c.name));
            EXPECT_TRUE(acmCheck.ok) << acmCheck.log;
            if (vhdl) {
                const hdl::ToolRun package =
                    hdl::AnalyseVhdl({{"coreparameters_tgi.vhd", Read(Latin1ToWx(work + run.files[0]))}});
                EXPECT_TRUE(package.ok) << package.log;
            }
        }
    }
}

} // namespace
