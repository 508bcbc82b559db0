/*
 * Turns the hex text of an assembly into memory images and removes images left by earlier
 * parameters. WriteMemoryImages cuts each hex word into 9-bit columns through BlockImage. It
 * writes each image through the writer and records its name. Only then does it ask FindStaleImages
 * for the optional images of the unique name that this run did not write, and deletes each one by
 * writing empty text. OptionalImages holds those candidate names, judged against the largest
 * possible RAM store. FindStaleImages lists the folder through it, or looks up each name it gives
 * where the folder cannot be listed.
 */
#include "tamsel/MemoryImages.h"

#include "framework/EnvironmentVariables.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "tamsel/AssemblerAnalysis.h"
#include "tamsel/HexMaker.h"
#include "tamsel/MemoryGeometry.h"
#include "tamsel/OutputFiles.h"

#include <algorithm>
#include <iterator>

namespace {

// Compared with parameters.miTESTBENCH to decide whether the simulation-only images are written.
const int kTestbenchUser = 1; // the TESTBENCH selection "User"

// What the images that FindStaleImages looks for are, as a failure of their folder names them.
const char kEarlierImages[] = "the images of earlier parameters";

// The block image of words [first, end) of the hex text's words (see FormatRamBlockImage).
std::string BlockImage(const std::vector<std::string>& words, size_t first, size_t end,
                       int firstBit, int bitCount, int depth)
{
    // bitCount is held to 0..32 so that the mask shift stays in range. The digits read are those
    // covering bits firstBit to last, counted from the word's most significant end. Example:
    // firstBit 5 and bitCount 9 give last 13, firstDigit 1 and 3 digits (bits 4 to 15); shift 2
    // drops bits 14 and 15, and the mask drops bit 4.
    bitCount = std::max(0, std::min(bitCount, 32));
    const int last = firstBit + bitCount - 1;
    const int firstDigit = std::max(firstBit / 4, 0);
    const int digits = last / 4 - firstDigit + 1;
    const int shift = 3 - last % 4;
    // Zero bits give a mask of 0 instead of a shift by 32. Up to 9 digits are read (32 bits plus a
    // shift of up to 3), so the value needs 64 bits.
    const uint64_t mask = bitCount ? 0xFFFFFFFFu >> (32 - bitCount) : 0;

    std::string image;
    for (size_t i = first; i < end; ++i) {
        const std::string& word = words[i];
        uint64_t value = 0;
        // A first digit beyond the word's digits reads as 0. A negative firstBit clamps the first
        // digit to 0, so bits above the word come out 0. Example: firstBit -4 with bitCount 9
        // reads digits 0 and 1 and shifts by 3, which leaves only the word's top 5 bits.
        if (digits > 0 && static_cast<size_t>(firstDigit) < word.size())
            value = (HexDigitsValue(word.substr(firstDigit, digits)) >> shift) & mask;
        image += FormatBits(value, bitCount);
    }
    // A short or empty range still fills all depth lines of the block with zeros.
    for (int line = static_cast<int>(end - first); line < depth; ++line)
        image += FormatBits(0, bitCount);
    return image;
}

// The images that a run for the unique name may leave out and that this run did not write:
// the RAM blocks of the largest store, the joined RAM image and the NVM images.
class OptionalImages
{
public:
    // The written names are sorted once here so that IsWritten can binary-search them for every
    // candidate.
    OptionalImages(const wxString& uniqueName, const std::vector<wxString>& written)
        : msUnique(WxToLatin1(uniqueName)),
          mOthers{WxToLatin1(RamFileName(uniqueName)), WxToLatin1(NvmHexFileName(uniqueName)),
                  WxToLatin1(NvmMemFileName(uniqueName))}
    {
        for (const wxString& name : written)
            mWritten.push_back(WxToLatin1(name));
        std::sort(mWritten.begin(), mWritten.end());
    }

