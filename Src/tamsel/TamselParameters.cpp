/*
 * Defines the core parameter table and the set that holds its values. Each table row gives a
 * parameter's id, name, kind and prompt, pointers to the set's members for its index, tick, text,
 * choices and HDL values, and a default. The set's constructor fills its choice lists from
 * kChoiceLists and then applies the defaults. TransferParameters moves values through a Shuttle,
 * while mUnlistedChoices keeps texts that matched no entry. The VHDL and Verilog builders write
 * every row, hidden ones included, as one constant or parameter line, and SyncHostParameters
 * derives the hidden family, unique-name and NVM-width values from host parameters.
 */
#include "tamsel/TamselParameters.h"

#include "framework/IntegerText.h"
#include "framework/Latin1.h"
#include "framework/Shuttle.h"
#include "tamsel/HdlSpelling.h"

#include <algorithm>

using T = TamselParameterSet;
using K = TamselParamKind;

namespace {

// Choice, Tick and Number fill only the members their kind uses and leave the rest null; IsChoice
// and SetDefaults tell rows apart by which pointers are set.
constexpr TamselParameter Choice(int id, const char* name, K kind, const char* prompt,
                                 int T::*index, wxArrayString T::*choices,
                                 wxArrayString T::*values, int def)
{
    return {id, name, kind, prompt, index, nullptr, nullptr, choices, values, def, ""};
}

constexpr TamselParameter Tick(int id, const char* name, const char* prompt, bool T::*tick, bool def)
{
    // A tick's default is stored as 1 or 0 in defaultValue, the same field the other kinds use.
    return {id, name, K::TickBox, prompt, nullptr, tick, nullptr, nullptr, nullptr, def ? 1 : 0, ""};
}

constexpr TamselParameter Number(int id, const char* name, K kind, const char* prompt, int T::*value, int def)
{
    return {id, name, kind, prompt, value, nullptr, nullptr, nullptr, nullptr, def, ""};
}

// A choice list: the fixed items ('|'-separated), then the numbers from..to when from <= to.
struct ChoiceList
{
    wxArrayString T::*list;
    const char* items;
    int from;
    int to;
};

// Each list is filled with its items first, then its numbers, and rows with from 1 and to 0 add no
// numbers. For example, APB_SDEPTH gets "2" to "16", 15 entries, and ZRWIDTH gets "Disabled"
// followed by "1" to "16".
const ChoiceList kChoiceLists[] = {
    {&T::mAPB_DWIDTHChoices, "8|16|32", 1, 0},
    {&T::mAPB_SDEPTHChoices, "", 2, 16},
    {&T::mAPB_AWIDTHChoices, "256 locations|512 locations|1k locations|2k locations|4k locations|"
                             "8k locations|16k locations|32k locations|64k locations", 1, 0},
    {&T::mAPB_AWIDTHEnumValues, "", 8, 16},
    {&T::mICWIDTHChoices, "8|16|32|64|128|256|512|1024|2048|4096|8192|16384|32768|65536", 1, 0},
    {&T::mICWIDTHEnumValues, "", 3, 16},
    {&T::mZRWIDTHChoices, "Disabled", 1, 16},
    {&T::mIIWIDTHChoices, "", 1, 32},
    {&T::mIFWIDTHChoices, "", 0, 28},
    {&T::mIOWIDTHChoices, "", 1, 32},
    {&T::mSTWIDTHChoices, "2|4|8|16|32|64|128|256", 1, 0},
    {&T::mSTWIDTHEnumValues, "", 1, 8},
    {&T::mINITWIDTHChoices, "Not in Use", 10, 16},
    {&T::mINITWIDTHEnumValues, "", 9, 16},
    {&T::mINSMODEChoices, "Hard (FPGA Logic Elements)|Soft (FPGA RAM)|NVM", 1, 0},
    {&T::mIMEM_APB_ACCESSChoices, "None|Read Only|Read/Write", 1, 0},
    {&T::mIMEM_APB_ACCESSEnumValues, "0|1|2", 1, 0},
    {&T::mEN_DATAMChoices, "Accumulator Only|Immediate Only|Accumulator and Immediate|Instruction Dependent", 1, 0},
    {&T::mEN_INTChoices, "Disabled|Active High|Active Low", 1, 0},
    {&T::mEN_MULTChoices, "Not Implemented|Half-Width Multiplier|Returns Bottom Half|Returns Top Half", 1, 0},
    {&T::mTESTBENCHChoices, "None|User", 1, 0},
    {&T::mTESTBENCHEnumValues, "None|User", 1, 0},
};

// The unique string's default, until SyncHostParameters replaces it.
const char kDefaultUniqString[] = "Some_Module";

} // namespace

