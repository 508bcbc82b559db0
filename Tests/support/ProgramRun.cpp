#include "support/ProgramRun.h"
#include "framework/Latin1.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

std::string VariableName(const std::string& sEntry)
{
    return sEntry.substr(0, sEntry.find('='));
}

// The test's environment without the variables the options take out or set (and the test's
// display for another user), then the set ones.
std::vector<std::string> RunEnvironment(const RunOptions& options)
{
    std::vector<std::string> unset = options.mUnsetVariables;
    if (options.mpUser)
        unset.insert(unset.end(), {"DISPLAY", "XAUTHORITY"});
    std::vector<std::string> entries;
    for (char** pEntry = environ; *pEntry; ++pEntry)
    {
        const std::string sName = VariableName(*pEntry);
        const auto isNamed = [&sName](const std::string& sOther) { return VariableName(sOther) == sName; };
        if (std::none_of(unset.begin(), unset.end(), isNamed) &&
            std::none_of(options.mSetVariables.begin(), options.mSetVariables.end(), isNamed))
            entries.push_back(*pEntry);
    }
    entries.insert(entries.end(), options.mSetVariables.begin(), options.mSetVariables.end());
    return entries;
}

// The words that run the program: as the options' user, through setpriv, which switches to
// the user's own ids and group before it starts the program in its place (same process).
std::vector<std::string> RunWords(const std::vector<std::string>& args, const RunOptions& options)
{
    if (!options.mpUser)
        return args;
    std::vector<std::string> words = {"/usr/bin/setpriv", "--reuid=" + std::to_string(options.mpUser->pw_uid),
                                      "--regid=" + std::to_string(options.mpUser->pw_gid), "--clear-groups", "--"};
    words.insert(words.end(), args.begin(), args.end());
    return words;
}

// The null-terminated pointer list that exec takes; valid while the strings are.
std::vector<char*> ExecList(const std::vector<std::string>& strings)
{
    std::vector<char*> list;
    for (const std::string& s : strings)
        list.push_back(const_cast<char*>(s.c_str()));
    list.push_back(nullptr);
    return list;
}

// A program starts as a copy of this process, whose peak memory its own peak keeps (the kernel
// takes the old image's peak over at exec). So that a run's peak is its own, this process's
// peak is brought down to what it holds now, after it handed back what it freed: blocks of a
// mebibyte and more go back to the system when they are freed (the C library would otherwise
// keep them in the heap of the thread that freed them, a proxy's or a host's), and the rest
// of its free memory is handed back before each run.
void ForgetOwnPeak()
{
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    malloc_trim(0);
    const int nFile = open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
    if (nFile >= 0)
    {
        (void)!write(nFile, "5", 1);
        close(nFile);
    }
}

// Waits for the process to end within the bound, killing its whole group at the bound; its
// wait status (kRunTimedOut when the bound ended it) and resource usage.
int WaitBounded(pid_t pid, Clock::time_point deadline, rusage& usage)
{
    // Through syscall: this C library's header declares pidfd_open without C linkage.
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidfd < 0)
        ADD_FAILURE() << "pidfd_open: " << std::strerror(errno);
    bool bEnded = false;
    while (pidfd >= 0 && !bEnded)
    {
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        pollfd ready = {pidfd, POLLIN, 0};
        bEnded = poll(&ready, 1, static_cast<int>(left)) == 1;
    }
    if (pidfd >= 0)
        close(pidfd);
    if (!bEnded)
        kill(-pid, SIGKILL);
    int status = 0;
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR)
    {
    }
    return bEnded ? status : kRunTimedOut;
}
} // namespace

ProgramRun RunProgram(const std::vector<std::string>& args, const RunOptions& options,
                      const WhileRunning& whileRunning)
{
    const TempFolder streams;
    const std::string sOutPath = WxToLatin1(streams.File("stdout"));
    const std::string sErrPath = WxToLatin1(streams.File("stderr"));
    int input[2];
    EXPECT_EQ(0, pipe2(input, O_CLOEXEC));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, sOutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (options.mErrorDescriptor >= 0)
        posix_spawn_file_actions_adddup2(&actions, options.mErrorDescriptor, 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, sErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    const std::vector<std::string> words = RunWords(args, options);
    const std::vector<char*> argv = ExecList(words);
    const std::vector<std::string> environment = RunEnvironment(options);
    const std::vector<char*> envp = ExecList(environment);

    ForgetOwnPeak();
    ProgramRun run;
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    if (spawnError != 0)
        ADD_FAILURE() << words[0] << " did not start: " << std::strerror(spawnError);
    else
    {
        if (whileRunning)
            whileRunning(pid);
        rusage usage{};
        const int status = WaitBounded(pid, start + options.mBound, usage);
        if (status == kRunTimedOut)
            run.miStatus = kRunTimedOut;
        else if (WIFEXITED(status))
            run.miStatus = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            run.miSignal = WTERMSIG(status);
        run.mnMaxRssKiB = usage.ru_maxrss;
    }
    close(input[1]);
    run.mElapsed = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    run.msOut = ReadTestBytes(sOutPath);
    run.msErr = ReadTestBytes(sErrPath);
    return run;
}

std::string BuiltProgram(const char* pName)
{
    return WxToLatin1(BinaryDir()) + "/" + pName;
}

ProgramRun RunBuiltProgram(const char* pName, const std::vector<std::string>& arguments, const RunOptions& options,
                           const WhileRunning& whileRunning)
{
    std::vector<std::string> args = {BuiltProgram(pName)};
    args.insert(args.end(), arguments.begin(), arguments.end());
    return RunProgram(args, options, whileRunning);
}

std::string CommandText(const std::vector<std::string>& words)
{
    std::string sText;
    for (const std::string& sWord : words)
        sText += (sText.empty() ? "" : " ") + sWord;
    return sText;
}
