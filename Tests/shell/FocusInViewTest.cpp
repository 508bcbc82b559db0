// The scrolled Parameters page keeps the control that has the keyboard focus wholly in view
// under real input through the display server (xdotool): Tab and Shift+Tab after the wheel
// took the focus out of view, a walk through every control each way, a key reaching a
// focused control out of view, and a click on a control half in view. A choice's
// focus used to pass unnoticed, and so did a key typed into a control already focused.
//
// The window changes only what the user means to change: Tab stops only at what shows and
// can be used (a validation mark without a message, blank, used to take a stop, and one with
// a message showed neither the focus nor the message); the wheel over a choice that lacks the
// focus moves the page (it used to turn the choice's entries), and so does the wheel turned in
// the gap beside a focused choice when the page brings the choice under the pointer (the
// notches after the first used to turn it); the report panes show their focus (they used to
// show none); and the "CLI" grid takes no edits (it used to show them and read none back),
// while its cells can still be copied.
#include "app/CommandLine.h"
#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "framework/BitmapManager.h"
#include "framework/ExitStatus.h"
#include "framework/ValidationMark.h"
#include "support/GuiTestSupport.h"
#include "tamsel/TamselPage.h"
#include "tamsel/TamselParameters.h"
#include "widgets/BookControls.h"
#include "widgets/ClipboardText.h"
#include "widgets/ExtHtmlWindow.h"
#include "widgets/FocusInView.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/eventfilter.h>
#include <wx/grid.h>
#include <wx/popupwin.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {
constexpr int kWheelUp = 4;
constexpr int kWheelDown = 5;

void Input(const std::string& arguments)
{
    EXPECT_TRUE(RealInput(arguments)) << arguments;
}

std::string Point(const wxPoint& point)
{
    return std::to_string(point.x) + " " + std::to_string(point.y);
}

bool WhollyInView(wxScrolledWindow* page, wxWindow* control)
{
    const wxRect rect(page->ScreenToClient(control->GetScreenPosition()), control->GetSize());
    return wxRect(page->GetClientSize()).Contains(rect);
}

int ViewTop(wxScrolledWindow* page)
{
    return page->GetViewStart().y;
}

int LastViewTop(wxScrolledWindow* page)
{
    return page->GetVirtualSize().y - page->GetClientSize().y;
}

// Turns the wheel over the page's left margin (no choice under the pointer: the wheel would
// turn its entries) until the view stands at the end the wheel goes to.
bool WheelToEnd(wxScrolledWindow* page, int button)
{
    const wxRect screen = page->GetScreenRect();
    Input("mousemove " + Point(wxPoint(screen.x + 6, screen.y + screen.height / 2)));
    const int end = button == kWheelDown ? LastViewTop(page) : 0;
    for (int batch = 0; batch < 40 && ViewTop(page) != end; ++batch) {
        Input("click --repeat 20 --delay 2 " + std::to_string(button));
        WaitUntil([&] { return ViewTop(page) == end; }, 200);
    }
    return ViewTop(page) == end;
}

// Waits until the toolkit's focus is on the control, then until it stands wholly in view.
::testing::AssertionResult FocusedInView(wxScrolledWindow* page, wxWindow* control)
{
    if (!WaitUntil([&] { return FocusedControl(page) == control; }, 2000))
        return ::testing::AssertionFailure() << "the focus is not on it";
    if (!WaitUntil([&] { return WhollyInView(page, control); }, 2000))
        return ::testing::AssertionFailure()
               << "it stands at " << page->ScreenToClient(control->GetScreenPosition()).y
               << " in a view " << page->GetClientSize().y << " high";
    return ::testing::AssertionSuccess();
}

