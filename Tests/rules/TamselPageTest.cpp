/*
 * Lays out a RulePage, whose validations run its own rule text on the shared engine, into a
 * notebook in a frame that is sized but never shown. The tests compare the page with
 * gTamselParameters and check choice widths, the order of sections, values carried by shuttles,
 * command-line values winning over stored hidden ones, and how rules mark the controls they read.
 * Choose and Tick act as the user does, setting a control and sending it the event the page
 * handles, so a change runs the page's validations.
 */
#include "app/CommandLine.h"
#include "framework/GuiBuilder.h"
#include "framework/MessageBoxHook.h"
#include "framework/PageRegistry.h"
#include "framework/ScriptEngine.h"
#include "framework/Shuttle.h"
#include "framework/ValidationMark.h"
#include "tamsel/TamselPage.h"
#include "WxPrinting.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include "widgets/BookControls.h"
#include <wx/statbox.h>
#include <wx/textctrl.h>

namespace {

// A core-parameter page whose validations run its rule text, as the program's rules do.
class RulePage : public TamselExtPage
{
public:
    // Whatever the test puts in mValidationScript therefore decides the marks on each validation.
    void DoValidations() override { gScriptEngine.Run(this); }
};

class TamselPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mFrame = new wxFrame(nullptr, wxID_ANY, "Parameter page test");
        mPage = new RulePage;
        {
            // The builder in create mode makes the notebook and the page's controls; gbGuiReady is
            // false only while LayoutPage runs, and the builder ends with its scope after
            // EndNotebook.
            GuiBuilder S(mFrame, bmCreate);
            mBook = S.StartNotebook();
            gbGuiReady = false;
            mPage->LayoutPage(S);
            gbGuiReady = true;
            S.EndNotebook();
        }
        // Laid out but never shown: a shown window would take the focus from the other
        // tests' windows on the same display.
        mFrame->SetSize(600, 700);
        mFrame->Layout();
        mPage->Layout();
    }
    void TearDown() override
    {
        // Destroy defers the deletion; wxYield lets it happen before the next test builds its
        // frame.
        mFrame->Destroy();
        wxYield();
    }

    template <class T> T* Control(int id) const
    {
        // Null when the id is missing or names another kind of window; the failure is recorded and
        // null returned.
        T* control = dynamic_cast<T*>(mPage->FindWindow(id));
        EXPECT_NE(nullptr, control) << id;
        return control;
    }
    // The user picks an entry: the choice changes and tells the page.
    void Choose(int id, const wxString& entry)
    {
        wxChoice* choice = Control<wxChoice>(id);
        // The entry must match exactly, case included; the event carries the new index as the
        // toolkit's own would.
        ASSERT_NE(wxNOT_FOUND, choice->FindString(entry, true)) << entry;
        choice->SetStringSelection(entry);
        wxCommandEvent event(wxEVT_CHOICE, id);
        event.SetEventObject(choice);
        event.SetInt(choice->GetSelection());
        choice->GetEventHandler()->ProcessEvent(event);
    }
    void Tick(int id, bool ticked)
    {
        wxCheckBox* box = Control<wxCheckBox>(id);
        box->SetValue(ticked);
        wxCommandEvent event(wxEVT_CHECKBOX, id);
        event.SetEventObject(box);
        event.SetInt(ticked);
        box->GetEventHandler()->ProcessEvent(event);
    }
    void WriteToControls()
    {
        // Pushes the page's members back into its existing controls, with gbGuiReady cleared as
        // during layout, so the tests can read a shuttle's values from the controls.
        GuiBuilder S(mPage, bmSetToControls);
        gbGuiReady = false;
        mPage->LayoutPage(S);
        gbGuiReady = true;
    }
    // A parameter's mark has its control's id plus 999: control 2202's mark is 3201.
    ValidationMark* Mark(int id) const { return Control<ValidationMark>(id + 999); }

    wxFrame* mFrame = nullptr;
    ExtNotebook* mBook = nullptr;
    RulePage* mPage = nullptr;
};

