// Ids across modes and the sizer trees that the layout verbs build.
#include "framework/GuiBuilder.h"
#include "support/GuiTestSupport.h"
#include "framework/ValidationMark.h"
#include "widgets/BookControls.h"
#include "widgets/ExtHtmlWindow.h"

#include <gtest/gtest.h>
#include <vector>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
// Each test gets a fresh frame with one page panel on it, and the builder lays out on that page.
// Deleting the frame in TearDown takes the page and every window built on it with it.
class LayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mpFrame = new wxFrame(nullptr, wxID_ANY, "layout");
        mpPage = new wxPanel(mpFrame);
    }
    void TearDown() override { delete mpFrame; }

    // EXPECT_LT records an out-of-range index as a failure but does not stop the test, so the
    // caller still gets whatever GetItem returns for it.
    wxSizerItem* Item(wxSizer* sizer, size_t n)
    {
        EXPECT_LT(n, sizer->GetItemCount());
        return sizer->GetItem(n);
    }

    wxFrame* mpFrame = nullptr;
    wxPanel* mpPage = nullptr;
};

// A layout that mixes explicit, automatic and smart-prompt ids.
struct IdLayout {
    bool flag = true;
    int value = 4;
    wxArrayString ids; // "name=id" of every window made or found

    // A null window is logged as id 0, so a control that a pass failed to make or find shows up in
    // the joined string instead of crashing the test.
    void Record(const char* name, wxWindow* w)
    {
        ids.Add(wxString::Format("%s=%i", name, w ? w->GetId() : 0));
    }

    // The same calls are replayed for every mode, and the list is cleared first, so each pass's
    // ids can be compared string for string. Smart prompts are switched on and off inside the run,
    // so every pass sees the same settings at the same calls.
    void Run(GuiBuilder& S)
    {
        ids.clear();
        Record("first", S.AddCheckBox("a", "true"));
        Record("explicit", S.Id(4200).AddButton("b"));
        Record("after explicit", S.AddButton("c"));
        Record("id 0", S.Id(0).AddButton("d"));
        S.mbSmartPrompts = true;
        Record("smart", S.AddTextBox("Prompt :", "", 0));
        Record("empty prompt", S.AddTextBox("", "", 0));
        Record("tie", S.Id(2201).TieCheckBox("Flag :", flag));
        // Applies to the control made just before it, the tie with id 2201, so its mark is found
        // at 2201 + 999 = 3200.
        S.AddValidation(0);
        Record("next", S.TieTextBox("Value :", value));
        S.mbSmartPrompts = false;
        Record("plain prompt", S.AddChoice("Choice :", "", nullptr));
    }
};
} // namespace

// The create pass records the ids. The set and get passes then build over the same page and must
// produce the identical string, showing that they take ids exactly as creation did.
TEST_F(LayoutTest, IdsAreTakenAlikeInEveryMode)
{
    IdLayout layout;
    {
        // Scoped so the create pass's builder is destroyed before the later passes make their own
        // on the same page.
        GuiBuilder S(mpPage, bmCreate);
        layout.Run(S);
    }
    // Trace: automatic ids start at 3000. The explicit 4200 does not advance the counter, so "c"
    // gets 3001, and Id(0) falls back to the automatic 3002. The smart prompt takes the control's
    // id plus one, so 3003 and 3004. The empty prompt gets 3005, and the next automatic id seen is
    // 3007, so the empty prompt also used up 3006. The "next" box at 3007 uses up 3008 as well,
    // since the plain choice lands on 3009.
    const wxString expected =
        "first=3000;explicit=4200;after explicit=3001;id 0=3002;smart=3003;empty prompt=3005;"
        "tie=2201;next=3007;plain prompt=3009";
    EXPECT_EQ(expected, wxJoin(layout.ids, ';'));

    // Smart prompts carry the control's id + 1; the mark carries the control's id + 999.
    wxStaticText* prompt = dynamic_cast<wxStaticText*>(mpPage->FindWindow(3004));
    ASSERT_NE(nullptr, prompt);
    EXPECT_EQ("Prompt :", prompt->GetLabel());
    EXPECT_NE(nullptr, dynamic_cast<wxStaticText*>(mpPage->FindWindow(2202)));
    EXPECT_NE(nullptr, dynamic_cast<ValidationMark*>(mpPage->FindWindow(3200)));

    for (int mode : {bmSetToControls, bmGetFromControls}) {
        GuiBuilder S(mpPage, mode);
        layout.Run(S);
        EXPECT_EQ(expected, wxJoin(layout.ids, ';')) << "mode " << mode;
    }
}