// The real input that reaches a window or one inside it, whatever the window then makes of
// it: a step that missed the window shows here.
class InputWatch : public wxEventFilter
{
public:
    explicit InputWatch(wxWindow* window) : mpWindow(window) { wxEvtHandler::AddFilter(this); }
    ~InputWatch() override { wxEvtHandler::RemoveFilter(this); }
    InputWatch(const InputWatch&) = delete;
    InputWatch& operator=(const InputWatch&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (!Reaches(dynamic_cast<wxWindow*>(event.GetEventObject())))
            return Event_Skip;
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK)
            ++miClicks;
        else if (type == wxEVT_MOUSEWHEEL)
            ++miNotches;
        else if (type == wxEVT_KEY_DOWN)
            miLastKey = static_cast<wxKeyEvent&>(event).GetKeyCode();
        return Event_Skip;
    }

    int miClicks = 0;  // presses of the left button
    int miNotches = 0; // turns of the wheel
    int miLastKey = 0; // the code of the last key pressed

private:
    bool Reaches(const wxWindow* target) const
    {
        for (; target; target = target->GetParent())
            if (target == mpWindow)
                return true;
        return false;
    }

    wxWindow* mpWindow;
};

// The pixels of a part of the screen as the display server holds them.
std::vector<unsigned long> ScreenPixels(const wxRect& rect)
{
    std::vector<unsigned long> pixels;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return pixels;
    if (XImage* image = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, rect.width, rect.height,
                                  AllPlanes, ZPixmap)) {
        for (int y = 0; y < rect.height; ++y)
            for (int x = 0; x < rect.width; ++x)
                pixels.push_back(XGetPixel(image, x, y));
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return pixels;
}

// The text of the tip that a window shows below itself, "" while it shows none.
wxString ShownTip(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren())
        if (dynamic_cast<wxPopupWindow*>(child) && child->IsShownOnScreen())
            for (wxWindow* part : child->GetChildren())
                if (auto* text = dynamic_cast<wxStaticText*>(part))
                    return text->GetLabel();
    return wxString();
}

bool IsValueControl(const wxWindow* window)
{
    return dynamic_cast<const wxChoice*>(window) || dynamic_cast<const wxCheckBox*>(window) ||
           dynamic_cast<const wxTextCtrl*>(window);
}

// What the mouse can use on the page: its enabled value controls and its marks that have a
// message (a mark without one is blank).
void CollectUsable(wxWindow* window, std::set<wxWindow*>& usable)
{
    for (wxWindow* child : window->GetChildren()) {
        const bool isMark = dynamic_cast<ValidationMark*>(child) != nullptr;
        if ((IsValueControl(child) || isMark) && child->IsShown() && child->IsEnabled())
            usable.insert(child);
        CollectUsable(child, usable);
    }
}

class ParametersPageFocus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!gBmpWarningSmall.IsOk()) // as the program's start makes them
            BitmapManager::CreateBuiltInBitmaps();
        SetRunExitStatus(kExitStartUpFailed);
        ASSERT_TRUE(CreateMainFrame());
        SetRunExitStatus(kExitDone);
        ASSERT_TRUE(WaitUntilOnScreen(gpTheFrame));
        // The keys go to it; once active, it no longer hands the focus to its first child.
        gpTheFrame->Raise();
        ASSERT_TRUE(WaitUntil([] { return gpTheFrame->IsActive(); }, 5000));
        mpPage = ScrolledPage(gTamselPage);
        ASSERT_NE(nullptr, mpPage);
        ASSERT_GT(LastViewTop(mpPage), 0) << "the page needs no scrolling";
    }
    void TearDown() override
    {
        if (gpTheFrame) {
            gpTheFrame->Destroy();
            wxTheApp->ProcessIdle();
        }
    }

    wxWindow* Control(const char* name) const
    {
        const TamselParameter* parameter = FindTamselParameter(name);
        return parameter ? gTamselPage->FindWindow(parameter->id) : nullptr;
    }

    // Scrolls the page until its view ends 5 pixels into the tick box, then clicks those
    // 5 pixels of its tick (at its left end; the sizer may stretch the box): the box must
    // turn.
    void ClickHalfInView(wxCheckBox* box)
    {
        const bool before = box->GetValue();
        const int top = mpPage->ScreenToClient(box->GetScreenPosition()).y + ViewTop(mpPage);
        mpPage->Scroll(0, top + 5 - mpPage->GetClientSize().y);
        ASSERT_TRUE(WaitUntil([&] { return !WhollyInView(mpPage, box); }, 2000));
        const wxRect rect = box->GetScreenRect();
        Input("mousemove " + Point(wxPoint(rect.x + 8, rect.y + 2)) + " click 1");
        ASSERT_TRUE(WaitUntil([&] { return box->GetValue() != before; }, 2000)) << "the click missed";
    }

    wxScrolledWindow* mpPage = nullptr;
};
} // namespace

