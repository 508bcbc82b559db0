// The message tip of a marked line under real pointer input: xdotool moves and clicks
// through the X server as a hand would, so the toolkit sees the press, the release and the
// crossings of a real click, with or without a window manager. A message wider than the
// display used to keep one line, cut at the display's edge, and show only its start.
#include "editor/EditorWindowTest.h"
#include "editor/PointerInput.h"
#include "support/GuiTestSupport.h"

#include <functional>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/timer.h>

namespace {

constexpr int kTipId = 4547;

// Watches the tip from a timer, which runs in the tip's modal loop as well: records what it
// showed, whether it was painted and stayed up, then sets off the action that should end it.
class TipWatch
{
public:
    explicit TipWatch(std::function<void()> dismiss) : mDismiss(std::move(dismiss))
    {
        mTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Sample(); });
        mTimer.Start(10);
    }
    ~TipWatch() { mTimer.Stop(); }

    // Waits until the tip has come and gone.
    bool WaitUntilGone(int ms)
    {
        return WaitUntil([this] { return mbGone; }, ms);
    }

    bool mbSeen = false;   // shown
    bool mbStayed = false; // painted, and still up a while after it came
    bool mbGone = false;   // came and went again
    bool mbForced = false; // went only because the watch ended it
    wxString mText;
    bool mbTextWhole = false; // while it stayed up, the text had the room it needs, every line
    wxColour mTextColour;
    wxRect mRect; // on screen, while it stayed up

private:
    void Sample()
    {
        wxDialog* tip = dynamic_cast<wxDialog*>(wxWindow::FindWindowById(kTipId));
        const wxLongLong now = wxGetLocalTimeMillis();
        if (!mbSeen) {
            if (!tip || !tip->IsShownOnScreen())
                return;
            mbSeen = true;
            mSeenAt = now;
            for (wxWindow* child : tip->GetChildren()) {
                mText = child->GetLabel();
                mTextColour = child->GetForegroundColour();
            }
            return;
        }
        if (!tip || !tip->IsModal()) {
            mbGone = true;
            return;
        }
        // The time it must stay up counts from its first paint, however long a busy machine
        // takes to get there.
        if (mPaintedAt == 0 && mTipPaints.miPaints > 0)
            mPaintedAt = now;
        if (!mbDismissing && mPaintedAt != 0 && now - mPaintedAt > kStayMs) {
            mbStayed = tip->IsShownOnScreen();
            // Where it stood while it stayed: a window manager places a new window in its
            // own time, after the first map.
            mRect = tip->GetScreenRect();
            for (wxWindow* child : tip->GetChildren()) {
                wxClientDC dc(child);
                const wxSize needs = dc.GetMultiLineTextExtent(mText);
                mbTextWhole = child->GetSize().x >= needs.x && child->GetSize().y >= needs.y;
            }
            mbDismissing = true;
            mDismissAt = now;
            mDismiss();
        } else if (mbDismissing ? now - mDismissAt > kEndMs : now - mSeenAt > kEndMs + kStayMs) {
            mbForced = true; // it did not end, or was never painted: free the test
            tip->EndModal(wxID_ABORT);
        }
    }

    static constexpr int kStayMs = 400;
    static constexpr int kEndMs = 5000;
    std::function<void()> mDismiss;
    wxTimer mTimer;
    wxLongLong mSeenAt;
    wxLongLong mPaintedAt = 0;
    wxLongLong mDismissAt;
    bool mbDismissing = false;
    PaintCounter mTipPaints{[](const wxWindow* window) { return window->GetId() == kTipId; }};
};

