/*
 * Builds an ACM lookup table from the host's parameters of the subsystem instance whose VLNV name
 * is "LUMISK". The table comes out as the body of a VHDL or Verilog case statement, plus an image
 * with one "[XX]" hex line per row. BuildAcmTable finds the instance through
 * ListSubsystemInstances and reads its parameters. For each of ten quads it ORs four group choices
 * into a 32-bit word via AcmChoiceBits and spreads that word over four rows. The RTC register rows
 * named by RtcRegisterName take one byte each. ReadAcmNumber turns each text into a byte; values
 * that are not whole numbers or fall out of range go to the notes sink, and the table is still
 * built.
 */
#include "tamsel/AcmTable.h"

#include <cctype>
#include <vector>

#include "framework/IntegerText.h"
#include "framework/Latin1.h"
#include "framework/TextUtils.h"
#include "tgi/ShuttleTgi.h"

namespace
{
const char* const kAcmGroupCodes[] = {"AV", "AC", "GD", "AT"};
constexpr int kAcmGroups = 4;
constexpr int kAcmChoices = 21;
constexpr int kAcmQuads = 10;

// One row per group in kAcmGroupCodes order and one column per choice entry. Entry 0 is 0 in every
// group, so choosing it adds no bits.
const unsigned kAcmChoiceBits[kAcmGroups][kAcmChoices] = {
    {0, 0x28, 0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x68, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5,
     0xC6, 0xC7, 0, 0},
    {0, 0x1010, 0x2800, 0x8000, 0x8100, 0x8200, 0x8300, 0x8400, 0x8500, 0x8600, 0x8700, 0x6800, 0xC000,
     0xC100, 0xC200, 0xC300, 0xC400, 0xC500, 0xC600, 0xC700, 0},
    {0, 0x800000, 0, 0x40000, 0x80000, 0xC0000, 0xC00000, 0x400000, 0x440000, 0x480000, 0x4C0000,
     0x800000, 0, 0x40000, 0x80000, 0xC0000, 0xC00000, 0x400000, 0x440000, 0x480000, 0x4C0000},
    {0, 0x10010000, 0x28000000, 0x80000000, 0x82000000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// The first ACM row of the register block and the row after it.
constexpr int kFirstRegisterRow = 64;

struct AcmRowsText
{
    const char* msHead;
    // Filled with the row number in decimal and the data in lowercase hex.
    const char* msRowFormat; // row, data
    const char* msTail;
};

const AcmRowsText kVhdlRows = {
    "   -- ACM lookup table\n      case ADDRINT is\n",
    "         when %d => ACMDATA <= conv_std_logic_vector(16#%x#, 8);\n",
    "         when others => ACMDATA <= (others => '-'); ACMDO <= '0';\n      end case;\n"};
const AcmRowsText kVerilogRows = {
    "            // ACM lookup table\n            case (ADDRINT)\n",
    "                %d : begin ACMDATA <= 8'h%x; end\n",
    "                default:\n                begin\n                    ACMDATA <= {8{1'bx}};\n"
    "                    ACMDO <= 1'b0;\n                end\n            endcase\n"};

std::string Text(const wxString& text) { return WxToLatin1(text); }

// The start of a note on a value: where it goes, its name and the value as the host gave it.
wxString ValueNoteHead(const wxString& rows, const wxString& name, const std::string& sValue)
{
    // Every note starts this way: the rows affected, the parameter name, then the host's text
    // quoted.
    return rows + ": the value of " + name + ", " + Latin1ToWx(TextUtils::Quoted(sValue));
}

// The note on a register value that does not fit its 8-bit row.
wxString OverWideRegisterNote(const wxString& row, const wxString& name, const std::string& sValue,
                              unsigned lowBits)
{
    return ValueNoteHead(row, name, sValue) +
           wxString::Format(", does not fit in 8 bits; the row holds its low 8 bits, 0x%02X", lowBits);
}

// The note on a choice value that is none of the group's entries (0 to 20): the rows take
// the bits of the entry that its low 8 bits name, or of entry 0 when those name none either.
wxString UnlistedChoiceNote(const wxString& rows, const wxString& name, const std::string& sValue,
                            int entry)
{
    return ValueNoteHead(rows, name, sValue) +
           wxString::Format(", is none of its entries 0 to %d; the rows hold the bits of entry %d",
                            kAcmChoices - 1, entry);
}

// The note on a value that is not wholly a number.
wxString NotAWholeNumberNote(const wxString& rows, const wxString& name, const std::string& sValue,
                             const std::string& sRead)
{
    return ValueNoteHead(rows, name, sValue) +
           ", is no whole number (decimal, or hexadecimal after 0x); it was read as " +
           Latin1ToWx(TextUtils::Quoted(sRead));
}

// A text of the host in the instances' report: its start, on one line, as HTML text.
wxString HostHtml(const std::string& sText)
{
    wxString html;
    TextUtils::EscapeHtml(html, Latin1ToWx(TextUtils::Quoted(sText)));
    return html;
}

wxString ZeroImage()
{
    // Uses the same "[XX]" form as the finished image, so a build that stops early still yields
    // one zero line per row.
    wxString image;
    for (int row = 0; row < kAcmImageRows; ++row)
        image += "[00]\n";
    return image;
}
} // namespace

std::string ToUpperText(const std::string& sText)
{
    std::string sUpper = sText;
    for (char& c : sUpper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return sUpper;
}

unsigned AcmChoiceBits(int group, int choice)
{
    // Out-of-range indices give 0, the same bits as entry 0.
    if (group < 0 || group >= kAcmGroups || choice < 0 || choice >= kAcmChoices)
        return 0;
    return kAcmChoiceBits[group][choice];
}

AcmNumber ReadAcmNumber(const std::string& sText)
{
    // Read as far as it goes; "0x" counts as the prefix only before a digit, else its "0" is
    // the number.
    const bool bHex = ToUpperText(sText).find("0X") != std::string::npos;
    const IntegerScan scan = ScanInteger(sText, bHex ? 16 : 10);
    AcmNumber number;
    // Only the low 8 bits are kept: 0x1FF gives 0xFF.
    number.miLowByte = scan.mLowBits & 0xFF;
    // "-0" fits, but "-1" and "256" do not.
    number.mbFitsByte = scan.mMagnitude <= 0xFF && !(scan.mbNegative && scan.mMagnitude > 0);
    // "0x10" is whole. "10z" is not, since the scan ends before the 'z'.
    number.mbWhole = scan.mSignAt == 0 && scan.HasDigits() && scan.mEnd == sText.size() && bHex == scan.mbPrefix;
    if (!scan.HasDigits())
        number.msRead = "0";
    else if (bHex && !scan.mbPrefix)
        number.msRead = sText.substr(scan.mSignAt, scan.mDigitsAt - scan.mSignAt) + "0x" +
                        sText.substr(scan.mDigitsAt, scan.mEnd - scan.mDigitsAt);
    else
        number.msRead = sText.substr(scan.mSignAt, scan.mEnd - scan.mSignAt);
    return number;
}

wxString RtcRegisterName(int row)
{
    // Row 66 gives "CFG_RTC_COUNTER2", and row 74 gives "CFG_RTC_MATCHREG2".
    if (row >= 64 && row <= 68)
        return wxString::Format("CFG_RTC_COUNTER%i", row - 64);
    if (row >= 72 && row <= 76)
        return wxString::Format("CFG_RTC_MATCHREG%i", row - 72);
    if (row == 88)
        return "CFG_RTC_CTRL_STAT";
    return wxString();
}

std::string ListSubsystemInstances(const std::string& sName, const AcmReportSink& report)
{
    ShuttleTgi::Connect();
    // With no client, or no instances, the report sink is never called.
    if (!gpTgiClient)
        return std::string();
    const std::string sInstance = TgiConfiguredInstanceId();
    const std::vector<std::string> ids = TgiIdListToStrings(gpTgiClient->GetSubsystemInstanceIds(sInstance));
    if (ids.empty())
        return std::string();
    std::string sFound;
    wxString html;
    for (const std::string& sId : ids)
    {
        html += "Subsystem Instance ID: " + HostHtml(sId) + "<br>\n";
        html += "\tSubsystem Instance Name: " + HostHtml(gpTgiClient->getComponentInstanceName(sId)) + "<br>\n";
        const std::vector<std::string> vlnv = TgiIdListToStrings(gpTgiClient->getComponentInstanceVLNV(sId));
        // With fewer than four VLNV parts there is no name to compare, so the instance cannot
        // match.
        if (vlnv.size() < 4)
        {
            html += "VLNV not specified<br>\n<br>\n";
            continue;
        }
        // Index 2 is the name part. A later match overwrites sFound, so the last matching instance
        // is used, though every match is shown in bold.
        const bool bMatch = vlnv[2] == sName;
        if (bMatch)
        {
            sFound = sId;
            html += "<b>";
        }
        html += "\tVendor: " + HostHtml(vlnv[0]) + "\tLibrary: " + HostHtml(vlnv[1]) + "\tName: " +
                HostHtml(vlnv[2]) + "\tVersion: " + HostHtml(vlnv[3]) + "<br>\n";
        if (bMatch)
            html += "</b>";
        html += "<br>\n";
    }
    // The sink receives the whole listing once, after all instances.
    if (report)
        report(html);
    return sFound;
}

wxString BuildAcmTable(bool bVhdl, bool bHasHost, wxString& image, const AcmReportSink& report,
                       const AcmReportSink& notes)
{
    // The image is zeroed first, so both early returns leave a valid all-zero image.
    image = ZeroImage();
    if (!bHasHost)
        return "acm";
    const std::string sId = ListSubsystemInstances("LUMISK", report);
    if (sId.empty())
        return wxString();
    ShuttleTgi parameters;
    parameters.ReadParameters(sId);
    auto value = [&parameters](const wxString& name) { return Text(parameters.GetValue(name)); };

    // Every row of the image is listed, so that row n of the image is ACM row n.
    std::vector<unsigned> rows(kAcmImageRows, 0);
    const AcmRowsText& form = bVhdl ? kVhdlRows : kVerilogRows;
    wxString text = form.msHead;
    // Writes each row into the case text and the image together, so the two always agree.
    auto addRow = [&](int row, unsigned data) {
        text += wxString::Format(form.msRowFormat, row, data);
        rows[row] = data;
    };
    // A value as a number; one that is set but not wholly a number is told.
    auto number = [&notes](const wxString& rows, const wxString& name, const std::string& sValue) {
        const AcmNumber read = ReadAcmNumber(sValue);
        // An empty value reads as 0 with no note, since the parameter is simply unset.
        if (!sValue.empty() && !read.mbWhole && notes)
            notes(NotAWholeNumberNote(rows, name, sValue, read.msRead));
        return read;
    };
    for (int quad = 0; quad < kAcmQuads; ++quad)
    {
        // Quad q covers rows 4q+1 to 4q+4: quad 2 covers rows 9 to 12.
        const wxString rows = wxString::Format("ACM rows %d to %d", 4 * quad + 1, 4 * quad + 4);
        unsigned word = 0;
        for (int group = 0; group < kAcmGroups; ++group)
        {
            const wxString name = wxString::Format("CFG_%s%d", kAcmGroupCodes[group], quad);
            const std::string sValue = value(name);
            const AcmNumber read = number(rows, name, sValue);
            const int lowByte = static_cast<int>(read.miLowByte);
            // 5 selects entry 5 with no note. 300 has low byte 44, which is past 20, so entry 0 is
            // used with a note. 261 has low byte 5, so entry 5 is used, noted because 261 does not
            // fit a byte.
            const int entry = lowByte < kAcmChoices ? lowByte : 0;
            if ((!read.mbFitsByte || lowByte != entry) && notes)
                notes(UnlistedChoiceNote(rows, name, sValue, entry));
            word |= AcmChoiceBits(group, entry);
        }
        // The low byte goes to the lowest row: word 0x12345678 puts 0x78 in row 4q+1 and 0x12 in
        // row 4q+4.
        for (int byte = 0; byte < 4; ++byte)
            addRow(4 * quad + byte + 1, (word >> (8 * byte)) & 0xFF);
    }
    // Row 0 and rows 41 to 63 are never added. They stay 0 in the image and fall to the
    // others/default branch of the case.
    for (int row = kFirstRegisterRow; row < kAcmImageRows; ++row)
    {
        const wxString name = RtcRegisterName(row);
        if (name.empty())
        {
            addRow(row, 0);
            continue;
        }
        const std::string sValue = value(name);
        const wxString rowText = wxString::Format("ACM row %d", row);
        const AcmNumber read = number(rowText, name, sValue);
        // An over-wide value keeps its low byte, so 0x1AB writes 0xAB, with a note.
        if (!read.mbFitsByte && notes)
            notes(OverWideRegisterNote(rowText, name, sValue, read.miLowByte));
        addRow(row, read.miLowByte);
    }
    text += form.msTail;
    // Rebuilt from rows in index order, so line n of the image is row n.
    image.clear();
    for (unsigned data : rows)
        image += wxString::Format("[%02X]\n", data);
    return text;
}
