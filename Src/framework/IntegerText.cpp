/*
 * Turns text into integers through one scanner that records where the sign, digits and end fall, a
 * saturating magnitude and the wrapped low 32 bits; the readers convert wxString to Latin-1 bytes,
 * scan, then clamp or compare the result.
 */
#include "framework/IntegerText.h"

#include "framework/Latin1.h"

#include <algorithm>
#include <climits>

namespace {

bool IsBlank(char c)
{
    // Tab through carriage return covers tab, newline, vertical tab, form feed and carriage
    // return.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The value of the digit in the base; -1 for a character that is none.
int DigitValue(char c, int base)
{
    // Starting at base makes any other character fail the last test; in base 8, '8' yields 8,
    // which is not below 8, so -1.
    int value = base;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'A' && c <= 'Z')
        value = c - 'A' + 10;
    else if (c >= 'a' && c <= 'z')
        value = c - 'a' + 10;
    return value < base ? value : -1;
}

bool IsHexPrefix(std::string_view text, size_t at)
{
    // A hex digit must follow, so "0x" alone reads as the digit 0 with the scan stopping at 'x'.
    return at + 2 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X') &&
           DigitValue(text[at + 2], 16) >= 0;
}

} // namespace

int IntegerScan::ClampedInt() const
{
    return static_cast<int>(std::clamp<long long>(ClampedLongLong(), INT_MIN, INT_MAX));
}

long long IntegerScan::ClampedLongLong() const
{
    if (mbNegative)
        return mMagnitude >= static_cast<uint64_t>(LLONG_MAX) + 1 ? LLONG_MIN : -static_cast<long long>(mMagnitude);
    return mMagnitude > static_cast<uint64_t>(LLONG_MAX) ? LLONG_MAX : static_cast<long long>(mMagnitude);
}

IntegerScan ScanInteger(std::string_view text, int base)
{
    IntegerScan scan;
    size_t at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    scan.mSignAt = at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        scan.mbNegative = text[at++] == '-';
    if ((base == 0 || base == 16) && IsHexPrefix(text, at)) {
        base = 16;
        scan.mbPrefix = true;
        at += 2;
    } else if (base == 0) {
        base = at < text.size() && text[at] == '0' ? 8 : 10;
    }
    scan.mDigitsAt = at;
    uint64_t magnitude = 0;
    uint32_t low = 0;
    for (int digit; at < text.size() && (digit = DigitValue(text[at], base)) >= 0; ++at) {
        const uint64_t step = static_cast<uint64_t>(base);
        const uint64_t add = static_cast<uint64_t>(digit);
        // The test is magnitude*step+add > UINT64_MAX rearranged so that it cannot itself
        // overflow.
        magnitude = magnitude > (UINT64_MAX - add) / step ? UINT64_MAX : magnitude * step + add;
        // Wraps modulo 2^32, keeping the low bits exact at any length.
        low = low * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
    }
    scan.mEnd = at;
    scan.mMagnitude = magnitude;
    // Negation modulo 2^32 gives two's complement: "-1" becomes 0xFFFFFFFF.
    scan.mLowBits = scan.mbNegative ? 0u - low : low;
    return scan;
}

bool ReadWholeNumber(const wxString& text, int& number)
{
    // Read first, then compared with the number's own text: "+1", "01", " 1", "1x" and
    // "0x1" are no whole number, and a value outside int fails rather than clamps.
    const std::string bytes = WxToLatin1(text);
    const IntegerScan scan = ScanInteger(bytes, 10);
    if (!scan.HasDigits() || scan.mEnd != bytes.size())
        return false;
    const int value = scan.ClampedInt();
    if (wxString::Format("%i", value) != text)
        return false;
    number = value;
    return true;
}

int LeadingInt(std::string_view text)
{
    return ScanInteger(text, 10).ClampedInt();
}

int AtoiText(const wxString& text)
{
    return LeadingInt(WxToLatin1(text));
}

long long AtollText(const wxString& text)
{
    return ScanInteger(WxToLatin1(text), 10).ClampedLongLong();
}
