/*
 * Escapes text for HTML and URLs through one table-driven loop, and gives the integer,
 * number-text, quoting and line-wrapping helpers the header declares. The three escapes share
 * InitEscapeTable, which marks the bytes any list may replace, and differ only in the replacement
 * list they pass to Escape. Quoted builds on OneLine and FormatThousands. WrapToWidth relies on
 * FittingLength's binary search, so each break calls the caller's measure about log2 of the line's
 * length times.
 */
#include "framework/TextUtils.h"
#include "framework/CharFuncs.h"
#include "framework/IntegerText.h"
#include "framework/Latin1.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <strings.h>

namespace {

// Entry 0 sends a byte to the escaping function's own list of replacements.
const unsigned char* InitEscapeTable()
{
    // Filled once, on the first call, by the static initializer below; later calls only return it.
    static unsigned char table[256];
    static const bool ready = [] {
        for (int i = 0; i < 256; ++i)
            table[i] = static_cast<unsigned char>(i);
        // Marks with 0 every byte that any of the three lists replaces; a marked byte that the
        // given list does not name, such as ' ' for HTML, is copied as it is.
        for (unsigned char special : {'&', '<', '>', '%', ' ', '.', ':', '\'', '"', '\r'})
            table[special] = 0;
        return true;
    }();
    (void)ready;
    return table;
}

struct Replacement {
    char ch;
    const char* text;
};

template <size_t N>
void Escape(wxString& out, const wxString& text, const Replacement (&list)[N])
{
    const unsigned char* table = InitEscapeTable();
    // Reserves a tenth more than the text, so a few replacements need no regrowth.
    out.reserve(out.length() + text.length() + text.length() / 10);
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const wxUint32 code = static_cast<wxUint32>((*it).GetValue());
        const Replacement* found = nullptr;
        // Only characters below 256 are looked up, and the list is scanned only for bytes the
        // table marks.
        if (code < 256 && table[code] == 0)
            for (const Replacement& r : list)
                if (static_cast<unsigned char>(r.ch) == code)
                    found = &r;
        if (found)
            out += found->text;
        else
            out += *it;
    }
}

const Replacement kHtml[] = {{'"', "&quot;"}, {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}};
const Replacement kUrlText[] = {{'%', "%25"}, {'&', "%26"}, {'<', "%3C"}, {'>', "%3E"}};
const Replacement kUrlPath[] = {{' ', "%20"}, {'%', "%25"}, {'.', "%2E"}, {':', "%3A"}};

const uint32_t kHashWords[8] = {0xFA156789, 0x12309876, 0x76587632, 0x91315121,
                                0xDC03AB05, 0x11223344, 0x87459123, 0x53867612};

} // namespace

void TextUtils::EscapeHtml(wxString& out, const wxString& text)
{
    Escape(out, text, kHtml);
}

wxString TextUtils::EscapeHtml(const wxString& text)
{
    wxString out;
    Escape(out, text, kHtml);
    return out;
}

void TextUtils::EscapeUrlText(wxString& out, const wxString& text)
{
    Escape(out, text, kUrlText);
}

wxString TextUtils::EscapeUrlText(const wxString& text)
{
    wxString out;
    Escape(out, text, kUrlText);
    return out;
}

void TextUtils::EscapeUrlPath(wxString& out, const wxString& text)
{
    // Unlike the other escapes, this one replaces out rather than appending to it.
    out.clear();
    Escape(out, text, kUrlPath);
}

int TextUtils::CeilDiv(int a, int b)
{
    // Widened so that a + b - 1 cannot overflow: CeilDiv(7, 2) is (7 + 1) / 2 = 4.
    return static_cast<int>((static_cast<long long>(a) + b - 1) / b);
}

int TextUtils::ClampInt(int lo, int x, int hi)
{
    return hi < x ? hi : (x < lo ? lo : x);
}

float TextUtils::ClampFloat(float lo, float x, float hi)
{
    return hi < x ? hi : (x < lo ? lo : x);
}

int TextUtils::PositiveMod(int a, int b)
{
    long long wide = a; // -INT_MIN must not overflow
    if (wide < 0)
        wide += static_cast<long long>(b) * (-wide / b + 1);
    return static_cast<int>(wide % b);
}

int TextUtils::FloorDiv(int a, int b)
{
    // For negative a, ~a is -a - 1, so the division truncates on the non-negative side: a = -7, b
    // = 2 gives ~(6 / 2) = ~3 = -4, the floor of -3.5.
    return a >= 0 ? a / b : ~(~a / b);
}

