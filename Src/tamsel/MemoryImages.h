#pragma once
// The memory images of a generation run, made from the hex text of the last assembly:
// for a RAM store one 9-bit image per RAM block and all of them joined, for an NVM store the
// Intel HEX image and the flash simulation image, and always the C array body.

#include "framework/FileIo.h"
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

// What the search for the images of earlier parameters found.
struct StaleImages
{
    std::vector<wxString> mNames;           // sorted
    std::vector<LookUpFailure> mFailures;   // by name; a folder that could not be searched is
                                            // named "the images of earlier parameters"
};

// The files in the folder that a run for the unique name could write as an image it may
// leave out (a RAM block of any store, the joined RAM image, an NVM image: only the exact
// names such a run makes) and that are not among written. Read from the folder's listing;
// a folder that cannot be listed but may be searched (mode 0333) is searched for each of
// those names (RegularFiles tells which names are no failure).
StaleImages FindStaleImages(const wxString& folder, const wxString& uniqueName, const std::vector<wxString>& written);

// Writes the images that the store kind asks for through the writer (flags: simulation for
// the RAM and NVM simulation images, other for the Intel HEX image and the C array; an empty
// image deletes its file; RAM images too small for the program also carry kFileIncomplete),
// then deletes the unique name's images that these parameters do not write (FindStaleImages),
// and tells the writer each name that could not be looked up, the search going on.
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
