// Every box the program shows, on a display of its own, bare or under openbox (--openbox):
// each is sized to its whole text and stands centred on the main window (About on the
// screen), however many boxes were shown before it. Under a window manager the toolkit used
// to guess the frame's size, keep its guess and take the difference from the box's content.
#include "app/AboutDialog.h"
#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "framework/ExitStatus.h"
#include "framework/MessageBoxHook.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"
#include "tamsel/ValidationRules.h"
#include "widgets/ExtMessageBox.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <X11/Xlib.h>

namespace {
// How far a box's centre may stand from its target's: halves of odd sizes round.
constexpr int kCentreTolerance = 2;

struct BoxCase {
    const char* name;
    std::function<void()> show; // shows the box modally through the program's own call
};

const BoxCase kBoxes[] = {
    {"host failure",
     [] {
         ShowMessageBox("Cannot reach the TGI host \"http://127.0.0.1:1/tgi\": Connection refused.\n"
                        "The configurator goes on with the default values and writes nothing to "
                        "the host.",
                        "TGI Host", wxOK | wxICON_ERROR);
     }},
    {"invalid configuration", [] { ShowInvalidConfigBox(); }},
    {"data-width note",
     [] { ShowMessageBoxWithDetail(wxString(), "Note:", DataWidthNoteText(), wxOK, nullptr); }},
    {"script engine error",
     [] {
         ShowMessageBox("Wrong number of Arguments to SetValidation, expected 3 got 2",
                        "Script Engine", wxOK | wxICON_EXCLAMATION);
     }},
    {"script message",
     [] { ShowMessageBox("Checking the family clauses", "Script Engine", wxOK | wxICON_INFORMATION); }},
    {"initialisation",
     [] {
         ShowMessageBox("Could not set APB_DWIDTH to \"12\"", "Initialisation",
                        wxOK | wxICON_EXCLAMATION);
     }},
};

// The modal box on screen, if any.
wxDialog* ShownBox()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (wxDialog* dialog = dynamic_cast<wxDialog*>(window))
            if (dialog->IsShown() && dialog->IsModal())
                return dialog;
    return nullptr;
}

// The size a text needs in its control's font.
wxSize TextNeeds(wxStaticText* text)
{
    wxClientDC dc(text);
    dc.SetFont(text->GetFont());
    return dc.GetMultiLineTextExtent(text->GetLabel());
}

void CollectChildren(wxWindow* window, std::vector<wxWindow*>& children)
{
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel())
            continue;
        children.push_back(child);
        CollectChildren(child, children);
    }
}

// What the user sees of a top-level window, as the display server has it: the window
// manager's frame around it, or the window itself on a bare display. The toolkit's own
// figures count the frame from its guesses and cannot be the judge of them.
wxRect OuterRect(wxWindow* window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return wxRect();
    // The top-level X window under a point of the client area; the main frame's top-left
    // corner lies outside every box centred on it.
    const wxPoint inside = window->ClientToScreen(wxPoint(1, 1));
    const Window root = DefaultRootWindow(display);
    int x = 0, y = 0;
    Window topLevel = 0;
    XTranslateCoordinates(display, root, root, inside.x, inside.y, &x, &y, &topLevel);
    wxRect rect;
    Window rootOfIt = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (topLevel && XGetGeometry(display, topLevel, &rootOfIt, &x, &y, &width, &height, &border, &depth))
        rect = wxRect(x, y, static_cast<int>(width + 2 * border), static_cast<int>(height + 2 * border));
    XCloseDisplay(display);
    return rect;
}