// Table order sets the order of controls within a grid, of transfers, and of lines in both HDL
// texts. Choice defaults are indexes into their lists. For example, ICWIDTH's default 5 shows
// "256", and entry 5 of its values list, which Entries returns for a ListChoice, is "8".
const TamselParameter gTamselParameters[] = {
    Choice(2201, "APB_DWIDTH", K::DisplayChoice, "Data Bus Width :", &T::miAPB_DWIDTH, &T::mAPB_DWIDTHChoices, nullptr, 0),
    Choice(2202, "APB_SDEPTH", K::DisplayChoice, "Number of APB Slots :", &T::miAPB_SDEPTH, &T::mAPB_SDEPTHChoices, nullptr, 2),
    Choice(2203, "APB_AWIDTH", K::ListChoice, "APB Slot Size :", &T::miAPB_AWIDTH, &T::mAPB_AWIDTHChoices, &T::mAPB_AWIDTHEnumValues, 0),
    Choice(2204, "ICWIDTH", K::ListChoice, "Maximum Number of Instructions :", &T::miICWIDTH, &T::mICWIDTHChoices, &T::mICWIDTHEnumValues, 5),
    Choice(2205, "ZRWIDTH", K::IndexChoice, "Z Register Size (Bits) :", &T::miZRWIDTH, &T::mZRWIDTHChoices, nullptr, 0),
    Choice(2206, "IIWIDTH", K::DisplayChoice, "Number of I/O Inputs :", &T::miIIWIDTH, &T::mIIWIDTHChoices, nullptr, 3),
    Choice(2207, "IFWIDTH", K::DisplayChoice, "Number of I/O Flags :", &T::miIFWIDTH, &T::mIFWIDTHChoices, nullptr, 4),
    Choice(2208, "IOWIDTH", K::DisplayChoice, "Number of I/O Outputs :", &T::miIOWIDTH, &T::mIOWIDTHChoices, nullptr, 7),
    Choice(2209, "STWIDTH", K::ListChoice, "Stack Size :", &T::miSTWIDTH, &T::mSTWIDTHChoices, &T::mSTWIDTHEnumValues, 3),
    Choice(2210, "INITWIDTH", K::ListChoice, "Init/Config Address Width :", &T::miINITWIDTH, &T::mINITWIDTHChoices, &T::mINITWIDTHEnumValues, 2),
    Choice(2211, "INSMODE", K::IndexChoice, "Instruction Store :", &T::miINSMODE, &T::mINSMODEChoices, nullptr, 0),
    Choice(2212, "IMEM_APB_ACCESS", K::ListChoice, "Instruction Store APB Access :", &T::miIMEM_APB_ACCESS, &T::mIMEM_APB_ACCESSChoices, &T::mIMEM_APB_ACCESSEnumValues, 0),
    Tick(2213, "NRV_CALIBRATIONDATA", "Use Calibration NVM :", &T::mbNRV_CALIBRATIONDATA, false),
    Tick(2214, "EN_RAM", "Internal Data/Stack Memory :", &T::mbEN_RAM, true),
    Tick(2215, "EN_RAM_ECC", "ECC support on Internal Data/Stack Memory :", &T::mbEN_RAM_ECC, false),
    Tick(2216, "EN_ALURAM", "ALU Operations from Memory :", &T::mbEN_ALURAM, false),
    Tick(2217, "EN_INDIRECT", "APB Indirect Addressing :", &T::mbEN_INDIRECT, false),
    Choice(2218, "EN_DATAM", K::IndexChoice, "Supported Data Sources :", &T::miEN_DATAM, &T::mEN_DATAMChoices, nullptr, 2),
    Choice(2219, "EN_INT", K::IndexChoice, "Interrupt Support :", &T::miEN_INT, &T::mEN_INTChoices, nullptr, 0),
    Number(2220, "ISRADDR", K::Number, "ISR Address :", &T::miISRADDR, 0),
    Tick(2221, "EN_AND", "AND, BITCLR, BITTST :", &T::mbEN_AND, true),
    Tick(2222, "EN_XOR", "XOR, CMP :", &T::mbEN_XOR, true),
    Tick(2223, "EN_OR", "OR, BITSET :", &T::mbEN_OR, true),
    Tick(2224, "EN_ADD", "ADD, SUB, DEC, CMPLEQ :", &T::mbEN_ADD, true),
    Tick(2225, "EN_INC", "INC :", &T::mbEN_INC, true),
    Tick(2226, "EN_SHL", "SHL, ROL :", &T::mbEN_SHL, true),
    Tick(2227, "EN_SHR", "SHR, ROR :", &T::mbEN_SHR, true),
    Tick(2228, "EN_CALL", "CALL, RETURN, RETISR :", &T::mbEN_CALL, true),
    Tick(2229, "EN_PUSH", "PUSH, POP :", &T::mbEN_PUSH, true),
    Tick(2230, "EN_ACM", "APBWRT ACM :", &T::mbEN_ACM, false),
    Tick(2231, "EN_IOREAD", "IOREAD :", &T::mbEN_IOREAD, true),
    Tick(2232, "EN_IOWRT", "IOWRT :", &T::mbEN_IOWRT, true),
    Choice(2233, "EN_MULT", K::IndexChoice, "MULT :", &T::miEN_MULT, &T::mEN_MULTChoices, nullptr, 0),
    Number(2235, "UNIQ_STRING_LENGTH", K::HiddenNumber, "", &T::miUNIQ_STRING_LENGTH, 0),
    {2236, "UNIQ_STRING", K::HiddenString, "", nullptr, nullptr, &T::msUNIQ_STRING, nullptr, nullptr, 0, kDefaultUniqString},
    Number(2237, "TESTMODE", K::HiddenNumber, "", &T::miTESTMODE, 0),
    Number(2238, "FAMILY", K::HiddenNumber, "", &T::miFAMILY, 0),
    Number(2239, "ID", K::HiddenNumber, "", &T::miID, 0),
    Number(2240, "MAX_NVMDWIDTH", K::HiddenNumber, "", &T::miMAX_NVMDWIDTH, 32),
    Choice(2241, "TESTBENCH", K::StringChoice, "Testbench :", &T::miTESTBENCH, &T::mTESTBENCHChoices, &T::mTESTBENCHEnumValues, 1),
    Tick(2242, "DEBUG", "Verbose Simulation Log :", &T::mbDEBUG, true),
};

