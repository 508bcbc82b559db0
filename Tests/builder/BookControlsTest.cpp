// The book controls, titled panels, value choices and the validation mark's window.
#include "framework/GuiBuilder.h"
#include "framework/HelpTopicHook.h"
#include "framework/ValidationMark.h"
#include "widgets/BookControls.h"
#include "widgets/ExtChoice.h"
#include "widgets/ExtPanel.h"

#include <functional>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

namespace {
// Topics sent to the help hook, in order; SetUp and each book case clear them so counts start at
// zero.
wxArrayString gTopics;
void RecordTopic(const wxString& topic)
{
    gTopics.Add(topic);
}

// A page that counts the selection notices its book sends it.
class CountingPage : public wxPanel
{
public:
    CountingPage(wxWindow* parent) : wxPanel(parent)
    {
        // Counts only commands carrying kPageSelectedCommandId; other button commands are ignored.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++mNotices; }, kPageSelectedCommandId);
    }
    int mNotices = 0;
};

class WidgetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gTopics.clear();
        // The previous handler is kept so TearDown can restore it for later tests.
        mPrevious = SetHelpTopicHandler(RecordTopic);
        mpFrame = new wxFrame(nullptr, wxID_ANY, "widgets");
    }
    void TearDown() override
    {
        // Deleting the frame also destroys every window the test made as its child.
        delete mpFrame;
        SetHelpTopicHandler(mPrevious);
    }

    wxFrame* mpFrame = nullptr;
    HelpTopicHandler mPrevious = nullptr;
};

void Click(wxWindow* window)
{
    // The event goes straight to the window's own handler, so it is processed at once without a
    // real mouse.
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(click);
}
} // namespace

