#pragma once
// A virtual X display of the program's own, for unattended runs on machines without one:
// an Xvfb server on a free display number, named in DISPLAY while it runs. The server ends
// with this object, and with the process whatever way the process ends.

#include <chrono>
#include <string>
#include <sys/types.h>

// The forked side's first steps, safe between fork and exec: the child gets SIGTERM when
// its parent ends (and ends at once when it already has), and its standard streams are /dev/null.
void PrepareChildProcess(pid_t parent);
// Ends a child process and reaps it: terminated, then killed when it has not ended within
// 5 s. Its wait status.
int EndChildProcess(pid_t pid);

class VirtualDisplay
{
public:
    explicit VirtualDisplay(std::string program = "Xvfb",
                            std::chrono::milliseconds startBound = std::chrono::seconds(10));
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Starts the server and waits, within the start bound, for it to name its display; then
    // sets DISPLAY to it. The server inherits none of the caller's descriptors (its standard
    // streams are /dev/null). On failure nothing is left running and Failure() says why.
    bool Start();

    // The screen's size in pixels for the next Start (1280 x 1024 unless set).
    void SetScreenSize(int width, int height);

    const std::string& Name() const { return msName; } // ":N" while running
    pid_t ServerPid() const { return mPid; }
    const std::string& Failure() const { return msFailure; }

private:
    bool Fail(const std::string& sWhy);
    // Ends the server (terminate, then kill after a bound) and gives DISPLAY back; the
    // server's wait status, or -1 when none was running.
    int Stop();

    std::string msProgram;
    std::chrono::milliseconds mStartBound;
    std::string msScreen = "1280x1024x24"; // width x height x depth
    pid_t mPid = -1;
    std::string msName;
    std::string msFailure;
    bool mbHadDisplay = false;
    std::string msPreviousDisplay;
};