TEST_F(TamselPageTest, LayoutHasAControlAndAMarkForEveryVisibleParameter)
{
    ASSERT_NE(nullptr, mBook);
    ASSERT_EQ(1u, mBook->GetPageCount());
    EXPECT_EQ(mPage, mBook->GetPage(0));
    EXPECT_EQ("Parameters", mBook->GetPageText(0));
    EXPECT_EQ(mPage, gTamselPage);
    EXPECT_EQ("TamselPage", mPage->mPageName);
    EXPECT_EQ(wxString("TamselPage"), wxString(mPage->GetClassInfo()->GetClassName()));

    // Hidden parameters keep an id but have no window and read as NOVALUE; a choice has as many
    // entries as the list its member pointer names, selected at defaultValue; a tick parameter is
    // a checkbox ticked when defaultValue is not 0; the rest are text fields.
    for (const TamselParameter& p : gTamselParameters)
    {
        wxWindow* control = mPage->FindWindow(p.id);
        EXPECT_EQ(p.id, mPage->GetParamId(p.name));
        if (p.IsHidden())
        {
            EXPECT_EQ(nullptr, control) << p.name;
            EXPECT_EQ("NOVALUE", mPage->GetControlValue(p.name)) << p.name;
            continue;
        }
        ASSERT_NE(nullptr, control) << p.name;
        EXPECT_NE(nullptr, Mark(p.id)) << p.name;
        if (p.IsChoice())
        {
            wxChoice* choice = dynamic_cast<wxChoice*>(control);
            ASSERT_NE(nullptr, choice) << p.name;
            EXPECT_EQ((mPage->*p.choices).size(), choice->GetCount()) << p.name;
            EXPECT_EQ(p.defaultValue, choice->GetSelection()) << p.name;
        }
        else if (p.tick)
        {
            wxCheckBox* box = dynamic_cast<wxCheckBox*>(control);
            ASSERT_NE(nullptr, box) << p.name;
            EXPECT_EQ(p.defaultValue != 0, box->GetValue()) << p.name;
        }
        else
            EXPECT_NE(nullptr, dynamic_cast<wxTextCtrl*>(control)) << p.name;
    }
    EXPECT_EQ("256 locations", mPage->GetControlValue("APB_AWIDTH"));
    EXPECT_EQ("true", mPage->GetControlValue("EN_RAM"));
    EXPECT_EQ("0", mPage->GetControlValue("ISRADDR"));
}

// Laid out, every choice of the page is as wide as each of its entries needs with the
// button: as wide as the toolkit makes a choice of that entry alone.
TEST_F(TamselPageTest, EveryChoiceShowsEachOfItsEntriesWhole)
{
    int choices = 0;
    for (const TamselParameter& p : gTamselParameters)
    {
        if (p.IsHidden() || !p.IsChoice())
            continue;
        wxChoice* choice = Control<wxChoice>(p.id);
        ASSERT_NE(nullptr, choice) << p.name;
        ++choices;
        for (const wxString& entry : choice->GetStrings())
        {
            // A choice holding only this entry gives the width the toolkit wants for it; the real
            // choice must be at least that wide.
            wxChoice alone(mPage, wxID_ANY, wxDefaultPosition, wxDefaultSize, 1, &entry);
            EXPECT_LE(alone.GetBestSize().x, choice->GetSize().x) << p.name << ": " << entry;
        }
    }
    // Guards against passing with no choice on the page.
    EXPECT_GT(choices, 0);
}

TEST_F(TamselPageTest, SectionsInOrderWithTheirParameters)
{
    wxWindowList boxes;
    // Climbs from control 2201 to the first ancestor with static-box children and collects those
    // boxes in child order.
    for (wxWindow* w = mPage->FindWindow(2201); w && !boxes.GetCount(); w = w->GetParent())
    {
        for (wxWindow* child : w->GetChildren())
        {
            if (dynamic_cast<wxStaticBox*>(child))
                boxes.Append(child);
        }
    }
    wxArrayString titles;
    for (wxWindow* box : boxes)
        titles.Add(box->GetLabel());
    EXPECT_EQ("Size Settings|Memory and Interrupt|Optional Instructions|Other Settings",
              wxJoin(titles, '|'));

    // Two parameters a row among the optional instructions, then "MULT :" on a row of its own.
    const wxPoint and_ = Control<wxWindow>(2221)->GetPosition();
    const wxPoint xor_ = Control<wxWindow>(2222)->GetPosition();
    const wxPoint or_ = Control<wxWindow>(2223)->GetPosition();
    const wxPoint mult = Control<wxWindow>(2233)->GetPosition();
    // Same y and a larger x put 2222 right of 2221 on one row; 2223 starts a lower row, and 2233
    // lies below 2232.
    EXPECT_EQ(and_.y, xor_.y);
    EXPECT_GT(xor_.x, and_.x);
    EXPECT_GT(or_.y, and_.y);
    EXPECT_GT(mult.y, Control<wxWindow>(2232)->GetPosition().y);
    EXPECT_GT(Control<wxWindow>(2202)->GetPosition().y, Control<wxWindow>(2201)->GetPosition().y);
}

