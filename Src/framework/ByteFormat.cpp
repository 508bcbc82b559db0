/*
 * Implements the byte-text number formatters and the quarter-step growth of a text's room.
 */
#include "framework/ByteFormat.h"

#include <algorithm>
#include <charconv>

void AppendDecimal(std::string& out, long long value, int width)
{
    char digits[24];
    // Any long long fits in 24 characters, sign included, so the conversion never runs out of
    // room.
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    const int length = static_cast<int>(end.ptr - digits);
    if (width > length)
        out.append(static_cast<size_t>(width - length), ' ');
    out.append(digits, end.ptr);
}

void GrowByAQuarter(std::string& out, size_t size)
{
    // A fresh string takes the room asked for; a reserve on this one would double it.
    std::string grown;
    // Capacity 100 with 110 needed reserves 125; with 200 needed it reserves 200.
    grown.reserve(std::max(size, out.capacity() + out.capacity() / 4));
    grown += out;
    out.swap(grown);
}

void AppendHex(std::string& out, uint64_t value, int digits)
{
    static const char kDigits[] = "0123456789ABCDEF";
    char text[16];
    int length = 0;
    // The do-while writes at least one digit, so 0 gives "0"; digits fill from the buffer's end,
    // and 0x2A with 4 digits gives "002A".
    do {
        text[sizeof text - 1 - length++] = kDigits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    if (digits > length)
        out.append(static_cast<size_t>(digits - length), '0');
    out.append(text + sizeof text - length, static_cast<size_t>(length));
}
