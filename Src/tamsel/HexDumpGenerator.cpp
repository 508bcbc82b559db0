#include "tamsel/HexDumpGenerator.h"

#include "tamsel/AssemblerMarkUp.h"

#include <wx/tokenzr.h>

namespace {

// The width of the data, address and field columns in front of the byte column.
const char kAcmRowLead[] = "                            | ";

// B - 1 zero bytes, each followed by a blank: the bytes above an ACM row's byte.
wxString ZeroBytes(int bytes)
{
    wxString text;
    for (int i = 1; i < bytes; ++i)
        text += "00 ";
    return text;
}

} // namespace

std::vector<uint8_t> AcmTableRows(const wxString& imageText)
{
    std::vector<uint8_t> rows(kAcmTableRows, 0);
    wxStringTokenizer lines(imageText, "\n", wxTOKEN_RET_EMPTY);
    for (size_t row = 0; row < rows.size() && lines.HasMoreTokens(); ++row) {
        unsigned long value = 0;
        if (!lines.GetNextToken().AfterFirst('[').BeforeFirst(']').ToULong(&value, 16))
            value = 0;
        rows[row] = static_cast<uint8_t>(value & 0xFF);
    }
    return rows;
}

void HexDumpGenerator::SetGeometrySource(GeometrySource source)
{
    mGeometrySource = std::move(source);
}

void HexDumpGenerator::SetAcmImageSource(AcmImageSource source)
{
    mAcmImageSource = std::move(source);
}

uint64_t HexDumpGenerator::PackedWord(uint32_t dataPart, uint32_t lowWord) const
{
    const auto mask = [](int bits) { return bits >= 64 ? ~0ull : (1ull << bits) - 1; };
    const int low = mGeometry.miSlotBits + 6;
    const int aw = mGeometry.miAddrBits;
    return (lowWord & mask(low)) | (((uint64_t{lowWord} >> 10) & mask(aw)) << low) |
           ((dataPart & mask(mGeometry.miDataBits)) << (low + aw));
}

wxString HexDumpGenerator::PackWord(uint32_t dataPart, uint32_t lowWord) const
{
    const uint64_t word = PackedWord(dataPart, lowWord);
    wxString text;
    for (int byte = mGeometry.BytesPerWord() - 1; byte >= 0; --byte) {
        if (!text.empty())
            text += ' ';
        text += wxString::Format("%02X", static_cast<unsigned>((word >> (8 * byte)) & 0xFF));
    }
    return text;
}

void HexDumpGenerator::Begin()
{
    msHexText.clear();
    if (mGeometrySource)
        mGeometry = mGeometrySource();
    const MemoryGeometry& g = mGeometry;
    msOutput += wxString::Format("Data Bits: %2i\nAddr Bits: %2i\nSlot Bits: %2i (for %i slots)\n\n",
                                 g.miDataBits, g.miAddrBits, g.miSlotBits, g.miSlots);
    const int bytes = g.BytesPerWord();
    msBytesHeader = "Bytes" + wxString(' ', bytes * 3 > 5 ? bytes * 3 - 5 : 0);
    wxString header = msBytesHeader;
    header.Replace("Bytes       ", "Byte Stream ");
    msOutput += "Data     Addr  Slot Sub Cmd | " + header + "| Assembler\n";
}

void HexDumpGenerator::GenerateLine()
{
    RtlGenerator::GenerateLine();
    const AssemblerMarkUp& line = *mpMarkUp;
    if (line.mbDefLine || !line.mbStatementLine)
        return;
    const wxString source = SourceText();
    AppendWord(EncodeInstruction(), source);
    // The keyword's own word (0) comes first, then the table, so that every word keeps the
    // address that the assembler gave it.
    if (line.mbIncludeLine)
        AppendAcmTable();
}

void HexDumpGenerator::AppendWord(uint32_t lowWord, const wxString& source)
{
    const wxString bytes = PackWord(miDataPart, lowWord);
    msOutput += wxString::Format("%08X %04X", miDataPart, static_cast<int32_t>(lowWord) >> 10);
    msOutput += wxString::Format("  %s %s %s | %s | %s\n", BitString(lowWord >> 6, 4),
                                 BitString(lowWord >> 3, 3), BitString(lowWord, 3), bytes, source);
    msHexText += bytes + "\n";
}

void HexDumpGenerator::AppendAcmTable()
{
    wxString header = msBytesHeader;
    header.Replace("Bytes   ", "ACMTABLE");
    msOutput += kAcmRowLead + header + "|\n";
    const wxString zeros = ZeroBytes(mGeometry.BytesPerWord());
    const std::vector<uint8_t> rows = AcmTableRows(mAcmImageSource ? mAcmImageSource() : wxString());
    for (uint8_t row : rows) {
        const wxString byte = wxString::Format("%02X", row);
        msOutput += kAcmRowLead + zeros + byte + " |\n";
        msHexText += zeros + byte + "\n";
    }
}
