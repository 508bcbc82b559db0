// The template page as a page of its own: registry entry, name, layout, automatic ids,
// hooks, dynamic creation and its step hook on a real main frame.

#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "framework/ExitStatus.h"
#include "framework/GuiBuilder.h"
#include "framework/PageRegistry.h"
#include "framework/TemplatePage.h"
#include "widgets/BookControls.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>

namespace {

// Counts how often the page rederives its values, so a test can see AcceptChange reach
// DeriveValues without inspecting controls.
class CountingPage : public TemplatePage
{
public:
    void DeriveValues() override { ++mnDerived; }
    int mnDerived = 0;
};

// Each test gets its own parentless frame to host notebooks and pages; deleting it in TearDown
// also deletes any page created as its child.
class TemplatePageTest : public ::testing::Test
{
protected:
    void SetUp() override { mpFrame = new wxFrame(nullptr, wxID_ANY, "template page"); }
    void TearDown() override { delete mpFrame; }

    wxFrame* mpFrame = nullptr;
};

} // namespace

TEST_F(TemplatePageTest, StandsInTheRegistryUnderItsNameWhileItExists)
{
    // Construction and destruction of a TemplatePage are checked against the global page count, so
    // the count taken before is the baseline for both.
    const int before = gnPages;
    auto* page = new TemplatePage();
    ASSERT_EQ(before + 1, gnPages);
    EXPECT_EQ(page, gPages[gnPages - 1]);
    EXPECT_EQ("TemplatePage", page->mPageName);
    EXPECT_EQ("", page->mPageTag);
    EXPECT_EQ(page, gpTemplatePage);
    EXPECT_EQ(0u, page->mParamNames.GetCount());
    // With no parameter names, both parameter texts are a single line feed.
    EXPECT_EQ("\n", page->VerilogParameterText());
    EXPECT_EQ("\n", page->VhdlParameterText());
    delete page;
    EXPECT_EQ(nullptr, gpTemplatePage);
    EXPECT_EQ(before, gnPages);
}

// A create pass inside a notebook adds the page as its only tab, titled "Parameters", and gives it
// a sizer holding one empty sizer and no child windows.
TEST_F(TemplatePageTest, LaysOutTheEmptyParametersPage)
{
    GuiBuilder S(mpFrame, bmCreate);
    ExtNotebook* book = S.StartNotebook();
    auto* page = new TemplatePage();
    page->PopEx(S);
    S.EndNotebook();
    ASSERT_EQ(1u, book->GetPageCount());
    EXPECT_EQ(page, book->GetPage(0));
    EXPECT_EQ("Parameters", book->GetPageText(0));
    ASSERT_NE(nullptr, page->GetSizer());
    ASSERT_EQ(1u, page->GetSizer()->GetItemCount()); // the vertical layout alone
    wxSizer* lay = page->GetSizer()->GetItem(size_t(0))->GetSizer();
    ASSERT_NE(nullptr, lay);
    EXPECT_EQ(0u, lay->GetItemCount());
    EXPECT_EQ(0u, page->GetChildren().GetCount());
}

// The transfer passes must end with the automatic id counter where the create pass left it,
// whatever value they start from, so ids handed out during transfer match those assigned at
// creation.
TEST_F(TemplatePageTest, ATransferPassHandsOutTheCreatePassesAutomaticIds)
{
    GuiBuilder create(mpFrame, bmCreate);
    create.StartNotebook();
    auto* page = new TemplatePage();
    // Starting from a known value makes afterCreate a fixed number to compare against.
    create.SetNextAutoId(7000);
    page->PopEx(create);
    create.EndNotebook();
    const int afterCreate = create.GetNextAutoId();

    for (int mode : {bmGetFromControls, bmSetToControls}) {
        GuiBuilder transfer(mpFrame, mode);
        transfer.SetNextAutoId(9000); // wherever the other pages left it
        page->PopEx(transfer);
        EXPECT_EQ(afterCreate, transfer.GetNextAutoId()) << mode;
    }
}

// Each AcceptChange call rederives once, whatever control id it is given, including 0.
TEST_F(TemplatePageTest, AChangeDerivesTheValuesAgain)
{
    CountingPage page;
    GuiBuilder S(mpFrame, bmGetFromControls);
    page.AcceptChange(S, 4711);
    page.AcceptChange(S, 0);
    EXPECT_EQ(2, page.mnDerived);
}

// Creation by class name goes through the toolkit's runtime type information, and the object it
// returns registers like a page built with new.
TEST_F(TemplatePageTest, TheToolkitCreatesItByName)
{
    const int before = gnPages;
    wxObject* object = wxCreateDynamicObject("TemplatePage");
    auto* page = dynamic_cast<TemplatePage*>(object);
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->IsKindOf(wxCLASSINFO(BasePage)));
    EXPECT_EQ(before + 1, gnPages);
    delete page;
    EXPECT_EQ(before, gnPages);
}

namespace {
// Holds the hook the test replaces, so the wrapper can call it first and the slot can be put back
// afterwards.
ModuleStepHook gLastHook = nullptr;
void LastHookThenTemplatePage(TheFrame* frame, int step)
{
    gLastHook(frame, step);
    TemplatePageStep(frame, step);
}
} // namespace

// Steps other than three must neither add a page nor touch the frame, which is why a null frame is
// enough for them.
TEST_F(TemplatePageTest, TheStepHookAddsThePageAtStepThreeOnly)
{
    const int before = gnPages;
    for (int step : {0, 1, 2, 4, 5, 6, 7}) {
        TemplatePageStep(nullptr, step);
        EXPECT_EQ(before, gnPages) << step;
        EXPECT_EQ(nullptr, gpTemplatePage) << step;
    }

    // In the frame's broadcast behind the last hook, as a page module would be.
    ModuleStepHook& last = gModuleStepHooks[kModuleStepHookCount - 1];
    // The wrapper takes the last hook slot so the template page is added after everything the
    // original hook does during frame creation.
    gLastHook = last;
    last = LastHookThenTemplatePage;
    const bool started = CreateMainFrame();
    // The slot is restored at once so later frame creations run the original hook alone.
    last = gLastHook;
    SetRunExitStatus(kExitDone);
    ASSERT_TRUE(started);
    ASSERT_NE(nullptr, gpTheFrame);
    ASSERT_NE(nullptr, gpTemplatePage);
    const int index = gpTheFrame->mpPageBook->FindPage(gpTemplatePage);
    ASSERT_NE(wxNOT_FOUND, index);
    EXPECT_EQ("Parameters", gpTheFrame->mpPageBook->GetPageText(size_t(index)));
    EXPECT_EQ(size_t(index) + 1, gpTheFrame->mpPageBook->GetPageCount()); // added last

    // Destroy only schedules deletion; processing idle events carries it out, and the page is
    // deleted together with the book that holds it.
    gpTheFrame->Destroy();
    wxTheApp->ProcessIdle();
    EXPECT_EQ(nullptr, gpTemplatePage); // gone with the book
}
