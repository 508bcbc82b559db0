#pragma once
// The host's values that the single-byte side cannot hold. A value that the host sent for an
// element (getValue) whose ISO-8859-1 view lost characters (each became '?') is kept with
// that view, by its element; when the same view goes back to that element (setValue), the
// host gets its own text again, byte for byte. A changed value goes through the conversion,
// as does every text that converts without loss (which gives the host's bytes anyway).

#include <map>
#include <string>

class TgiHostTexts
{
public:
    // The single-byte view of the answer of a call; pElement is the call's first argument
    // (null when it has none).
    std::string View(const char* pOperation, const std::string* pElement, const std::string& sUtf8);
    // The UTF-8 text to send for an argument of a call whose first argument is pElement.
    std::string Wire(const char* pOperation, const std::string* pElement, const std::string& sArgument) const;

private:
    struct Kept
    {
        std::string msView;
        std::string msHostText;
    };
    std::map<std::string, Kept> mValues; // by element id
};
