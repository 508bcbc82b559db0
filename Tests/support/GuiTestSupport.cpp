#include "support/GuiTestSupport.h"

#include <wx/app.h>
#include <wx/time.h>
#include <wx/utils.h>
#include <wx/window.h>

bool WaitUntil(const std::function<bool()>& condition, int ms)
{
    const wxLongLong end = wxGetLocalTimeMillis() + ms;
    while (!condition() && wxGetLocalTimeMillis() < end) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(5);
    }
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
    return Event_Skip;
}

bool WaitUntilOnScreen(wxWindow* window)
{
    PaintCounter paints([window](const wxWindow* painted) { return painted == window; });
    window->Refresh();
    return WaitUntil([&paints] { return paints.miPaints > 0; }, 5000);
}
