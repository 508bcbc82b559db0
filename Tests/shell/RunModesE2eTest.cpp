// The built program in its three run modes, under the display. Every run is bounded.
#include "framework/VirtualDisplay.h"
#include "support/TestSupport.h"
#include "support/WindowManager.h"
#include "tgi/TgiTestHost.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {
constexpr int kTimedOut = 124; // the exit code of timeout(1)

std::string Program(const char* name)
{
    return std::string(BinaryDir().utf8_str()) + "/" + name;
}

// Runs the command line with a time limit; the process's exit code.
int RunBounded(const std::string& command, int seconds = 30)
{
    const std::string bounded = "timeout " + std::to_string(seconds) + " " + command;
    const int status = std::system(bounded.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the command line and returns what it printed.
std::string Output(const std::string& command)
{
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        pclose(pipe);
    }
    return text;
}

// A file's bytes; "" when it cannot be read. Paths are bytes here: some hold 0xE9.
std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string FolderOf(const TempFolder& folder)
{
    return std::string(folder.Path().utf8_str());
}

// An ISO-8859-1 argument (0xE9, e acute), quoted for the shell. The program reads it from the
// bytes that main keeps; the toolkit must neither drop it nor warn about it.
const std::string kLatin1Design = "'Caf\xE9'";
const std::string kLatin1Folder = "R\xE9glages";
} // namespace

TEST(RunModes, AGeneratorRunEndsByItselfWithZero)
{
    TempFolder work; // a generator run writes its files there
    const std::string workDirectory = " -WorkDirectory " + std::string(work.Path().utf8_str()) + "/";
    EXPECT_EQ(0, RunBounded(Program("TamselGenerator") + workDirectory));
    EXPECT_EQ(0, RunBounded(Program("Tamsel") + " -GeneratorPhase Generator -UniqueName top_" +
                            workDirectory));
}

TEST(RunModes, AValidatorRunEndsByItself)
{
    const int code = RunBounded(Program("TamselValidator"));
    EXPECT_NE(kTimedOut, code);
    EXPECT_EQ(0, code); // no host: the defaults are valid
}

TEST(RunModes, AValidatorRunRefusesAUniqueNameThatMakesNoNameOfItsLanguage)
{
    TempFolder folder;
    const std::string errors = FolderOf(folder) + "/stderr";
    const struct {
        const char* name;
        const char* hdl;
        int code;
        const char* line;
    } cases[] = {
        {"x__", "VHDL", 1,
         "-UniqueName \"x__\" is refused: the VHDL name \"x__coreparameters_tgi\" holds two underscores in a row.\n"},
        {"x__", "Verilog", 0, ""},
        {"../../up_", "Verilog", 1,
         "-UniqueName \"../../up_\" is refused: it holds '/', so the files named after it would not lie in the "
         "work directory.\n"},
        {"d_core_0_", "VHDL", 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.code, RunBounded(Program("TamselValidator") + " -HDL " + c.hdl + " -UniqueName '" + c.name +
                                     "' 2>" + errors))
            << c.name << " " << c.hdl;
        EXPECT_EQ(c.line, ReadBytes(errors)) << c.name << " " << c.hdl;
    }
}

TEST(RunModes, StandAloneShowsTheFrameAndCancelEndsWithOne)
{
    ASSERT_EQ(0, std::system("command -v xdotool >/dev/null")) << "xdotool is needed (scripts/setup)";
    const std::string output =
        Output("timeout 60 " TAMSEL_CLOSE_SCRIPT " " + Program("Tamsel") + " 2>/dev/null");
    EXPECT_EQ("exit=1\n", output);
}

// A user's session on a display of its own, bare or under a window manager: every page
// scrolled by the wheel, a traced generation into a Latin-1 folder, typing, the editor's tip,
// Help, About, the invalid-configuration question and, in a run whose host cannot be reached,
// that box first. The toolkit used to complain on stderr at the start under a window manager
// and at every notch of the wheel over the parameters.
enum class Desktop { Bare, WindowManager };

class InteractiveSession : public ::testing::TestWithParam<Desktop>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, std::system("command -v xdotool >/dev/null")) << "xdotool is needed (scripts/setup)";
        ASSERT_TRUE(mDisplay.Start()) << mDisplay.Failure();
        if (GetParam() == Desktop::WindowManager) {
            mpManager = std::make_unique<WindowManager>();
            ASSERT_TRUE(mpManager->Running()) << mpManager->Failure();
        }
    }
    void TearDown() override { mpManager.reset(); } // before the display goes

    // Runs the session script with the arguments; its output, stderr into the file.
    std::string RunSession(const std::string& arguments, const std::string& errors)
    {
        return Output("timeout 120 " TAMSEL_SESSION_SCRIPT " " + arguments + " 2>'" + errors + "'");
    }

    VirtualDisplay mDisplay;
    std::unique_ptr<WindowManager> mpManager;
};

