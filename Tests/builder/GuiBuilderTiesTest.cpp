// Every tie kind through the three passes of one layout function: the create pass shows
// the variable, a get pass reads an edited control back, a set pass writes a changed variable;
// radio groups keep a value that matches none of their buttons.
#include "framework/GuiBuilder.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
struct Vars {
    bool check = true;
    bool labelled = false;
    bool anti = true;
    wxString text = "abc";
    int scaled = 25;
    double real = 1.5;
    wxString label = "hello";
    int index = 1;
    int badIndex = 7;
    wxString choiceText = "Gamma";
    int position = 30;
    float fraction = 0.5f;
    int radio = 1;
};

const wxArrayString& Choices()
{
    static wxArrayString list = [] {
        wxArrayString l;
        l.Add("Alpha");
        l.Add("Beta");
        l.Add("Gamma");
        return l;
    }();
    return list;
}

// The page's layout: the same calls serve every pass. Returns each row's control.
std::vector<wxWindow*> Layout(GuiBuilder& S, Vars& v)
{
    std::vector<wxWindow*> w;
    S.mbSmartPrompts = true; // prompts take ids too: later passes must still agree
    S.StartMultiColumn(2);
    w.push_back(S.TieCheckBox("Check :", v.check));
    w.push_back(S.TieLabelledCheckBox("Labelled", v.labelled));
    w.push_back(S.TieAntiCheckBox("Anti", v.anti));
    w.push_back(S.TieTextBox("Text :", v.text));
    w.push_back(S.TieTextBox("Scaled :", v.scaled, 8, 10));
    w.push_back(S.TieTextBox("Real :", v.real));
    w.push_back(S.TieStaticText(v.label));
    w.push_back(S.TieChoice("Index :", v.index, &Choices()));
    w.push_back(S.TieChoice("Bad index :", v.badIndex, &Choices()));
    w.push_back(S.TieChoice("By text :", v.choiceText, &Choices()));
    w.push_back(S.TieSlider("Position :", v.position, 100));
    w.push_back(S.TieSlider("Fraction :", v.fraction, 0.0f, 1.0f));
    S.StartRadioButtonGroup(v.radio);
    S.TieRadioButton("Zero", 0);
    w.push_back(S.TieRadioButton("One", 1));
    S.TieRadioButton("Two", 2);
    S.EndRadioButtonGroup();
    S.EndMultiColumn();
    return w;
}

template <class T> T* As(wxWindow* w)
{
    T* control = dynamic_cast<T*>(w);
    EXPECT_NE(nullptr, control);
    return control;
}

wxString CheckText(wxWindow* w) { return As<wxCheckBox>(w)->GetValue() ? "true" : "false"; }
wxString TextText(wxWindow* w) { return As<wxTextCtrl>(w)->GetValue(); }
wxString LabelText(wxWindow* w) { return As<wxStaticText>(w)->GetLabel(); }
wxString ChoiceText(wxWindow* w) { return wxString::Format("%i", As<wxChoice>(w)->GetSelection()); }
wxString SliderText(wxWindow* w) { return wxString::Format("%i", As<wxSlider>(w)->GetValue()); }
// The group's buttons follow the returned middle one: which of the three is on.
wxString RadioText(wxWindow* w)
{
    for (int i = 0; i < 3; ++i)
        if (As<wxRadioButton>(w->GetParent()->FindWindow(w->GetId() - 1 + i))->GetValue())
            return wxString::Format("%i", i);
    return "none";
}

struct Row {
    const char* what;
    std::function<wxString(wxWindow*)> shown;
    const char* created;                     // shown after the create pass
    std::function<void(wxWindow*)> edit;     // the user edits the control...
    std::function<wxString(Vars&)> read;     // ...and a get pass gives this variable value
    const char* got;
    std::function<void(Vars&)> change;       // the page changes the variable...
    const char* set;                         // ...and a set pass shows this
};

