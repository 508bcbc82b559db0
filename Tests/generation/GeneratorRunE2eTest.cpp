// The built generator program: a run writes the generated files into the work directory and
// exits with 0, and the modules it wrote pass the HDL tools; a work directory it cannot write into gives a message on stderr and a
// non-zero exit.
#include "HdlHarness.h"

#include "framework/ExitStatus.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "support/LookUpRecorder.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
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
    EXPECT_EQ(0u, generator.msErr.find("Generation: could not write coreparameters_tgi.vhd: Could not create the "
                                       "folder \"" + std::string(folder.File("plain").utf8_str()) +
                                       "\": Not a directory\n"))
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

// A run looks for the images of earlier parameters in a folder's listing, not name by name: a
// default generation into a new folder fails no look-up of an image's name there, and fails
// at most three look-ups a file it writes (whether each file, and its folder, is there yet).
TEST(GeneratorRun, ADefaultGenerationLooksUpLittleMoreThanTheFilesItWrites)
{
    TempFolder folder;
    const std::string work = std::string(folder.Path().utf8_str()) + "/work";
    const LookUpRecording recording(work);
    const ProgramRun generator = RunBuiltProgram("TamselGenerator", {"-WorkDirectory", work + "/"}, recording.Options());
    ASSERT_EQ(kExitDone, generator.miStatus) << generator.msErr;
    const auto contents = FolderContents(work);
    const size_t files = static_cast<size_t>(std::count_if(
        contents.begin(), contents.end(), [](const auto& entry) { return entry.second != "<folder>"; }));
    ASSERT_EQ(6u, files);
    ASSERT_FALSE(recording.LookUps().empty()) << "the recorder saw no look-up";
    const std::vector<LookUp> failed = recording.Failed();
    std::string told;
    for (const LookUp& lookUp : failed)
        told += lookUp.msCall + " " + std::to_string(lookUp.miError) + " " + lookUp.msPath + "\n";
    EXPECT_LE(failed.size(), 3 * files) << told;
    EXPECT_EQ(std::string::npos, told.find("RAM")) << told;
    EXPECT_EQ(std::string::npos, told.find("NVM")) << told;
}

// Waits, within a bound, until what the running program has written on stderr holds the text.
bool WaitForStderr(pid_t pid, const std::string& text, std::chrono::seconds bound)
{
    const std::string stream = "/proc/" + std::to_string(pid) + "/fd/2";
    return WaitFor([&] { return ReadTestBytes(stream).find(text) != std::string::npos; }, bound,
                   std::chrono::milliseconds(5));
}

// A work folder held as another run holds it, until let go.
class HeldFolder
{
public:
    explicit HeldFolder(const std::string& path)
        : miDescriptor(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) // the run inherits no lock
    {
        EXPECT_EQ(0, ::flock(miDescriptor, LOCK_EX)) << path;
    }
    ~HeldFolder() { LetGo(); }
    void LetGo()
    {
        if (miDescriptor >= 0)
            ::close(miDescriptor);
        miDescriptor = -1;
    }

private:
    int miDescriptor;
};

std::string WaitingLine(const std::string& work, const std::string& seconds)
{
    return "Generation: waiting for another run that writes into the work folder \"" + work + "\" to end, at most " +
           seconds + " s...\n";
}

// A run that finds its work folder held by another says so at once on stderr and waits (60 s
// unless TAMSEL_WORK_FOLDER_WAIT sets another number of seconds): let go during the wait, it
// writes everything and ends with 0; held past it, it says so in a second line and ends with
// 1, having written nothing.
TEST(GeneratorRun, AWaitForTheWorkFolderIsToldAtOnceAndAgainWhenTheRunGivesUp)
{
    for (const bool letGo : {true, false}) {
        SCOPED_TRACE(letGo ? "let go during the wait" : "held past the wait");
        TempFolder folder;
        const std::string work = std::string(folder.Path().utf8_str()) + "/";
        HeldFolder held(work);
        const std::string seconds = letGo ? "30" : "1";
        const std::string waiting = WaitingLine(work, seconds);
        RunOptions options;
        options.mSetVariables = {"TAMSEL_WORK_FOLDER_WAIT=" + seconds};
        bool told = false;
        const ProgramRun generator = RunBuiltProgram(
            "TamselGenerator", {"-WorkDirectory", work, "-HDL", "VHDL", "-UniqueName", "x_"}, options,
            [&](pid_t pid) {
                told = WaitForStderr(pid, waiting, std::chrono::seconds(20));
                if (letGo)
                    held.LetGo();
            });
        EXPECT_TRUE(told) << "not told while it waited";
        if (letGo) {
            EXPECT_EQ(kExitDone, generator.miStatus);
            EXPECT_EQ(waiting, generator.msErr);
            EXPECT_FALSE(Read(Latin1ToWx(work + "coreparameters_tgi.vhd")).empty());
            continue;
        }
        held.LetGo();
        EXPECT_EQ(kExitFailed, generator.miStatus);
        EXPECT_GE(generator.mElapsed, std::chrono::seconds(1));
        EXPECT_EQ(waiting + "Generation: another run has been writing into the work folder \"" + work +
                      "\" for more than 1 s: nothing was written.\n",
                  generator.msErr);
        EXPECT_TRUE(FolderContents(work).empty());
    }
}

