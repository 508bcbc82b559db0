#pragma once
// The main frame while a command waits with the event loop running (a run waiting for its
// work folder): the frame repaints, but nothing chosen meanwhile runs, during the wait or
// after it. The pages take no input (the run's values stay as they were), every menu command
// and OK are refused and told; closing the frame, or Cancel, gives the wait up and closes the
// frame once the waiting command has ended, never inside it.

#include <functional>
#include <wx/event.h>
#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

class TheFrame;

class FrameWait
{
public:
    // refused is told the label of each command or button refused during the wait.
    FrameWait(TheFrame* frame, std::function<void(const wxString& label)> refused);
    ~FrameWait();
    FrameWait(const FrameWait&) = delete;
    FrameWait& operator=(const FrameWait&) = delete;

    // Handles the events pending now (paints, input); false once the user has given the wait
    // up.
    bool GoOn();

private:
    void OnMenu(wxCommandEvent& event);
    void OnButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    TheFrame* mpFrame;
    std::function<void(const wxString& label)> mRefused;
    wxWeakRef<wxWindow> mpFocus; // had the keyboard focus before the pages were disabled
    bool mbBookWasEnabled = false;
    bool mbGivenUp = false;
};
