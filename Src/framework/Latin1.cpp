#include "framework/Latin1.h"

// Both directions fill a buffer of the final length in one loop: the texts that cross here
// on every key (the whole program, its mark-up) are hundreds of kilobytes long.

wxString Latin1ToWx(const char* bytes, size_t length)
{
    wxString text;
    {
        wxStringBufferLength buffer(text, length);
        wxChar* out = buffer;
        for (size_t i = 0; i < length; ++i)
            out[i] = static_cast<wxChar>(static_cast<unsigned char>(bytes[i]));
        buffer.SetLength(length);
    }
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