bool TamselParameter::IsChoice() const
{
    // A row is a choice exactly when it has a choices list, which numbers, ticks and the hidden
    // string lack.
    return choices != nullptr;
}

bool TamselParameter::IsHidden() const
{
    return kind == K::HiddenNumber || kind == K::HiddenString;
}

ChoiceValues TamselParameter::Entries(const TamselParameterSet& set) const
{
    // An IndexChoice's entries come from the count of its texts alone, not from the texts
    // themselves.
    if (kind == K::IndexChoice)
        return ChoiceValues::Indexes(static_cast<int>((set.*choices).size()));
    // Other choices use their values list when they have one, otherwise the shown texts.
    // DisplayChoice rows have no values list, so APB_DWIDTH goes out as "8", "16" or "32".
    return set.*(values ? values : choices);
}

wxString TamselParameter::UnlistedProblem(const TamselParameterSet& set) const
{
    if (kind == K::Number || kind == K::HiddenNumber)
        return set.mUnlistedChoices.NumberProblem(name);
    if (kind == K::TickBox)
        return set.mUnlistedChoices.TickProblem(name);
    // Only the hidden string reaches this return, as the one kind that is neither number, tick nor
    // choice.
    if (!IsChoice())
        return wxString();
    return set.mUnlistedChoices.Problem(name, set.*index, Entries(set));
}

