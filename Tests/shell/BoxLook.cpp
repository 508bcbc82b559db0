/*
 * Judges a real modal box by what the X server reports, not by the toolkit's figures. ShowAndLook
 * calls show(), which blocks in the box's modal loop; a 20 ms timer firing in that loop finds the
 * box, lets it settle, records LookProblems against the target rectangle, hands it to look and
 * ends it so show() returns. LookProblems checks every non-top-level descendant against the client
 * area, each static text against its measured extent, and the outer rectangle against the work
 * area and the target's centre. RealBoxesTest installs the real box for each test and puts the
 * earlier handler back.
 */
#include "BoxLook.h"
#include "app/TheFrame.h"
#include "support/GuiTestSupport.h"
#include "widgets/ExtMessageBox.h"
#include "widgets/FitContent.h"

#include <cstdlib>
#include <vector>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <X11/Xlib.h>

namespace {
// How far a box's centre may stand from its target's: halves of odd sizes round.
constexpr int kCentreTolerance = 2;

// The size a text needs in its control's font.
wxSize TextNeeds(wxStaticText* text)
{
    // The control's font is set on the DC first, so a bold or larger label is measured at the size
    // it draws; the multi-line extent is the widest line by the sum of the line heights.
    wxClientDC dc(text);
    dc.SetFont(text->GetFont());
    return dc.GetMultiLineTextExtent(text->GetLabel());
}

// Depth first, every descendant except top-level windows and what lies under them, since those
// stand in windows of their own.
void CollectChildren(wxWindow* window, std::vector<wxWindow*>& children)
{
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel())
            continue;
        children.push_back(child);
        CollectChildren(child, children);
    }
}
} // namespace

wxDialog* ShownBox()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (wxDialog* dialog = dynamic_cast<wxDialog*>(window))
            if (dialog->IsShown() && dialog->IsModal())
                return dialog;
    return nullptr;
}

wxRect OuterRect(wxWindow* window)
{
    // Each call opens and closes a connection of its own; without one the rectangle is empty.
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return wxRect();
    // The top-level X window under a point of the client area; the main frame's top-left
    // corner lies outside every box centred on it.
    const wxPoint inside = window->ClientToScreen(wxPoint(1, 1));
    const Window root = DefaultRootWindow(display);
    int x = 0, y = 0;
    Window topLevel = 0;
    // From root to root, the child returned is the root's direct child holding the point: the
    // window manager's frame, or the window itself on a bare display; 0 leaves the rectangle
    // empty.
    XTranslateCoordinates(display, root, root, inside.x, inside.y, &x, &y, &topLevel);
    wxRect rect;
    Window rootOfIt = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    // X reports the size inside the border, so both sides are added: 300 x 200 with a 1-pixel
    // border gives 302 x 202.
    if (topLevel && XGetGeometry(display, topLevel, &rootOfIt, &x, &y, &width, &height, &border, &depth))
        rect = wxRect(x, y, static_cast<int>(width + 2 * border), static_cast<int>(height + 2 * border));
    XCloseDisplay(display);
    return rect;
}

wxString LookProblems(wxDialog* box, const wxRect& target)
{
    wxString problems;
    const wxRect client(wxPoint(0, 0), box->GetClientSize());
    std::vector<wxWindow*> children;
    CollectChildren(box, children);
    for (wxWindow* child : children) {
        if (!child->IsShown())
            continue;
        // Through screen coordinates, so a child nested in a panel is measured in the box's client
        // coordinates, not its parent's.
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
    const wxRect area = WorkArea(box);
    if (!area.Contains(outer))
        problems += wxString::Format("it stands at (%d, %d) %d x %d, out of the work area %d x %d; ", outer.x,
                                     outer.y, outer.width, outer.height, area.width, area.height);
    // Integer halves: outer (100, 100) 301 x 201 has its centre at (250, 200), as does a target at
    // (0, 0) 500 x 400, so the offset is (0, 0).
    const wxPoint offset =
        outer.GetPosition() + outer.GetSize() / 2 - (target.GetPosition() + target.GetSize() / 2);
    if (std::abs(offset.x) > kCentreTolerance || std::abs(offset.y) > kCentreTolerance)
        problems += wxString::Format("its centre stands (%d, %d) from the target's", offset.x, offset.y);
    return problems;
}

std::string ShowAndLook(const std::function<void()>& show,
                        const std::function<wxRect(wxDialog*)>& target,
                        const std::function<void(wxDialog*)>& look)
{
    std::string problems = "the box never showed";
    wxTimer poll;
    // show() blocks in the modal loop, where this timer still fires; the captures by reference
    // stay valid because show() returns before this function does.
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxDialog* box = ShownBox();
        if (!box)
            return;
        // Stopped first, so it cannot fire again for the same box while the waits below run.
        poll.Stop();
        WaitUntilOnScreen(box);
        WaitUntil([&] { return LookProblems(box, target(box)).empty(); }, 3000);
        WaitUntil([] { return false; }, 200); // the window manager's last word on it
        // Only this final check counts; the waits above just give the window manager time.
        problems = LookProblems(box, target(box)).utf8_string();
        if (look)
            look(box);
        // Ending the modal loop is what lets show() return.
        box->EndModal(wxID_CANCEL);
    });
    poll.Start(20);
    show();
    poll.Stop();
    return problems;
}

void RealBoxesTest::SetUp()
{
    mPreviousHandler = SetMessageBoxHandler(nullptr);
    InstallExtMessageBox();
}

void RealBoxesTest::TearDown()
{
    if (gpTheFrame) {
        // The toolkit deletes a top-level window at idle time, so idle is processed here to have
        // the frame gone before the next test.
        gpTheFrame->Destroy();
        wxTheApp->ProcessIdle();
    }
    SetMessageBoxHandler(mPreviousHandler);
}