float TextUtils::Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

wxString TextUtils::FormatThousands(int value)
{
    // The magnitude is a long long so that INT_MIN negates.
    const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    wxString digits = wxString::Format("%lld", magnitude);
    // Commas go in from the right so earlier positions stay valid: "1234567" takes one at 4, then
    // at 1, giving "1,234,567".
    for (int pos = static_cast<int>(digits.length()) - 3; pos > 0; pos -= 3)
        digits.insert(static_cast<size_t>(pos), ",");
    return value < 0 ? "-" + digits : digits;
}

int TextUtils::HashInt(int a)
{
    const uint32_t u = static_cast<uint32_t>(a);
    // A multiply-add in unsigned arithmetic, which wraps modulo 2^32, then an XOR with the entry
    // of kHashWords chosen by the low three bits.
    return static_cast<int32_t>((u * 1664525u + 1013904223u) ^ kHashWords[u & 7]);
}

bool TextUtils::ParseInt(int& out, const wxString& text, int base, int signBit)
{
    if (base != 0 && (base < 2 || base > 36))
        return false;
    std::string bytes = WxToLatin1(text);
    // White space goes first, then one ';': "12; " parses, while "12 ;" leaves a blank that the
    // scan does not consume and fails.
    while (!bytes.empty() && (bytes.back() == ' ' || (bytes.back() >= '\t' && bytes.back() <= '\r')))
        bytes.pop_back();
    if (!bytes.empty() && bytes.back() == ';')
        bytes.pop_back();
    if (bytes.empty())
        return false;
    const IntegerScan scan = ScanInteger(bytes, base);
    // The scan must have found digits and consumed every remaining byte.
    if (!scan.HasDigits() || scan.mEnd != bytes.size())
        return false;
    // A long has 32 bits here whatever the platform: out-of-range texts clamp as strtol's do.
    const int value = scan.ClampedInt();
    uint32_t bits = static_cast<uint32_t>(value);
    // Sign extension from signBit: "0xFF" with signBit 7 has bit 7 set, so every bit from 7 up is
    // set, giving 0xFFFFFFFF, that is -1.
    if (value > 0 && signBit >= 0 && signBit < 32 && ((bits >> signBit) & 1u))
        bits |= ~0u << signBit;
    out = static_cast<int32_t>(bits);
    return true;
}

wxString TextUtils::FormatInt(int value, int base, int minDigits, int signBit)
{
    if (base < 2 || base > 36)
        return wxString();
    const bool minus = value < 0 && base == 10;
    uint32_t magnitude = static_cast<uint32_t>(value);
    // 0u - magnitude gives INT_MIN's magnitude too, as 2147483648. Otherwise a negative value
    // keeps only its low signBit + 1 bits: -1 in base 16 with signBit 7 is masked by (2 << 7) - 1
    // = 0xFF and gives "FF".
    if (minus)
        magnitude = 0u - magnitude;
    else if (value < 0 && signBit >= 0 && signBit < 31)
        magnitude &= (2u << signBit) - 1u;
    wxString digits;
    // Digits are put in front as they come, least significant first; the do-while writes "0" for
    // zero.
    do {
        const uint32_t digit = magnitude % static_cast<uint32_t>(base);
        digits.insert(0, 1, wxUniChar(digit < 10 ? '0' + digit : 'A' + digit - 10));
        magnitude /= static_cast<uint32_t>(base);
    } while (magnitude != 0);
    // Padding counts digits only, and the "-" comes before it: -5 in base 10 with minDigits 3
    // gives "-005".
    if (static_cast<int>(digits.length()) < minDigits)
        digits.insert(0, static_cast<size_t>(minDigits) - digits.length(), '0');
    return minus ? "-" + digits : digits;
}

std::string TextUtils::OneLine(const std::string& text)
{
    std::string out = text;
    for (char& c : out) {
        // Each byte that CharFuncs::IsControl reports is replaced in place, so the length is kept.
        if (CharFuncs::IsControl(static_cast<unsigned char>(c)))
            c = '?';
    }
    return out;
}

wxString TextUtils::OneLine(const wxString& text)
{
    return Latin1ToWx(OneLine(WxToLatin1(text)));
}

