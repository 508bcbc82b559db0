#pragma once
// The ACM lookup table: the analog configuration memory of the Lumisk analog-interface
// core in the same subsystem, read from the host over TGI. The result is twice the same
// table: case rows for the ACM-table module (VHDL or Verilog) and an image text of one
// "[XX]" line per ACM row for the hex dump.

#include <functional>
#include <string>

#include <wx/string.h>

// Number of rows of the ACM image (0 to 89): what an included ACM table reserves.
constexpr int kAcmImageRows = 90;

// Where the report of the subsystem's instances goes (HTML, replacing what was shown).
using AcmReportSink = std::function<void(const wxString& html)>;

// The id of the last subsystem instance whose VLNV name equals sName (exact), or "".
// Reports every instance to the sink unless the host lists none.
std::string ListSubsystemInstances(const std::string& sName, const AcmReportSink& report);

// The case rows for the language; image receives kAcmImageRows lines, rows 0 to 89 in
// order, "[00]" for every row the host does not set. Without a host the rows text is "acm";
// without a Lumisk instance it is empty. Notes go to notes (plain text, after the report): on
// a value that is not wholly a number (ReadAcmNumber), saying what it was read as, on a
// register value outside 0 to 255, whose row holds its low 8 bits, and on a choice value that
// is none of its entries 0 to 20, whose rows hold the bits of the entry its low 8 bits name
// (entry 0 when they name none).
wxString BuildAcmTable(bool bVhdl, bool bHasHost, wxString& image, const AcmReportSink& report,
                       const AcmReportSink& notes);

// The register parameter of an ACM row (64 to 89), or "".
wxString RtcRegisterName(int row);
std::string ToUpperText(const std::string& sText);
// The bits that a group's choice number adds to its quad's word; 0 outside the table.
unsigned AcmChoiceBits(int group, int choice);
// A parameter text read as a number.
struct AcmNumber
{
    unsigned miLowByte = 0; // the value's low 8 bits (two's complement when it is negative)
    bool mbFitsByte = true; // the value lies in 0 to 255
    bool mbWhole = false;   // the whole text is the number
    std::string msRead;     // the number that was read, "0" when none was ("12" of "12abc")
};
// As far as it goes (ScanInteger): hexadecimal when the text holds "0X" (case ignored), else
// decimal. Blanks and a sign may
// lead; the digits are read up to the first character that is none (after "0x" in
// hexadecimal), so "12abc" reads 12 and "abc" 0, at any length. A whole number is an
// optional sign and decimal digits, or "0x" and hexadecimal digits.
AcmNumber ReadAcmNumber(const std::string& sText);
