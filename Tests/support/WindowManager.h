#pragma once
// An openbox window manager on the display that DISPLAY names, for tests that must see what a
// user's desktop does to windows: frames around them, a place for each, its own idea of their
// size. It is started with the object, waited for within a bound, and ended with the object
// (and with the test process, however that ends).

#include <string>
#include <sys/types.h>

class WindowManager
{
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // True once the manager has announced itself on the display's root window.
    bool Running() const { return mbRunning; }
    const std::string& Failure() const { return msFailure; }

private:
    void Stop();

    pid_t mPid = -1;
    bool mbRunning = false;
    std::string msFailure;
};
