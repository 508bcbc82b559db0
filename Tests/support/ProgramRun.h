#pragma once
// The one way a test starts the built program, or a script that starts it: without a shell
// (each argument goes as it is, no quoting), in a process group of its own that is killed
// whole when the run outlasts its bound, with standard input a pipe that stays open and never
// delivers a byte (a run that read it would wait), and standard output and error kept.

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

struct passwd;

// The status of a run that its bound ended: no exit status of any program.
constexpr int kRunTimedOut = -2;

struct RunOptions
{
    std::chrono::seconds mBound = std::chrono::seconds(60);
    std::vector<std::string> mUnsetVariables; // names taken out of the test's environment
    std::vector<std::string> mSetVariables;   // "NAME=value", set after those are taken out
    int mErrorDescriptor = -1; // where standard error goes instead (msErr then stays empty)
    // The user the program runs as instead, with that user's group alone (setpriv switches to
    // them, which needs the superuser: UnprivilegedUser); null: this process's own. The test's
    // display is not open to that user, so such a run goes without it (DISPLAY and XAUTHORITY
    // taken out): a generator or validator run then brings its own.
    const passwd* mpUser = nullptr;
};

struct ProgramRun
{
    // The exit status; kRunTimedOut; -1 when the program did not start or a signal ended it.
    int miStatus = -1;
    int miSignal = 0; // the signal that ended it
    std::chrono::milliseconds mElapsed{0};
    std::string msOut;
    std::string msErr;
    long mnMaxRssKiB = 0; // the run's peak memory
};

// Called with a started program's process id before its run is waited for (to signal it, or
// to watch what it does); the run's bound counts from the start all the same.
using WhileRunning = std::function<void(pid_t pid)>;

// Runs args[0] (a path) with the arguments that follow it.
ProgramRun RunProgram(const std::vector<std::string>& args, const RunOptions& options = {},
                      const WhileRunning& whileRunning = {});

// The path of a program of the build: "Tamsel", "TamselGenerator" or "TamselValidator".
std::string BuiltProgram(const char* pName);
// Runs that program of the build with the arguments.
ProgramRun RunBuiltProgram(const char* pName, const std::vector<std::string>& arguments,
                           const RunOptions& options = {}, const WhileRunning& whileRunning = {});

// The words joined by spaces, for a test's messages.
std::string CommandText(const std::vector<std::string>& words);
