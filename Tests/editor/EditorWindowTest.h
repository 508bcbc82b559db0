#pragma once
// A source editor in a shown frame, for the window tests: its parent counts the change
// notices, its mark-up engine answers with fixed texts and messages.
#include "editor/EditorTestModel.h"

#include "framework/BitmapManager.h"
#include "framework/Latin1.h"
#include "widgets/ExtEditCtrl.h"

#include <gtest/gtest.h>
#include <string>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

inline void Pump()
{
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
    }
}

// The editor's parent: counts the change notices and the editor's own events.
class RecordingPanel : public wxPanel
{
public:
    explicit RecordingPanel(wxWindow* parent) : wxPanel(parent)
    {
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++miNotices; }, kEditTextChangedId);
        Bind(gEditCtrlEventType, [this](wxCommandEvent&) { ++miEditEvents; });
    }
    int miNotices = 0;
    int miEditEvents = 0;
};

class EditorWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!gBmpLineMarker.IsOk())
            BitmapManager::CreateBuiltInBitmaps();
        mpFrame = new wxFrame(nullptr, wxID_ANY, "editor", wxDefaultPosition, wxSize(400, 300));
        mpPanel = new RecordingPanel(mpFrame);
        mpEditor = new ExtEditCtrl(mpPanel, 4201, wxPoint(0, 0), wxSize(380, 260));
        mpEditor->mpMarkUp = &mEngine;
        mpFrame->Show();
        Pump();
    }
    void TearDown() override
    {
        mpFrame->Destroy();
        Pump();
    }

    void SetText(const std::string& text)
    {
        mpEditor->mText = Latin1ToWx(text);
        mpEditor->Reparse();
        mpEditor->mLastNotifiedText = mpEditor->mText;
    }

    // Sends a character event the way the toolkit delivers one.
    void Type(int keyCode, int unicode, bool ctrl = false)
    {
        wxKeyEvent event(wxEVT_CHAR);
        event.SetEventObject(mpEditor);
        event.m_keyCode = keyCode;
        event.m_uniChar = static_cast<wxChar>(unicode);
        event.SetControlDown(ctrl);
        event.SetRawControlDown(ctrl);
        mpEditor->GetEventHandler()->ProcessEvent(event);
    }

    void Click(wxEventType type, int x, int line)
    {
        wxMouseEvent event(type);
        event.SetEventObject(mpEditor);
        event.SetPosition(wxPoint(x, line * mpEditor->miCharHeight + 2));
        event.SetLeftDown(type == wxEVT_LEFT_DOWN);
        mpEditor->GetEventHandler()->ProcessEvent(event);
    }

    int TextX(int column) const { return 17 + column * mpEditor->miCharWidth + 1; }

    // The line as painted, at the window's width or the one given.
    wxImage PaintLine(int line, int width = -1)
    {
        const wxSize size(width < 0 ? mpEditor->GetClientSize().GetWidth() : width, mpEditor->miCharHeight);
        wxBitmap bitmap(size);
        wxMemoryDC dc(bitmap);
        mpEditor->DrawLine(dc, wxRect(size), line);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    FixedMarkUp mEngine;
    wxFrame* mpFrame = nullptr;
    RecordingPanel* mpPanel = nullptr;
    ExtEditCtrl* mpEditor = nullptr;
};
