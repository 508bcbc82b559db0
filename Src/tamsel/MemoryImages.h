#pragma once
// The memory images of a generation run, made from the hex text of the last assembly:
// for a RAM store one 9-bit image per RAM block and all of them joined, for an NVM store the
// Intel HEX image and the flash simulation image, and always the C array body.

#include "tamsel/TamselParameters.h"

#include <cstdint>
#include <string>
#include <vector>
#include <wx/string.h>

class AssemblerAnalysis;
struct MemoryGeometry;
class OutputFileWriter;

// Width of one RAM block in bits.
constexpr int kRamBlockBits = 9;

// count binary digits of the value, bit count-1 first, then a line feed; "\n" for count 0.
std::string FormatBits(uint64_t value, int count);

// One RAM block image: for each word of the hex lines, bitCount bits (1 to 32) starting at
// bit firstBit counted from the most significant end of the word's digits (negative: above
// the word, read as 0), as binary digits and a line feed; then lines of zeros up to depth.
std::string FormatRamBlockImage(int firstBit, int bitCount, int depth, const std::string& hexLines);

// What a generation run knows besides the hex text.
struct MemoryImageSettings
{
    bool mbTestbench = false; // TESTBENCH "User": the simulation images too
    wxString msUniqueName;
    wxString msWorkDirectory;
};

// The files in the folder that a run for the unique name could write as an image it may
// leave out (a RAM block of any store, the joined RAM image, an NVM image: only the exact
// names such a run makes) and that are not among written, sorted. Each name is looked up on
// its own, so that a folder which the user may search but not list is cleared as well. A name
// that cannot be looked up (for another reason than its absence) ends the search: error says
// why ("" when every name was looked up), and the names found until then come back.
std::vector<wxString> StaleImageNames(const wxString& folder, const wxString& uniqueName,
                                      const std::vector<wxString>& written, wxString& error);

// Writes the images that the store kind asks for through the writer (flags: simulation for
// the RAM and NVM simulation images, other for the Intel HEX image and the C array; an empty
// image deletes its file; RAM images too small for the program also carry kFileIncomplete),
// then deletes the unique name's images that these parameters do not write (StaleImageNames),
// and tells the writer when they could not all be looked for.
// Writes and deletes nothing and returns false when the words of the hex text are wider than
// an image takes.
bool WriteMemoryImages(const wxString& hexText, const MemoryGeometry& geometry,
                       const MemoryImageSettings& settings, OutputFileWriter& writer);

// The memory-image step of a generation run: rebuilds the analysis report (which recomputes
// the geometry from the analysis's parameters), then writes the images of the last assembly's
// hex text, packed for that geometry, with the parameters' TESTBENCH choice and the command
// line's "UniqueName" and "WorkDirectory".
bool WriteMemoryImages(AssemblerAnalysis& analysis, const TamselParameterSet& parameters,
                       const HostParameterLookup& commandLine, OutputFileWriter& writer);
