#include "app/FrameWait.h"

#include "app/TheFrame.h"
#include "widgets/BookControls.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/menu.h>

FrameWait::FrameWait(TheFrame* frame, std::function<void(const wxString& label)> refused)
    : mpFrame(frame), mRefused(std::move(refused))
{
    mpFocus = wxWindow::FindFocus();
    if (mpFrame->mpPageBook) {
        mbBookWasEnabled = mpFrame->mpPageBook->IsEnabled();
        mpFrame->mpPageBook->Disable();
    }
    // Bound handlers come before the frame's own table.
    mpFrame->Bind(wxEVT_MENU, &FrameWait::OnMenu, this);
    mpFrame->Bind(wxEVT_BUTTON, &FrameWait::OnButton, this);
    mpFrame->Bind(wxEVT_CLOSE_WINDOW, &FrameWait::OnClose, this);
}

FrameWait::~FrameWait()
{
    mpFrame->Unbind(wxEVT_MENU, &FrameWait::OnMenu, this);
    mpFrame->Unbind(wxEVT_BUTTON, &FrameWait::OnButton, this);
    mpFrame->Unbind(wxEVT_CLOSE_WINDOW, &FrameWait::OnClose, this);
    if (mbBookWasEnabled)
        mpFrame->mpPageBook->Enable();
    if (mpFocus)
        mpFocus->SetFocus();
    if (mbGivenUp) {
        // After the waiting command, from the event loop: the frame then goes as a close
        // makes it go.
        TheFrame* frame = mpFrame;
        frame->CallAfter([frame] { frame->Close(); });
    }
}

bool FrameWait::GoOn()
{
    // Not Yield(false): a wait that starts inside another yield must not trip its check.
    wxTheApp->Yield(true);
    return !mbGivenUp;
}

void FrameWait::OnMenu(wxCommandEvent& event)
{
    const wxMenuItem* item = mpFrame->GetMenuBar() ? mpFrame->GetMenuBar()->FindItem(event.GetId()) : nullptr;
    if (mRefused)
        mRefused(item ? item->GetItemLabelText() : wxString());
}

void FrameWait::OnButton(wxCommandEvent& event)
{
    if (event.GetId() == wxID_CANCEL) {
        mbGivenUp = true;
        return;
    }
    const auto* button = dynamic_cast<const wxButton*>(event.GetEventObject());
    if (mRefused)
        mRefused(button ? button->GetLabelText() : wxString());
}

void FrameWait::OnClose(wxCloseEvent& event)
{
    mbGivenUp = true;
    if (event.CanVeto())
        event.Veto();
}
