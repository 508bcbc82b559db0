#include "framework/XmlCharacters.h"

#include "framework/ByteFormat.h"

#include <cstdint>
#include <cstring>

size_t FindXmlUncarried(std::string_view text, size_t from)
{
    // Eight bytes at a time, as a long program is searched at every key typed and nearly
    // all of it is text above 0x1F. In a word that holds a byte below 0x20 the first such
    // byte is looked at, and the search goes on after it: a line feed, a tab or a CR.
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighs = 0x8080808080808080ull;
    size_t i = from;
    while (i + sizeof(uint64_t) <= text.size()) {
        uint64_t word = 0;
        std::memcpy(&word, text.data() + i, sizeof(word));
        if (((word - 0x20 * kOnes) & ~word & kHighs) == 0) {
            i += sizeof(uint64_t); // no byte below 0x20
            continue;
        }
        while (static_cast<unsigned char>(text[i]) >= 0x20)
            ++i;
        if (XmlCannotCarry(static_cast<unsigned char>(text[i])))
            return i;
        ++i;
    }
    for (; i < text.size(); ++i)
        if (XmlCannotCarry(static_cast<unsigned char>(text[i])))
            return i;
    return std::string_view::npos;
}

std::string CharacterCodeText(unsigned long code)
{
    std::string text = "0x";
    AppendHex(text, code, 2);
    return text;
}