TEST_F(EditorWindow, ClickingAMarkerShowsTheTipUntilTheNextClickOrThePointerLeaves)
{
    ASSERT_TRUE(HasXdotool());
    mEngine.mMessages[0] = "Unknown label";
    mEngine.mMessages[2] = "Bad operand";
    // A name longer than the display is wide, without a blank to break at.
    const std::string longName(300, 'L');
    mEngine.mMessages[3] = "Label " + longName + " not defined";
    SetText("JUMP $X\nNOP\nLOAD #\nJUMP $" + longName);
    ASSERT_TRUE(WaitUntilOnScreen(mpEditor));
    struct Case {
        const char* name;
        int line;
        const char* text; // as shown, the breaks of a wrapped text aside
        bool moveAway;    // once the tip has stayed up: the pointer moves off it...
        bool click;       // ...and clicks
        bool displayEdge; // the window stands at the display's right edge
        bool shaky;       // the pointer moves a little while the button is down
    };
    const Case cases[] = {
        // First: the window manager may not have framed a tip yet.
        {"a message wider than the display", 3, nullptr, false, true, false, false},
        {"the next click", 0, "   Line 1: Unknown label", false, true, false, false},
        {"the pointer leaves", 2, "   Line 3: Bad operand", true, false, false, false},
        {"a click beside it", 0, "   Line 1: Unknown label", true, true, false, false},
        {"at the display's edge", 2, "   Line 3: Bad operand", false, true, true, false},
        {"a shaky hand", 0, "   Line 1: Unknown label", false, true, false, true},
    };
    const wxString longMessage = "   Line 4: " + mEngine.mMessages[3];
    const wxRect display = wxDisplay(0u).GetGeometry();
    for (const Case& c : cases) {
        if (c.displayEdge) {
            // A window manager may move it later and elsewhere: wait for where it really is.
            mpFrame->Move(display.GetRight() + 1 - mpFrame->GetSize().x, 100);
            ASSERT_TRUE(WaitUntil(
                [&] {
                    const wxRect editor = mpEditor->GetScreenRect();
                    return display.Contains(editor) && editor.GetRight() > display.GetRight() - 40;
                },
                5000));
        }
        // Where a user points: the marker column in the middle of the line, on screen.
        const wxPoint marker = mpEditor->ClientToScreen(
            wxPoint(mpEditor->GetClientSize().GetWidth() - 5,
                    c.line * mpEditor->miCharHeight + mpEditor->miCharHeight / 2));
        const wxPoint away = mpEditor->ClientToScreen(wxPoint(60, 4 * mpEditor->miCharHeight));
        std::string dismiss;
        if (c.moveAway)
            dismiss += wxString::Format("mousemove %d %d ", away.x, away.y).ToStdString();
        if (c.click)
            dismiss += "click 1";
        TipWatch watch([dismiss] { Pointer(dismiss); });
        const char* press = c.shaky
            ? "mousedown 1 sleep 0.1 mousemove_relative 1 1 sleep 0.1 mouseup 1"
            : "click 1";
        Pointer(wxString::Format("mousemove %d %d %s", marker.x, marker.y, press).ToStdString());
        EXPECT_TRUE(watch.WaitUntilGone(10000)) << c.name;
        EXPECT_FALSE(watch.mbForced) << c.name;
        EXPECT_TRUE(watch.mbSeen) << c.name;
        EXPECT_TRUE(watch.mbStayed) << c.name;
        if (c.text) {
            EXPECT_EQ(wxString(c.text), watch.mText) << c.name;
        } else {
            // Broken into lines, at its blanks or within the long name where it must.
            const auto characters = [](wxString text) {
                text.Replace(" ", "");
                text.Replace("\n", "");
                return text;
            };
            EXPECT_EQ(characters(longMessage), characters(watch.mText)) << c.name;
            EXPECT_GT(watch.mText.Freq('\n'), 0) << c.name;
        }
        EXPECT_TRUE(watch.mbTextWhole) << c.name;
        EXPECT_EQ(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT).GetAsString(),
                  watch.mTextColour.GetAsString()) << c.name;
        EXPECT_TRUE(watch.mRect.Contains(marker)) << c.name; // it opens under the pointer
        EXPECT_TRUE(display.Contains(watch.mRect)) << c.name;
        EXPECT_EQ(nullptr, wxWindow::FindWindowById(kTipId)) << c.name;
    }
}

TEST_F(EditorWindow, ClickingTheMarkerColumnOfALineWithoutAMessageShowsNoTip)
{
    ASSERT_TRUE(HasXdotool());
    mEngine.mMessages[1] = "Unknown label";
    SetText("NOP\nJUMP $X");
    ASSERT_TRUE(WaitUntilOnScreen(mpEditor));
    const wxPoint marker = mpEditor->ClientToScreen(
        wxPoint(mpEditor->GetClientSize().GetWidth() - 5, mpEditor->miCharHeight / 2));
    TipWatch watch([] {});
    Pointer(wxString::Format("mousemove %d %d click 1", marker.x, marker.y).ToStdString());
    watch.WaitUntilGone(600);
    EXPECT_FALSE(watch.mbSeen);
}

} // namespace
