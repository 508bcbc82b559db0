#include "tamsel/HexDumpGenerator.h"

#include "framework/ByteFormat.h"
#include "tamsel/AssemblerMarkUp.h"

#include <wx/tokenzr.h>

namespace {

// The width of the data, address and field columns in front of the byte column.
const char kAcmRowLead[] = "                            | ";

// About how many bytes of listing a byte of source makes: the texts are reserved from the
// run's text, so that an ordinary program's grow without moving.
constexpr size_t kListingBytesPerSourceByte = 4;

// B - 1 zero bytes, each followed by a blank: the bytes above an ACM row's byte.
std::string ZeroBytes(int bytes)
{
    std::string text;
    for (int i = 1; i < bytes; ++i)
        text += "00 ";
    return text;
}

// The text with every from replaced by to.
std::string Replaced(std::string text, std::string_view from, std::string_view to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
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

void HexDumpGenerator::AppendPackedWord(std::string& out, uint32_t dataPart, uint32_t lowWord) const
{
    const uint64_t word = PackedWord(dataPart, lowWord);
    for (int byte = mGeometry.BytesPerWord() - 1; byte >= 0; --byte) {
        AppendHex(out, (word >> (8 * byte)) & 0xFF, 2);
        if (byte > 0)
            out += ' ';
    }
}

std::string HexDumpGenerator::PackWord(uint32_t dataPart, uint32_t lowWord) const
{
    std::string text;
    AppendPackedWord(text, dataPart, lowWord);
    return text;
}

// Before the first texts (the listing always has its head) there is nothing to outdate.
bool HexDumpGenerator::IsOutdated() const
{
    if (msOutput.empty())
        return false;
    if (mGeometrySource && mGeometrySource() != mGeometry)
        return true;
    return mbAcmImageRead && mAcmImageSource && mAcmImageSource() != msAcmImageRead;
}

void HexDumpGenerator::Finish()
{
    // A text that grew as it was made keeps no room beyond its end.
    msOutput.shrink_to_fit();
    msHexText.shrink_to_fit();
}

void HexDumpGenerator::Begin()
{
    msOutput.clear();
    msHexText.clear();
    mbAcmImageRead = false;
    msAcmImageRead.clear();
    if (mGeometrySource)
        mGeometry = mGeometrySource();
    const MemoryGeometry& g = mGeometry;
    msOutput.reserve(TextReserve(kListingBytesPerSourceByte));
    msHexText.reserve(TextReserve(1));
    msOutput += "Data Bits: ";
    AppendDecimal(msOutput, g.miDataBits, 2);
    msOutput += "\nAddr Bits: ";
    AppendDecimal(msOutput, g.miAddrBits, 2);
    msOutput += "\nSlot Bits: ";
    AppendDecimal(msOutput, g.miSlotBits, 2);
    msOutput += " (for ";
    AppendDecimal(msOutput, g.miSlots);
    msOutput += " slots)\n\n";
    const int bytes = g.BytesPerWord();
    msBytesHeader = "Bytes" + std::string(bytes * 3 > 5 ? bytes * 3 - 5 : 0, ' ');
    msOutput += "Data     Addr  Slot Sub Cmd | ";
    msOutput += Replaced(msBytesHeader, "Bytes       ", "Byte Stream ");
    msOutput += "| Assembler\n";
}

void HexDumpGenerator::GenerateLine()
{
    RtlGenerator::GenerateLine();
    const AssemblerMarkUp& line = *mpMarkUp;
    if (line.mbDefLine || !line.mbStatementLine)
        return;
    AppendWord(EncodeInstruction());
    // The keyword's own word (0) comes first, then the table, so that every word keeps the
    // address that the assembler gave it.
    if (line.mbIncludeLine)
        AppendAcmTable();
}

// "%08X %04X  %s %s %s | %s | %s\n": the data part, the address field, the slot, sub and
// command fields, the bytes (also the hex text's line) and the source.
void HexDumpGenerator::AppendWord(uint32_t lowWord)
{
    AppendHex(msOutput, miDataPart, 8);
    msOutput += ' ';
    AppendHex(msOutput, static_cast<uint32_t>(static_cast<int32_t>(lowWord) >> 10), 4);
    msOutput += "  ";
    AppendBitString(msOutput, static_cast<int>(lowWord >> 6), 4);
    msOutput += ' ';
    AppendBitString(msOutput, static_cast<int>(lowWord >> 3), 3);
    msOutput += ' ';
    AppendBitString(msOutput, static_cast<int>(lowWord), 3);
    msOutput += " | ";
    const size_t bytesStart = msOutput.size();
    AppendPackedWord(msOutput, miDataPart, lowWord);
    msHexText.append(msOutput, bytesStart, std::string::npos);
    msHexText += '\n';
    msOutput += " | ";
    msOutput += SourceText();
    msOutput += '\n';
}

void HexDumpGenerator::AppendAcmTable()
{
    msOutput += kAcmRowLead;
    msOutput += Replaced(msBytesHeader, "Bytes   ", "ACMTABLE");
    msOutput += "|\n";
    const std::string zeros = ZeroBytes(mGeometry.BytesPerWord());
    if (!mbAcmImageRead) {
        mbAcmImageRead = true;
        msAcmImageRead = mAcmImageSource ? mAcmImageSource() : wxString();
    }
    const std::vector<uint8_t> rows = AcmTableRows(msAcmImageRead);
    for (uint8_t row : rows) {
        msOutput += kAcmRowLead;
        msOutput += zeros;
        AppendHex(msOutput, row, 2);
        msOutput += " |\n";
        msHexText += zeros;
        AppendHex(msHexText, row, 2);
        msHexText += '\n';
    }
}
