// The built program in its three run modes, under the display. Every run is bounded.
#include "framework/ExitStatus.h"
#include "framework/VirtualDisplay.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"
#include "support/WindowManager.h"
#include "tgi/TgiTestHost.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {
const RunOptions kShortRun = {std::chrono::seconds(30), {}, {}};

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

// What the frame scripts print when the program has ended with the status.
std::string ScriptExitLine(int status)
{
    return "exit=" + std::to_string(status) + "\n";
}

// An ISO-8859-1 argument (0xE9, e acute). The program reads it from the bytes that main
// keeps; the toolkit must neither drop it nor warn about it.
const std::string kLatin1Design = "Caf\xE9";
const std::string kLatin1Folder = "R\xE9glages";
} // namespace

TEST(RunModes, AGeneratorRunEndsByItselfWithZero)
{
    TempFolder work; // a generator run writes its files there
    const std::string workDirectory = std::string(work.Path().utf8_str()) + "/";
    EXPECT_EQ(kExitDone, RunBuiltProgram("TamselGenerator", {"-WorkDirectory", workDirectory}, kShortRun).miStatus);
    EXPECT_EQ(kExitDone, RunBuiltProgram("Tamsel",
                                         {"-GeneratorPhase", "Generator", "-UniqueName", "top_", "-WorkDirectory",
                                          workDirectory},
                                         kShortRun)
                             .miStatus);
}

TEST(RunModes, AValidatorRunEndsByItself)
{
    const int code = RunBuiltProgram("TamselValidator", {}, kShortRun).miStatus;
    EXPECT_NE(kRunTimedOut, code);
    EXPECT_EQ(kExitDone, code); // no host: the defaults are valid
}

// The file names are checked in the current folder, the work directory without the option. A
// name left without a value is refused too, never replaced by the default.
TEST(RunModes, AValidatorRunRefusesAUniqueNameThatMakesNoNameOfItsLanguageOrTooLongAFileName)
{
    const std::string noValue = "-UniqueName \"\" is refused: it has no value.\n";
    const struct {
        std::string name;
        const char* hdl;
        int status;
        std::string line;
    } cases[] = {
        {"x__", "VHDL", kExitFailed,
         "-UniqueName \"x__\" is refused: the VHDL name \"x__coreparameters_tgi\" holds two underscores in a row.\n"},
        {"x__", "Verilog", kExitDone, ""},
        {"../../up_", "Verilog", kExitFailed,
         "-UniqueName \"../../up_\" is refused: it holds '/', so the files named after it would not lie in the "
         "work directory.\n"},
        {"d_core_0_", "VHDL", kExitDone, ""},
        {std::string(242, 'a') + "_", "Verilog", kExitDone, ""},
        {std::string(243, 'a') + "_", "VHDL", kExitFailed,
         "-UniqueName \"" + std::string(200, 'a') + "... (244 characters in all)\" is refused: the file name \"" +
             std::string(200, 'a') +
             "... (256 characters in all)\" would be 256 bytes long; the work directory's file system takes at most "
             "255.\n"},
        {"", "Verilog", kExitFailed, noValue},
        // a value never begins with "-": "-abc_" is a key
        {"-abc_", "VHDL", kExitFailed, "-UniqueName \"\" is refused: it has no value (a value never begins with \"-\").\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun validator =
            RunBuiltProgram("TamselValidator", {"-HDL", c.hdl, "-UniqueName", c.name}, kShortRun);
        EXPECT_EQ(c.status, validator.miStatus) << c.name << " " << c.hdl;
        EXPECT_EQ(c.line, validator.msErr) << c.name << " " << c.hdl;
    }
}

TEST(RunModes, StandAloneShowsTheFrameAndCancelEndsWithOne)
{
    ASSERT_EQ(0, std::system("command -v xdotool >/dev/null")) << "xdotool is needed (scripts/setup)";
    const std::string output = RunProgram({TAMSEL_CLOSE_SCRIPT, BuiltProgram("Tamsel")}).msOut;
    EXPECT_EQ(ScriptExitLine(kExitFailed), output);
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

    // Runs the session script with the arguments.
    ProgramRun RunSession(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), TAMSEL_SESSION_SCRIPT);
        return RunProgram(arguments, {std::chrono::seconds(120), {}, {}});
    }

    VirtualDisplay mDisplay;
    std::unique_ptr<WindowManager> mpManager;
};

TEST_P(InteractiveSession, LeavesStderrEmpty)
{
    TempFolder folder;
    const std::string work = FolderOf(folder) + "/" + kLatin1Folder + "/";
    const ProgramRun session =
        RunSession({BuiltProgram("Tamsel"), "-DesignName", kLatin1Design, "-WorkDirectory", work});
    EXPECT_EQ(ScriptExitLine(kExitFailed), session.msOut);
    EXPECT_FALSE(ReadBytes(work + "coreparameters_tgi.vhd").empty())
        << "the traced command did not run in the Latin-1 work directory";
    EXPECT_EQ("", session.msErr);
}