    // Whether the name (bytes) is one of them: read back, for a folder's listing.
    bool Takes(const char* name) const
    {
        // Block names are checked against the largest store, so a block left by any earlier,
        // larger geometry still counts.
        const bool image = std::find(std::begin(mOthers), std::end(mOthers), name) != std::end(mOthers) ||
                           IsRamBlockFileName(name, msUnique, Largest());
        return image && !IsWritten(name);
    }

    // Every one of their names (bytes), for a folder that cannot be listed.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names(std::begin(mOthers), std::end(mOthers));
        const wxString unique = Latin1ToWx(msUnique);
        // Every row and column of the largest store, so that the look-up covers whatever geometry
        // wrote the old blocks.
        for (int row = 0; row < Largest().miBlockRows; ++row)
            for (int column = 0; column < Largest().miBlockColumns; ++column)
                names.push_back(WxToLatin1(RamBlockFileName(unique, row, column)));
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end()); // two blocks may share a name
        names.erase(std::remove_if(names.begin(), names.end(),
                                   [this](const std::string& name) { return IsWritten(name); }),
                    names.end());
        return names;
    }

private:
    bool IsWritten(const std::string& name) const
    {
        return std::binary_search(mWritten.begin(), mWritten.end(), name);
    }

    static const MemoryGeometry& Largest()
    {
        // Computed once on first use and shared by every instance.
        static const MemoryGeometry largest = LargestRamGeometry();
        return largest;
    }

    std::string msUnique;
    std::string mOthers[3];
    std::vector<std::string> mWritten; // sorted
};

} // namespace

StaleImages FindStaleImages(const wxString& folder, const wxString& uniqueName, const std::vector<wxString>& written)
{
    const OptionalImages optional(uniqueName, written);
    // An empty name gives the folder with a trailing '/', or "" for an empty folder (the current
    // one). Its %NAME% variables are expanded the same way WriteOrDeleteOutputBytes expands its
    // paths.
    const wxString path = ExpandPercentVariables(OutputFilePath(folder, wxString()));
    RegularFiles found;
    // Listed wherever the folder can be read: names one by one only where it cannot.
    if (!ListRegularFiles(path, [&optional](const char* name) { return optional.Takes(name); }, found))
        found = LookUpRegularFiles(path, optional.Names());

    StaleImages stale;
    stale.mNames = std::move(found.mNames);
    std::sort(stale.mNames.begin(), stale.mNames.end());
    stale.mFailures = std::move(found.mFailures);
    // A failure with no name belongs to the folder, not to one file. It gets a readable name for
    // TellFileFailure, and the list is then sorted by name.
    for (LookUpFailure& failure : stale.mFailures)
        if (failure.msName.empty())
            failure.msName = kEarlierImages; // the folder's own failure
    std::sort(stale.mFailures.begin(), stale.mFailures.end(),
              [](const LookUpFailure& a, const LookUpFailure& b) { return a.msName < b.msName; });
    return stale;
}

std::string FormatBits(uint64_t value, int count)
{
    std::string text;
    // count is held to 64 because the value has no more bits, and a count of 0 or less gives only
    // the line feed. Example: value 5 with count 4 gives "0101\n".
    for (int bit = std::min(count, 64) - 1; bit >= 0; --bit)
        text += (value >> bit & 1) ? '1' : '0';
    return text + '\n';
}

std::string FormatRamBlockImage(int firstBit, int bitCount, int depth, const std::string& hexLines)
{
    const std::vector<std::string> words = HexTextWords(hexLines);
    return BlockImage(words, 0, words.size(), firstBit, bitCount, depth);
}