TEST_P(InteractiveSession, LeavesStderrEmpty)
{
    TempFolder folder;
    const std::string work = FolderOf(folder) + "/" + kLatin1Folder + "/";
    const std::string errors = FolderOf(folder) + "/stderr.txt";
    EXPECT_EQ("exit=1\n", RunSession(Program("Tamsel") + " -DesignName " + kLatin1Design +
                                         " -WorkDirectory '" + work + "'",
                                     errors));
    EXPECT_FALSE(ReadBytes(work + "coreparameters_tgi.vhd").empty())
        << "the traced command did not run in the Latin-1 work directory";
    EXPECT_EQ("", ReadBytes(errors));
}

TEST_P(InteractiveSession, WithAnUnreachableHostLeavesStderrEmpty)
{
    TempFolder folder;
    const std::string errors = FolderOf(folder) + "/stderr.txt";
    // Nothing listens on port 1 of the loopback address: the connection is refused at once.
    EXPECT_EQ("exit=1\n",
              RunSession("--unreachable-host " + Program("Tamsel") + " -url http://127.0.0.1:1/tgi", errors));
    EXPECT_EQ("", ReadBytes(errors));
}

TEST_P(InteractiveSession, UnderAHostWithTheDataWidthNoteLeavesStderrEmpty)
{
    // A 32-bit bus and APB access to an NVM store on an AMB090 die: OK on the valid
    // configuration shows the note, then writes the values back and ends with 0.
    TgiTestDesign design;
    design.mParameters = {{"APB_DWIDTH", "32"}, {"INSMODE", "2"}, {"IMEM_APB_ACCESS", "1"}};
    TgiTestHost host(design);
    TempFolder folder;
    const std::string errors = FolderOf(folder) + "/stderr.txt";
    EXPECT_EQ("exit=0\n", RunSession("--host --note " + Program("Tamsel") + " -url " + host.Url() +
                                         " -DesignName " + design.msDesignId + " -InstanceName " +
                                         design.msInstanceName + " -Family Amberly -Die AMB090",
                                     errors));
    EXPECT_EQ("", ReadBytes(errors));
}

INSTANTIATE_TEST_SUITE_P(RunModes, InteractiveSession,
                         ::testing::Values(Desktop::Bare, Desktop::WindowManager),
                         [](const ::testing::TestParamInfo<Desktop>& info) {
                             return info.param == Desktop::Bare ? "BareDisplay" : "Openbox";
                         });

// Unattended runs: stderr holds a line for each real problem and nothing else.
TEST(RunModes, UnattendedRunsWriteOnlyRealProblemsOnStderr)
{
    struct Case {
        const char* program;
        std::string arguments;
        int exitCode;
        const char* problem; // every stderr line begins with it; null: stderr stays empty
    };
    TempFolder folder;
    const std::string work = FolderOf(folder) + "/" + kLatin1Folder + "/";
    const Case cases[] = {
        {"TamselGenerator", "-DesignName " + kLatin1Design + " -WorkDirectory '" + work + "'", 0,
         nullptr},
        {"TamselValidator", "-DesignName " + kLatin1Design, 0, nullptr},
        // a folder on /proc cannot be made, even by the superuser
        {"TamselGenerator", "-WorkDirectory /proc/tamsel-work/", 1, "Generation: could not write "},
    };
    const std::string errors = FolderOf(folder) + "/stderr.txt";
    for (const Case& c : cases) {
        const int code =
            RunBounded(Program(c.program) + " " + c.arguments + " 2>'" + errors + "'", 60);
        EXPECT_EQ(c.exitCode, code) << c.program << " " << c.arguments;
        const std::string text = ReadBytes(errors);
        if (!c.problem) {
            EXPECT_EQ("", text) << c.program << " " << c.arguments;
            continue;
        }
        EXPECT_FALSE(text.empty()) << c.arguments;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            EXPECT_EQ(0u, line.rfind(c.problem, 0)) << line;
    }
    EXPECT_FALSE(ReadBytes(work + "Tamsel.log").empty())
        << "the generator did not write into the Latin-1 work directory";
}