// A work folder that its user may not search (read but not searched, or neither) can take no
// file: the run says so at once in one line with the folder and the reason, ends with 1 and
// writes nothing. It neither waits out the wait for the folder nor blames another run: only a
// run that holds the folder is waited for. Run as a user without the superuser's rights, whom
// the folder's mode binds.
TEST(GeneratorRun, AWorkFolderThatMayNotBeSearchedIsToldAtOnce)
{
    std::string reason;
    RunOptions options;
    options.mpUser = UnprivilegedUser(reason);
    if (!options.mpUser)
        GTEST_SKIP() << reason;
    const std::pair<const char*, mode_t> cases[] = {
        {"read and written, not searched", 0666},
        {"read, not searched", 0444},
        {"written, not searched", 0222},
        {"neither read, written nor searched", 0000},
    };
    TempFolder folder;
    const std::string top = std::string(folder.Path().utf8_str());
    ASSERT_EQ(0, ::chmod(top.c_str(), 0755));
    for (const auto& [name, mode] : cases) {
        SCOPED_TRACE(name);
        const std::string work = top + "/" + name;
        ASSERT_EQ(0, ::mkdir(work.c_str(), 0700));
        ASSERT_EQ(0, ::chown(work.c_str(), options.mpUser->pw_uid, options.mpUser->pw_gid));
        ASSERT_EQ(0, ::chmod(work.c_str(), mode));
        const ProgramRun generator =
            RunBuiltProgram("TamselGenerator", {"-WorkDirectory", work + "/", "-UniqueName", "x_"}, options);
        EXPECT_EQ(kExitFailed, generator.miStatus);
        EXPECT_EQ("Generation: nothing was written: Could not search the folder \"" + work + "/\": Permission denied\n",
                  generator.msErr);
        EXPECT_LT(generator.mElapsed, std::chrono::seconds(5)) << generator.mElapsed.count() << " ms";
        EXPECT_TRUE(FolderContents(work).empty());
    }
}

// A generator run shows no window, so it sizes none and loads none of the toolkit's image
// loaders (the SVG one, librsvg and its module, with what they need). Its mapped files are read
// while it waits for its work folder, its frame made and its pages filled.
TEST(GeneratorRun, LoadsNoImageLoader)
{
    TempFolder folder;
    const std::string work = std::string(folder.Path().utf8_str()) + "/";
    HeldFolder held(work);
    RunOptions options;
    options.mSetVariables = {"TAMSEL_WORK_FOLDER_WAIT=30"};
    std::string maps;
    const ProgramRun generator = RunBuiltProgram(
        "TamselGenerator", {"-WorkDirectory", work, "-HDL", "VHDL", "-UniqueName", "x_"}, options, [&](pid_t pid) {
            if (WaitForStderr(pid, WaitingLine(work, "30"), std::chrono::seconds(20)))
                maps = ReadTestBytes("/proc/" + std::to_string(pid) + "/maps");
            held.LetGo();
        });
    EXPECT_EQ(kExitDone, generator.miStatus) << generator.msErr;
    ASSERT_NE(std::string::npos, maps.find("libgtk-3")) << "the run's mapped files were not read";
    for (const char* loader : {"libpixbufloader-svg", "librsvg"})
        EXPECT_EQ(std::string::npos, maps.find(loader)) << loader;
}

