// The message box: buttons by flags, the answers of buttons and Esc in a real modal loop,
// the detail pane, the invalid-configuration question, and the handler seam.
#include "framework/CommandLineStore.h"
#include "framework/MessageBoxHook.h"
#include "widgets/ExtHtmlWindow.h"
#include "widgets/ExtMessageBox.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>
#include <algorithm>
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/timer.h>

namespace {
// Only the box's direct children with a label, sorted by x so the order read is the on-screen one,
// not the order of creation.
std::vector<wxButton*> ButtonsLeftToRight(wxWindow* box)
{
    std::vector<wxButton*> buttons;
    for (wxWindow* child : box->GetChildren())
        if (wxButton* button = dynamic_cast<wxButton*>(child))
            if (button->GetLabel() != "") // the icon is a bitmap button without a label
                buttons.push_back(button);
    std::sort(buttons.begin(), buttons.end(),
              [](wxButton* a, wxButton* b) { return a->GetPosition().x < b->GetPosition().x; });
    return buttons;
}

// Writes label=id; for each, as OK=5100; the numbers are the toolkit's standard ids (wxID_OK is
// 5100, wxID_CANCEL 5101).
wxString Describe(const std::vector<wxButton*>& buttons)
{
    wxString text;
    for (wxButton* b : buttons)
        text += wxString::Format("%s=%i;", b->GetLabel(), b->GetId());
    return text;
}

// The first direct child that is an ExtHtmlWindow; nullptr when the box made no pane.
ExtHtmlWindow* DetailPane(wxWindow* box)
{
    for (wxWindow* child : box->GetChildren())
        if (ExtHtmlWindow* pane = dynamic_cast<ExtHtmlWindow*>(child))
            return pane;
    return nullptr;
}

// Runs the box modally; the action runs inside the modal loop. A box that does not end
// within five seconds is ended with -1.
int RunModal(ExtMessageBox* box, std::function<void(ExtMessageBox*)> action)
{
    // If the action never ends the box, for example because an assertion in Press returned early,
    // this timer ends it with -1 instead of leaving the test hanging.
    wxTimer safety;
    safety.Bind(wxEVT_TIMER, [box](wxTimerEvent&) { box->EndModal(-1); });
    safety.StartOnce(5000);
    // Queued, so the action runs once ShowModal's loop is dispatching events, with the box shown.
    box->CallAfter([box, action] { action(box); });
    const int answer = box->ShowModal();
    safety.Stop();
    return answer;
}

void Press(ExtMessageBox* box, int id)
{
    // A failed ASSERT here returns from Press only; the box then stays up until RunModal's safety
    // timer ends it.
    wxButton* button = dynamic_cast<wxButton*>(box->FindWindow(id));
    ASSERT_NE(nullptr, button) << id;
    // The same command event a click sends, handled by the button's own handler, so the answer
    // comes from the box's own button handling.
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

void PressEscape(ExtMessageBox* box)
{
    // Esc reaches a dialog as a char-hook event; which button it stands for is the box's choice,
    // as the cases of ButtonsAndEscapeAnswer show.
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(key);
}

ExtMessageBox* StandardBox(int flags, const wxString& detail = wxString())
{
    ExtMessageBox* box = new ExtMessageBox("Caption", kMessageBoxStyle, nullptr);
    // The detail is set before LayoutMessage, which is where the box reads it to decide on a pane.
    box->msDetail = detail;
    box->LayoutMessage("The message", flags);
    // Owned by the caller, who destroys it.
    return box;
}
} // namespace

TEST(ExtMessageBox, ButtonsFollowTheFlags)
{
    struct Case {
        int flags;
        const char* buttons;
    };
    // Either wxYES or wxNO alone brings both Yes and No; when present, OK comes first and Cancel
    // last.
    const Case cases[] = {
        {wxOK | wxICON_EXCLAMATION, "OK=5100;"},
        {wxOK | wxICON_INFORMATION, "OK=5100;"},
        {wxYES, "Yes=5103;No=5104;"},
        {wxNO, "Yes=5103;No=5104;"},
        {wxYES_NO | wxCANCEL, "Yes=5103;No=5104;Cancel=5101;"},
        {wxOK | wxCANCEL, "OK=5100;Cancel=5101;"},
        {wxOK | wxYES_NO | wxCANCEL, "OK=5100;Yes=5103;No=5104;Cancel=5101;"},
    };
    for (const Case& c : cases) {
        ExtMessageBox* box = StandardBox(c.flags);
        EXPECT_EQ(wxString(c.buttons), Describe(ButtonsLeftToRight(box))) << c.flags;
        EXPECT_EQ("The message", box->mpMessage->GetLabel());
        EXPECT_EQ("Caption", box->GetTitle());
        EXPECT_EQ(nullptr, DetailPane(box));
        box->Destroy();
    }
}

TEST(ExtMessageBox, ButtonsAndEscapeAnswer)
{
    struct Case {
        int flags;
        int pressed; // a button id, or 0 for Esc
        int answer;
    };
    // Esc answers Cancel where there is one, No for Yes and No alone, and OK where OK is the only
    // button.
    const Case cases[] = {
        {wxOK, wxID_OK, wxID_OK},
        {wxOK | wxICON_EXCLAMATION, 0, wxID_OK}, // the toolkit presses the only button
        {wxYES_NO, wxID_YES, wxID_YES},
        {wxYES_NO, wxID_NO, wxID_NO},
        {wxYES_NO, 0, wxID_NO},
        {wxYES_NO | wxCANCEL, 0, wxID_CANCEL},
        {wxYES_NO | wxCANCEL, wxID_CANCEL, wxID_CANCEL},
        {wxOK | wxCANCEL, 0, wxID_CANCEL},
    };
    for (const Case& c : cases) {
        ExtMessageBox* box = StandardBox(c.flags);
        const int pressed = c.pressed;
        const int answer = RunModal(box, [pressed](ExtMessageBox* b) {
            if (pressed)
                Press(b, pressed);
            else
                PressEscape(b);
        });
        EXPECT_EQ(c.answer, answer) << "flags " << c.flags << " pressed " << c.pressed;
        box->Destroy();
    }
}

TEST(ExtMessageBox, TheDetailPaneGrowsWithLongDetails)
{
    struct Case {
        size_t length;
        int height; // 0: no pane
    };
    // 149 characters give a 90-pixel pane, 150 a 250-pixel one, 400 wide in both; an empty detail
    // makes none.
    for (const Case& c : {Case{0, 0}, Case{149, 90}, Case{150, 250}}) {
        ExtMessageBox* box = StandardBox(wxOK, wxString('d', c.length));
        ExtHtmlWindow* pane = DetailPane(box);
        if (c.height == 0) {
            EXPECT_EQ(nullptr, pane);
        } else {
            ASSERT_NE(nullptr, pane) << c.length;
            EXPECT_EQ(wxSize(400, c.height), pane->GetMinSize()) << c.length;
        }
        box->Destroy();
    }
}

// A message or reason holds its '&' as text, not as a mnemonic: each one shows, also where a
// reason wider than the screen wraps (a cut between two '&' must not make a mnemonic of them).
TEST(ExtMessageBox, EveryAmpersandOfAMessageShows)
{
    const wxString wide(300, '&');
    struct Case {
        const char* name;
        wxString message;
        bool question; // the invalid-configuration question with the message as its one reason
    };
    const Case cases[] = {
        {"a message", "Cannot reach the TGI host \"http://h/?a=1&b=2\".", false},
        {"a reason", "EN_MULT a&b is not one of its choices.", true},
        {"a reason wider than the screen", wide, true},
        {"a message wider than the screen", wide, false},
    };
    for (const Case& c : cases) {
        ExtMessageBox* box = new ExtMessageBox("Caption", kMessageBoxStyle, nullptr);
        // Both layouts are checked: a plain message, and the question with the text as its only
        // reason.
        if (c.question)
            box->LayoutInvalidConfig(wxArrayString(1, c.message));
        else
            box->LayoutMessage(c.message, wxOK);
        // GetLabelText drops mnemonic markup, so a '&' survives only if the box doubled it; the
        // line breaks the wrap adds are removed before comparing with the raw message.
        wxString shown = box->mpMessage->GetLabelText();
        shown.Replace("\n", "");
        EXPECT_EQ(c.message, shown) << c.name;
        box->Destroy();
    }
}

TEST(ExtMessageBox, TheInvalidConfigurationQuestion)
{
    // Writes the program-wide store and restores VLNV_N at the end, since the box takes its title
    // from it.
    CommandLineStore& store = TheCommandLineStore();
    const wxString oldName = store.Param("VLNV_N");
    struct Case {
        const char* name;
        const char* title;
        int pressed; // 0 for Esc
        int answer;
    };
    // An empty name gives the title Tamsel; Yes carries wxID_EXIT (5006) and No wxID_CANCEL
    // (5101), and Esc answers Cancel.
    const Case cases[] = {
        {"core_1", "core_1", wxID_EXIT, wxID_EXIT},
        {"", "Tamsel", wxID_CANCEL, wxID_CANCEL},
        {"core_1", "core_1", 0, wxID_CANCEL},
    };
    for (const Case& c : cases) {
        store.SetParam("VLNV_N", c.name);
        ExtMessageBox* box = new ExtMessageBox("Validation", kMessageBoxStyle, nullptr);
        box->LayoutInvalidConfig();
        EXPECT_EQ(wxString(c.title), box->GetTitle());
        EXPECT_EQ("Yes=5006;No=5101;", Describe(ButtonsLeftToRight(box)));
        const int pressed = c.pressed;
        EXPECT_EQ(c.answer, RunModal(box, [pressed](ExtMessageBox* b) {
                      if (pressed)
                          Press(b, pressed);
                      else
                          PressEscape(b);
                  }));
        box->Destroy();
    }
    store.SetParam("VLNV_N", oldName);
}

TEST(ExtMessageBox, TheInvalidConfigurationAnswersStandAtTheLeftEdge)
{
    ExtMessageBox* box = new ExtMessageBox("Validation", kMessageBoxStyle, nullptr);
    box->LayoutInvalidConfig();
    wxRect yes, no, icon;
    wxSize client;
    // Read inside the modal loop, where the box has its shown layout, then ended at once.
    RunModal(box, [&](ExtMessageBox* b) {
        const std::vector<wxButton*> buttons = ButtonsLeftToRight(b);
        ASSERT_EQ(2u, buttons.size());
        yes = buttons[0]->GetRect();
        no = buttons[1]->GetRect();
        // The icon is the labelless button; its x is where the row of answers must start.
        for (wxWindow* child : b->GetChildren())
            if (dynamic_cast<wxButton*>(child) && child->GetLabel().empty())
                icon = child->GetRect();
        client = b->GetClientSize();
        b->EndModal(wxID_CANCEL);
    });
    box->Destroy();
    // The row is narrower than the text above it, so a centred row would stand off the edge.
    ASSERT_LT(no.GetRight() + 50, client.x);
    EXPECT_EQ(icon.x, yes.x) << "the answers start where the icon does";
    // Yes lies wholly left of No, with less than 20 pixels between them.
    EXPECT_LT(yes.GetRight(), no.x);
    EXPECT_LT(no.x - yes.GetRight(), 20) << "No follows Yes";
}

namespace {
struct Shown {
    wxString message, caption;
    int flags;
};
std::vector<Shown> gShown;
int gnAnswer = wxID_OK;
// Records every call and answers with gnAnswer, so a test can steer what each box gets back.
int RecordBox(const wxString& message, const wxString& caption, int flags)
{
    gShown.push_back({message, caption, flags});
    return gnAnswer;
}
} // namespace

TEST(ExtMessageBox, AnotherHandlerAnswersForEveryKindOfBox)
{
    const MessageBoxHandler previous = SetMessageBoxHandler(RecordBox);
    gShown.clear();
    gnAnswer = wxID_YES;
    // The question maps the handler's Yes to wxID_EXIT and No to wxID_CANCEL, and passes itself on
    // as a Yes/No box captioned Validation.
    EXPECT_EQ(wxID_EXIT, ShowInvalidConfigBox());
    gnAnswer = wxID_NO;
    EXPECT_EQ(wxID_CANCEL, ShowInvalidConfigBox());
    gnAnswer = wxID_OK;
    // The detail box hands its detail to the handler as the message and its title as the caption.
    EXPECT_EQ(wxID_OK, ShowMessageBoxWithDetail("", "Note:", "<b>wide</b>", wxOK, nullptr));
    ASSERT_EQ(3u, gShown.size());
    EXPECT_EQ("Validation", gShown[0].caption);
    EXPECT_EQ(wxYES_NO, gShown[0].flags);
    EXPECT_EQ("<b>wide</b>", gShown[2].message);
    EXPECT_EQ("Note:", gShown[2].caption);
    SetMessageBoxHandler(previous);
}

TEST(ExtMessageBox, TheInstalledBoxIsTheRealOne)
{
    // Clears the handler, installs the real box, then swaps the previous one back and gets the
    // installed one in return to compare.
    const MessageBoxHandler previous = SetMessageBoxHandler(nullptr);
    InstallExtMessageBox();
    const MessageBoxHandler installed = SetMessageBoxHandler(previous);
    EXPECT_EQ(&ShowExtMessageBox, installed);
}
