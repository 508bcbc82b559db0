/*
 * Single-byte helpers for the page-code generator: a small printf-like formatter whose arguments
 * are texts or ints, escaping of texts into C++ literals and into format text, identifier and
 * control-byte checks, and prefix and suffix tests. Every function works on the raw bytes of a
 * std::string, so lengths and widths are byte counts.
 */
#include "tools/pagegen/ByteText.h"

#include <cstdio>

std::string FormatArg::Text() const
{
    // An integer argument gives its decimal form, so -42 gives "-42".
    return mbIsInt ? std::to_string(mInt) : mText;
}

std::string FormatBytes(const char* format, std::initializer_list<FormatArg> args)
{
    std::string out;
    // Arguments are used in order, one per conversion; any left over are ignored.
    auto next = args.begin();
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        // start marks the '%', so a directive that is not ours can be copied back exactly as
        // written.
        const char* start = p++;
        if (*p == '%') {
            out += '%';
            continue;
        }
        const bool left = *p == '-';
        if (left)
            ++p;
        size_t width = 0;
        while (*p >= '0' && *p <= '9')
            width = width * 10 + size_t(*p++ - '0');
        if (*p != 's' && *p != 'i' && *p != 'd') {
            // Not a conversion of ours: keep it as written.
            out.append(start, size_t(p - start) + (*p ? 1 : 0));
            // A directive cut off by the end of the format, such as a trailing "%5", is kept and
            // ends the loop, since the loop's ++p would step past the terminator.
            if (!*p)
                break;
            continue;
        }
        const std::string text = next != args.end() ? (next++)->Text() : std::string();
        // Padding only widens a field: "%-5s" with "ab" gives "ab   ", while "%3s" with "abcd"
        // gives "abcd" uncut.
        const std::string pad(text.size() < width ? width - text.size() : 0, ' ');
        out += left ? text + pad : pad + text;
    }
    return out;
}

std::string CppLiteral(const std::string& text)
{
    std::string literal = "\"";
    bool latin1 = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (c == '\n') {
            literal += "\\n";
        } else if (c == '\r') {
            literal += "\\r";
        } else if (byte > 127) {
            // Octal: a hexadecimal escape would swallow the letters a-f that follow it.
            const char octal[] = {'\\', char('0' + (byte >> 6)), char('0' + ((byte >> 3) & 7)),
                                  char('0' + (byte & 7))};
            literal.append(octal, sizeof octal);
            latin1 = true;
        } else {
            literal += c;
        }
    }
    literal += '"';
    // The wrapper is added only when at least one byte above 127 was escaped.
    return latin1 ? "Latin1ToWx(" + literal + ")" : literal;
}

std::string EscapePercent(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        out += c;
        // "5%" becomes "5%%".
        if (c == '%')
            out += '%';
    }
    return out;
}

bool IsIdentifierTail(const std::string& text)
{
    if (text.empty())
        return false;
    for (const char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
              || c == '_'))
            return false;
    return true;
}

bool IsIdentifier(const std::string& text)
{
    // The tail check runs first and refuses the empty text, so text[0] exists here.
    return IsIdentifierTail(text) && !(text[0] >= '0' && text[0] <= '9');
}

size_t FindNonTextByte(const std::string& bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Tab (0x09) passes, ESC (0x1B) returns its index, and 0xA0 passes as text.
        if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || (byte >= 0x7F && byte <= 0x9F))
            return i;
    }
    return std::string::npos;
}

void ReportLine(const std::string& message)
{
    const std::string text = message + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
    // Flushed so each report shows at once, even where stderr is buffered.
    std::fflush(stderr);
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    // A prefix longer than the text compares unequal; an empty prefix matches every text.
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix)
{
    // The size test comes first because the subtraction would wrap around for a longer suffix.
    return text.size() >= suffix.size()
        && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
