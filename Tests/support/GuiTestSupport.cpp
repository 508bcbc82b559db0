/*
 * Starts wxWidgets without its main loop and gives tests bounded waits that pump events
 * themselves. StartToolkitWithoutMainLoop must run before any other helper, since they rely on
 * wxTheApp. PaintCounter registers a global event filter for its lifetime, and WaitUntilOnScreen
 * combines it with WaitUntil to wait for one paint.
 */
#include "support/GuiTestSupport.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/scrolwin.h>
#include <wx/time.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace {
class TestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};
} // namespace

bool StartToolkitWithoutMainLoop(char* programPath)
{
    // The instance is set before wxEntryStart so that the toolkit starts with TestApp.
    wxApp::SetInstance(new TestApp);
    int toolkitArgc = 1;
    char* toolkitArgv[] = {programPath, nullptr};
    if (!wxEntryStart(toolkitArgc, toolkitArgv)) {
        std::fprintf(stderr, "the toolkit did not start: is there a display?\n");
        return false;
    }
    // Set after the toolkit start, so LC_NUMERIC is "C" whatever that start left.
    std::setlocale(LC_NUMERIC, "C");
    wxTheApp->CallOnInit();
    return true;
}

bool WaitUntil(const std::function<bool()>& condition, int ms)
{
    const wxLongLong end = wxGetLocalTimeMillis() + ms;
    while (!condition() && wxGetLocalTimeMillis() < end) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(5);
    }
    // Checked once more after the deadline, so a condition met during the last pump still counts.
    return condition();
}

PaintCounter::PaintCounter(std::function<bool(const wxWindow*)> picks) : mPicks(std::move(picks))
{
    wxEvtHandler::AddFilter(this);
}

PaintCounter::~PaintCounter()
{
    wxEvtHandler::RemoveFilter(this);
}

int PaintCounter::FilterEvent(wxEvent& event)
{
    const wxWindow* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (event.GetEventType() == wxEVT_PAINT && window && mPicks(window))
        ++miPaints;
    // The counter only watches, so the paint still reaches its window's handlers.
    return Event_Skip;
}

bool WaitUntilOnScreen(wxWindow* window)
{
    // Registered before Refresh so the paint it asks for is counted; unregistered when paints
    // leaves scope.
    PaintCounter paints([window](const wxWindow* painted) { return painted == window; });
    window->Refresh();
    return WaitUntil([&paints] { return paints.miPaints > 0; }, 5000);
}

wxScrolledWindow* ScrolledPage(wxWindow* window)
{
    // Depth first: the window itself, then each child's subtree in order.
    if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(window))
        return scrolled;
    for (wxWindow* child : window->GetChildren())
        if (wxScrolledWindow* found = ScrolledPage(child))
            return found;
    return nullptr;
}

bool RealInput(const std::string& xdotoolArguments)
{
    return std::system(("xdotool " + xdotoolArguments + " >/dev/null 2>&1").c_str()) == 0;
}
