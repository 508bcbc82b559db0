#pragma once
// The core's 41 build parameters: their values, choice and value lists, defaults, the text
// that each contributes to the core's VHDL package or Verilog parameter list, and their
// transfer to and from shuttles. The core-parameter page derives from the set, so the
// values are reachable under their own names (miICWIDTH, mbEN_RAM, ...), while display-free
// code (analysis, generation, tests) takes a TamselParameterSet.

#include "framework/UnlistedChoices.h"

#include <functional>
#include <wx/arrstr.h>
#include <wx/string.h>

class Shuttle;

enum class TamselParamKind
{
    DisplayChoice, // HDL value: the display text at the index
    ListChoice,    // HDL value: the value-list entry at the index
    IndexChoice,   // HDL value: the index
    StringChoice,  // HDL value: the value-list entry at the index, as a string
    TickBox,       // HDL value: 1 or 0
    Number,        // a text box
    HiddenNumber,  // no control
    HiddenString,  // no control
};

// A command-line parameter by key, "" when absent.
using HostParameterLookup = std::function<wxString(const wxString& key)>;

class TamselParameterSet
{
public:
    TamselParameterSet();

    // Every value back to its default.
    void SetDefaults();

    // One line per parameter in id order, then an empty line.
    wxString VhdlParameterText() const;
    wxString VerilogParameterText() const;

    // The page's ShuttleExchange hook forwards to these.
    // Moves every parameter, in id order, to or from the shuttle under its name; in the
    // storing direction a name that the shuttle lacks resets the parameter to its default.
    void TransferParameters(Shuttle& S);
    // The hidden parameters derived from the command line: "FamilyInteger", "UniqueName", "Die".
    void SyncHostParameters(const HostParameterLookup& param);
    // An exchange in which the command line wins over stored values in either direction.
    void TransferParametersSynced(Shuttle& S, const HostParameterLookup& param);

    // The first parameter's, in id order, whose value from outside is none of its values
    // (TamselParameter::UnlistedProblem); "" when there is none.
    wxString FirstUnlistedProblem() const;

    // Choices whose value from outside matched none of their entries, numbers whose value
    // was no whole number and tick boxes whose value was none of "true", "1", "false" and
    // "0": kept as it came.
    UnlistedChoices mUnlistedChoices;

    // The lists, filled once by the constructor.
    wxArrayString mAPB_DWIDTHChoices;
    wxArrayString mAPB_SDEPTHChoices;
    wxArrayString mAPB_AWIDTHChoices;
    wxArrayString mAPB_AWIDTHEnumValues;
    wxArrayString mICWIDTHChoices;
    wxArrayString mICWIDTHEnumValues;
    wxArrayString mZRWIDTHChoices;
    wxArrayString mIIWIDTHChoices;
    wxArrayString mIFWIDTHChoices;
    wxArrayString mIOWIDTHChoices;
    wxArrayString mSTWIDTHChoices;
    wxArrayString mSTWIDTHEnumValues;
    wxArrayString mINITWIDTHChoices;
    wxArrayString mINITWIDTHEnumValues;
    wxArrayString mINSMODEChoices;
    wxArrayString mIMEM_APB_ACCESSChoices;
    wxArrayString mIMEM_APB_ACCESSEnumValues;
    wxArrayString mEN_DATAMChoices;
    wxArrayString mEN_INTChoices;
    wxArrayString mEN_MULTChoices;
    wxArrayString mTESTBENCHChoices;
    wxArrayString mTESTBENCHEnumValues;

    // The values, in id order: selection indexes of the choices, tick boxes, numbers.
    int miAPB_DWIDTH = 0;
    int miAPB_SDEPTH = 0;
    int miAPB_AWIDTH = 0;
    int miICWIDTH = 0;
    int miZRWIDTH = 0;
    int miIIWIDTH = 0;
    int miIFWIDTH = 0;
    int miIOWIDTH = 0;
    int miSTWIDTH = 0;
    int miINITWIDTH = 0;
    int miINSMODE = 0;
    int miIMEM_APB_ACCESS = 0;
    bool mbNRV_CALIBRATIONDATA = false;
    bool mbEN_RAM = false;
    bool mbEN_RAM_ECC = false;
    bool mbEN_ALURAM = false;
    bool mbEN_INDIRECT = false;
    int miEN_DATAM = 0;
    int miEN_INT = 0;
    int miISRADDR = 0;
    bool mbEN_AND = false;
    bool mbEN_XOR = false;
    bool mbEN_OR = false;
    bool mbEN_ADD = false;
    bool mbEN_INC = false;
    bool mbEN_SHL = false;
    bool mbEN_SHR = false;
    bool mbEN_CALL = false;
    bool mbEN_PUSH = false;
    bool mbEN_ACM = false;
    bool mbEN_IOREAD = false;
    bool mbEN_IOWRT = false;
    int miEN_MULT = 0;
    int miUNIQ_STRING_LENGTH = 0;
    wxString msUNIQ_STRING;
    int miTESTMODE = 0;
    int miFAMILY = 0;
    int miID = 0;
    int miMAX_NVMDWIDTH = 0;
    int miTESTBENCH = 0;
    bool mbDEBUG = false;
};

// One row of the parameter table: where the parameter's value and lists live in a set.
struct TamselParameter
{
    int id;                                        // the control id of the page
    const char* name;
    TamselParamKind kind;
    const char* prompt;                            // "" for the hidden ones
    int TamselParameterSet::*index;                // mi<NAME>: selection index or number
    bool TamselParameterSet::*tick;                // mb<NAME> of a tick box
    wxString TamselParameterSet::*text;            // ms<NAME> of the hidden string
    wxArrayString TamselParameterSet::*choices;    // display list of a choice
    wxArrayString TamselParameterSet::*values;     // value list of a list or string choice
    int defaultValue;                              // index, number, or 1/0 for a tick box
    const char* defaultText;                       // default of the hidden string

    bool IsChoice() const;
    bool IsHidden() const;
    // The values a choice's exchanges look its text up in: the value list where there is
    // one, the indexes for an index choice.
    ChoiceValues Entries(const TamselParameterSet& set) const;
    // "" when the value is one of the parameter's entries, a number's value is a whole
    // number, or a tick box's value was one of its four texts (or it is none of these kinds);
    // else the validation message that names the value.
    wxString UnlistedProblem(const TamselParameterSet& set) const;
    // The parameter's value as its HDL line and its exchanges write it.
    wxString HdlValue(const TamselParameterSet& set) const;
};

// The 41 parameters in id order.
constexpr int kTamselParameterCount = 41;
extern const TamselParameter gTamselParameters[kTamselParameterCount];
// The row of a name or a control id; nullptr when there is none.
const TamselParameter* FindTamselParameter(const wxString& name);
const TamselParameter* FindTamselParameterById(int id);

// The leading integer of the list's entry at the index; 0 when the index is outside the list.
int ChoiceValueInt(const wxArrayString& list, int index);
