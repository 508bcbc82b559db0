/*
 * Drives ExtHtmlWindow inside a real 320 by 240 frame. The fixture waits until the pane is mapped
 * and sized to the client area, and tests pump events after page changes so layout and scrolling
 * settle before the view position is read. The tests check three things: SetPageKeepView keeps the
 * scroll position when the new page is long enough and pulls it back otherwise;
 * AppendToPageKeepView leaves the view where it was; mouse motion reaches the HTML window's own
 * handling only when mbPassMouseMotion is set.
 */
#include "support/GuiTestSupport.h"
#include "widgets/ExtHtmlWindow.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>

namespace {
// Each paragraph adds a line, so a larger count gives a taller page.
wxString Lines(int count, const char* word)
{
    wxString html;
    for (int i = 0; i < count; ++i)
        html += wxString::Format("<p>%s %d</p>\n", word, i);
    return html;
}

class ExtHtmlWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mFrame = new wxFrame(nullptr, wxID_ANY, "html", wxDefaultPosition, wxSize(320, 240));
        mPane = new ExtHtmlWindow(mFrame, wxID_ANY);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(mPane, 1, wxEXPAND);
        mFrame->SetSizer(sizer);
        mFrame->Show();
        // A window manager maps and sizes the frame when it gets to it: until then the pane
        // has no size to scroll in.
        ASSERT_TRUE(WaitUntilOnScreen(mPane));
        ASSERT_TRUE(
            WaitUntil([this] { return mPane->GetSize() == mFrame->GetClientSize(); }, 5000));
    }
    // Destroy on a top-level window only schedules its deletion, so Pump lets it happen before the
    // next test builds a frame.
    void TearDown() override { mFrame->Destroy(); Pump(); }
    static void Pump()
    {
        // Several rounds let events posted while handling earlier events run as well.
        for (int i = 0; i < 5; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxYield();
        }
    }
    int ViewY() const
    {
        int x, y;
        mPane->GetViewStart(&x, &y);
        return y;
    }
    int LastViewY() const // the furthest the view can go down on the current page
    {
        // Scrolling far beyond any page end is clamped to the last position. This moves the view,
        // so read ViewY first whenever the current position matters.
        mPane->Scroll(0, 1 << 20);
        return ViewY();
    }

    wxFrame* mFrame = nullptr;
    ExtHtmlWindow* mPane = nullptr;
};
} // namespace

TEST_F(ExtHtmlWindowTest, ReplacingAPageKeepsTheViewWithinTheNewPage)
{
    EXPECT_FALSE(mPane->mbPassMouseMotion);
    EXPECT_TRUE(mPane->GetWindowStyleFlag() & wxSUNKEN_BORDER);

    mPane->SetPage(Lines(200, "old"));
    Pump();
    mPane->Scroll(0, 30);
    ASSERT_EQ(30, ViewY());

    mPane->SetPageKeepView(Lines(200, "new"));
    Pump();
    EXPECT_EQ(30, ViewY()) << "a page of the same length keeps the view";

    mPane->SetPageKeepView(Lines(12, "short"));
    Pump();
    // The 12-line page cannot reach offset 30, so the view is pulled back to its end rather than
    // reset to the top.
    const int y = ViewY();
    EXPECT_GT(y, 0);
    EXPECT_LT(y, 30);
    EXPECT_EQ(LastViewY(), y) << "a shorter page shows its end";

    // A page that fits in the pane has nothing to scroll, so the view is at 0 even without
    // pumping.
    mPane->SetPageKeepView("<p>one line</p>");
    EXPECT_EQ(0, ViewY());
}

TEST_F(ExtHtmlWindowTest, AppendingDoesNotMoveTheView)
{
    mPane->SetPage("Starting Generating at 12:00");
    // Sixty appends make the log taller than the pane, yet each keeps the view at the top.
    for (int i = 0; i < 60; ++i)
        mPane->AppendToPageKeepView(wxString::Format("<br>...writing file%d.vhd", i));
    Pump();
    EXPECT_EQ(0, ViewY()) << "a reader at the top of a growing log stays there";
    EXPECT_GT(LastViewY(), 0) << "the log is longer than the pane";

    mPane->Scroll(0, 10);
    mPane->AppendToPageKeepView(Lines(40, "<br>more"));
    Pump();
    EXPECT_EQ(10, ViewY());
    EXPECT_TRUE(mPane->ToText().Contains("more 39"));
    EXPECT_TRUE(mPane->ToText().Contains("file0.vhd"));
}

namespace {
// Sees whether the HTML window's own motion handling ran.
class MotionProbe : public ExtHtmlWindow
{
public:
    using ExtHtmlWindow::ExtHtmlWindow;
    bool SawMotion() const { return DidMouseMove(); }
};
} // namespace

TEST_F(ExtHtmlWindowTest, MouseMotionReachesTheHtmlWindowOnlyWhenPassed)
{
    for (bool pass : {false, true}) {
        // A fresh probe each round keeps the first round's motion state out of the second;
        // ProcessWindowEvent sends the event through the probe's handlers as real motion would.
        auto* probe = new MotionProbe(mFrame, wxID_ANY);
        probe->SetPage("<a href=\"x\">link</a>");
        probe->mbPassMouseMotion = pass;
        wxMouseEvent motion(wxEVT_MOTION);
        motion.SetEventObject(probe);
        motion.m_x = motion.m_y = 5;
        probe->ProcessWindowEvent(motion);
        EXPECT_EQ(pass, probe->SawMotion()) << pass;
        probe->Destroy();
    }
}
