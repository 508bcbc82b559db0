// The built program started without a display, or with one that cannot be opened: generator
// and validator runs bring their own virtual display, do their work and leave no server
// behind; without Xvfb they end with a status of their own; an interactive run still needs
// the user's display.
#include "framework/ExitStatus.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"
#include "tgi/TgiTestHost.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <vector>
#include <wx/dir.h>
#include <wx/filefn.h>

namespace {
// The processes whose parent is this one.
std::vector<pid_t> Children()
{
    std::vector<pid_t> children;
    DIR* proc = opendir("/proc");
    while (const dirent* entry = proc ? readdir(proc) : nullptr) {
        std::string sStat;
        if (!ReadFileBytes(wxString("/proc/") + entry->d_name + "/stat", sStat))
            continue;
        // "pid (name) state ppid ...": the name may hold anything, so read after its ')'.
        const size_t nameEnd = sStat.rfind(')');
        char state = 0;
        int parent = 0;
        if (nameEnd != std::string::npos &&
            std::sscanf(sStat.c_str() + nameEnd + 1, " %c %d", &state, &parent) == 2 && parent == getpid())
            children.push_back(std::atoi(entry->d_name));
    }
    if (proc)
        closedir(proc);
    return children;
}

class NoDisplayRun : public ::testing::Test
{
protected:
    // Whatever a run leaves behind becomes a child of this process, where it can be seen.
    void SetUp() override { ASSERT_EQ(0, prctl(PR_SET_CHILD_SUBREAPER, 1)); }
    void TearDown() override
    {
        for (pid_t stray : Children()) {
            kill(stray, SIGKILL);
            waitpid(stray, nullptr, 0);
        }
    }

    // Runs the program of the build, bounded, with no display in its environment and any
    // further variables ("NAME=value"); its exit status. Nothing of the run may outlive it.
    int Run(const char* pProgram, const std::vector<std::string>& arguments = {},
            const std::vector<std::string>& variables = {})
    {
        const ProgramRun run =
            RunBuiltProgram(pProgram, arguments, {std::chrono::seconds(60), {"DISPLAY", "WAYLAND_DISPLAY"}, variables});
        msErrors = run.msErr;
        EXPECT_EQ(std::vector<pid_t>(), Children()) << pProgram << " " << CommandText(arguments)
                                                    << ": processes left behind";
        return run.miStatus;
    }

    // The last run's stderr.
    const std::string& Errors() const { return msErrors; }

private:
    std::string msErrors;
};

TEST_F(NoDisplayRun, GeneratorRunsWriteTheirFiles)
{
    struct Case
    {
        const char* pProgram;
        std::vector<std::string> options;
        const char* pFile; // one of the files the run writes
    };
    const Case cases[] = {
        {"TamselGenerator", {"-UniqueName", "top_"}, "coreparameters_tgi.v"},
        {"Tamsel", {"-GeneratorPhase", "Generator", "-HDL", "VHDL"}, "rtl/vhdl/core/instructions.vhd"},
    };
    for (const Case& c : cases) {
        TempFolder work;
        const std::string sWork = WxToLatin1(work.Path()) + "/";
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {"-WorkDirectory", sWork});
        EXPECT_EQ(kExitDone, Run(c.pProgram, arguments)) << c.pProgram << "\n" << Errors();
        EXPECT_TRUE(wxFileExists(Latin1ToWx(sWork + c.pFile))) << c.pProgram;
    }
}

TEST_F(NoDisplayRun, ValidatorRunsGiveTheirVerdict)
{
    TgiTestDesign design;
    design.mParameters = {{"INSMODE", "1"}}; // soft mode: only hard mode suits Deltara2
    TgiTestHost host(design);
    const auto underHost = [&](const char* pFamily) {
        return std::vector<std::string>{"-url", host.Url(), "-DesignName", design.msDesignId, "-InstanceName",
                                        design.msInstanceName, "-Family", pFamily};
    };
    struct Case
    {
        std::vector<std::string> options;
        int exitCode;
    };
    const Case cases[] = {
        {{}, kExitDone}, // the defaults
        {underHost("Amberly"), kExitDone},
        {underHost("Deltara2"), kExitFailed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.exitCode, Run("TamselValidator", c.options)) << CommandText(c.options) << "\n" << Errors();
}

// A display number on which no server listens.
std::string UnusedDisplay()
{
    int number = 4000;
    while (wxFileExists(wxString::Format("/tmp/.X11-unix/X%d", number)))
        ++number;
    return ":" + std::to_string(number);
}

TEST_F(NoDisplayRun, ADisplayThatCannotBeOpenedIsReplacedByTheRunsOwn)
{
    const std::string sDisplay = UnusedDisplay();
    const std::vector<std::string> environments[] = {
        {"DISPLAY=" + sDisplay},
        {"WAYLAND_DISPLAY=tamsel-no-compositor", "XDG_RUNTIME_DIR=/tmp"},
        {"DISPLAY=" + sDisplay, "WAYLAND_DISPLAY=/nonexistent/wayland-0"},
    };
    for (const std::vector<std::string>& variables : environments) {
        const std::string sVariables = CommandText(variables);
        TempFolder work;
        const std::string sWork = WxToLatin1(work.Path()) + "/";
        EXPECT_EQ(kExitDone, Run("TamselGenerator", {"-WorkDirectory", sWork}, variables)) << sVariables;
        EXPECT_EQ("", Errors()) << sVariables;
        EXPECT_TRUE(wxFileExists(Latin1ToWx(sWork + "coreparameters_tgi.v"))) << sVariables;
        EXPECT_EQ(kExitDone, Run("TamselValidator", {}, variables)) << sVariables << "\n" << Errors();
    }
    // Without Xvfb the run names the display it could not open.
    TempFolder emptyPath;
    EXPECT_EQ(kExitNoDisplay,
              Run("TamselValidator", {}, {"DISPLAY=" + sDisplay, "PATH=" + WxToLatin1(emptyPath.Path())}));
    EXPECT_EQ("Display: \"" + sDisplay + "\" cannot be opened and no virtual display could be started: Xvfb could "
              "not be run (is the xvfb package installed?)\n",
              Errors());
    // An interactive run still needs the user's display.
    EXPECT_EQ(kExitNoToolkit, Run("Tamsel", {}, {"DISPLAY=" + sDisplay}));
}

TEST_F(NoDisplayRun, WithoutXvfbARunSaysSoAndWritesNothing)
{
    TempFolder work;
    TempFolder emptyPath; // a search path where no Xvfb is found
    const std::string sPath = "PATH=" + WxToLatin1(emptyPath.Path());
    for (const char* pProgram : {"TamselGenerator", "TamselValidator"}) {
        EXPECT_EQ(kExitNoDisplay, Run(pProgram, {"-WorkDirectory", WxToLatin1(work.Path()) + "/"}, {sPath}))
            << pProgram;
        EXPECT_EQ("Display: none is set and no virtual display could be started: Xvfb could not be run "
                  "(is the xvfb package installed?)\n",
                  Errors())
            << pProgram;
        EXPECT_FALSE(wxDir(work.Path()).HasFiles() || wxDir(work.Path()).HasSubDirs()) << pProgram;
    }
}

TEST_F(NoDisplayRun, AnInteractiveRunStillNeedsADisplay)
{
    EXPECT_EQ(kExitNoToolkit, Run("Tamsel"));
}
} // namespace