bool WriteMemoryImages(const wxString& hexText, const MemoryGeometry& geometry,
                       const MemoryImageSettings& settings, OutputFileWriter& writer)
{
    const std::string text = WxToLatin1(hexText);
    // The width is checked before anything is written, so a refused text leaves every file as it
    // was.
    const int wordBits = HexTextWordBits(text);
    if (wordBits > kMaxImageWordBits)
        return false;
    const wxString& folder = settings.msWorkDirectory;
    const wxString& unique = settings.msUniqueName;
    std::vector<wxString> written;
    // Every image goes through here so that its name joins written, which keeps FindStaleImages
    // from deleting it. An empty image asks the writer to delete the file.
    const auto write = [&](const wxString& name, const std::string& image, int flags) {
        written.push_back(name);
        writer.WriteOutputFile(folder, name, Latin1ToWx(image), flags);
    };

    if (geometry.miInsMode == kInsModeSoft) {
        const std::vector<std::string> words = HexTextWords(text);
        // Negative sizes count as 0 so that the size_t products below cannot wrap.
        const size_t depth = static_cast<size_t>(std::max(geometry.miWordsPerBlock, 0));
        // Words beyond the last block row have no place in the store.
        const bool whole = words.size() <= depth * static_cast<size_t>(std::max(geometry.miBlockRows, 0));
        // Example: with 512 words per block and 2 rows, 1100 words do not fit, so every RAM image
        // carries kFileIncomplete.
        const int flags = kFileSetSimulation | (whole ? 0 : kFileIncomplete);
        std::string all;
        for (int row = 0; row < geometry.miBlockRows; ++row) {
            // Row r takes words from r*depth, up to depth of them; rows past the program get an
            // empty range that is padded with zeros. Example: with 600 words and depth 512, row 0
            // takes words 0 to 512, and row 1 takes 512 to 600 plus 424 zero lines.
            const size_t first = std::min(words.size(), row * depth);
            const size_t end = std::min(words.size(), first + depth);
            for (int column = 0; column < geometry.miBlockColumns; ++column) {
                // Column 0 holds the lowest bits of the word.
                const std::string image =
                    BlockImage(words, first, end, wordBits - kRamBlockBits * (column + 1),
                               kRamBlockBits, geometry.miWordsPerBlock);
                // The joined image holds the blocks row by row, each row's columns in order, and
                // each block padded to full depth.
                all += image;
                if (settings.mbTestbench)
                    write(RamBlockFileName(unique, row, column), image, flags);
            }
        }
        // The joined RAM image is written with or without a testbench.
        write(RamFileName(unique), all, flags);
    }
    if (geometry.miInsMode == kInsModeNvm) {
        IntelHexMaker intelHex;
        // The Intel HEX image is written for every NVM store; the flash simulation image only with
        // a testbench.
        write(NvmHexFileName(unique), MakeHexImage(intelHex, wordBits, text), kFileSetOther);
        if (settings.mbTestbench) {
            NvmHexMaker nvm;
            write(NvmMemFileName(unique), MakeHexImage(nvm, wordBits, text), kFileSetSimulation);
        }
    }
    CeeHexMaker cee;
    // The C array body is written for every store kind.
    write(CArrayFileName(unique), MakeHexImage(cee, wordBits, text), kFileSetOther);
    // Images left from earlier parameters would pass for this run's.
    const StaleImages stale = FindStaleImages(folder, unique, written);
    // This runs after every write so that written is complete. Each stale name is deleted by
    // writing empty text.
    for (const wxString& name : stale.mNames)
        writer.WriteOutputFile(folder, name, wxString(), kFileSetSimulation);
    // Each name that could not be looked up is reported as a failed deletion; the other stale
    // images are still deleted.
    for (const LookUpFailure& failure : stale.mFailures)
        writer.TellFileFailure(failure.msName, true, failure.msReason);
    // Returns true even when some stale images could not be looked up.
    return true;
}

bool WriteMemoryImages(AssemblerAnalysis& analysis, const TamselParameterSet& parameters,
                       const HostParameterLookup& commandLine, OutputFileWriter& writer)
{
    // This must come first, because it recomputes the geometry that analysis passes as a
    // MemoryGeometry below.
    analysis.UpdateConstraints();
    MemoryImageSettings settings;
    settings.mbTestbench = parameters.miTESTBENCH == kTestbenchUser;
    // Without a command line both names stay empty, and OutputFilePath then places the images in
    // the current folder.
    if (commandLine) {
        settings.msUniqueName = commandLine("UniqueName");
        settings.msWorkDirectory = commandLine("WorkDirectory");
    }
    return WriteMemoryImages(analysis.GetHexText(), analysis, settings, writer);
}