namespace {

// Quoted of a text of length characters from its start (at most kQuotedLength of them).
std::string QuotedStart(const std::string& start, size_t length)
{
    std::string shown = TextUtils::OneLine(start);
    if (length > TextUtils::kQuotedLength) {
        // FormatThousands takes an int, so a longer length is shown as INT_MAX.
        const int count = static_cast<int>(std::min<size_t>(length, INT_MAX));
        shown += "... (" + WxToLatin1(TextUtils::FormatThousands(count)) + " characters in all)";
    }
    return shown;
}

} // namespace

std::string TextUtils::Quoted(std::string_view text)
{
    // substr copies at most kQuotedLength characters, while size() still gives the full length for
    // the count.
    return QuotedStart(std::string(text.substr(0, kQuotedLength)), text.size());
}

wxString TextUtils::Quoted(const wxString& text)
{
    return Latin1ToWx(QuotedStart(WxToLatin1(text.substr(0, kQuotedLength)), text.length()));
}

int TextUtils::CompareNoCase(const wxString& a, const wxString& b)
{
    // Both sides are converted to Latin-1 bytes before comparing.
    return strcasecmp(WxToLatin1(a).c_str(), WxToLatin1(b).c_str());
}

int TextUtils::BitsNeeded(unsigned a)
{
    // A set top bit gives 0 rather than 32; otherwise each shift counts one digit: 5 (binary 101)
    // gives 3.
    if (a & 0x80000000u)
        return 0;
    int bits = 0;
    for (; a != 0; a >>= 1)
        ++bits;
    return bits;
}

namespace {
// The most characters at the start of text that fit within width; at least one.
size_t FittingLength(const wxString& text, int width, const std::function<int(const wxString&)>& measure)
{
    // fits is a length taken to fit and tooMany one that does not, which holds only while measure
    // never shrinks as the text grows. fits starts at 1 unmeasured, so one character is returned
    // even when it is wider than width.
    size_t fits = 1, tooMany = text.length() + 1; // measure grows with the length
    // Stops when the two are adjacent, after about log2 of the length in measurements.
    while (tooMany - fits > 1) {
        const size_t middle = fits + (tooMany - fits) / 2;
        if (measure(text.Left(middle)) <= width)
            fits = middle;
        else
            tooMany = middle;
    }
    return fits;
}

// Whether a line may break after its '/' at i: not between the two of "//".
bool BreaksAfterSlash(const wxString& line, size_t i)
{
    return line[i] == '/' && (i + 1 >= line.length() || line[i + 1] != '/');
}
} // namespace

wxString TextUtils::WrapToWidth(const wxString& text, int width,
                                const std::function<int(const wxString&)>& measure)
{
    wxString wrapped;
    wxString rest = text;
    for (;;) {
        // Each of the text's own lines is wrapped by itself, and the breaks between them are kept.
        const int end = rest.Find('\n');
        wxString line = end == wxNOT_FOUND ? rest : rest.Left(end);
        while (measure(line) > width) {
            const size_t fits = FittingLength(line, width, measure);
            // As the whole line is too wide, fits reaches its length only when the line is one
            // character.
            if (fits >= line.length())
                break; // one character, wider than width
            // The blank just after the characters that fit may take the break too.
            size_t blank = 0;
            // Searches from fits down to 1, so a blank at index 0, which would leave an empty
            // line, is not taken; line[fits] exists because fits is below the length.
            for (size_t i = fits; i >= 1 && !blank; --i)
                if (line[i] == ' ')
                    blank = i;
            size_t slashEnd = 0;
            // A slash stays on the line it ends, so slashEnd is one past it.
            for (size_t i = fits; i-- > 0 && !slashEnd;)
                if (BreaksAfterSlash(line, i))
                    slashEnd = i + 1;
            size_t lineEnd = fits, nextStart = fits;
            // The later break wins, a tie going to the blank, which is dropped. Example: "ab
            // cd/ef" with fits 6 has its blank at 2 and slashEnd 6, so it breaks after the slash
            // into "ab cd/" and "ef".
            if (blank > 0 && blank >= slashEnd) {
                lineEnd = blank;
                nextStart = blank + 1;
            } else if (slashEnd > 0) {
                lineEnd = nextStart = slashEnd;
            }
            // Each break moves on by at least one character, so the loop ends.
            wrapped += line.Left(lineEnd) + "\n";
            line = line.Mid(nextStart);
        }
        wrapped += line;
        // A text ending in '\n' has an empty last line, so the result ends with "\n" too.
        if (end == wxNOT_FOUND)
            return wrapped;
        wrapped += "\n";
        rest = rest.Mid(end + 1);
    }
}
