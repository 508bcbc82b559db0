/*
 * Starts openbox in a forked child and polls until it announces itself on the root window, exits,
 * or the start bound passes. Stop ends the child only once, since it clears mPid, so the
 * destructor may call it after the constructor already has.
 */
#include "support/WindowManager.h"

#include "framework/VirtualDisplay.h"

#include <string>
#include <chrono>
#include <cstdio>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kStartBound = std::chrono::seconds(10);

// A manager that follows the freedesktop rules names its check window on the root window.
bool Announced()
{
    // Errors go to /dev/null, so a missing xprop or display reads as not announced yet.
    FILE* pipe = popen("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null", "r");
    if (!pipe)
        return false;
    char line[256] = {};
    const bool named = fgets(line, sizeof line, pipe) && std::string(line).find("window id") != std::string::npos;
    pclose(pipe);
    return named;
}
} // namespace

WindowManager::WindowManager()
{
    const pid_t parent = getpid();
    mPid = fork();
    if (mPid < 0) {
        msFailure = "openbox could not be started";
        return;
    }
    if (mPid == 0) {
        PrepareChildProcess(parent);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        // 127 marks a failed exec, which the parent reports as openbox not being runnable.
        _exit(127);
    }
    const auto deadline = Clock::now() + kStartBound;
    while (Clock::now() < deadline) {
        int status = 0;
        if (waitpid(mPid, &status, WNOHANG) == mPid) {
            mPid = -1;
            msFailure = WIFEXITED(status) && WEXITSTATUS(status) == 127
                            ? "openbox could not be run (scripts/setup installs it)"
                            : "openbox ended at its start";
            return;
        }
        if (Announced()) {
            mbRunning = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Never announced within the bound: the child is ended before the failure is set.
    Stop();
    msFailure = "openbox did not announce itself within 10 s";
}

WindowManager::~WindowManager()
{
    Stop();
}

void WindowManager::Stop()
{
    if (mPid <= 0)
        return;
    EndChildProcess(mPid);
    mPid = -1;
    mbRunning = false;
}