const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = {
        {"check box", CheckText, "true",
         [](wxWindow* w) { As<wxCheckBox>(w)->SetValue(false); },
         [](Vars& v) { return wxString(v.check ? "true" : "false"); }, "false",
         [](Vars& v) { v.check = true; }, "true"},
        {"labelled check box", CheckText, "false",
         [](wxWindow* w) { As<wxCheckBox>(w)->SetValue(true); },
         [](Vars& v) { return wxString(v.labelled ? "true" : "false"); }, "true",
         [](Vars& v) { v.labelled = false; }, "false"},
        {"anti check box", CheckText, "false",
         [](wxWindow* w) { As<wxCheckBox>(w)->SetValue(true); },
         [](Vars& v) { return wxString(v.anti ? "true" : "false"); }, "false",
         [](Vars& v) { v.anti = false; }, "true"},
        {"text box", TextText, "abc",
         [](wxWindow* w) { As<wxTextCtrl>(w)->ChangeValue("xyz"); },
         [](Vars& v) { return v.text; }, "xyz",
         [](Vars& v) { v.text = "new"; }, "new"},
        {"scaled text box", TextText, "2.5",
         [](wxWindow* w) { As<wxTextCtrl>(w)->ChangeValue("3.14"); },
         [](Vars& v) { return wxString::Format("%i", v.scaled); }, "31",
         [](Vars& v) { v.scaled = 7; }, "0.7"},
        {"real text box", TextText, "1.5",
         [](wxWindow* w) { As<wxTextCtrl>(w)->ChangeValue("-0.25"); },
         [](Vars& v) { return wxString::Format("%g", v.real); }, "-0.25",
         [](Vars& v) { v.real = 8; }, "8"},
        {"static text", LabelText, "hello",
         [](wxWindow* w) { As<wxStaticText>(w)->SetLabel("there"); },
         [](Vars& v) { return v.label; }, "there",
         [](Vars& v) { v.label = "again"; }, "again"},
        {"choice by index", ChoiceText, "1",
         [](wxWindow* w) { As<wxChoice>(w)->SetSelection(2); },
         [](Vars& v) { return wxString::Format("%i", v.index); }, "2",
         [](Vars& v) { v.index = 0; }, "0"},
        // An index beyond the list selects nothing, and nothing selected reads nothing back.
        {"choice by index beyond the list", ChoiceText, "-1",
         [](wxWindow*) {},
         [](Vars& v) { return wxString::Format("%i", v.badIndex); }, "7",
         [](Vars& v) { v.badIndex = 3; }, "-1"},
        {"choice by text", ChoiceText, "2",
         [](wxWindow* w) { As<wxChoice>(w)->SetSelection(0); },
         [](Vars& v) { return v.choiceText; }, "Alpha",
         [](Vars& v) { v.choiceText = "beta"; }, "-1"}, // exact text only
        {"slider", SliderText, "30",
         [](wxWindow* w) { As<wxSlider>(w)->SetValue(64); },
         [](Vars& v) { return wxString::Format("%i", v.position); }, "64",
         [](Vars& v) { v.position = 5; }, "5"},
        {"fraction slider", SliderText, "50",
         [](wxWindow* w) { As<wxSlider>(w)->SetValue(33); },
         [](Vars& v) { return wxString::Format("%g", v.fraction); }, "0.33",
         [](Vars& v) { v.fraction = 0.333f; }, "33"},
        {"radio group", RadioText, "1",
         [](wxWindow* w) { As<wxRadioButton>(w->GetParent()->FindWindow(w->GetId() + 1))->SetValue(true); },
         [](Vars& v) { return wxString::Format("%i", v.radio); }, "2",
         [](Vars& v) { v.radio = 0; }, "0"},
    };
    return rows;
}

class TiesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mpFrame = new wxFrame(nullptr, wxID_ANY, "ties");
        mpPage = new wxPanel(mpFrame);
    }
    void TearDown() override { delete mpFrame; }

    std::vector<wxWindow*> Pass(int mode)
    {
        GuiBuilder S(mpPage, mode);
        return Layout(S, mVars);
    }

    wxFrame* mpFrame = nullptr;
    wxPanel* mpPage = nullptr;
    Vars mVars;
};
} // namespace

TEST_F(TiesTest, EveryTieShowsReadsAndWritesItsVariable)
{
    const std::vector<wxWindow*> created = Pass(bmCreate);
    const std::vector<Row>& rows = Rows();
    ASSERT_EQ(rows.size(), created.size());
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].created, rows[i].shown(created[i])) << rows[i].what;
    // A prompted box has its text beside it, right-aligned; a labelled box carries it.
    EXPECT_EQ("", As<wxCheckBox>(created[0])->GetLabel());
    wxStaticText* prompt = As<wxStaticText>(mpPage->FindWindow(created[0]->GetId() + 1));
    EXPECT_EQ("Check :", prompt->GetLabel());
    EXPECT_TRUE(prompt->HasFlag(wxALIGN_RIGHT));
    EXPECT_EQ("Labelled", As<wxCheckBox>(created[1])->GetLabel());

    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].edit(created[i]);
    const std::vector<wxWindow*> found = Pass(bmGetFromControls);
    EXPECT_EQ(created, found); // the same ids find the same controls
    for (const Row& row : rows)
        EXPECT_EQ(row.got, row.read(mVars)) << row.what;

    for (const Row& row : rows)
        row.change(mVars);
    EXPECT_EQ(created, Pass(bmSetToControls));
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].set, rows[i].shown(created[i])) << rows[i].what;
    EXPECT_FLOAT_EQ(0.33f, mVars.fraction); // a set pass rounds the variable to the slider
}

TEST_F(TiesTest, ShuttleModesHandEachTiedValueToNoShuttleWithoutTouchingControls)
{
    const std::vector<wxWindow*> created = Pass(bmCreate);
    mVars.text = "changed";
    Pass(bmShuttle);
    EXPECT_EQ("abc", As<wxTextCtrl>(created[3])->GetValue());
    EXPECT_EQ("changed", mVars.text);
}

