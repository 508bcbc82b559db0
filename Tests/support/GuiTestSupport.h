#pragma once
// Helpers of the window test binaries: waiting, with a bound, for what a display does in
// its own time (a window manager maps, places and sizes windows when it gets to them).

#include <functional>
#include <string>
#include <wx/eventfilter.h>

class wxScrolledWindow;
class wxWindow;

// Starts the toolkit on the display without its main loop, as the window tests and the
// typing benchmark run: a plain application object, LC_NUMERIC "C". Says on stderr why not.
bool StartToolkitWithoutMainLoop(char* programPath);
// The window tests' run after InitGoogleTest: the toolkit started as above, toolkit
// assertions made failures, every test run, the toolkit ended; the program's exit code.
int RunWindowTests(char* programPath);

// Runs the event loop until the condition holds or the time is up; whether it holds.
bool WaitUntil(const std::function<bool()>& condition, int ms);

// Counts the paint events that reach the windows a test picks: a paint is the sign that a
// window is on screen.
class PaintCounter : public wxEventFilter
{
public:
    explicit PaintCounter(std::function<bool(const wxWindow*)> picks);
    ~PaintCounter() override;
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    int FilterEvent(wxEvent& event) override;

    int miPaints = 0;

private:
    std::function<bool(const wxWindow*)> mPicks;
};

// Waits (five seconds at most) for the window's next paint: it is then on screen, placed
// and sized for good.
bool WaitUntilOnScreen(wxWindow* window);

// The first scrolled window at or below the window (a scrolled page), or nullptr.
wxScrolledWindow* ScrolledPage(wxWindow* window);

// Real input through the display server, as a hand gives it: xdotool with the arguments
// (keys, pointer moves, clicks, wheel turns); whether xdotool carried them out.
bool RealInput(const std::string& xdotoolArguments);
