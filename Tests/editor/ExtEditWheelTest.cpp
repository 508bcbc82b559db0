// The editor's wheel under real pointer input: each notch that xdotool turns (button 4 up,
// 5 down) moves the caret of a focused editor a line, up to earlier lines and down to later
// ones, and the view follows a caret that leaves it. An editor without the focus only scrolls,
// a wheel action's lines a notch, and keeps its caret and the focus where they were: it used
// to take the focus as soon as the pointer entered it, and the wheel then moved its caret.
#include "editor/EditorWindowTest.h"
#include "editor/PointerInput.h"
#include "support/GuiTestSupport.h"

#include <wx/button.h>
#include <wx/eventfilter.h>

namespace {

// Counts the wheel events that reach the editor: the sign that every notch has arrived.
class WheelCounter : public wxEventFilter
{
public:
    explicit WheelCounter(const wxWindow* editor) : mpEditor(editor) { wxEvtHandler::AddFilter(this); }
    ~WheelCounter() override { wxEvtHandler::RemoveFilter(this); }
    WheelCounter(const WheelCounter&) = delete;
    WheelCounter& operator=(const WheelCounter&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_MOUSEWHEEL && event.GetEventObject() == mpEditor) {
            ++miNotches;
            miLinesPerNotch = static_cast<wxMouseEvent&>(event).GetLinesPerAction();
        }
        return Event_Skip;
    }

    int miNotches = 0;
    int miLinesPerNotch = 0; // a wheel action's lines, as the last notch told them

private:
    const wxWindow* mpEditor;
};

// Where the view stands after the notches.
enum class ViewAfter { Stays, CaretAtTop, CaretAtBottom, ScrolledByNotches };

TEST_F(EditorWindow, TheWheelMovesAFocusedEditorsCaretALineANotchAndScrollsAnUnfocusedOne)
{
    ASSERT_TRUE(HasXdotool());
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "NOP\n";
    SetText(text); // 61 lines, the last empty
    ASSERT_TRUE(WaitUntilOnScreen(mpEditor));
    const int lineHeight = mpEditor->miCharHeight;
    const int clientHeight = mpEditor->GetClientSize().GetHeight();
    const int shown = clientHeight / lineHeight; // lines wholly in view
    ASSERT_GT(shown, 4);
    const int last = mpEditor->LineCount() - 1;

    // What holds the focus when the editor lacks it.
    auto* elsewhere = new wxButton(mpPanel, wxID_ANY, "elsewhere", wxPoint(0, 262));

    struct Case {
        const char* name;
        bool focused; // the editor has the focus
        int topLine;  // the view's first line before the notches; -1: the view at the end
        int caretLine;
        const char* buttons; // one xdotool button a notch
        int caretAfter;
        ViewAfter view;
        int notches; // ScrolledByNotches: down (up when negative) by a wheel action's lines each
    };
    const Case cases[] = {
        {"down within the view", true, 0, 2, "5 5 5", 5, ViewAfter::Stays, 0},
        {"down past the view's last line", true, 0, shown - 1, "5 5 5", shown + 2, ViewAfter::CaretAtBottom, 0},
        {"up within the view", true, 20, 25, "4 4 4", 22, ViewAfter::Stays, 0},
        {"up past the view's first line", true, 20, 20, "4 4 4", 17, ViewAfter::CaretAtTop, 0},
        {"up at the first line, then down", true, 0, 0, "4 4 5 5", 2, ViewAfter::Stays, 0},
        {"down at the last line, then up", true, -1, last, "5 5 4 4", last - 2, ViewAfter::Stays, 0},
        {"without the focus, down", false, 0, 2, "5 5", 2, ViewAfter::ScrolledByNotches, 2},
        {"without the focus, up", false, 20, 25, "4 4 4", 25, ViewAfter::ScrolledByNotches, -3},
    };
    for (const Case& c : cases) {
        mpEditor->Scroll(0, c.topLine < 0 ? mpEditor->TotalHeight() : c.topLine * lineHeight);
        mpEditor->PlaceCaret(c.caretLine, false); // takes the focus
        if (!c.focused)
            elsewhere->SetFocus();
        ASSERT_TRUE(WaitUntil([&] { return mpEditor->HasFocus() == c.focused; }, 2000)) << c.name;
        const int viewBefore = mpEditor->GetViewStart().y;
        ASSERT_EQ(c.caretLine, mpEditor->miCaretLine) << c.name;
        if (c.topLine >= 0) {
            ASSERT_EQ(c.topLine * lineHeight, viewBefore) << c.name;
        }
        ASSERT_LE(viewBefore, c.caretLine * lineHeight) << c.name;
        ASSERT_GE(viewBefore + clientHeight, (c.caretLine + 1) * lineHeight) << c.name;

        std::string turns;
        int notches = 0;
        for (const char* b = c.buttons; *b; ++b)
            if (*b != ' ') {
                turns += std::string(" click ") + *b + " sleep 0.05";
                ++notches;
            }
        const wxPoint middle = mpEditor->ClientToScreen(
            wxPoint(mpEditor->GetClientSize().GetWidth() / 2, clientHeight / 2));
        WheelCounter counter(mpEditor);

        Pointer(wxString::Format("mousemove %d %d sleep 0.1", middle.x, middle.y).ToStdString() + turns);
        ASSERT_TRUE(WaitUntil([&] { return counter.miNotches >= notches; }, 10000))
            << c.name << ": " << counter.miNotches << " of " << notches << " notches arrived";
        Pump();
        EXPECT_EQ(notches, counter.miNotches) << c.name;

        EXPECT_EQ(c.caretAfter, mpEditor->miCaretLine) << c.name;
        const int view = mpEditor->GetViewStart().y;
        switch (c.view) {
        case ViewAfter::Stays:
            EXPECT_EQ(viewBefore, view) << c.name;
            break;
        case ViewAfter::CaretAtTop:
            EXPECT_EQ(c.caretAfter * lineHeight, view) << c.name;
            break;
        case ViewAfter::CaretAtBottom:
            EXPECT_EQ((c.caretAfter + 1) * lineHeight - clientHeight, view) << c.name;
            break;
        case ViewAfter::ScrolledByNotches:
            EXPECT_GT(counter.miLinesPerNotch, 0) << c.name;
            EXPECT_EQ(viewBefore + c.notches * counter.miLinesPerNotch * lineHeight, view) << c.name;
            EXPECT_FALSE(mpEditor->HasFocus()) << c.name << ": the wheel took the focus";
            break;
        }
    }
}

} // namespace