// What is wrong with the box's look: a text cut or wrapped, a part outside the client
// area, a centre away from the target's. Empty when nothing is.
wxString LookProblems(wxDialog* box, const wxRect& target)
{
    wxString problems;
    const wxRect client(wxPoint(0, 0), box->GetClientSize());
    std::vector<wxWindow*> children;
    CollectChildren(box, children);
    for (wxWindow* child : children) {
        if (!child->IsShown())
            continue;
        const wxRect rect(box->ScreenToClient(child->GetScreenPosition()), child->GetSize());
        if (!client.Contains(rect))
            problems += wxString::Format("%s \"%s\" at (%d, %d) %d x %d lies outside %d x %d; ",
                                         child->GetClassInfo()->GetClassName(), child->GetLabel(),
                                         rect.x, rect.y, rect.width, rect.height, client.width,
                                         client.height);
        if (wxStaticText* text = dynamic_cast<wxStaticText*>(child)) {
            const wxSize needs = TextNeeds(text);
            if (rect.width < needs.x || rect.height < needs.y)
                problems += wxString::Format("\"%s\" has %d x %d and needs %d x %d; ", text->GetLabel(),
                                             rect.width, rect.height, needs.x, needs.y);
        }
    }
    const wxRect outer = OuterRect(box);
    const wxPoint offset =
        outer.GetPosition() + outer.GetSize() / 2 - (target.GetPosition() + target.GetSize() / 2);
    if (std::abs(offset.x) > kCentreTolerance || std::abs(offset.y) > kCentreTolerance)
        problems += wxString::Format("its centre stands (%d, %d) from the target's", offset.x, offset.y);
    return problems;
}

// Shows the box through show() and, inside its modal loop, waits until it is on screen and
// looks right (or the bound is up); then ends it. What was wrong with it at the end.
std::string ShowAndLook(const std::function<void()>& show,
                        const std::function<wxRect(wxDialog*)>& target)
{
    std::string problems = "the box never showed";
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxDialog* box = ShownBox();
        if (!box)
            return;
        poll.Stop();
        WaitUntilOnScreen(box);
        WaitUntil([&] { return LookProblems(box, target(box)).empty(); }, 3000);
        WaitUntil([] { return false; }, 200); // the window manager's last word on it
        problems = LookProblems(box, target(box)).utf8_string();
        box->EndModal(wxID_CANCEL);
    });
    poll.Start(20);
    show();
    poll.Stop();
    return problems;
}

wxRect MainFrameRect(wxDialog*)
{
    return OuterRect(gpTheFrame);
}

wxRect ScreenRect(wxDialog* box)
{
    return wxDisplay(box).GetClientArea();
}

const BoxCase kAbout = {"About", [] { ShowAbout(false); }};
const BoxCase kHelp = {"Help", [] { ShowAbout(true); }};

class BoxGeometry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mPreviousHandler = SetMessageBoxHandler(nullptr);
        InstallExtMessageBox();
    }
    void TearDown() override
    {
        if (gpTheFrame) {
            gpTheFrame->Destroy();
            wxTheApp->ProcessIdle();
        }
        SetMessageBoxHandler(mPreviousHandler);
    }

    MessageBoxHandler mPreviousHandler = nullptr;
};
} // namespace

TEST_F(BoxGeometry, EveryBoxFitsItsTextAndStandsCentredBeforeAndAfterAbout)
{
    SetRunExitStatus(kExitStartUpFailed);
    ASSERT_TRUE(CreateMainFrame());
    SetRunExitStatus(kExitDone);
    // As a run whose host cannot be reached starts: the box comes while the frame is being
    // mapped, before the window manager has said how thick its frame is.
    EXPECT_EQ("", ShowAndLook(kBoxes[0].show, MainFrameRect)) << kBoxes[0].name << " at the start";
    ASSERT_TRUE(WaitUntilOnScreen(gpTheFrame));
    for (const BoxCase& box : kBoxes)
        EXPECT_EQ("", ShowAndLook(box.show, MainFrameRect)) << box.name << ", before About";
    for (const BoxCase& box : {kAbout, kHelp}) {
        EXPECT_EQ("", ShowAndLook(box.show, ScreenRect)) << box.name;
        for (const BoxCase& after : kBoxes)
            EXPECT_EQ("", ShowAndLook(after.show, MainFrameRect)) << after.name << ", after " << box.name;
    }
}
