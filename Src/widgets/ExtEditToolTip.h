#pragma once
// The tip that shows a marked line's message: a borderless modal window that closes at
// the next click or as soon as the mouse leaves it. It lies on the display that shows the
// pointer, its text wrapped where it is wider than that display.

#include <wx/dialog.h>

class ExtEditToolTip : public wxDialog
{
public:
    ExtEditToolTip() = default;
    // Shows text with the tip's left edge 4 pixels left of x and its middle at y (screen
    // coordinates); returns when the tip closes.
    void ShowAt(wxWindow* parent, const wxString& text, int x, int y);

private:
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnDismiss(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void Dismiss();
    void CaptureOnScreen();

    bool mbCaptureAsked = false;

    wxDECLARE_EVENT_TABLE();
};
