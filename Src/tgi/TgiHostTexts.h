#pragma once
// The host's texts that the single-byte side cannot hold. A UTF-8 text from the host whose
// ISO-8859-1 view lost characters (each became '?') is kept with that view; when the view
// goes back to the host unchanged, the host gets its own text again, byte for byte. A text
// that was changed goes through the conversion, as does every text that converts without
// loss (which gives the host's bytes anyway).

#include <map>
#include <string>

class TgiHostTexts
{
public:
    // The single-byte view of a text the host sent; a view that lost characters is kept.
    std::string View(const std::string& sUtf8);
    // The UTF-8 text to send for a single-byte text: the host's own text when it is the view
    // of one, else the text converted.
    std::string Wire(const std::string& sLatin1) const;

private:
    // View to the host's text; "" marks a view that two different texts share, which then
    // says nothing about what the host sent.
    std::map<std::string, std::string> mHostTexts;
};
