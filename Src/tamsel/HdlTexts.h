#pragma once
// The texts of the generated HDL and constraints files: the core's parameter package (VHDL)
// or parameter list (Verilog), the timing constraints, and the instruction-store and ACM
// lookup-table modules made from the built-in templates. Each takes its inputs as arguments
// (the unique name, the parameter values, the line generators' texts, the ACM rows), so
// nothing here reads a page, the command line or the assembler.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>
#include <wx/string.h>

class TamselParameterSet;

// The placeholder prefix of the templates' module names; generation replaces every
// occurrence by the unique name.
extern const char* const kUniquePlaceholder; // "NRV_UNIQUE_"

// Marker lines after which generation inserts its lines.
extern const char* const kDirectiveConstants; // "CCDirective Insert constants"
extern const char* const kDirectiveCode;      // "CCDirective Insert code"
extern const char* const kDirectiveAcm;       // "CCDirective Insert ACM"

// "coreparameters_tgi": a VHDL package of one constant per core parameter, or the Verilog
// list of parameters; both begin with an empty line.
wxString BuildCoreParametersTgi(bool vhdl, const TamselParameterSet& parameters,
                                const wxString& uniqueName);

// A name as one word that Tcl reads as that name: as it stands, or in braces where it holds a
// character that Tcl substitutes or ends a word at ("a$b_TAMSEL" as "{a$b_TAMSEL}").
wxString TclWord(const wxString& name);

// The two SDC lines, the second without a line feed. SDC files are read as Tcl: the component
// name goes in as a TclWord.
wxString BuildSdcText(const wxString& uniqueName);

// The text's non-empty lines, each ended by a line feed, with the insert and one line feed
// after every line that contains the marker (case-sensitive). Blank lines of the text are
// dropped; the insert is copied as it is.
wxString InsertAfterDirective(const wxString& text, const wxString& marker, const wxString& insert);
// The same on bytes (ISO-8859-1).
std::string InsertAfterDirectiveBytes(std::string_view text, std::string_view marker, std::string_view insert);

// A text handed out piece by piece, one call of `take` a piece, so that a long text made for
// one reader need not be held whole.
using TextPieces = std::function<void(const std::function<void(std::string_view piece)>& take)>;
// The text as one piece (it must outlive the pieces).
TextPieces WholeText(std::string_view text);
// The text that the pieces make, made at its final size: they are handed out twice, the first
// time to measure them.
std::string JoinedText(const TextPieces& pieces);

struct DirectiveInsert
{
    std::string_view mMarker;
    TextPieces mInsert;
};
// What InsertAfterDirectiveBytes makes of the text with each insert in turn, the later ones
// reading what the earlier ones inserted: made in one piece of its final size, as the inserts
// may be a whole long program's texts.
std::string InsertAfterDirectivesBytes(std::string_view text, std::initializer_list<DirectiveInsert> inserts);

// The line put after each place where the program includes the ACM table. The table's words
// live in the memory images, so the HDL store only notes the place, as a comment of the
// language.
wxString AcmPlaceLine(bool vhdl);

// The instruction-store module: the template with the unique name, the generator's label
// and symbol constants and its case statement over ADDRINT inserted; no empty line remains.
wxString BuildInstructionsRtl(bool vhdl, const wxString& uniqueName, const wxString& constants,
                              const wxString& code);
// The same on bytes: a long program's texts need not be converted, and its constants come in
// pieces.
std::string BuildInstructionsRtlBytes(bool vhdl, const wxString& uniqueName, const TextPieces& constants,
                                      std::string_view code);

// The ACM lookup-table module: the template with the unique name and the ACM rows inserted.
wxString BuildAcmTableRtl(bool vhdl, const wxString& uniqueName, const wxString& rows);

// The HDL names that the language's texts make of the unique name (the placeholder and the
// name characters after it in the parameter package and both modules), each once, in the
// order the texts first use them.
std::vector<wxString> HdlNamesOf(bool vhdl, const wxString& uniqueName);