namespace {
// Two tied groups side by side, then a group of texts on a named setting.
struct Groups {
    int mode = 1;
    int edge = 0;
    wxString level = "Low";
};

struct GroupButtons {
    std::vector<wxRadioButton*> mode;
    std::vector<wxRadioButton*> edge;
    std::vector<wxRadioButton*> level;
};

GroupButtons GroupLayout(GuiBuilder& S, Groups& g)
{
    GroupButtons b;
    S.StartRadioButtonGroup(g.mode);
    for (int value : {0, 1, 2})
        b.mode.push_back(S.TieRadioButton(wxString::Format("Mode %i", value), value));
    S.EndRadioButtonGroup();
    S.StartRadioButtonGroup(g.edge);
    for (int value : {0, 1})
        b.edge.push_back(S.TieRadioButton(value ? "Falling" : "Rising", value));
    S.EndRadioButtonGroup();
    S.StartRadioButtonGroup("Level", g.level);
    for (const char* value : {"Low", "High"})
        b.level.push_back(S.TieRadioButton(value, value));
    S.EndRadioButtonGroup();
    return b;
}

// Which shown button of a group is on: its index, or "none".
wxString Selected(const std::vector<wxRadioButton*>& buttons)
{
    wxString on;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->GetValue())
            on += wxString::Format(on.empty() ? "%zu" : "+%zu", i);
    return on.empty() ? wxString("none") : on;
}

// The page a case lays out, on a frame of its own.
class GroupPage
{
public:
    GroupPage()
        : mpFrame(new wxFrame(nullptr, wxID_ANY, "radio groups")), mpPage(new wxPanel(mpFrame))
    {
    }
    ~GroupPage() { delete mpFrame; }

    GroupButtons Pass(int mode)
    {
        GuiBuilder S(mpPage, mode);
        return GroupLayout(S, mGroups);
    }

    wxFrame* mpFrame;
    wxPanel* mpPage;
    Groups mGroups;
};
} // namespace

TEST(RadioGroups, AValueThatMatchesNoButtonSelectsNoneAndSurvivesEveryPass)
{
    struct Case {
        const char* name;
        int mode, edge;           // the values the layout starts from,
        const char* level;
        const char* shown;        // the buttons it shows (mode, edge, level),
        int modeLater, edgeLater; // the values a set pass writes afterwards
        const char* shownLater;   // and the buttons that shows
    };
    const Case cases[] = {
        {"all match", 2, 1, "High", "2 1 1", 7, 0, "none 0"},
        {"none matches", 7, -1, "Medium", "none none none", 0, 1, "0 1"},
        {"the first group only", 0, 5, "Low", "0 none 0", -3, 0, "none 0"},
        {"the last group only", 9, 0, "low", "none 0 none", 1, 2, "1 none"},
    };
    for (const Case& c : cases) {
        GroupPage page;
        page.mGroups = {c.mode, c.edge, c.level};
        const GroupButtons b = page.Pass(bmCreate);
        EXPECT_EQ(wxString(c.shown),
                  Selected(b.mode) + " " + Selected(b.edge) + " " + Selected(b.level)) << c.name;
        for (int pass = 0; pass < 2; ++pass) { // the page re-reads at every change
            page.Pass(bmGetFromControls);
            EXPECT_EQ(c.mode, page.mGroups.mode) << c.name;
            EXPECT_EQ(c.edge, page.mGroups.edge) << c.name;
        }

        page.mGroups.mode = c.modeLater;
        page.mGroups.edge = c.edgeLater;
        page.Pass(bmSetToControls);
        EXPECT_EQ(wxString(c.shownLater), Selected(b.mode) + " " + Selected(b.edge)) << c.name;
        page.Pass(bmGetFromControls);
        EXPECT_EQ(c.modeLater, page.mGroups.mode) << c.name;
        EXPECT_EQ(c.edgeLater, page.mGroups.edge) << c.name;
    }
}

TEST(RadioGroups, PickingAButtonAfterAnUnmatchedValueTakesItsValueInItsGroupOnly)
{
    GroupPage page;
    page.mGroups.mode = 9;
    page.mGroups.edge = 4;
    const GroupButtons b = page.Pass(bmCreate);
    b.edge[1]->SetValue(true); // the user picks "Falling"
    page.Pass(bmGetFromControls);
    EXPECT_EQ(1, page.mGroups.edge);
    EXPECT_EQ(9, page.mGroups.mode); // the group before keeps its own unmatched value
    EXPECT_EQ("none", Selected(b.mode));

    b.mode[0]->SetValue(true);
    page.Pass(bmGetFromControls);
    EXPECT_EQ(0, page.mGroups.mode);
    EXPECT_EQ(1, page.mGroups.edge);
    EXPECT_EQ("1", Selected(b.edge));
}
