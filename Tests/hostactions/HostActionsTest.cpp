// The host actions against a loopback host and the offline table: the calls in order, the
// values each way, the controls refreshed with change handling held back; the window title
// and the stringified templates.
#include <gtest/gtest.h>

#include "HostTestSupport.h"
#include "framework/Latin1.h"
#include "framework/PageRegistry.h"
#include "framework/Shuttle.h"
#include "tamsel/HostActions.h"

namespace
{
// Stands in for the core-parameter and program pages: named variables and a record of
// what the controls were shown.
struct FakePages
{
    // These defaults equal those given to the Transfer calls in Pages, so a value the host lacks
    // goes back to the same one.
    int miDataWidth = 8;
    bool mbStack = false;
    wxString msCode = "HALT";
    // Each entry tells which page was shown, whether gbGuiReady was set at that moment, and the
    // width and program held then.
    std::vector<std::string> mShown;

    // Two pages, core then program, each with a transfer and a show. The lambdas hold this, so the
    // FakePages must outlive what is returned.
    HostPages Pages()
    {
        return {{[this](Shuttle& S) {
                     S.TransferInt("APB_DWIDTH", miDataWidth, 8);
                     S.TransferBool("USE_STACK", mbStack, false);
                 },
                 [this] { mShown.push_back(Shown("core")); }},
                {[this](Shuttle& S) { S.TransferString("TMSCODE", msCode, "HALT"); },
                 [this] { mShown.push_back(Shown("program")); }}};
    }
    // The core page shown with gbGuiReady false, a width of 32 and the program "LOOP: JUMP LOOP"
    // gives "core held 32 LOOP: JUMP LOOP".
    std::string Shown(const char* pPage) const
    {
        return std::string(pPage) + (gbGuiReady ? " ready" : " held") + " " + std::to_string(miDataWidth) + " " +
               WxToLatin1(msCode);
    }
};

// In this design, FAMILY is unknown to the fake pages and USE_STACK is missing.
TgiTestDesign HostDesign()
{
    TgiTestDesign design;
    design.mParameters = {{"APB_DWIDTH", "32"}, {"FAMILY", "KESTA4"}, {"TMSCODE", "LOOP: JUMP LOOP"}};
    return design;
}

class HostActionsTest : public HostConnectionTest
{
};

// gbGuiReady is true before and after, yet both pages record "held": the read clears it while the
// controls are shown and sets it back afterwards. Each of the three host parameters costs a
// getValueAttribute for its name and a getValue.
TEST_F(HostActionsTest, ReadingTheHostFillsThePagesAndShowsThemOnce)
{
    TgiTestHost host(HostDesign());
    ConnectTo(host);
    FakePages pages;
    pages.mbStack = true; // the host does not know it: back to its default
    gbGuiReady = true;
    ReadPagesFromTgi(pages.Pages());

    EXPECT_EQ(32, pages.miDataWidth);
    EXPECT_FALSE(pages.mbStack);
    EXPECT_EQ("LOOP: JUMP LOOP", pages.msCode);
    EXPECT_EQ((std::vector<std::string>{"core held 32 LOOP: JUMP LOOP", "program held 32 LOOP: JUMP LOOP"}),
              pages.mShown);
    EXPECT_TRUE(gbGuiReady);
    EXPECT_EQ((std::vector<std::string>{"getComponentInstanceID", "getComponentInstanceComponentID",
                                        "getComponentModelParameterIDs", "getValueAttribute", "getValue",
                                        "getValueAttribute", "getValue", "getValueAttribute", "getValue"}),
              HostCalls(host));
}

// Each host parameter's name is asked for, but only the two that the pages know are set. FAMILY
// gets no setValue and keeps "KESTA4", and writing shows no page.
TEST_F(HostActionsTest, WritingSendsEveryHostParameterThePagesKnow)
{
    TgiTestHost host(HostDesign());
    ConnectTo(host);
    FakePages pages;
    pages.miDataWidth = 16;
    pages.msCode = "START: NOP\nJUMP START";
    WritePagesToTgi(pages.Pages());

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"APB_DWIDTH", "16"}, {"FAMILY", "KESTA4"}, {"TMSCODE", "START: NOP\nJUMP START"}};
    EXPECT_EQ(expected, host.Design().mParameters);
    EXPECT_EQ((std::vector<std::string>{"getComponentInstanceID", "getComponentInstanceComponentID",
                                        "getComponentModelParameterIDs", "getValueAttribute", "setValue",
                                        "getValueAttribute", "getValueAttribute", "setValue"}),
              HostCalls(host));
    EXPECT_TRUE(pages.mShown.empty());
}