// A fresh builder starts counting at 3000, as the first test shows. Only the create pass adds the
// frame's own button first. The other passes restore the saved counter with SetNextAutoId, so the
// page's first button comes out at 3001 in all three.
TEST_F(LayoutTest, APageRestartsEveryPassFromItsSavedAutomaticId)
{
    wxArrayString passes;
    int saved = 0;
    for (int mode : {bmCreate, bmGetFromControls, bmSetToControls}) {
        GuiBuilder S(mpPage, mode);
        if (mode == bmCreate) {
            S.AddButton("the frame's own controls, made before the page");
            saved = S.GetNextAutoId();
        } else {
            S.SetNextAutoId(saved);
        }
        wxButton* first = S.AddButton("page");
        passes.Add(wxString::Format("%i", first ? first->GetId() : 0));
    }
    EXPECT_EQ("3001;3001;3001", wxJoin(passes, ';'));
}

TEST_F(LayoutTest, ControlSizesFollowTheirContent)
{
    wxArrayString shortChoices, many;
    shortChoices.Add("twelve chars");
    for (int i = 0; i < 60; ++i)
        many.Add(wxString::Format("%i", i));
    GuiBuilder S(mpPage, bmCreate);
    // Sixty entries are offered but only 50 end up in the combo.
    EXPECT_EQ(50u, S.AddCombo("", "", &many)->GetCount());
    EXPECT_EQ(50, S.AddTextBox("", "", 10)->GetMinSize().x);
    EXPECT_EQ(1, S.AddChoice("", "twelve chars", &shortChoices)->GetCount());
    // The initial selection is matched by exact text, so a case-only difference selects nothing.
    EXPECT_EQ(wxNOT_FOUND, S.AddChoice("", "TWELVE CHARS", &shortChoices)->GetSelection());

    struct Pane { int kind; wxSize size; };
    // Each kind maps to a minimum size. Kind 7, which is not one of the others listed, comes out
    // at the same 200×90 as kind 0.
    const Pane panes[] = {{0, wxSize(200, 90)}, {1, wxSize(400, 90)}, {2, wxSize(400, 250)}, {7, wxSize(200, 90)}};
    for (const Pane& p : panes) {
        ExtHtmlWindow* pane = S.Prop(0).AddHtmlText(p.kind, "<p>report</p>");
        EXPECT_EQ(p.size, pane->GetMinSize()) << p.kind;
        EXPECT_EQ("report", pane->ToText().Strip(wxString::both)) << p.kind;
        // The pane is given proportion 1 even though Prop(0) was pending.
        EXPECT_EQ(1, mpPage->GetSizer()->GetItem(pane)->GetProportion()) << p.kind;
    }
}