wxString TamselParameter::HdlValue(const TamselParameterSet& set) const
{
    switch (kind)
    {
    case K::DisplayChoice:
    case K::ListChoice:
    case K::IndexChoice:
    case K::StringChoice:
        // A value that matched no entry goes out as it came.
        return set.mUnlistedChoices.Text(name, set.*index, Entries(set));
    case K::TickBox:
        // Ticks always go out as "1" or "0".
        return set.*tick ? "1" : "0";
    case K::HiddenString:
        return set.*text;
    case K::Number:
    case K::HiddenNumber:
        break;
    }
    // Number kinds break out of the switch to here, and so does any kind the switch does not list.
    return set.mUnlistedChoices.NumberText(name, set.*index);
}

const TamselParameter* FindTamselParameter(const wxString& name)
{
    // A linear scan that returns the first row whose name matches.
    for (const TamselParameter& p : gTamselParameters)
    {
        if (name == p.name)
            return &p;
    }
    return nullptr;
}

const TamselParameter* FindTamselParameterById(int id)
{
    for (const TamselParameter& p : gTamselParameters)
    {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

int ChoiceValueInt(const wxArrayString& list, int index)
{
    // The unsigned cast turns a negative index into a large one, so both -1 and any index past the
    // end give 0.
    if (static_cast<unsigned>(index) >= list.size())
        return 0;
    return AtoiText(list[index]);
}

TamselParameterSet::TamselParameterSet()
{
    for (const ChoiceList& c : kChoiceLists)
    {
        wxArrayString& list = this->*c.list;
        // An empty items string leaves the list holding only the numbers; a non-empty one is split
        // and assigned, replacing the list's contents.
        if (*c.items)
            list = wxSplit(c.items, '|', '\0');
        for (int n = c.from; n <= c.to; ++n)
            list.Add(wxString::Format("%d", n));
    }
    SetDefaults();
}

void TamselParameterSet::SetDefaults()
{
    // Clearing mUnlistedChoices drops every kept text, so afterwards each value is its table
    // default.
    mUnlistedChoices.Clear();
    for (const TamselParameter& p : gTamselParameters)
    {
        // The row's pointers pick the member: tick first, then text, otherwise the int index that
        // numbers and choices share.
        if (p.tick)
            this->*p.tick = p.defaultValue != 0;
        else if (p.text)
            this->*p.text = p.defaultText;
        else
            this->*p.index = p.defaultValue;
    }
}

namespace {

bool IsStringKind(K kind)
{
    return kind == K::StringChoice || kind == K::HiddenString;
}

// A whole number as a literal that every VHDL tool takes (VhdlIntegerText); any other text,
// one kept as it came, as it is.
wxString VhdlIntegerValue(const wxString& value)
{
    int number = 0;
    // For example, "42" is read as a whole number and rewritten by VhdlIntegerText, while a kept
    // text such as "abc" goes into the line unchanged.
    return ReadWholeNumber(value, number) ? Latin1ToWx(VhdlIntegerText(number)) : value;
}

} // namespace

wxString TamselParameterSet::VhdlParameterText() const
{
    wxString text;
    for (const TamselParameter& p : gTamselParameters)
    {
        const wxString value = p.HdlValue(*this);
        // Names are padded to 20 columns so the following text lines up.
        text += wxString::Format("  constant %-20s", p.name);
        if (IsStringKind(p.kind))
        {
            // The unique string's length takes a field of two, so the line keeps its shape
            // for one- and two-digit names.
            const int length = static_cast<int>(value.length());
            // For example, a UNIQ_STRING of "Ab" gives "string( 1 to 2  )" and a twelve-character
            // one gives "string( 1 to 12 )". The choice TESTBENCH uses plain "%d", so "User" gives
            // "string( 1 to 4 )".
            const wxString field = wxString::Format(p.kind == K::HiddenString ? "%-2d" : "%d", length);
            // Appended piece by piece: a value from outside may be long.
            text += " : string( 1 to ";
            text += field;
            text += " ) := \"";
            text += value;
            text += "\";\n";
        }
        else
            text += " : integer := " + VhdlIntegerValue(value) + ";\n";
    }
    text += "\n";
    return text;
}

wxString TamselParameterSet::VerilogParameterText() const
{
    wxString text;
    for (const TamselParameter& p : gTamselParameters)
    {
        const wxString value = p.HdlValue(*this);
        text += wxString::Format("  parameter %-20s = ", p.name);
        // Verilog quotes only the string kinds; integers, including kept unlisted texts, go out
        // bare.
        const char* quote = IsStringKind(p.kind) ? "\"" : "";
        text += quote;
        text += value;
        text += quote;
        text += ";\n";
    }
    text += "\n";
    return text;
}

wxString TamselParameterSet::FirstUnlistedProblem() const
{
    // Table order decides which problem comes first; an empty result means no row has a problem.
    for (const TamselParameter& p : gTamselParameters)
    {
        const wxString problem = p.UnlistedProblem(*this);
        if (!problem.empty())
            return problem;
    }
    return wxString();
}

void TamselParameterSet::TransferParameters(Shuttle& S)
{
    for (const TamselParameter& p : gTamselParameters)
    {
        switch (p.kind)
        {
        case K::DisplayChoice:
        case K::ListChoice:
        case K::IndexChoice:
        case K::StringChoice:
            // Choice rows pass the same entries that HdlValue uses, so a stored value is matched
            // against the list used for HDL output.
            mUnlistedChoices.Transfer(S, p.name, this->*p.index, p.defaultValue, p.Entries(*this));
            break;
        case K::TickBox:
            mUnlistedChoices.TransferTick(S, p.name, this->*p.tick, p.defaultValue != 0);
            break;
        case K::HiddenString:
            // The hidden string goes straight through the Shuttle, with no unlisted tracking.
            S.TransferString(p.name, this->*p.text, p.defaultText);
            break;
        case K::Number:
        case K::HiddenNumber:
            mUnlistedChoices.TransferNumber(S, p.name, this->*p.index, p.defaultValue);
            break;
        }
    }
}

void TamselParameterSet::SyncHostParameters(const HostParameterLookup& param)
{
    // A text that is no whole number leaves 0; the command line's check tells it.
    miFAMILY = 0;
    ReadWholeNumber(param("FamilyInteger"), miFAMILY);
    // The unique name without its last character (the host's names end in "_"); an empty
    // name gives an empty string rather than a negative length.
    const wxString uniqueName = param("UniqueName");
    // For example, "Core_" has length 5, which gives 4 and the string "Core".
    miUNIQ_STRING_LENGTH = std::max(0, static_cast<int>(uniqueName.length()) - 1);
    msUNIQ_STRING = uniqueName.Left(static_cast<size_t>(miUNIQ_STRING_LENGTH));
    // Only a die name starting with "AMB090" gives 16; any other, an empty one included, gives 32,
    // the table default.
    miMAX_NVMDWIDTH = param("Die").StartsWith("AMB090") ? 16 : 32;
    // The derived numbers replace any text that came for them.
    for (const char* name : {"FAMILY", "UNIQ_STRING_LENGTH", "MAX_NVMDWIDTH"})
        mUnlistedChoices.Forget(name);
}

void TamselParameterSet::TransferParametersSynced(Shuttle& S, const HostParameterLookup& param)
{
    // The first sync means a transfer that writes values out sends the derived ones; the second
    // replaces whatever a transfer that reads values in stored in those members.
    SyncHostParameters(param);
    TransferParameters(S);
    SyncHostParameters(param);
}
