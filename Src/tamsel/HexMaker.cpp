/*
 * Writes memory images in three text formats from the hex text's words. MakeHexImage splits the
 * text into words, turns each into one or two 32-bit values and pushes them into a maker. Push
 * stores each value's four bytes in mBytes and calls the format's FlushLine once miFill reaches
 * miLineFill. GetText then flushes or pads what is left and returns msImage. The maker keeps
 * msImage, mBytes, miFill and miByteAddress from push to push, so each maker builds one image.
 */
#include "tamsel/HexMaker.h"

#include <cstdio>

namespace {

const int kIntelHeaderBytes = 4; // count, address high, address low, record type
// With the four header bytes this gives an Intel line fill of 20, within the 24 bytes of mBytes.
const int kIntelRecordData = 16;
const char kIntelEndOfFile[] = ":00000001FF\n";
const int kNvmLineBytes = 16;
const uint32_t kNvmPageBytes = 128;

void AppendHexByte(std::string& text, unsigned byte)
{
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", byte & 0xFF);
    text += digits;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

// The fill starts at startFill, so the Intel maker leaves mBytes[0..3] free for the record header
// that FlushLine writes there.
HexMaker::HexMaker(int lineFill, int startFill)
    : miFill(startFill), miLineFill(lineFill), miStartFill(startFill)
{
}

void HexMaker::Push(uint32_t value)
{
    // Each push adds 4 bytes, so the fills reach the line fills exactly: Intel goes 4, 8, …, 20,
    // NVM 4, …, 16 and C one push per line.
    for (int i = 0; i < 4; ++i)
        mBytes[miFill++] = static_cast<uint8_t>(value >> (8 * i));
    if (miFill >= miLineFill)
        FlushLine();
}

IntelHexMaker::IntelHexMaker() : HexMaker(kIntelHeaderBytes + kIntelRecordData, kIntelHeaderBytes)
{
}

std::string IntelHexMaker::GetText()
{
    // A fill above the header means data is waiting, so a short last record is written with fewer
    // than 16 data bytes.
    if (miFill > miStartFill)
        FlushLine();
    // An image without data stays empty, so that its file goes as before.
    return msImage.empty() ? msImage : msImage + kIntelEndOfFile;
}

void IntelHexMaker::FlushLine()
{
    // A 16-bit record address alone would wrap after 64 KiB and overwrite the image's start.
    const uint32_t upper = miByteAddress >> 16;
    // miUpperAddress starts at 0, so the first 64 KiB need no extended record; at byte address
    // 0x10000 the upper part is 1 and the record bytes are 02 00 00 04 00 01.
    if (upper != miUpperAddress) {
        const uint8_t extended[] = {2, 0, 0, 4, static_cast<uint8_t>(upper >> 8),
                                    static_cast<uint8_t>(upper)};
        AppendRecord(extended, sizeof extended);
        miUpperAddress = upper;
    }
    const int dataBytes = miFill - kIntelHeaderBytes;
    // The record address holds only the low 16 bits of the byte address; the upper bits travel in
    // the extended record.
    mBytes[0] = static_cast<uint8_t>(dataBytes);
    mBytes[1] = static_cast<uint8_t>(miByteAddress >> 8);
    mBytes[2] = static_cast<uint8_t>(miByteAddress);
    mBytes[3] = 0; // data
    AppendRecord(mBytes, miFill);
    miByteAddress += static_cast<uint32_t>(dataBytes);
    miFill = kIntelHeaderBytes;
}

void IntelHexMaker::AppendRecord(const uint8_t* record, int length)
{
    unsigned sum = 0;
    msImage += ':';
    for (int i = 0; i < length; ++i) {
        sum += record[i];
        AppendHexByte(msImage, record[i]);
    }
    // The checksum makes all bytes plus it sum to 0 modulo 256: for 00 00 00 01 the sum is 1,
    // giving FF; a sum of 0 gives 0x100, which AppendHexByte masks to 00.
    AppendHexByte(msImage, 0x100 - (sum & 0xFF));
    msImage += '\n';
}

NvmHexMaker::NvmHexMaker() : HexMaker(kNvmLineBytes, 0) {}

std::string NvmHexMaker::GetText()
{
    // Zero values are pushed until the last line is written and the address is a multiple of 128.
    // An image that got no push is already there and stays empty.
    while (miFill > 0 || miByteAddress % kNvmPageBytes != 0)
        Push(0);
    return msImage;
}

uint32_t NvmHexMaker::PageAddress(uint32_t address)
{
    // For example, 0x240 keeps 0x040 and moves 0x200 up to 0x400, giving 0x440.
    return (address & 0x1FF) | ((address & ~0x1FFu) << 1);
}

void NvmHexMaker::FlushLine()
{
    msImage += "000";
    // The bytes are written from the last one pushed to the first, so a line reads most
    // significant byte first.
    for (int i = kNvmLineBytes - 1; i >= 0; --i)
        AppendHexByte(msImage, mBytes[i]);
    msImage += '\n';
    miByteAddress += kNvmLineBytes;
    miFill = 0;
    if (miByteAddress % kNvmPageBytes == 0) {
        // After 128 bytes the byte address divided by 8 is 16, so the address line ends in 0010.
        char line[64];
        std::snprintf(line, sizeof line, "@000000000000000000000000000000%04x\n",
                      static_cast<unsigned>(PageAddress(miByteAddress / 8)));
        msImage += line;
    }
}

CeeHexMaker::CeeHexMaker() : HexMaker(4, 0) {}

std::string CeeHexMaker::GetText()
{
    return msImage;
}

void CeeHexMaker::FlushLine()
{
    msImage += "0x";
    // The bytes are written in the order they were pushed, least significant first.
    for (int i = 0; i < 4; ++i)
        AppendHexByte(msImage, mBytes[i]);
    msImage += ",\n";
    miByteAddress += 4;
    miFill = 0;
}

std::vector<std::string> HexTextWords(const std::string& hexText)
{
    std::vector<std::string> words;
    size_t start = 0;
    while (start < hexText.size()) {
        size_t end = hexText.find('\n', start);
        if (end == std::string::npos)
            end = hexText.size();
        // Empty lines are skipped, and a last line without a line feed still counts.
        if (end > start) {
            std::string word;
            for (size_t i = start; i < end; ++i)
                if (hexText[i] != ' ')
                    word += hexText[i];
            words.push_back(word);
        }
        start = end + 1;
    }
    return words;
}

uint64_t HexDigitsValue(const std::string& digits)
{
    uint64_t value = 0;
    // At most 16 digits are read, which fills 64 bits; the first character that is not a hex digit
    // ends the value.
    for (size_t i = 0; i < digits.size() && i < 16; ++i) {
        const int digit = HexDigit(digits[i]);
        if (digit < 0)
            break;
        value = value << 4 | static_cast<unsigned>(digit);
    }
    return value;
}

int HexTextWordBits(const std::string& hexText)
{
    const size_t end = hexText.find('\n');
    const size_t length = end == std::string::npos ? hexText.size() : end;
    // For example, "12 34 56" is 8 characters long: (8 + 1) / 3 * 8 gives 24 bits.
    return static_cast<int>((length + 1) / 3 * 8);
}

std::string MakeHexImage(HexMaker& maker, int widthBits, const std::string& hexText)
{
    if (widthBits > kMaxImageWordBits)
        return std::string();
    // The digit count rounds up, so 36 bits take 9 digits.
    const size_t digits = widthBits > 0 ? static_cast<size_t>(widthBits + 3) / 4 : 0;
    for (const std::string& word : HexTextWords(hexText)) {
        if (digits <= 8) {
            maker.Push(static_cast<uint32_t>(HexDigitsValue(word.substr(0, digits))));
        } else {
            // A wider word goes as two values: the up to 8 digits after the first high ones go
            // first, then the first high digits. A word too short to have a low part pushes 0 for
            // it.
            const size_t high = digits - 8;
            const std::string low = word.size() > high ? word.substr(high, 8) : std::string();
            maker.Push(static_cast<uint32_t>(HexDigitsValue(low)));
            maker.Push(static_cast<uint32_t>(HexDigitsValue(word.substr(0, high))));
        }
    }
    return maker.GetText();
}