struct UniqueNameCase
{
    std::string name;           // ISO-8859-1
    const char* vhdlReason;     // "": accepted
    const char* verilogReason;
};

// Each unique name in both languages: a refused one ends the run with 1 and its one line and
// writes nothing, not even the work folder; the modules of an accepted one pass the tools.
// The longest name taken makes a RAM block image's name of 255 bytes, the file system's
// limit here: U + "RAM_2556.mem".
TEST(GeneratorRun, AUniqueNameThatMakesNoHdlNameIsRefusedAndNothingIsWritten)
{
    const char* const slash = "it holds '/', so the files named after it would not lie in the work directory.";
    const char* const noValue = "it has no value.";
    const std::string longestTaken = std::string(242, 'a') + "_";
    const std::string shortestRefused = "a" + longestTaken;
    // A refusal quotes a long name's first 200 characters and its length.
    const std::string quotedStart(200, 'a');
    const std::string tooLong = "the file name \"" + quotedStart +
                                "... (256 characters in all)\" would be 256 bytes long; the work directory's file "
                                "system takes at most 255.";
    const UniqueNameCase cases[] = {
        {longestTaken, "", ""},
        {shortestRefused, tooLong.c_str(), tooLong.c_str()},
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
        {"a$b_", "the VHDL name \"a$b_coreparameters_tgi\" holds '$'.", ""},
        {"../../up_", slash, slash},
        // "-UniqueName" given without a value: no name of the default's is written instead.
        {"", noValue, noValue},
    };
    for (const UniqueNameCase& c : cases) {
        for (const LanguageRun& run : kRuns) {
            const bool vhdl = run.language == hdl::HdlLanguage::Vhdl;
            const std::string reason = vhdl ? c.vhdlReason : c.verilogReason;
            SCOPED_TRACE(c.name + " " + run.hdl);
            TempFolder folder;
            const std::string top = std::string(folder.Path().utf8_str());
            const std::string work = top + "/one/two/";
            const ProgramRun generator =
                RunBuiltProgram("TamselGenerator", {"-WorkDirectory", work, "-HDL", run.hdl, "-UniqueName", c.name});
            if (!reason.empty()) {
                EXPECT_EQ(kExitFailed, generator.miStatus);
                const std::string shownName = c.name.size() > 200 ? quotedStart + "... (244 characters in all)" : c.name;
                EXPECT_EQ("-UniqueName \"" + shownName + "\" is refused: " + reason + "\n", generator.msErr);
                EXPECT_TRUE(FolderContents(top).empty());
                continue;
            }
            ASSERT_EQ(kExitDone, generator.miStatus) << generator.msErr;
            EXPECT_EQ("", generator.msErr);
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

// The constraints file as the FPGA tools read it: as Tcl, its commands stubbed out. Every name
// that the check takes reaches set_component as it is, a '$' in a Verilog name included.
TEST(GeneratorRun, TclReadsTheConstraintsFilesComponentAsItsName)
{
    const char* const tclsh = "/usr/bin/tclsh";
    if (::access(tclsh, X_OK) != 0)
        GTEST_SKIP() << "tclsh is not installed (scripts/setup installs it): the constraints file was not read";
    TempFolder folder;
    const std::string top = std::string(folder.Path().utf8_str());
    const std::string script = top + "/read.tcl";
    wxString error;
    ASSERT_TRUE(WriteFileWhole(Latin1ToWx(script),
                               "proc set_component {name} { puts $name }\n"
                               "proc get_pins {args} { return $args }\n"
                               "proc set_false_path {args} {}\n"
                               "source [lindex $argv 0]\n",
                               error))
        << error;
    for (const char* name : {"x_", "a$b_", "_$_", "a$$_"}) {
        SCOPED_TRACE(name);
        const std::string work = top + "/work/";
        const ProgramRun generator =
            RunBuiltProgram("TamselGenerator", {"-WorkDirectory", work, "-HDL", "Verilog", "-UniqueName", name});
        ASSERT_EQ(kExitDone, generator.miStatus) << generator.msErr;
        const ProgramRun tcl = RunProgram({tclsh, script, work + name + "TAMSEL.sdc"});
        EXPECT_EQ(0, tcl.miStatus) << tcl.msErr;
        EXPECT_EQ(std::string(name) + "TAMSEL\n", tcl.msOut);
        EXPECT_EQ("", tcl.msErr);
    }
}

} // namespace