// A choice is as wide as its longest entry needs in the font in use, with its button: each
// entry's own width is what the toolkit gives a choice of that entry alone. Six pixels a
// character and 28, twelve characters at least, is the floor.
TEST_F(LayoutTest, AChoiceShowsEachOfItsEntriesWhole)
{
    struct Case {
        const char* name;
        std::vector<const char*> entries;
        int floor;
        bool atFloor; // entries narrow enough for the floor to hold them
    };
    // Worked floors: twelve characters give 12 × 6 + 28 = 100. The 20-character entries give 20 ×
    // 6 + 28 = 148, and 13, 26 and 25 characters give 106, 184 and 178. Only where the letters are
    // narrow, or the list is empty, must the width equal the floor exactly.
    const Case cases[] = {
        {"short entries", {"8", "16", "32"}, 100, false},
        {"narrow letters", {"iiiiiiiiiiiiiiiiiiii", "i"}, 148, true},
        {"wide letters", {"W", "WWWWWWWWWWWWWWWWWWWW"}, 148, false},
        {"slot sizes", {"256 locations", "512 locations", "64k locations"}, 106, false},
        {"instruction stores", {"Hard (FPGA Logic Elements)", "Soft (FPGA RAM)", "NVM"}, 184, false},
        {"data sources", {"Accumulator Only", "Accumulator and Immediate", "Instruction Dependent"}, 178, false},
        {"an empty list", {}, 100, true},
    };
    GuiBuilder S(mpPage, bmCreate);
    for (const Case& c : cases) {
        wxArrayString entries;
        for (const char* entry : c.entries)
            entries.Add(entry);
        // Every case adds another choice to the same page; only its minimum width is examined.
        const int width = S.AddChoice("", "", &entries)->GetMinSize().x;
        EXPECT_GE(width, c.floor) << c.name;
        if (c.atFloor) {
            EXPECT_EQ(c.floor, width) << c.name;
        }
        // A throwaway choice holding just this entry gives the toolkit's own width for it. The
        // built choice must be at least that wide, and strictly wider than the bare text.
        for (const wxString& entry : entries) {
            wxChoice alone(mpPage, wxID_ANY, wxDefaultPosition, wxDefaultSize, 1, &entry);
            EXPECT_LE(alone.GetBestSize().x, width) << c.name << ": " << entry;
            EXPECT_LT(alone.GetTextExtent(entry).x, width) << c.name << ": " << entry;
        }
    }
}

TEST_F(LayoutTest, PromptedVerbsGiveThePendingProportionToTheirFirstItem)
{
    GuiBuilder S(mpPage, bmCreate);
    // The grid's own item in the page sizer keeps proportion 0, as checked below; the 1 goes to
    // the first thing placed in the grid instead.
    S.Prop(1).StartMultiColumn(3, wxALIGN_LEFT); // the grid leaves P to its first item
    S.Prop(1).AddPromptedCheckBox("Box :", "true"); // the box took P: the prompt gets 1, the box 0
    S.Prop(2).AddTextBox("Text :", "", 0);          // the prompt takes P, the box gets 0
    S.Prop(3).AddTextBox("", "", 0);                // without a prompt the box takes P
    S.EndMultiColumn();

    wxSizer* root = mpPage->GetSizer();
    ASSERT_EQ(1u, root->GetItemCount());
    EXPECT_EQ(0, Item(root, 0)->GetProportion());
    wxFlexGridSizer* grid = dynamic_cast<wxFlexGridSizer*>(Item(root, 0)->GetSizer());
    ASSERT_NE(nullptr, grid);
    EXPECT_EQ(3, grid->GetCols());
    EXPECT_EQ(0, Item(root, 0)->GetBorder());
    // The five grid items are: Box prompt, box, Text prompt, text box, and the promptless text
    // box.
    const int proportions[] = {1, 0, 2, 0, 3};
    ASSERT_EQ(5u, grid->GetItemCount());
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(proportions[i], Item(grid, i)->GetProportion()) << "item " << i;
    // A prompt sits right-aligned and vertically centred against its control, with a border on
    // every side.
    EXPECT_EQ(wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, Item(grid, 0)->GetFlag());
}