TEST_P(InteractiveSession, WithAnUnreachableHostLeavesStderrEmpty)
{
    // Nothing listens on port 1 of the loopback address: the connection is refused at once.
    const ProgramRun session =
        RunSession({"--unreachable-host", BuiltProgram("Tamsel"), "-url", "http://127.0.0.1:1/tgi"});
    EXPECT_EQ(ScriptExitLine(kExitFailed), session.msOut);
    EXPECT_EQ("", session.msErr);
}

TEST_P(InteractiveSession, UnderAHostWithTheDataWidthNoteLeavesStderrEmpty)
{
    // A 32-bit bus and APB access to an NVM store on an AMB090 die: OK on the valid
    // configuration shows the note, then writes the values back and ends with 0. The faulty
    // line, typed while the program was not analysed, is judged once the box is ticked again:
    // OK asks and writes nothing, and the host only ever gets the mended program. The option
    // given last without a value counts as not given; the ticks left alone go back as they came.
    TgiTestDesign design;
    design.mParameters = {{"APB_DWIDTH", "32"}, {"INSMODE", "2"}, {"IMEM_APB_ACCESS", "1"},
                          {"TMSCODE", "HALT\n"}, {"EN_AND", "1"}, {"DEBUG", "0"}};
    TgiTestHost host(design);
    const ProgramRun session = RunSession({"--host", "--note", BuiltProgram("Tamsel"), "-url", host.Url(), "-DesignName",
                                           design.msDesignId, "-InstanceName", design.msInstanceName, "-Family",
                                           "Amberly", "-Die", "AMB090", "-FamilyInteger"});
    EXPECT_EQ(ScriptExitLine(kExitDone), session.msOut);
    EXPECT_EQ("", session.msErr);
    const std::vector<std::string> operations = host.Operations();
    EXPECT_EQ(design.mParameters.size(), static_cast<size_t>(std::count(operations.begin(), operations.end(), "setValue")));
    design.mParameters[3].second = "HALT\n// wheel\n";
    EXPECT_EQ(design.mParameters, host.Design().mParameters);
}

INSTANTIATE_TEST_SUITE_P(RunModes, InteractiveSession,
                         ::testing::Values(Desktop::Bare, Desktop::WindowManager),
                         [](const ::testing::TestParamInfo<Desktop>& info) {
                             return info.param == Desktop::Bare ? "BareDisplay" : "Openbox";
                         });

