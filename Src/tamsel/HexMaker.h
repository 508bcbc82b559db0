#pragma once
// Byte-stream memory images made from the hex text (one line per instruction word, its bytes
// most significant first as two hex digits separated by blanks). A maker is fed one 32-bit
// value at a time, least significant byte first, and serves one image.
//
//   IntelHexMaker  Intel HEX data records of 16 bytes; an extended linear address record
//                  before every 64 KiB, so images above 64 KiB keep their addresses; the
//                  end-of-file record closes an image that holds data
//   NvmHexMaker    flash simulation image: 16 bytes a line, an address line every 128 bytes
//   CeeHexMaker    C array body: one 32-bit value a line, bytes in the order pushed

#include <cstdint>
#include <string>
#include <vector>

class HexMaker
{
public:
    virtual ~HexMaker() = default;

    // Appends the value's four bytes, least significant first; writes a line when full.
    void Push(uint32_t value);
    // The image so far, with whatever the format needs to close it.
    virtual std::string GetText() = 0;

protected:
    // lineFill: the fill of mBytes at which a line is written; startFill: the fill after it.
    HexMaker(int lineFill, int startFill);
    virtual void FlushLine() = 0;

    std::string msImage;
    uint8_t mBytes[24] = {};
    uint32_t miByteAddress = 0; // data bytes already written
    int miFill;                 // bytes in mBytes
    const int miLineFill;
    const int miStartFill;
};

class IntelHexMaker : public HexMaker
{
public:
    IntelHexMaker();
    std::string GetText() override;

private:
    void FlushLine() override;
    // ":", the record's bytes and their checksum as hex digits, a line feed.
    void AppendRecord(const uint8_t* record, int length);

    uint32_t miUpperAddress = 0; // the upper 16 address bits the reader holds
};

class NvmHexMaker : public HexMaker
{
public:
    NvmHexMaker();
    std::string GetText() override;
    // Bits 0 to 8 stay, the higher bits move one place up: bit 9 is always 0.
    static uint32_t PageAddress(uint32_t address);

private:
    void FlushLine() override;
};

class CeeHexMaker : public HexMaker
{
public:
    CeeHexMaker();
    std::string GetText() override;

private:
    void FlushLine() override;
};

// The words of a hex text: its lines without blanks, empty lines left out.
std::vector<std::string> HexTextWords(const std::string& hexText);
// The value of the hex digits at the start of the text, up to the first other character;
// 0 when there are none.
uint64_t HexDigitsValue(const std::string& digits);
// The width in bits of the hex text's words, from its first line: each byte is two digits
// and a blank, the last without one. 0 for an empty text.
int HexTextWordBits(const std::string& hexText);

// The widest word a memory image takes: two 32-bit values.
constexpr int kMaxImageWordBits = 64;

// Feeds the maker every word of the hex text (words of widthBits bits: one value when that is
// at most 32, else the low 32 bits, then the rest) and returns its text; "" for words wider
// than kMaxImageWordBits.
std::string MakeHexImage(HexMaker& maker, int widthBits, const std::string& hexText);