TEST_F(LayoutTest, StaticBoxesAndPanelsNestWithTheirBorders)
{
    GuiBuilder S(mpPage, bmCreate);
    // The 7 applies to the static box's own item in the root sizer; the calls that follow reset
    // the border as the inline comments note.
    S.SetBorder(7);
    wxStaticBox* box = S.StartStatic("Group", 1);
    S.StartHorizontalLay(wxALIGN_LEFT, 0);
    S.EndHorizontalLay();
    wxPanel* panel = S.StartPanel();
    S.AddButton("in panel");
    S.EndPanel();
    S.AddButton("after panel"); // StartPanel left the border at 5
    wxPanel* invisible = S.StartInvisiblePanel();
    S.AddButton("in invisible");
    S.EndInvisiblePanel();
    S.AddButton("after invisible"); // and StartInvisiblePanel at 0
    S.EndStatic();

    wxSizer* root = mpPage->GetSizer();
    ASSERT_EQ(1u, root->GetItemCount());
    wxStaticBoxSizer* group = dynamic_cast<wxStaticBoxSizer*>(Item(root, 0)->GetSizer());
    ASSERT_NE(nullptr, group);
    EXPECT_EQ(box, group->GetStaticBox());
    EXPECT_EQ("Group", box->GetLabel());
    EXPECT_EQ("groupBox", box->GetName());
    EXPECT_EQ(1, Item(root, 0)->GetProportion());
    EXPECT_EQ(wxEXPAND | wxALL, Item(root, 0)->GetFlag());
    EXPECT_EQ(7, Item(root, 0)->GetBorder());

    // The items are: the horizontal lay, the panel, the button after it, the invisible panel, and
    // the button after that. The invisible panel alone takes proportion 1.
    ASSERT_EQ(5u, group->GetItemCount());
    EXPECT_EQ(0, Item(group, 0)->GetBorder()); // the lay
    EXPECT_EQ(panel, Item(group, 1)->GetWindow());
    EXPECT_EQ(0, Item(group, 1)->GetBorder());
    EXPECT_EQ(5, Item(group, 2)->GetBorder());
    EXPECT_EQ(invisible, Item(group, 3)->GetWindow());
    EXPECT_EQ(1, Item(group, 3)->GetProportion());
    EXPECT_EQ(0, Item(group, 4)->GetBorder());

    wxBoxSizer* inPanel = dynamic_cast<wxBoxSizer*>(panel->GetSizer());
    ASSERT_NE(nullptr, inPanel);
    EXPECT_EQ(wxHORIZONTAL, inPanel->GetOrientation());
    EXPECT_EQ(1u, inPanel->GetItemCount());
    wxBoxSizer* inInvisible = dynamic_cast<wxBoxSizer*>(invisible->GetSizer());
    ASSERT_NE(nullptr, inInvisible);
    EXPECT_EQ(wxVERTICAL, inInvisible->GetOrientation());
    EXPECT_EQ(1u, inInvisible->GetItemCount());
}

TEST_F(LayoutTest, ScrolledPanelsCapTheirHeightAt400)
{
    struct Case { int contentHeight; wxSize minimum; };
    // Content 300 high comes out 104×304, four pixels more each way. Content 600 high is held to
    // 400 and comes out 119 wide.
    const Case cases[] = {{600, wxSize(119, 400)}, {300, wxSize(104, 304)}};
    for (const Case& c : cases) {
        GuiBuilder S(mpPage, bmCreate);
        wxScrolledWindow* scrolled = S.StartScrolledPanel(0);
        // While the scrolled panel is open, GetParent is the inner panel. That makes the scrolled
        // window the content's grandparent, and it is checked below.
        wxPanel* content = new wxPanel(S.GetParent()); // the scrolled window's content panel
        content->SetMinSize(wxSize(100, c.contentHeight));
        S.AddWindow(content, 0);
        S.EndScrolledPanel();
        EXPECT_EQ(c.minimum, scrolled->GetMinSize()) << c.contentHeight;
        EXPECT_EQ(mpPage, S.GetParent());
        // The items stand on one panel that the scroll moves, a pixel a unit.
        EXPECT_EQ(scrolled, content->GetParent()->GetParent());
        EXPECT_EQ(1u, scrolled->GetChildren().size());
        int xUnit = 0, yUnit = 0;
        scrolled->GetScrollPixelsPerUnit(&xUnit, &yUnit);
        EXPECT_EQ(1, xUnit);
        EXPECT_EQ(1, yUnit);
    }
}

