// The built program in its three run modes, under the display. Every run is bounded.
#include "support/TestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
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

TEST(RunModes, StandAloneShowsTheFrameAndCancelEndsWithOne)
{
    ASSERT_EQ(0, std::system("command -v xdotool >/dev/null")) << "xdotool is needed (scripts/setup)";
    const std::string output =
        Output("timeout 60 " TAMSEL_CLOSE_SCRIPT " " + Program("Tamsel") + " 2>/dev/null");
    EXPECT_EQ("exit=1\n", output);
}
