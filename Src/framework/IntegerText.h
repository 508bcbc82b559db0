#pragma once
// The one place where a text becomes an integer. Every integer reader of the program takes
// one of these policies:
//   strict (ReadWholeNumber): values from a host, a values file or the command line. The
//     text is the number exactly as "%i" writes it, within int; any other text fails, so
//     that it can be told and kept as it came.
//   as far as it goes (LeadingInt, AtoiText, AtollText): the rules' arithmetic, typed values
//     and shuttles, a TGI host's counts. The C library's way: white space, a sign, then
//     decimal digits up to the first other character, 0 without digits, clamped to the type.
//   ScanInteger, for readers that add rules of their own: TextUtils::ParseInt (any base, the
//     whole text), the ACM registers (decimal or hexadecimal as far as it goes, with a note
//     on what was read: ReadAcmNumber).

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <wx/string.h>

// What ScanInteger found.
struct IntegerScan
{
    size_t mSignAt = 0;      // after the leading white space: where the sign or number starts
    size_t mDigitsAt = 0;    // the first digit, after the sign and any "0x" prefix
    size_t mEnd = 0;         // after the last digit; mDigitsAt when there is none
    bool mbNegative = false;
    bool mbPrefix = false;   // the digits follow "0x"
    uint64_t mMagnitude = 0; // saturates at UINT64_MAX
    uint32_t mLowBits = 0;   // the value's low 32 bits (two's complement when negative)

    bool HasDigits() const { return mEnd > mDigitsAt; }
    int ClampedInt() const;
    long long ClampedLongLong() const;
};

// Leading white space (blank, tab to carriage return), an optional sign, then the digits of
// the base (2 to 36) as far as they go, at any length. Base 16 takes a "0x" prefix (either
// case) before a hexadecimal digit; base 0 chooses as the C library does ("0x" hexadecimal,
// a leading "0" octal, else decimal).
IntegerScan ScanInteger(std::string_view text, int base);

// Strict: true when text is a whole number exactly as "%i" writes it (an optional '-', no
// sign '+', blank or leading zero, not "-0") and fits an int; number then holds it.
bool ReadWholeNumber(const wxString& text, int& number);

// As far as it goes, clamped to the type.
int LeadingInt(std::string_view text);
int AtoiText(const wxString& text);
long long AtollText(const wxString& text);
