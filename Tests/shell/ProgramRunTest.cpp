// The tests' one runner of programs: arguments, environment and streams as given, every
// status as the program ends, and a run past its bound ended with all it started.
#include "support/ProgramRun.h"
#include "support/TestSupport.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {
using std::chrono::seconds;

TEST(ProgramRun, PassesArgumentsEnvironmentAndStreamsAsGiven)
{
    setenv("TAMSEL_RUN_KEPT", "kept", 1);
    setenv("TAMSEL_RUN_UNSET", "gone", 1);
    setenv("TAMSEL_RUN_SET", "old", 1);
    const RunOptions environment = {seconds(60), {"TAMSEL_RUN_UNSET"}, {"TAMSEL_RUN_SET=new", "TAMSEL_RUN_ADDED=1"}};
    const struct
    {
        std::vector<std::string> args;
        RunOptions options;
        int status;
        std::string sOut;
        std::string sErr;
    } cases[] = {
        // no shell between: spaces, quotes and '$' arrive as they are
        {{"/bin/echo", "a  b", "'c'", "$HOME"}, {}, 0, "a  b 'c' $HOME\n", ""},
        {{"/bin/sh", "-c", "echo out; echo err >&2; exit 3"}, {}, 3, "out\n", "err\n"},
        {{"/bin/sh", "-c", "exit 255"}, {}, 255, "", ""},
        {{"/bin/sh", "-c", "echo \"$TAMSEL_RUN_KEPT ${TAMSEL_RUN_UNSET-unset} $TAMSEL_RUN_SET $TAMSEL_RUN_ADDED\""},
         environment, 0, "kept unset new 1\n", ""},
        // standard input is at its end for nobody: only the bound ends a reader
        {{"/bin/cat"}, {seconds(1), {}, {}}, kRunTimedOut, "", ""},
        // a signal is no status
        {{"/bin/sh", "-c", "kill -KILL $$"}, {}, -1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CommandText(c.args));
        const ProgramRun run = RunProgram(c.args, c.options);
        EXPECT_EQ(c.status, run.miStatus);
        EXPECT_EQ(c.sOut, run.msOut);
        EXPECT_EQ(c.sErr, run.msErr);
    }
    for (const char* pName : {"TAMSEL_RUN_KEPT", "TAMSEL_RUN_UNSET", "TAMSEL_RUN_SET"})
        unsetenv(pName);
}

// A run as another user has that user's ids and group alone, none of this process's groups,
// and not the test's display, which is not open to that user.
TEST(ProgramRun, RunsAsTheUserGiven)
{
    std::string reason;
    RunOptions options;
    options.mpUser = UnprivilegedUser(reason);
    if (!options.mpUser)
        GTEST_SKIP() << reason;
    const ProgramRun run =
        RunProgram({"/bin/sh", "-c", "id -u; id -g; id -G; echo \"${DISPLAY-none} ${XAUTHORITY-none}\""}, options);
    EXPECT_EQ(0, run.miStatus) << run.msErr;
    const std::string uid = std::to_string(options.mpUser->pw_uid), gid = std::to_string(options.mpUser->pw_gid);
    EXPECT_EQ(uid + "\n" + gid + "\n" + gid + "\nnone none\n", run.msOut);
}

// A process of the run, its id in its first line of output, is gone once the run is.
bool Ended(const std::string& sPid)
{
    std::ifstream stat("/proc/" + sPid + "/stat");
    std::string sFields;
    std::getline(stat, sFields);
    // "pid (name) state ...": a zombie is ended too, waiting for whoever reaps it.
    const size_t nameEnd = sFields.rfind(')');
    return nameEnd == std::string::npos || sFields.compare(nameEnd, 4, ") Z ") == 0;
}

// A killed process ends when the kernel gets to it, a moment after the signal.
bool EndsWithin(const std::string& sPid, std::chrono::milliseconds bound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!Ended(sPid)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(ProgramRun, ARunPastItsBoundEndsWithEverythingItStarted)
{
    const ProgramRun run =
        RunProgram({"/bin/sh", "-c", "sleep 60 & echo $!; wait"}, {seconds(1), {}, {}});
    EXPECT_EQ(kRunTimedOut, run.miStatus);
    EXPECT_LT(run.mElapsed, seconds(10));
    ASSERT_FALSE(run.msOut.empty());
    EXPECT_TRUE(EndsWithin(run.msOut.substr(0, run.msOut.find('\n')), seconds(5))) << run.msOut;
}
} // namespace
