// The ACM table read from a loopback host: which instance is taken, the rows in both
// languages, the image rows 0 to 89, the report of the instances and the calls made.
#include <gtest/gtest.h>

#include "framework/TextUtils.h"

#include "HostTestSupport.h"
#include "tamsel/AcmTable.h"
#include "tamsel/TamselGenerator.h"

namespace
{
// Splits text at each '\n'; the loop stops once the rest is empty, so one trailing line feed adds
// no empty last element. Inner empty lines are kept: "a\n\nb" gives "a", "", "b". A text without
// '\n' comes back as a single line, because AfterFirst returns an empty string when the character
// is not found.
std::vector<wxString> Lines(const wxString& text)
{
    std::vector<wxString> lines;
    wxString rest = text;
    while (!rest.empty())
    {
        lines.push_back(rest.BeforeFirst('\n'));
        rest = rest.AfterFirst('\n');
    }
    return lines;
}

// at() throws std::out_of_range for a row past the last line, and gtest reports that as a failure
// rather than reading beyond the image.
wxString ImageRow(const wxString& image, int row) { return Lines(image).at(row); }

// Gathers what one BuildAcmTable call yields: the returned rows text, the image written through
// the out-parameter, and the reports and notes handed to the two callbacks, each kept in call
// order.
struct Built
{
    wxString msRows;
    wxString msImage;
    std::vector<wxString> mReports;
    std::vector<wxString> mNotes;
};

// The lambdas capture the local result by reference and are only used during the call, so every
// report and note lands in the value returned.
Built Build(bool bVhdl, bool bHasHost)
{
    Built built;
    built.msRows = BuildAcmTable(
        bVhdl, bHasHost, built.msImage, [&built](const wxString& html) { built.mReports.push_back(html); },
        [&built](const wxString& html) { built.mNotes.push_back(html); });
    return built;
}

class AcmTableTest : public HostConnectionTest
{
};

TEST_F(AcmTableTest, WithoutAHostTheRowsAreAPlaceholderAndTheImageIsAllZero)
{
    // The placeholder and the zero image must not depend on the language flag, so both are
    // checked.
    for (bool bVhdl : {true, false})
    {
        const Built built = Build(bVhdl, false);
        EXPECT_EQ("acm", built.msRows);
        EXPECT_EQ(std::vector<wxString>(kAcmImageRows, "[00]"), Lines(built.msImage));
        EXPECT_TRUE(built.mReports.empty());
    }
    // A null client after both builds shows that BuildAcmTable with bHasHost false never connects.
    EXPECT_EQ(nullptr, gpTgiClient); // nothing asked, not even connected
}

// Only an instance named exactly "LUMISK", in that case, with all four VLNV parts, is taken. Every
// other instance still gives one report listing the instances, and no instances at all gives no
// report.
TEST_F(AcmTableTest, AHostWithoutALumiskInstanceGivesNoRows)
{
    struct Case
    {
        const char* pTitle;
        std::vector<TgiTestDesign::Subsystem> subsystems;
        size_t nReports;
    };
    const Case cases[] = {
        {"no subsystem instances", {}, 0},
        {"others only", {{"adc-1", "adc_0", {"maker", "lib", "ADC", "1.0"}}}, 1},
        {"name differs in case", {{"l-1", "l_0", {"maker", "lib", "Lumisk", "1.0"}}}, 1},
        {"VLNV incomplete", {{"l-1", "l_0", {"maker", "lib", "LUMISK"}}}, 1},
    };
    for (const Case& c : cases)
    {
        TgiTestDesign design;
        design.mSubsystems = c.subsystems;
        TgiTestHost host(design);
        // Deleting the client before and after each case makes each case talk to its own host, not
        // to one left connected by the case before.
        DeleteTgiClient();
        ConnectTo(host);
        const Built built = Build(true, true);
        EXPECT_EQ("", built.msRows) << c.pTitle;
        EXPECT_EQ(std::vector<wxString>(kAcmImageRows, "[00]"), Lines(built.msImage)) << c.pTitle;
        EXPECT_EQ(c.nReports, built.mReports.size()) << c.pTitle;
        DeleteTgiClient();
    }
}

TEST_F(AcmTableTest, TheHostIsAskedForTheInstancesThenTheLumiskParameters)
{
    TgiTestHost host(LumiskDesign({{"CFG_AV0", "1"}, {"CFG_RTC_CTRL_STAT", "7"}}));
    ConnectTo(host);
    Build(false, true);
    // The instance id comes first, then the subsystem list, a name and VLNV pair for each of the
    // two instances, the parameter ids of the chosen one, and an attribute and value pair for each
    // of the two parameters given.
    const std::vector<std::string> expected = {
        "getComponentInstanceID", "nrvTGIExtGetSubsystemInstanceIds",
        "getComponentInstanceName", "getComponentInstanceVLNV",
        "getComponentInstanceName", "getComponentInstanceVLNV",
        "getComponentModelParameterIDs",
        "getValueAttribute", "getValue", "getValueAttribute", "getValue"};
    EXPECT_EQ(expected, HostCalls(host));
    const std::vector<TgiTestCall> calls = host.Calls();
    const auto parameterIds = std::find_if(calls.begin(), calls.end(), [](const TgiTestCall& call) {
        return call.msOperation == "getComponentModelParameterIDs";
    });
    ASSERT_NE(calls.end(), parameterIds);
    // The first argument of the parameter-id call is the chosen instance's id.
    EXPECT_EQ("comp-core", parameterIds->mArgs.at(0)); // the Lumisk instance's id
}

// Rows 1 to 40 are ten quads of four bytes, low byte first: quad 0 = 0x10011038 gives rows 1 to 4
// as 38, 10, 01, 10. RTC registers fill rows 64 to 88 one byte each: CTRL_STAT 200 gives row 88 =
// c8, COUNTER4 "31" gives 1f.
TEST_F(AcmTableTest, QuadWordsAndRegistersFillTheRowsAndTheImage)
{
    TgiTestHost host(LumiskDesign({{"CFG_AV0", "1"},
                                   {"CFG_AC0", "1"},
                                   {"CFG_GD0", "0"},
                                   {"CFG_AT0", "1"},
                                   {"CFG_AT9", "0x4"},
                                   {"CFG_GD9", "0X0a"},
                                   {"CFG_RTC_COUNTER0", "0x1f"},
                                   {"CFG_RTC_COUNTER4", "31"},
                                   {"CFG_RTC_MATCHREG2", "0xab"},
                                   {"CFG_RTC_CTRL_STAT", "200"}}));
    ConnectTo(host);
    const Built verilog = Build(false, true);

    // Quad 0 is 0x10011038, quad 9 holds AT 4 (0x82000000) and GD 10 (0x4C0000).
    const struct
    {
        int row;
        const char* pData;
        const char* pImage;
    } rows[] = {{0, nullptr, "[00]"},  {1, "38", "[38]"},  {2, "10", "[10]"}, {3, "1", "[01]"},
                {4, "10", "[10]"},     {5, "0", "[00]"},   {37, "0", "[00]"}, {38, "0", "[00]"},
                {39, "4c", "[4C]"},    {40, "82", "[82]"}, {41, nullptr, "[00]"}, {63, nullptr, "[00]"},
                {64, "1f", "[1F]"},    {68, "1f", "[1F]"}, {69, "0", "[00]"}, {74, "ab", "[AB]"},
                {88, "c8", "[C8]"},    {89, "0", "[00]"}};
    ASSERT_EQ(static_cast<size_t>(kAcmImageRows), Lines(verilog.msImage).size());
    for (const auto& r : rows)
    {
        // The image always writes two uppercase hex digits ("[01]"), while a row's data is
        // lowercase hex without leading zeros ("1").
        EXPECT_EQ(r.pImage, ImageRow(verilog.msImage, r.row)) << "row " << r.row;
        const wxString line = wxString::Format("                %d : begin ACMDATA <= 8'h", r.row);
        // A null pData marks a row that must not be emitted at all: rows 41 to 63 are absent even
        // though their image rows are "[00]". Rows 1 to 40, 69 and 89 are emitted even when zero.
        if (r.pData)
            EXPECT_NE(wxNOT_FOUND, verilog.msRows.Find(line + r.pData + "; end\n")) << "row " << r.row;
        else
            EXPECT_EQ(wxNOT_FOUND, verilog.msRows.Find(line)) << "row " << r.row;
    }
    // Rows 1 to 40 and 64 to 89, in that order, between the head and the default branch.
    const std::vector<wxString> lines = Lines(verilog.msRows);
    // 2 head lines, 40 rows for 1 to 40, 26 rows for 64 to 89, then 6 closing lines in Verilog, 74
    // in all.
    ASSERT_EQ(2u + 40u + 26u + 6u, lines.size());
    EXPECT_EQ("            // ACM lookup table", lines[0]);
    EXPECT_EQ("            case (ADDRINT)", lines[1]);
    EXPECT_EQ("                1 : begin ACMDATA <= 8'h38; end", lines[2]);
    EXPECT_EQ("                64 : begin ACMDATA <= 8'h1f; end", lines[42]);
    // 2 + 40 + 26 = 68 puts the default branch right after row 89.
    EXPECT_EQ("                default:", lines[68]);
    EXPECT_EQ("            endcase", lines.back());

    EXPECT_TRUE(verilog.mNotes.empty()); // every value fits its row

    // The image depends only on the values, so it must match across languages; only the rows text
    // differs.
    const Built vhdl = Build(true, true);
    EXPECT_EQ(verilog.msImage, vhdl.msImage);
    const std::vector<wxString> vhdlLines = Lines(vhdl.msRows);
    // VHDL closes with two lines, the others branch and end case, instead of Verilog's six.
    ASSERT_EQ(2u + 40u + 26u + 2u, vhdlLines.size());
    EXPECT_EQ("   -- ACM lookup table", vhdlLines[0]);
    EXPECT_EQ("      case ADDRINT is", vhdlLines[1]);
    EXPECT_EQ("         when 1 => ACMDATA <= conv_std_logic_vector(16#38#, 8);", vhdlLines[2]);
    // Row 88 sits 24 rows after row 64, so 42 + 24 = 66.
    EXPECT_EQ("         when 88 => ACMDATA <= conv_std_logic_vector(16#c8#, 8);", vhdlLines[66]);
    EXPECT_EQ("         when others => ACMDATA <= (others => '-'); ACMDO <= '0';", vhdlLines[68]);
    EXPECT_EQ("      end case;", vhdlLines[69]);
}

// The note on a register value that does not fit its row.
std::string WideNote(int row, const std::string& sName, const std::string& sValue, const char* pLowBits)
{
    // The low-bits text is passed in already formatted, e.g. "0x2C" for 300, since 300 - 256 = 44
    // = 0x2C.
    return "ACM row " + std::to_string(row) + ": the value of " + sName + ", " + sValue +
           ", does not fit in 8 bits; the row holds its low 8 bits, " + pLowBits;
}

// The note on a value that is not wholly a number.
std::string ReadAsNote(const std::string& sRows, const std::string& sName, const std::string& sValue,
                       const std::string& sRead)
{
    // sRows names either one row ("ACM row 64") or a quad's range ("ACM rows 1 to 4"), depending
    // on where the value goes.
    return sRows + ": the value of " + sName + ", " + sValue +
           ", is no whole number (decimal, or hexadecimal after 0x); it was read as " + sRead;
}

// The low byte survives any width: 0x1000000FF gives FF, and 2^64 + 1 gives 01. A value that is
// both not wholly a number and too wide gets two notes, the read-as note first. Line ends, DEL and
// C1 controls show as '?' inside the notes.
TEST_F(AcmTableTest, ARegisterValueOutsideItsRowOrNotWhollyANumberGetsItsNotes)
{
    const struct
    {
        const char* pName;
        const char* pValue;
        int row;
        const char* pData;
        const char* pImage;
        std::vector<std::string> notes;
    } cases[] = {
        {"CFG_RTC_COUNTER0", "300", 64, "2c", "[2C]", {WideNote(64, "CFG_RTC_COUNTER0", "300", "0x2C")}},
        {"CFG_RTC_COUNTER1", "-1", 65, "ff", "[FF]", {WideNote(65, "CFG_RTC_COUNTER1", "-1", "0xFF")}},
        {"CFG_RTC_COUNTER0", "0x100000000", 64, "0", "[00]",
         {WideNote(64, "CFG_RTC_COUNTER0", "0x100000000", "0x00")}},
        {"CFG_RTC_COUNTER0", "0x1000000FF", 64, "ff", "[FF]",
         {WideNote(64, "CFG_RTC_COUNTER0", "0x1000000FF", "0xFF")}},
        {"CFG_RTC_COUNTER3", "4294967296", 67, "0", "[00]", {WideNote(67, "CFG_RTC_COUNTER3", "4294967296", "0x00")}},
        {"CFG_RTC_COUNTER3", "18446744073709551617", 67, "1", "[01]", // 2^64 + 1
         {WideNote(67, "CFG_RTC_COUNTER3", "18446744073709551617", "0x01")}},
        {"CFG_RTC_MATCHREG0", "0x1ff<", 72, "ff", "[FF]",
         {ReadAsNote("ACM row 72", "CFG_RTC_MATCHREG0", "0x1ff<", "0x1ff"),
          WideNote(72, "CFG_RTC_MATCHREG0", "0x1ff<", "0xFF")}},
        {"CFG_RTC_COUNTER0", "12abc", 64, "c", "[0C]", {ReadAsNote("ACM row 64", "CFG_RTC_COUNTER0", "12abc", "12")}},
        {"CFG_RTC_COUNTER0", "1e3", 64, "1", "[01]", {ReadAsNote("ACM row 64", "CFG_RTC_COUNTER0", "1e3", "1")}},
        {"CFG_RTC_CTRL_STAT", "<256>", 88, "0", "[00]", {ReadAsNote("ACM row 88", "CFG_RTC_CTRL_STAT", "<256>", "0")}},
        // A line end, DEL or a C1 control in the value keeps each note on one line.
        {"CFG_RTC_COUNTER0", "0x1\n00000000", 64, "1", "[01]",
         {ReadAsNote("ACM row 64", "CFG_RTC_COUNTER0", "0x1?00000000", "0x1")}},
        {"CFG_RTC_MATCHREG1", "0x1FF\x7F\x85", 73, "ff", "[FF]",
         {ReadAsNote("ACM row 73", "CFG_RTC_MATCHREG1", "0x1FF??", "0x1FF"),
          WideNote(73, "CFG_RTC_MATCHREG1", "0x1FF??", "0xFF")}},
        {"CFG_RTC_COUNTER2", "255", 66, "ff", "[FF]", {}},
        {"CFG_RTC_COUNTER2", "0X0a", 66, "a", "[0A]", {}},
        {"CFG_RTC_COUNTER2", "-0", 66, "0", "[00]", {}},
    };
    for (const auto& c : cases)
    {
        // The value is traced because several cases share a register name.
        SCOPED_TRACE(c.pValue);
        TgiTestHost host(LumiskDesign({{c.pName, c.pValue}}));
        DeleteTgiClient();
        ConnectTo(host);
        // Each build recomputes its notes, so each language must produce the full list
        // independently from the same connection.
        for (bool bVhdl : {true, false})
        {
            const Built built = Build(bVhdl, true);
            EXPECT_EQ(c.pImage, ImageRow(built.msImage, c.row));
            const wxString line =
                bVhdl ? wxString::Format("         when %d => ACMDATA <= conv_std_logic_vector(16#%s#, 8);\n", c.row, c.pData)
                      : wxString::Format("                %d : begin ACMDATA <= 8'h%s; end\n", c.row, c.pData);
            // On failure the whole rows text is printed, since the exact line that differs is hard
            // to see otherwise.
            EXPECT_NE(wxNOT_FOUND, built.msRows.Find(line)) << built.msRows;
            EXPECT_EQ(std::vector<wxString>(c.notes.begin(), c.notes.end()), built.mNotes);
            for (const std::string& sNote : c.notes)
            {
                // The pane's line shows the note's text, escaped.
                wxString escaped;
                TextUtils::EscapeHtml(escaped, sNote);
                // AcmNoteHtml wraps the HTML-escaped note as "<br>" + text + "\n".
                EXPECT_EQ("<br>" + escaped + "\n", AcmNoteHtml(sNote));
            }
        }
        DeleteTgiClient();
    }
}

// The instance "other-lumisk" is inserted first and "bare" with an empty VLNV appended last. Row 1
// being [80] shows CFG_AV0 "2" came from comp-core, the later LUMISK instance. Only LUMISK VLNV
// lines are bold, and an empty VLNV reads "VLNV not specified".
TEST_F(AcmTableTest, TheLastOfTwoLumiskInstancesIsUsedAndBothAreReportedInBold)
{
    TgiTestDesign design = LumiskDesign({{"CFG_AV0", "2"}});
    design.mSubsystems.insert(design.mSubsystems.begin(), {"other-lumisk", "lumisk_a", {"v", "l", "LUMISK", "1.0"}});
    design.mSubsystems.push_back({"bare", "bare_0", {}});
    TgiTestHost host(design);
    ConnectTo(host);
    const Built built = Build(true, true);
    EXPECT_EQ("[80]", ImageRow(built.msImage, 1)); // the parameters of the second one
    ASSERT_EQ(1u, built.mReports.size());
    EXPECT_EQ("Subsystem Instance ID: other-lumisk<br>\n"
              "\tSubsystem Instance Name: lumisk_a<br>\n"
              "<b>\tVendor: v\tLibrary: l\tName: LUMISK\tVersion: 1.0<br>\n</b><br>\n"
              "Subsystem Instance ID: adc-1<br>\n"
              "\tSubsystem Instance Name: adc_0<br>\n"
              "\tVendor: maker\tLibrary: lib\tName: ADC\tVersion: 1.0<br>\n<br>\n"
              "Subsystem Instance ID: comp-core<br>\n"
              "\tSubsystem Instance Name: lumisk_0<br>\n"
              "<b>\tVendor: maker\tLibrary: lib\tName: LUMISK\tVersion: 2.0<br>\n</b><br>\n"
              "Subsystem Instance ID: bare<br>\n"
              "\tSubsystem Instance Name: bare_0<br>\n"
              "VLNV not specified<br>\n<br>\n",
              built.mReports[0]);
}

// ReadAcmNumber takes an optional sign and decimal digits, or hex after 0x/0X, and stops at the
// first other character. The byte reduces modulo 256 even past 64 bits: 10^8 is divisible by 256,
// so 10^26 - 1 gives 0xFF. Any negative value is marked as not fitting, while leading or trailing
// text, spaces included, clears mbWhole.
TEST(AcmTableValues, NumbersChoicesAndRegisterNames)
{
    const struct
    {
        const char* pText;
        unsigned lowByte;
        bool bFits;
        bool bWhole;
        const char* pRead;
    } numbers[] = {
        {"31", 31, true, true, "31"},
        {"0x1f", 31, true, true, "0x1f"},
        {"0X1F", 31, true, true, "0X1F"},
        {"+7", 7, true, true, "+7"},
        {"-2", 0xFE, false, true, "-2"},
        {"-0x1", 0xFF, false, true, "-0x1"},
        {"256", 0, false, true, "256"},
        {"0x100", 0, false, true, "0x100"},
        {"99999999999999999999999999", 0xFF, false, true, "99999999999999999999999999"},
        {" 0x1f", 31, true, false, "0x1f"},
        {"31 ", 31, true, false, "31"},
        {"", 0, true, false, "0"},
        {"abc", 0, true, false, "0"},
        {"12abc", 12, true, false, "12"},
        {"1e3", 1, true, false, "1"},
        {"0xzz", 0, true, false, "0x0"},
        {"0x", 0, true, false, "0x0"},
        {"ff 0x", 0xFF, true, false, "0xff"},
        {"1f", 1, true, false, "1"},
    };
    for (const auto& n : numbers)
    {
        const AcmNumber read = ReadAcmNumber(n.pText);
        EXPECT_EQ(n.lowByte, read.miLowByte) << n.pText;
        EXPECT_EQ(n.bFits, read.mbFitsByte) << n.pText;
        EXPECT_EQ(n.bWhole, read.mbWhole) << n.pText;
        EXPECT_EQ(n.pRead, read.msRead) << n.pText;
    }

    // Kinds 0 to 3 each map entries 0 to 20 to bits; a kind or entry outside those ranges yields 0
    // rather than failing.
    EXPECT_EQ(0x28u, AcmChoiceBits(0, 1));
    EXPECT_EQ(0x4C0000u, AcmChoiceBits(2, 20));
    EXPECT_EQ(0x82000000u, AcmChoiceBits(3, 4));
    EXPECT_EQ(0u, AcmChoiceBits(0, 21)); // beyond the table reads as no bits
    EXPECT_EQ(0u, AcmChoiceBits(4, 1));
    EXPECT_EQ(0u, AcmChoiceBits(1, -1));

    // Only rows 64 to 68, 72 to 76 and 88 carry register names; 69 to 71 and 77 to 87 are empty.
    const std::pair<int, const char*> names[] = {
        {63, ""}, {64, "CFG_RTC_COUNTER0"}, {68, "CFG_RTC_COUNTER4"}, {69, ""}, {71, ""},
        {72, "CFG_RTC_MATCHREG0"}, {76, "CFG_RTC_MATCHREG4"}, {77, ""}, {88, "CFG_RTC_CTRL_STAT"}, {89, ""},
    };
    for (const auto& n : names)
        EXPECT_EQ(n.second, RtcRegisterName(n.first)) << n.first;
    // Only ASCII letters are raised; the byte 0xE9 stays as it is.
    EXPECT_EQ("AB\xE9", ToUpperText("aB\xE9"));
}

TEST_F(AcmTableTest, AChoiceThatIsNotWhollyANumberIsReadAsFarAsItGoesWithANote)
{
    // "1x" is read as 1, giving AV bits 0x28 in row 1, and "0x1 " is read as 0x1, so AC 1 in quad
    // 9 puts 10 in row 37. Both notes name the quad's row range and come out in quad order.
    TgiTestHost host(LumiskDesign({{"CFG_AV0", "1x"}, {"CFG_AC9", "0x1 "}, {"CFG_GD0", "0"}}));
    ConnectTo(host);
    const Built built = Build(true, true);
    EXPECT_EQ("[28]", ImageRow(built.msImage, 1)); // AV 1
    EXPECT_EQ("[10]", ImageRow(built.msImage, 37)); // AC 1 in the last quad
    EXPECT_EQ((std::vector<wxString>{ReadAsNote("ACM rows 1 to 4", "CFG_AV0", "1x", "1"),
                                     ReadAsNote("ACM rows 37 to 40", "CFG_AC9", "0x1 ", "0x1")}),
              built.mNotes);
}

// The note on a choice value that is none of its entries.
std::string UnlistedChoiceNote(const std::string& sRows, const std::string& sName, const std::string& sValue,
                               int entry)
{
    return sRows + ": the value of " + sName + ", " + sValue +
           ", is none of its entries 0 to 20; the rows hold the bits of entry " + std::to_string(entry);
}

// A choice outside its entries keeps the rows it gave before (its low 8 bits name the entry,
// or entry 0 when they name none either) and says so.
TEST_F(AcmTableTest, AChoiceOutsideItsEntriesKeepsItsRowsWithANote)
{
    // "21" names no entry, so AV adds nothing and AC 1's 0x1010 alone gives rows 1 and 2 as 10.
    // "257" keeps its low byte 1, so entry 1 puts 0x28 in row 5. "-1" keeps low byte 0xFF, which
    // names no entry, giving entry 0. "300y" is read as 300, whose low byte 44 names no entry
    // either, so it gets both notes, read-as first.
    TgiTestHost host(LumiskDesign({{"CFG_AV0", "21"}, {"CFG_AC0", "1"}, {"CFG_AV1", "257"}, {"CFG_GD1", "20"},
                                   {"CFG_AT2", "-1"}, {"CFG_AC3", "300y"}}));
    ConnectTo(host);
    const Built built = Build(true, true);
    EXPECT_EQ("[10]", ImageRow(built.msImage, 1)); // AC 1 = 0x1010 alone
    EXPECT_EQ("[10]", ImageRow(built.msImage, 2));
    EXPECT_EQ("[28]", ImageRow(built.msImage, 5)); // 257 keeps its low eight bits: choice 1
    EXPECT_EQ("[4C]", ImageRow(built.msImage, 7)); // GD 20, the last entry, needs no note
    EXPECT_EQ((std::vector<wxString>{
                  UnlistedChoiceNote("ACM rows 1 to 4", "CFG_AV0", "21", 0),
                  UnlistedChoiceNote("ACM rows 5 to 8", "CFG_AV1", "257", 1),
                  UnlistedChoiceNote("ACM rows 9 to 12", "CFG_AT2", "-1", 0),
                  ReadAsNote("ACM rows 13 to 16", "CFG_AC3", "300y", "300"),
                  UnlistedChoiceNote("ACM rows 13 to 16", "CFG_AC3", "300y", 0),
              }),
              built.mNotes);
}
} // namespace