// The runs' current folder for as long as it lives; the one before it after.
class CurrentFolder
{
public:
    explicit CurrentFolder(const std::string& path) : mPrevious(std::filesystem::current_path())
    {
        std::filesystem::current_path(path);
    }
    ~CurrentFolder() { std::filesystem::current_path(mPrevious); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::filesystem::path mPrevious;
};

// The names in the folder, sorted.
std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// An option given without a value in the runs that nobody watches, each told in one line: one
// that names where files go refuses the run, which writes nothing anywhere (not even into the
// current folder, which it would otherwise write into), and so does a work directory that names
// an empty variable (else the root, or a folder of the current one); one that names the host's
// instance leaves the instance unknown before the host is asked anything (status 3); every
// other counts as not given, told first. The runs that write nothing run as a user without the
// superuser's rights where the suite has them, so that a run that failed to refuse could not
// write into the root either.
TEST(RunModes, AnOptionWithoutAValueIsToldInOneLine)
{
    TgiTestHost host;
    TempFolder folder;
    const std::string current = FolderOf(folder) + "/current";
    const std::string work = FolderOf(folder) + "/work/";
    std::filesystem::create_directory(current);
    std::ofstream(current + "/Tamsel.log") << "an earlier run's log\n";
    const CurrentFolder in(current);
    const std::string refused = "-WorkDirectory \"\" is refused: it has no value";
    const std::string unknown = "TGI Host: The instance \"\" in the design \"MyDesign\" on the TGI host \"" +
                                host.Url() + "\" is not looked for: -InstanceName has no value.\n";
    const auto emptyVariable = [](const std::string& value) {
        return "-WorkDirectory \"" + value + "\" is refused: the variable TAMSEL_EMPTY is empty.\n";
    };
    const struct {
        const char* program;
        std::vector<std::string> arguments;
        int status;
        std::string err;
        std::vector<std::string> variables = {}; // "NAME=value"
    } cases[] = {
        {"TamselGenerator", {"-WorkDirectory", ""}, kExitFailed, refused + ".\n"},
        {"TamselGenerator", {"-WorkDirectory", "%TAMSEL_EMPTY%"}, kExitFailed, emptyVariable("%TAMSEL_EMPTY%"),
         {"TAMSEL_EMPTY="}},
        {"TamselValidator", {"-WorkDirectory", "%TAMSEL_EMPTY%"}, kExitFailed, emptyVariable("%TAMSEL_EMPTY%"),
         {"TAMSEL_EMPTY="}},
        {"TamselGenerator", {"-WorkDirectory", "%TAMSEL_EMPTY%/"}, kExitFailed, emptyVariable("%TAMSEL_EMPTY%/"),
         {"TAMSEL_EMPTY="}},
        {"TamselGenerator", {"-WorkDirectory", "%TAMSEL_EMPTY%sub/"}, kExitFailed, emptyVariable("%TAMSEL_EMPTY%sub/"),
         {"TAMSEL_EMPTY="}},
        {"TamselGenerator", {"-WorkDirectory", "%TAMSEL_HERE%/%TAMSEL_EMPTY%/%TAMSEL_WORK%/"}, kExitFailed,
         emptyVariable("%TAMSEL_HERE%/%TAMSEL_EMPTY%/%TAMSEL_WORK%/"),
         {"TAMSEL_HERE=" + current, "TAMSEL_EMPTY=", "TAMSEL_WORK=work"}},
        {"TamselGenerator", {"-HDL", "VHDL", "-WorkDirectory"}, kExitFailed, refused + ".\n"},
        {"TamselGenerator", {"-WorkDirectory", "-HDL", "VHDL"}, kExitFailed,
         refused + " (a value never begins with \"-\").\n"},
        {"TamselValidator", {"-WorkDirectory", ""}, kExitFailed, refused + ".\n"},
        {"TamselGenerator",
         {"-url", host.Url(), "-DesignName", "", "-InstanceName", "MyInstance", "-WorkDirectory", work},
         kExitHostFailure,
         "TGI Host: The instance \"MyInstance\" in the design \"\" on the TGI host \"" + host.Url() +
             "\" is not looked for: -DesignName has no value.\n"},
        {"TamselValidator", {"-url", host.Url(), "-DesignName", "MyDesign", "-InstanceName", ""}, kExitHostFailure,
         unknown},
        {"TamselGenerator", {"-url", host.Url(), "-DesignName", "MyDesign", "-WorkDirectory", work, "-InstanceName"},
         kExitHostFailure, unknown},
    };
    std::string reason;
    const passwd* unprivileged = UnprivilegedUser(reason); // none: this user cannot write into the root
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + CommandText(c.arguments));
        RunOptions options;
        options.mSetVariables = c.variables;
        options.mpUser = unprivileged;
        const ProgramRun run = RunBuiltProgram(c.program, c.arguments, options);
        EXPECT_EQ(c.status, run.miStatus);
        EXPECT_EQ(c.err, run.msErr);
        EXPECT_EQ(std::vector<std::string>{"Tamsel.log"}, Names(current));
        EXPECT_EQ("an earlier run's log\n", ReadBytes(current + "/Tamsel.log"));
        EXPECT_FALSE(std::filesystem::exists(work));
        EXPECT_EQ(std::vector<std::string>{}, host.Operations());
    }
    // The others count as not given: the run goes on, writes its files and ends with 0.
    const ProgramRun run = RunBuiltProgram("TamselGenerator", {"-Family", "", "-WorkDirectory", work, "-Die"});
    EXPECT_EQ(kExitDone, run.miStatus);
    EXPECT_EQ("-Family has no value; it counts as not given.\n-Die has no value; it counts as not given.\n", run.msErr);
    EXPECT_FALSE(ReadBytes(work + "Tamsel.log").empty());
}

// Unattended runs: stderr holds a line for each real problem and nothing else.
TEST(RunModes, UnattendedRunsWriteOnlyRealProblemsOnStderr)
{
    struct Case {
        const char* program;
        std::vector<std::string> arguments;
        int exitCode;
        const char* problem; // every stderr line begins with it; null: stderr stays empty
    };
    TempFolder folder;
    const std::string work = FolderOf(folder) + "/" + kLatin1Folder + "/";
    const Case cases[] = {
        {"TamselGenerator", {"-DesignName", kLatin1Design, "-WorkDirectory", work}, kExitDone, nullptr},
        {"TamselValidator", {"-DesignName", kLatin1Design}, kExitDone, nullptr},
        // a folder on /proc cannot be made, even by the superuser
        {"TamselGenerator", {"-WorkDirectory", "/proc/tamsel-work/"}, kExitFailed, "Generation: could not write "},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunBuiltProgram(c.program, c.arguments);
        EXPECT_EQ(c.exitCode, run.miStatus) << c.program << " " << CommandText(c.arguments);
        const std::string& text = run.msErr;
        if (!c.problem) {
            EXPECT_EQ("", text) << c.program << " " << CommandText(c.arguments);
            continue;
        }
        EXPECT_FALSE(text.empty()) << CommandText(c.arguments);
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            EXPECT_EQ(0u, line.rfind(c.problem, 0)) << line;
    }
    EXPECT_FALSE(ReadBytes(work + "Tamsel.log").empty())
        << "the generator did not write into the Latin-1 work directory";
}