// The items stand on a panel inside the scrolled window; a control that takes the focus
// below the view is still scrolled into it, and one above it again.
TEST_F(LayoutTest, AFocusedItemOutOfViewIsScrolledIntoIt)
{
    GuiBuilder S(mpPage, bmCreate);
    wxScrolledWindow* scrolled = S.StartScrolledPanel(1);
    std::vector<wxButton*> buttons;
    for (int i = 0; i < 30; ++i)
        buttons.push_back(S.AddButton(wxString::Format("Button %d", i)));
    S.EndScrolledPanel();
    // Positions only mean something once the frame is shown, sized and laid out, so the test waits
    // for it to reach the screen before measuring.
    mpFrame->SetClientSize(300, 300);
    mpFrame->Show();
    mpPage->SetSize(mpFrame->GetClientSize());
    mpPage->Layout();
    ASSERT_TRUE(WaitUntilOnScreen(mpFrame));
    const auto inView = [scrolled](wxWindow* item) {
        const wxRect rect(scrolled->ScreenToClient(item->GetScreenPosition()), item->GetSize());
        return wxRect(scrolled->GetClientSize()).Contains(rect);
    };
    // The last button must start out of view, or focusing it would prove nothing.
    ASSERT_FALSE(inView(buttons.back()));
    // Focusing the last button scrolls down; focusing the first afterwards must scroll back up.
    for (wxButton* button : {buttons.back(), buttons.front()}) {
        button->SetFocus();
        EXPECT_TRUE(WaitUntil([&] { return inView(button); }, 2000)) << button->GetLabel();
    }
}

// A book page pushes the sizer around the book, not its own: a nested End inside the page
// returns to that outer sizer, and so does EndBookPage with a level left open.
TEST_F(LayoutTest, BookPagesPushTheOuterSizer)
{
    GuiBuilder S(mpPage, bmCreate);
    ExtNotebook* book = S.StartNotebook();
    wxWindow* page = S.StartBookPage("First page");
    S.StartVerticalLay();
    S.EndVerticalLay();
    S.StartHorizontalLay(wxALIGN_LEFT, 0); // lands beside the book, not in the page
    S.EndHorizontalLay();
    // The page stays the parent even though the horizontal lay went to the sizer around the book.
    EXPECT_EQ(page, S.GetParent());
    S.EndBookPage();
    EXPECT_EQ(book, S.GetParent());
    wxWindow* second = S.StartBookPage("Second");
    S.StartVerticalLay(); // left open
    // Ends the page while a vertical lay is still open. The horizontal lay that follows must still
    // land in the sizer around the book.
    S.EndBookPage();
    S.StartHorizontalLay(wxALIGN_LEFT, 0);
    S.EndHorizontalLay();
    S.EndNotebook();
    EXPECT_EQ(mpPage, S.GetParent());

    ASSERT_EQ(2u, book->GetPageCount());
    EXPECT_EQ(page, book->GetPage(0));
    EXPECT_EQ("First page", book->GetPageText(0));
    EXPECT_EQ(second, book->GetPage(1));

    wxSizer* root = mpPage->GetSizer();
    // The root holds the book and the two horizontal lays, one made inside each page.
    ASSERT_EQ(3u, root->GetItemCount());
    EXPECT_EQ(book, Item(root, 0)->GetWindow());
    EXPECT_EQ(wxEXPAND | wxTOP, Item(root, 0)->GetFlag());
    EXPECT_NE(nullptr, Item(root, 1)->GetSizer());
    EXPECT_NE(nullptr, Item(root, 2)->GetSizer());
    ASSERT_NE(nullptr, page->GetSizer());
    EXPECT_EQ(1u, page->GetSizer()->GetItemCount()); // only the vertical lay
    EXPECT_EQ(wxSize(250, 500), page->GetSizer()->GetMinSize());

    // A later pass finds the pages by the same ids.
    GuiBuilder again(mpPage, bmSetToControls);
    again.StartNotebook();
    EXPECT_EQ(page, again.StartBookPage("First page"));
}

