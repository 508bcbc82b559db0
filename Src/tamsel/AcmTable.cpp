#include "tamsel/AcmTable.h"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "framework/Latin1.h"
#include "framework/TextUtils.h"
#include "tgi/ShuttleTgi.h"

namespace
{
const char* const kAcmGroupCodes[] = {"AV", "AC", "GD", "AT"};
constexpr int kAcmGroups = 4;
constexpr int kAcmChoices = 21;
constexpr int kAcmQuads = 10;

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

// The note on a register value that does not fit its 8-bit row.
wxString OverWideRegisterNote(int row, const wxString& name, const std::string& sValue,
                              unsigned lowBits)
{
    return wxString::Format("ACM row %d: the value of %s, ", row, name) + Latin1ToWx(sValue) +
           wxString::Format(", does not fit in 8 bits; the row holds its low 8 bits, 0x%02X", lowBits);
}

wxString ZeroImage()
{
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
    if (group < 0 || group >= kAcmGroups || choice < 0 || choice >= kAcmChoices)
        return 0;
    return kAcmChoiceBits[group][choice];
}

unsigned AcmNumber(const std::string& sText)
{
    const std::string sUpper = ToUpperText(sText);
    const bool bHex = sUpper.find("0X") != std::string::npos;
    return static_cast<unsigned>(std::strtoul(sUpper.c_str(), nullptr, bHex ? 16 : 10));
}

wxString RtcRegisterName(int row)
{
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
        html += "Subsystem Instance ID: " + Latin1ToWx(sId) + "<br>\n";
        html += "\tSubsystem Instance Name: " + Latin1ToWx(gpTgiClient->getComponentInstanceName(sId)) + "<br>\n";
        const std::vector<std::string> vlnv = TgiIdListToStrings(gpTgiClient->getComponentInstanceVLNV(sId));
        if (vlnv.size() < 4)
        {
            html += "VLNV not specified<br>\n<br>\n";
            continue;
        }
        const bool bMatch = vlnv[2] == sName;
        if (bMatch)
        {
            sFound = sId;
            html += "<b>";
        }
        html += "\tVendor: " + Latin1ToWx(vlnv[0]) + "\tLibrary: " + Latin1ToWx(vlnv[1]) + "\tName: " +
                Latin1ToWx(vlnv[2]) + "\tVersion: " + Latin1ToWx(vlnv[3]) + "<br>\n";
        if (bMatch)
            html += "</b>";
        html += "<br>\n";
    }
    if (report)
        report(html);
    return sFound;
}

wxString BuildAcmTable(bool bVhdl, bool bHasHost, wxString& image, const AcmReportSink& report,
                       const AcmReportSink& notes)
{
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
    auto addRow = [&](int row, unsigned data) {
        text += wxString::Format(form.msRowFormat, row, data);
        rows[row] = data;
    };
    for (int quad = 0; quad < kAcmQuads; ++quad)
    {
        unsigned word = 0;
        for (int group = 0; group < kAcmGroups; ++group)
        {
            const wxString name = wxString::Format("CFG_%s%d", kAcmGroupCodes[group], quad);
            word |= AcmChoiceBits(group, static_cast<int>(AcmNumber(value(name)) & 0xFF));
        }
        for (int byte = 0; byte < 4; ++byte)
            addRow(4 * quad + byte + 1, (word >> (8 * byte)) & 0xFF);
    }
    for (int row = kFirstRegisterRow; row < kAcmImageRows; ++row)
    {
        const wxString name = RtcRegisterName(row);
        const std::string sValue = name.empty() ? std::string() : value(name);
        const unsigned number = AcmNumber(sValue);
        if (number > 0xFF && notes)
            notes(OverWideRegisterNote(row, name, sValue, number & 0xFF));
        addRow(row, number & 0xFF);
    }
    text += form.msTail;
    image.clear();
    for (unsigned data : rows)
        image += wxString::Format("[%02X]\n", data);
    return text;
}
