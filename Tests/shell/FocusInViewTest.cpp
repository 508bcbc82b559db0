// The scrolled Parameters page keeps the control that has the keyboard focus wholly in view
// under real input through the display server (xdotool): Tab and Shift+Tab after the wheel
// took the focus out of view, a walk through every control each way, a key reaching a
// focused control out of view, and a click on a control half in view. A choice's
// focus used to pass unnoticed, and so did a key typed into a control already focused.
#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "framework/ExitStatus.h"
#include "support/GuiTestSupport.h"
#include "tamsel/TamselPage.h"
#include "tamsel/TamselParameters.h"
#include "widgets/FocusInView.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/scrolwin.h>

namespace {
constexpr int kWheelUp = 4;
constexpr int kWheelDown = 5;

// Real input: xdotool with the arguments.
void Input(const std::string& arguments)
{
    EXPECT_EQ(0, std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str())) << arguments;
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

class ParametersPageFocus : public ::testing::Test
{
protected:
    void SetUp() override
    {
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

    static wxScrolledWindow* ScrolledPage(wxWindow* window)
    {
        if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(window))
            return scrolled;
        for (wxWindow* child : window->GetChildren())
            if (wxScrolledWindow* found = ScrolledPage(child))
                return found;
        return nullptr;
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
