#pragma once
// The line generator that encodes each assembled line into a packed instruction word. It
// builds two texts from the last pass: the binary listing (msOutput: data, address, slot,
// sub and command fields, the word's bytes and the source) and the hex text (msHexText: one
// line per instruction word, bytes most significant first), from which every memory image
// is made. Hex-text line n is the word at address n.

#include "tamsel/InstructionEncoder.h"

#include <cstdint>
#include <functional>
#include <vector>
#include <wx/string.h>

class HexDumpGenerator : public InstructionEncoder
{
public:
    // Where Begin takes the current geometry from (the analysis recomputes it from the
    // parameters), when the texts are made; without a source the geometry stays as set.
    // Texts are outdated when an input they were made from has changed since: the geometry,
    // or the ACM table's image when the program includes the table.
    using GeometrySource = std::function<MemoryGeometry()>;
    // The ACM table's image text: lines "[XX]" (the row's byte in hex) for rows 0 up.
    using AcmImageSource = std::function<wxString()>;

    void Begin() override;
    void GenerateLine() override;
    void Finish() override;
    bool IsOutdated() const override;

    // The packed word of (data part, low word) for the geometry: its bytes most significant
    // first, each as two upper-case hex digits, separated by one blank.
    std::string PackWord(uint32_t dataPart, uint32_t lowWord) const;
    // The packed word as a number (bits above miInstructionBits are 0).
    uint64_t PackedWord(uint32_t dataPart, uint32_t lowWord) const;

    void SetGeometrySource(GeometrySource source);
    // Without a source (or with an empty one) every row of the table is 0.
    void SetAcmImageSource(AcmImageSource source);

    std::string msBytesHeader; // the "Bytes" column header, as wide as one word's bytes
    std::string msOutput;      // the listing
    std::string msHexText;

private:
    void AppendPackedWord(std::string& out, uint32_t dataPart, uint32_t lowWord) const;
    void AppendWord(uint32_t lowWord);
    void AppendAcmTable();

    GeometrySource mGeometrySource;
    AcmImageSource mAcmImageSource;
    bool mbAcmImageRead = false; // the texts hold the table's rows
    wxString msAcmImageRead;     // the image they were made from
};

// The words that an included ACM table takes after its keyword's own word.
constexpr int kAcmTableRows = 90;
// The table's row bytes from its image text: line n gives row n; missing rows are 0.
std::vector<uint8_t> AcmTableRows(const wxString& imageText);