TEST_F(ParametersPageFocus, TabAndShiftTabAfterTheWheelBringTheNextControlIntoView)
{
    struct Case {
        const char* name;
        const char* start; // the parameter whose control has the focus
        int wheel;         // the wheel then turns the view to its end in this direction
        const char* key;
        const char* lands; // the parameter whose control gets the focus; null: the next one
    };
    const Case cases[] = {
        {"Tab from Data Bus Width at the bottom", "APB_DWIDTH", kWheelDown, "Tab", "APB_SDEPTH"},
        {"Shift+Tab from Number of APB Slots at the bottom", "APB_SDEPTH", kWheelDown, "shift+Tab",
         "APB_DWIDTH"},
        {"Tab from Stack Size at the bottom", "STWIDTH", kWheelDown, "Tab", nullptr},
        {"Shift+Tab from MULT at the top", "EN_MULT", kWheelUp, "shift+Tab", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wxWindow* start = Control(c.start);
        ASSERT_NE(nullptr, start);
        start->SetFocus();
        ASSERT_TRUE(FocusedInView(mpPage, start));
        ASSERT_TRUE(WheelToEnd(mpPage, c.wheel));
        ASSERT_FALSE(WhollyInView(mpPage, start)) << "the wheel left it in view";
        Input(std::string("key ") + c.key);
        ASSERT_TRUE(WaitUntil([&] { return FocusedControl(mpPage) && FocusedControl(mpPage) != start; }, 2000))
            << "the key moved no focus";
        wxWindow* lands = c.lands ? Control(c.lands) : FocusedControl(mpPage);
        EXPECT_TRUE(FocusedInView(mpPage, lands));
    }
}

TEST_F(ParametersPageFocus, EveryControlThatTabOrShiftTabReachesStandsInView)
{
    wxWindow* first = Control("APB_DWIDTH");
    first->SetFocus();
    ASSERT_TRUE(FocusedInView(mpPage, first));
    // Down with Tab until the focus leaves the page, then up with Shift+Tab from its last
    // control to the first: the view follows every step.
    std::vector<wxWindow*> reached{first};
    for (int step = 0; step < 100; ++step) {
        Input("key Tab");
        ASSERT_TRUE(WaitUntil([&] { return FocusedControl(mpPage) != reached.back(); }, 2000))
            << "Tab moved no focus after " << reached.size() << " controls";
        wxWindow* focused = FocusedControl(mpPage);
        if (!focused)
            break;
        EXPECT_TRUE(FocusedInView(mpPage, focused)) << "Tab to control " << reached.size();
        reached.push_back(focused);
    }
    ASSERT_GT(reached.size(), 20u);
    Input("key shift+Tab");
    ASSERT_TRUE(FocusedInView(mpPage, reached.back()));
    for (size_t i = reached.size() - 1; i-- > 0;) {
        Input("key shift+Tab");
        EXPECT_TRUE(FocusedInView(mpPage, reached[i])) << "Shift+Tab to control " << i;
    }
}

TEST_F(ParametersPageFocus, AClickOnAControlHalfInViewBringsItWhollyIntoIt)
{
    auto* aluFromMemory = dynamic_cast<wxCheckBox*>(Control("EN_ALURAM"));
    ASSERT_NE(nullptr, aluFromMemory);
    ClickHalfInView(aluFromMemory);
    EXPECT_TRUE(FocusedInView(mpPage, aluFromMemory));
}

TEST_F(ParametersPageFocus, AKeyReachingAFocusedControlOutOfViewBringsItBack)
{
    auto* aluFromMemory = dynamic_cast<wxCheckBox*>(Control("EN_ALURAM"));
    ASSERT_NE(nullptr, aluFromMemory);
    ClickHalfInView(aluFromMemory);
    ASSERT_TRUE(FocusedInView(mpPage, aluFromMemory));
    const bool before = aluFromMemory->GetValue();
    ASSERT_TRUE(WheelToEnd(mpPage, kWheelUp));
    ASSERT_FALSE(WhollyInView(mpPage, aluFromMemory));
    Input("key space");
    EXPECT_TRUE(WaitUntil([&] { return aluFromMemory->GetValue() != before; }, 2000))
        << "the key did not reach the control";
    EXPECT_TRUE(FocusedInView(mpPage, aluFromMemory));
}

TEST_F(ParametersPageFocus, TabStopsOnlyAtWhatShowsAndCanBeUsedAndAMarkShowsItsMessage)
{
    // Unticking "Internal Data/Stack Memory" greys "ECC support ..." and gives the marks of
    // CALL, PUSH and the memory itself a message.
    auto* memory = dynamic_cast<wxCheckBox*>(Control("EN_RAM"));
    ASSERT_NE(nullptr, memory);
    memory->SetFocus();
    ASSERT_TRUE(FocusedInView(mpPage, memory));
    Input("key space");
    ASSERT_TRUE(WaitUntil([&] { return !memory->GetValue(); }, 2000));
    ASSERT_FALSE(Control("EN_RAM_ECC")->IsEnabled());
    auto* memoryMark = dynamic_cast<ValidationMark*>(gTamselPage->FindWindow(memory->GetId() + 999));
    ASSERT_NE(nullptr, memoryMark);
    ASSERT_TRUE(WaitUntil([&] { return memoryMark->IsEnabled(); }, 2000));

    std::set<wxWindow*> usable;
    CollectUsable(mpPage, usable);
    // How each mark with a message looks without the focus, in view.
    std::map<wxWindow*, std::vector<unsigned long>> unfocusedLook;
    for (wxWindow* window : usable) {
        if (!dynamic_cast<ValidationMark*>(window))
            continue;
        const int top = mpPage->ScreenToClient(window->GetScreenPosition()).y + ViewTop(mpPage);
        mpPage->Scroll(0, std::max(0, top - 20));
        ASSERT_TRUE(WaitUntil([&] { return WhollyInView(mpPage, window); }, 2000));
        WaitUntil([] { return false; }, 100); // drawn where it now stands
        unfocusedLook[window] = ScreenPixels(window->GetScreenRect());
    }
    ASSERT_GE(unfocusedLook.size(), 3u) << "the marks of CALL, PUSH and the memory show no message";

    wxWindow* first = Control("APB_DWIDTH");
    first->SetFocus();
    ASSERT_TRUE(FocusedInView(mpPage, first));
    std::set<wxWindow*> reached{first};
    wxWindow* last = first;
    for (int step = 0; step < 120; ++step) {
        Input("key Tab");
        ASSERT_TRUE(WaitUntil([&] { return FocusedControl(mpPage) != last; }, 2000))
            << "Tab moved no focus after " << reached.size() << " stops";
        wxWindow* focused = FocusedControl(mpPage);
        if (!focused)
            break; // the focus left the page
        last = focused;
        reached.insert(focused);
        ASSERT_TRUE(FocusedInView(mpPage, focused));
        EXPECT_TRUE(focused->IsEnabled()) << "a stop at a disabled " << focused->GetClassInfo()->GetClassName();
        auto* mark = dynamic_cast<ValidationMark*>(focused);
        if (!mark) {
            EXPECT_TRUE(IsValueControl(focused)) << "a stop at a " << focused->GetClassInfo()->GetClassName();
            continue;
        }
        const wxString message = mark->GetToolTipText();
        EXPECT_FALSE(message.empty()) << "a stop at a mark without a message";
        EXPECT_TRUE(WaitUntil([&] { return ShownTip(mark) == message; }, 2000))
            << "the mark shows \"" << ShownTip(mark) << "\", not its message \"" << message << "\"";
        EXPECT_TRUE(WaitUntil([&] { return ScreenPixels(mark->GetScreenRect()) != unfocusedLook[mark]; }, 2000))
            << "no focus shows on the mark \"" << message << "\"";
    }
    EXPECT_EQ(usable, reached) << "the keys must reach what the mouse can use, and nothing else";
}

TEST_F(ParametersPageFocus, TheWheelTurnsOnlyAFocusedChoice)
{
    auto* slots = dynamic_cast<wxChoice*>(Control("APB_SDEPTH"));
    ASSERT_NE(nullptr, slots);
    const struct {
        const char* name;
        bool focused;
        bool inTheGap; // the pointer in the gap under the choice, the page scrolled down a little
    } cases[] = {{"the focus elsewhere", false, false},
                 {"the focus on it", true, false},
                 {"the focus on it, the pointer in the gap under it", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (c.focused ? static_cast<wxWindow*>(slots) : Control("APB_DWIDTH"))->SetFocus();
        ASSERT_TRUE(WaitUntil([&] { return (FocusedControl(mpPage) == slots) == c.focused; }, 2000));
        const int top = c.inTheGap ? 40 : 0;
        mpPage->Scroll(0, top);
        ASSERT_TRUE(WaitUntil([&] { return ViewTop(mpPage) == top; }, 2000));
        const int before = slots->GetSelection();
        const wxRect rect = slots->GetScreenRect();
        InputWatch watch(slots);
        if (c.inTheGap) {
            // Up: the first notch slides the choice under the pointer, the later ones come to it.
            Input("mousemove " + Point(wxPoint(rect.x + rect.width / 2, rect.GetBottom() + 2)));
            Input("click --repeat 3 --delay 50 4");
            EXPECT_TRUE(WaitUntil([&] { return watch.miNotches >= 1; }, 2000)) << "no notch came to the choice";
            EXPECT_TRUE(WaitUntil([&] { return ViewTop(mpPage) <= top - 3 * 3; }, 2000))
                << "the page stopped at " << ViewTop(mpPage);
            EXPECT_EQ(before, slots->GetSelection()) << "the wheel meant for the page changed the choice";
            continue;
        }
        Input("mousemove " + Point(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2)));
        Input("click --repeat 2 --delay 50 5");
        if (c.focused) {
            EXPECT_TRUE(WaitUntil([&] { return slots->GetSelection() != before; }, 2000))
                << "the focused choice did not take the wheel";
            continue;
        }
        EXPECT_TRUE(WaitUntil([&] { return ViewTop(mpPage) > 0; }, 2000)) << "the page did not move";
        EXPECT_TRUE(WaitUntil([&] { return watch.miNotches >= 2; }, 2000)) << "a notch missed the choice";
        EXPECT_EQ(before, slots->GetSelection()) << "the wheel changed a choice without the focus";
    }
}

TEST_F(ParametersPageFocus, TheReportPagesShowTheFocusOfTheirStop)
{
    // The analysis report, and the generation's progress before any generation: empty.
    for (const char* title : {"Analysis", "Generation"}) {
        SCOPED_TRACE(title);
        ExtNotebook* book = gpTheFrame->mpPageBook;
        int index = -1;
        for (size_t i = 0; i < book->GetPageCount(); ++i)
            if (book->GetPageText(i) == title)
                index = static_cast<int>(i);
        ASSERT_GE(index, 0);
        book->SetSelection(index);
        ExtHtmlWindow* pane = nullptr;
        for (wxWindow* child : book->GetPage(index)->GetChildren())
            if (auto* html = dynamic_cast<ExtHtmlWindow*>(child))
                pane = html;
        ASSERT_NE(nullptr, pane);
        book->SetFocus(); // the tabs: the stop before the page's pane
        ASSERT_TRUE(WaitUntil([&] { return pane->IsShownOnScreen() && book->HasFocus(); }, 2000));
        ASSERT_TRUE(WaitUntilOnScreen(pane)); // drawn where it now stands
        const std::vector<unsigned long> unfocused = ScreenPixels(pane->GetScreenRect());
        Input("key Tab");
        ASSERT_TRUE(WaitUntil([&] { return pane->HasFocus(); }, 2000)) << "Tab did not reach the pane";
        EXPECT_TRUE(WaitUntil([&] { return ScreenPixels(pane->GetScreenRect()) != unfocused; }, 2000))
            << "no focus shows on the pane";
    }
}

TEST_F(ParametersPageFocus, TheCliGridTakesNoEditAndItsCellsCopy)
{
    gpTheFrame->mpPageBook->SetSelection(gpTheFrame->mpPageBook->GetPageCount() - 1);
    ASSERT_NE(nullptr, gpCommandLine);
    wxGrid* grid = gpCommandLine->mpGrid;
    ASSERT_NE(nullptr, grid);
    ASSERT_TRUE(WaitUntil([&] { return grid->IsShownOnScreen(); }, 2000));
    const auto rowOf = [grid](const wxString& key) {
        for (int row = 0; row < grid->GetNumberRows(); ++row)
            if (grid->GetCellValue(row, 0) == key)
                return row;
        return -1;
    };
    const int nameRow = rowOf("UniqueName");
    ASSERT_GE(nameRow, 0);
    const wxString name = CommandLine::Param("UniqueName");

    // Each way a grid starts an edit: a double click, F2, typing straight away.
    const struct {
        const char* name;
        const char* start;
    } attempts[] = {{"double click", nullptr}, {"F2", "key F2"}, {"typing", ""}};
    for (const auto& attempt : attempts) {
        SCOPED_TRACE(attempt.name);
        grid->SetGridCursor(nameRow, 1);
        grid->MakeCellVisible(nameRow, 1);
        const wxRect cell = grid->CellToRect(nameRow, 1);
        const wxPoint centre = grid->GetGridWindow()->ClientToScreen(
            grid->CalcScrolledPosition(cell.GetPosition()) + cell.GetSize() / 2);
        InputWatch watch(grid);
        Input("mousemove " + Point(centre) + " click 1");
        ASSERT_TRUE(WaitUntil([&] { return watch.miClicks >= 1 && grid->GetGridCursorRow() == nameRow; }, 2000))
            << "the click missed the grid";
        if (!attempt.start)
            Input("click --repeat 2 --delay 80 1");
        else if (*attempt.start)
            Input(attempt.start);
        Input("type --delay 20 abc_core_");
        Input("key Return");
        // Return comes last: the keys, and any clicks before them, have then reached the grid.
        ASSERT_TRUE(WaitUntil([&] { return watch.miLastKey == WXK_RETURN; }, 2000)) << "the keys missed the grid";
        if (!attempt.start) {
            EXPECT_GE(watch.miClicks, 3) << "the double click missed the grid";
        }
        EXPECT_FALSE(grid->IsCellEditControlShown());
        EXPECT_EQ(name.ToStdString(), grid->GetCellValue(nameRow, 1).ToStdString());
        EXPECT_EQ(name.ToStdString(), CommandLine::Param("UniqueName").ToStdString());
    }

    // The cell under the cursor copies.
    grid->SetGridCursor(nameRow, 1);
    grid->ClearSelection();
    ASSERT_TRUE(PutClipboardText("nothing copied"));
    Input("key ctrl+c");
    wxString copied;
    EXPECT_TRUE(WaitUntil([&] { return GetClipboardText(copied) && copied == name; }, 2000)) << copied;
}
