// The main frame and the "TGI Host" box that follows a lost host, on screens of each size
// this binary is registered for (--screen), bare and under openbox: both lie within the
// screen's work area, OK and Cancel stand in the frame, and the box shows both lines of its
// text. On a 640 x 480 screen the frame used to keep its 607 pixels of height, its buttons
// off the screen, and the box to stand wider than the screen or, under openbox, to lose its
// second line; on a normal screen nothing changes.
#include "BoxLook.h"
#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "framework/ExitStatus.h"
#include "framework/MessageBoxHook.h"
#include "support/GuiTestSupport.h"
#include "tamsel/HostActions.h"
#include "tamsel/TamselPage.h"
#include "tgi/ShuttleTgi.h"
#include "widgets/ExtMessageBox.h"
#include "widgets/FitContent.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>

namespace {
// A text's words, one blank between each: a wrapped text has the same words.
wxString Words(const wxString& text)
{
    wxString words;
    wxStringTokenizer tokens(text, " \t\r\n", wxTOKEN_STRTOK);
    while (tokens.HasMoreTokens())
        words += (words.empty() ? "" : " ") + tokens.GetNextToken();
    return words;
}

wxString ShownTexts(wxWindow* window)
{
    wxString texts;
    for (wxWindow* child : window->GetChildren()) {
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            texts += " " + text->GetLabel();
        texts += " " + ShownTexts(child);
    }
    return texts;
}

using ScreenFit = RealBoxesTest;
} // namespace

TEST_F(ScreenFit, TheFrameAndTheTgiHostBoxLieWithinTheScreen)
{
    SetRunExitStatus(kExitStartUpFailed);
    ASSERT_TRUE(CreateMainFrame());
    SetRunExitStatus(kExitDone);
    ASSERT_TRUE(WaitUntilOnScreen(gpTheFrame));
    const wxRect area = WorkArea(gpTheFrame);
    // Where the window manager leaves it.
    EXPECT_TRUE(WaitUntil([&] { return area.Contains(OuterRect(gpTheFrame)); }, 3000))
        << "the frame stands at " << OuterRect(gpTheFrame).GetPosition().x << ", "
        << OuterRect(gpTheFrame).GetPosition().y << ", " << OuterRect(gpTheFrame).GetWidth() << " x "
        << OuterRect(gpTheFrame).GetHeight() << " on a work area of " << area.GetWidth() << " x "
        << area.GetHeight();
    const wxRect client(gpTheFrame->GetClientSize());
    for (int id : {wxID_OK, wxID_CANCEL}) {
        wxWindow* button = gpTheFrame->FindWindow(id);
        ASSERT_NE(nullptr, button);
        const wxRect rect(gpTheFrame->ScreenToClient(button->GetScreenPosition()), button->GetSize());
        EXPECT_TRUE(client.Contains(rect)) << button->GetLabel() << " lies outside the frame";
    }
    const wxSize content = ContentSize(gpTheFrame->GetSizer());
    if (content.y <= client.height) {
        // Room for everything: the frame is as large as its content, as it always was.
        EXPECT_EQ(content, gpTheFrame->GetClientSize());
    } else {
        // The Parameters page takes what is left and scrolls to its lower rows.
        wxScrolledWindow* page = ScrolledPage(gTamselPage);
        ASSERT_NE(nullptr, page);
        const wxRect view(gpTheFrame->ScreenToClient(page->GetScreenPosition()), page->GetClientSize());
        EXPECT_TRUE(client.Contains(view));
        EXPECT_GT(page->GetVirtualSize().y, page->GetClientSize().y);
    }

    // The box after the host was lost before OK wrote a value, as the program words it. On a
    // small screen it may stand off the frame's centre to stay on the screen: its own place
    // is the target, and the work area the bound.
    const wxString message =
        "Cannot reach the TGI host \"http://127.0.0.1:40123/tgi\": setValue: the host closed the connection "
        "without answering.\n" +
        WriteBackConsequence(TgiWriteOutcome());
    wxString shown;
    EXPECT_EQ("", ShowAndLook([&] { ShowMessageBox(message, "TGI Host", wxOK | wxICON_ERROR); },
                              [](wxDialog* box) { return OuterRect(box); },
                              [&](wxDialog* box) { shown = ShownTexts(box); }));
    EXPECT_EQ(Words(message), Words(shown));
}
