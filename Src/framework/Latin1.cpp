#include "framework/Latin1.h"

#include <wx/strconv.h>

// Both directions fill the result at its final length in one loop: the texts that cross here
// on every key (the whole program, its mark-up) are hundreds of kilobytes long. The toolkit's
// string buffer would hold a second copy while it is handed over.

wxString Latin1ToWx(const char* bytes, size_t length)
{
    wxString text(length, wxUniChar(0));
    wxString::iterator out = text.begin();
    for (size_t i = 0; i < length; ++i, ++out)
        *out = wxUniChar(static_cast<unsigned>(static_cast<unsigned char>(bytes[i])));
    return text;
}

wxString Latin1ToWx(const std::string& bytes)
{
    return Latin1ToWx(bytes.data(), bytes.size());
}

std::string WxToLatin1(const wxString& text)
{
    const wxStringCharType* chars = text.wx_str();
    const size_t length = text.length();
    std::string bytes(length, '\0');
    for (size_t i = 0; i < length; ++i) {
        const wxUint32 code = static_cast<wxUint32>(chars[i]);
        bytes[i] = code <= 255 ? static_cast<char>(code) : '?';
    }
    return bytes;
}

std::string Latin1ToUtf8(const std::string& bytes)
{
    std::string utf8;
    utf8.reserve(bytes.size());
    for (const char c : bytes) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

namespace {
// The length of the well-formed UTF-8 sequence at utf8[at] and its code point; 0 when the
// bytes there are not one (a stray continuation byte, a cut or overlong sequence, a
// surrogate, or a code beyond U+10FFFF).
size_t Utf8Sequence(const std::string& utf8, size_t at, unsigned long& code)
{
    const unsigned char lead = static_cast<unsigned char>(utf8[at]);
    if (lead < 0xC2 || lead > 0xF4)
        return 0; // not a lead byte, or one that can only start an overlong or too large code
    const size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    static const unsigned long kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    code = lead & (0x7F >> length);
    if (at + length > utf8.size())
        return 0;
    for (size_t i = 1; i < length; ++i) {
        const unsigned char next = static_cast<unsigned char>(utf8[at + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}
} // namespace

std::string Utf8ToLatin1(std::string utf8)
{
    // Each byte comes from at least one: the text is made in place, behind what is read.
    size_t written = 0;
    for (size_t at = 0; at < utf8.size();) {
        const unsigned char byte = static_cast<unsigned char>(utf8[at]);
        if (byte < 0x80) {
            utf8[written++] = static_cast<char>(byte);
            ++at;
            continue;
        }
        unsigned long code = 0;
        const size_t length = Utf8Sequence(utf8, at, code);
        utf8[written++] = length && code <= 0xFF ? static_cast<char>(code) : '?';
        at += length ? length : 1;
    }
    utf8.resize(written);
    return utf8;
}

wxString PathToToolkit(const wxString& path)
{
    const std::string bytes = WxToLatin1(path);
    return wxString(bytes.data(), *wxConvFileName, bytes.size());
}

wxString PathFromToolkit(const wxString& name)
{
    const wxCharBuffer bytes = name.fn_str();
    return bytes.data() ? Latin1ToWx(bytes.data(), bytes.length()) : wxString();
}