// An instance of another component of the design holds none of the pages' parameters: the
// pages keep their values, and the run fails with one line naming the instance and the design.
TEST_F(HostActionsTest, AnInstanceOfAnotherComponentIsRefused)
{
    // Only "MyInstance" is the core: its design gives 16 and "HALT\n", and both pages are shown.
    // The others leave the defaults 8 and "HALT", show nothing and record the failure. The client
    // is dropped each pass so the failure does not reach the next.
    for (const char* pInstance : {"lumisk_0", "ram_0", "MyInstance"})
    {
        SCOPED_TRACE(pInstance);
        TgiTestHost host(DesignWithOtherComponents());
        ConnectTo(host, pInstance);
        FakePages pages;
        ReadPagesFromTgi(pages.Pages());
        const bool bCore = std::string(pInstance) == "MyInstance";
        EXPECT_EQ(bCore ? 16 : 8, pages.miDataWidth);
        EXPECT_EQ(bCore ? "HALT\n" : "HALT", pages.msCode);
        EXPECT_EQ(bCore ? 2u : 0u, pages.mShown.size());
        EXPECT_EQ(bCore ? "" : "The instance \"" + std::string(pInstance) + "\" in the design \"MyDesign\" on the TGI host \"" +
                                   host.Url() + "\" has none of the core's parameters.",
                  TgiHostFailure());
        DeleteTgiClient();
    }
}

// InitialisePagesTgiData builds the offline table from the pages, with names in transfer order and
// ids Id0, Id1, Id2. A fresh set of pages read offline gets the values back, and a write updates
// the table.
TEST_F(HostActionsTest, ValuesMakeTheRoundTripThroughTheOfflineTable)
{
    FakePages pages;
    pages.miDataWidth = 24;
    pages.mbStack = true;
    pages.msCode = "HALT ; done";
    InitialisePagesTgiData(pages.Pages());
    const std::vector<wxString> names(gTgiDataTable.mNames.begin(), gTgiDataTable.mNames.end());
    const std::vector<wxString> ids(gTgiDataTable.mHostIds.begin(), gTgiDataTable.mHostIds.end());
    EXPECT_EQ((std::vector<wxString>{"APB_DWIDTH", "USE_STACK", "TMSCODE"}), names);
    EXPECT_EQ((std::vector<wxString>{"Id0", "Id1", "Id2"}), ids);

    ConnectOffline();
    FakePages fresh;
    ReadPagesFromTgi(fresh.Pages());
    EXPECT_EQ(24, fresh.miDataWidth);
    EXPECT_TRUE(fresh.mbStack);
    EXPECT_EQ("HALT ; done", fresh.msCode);

    fresh.miDataWidth = 12;
    WritePagesToTgi(fresh.Pages());
    EXPECT_EQ("12", gTgiDataTable.GetValue("APB_DWIDTH"));
}

// The name lies strictly between the first and the last underscore. With fewer than two
// underscores, or nothing between them, the title is empty.
TEST(HostFrameTitle, TheCoreNameLiesBetweenTheFirstAndTheLastUnderscore)
{
    const std::pair<const char*, const char*> cases[] = {
        {"d_core_0_", "Configuring core_0 (Tamsel 3.7)"},
        {"x_a_b", "Configuring a (Tamsel 3.7)"},
        {"x_ab_", "Configuring ab (Tamsel 3.7)"},
        {"abc", ""},
        {"abc_", ""},
        {"a__", ""},   // the rest's only underscore is its first character
        {"a_b", ""},   // the rest has no underscore
        {"", ""},
        {"_core_", "Configuring core (Tamsel 3.7)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.second, HostFrameTitle(c.first, "Tamsel", "3.7")) << c.first;
}

// Each line end becomes an escaped "\n" that closes one literal and opens the next; quotes are
// escaped and backslashes left as they are. StringifyTemplates puts a line end after each of the
// four texts, so "h" yields "h\n" and the empty text just "\n". The output has two header comment
// lines, then one "if( iSelect==n )" block per template.
TEST(Stringify, QuotesAreEscapedAndEachLineBecomesALiteral)
{
    const std::pair<const char*, const char*> cases[] = {
        {"say \"hi\"\nnext", "say \\\"hi\\\"\\n\")+\nwxString(\"next"},
        {"a\n", "a\\n\")+\nwxString(\""},
        {"no line end", "no line end"},
        {"back\\slash", "back\\slash"}, // backslashes of the source stay single
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.second, StringifyText(c.first)) << c.first;

    EXPECT_EQ("// This file can be recreated automatically from the RTL source code\n"
              "// Use the stringify menu item with the configurator in debug mode.\n"
              "if( iSelect==0 ) return\nwxString(\"v1\\n\")+\nwxString(\"v2\\n\");\n\n"
              "if( iSelect==1 ) return\nwxString(\"h\\n\");\n\n"
              "if( iSelect==2 ) return\nwxString(\"\\n\");\n\n"
              "if( iSelect==3 ) return\nwxString(\"q\\\"\\n\");\n\n",
              StringifyTemplates("v1\nv2", "h", "", "q\""));
}
} // namespace
