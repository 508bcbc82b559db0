#include "framework/Latin1.h"

wxString Latin1ToWx(const char* bytes, size_t length)
{
    wxString text;
    text.reserve(length);
    for (size_t i = 0; i < length; ++i)
        text += wxUniChar(static_cast<unsigned int>(static_cast<unsigned char>(bytes[i])));
    return text;
}

wxString Latin1ToWx(const std::string& bytes)
{
    return Latin1ToWx(bytes.data(), bytes.size());
}

std::string WxToLatin1(const wxString& text)
{
    std::string bytes;
    bytes.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const wxUint32 code = static_cast<wxUint32>((*it).GetValue());
        bytes += code <= 255 ? static_cast<char>(code) : '?';
    }
    return bytes;
}
