// A page class that the generator wrote from a description of items whose page code once
// did not compile (its names changed at compile time): it builds, shows texts with bytes
// above 127, quotes and backslashes as the description holds them, and writes the values of
// hidden, constant and shared items into its HDL parameter texts.

#include "GeneratedPageFixture.h"
#include "app/CommandLine.h"
#include "framework/Latin1.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

class GeneratedEdgePageTest : public GeneratedPageFixture
{
protected:
    void TearDown() override
    {
        GeneratedPageFixture::TearDown();
        CommandLine::SetParam("SEASON", "");
    }

    // The labels of the page's static texts and boxes, as single-byte text.
    static std::vector<std::string> Labels(wxWindow* page)
    {
        std::vector<std::string> labels;
        for (wxWindow* child : page->GetChildren())
            if (dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxStaticBox*>(child))
                labels.push_back(WxToLatin1(child->GetLabel()));
        return labels;
    }
};

bool Holds(const std::vector<std::string>& labels, const std::string& label)
{
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

} // namespace

TEST_F(GeneratedEdgePageTest, TextsAboveByte127AndWithQuotesReachTheControls)
{
    GeneratedPage* page = Build();
    const std::vector<std::string> labels = Labels(page);
    // The prompt keeps the blank before its comment.
    for (const char* label : {"R\xE9glages \"du\" c\\oeur", "Say \"hi\" \\ now  :", "\xB5s",
                              "Langue :"})
        EXPECT_TRUE(Holds(labels, label)) << label;

    auto* language = dynamic_cast<wxChoice*>(page->FindWindow(GeneratedPage::idL));
    ASSERT_NE(nullptr, language);
    ASSERT_EQ(2u, language->GetCount());
    EXPECT_EQ("Fran\xE7" "ais", WxToLatin1(language->GetString(1)));
    EXPECT_EQ(1, language->GetSelection()); // the default named the entry
    auto* season = dynamic_cast<wxTextCtrl*>(page->FindWindow(GeneratedPage::idS));
    ASSERT_NE(nullptr, season);
    EXPECT_EQ("\xE9t\xE9", WxToLatin1(season->GetValue()));
    // A button whose description names no function still stands, without a handler.
    EXPECT_NE(nullptr, page->FindWindow(GeneratedPage::idB));
}

TEST_F(GeneratedEdgePageTest, AConditionAboveByte127ComparesAsTheCommandLineHoldsIt)
{
    EXPECT_EQ(nullptr, Build()->FindWindow(GeneratedPage::idC));
    CommandLine::SetParam("SEASON", Latin1ToWx("\xE9t\xE9"));
    EXPECT_NE(nullptr, dynamic_cast<wxCheckBox*>(Build()->FindWindow(GeneratedPage::idC)));
}

TEST_F(GeneratedEdgePageTest, HiddenConstantAndSharedItemsReachTheHdlTexts)
{
    GeneratedPage page;
    const std::string verilog = WxToLatin1(page.VerilogParameterText());
    for (const char* term : {
             "  parameter Q                    = 5;\n",
             "  parameter L                    = Fran\xE7" "ais;\n",
             "  parameter S                    = \"\xE9t\xE9\";\n",
             "  parameter A                    = 4;\n", // the shared total's value
             "  parameter T                    = 1;\n",
             "  parameter HC                   = two;\n",
             "  parameter HE                   = 16;\n",
             "  parameter HS                   = \"b\xE9\";\n",
             "  parameter HI                   = 1;\n",
             "  parameter HR                   = Falling;\n",
             "  parameter HRE                  = 1;\n",
         })
        EXPECT_NE(std::string::npos, verilog.find(term)) << term << verilog;
    const std::string vhdl = WxToLatin1(page.VhdlParameterText());
    for (const char* term : {
             "  constant S                    : string( 1 to 3  ) := \"\xE9t\xE9\";\n",
             "  constant HS                   : string( 1 to 2 ) := \"b\xE9\";\n",
             "  constant HE                   : integer := 16;\n",
         })
        EXPECT_NE(std::string::npos, vhdl.find(term)) << term << vhdl;
}

TEST_F(GeneratedEdgePageTest, ASharedItemTiesAndSetsTheMemberItShares)
{
    GeneratedPage* page = Build();
    EXPECT_EQ(4, page->miZ);
    auto* alias = dynamic_cast<wxTextCtrl*>(page->FindWindow(GeneratedPage::idA));
    ASSERT_NE(nullptr, alias);
    EXPECT_EQ("4", alias->GetValue());
    alias->ChangeValue("7");
    GuiBuilder get(mpFrame, bmGetFromControls);
    page->AcceptChange(get, GeneratedPage::idA);
    EXPECT_EQ(7, page->miZ);

    GuiBuilder set(mpFrame, bmSetToControls);
    page->SetValueByName(set, "A", "6");
    page->SetValueByName(set, "T", "false");
    EXPECT_EQ(6, page->miZ);
    EXPECT_FALSE(page->mbU);
}