TEST_F(TamselPageTest, ControlsTravelThroughShuttles)
{
    Choose(2203, "64k locations");
    Choose(2210, "Not in Use");
    Tick(2214, false);
    EXPECT_EQ(8, mPage->miAPB_AWIDTH);
    EXPECT_FALSE(mPage->mbEN_RAM);

    ShuttleStrings out;
    mPage->ShuttleExchange(out);
    // The shuttle does not write members as they are: APB_AWIDTH is 8 after choosing "64k
    // locations" but goes out as "16", and "Not in Use" goes out as "9".
    EXPECT_EQ("16", out.GetValue("APB_AWIDTH"));
    EXPECT_EQ("9", out.GetValue("INITWIDTH"));
    EXPECT_EQ("false", out.GetValue("EN_RAM"));
    EXPECT_EQ(41u, out.mNames.size());

    // A store with only some names: those are set, the others go back to their defaults.
    ShuttleStrings in;
    in.SetValue("TESTBENCH", "None");
    in.SetValue("ZRWIDTH", "3");
    in.SetValue("ISRADDR", "12");
    // mbStoreInVariables makes the exchange read the store into the members; ZRWIDTH "3" selects
    // entry 3, and unnamed values return to defaults such as "256 locations" and "11".
    in.mbStoreInVariables = true;
    mPage->ShuttleExchange(in);
    WriteToControls();
    EXPECT_EQ("None", mPage->GetControlValue("TESTBENCH"));
    EXPECT_EQ("3", mPage->GetControlValue("ZRWIDTH"));
    EXPECT_EQ(3, Control<wxChoice>(2205)->GetSelection());
    EXPECT_EQ("12", mPage->GetControlValue("ISRADDR"));
    EXPECT_EQ("256 locations", mPage->GetControlValue("APB_AWIDTH"));
    EXPECT_EQ("11", mPage->GetControlValue("INITWIDTH"));
    EXPECT_EQ("true", mPage->GetControlValue("EN_RAM"));

    // What went out comes back whole.
    out.mbStoreInVariables = true;
    mPage->ShuttleExchange(out);
    WriteToControls();
    EXPECT_EQ("64k locations", mPage->GetControlValue("APB_AWIDTH"));
    EXPECT_EQ("Not in Use", mPage->GetControlValue("INITWIDTH"));
    EXPECT_EQ("false", mPage->GetControlValue("EN_RAM"));
}

TEST_F(TamselPageTest, CommandLineWinsOverStoredHiddenValues)
{
    // Set before the exchange: UniqueName "top_" yields "top" of length 3 instead of the stored
    // text, and setting Die gives MAX_NVMDWIDTH 16 instead of the stored 32.
    CommandLine::SetParam("UniqueName", "top_");
    CommandLine::SetParam("Die", "AMB090X");
    ShuttleStrings in;
    in.SetValue("UNIQ_STRING", "stored");
    in.SetValue("MAX_NVMDWIDTH", "32");
    in.mbStoreInVariables = true;
    mPage->ShuttleExchange(in);
    EXPECT_EQ("top", mPage->msUNIQ_STRING);
    EXPECT_EQ(3, mPage->miUNIQ_STRING_LENGTH);
    EXPECT_EQ(16, mPage->miMAX_NVMDWIDTH);
}

TEST_F(TamselPageTest, ARuleMarksTheControlsThatItReads)
{
    // The first statement fails only when APB_DWIDTH is 8 and APB_SDEPTH is 5 or more; the second
    // enables 2220 only while EN_INT is not Disabled, its default, so 2220 starts disabled.
    mPage->mValidationScript =
        "Validate('Too many slots for the bus',Implies(Eq('APB_DWIDTH','8'),Less('APB_SDEPTH','5')));"
        "Enable('ISRADDR',Neq('EN_INT','Disabled'));";
    mPage->UpdateAll();
    EXPECT_EQ(0, gnValidationFailures);
    EXPECT_EQ(0, Mark(2202)->miValidationState);
    EXPECT_FALSE(Control<wxTextCtrl>(2220)->IsEnabled());

    // Choosing 7 breaks the rule, so both controls it reads, 2201 and 2202, carry the message and
    // count as failures, while 2203 stays unmarked.
    Choose(2202, "7"); // the change runs the page's validations
    EXPECT_EQ(2, gnValidationFailures);
    EXPECT_EQ(1, Mark(2201)->miValidationState);
    EXPECT_EQ(1, Mark(2202)->miValidationState);
    EXPECT_EQ("Too many slots for the bus", Mark(2202)->msValidationLabel);
    EXPECT_EQ(0, Mark(2203)->miValidationState);

    Choose(2219, "Active High");
    EXPECT_TRUE(Control<wxTextCtrl>(2220)->IsEnabled());

    // With 16 the rule's premise no longer holds, so the failures and the mark clear.
    Choose(2201, "16");
    EXPECT_EQ(0, gnValidationFailures);
    EXPECT_EQ(0, Mark(2202)->miValidationState);
}

} // namespace
