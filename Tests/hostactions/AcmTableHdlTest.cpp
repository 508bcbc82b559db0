// The ACM-table module with the rows read from a loopback host, in the real HDL tools: every
// register value, even one wider than its 8-bit row or at an end of the 32-bit range, gives a
// module the tools take, and the row answers the value's low 8 bits.
#include "HdlHarness.h"
#include "HostTestSupport.h"
#include "framework/Latin1.h"
#include "tamsel/AcmTable.h"
#include "tamsel/HdlTexts.h"

#include <gtest/gtest.h>

using namespace hdl;

namespace
{
class AcmTableHdlTest : public HostConnectionTest, public testing::WithParamInterface<HdlLanguage>
{
};

TEST_P(AcmTableHdlTest, RegisterRowsHoldTheLowEightBitsOfTheHostsValues)
{
    const HdlLanguage language = GetParam();
    const bool bVhdl = language == HdlLanguage::Vhdl;
    TgiTestHost host(LumiskDesign({{"CFG_RTC_COUNTER0", "300"},
                                   {"CFG_RTC_COUNTER1", "-1"},
                                   {"CFG_RTC_MATCHREG0", "0x1AB"},
                                   {"CFG_RTC_CTRL_STAT", "0x7f"},
                                   {"CFG_RTC_COUNTER2", "2147483647"},
                                   {"CFG_RTC_COUNTER3", "-2147483648"},
                                   {"CFG_RTC_COUNTER4", "2147483600"}}));
    ConnectTo(host);
    wxString image;
    std::vector<wxString> notes;
    const wxString rows = BuildAcmTable(bVhdl, true, image, nullptr,
                                        [&notes](const wxString& html) { notes.push_back(html); });
    EXPECT_EQ(6u, notes.size());

    const std::string module = WxToLatin1(BuildAcmTableRtl(bVhdl, kUniqueName, rows));
    const ToolRun check = CheckModule(language, AcmFiles(language, module), AcmDut(0));
    ASSERT_TRUE(check.ok) << check.log;
    ToolRun run;
    const std::vector<std::string> dump =
        DumpAcmTable(language, module, 0, {64, 65, 72, 88, 66, 67, 68, 1, 63}, &run);
    ASSERT_TRUE(run.ok) << run.log;
    const std::vector<std::string> expected = {"00101100 1", "11111111 1", "10101011 1",
                                               "01111111 1", "11111111 1", "00000000 1",
                                               "11010000 1", "00000000 1", "-------- 0"};
    EXPECT_EQ(expected, dump);
}

INSTANTIATE_TEST_SUITE_P(Languages, AcmTableHdlTest, testing::Values(HdlLanguage::Vhdl, HdlLanguage::Verilog),
                         [](const testing::TestParamInfo<HdlLanguage>& info) { return LanguageName(info.param); });
} // namespace
