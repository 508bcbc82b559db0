#pragma once
// The HDL module texts that generation fills: the instruction store and the ACM lookup
// table of the core, each in Verilog and VHDL, built into the program from Rtl/.

#include <wx/string.h>

// Selectors of TemplateRtlText.
enum TemplateRtlSelect
{
    kTemplateVerilogInstructions = 0,
    kTemplateVhdlInstructions = 1,
    kTemplateVerilogAcmTable = 2,
    kTemplateVhdlAcmTable = 3,
};

// A fresh copy of the selected text: whole lines, each ended by "\n", the last one empty.
// Any other selector gives "". Reads no state; the generation driver's TemplateRtl
// forwards here.
wxString TemplateRtlText(int iSelect);
