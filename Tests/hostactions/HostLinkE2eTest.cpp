// A generator run and a validator run of the built program whose host cannot be reached (or
// whose -url has no value):
// each ends within its bound with status 3, one line on stderr naming the URL and the
// cause, nothing on standard output, nothing read from standard input, and no file written.
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "support/TestSupport.h"
#include "tgi/RawHttpResponder.h"
#include "tgi/TgiHostLink.h"

extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// What a start of the program may add to a bound on a loaded machine, and when a run that
// hangs is killed.
constexpr milliseconds kStartSlack = seconds(15);
constexpr int kHostUnreachableStatus = 3;
constexpr milliseconds kHardLimit = seconds(60);

struct ProgramRun
{
    int miStatus = -1; // -1 when killed
    milliseconds mElapsed{0};
    std::string msOut;
    std::string msErr;
};

// Runs the program with its standard input a pipe that stays open and never delivers a
// byte, so that a program reading it would wait; standard output and error are kept.
ProgramRun RunProgram(const std::vector<std::string>& args, const TempFolder& folder)
{
    const std::string sOutPath = WxToLatin1(folder.File("stdout"));
    const std::string sErrPath = WxToLatin1(folder.File("stderr"));
    int input[2];
    EXPECT_EQ(0, pipe(input));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addopen(&actions, 1, sOutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, sErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (const std::string& sArg : args)
        argv.push_back(const_cast<char*>(sArg.c_str()));
    argv.push_back(nullptr);

    ProgramRun run;
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const bool bStarted = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    int status = 0;
    while (bStarted && waitpid(pid, &status, WNOHANG) == 0)
    {
        if (Clock::now() - start > kHardLimit)
        {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(milliseconds(20));
    }
    close(input[1]);
    run.mElapsed = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    run.miStatus = bStarted && status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ReadFileBytes(Latin1ToWx(sOutPath), run.msOut);
    ReadFileBytes(Latin1ToWx(sErrPath), run.msErr);
    return run;
}

std::string Program(const char* pName)
{
    return WxToLatin1(BinaryDir()) + "/" + pName;
}

std::string SecondsText(milliseconds bound)
{
    return std::to_string(bound.count() / 1000) + " s";
}

struct UnreachableCase
{
    const char* pWhat;
    std::function<std::string()> mUrl;
    milliseconds mBound; // what the host may cost the run
    std::string msCause;
};

TEST(HostLinkRun, AHostThatCannotBeReachedEndsTheRunWithStatus3AndWritesNothing)
{
    const TgiWaitBounds bounds;
    const UnreachableCase cases[] = {
        {"nothing listens", [] { return ClosedPortUrl() + "/"; }, milliseconds(0), "Connection refused."},
        {"a silent host", nullptr, bounds.mInit, "no answer within " + SecondsText(bounds.mInit) + "."},
        {"a URL without a host", [] { return std::string("http://:8080/"); }, milliseconds(0),
         "-url must be an http://host[:port]/ address (the host is missing)."},
        {"a file path", [] { return std::string("/tmp/x"); }, milliseconds(0),
         "-url must be an http://host[:port]/ address."},
    };
    for (const char* pProgram : {"TamselGenerator", "TamselValidator"})
        for (const UnreachableCase& c : cases)
        {
            SCOPED_TRACE(std::string(pProgram) + ", " + c.pWhat);
            RawHttpResponder silent(std::vector<RawReply>{{"", RawDelivery::kSilent}});
            const std::string sUrl = c.mUrl ? c.mUrl() : silent.Url() + "/";
            TempFolder folder;
            const std::string sWork = WxToLatin1(folder.File("work"));
            const ProgramRun run = RunProgram(
                {Program(pProgram), "-url", sUrl, "-UniqueName", "d_core_0_", "-WorkDirectory", sWork + "/"}, folder);

            EXPECT_EQ(kHostUnreachableStatus, run.miStatus);
            EXPECT_LE(run.mElapsed, c.mBound + kStartSlack);
            EXPECT_EQ("TGI Host: Cannot reach the TGI host \"" + sUrl + "\": " + c.msCause + "\n", run.msErr);
            EXPECT_EQ("", run.msOut);
            EXPECT_FALSE(wxDirExists(Latin1ToWx(sWork))); // not even a folder
            EXPECT_EQ(silent.Requests().size(), c.mUrl ? 0u : 1u); // init, once
        }
}
TEST(HostLinkRun, AUrlWithoutAValueEndsTheRunWithStatus3AndWritesNothing)
{
    // An empty value, and a value left out (the next argument is a key: values never begin with "-").
    const std::vector<std::string> urlArguments[] = {{"-url", ""}, {"-url"}};
    for (const char* pProgram : {"TamselGenerator", "TamselValidator"})
        for (const std::vector<std::string>& url : urlArguments)
        {
            SCOPED_TRACE(std::string(pProgram) + ", " + std::to_string(url.size()) + " argument(s)");
            TempFolder folder;
            const std::string sWork = WxToLatin1(folder.File("work"));
            std::vector<std::string> args = {Program(pProgram)};
            args.insert(args.end(), url.begin(), url.end());
            args.insert(args.end(), {"-UniqueName", "d_core_0_", "-WorkDirectory", sWork + "/"});
            const ProgramRun run = RunProgram(args, folder);

            EXPECT_EQ(kHostUnreachableStatus, run.miStatus);
            EXPECT_EQ("TGI Host: Cannot reach the TGI host \"\": -url must be an http://host[:port]/ address (the "
                      "value is missing).\n",
                      run.msErr);
            EXPECT_EQ("", run.msOut);
            EXPECT_FALSE(wxDirExists(Latin1ToWx(sWork)));
        }
}
} // namespace
