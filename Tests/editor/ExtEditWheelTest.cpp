// The editor's wheel under real pointer input: each notch that xdotool turns (button 4 up,
// 5 down) moves the caret a line, up to earlier lines and down to later ones, and the view
// follows a caret that leaves it.
#include "editor/EditorWindowTest.h"
#include "editor/PointerInput.h"
#include "support/GuiTestSupport.h"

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
        if (event.GetEventType() == wxEVT_MOUSEWHEEL && event.GetEventObject() == mpEditor)
            ++miNotches;
        return Event_Skip;
    }

    int miNotches = 0;

private:
    const wxWindow* mpEditor;
};

// Where the view stands after the notches.
enum class ViewAfter { Stays, CaretAtTop, CaretAtBottom };

TEST_F(EditorWindow, TheWheelMovesTheCaretAndTheViewALineANotch)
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

    struct Case {
        const char* name;
        int topLine; // the view's first line before the notches; -1: the view at the end
        int caretLine;
        const char* buttons; // one xdotool button a notch
        int caretAfter;
        ViewAfter view;
    };
    const Case cases[] = {
        {"down within the view", 0, 2, "5 5 5", 5, ViewAfter::Stays},
        {"down past the view's last line", 0, shown - 1, "5 5 5", shown + 2, ViewAfter::CaretAtBottom},
        {"up within the view", 20, 25, "4 4 4", 22, ViewAfter::Stays},
        {"up past the view's first line", 20, 20, "4 4 4", 17, ViewAfter::CaretAtTop},
        {"up at the first line, then down", 0, 0, "4 4 5 5", 2, ViewAfter::Stays},
        {"down at the last line, then up", -1, last, "5 5 4 4", last - 2, ViewAfter::Stays},
    };
    for (const Case& c : cases) {
        mpEditor->Scroll(0, c.topLine < 0 ? mpEditor->TotalHeight() : c.topLine * lineHeight);
        mpEditor->PlaceCaret(c.caretLine, false);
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
        }
    }
}

} // namespace