TEST_F(LayoutTest, PagesOfATwoTreebookShareItsPanel)
{
    GuiBuilder S(mpPage, bmCreate);
    Ext2Treebook* book = S.StartTwoTreebook();
    wxWindow* parent = S.GetParent();
    EXPECT_EQ(book, parent);
    // A two-treebook has no page windows. StartBookPage returns null and leaves the parent alone,
    // so controls from every page go onto the book itself.
    EXPECT_EQ(nullptr, S.StartBookPage("One"));
    EXPECT_EQ(parent, S.GetParent());
    S.AddButton("shared");
    S.EndBookPage(); // nothing to end
    S.StartBookPage("Two");
    S.EndBookPage();
    EXPECT_EQ(parent, S.GetParent());
    S.EndTwoTreebook();
    EXPECT_EQ(mpPage, S.GetParent());

    ASSERT_NE(nullptr, book->mpList);
    // Each StartBookPage adds one entry to the list, and the first entry is selected.
    EXPECT_EQ(2u, book->mpList->GetCount());
    EXPECT_EQ(0, book->mpList->GetSelection());
    // Only "shared" was added, so besides the list the lay holds one button; the second page
    // contributed nothing.
    wxSizer* lay = Item(book->GetSizer(), 0)->GetSizer();
    ASSERT_NE(nullptr, lay);
    EXPECT_EQ(2u, lay->GetItemCount()); // the list and the shared button
}

TEST_F(LayoutTest, TransferPassesChangeNoSizerButEndNotebookStillClimbs)
{
    {
        GuiBuilder S(mpPage, bmCreate);
        S.StartNotebook();
        S.StartBookPage("Page");
        S.EndBookPage();
        S.EndNotebook();
    }
    const size_t items = mpPage->GetSizer()->GetItemCount();
    GuiBuilder S(mpPage, bmSetToControls);
    // In a set pass these verbs add nothing to any sizer, so the count taken after creation must
    // still hold.
    S.StartStatic("ignored");
    S.StartVerticalLay();
    S.EndVerticalLay();
    S.EndStatic();
    EXPECT_EQ(items, mpPage->GetSizer()->GetItemCount());
    // EndNotebook is called with no notebook started in this pass, yet it still moves the parent
    // up one level, from the page to the frame.
    S.EndNotebook();
    EXPECT_EQ(mpFrame, S.GetParent());
}

TEST_F(LayoutTest, NestingDeeperThanTwentyLevelsStaysSound)
{
    GuiBuilder S(mpPage, bmCreate);
    for (int i = 0; i < 40; ++i)
        S.StartVerticalLay();
    wxButton* deep = S.AddButton("deep");
    for (int i = 0; i < 40; ++i)
        S.EndVerticalLay();
    // After this End there is no current sizer, so the horizontal lay that follows is not added to
    // the page's sizer, which keeps its single item.
    S.EndVerticalLay(); // one End too many leaves no current sizer
    S.StartHorizontalLay();
    S.EndHorizontalLay();

    // Counts the steps down the first items from the page's sizer to the sizer holding the button.
    // Forty nested lays under the page's own sizer give exactly 40.
    int depth = 0;
    for (wxSizer* sizer = mpPage->GetSizer(); sizer; ++depth) {
        wxSizerItem* first = sizer->GetItem(size_t(0));
        if (first && first->GetWindow() == deep)
            break;
        sizer = first ? first->GetSizer() : nullptr;
    }
    EXPECT_EQ(40, depth);
    EXPECT_EQ(1u, mpPage->GetSizer()->GetItemCount());
}