TEST_F(WidgetsTest, BooksTellLaterPagesAndAskForHelpByTheTitlesFirstWord)
{
    struct Case { const char* what; std::function<wxBookCtrlBase*(wxWindow*)> make; };
    const Case cases[] = {
        {"notebook", [](wxWindow* p) { return new ExtNotebook(p, wxID_ANY); }},
        {"list book", [](wxWindow* p) { return new ExtListbook(p, wxID_ANY); }},
        {"tree book", [](wxWindow* p) { return new ExtTreebook(p, wxID_ANY); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gTopics.clear();
        SetHelpTopicHandler(RecordTopic);
        wxBookCtrlBase* book = c.make(mpFrame);
        CountingPage* first = new CountingPage(book);
        CountingPage* second = new CountingPage(book);
        book->AddPage(first, "Parameters", true);
        book->AddPage(second, "Program text", false);
        // Queued notices are delivered before checking; adding the first page, already selected,
        // must send neither a notice nor a help request.
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(0, first->mNotices);
        EXPECT_TRUE(gTopics.empty());

        book->SetSelection(1);
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(1, second->mNotices);
        ASSERT_EQ(1u, gTopics.size());
        // The topic is the first word of the new page's title: "Program text" asks for "Program".
        EXPECT_EQ("Program", gTopics[0]);

        SetHelpTopicHandler(nullptr); // no frame yet: the request goes nowhere
        book->SetSelection(0);
        wxTheApp->ProcessPendingEvents();
        // The page still gets its notice with no handler set, and the topic list stays at one
        // entry.
        EXPECT_EQ(1, first->mNotices);
        EXPECT_EQ(1u, gTopics.size());
        // Each case destroys its book, so the next case starts with a fresh book and fresh pages.
        book->Destroy();
    }
}

TEST_F(WidgetsTest, ClickingPanelsTogglesTheOneHighlightAndAsksForHelp)
{
    wxPanel* page = new wxPanel(mpFrame);
    wxArrayString asked;
    page->Bind(wxEVT_BUTTON, [&](wxCommandEvent& e) { asked.Add(e.GetString()); },
               kPanelHelpCommandId);
    ExtPanel* a = new ExtPanel;
    a->Create(page, wxID_ANY, "Widths");
    ExtPanel* b = new ExtPanel;
    b->Create(page, wxID_ANY, "Depths");

    struct Step { ExtPanel* clicked; ExtPanel* active; int aHighlight; int bHighlight; };
    // Clicking a highlights it and makes it active; clicking it again clears both; a third click
    // restores them; clicking b moves both to b and clears a.
    const Step steps[] = {{a, a, 1, 0}, {a, nullptr, 0, 0}, {a, a, 1, 0}, {b, b, 0, 1}};
    for (const Step& s : steps) {
        Click(s.clicked);
        EXPECT_EQ(s.active, gpActivePanel);
        EXPECT_EQ(s.aHighlight, a->miHighlight);
        EXPECT_EQ(s.bHighlight, b->miHighlight);
    }
    // The highlighted panel takes this background colour.
    EXPECT_EQ(wxColour(255, 255, 220), b->GetBackgroundColour());
    // Every click asks for help with the panel's title, including the click that clears the
    // highlight: three on a, then one on b.
    EXPECT_EQ("Widths Widths Widths Depths", wxJoin(asked, ' '));

    delete b; // a highlighted panel that goes away takes the highlight with it
    EXPECT_EQ(nullptr, gpActivePanel);
}

TEST_F(WidgetsTest, ValueChoiceAndTwoTreebookSelection)
{
    ExtChoice* choice = new ExtChoice(mpFrame, wxID_ANY);
    // A choice with no values reports "BAD-VALUE".
    EXPECT_EQ("BAD-VALUE", choice->GetValueText());
    choice->Append("Sixteen bits");
    choice->AddValue("16");
    choice->Append("Thirty-two bits");
    choice->AddValue("32");
    choice->SelectValue("32");
    EXPECT_EQ("32", choice->GetValueText());
    choice->SelectValue("Sixteen bits"); // shown text, not a value: nothing changes
    // The selection stays at 1, the index of "32".
    EXPECT_EQ(1, choice->GetSelection());

    Ext2Treebook* book = new Ext2Treebook(mpFrame, wxID_ANY);
    book->mpList = new wxListBox(book, wxID_ANY);
    book->AddPage(nullptr, "One");
    book->AddPage(nullptr, "Two");
    // The first page listed becomes selected.
    EXPECT_EQ(0, book->mpList->GetSelection());
    book->AddPage(choice, "Existing"); // a page that has a window already is not listed
    EXPECT_EQ(2u, book->mpList->GetCount());
    book->SelectPage(1);
    // Index 7 is out of range and is ignored, so the selection stays on the second entry.
    book->SelectPage(7);
    EXPECT_EQ(1, book->mpList->GetSelection());
    // The class is found through wx's run-time class information under its own name.
    EXPECT_TRUE(book->IsKindOf(wxClassInfo::FindClass("Ext2Treebook")));
}

TEST_F(WidgetsTest, ValidationMarkBelongsToItsControlAndShowsTheLastPass)
{
    wxPanel* page = new wxPanel(mpFrame);
    wxString value = "8";
    GuiBuilder S(page, bmCreate);
    wxTextCtrl* text = S.Id(2201).TieTextBox("Width :", value);
    S.AddValidation(0);
    // The mark is found by the text control's id plus 999.
    ValidationMark* mark = dynamic_cast<ValidationMark*>(page->FindWindow(text->GetId() + 999));
    ASSERT_NE(nullptr, mark);
    EXPECT_FALSE(mark->IsEnabled()) << "no message yet: the keys must not stop at it";
    EXPECT_EQ(wxSize(20, 20), mark->GetMinSize());
    EXPECT_EQ("control", mark->GetName());

    mark->ResetMessage();
    mark->AddMessage("Width must be a power of two");
    mark->ShowMessage();
    // After a message is shown, the state is 1, and the mark takes focus and shows the message as
    // its tooltip.
    EXPECT_EQ(1, mark->miValidationState);
    EXPECT_TRUE(mark->IsEnabled());
    ASSERT_NE(nullptr, mark->GetToolTip());
    EXPECT_EQ("Width must be a power of two", mark->GetToolTipText());

    mark->ResetMessage();
    mark->ShowMessage();
    // Showing after a reset with no messages returns the state to 0, disables the mark and empties
    // its tooltip.
    EXPECT_EQ(0, mark->miValidationState);
    EXPECT_FALSE(mark->IsEnabled());
    EXPECT_EQ("", mark->GetToolTipText());
}
