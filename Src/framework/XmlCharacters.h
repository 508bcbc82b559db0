#pragma once
// The characters that XML 1.0 cannot carry, not even as a character reference: no text that
// holds one may go to a host, whose answer could never give it back, and an answer that holds
// one is told by it.

#include <string>
#include <string_view>

// Whether XML 1.0 cannot carry the character of that code (a Unicode code point; a byte of
// single-byte text is its own): a C0 control other than tab, line feed and carriage return,
// a surrogate, U+FFFE, U+FFFF, or a code beyond Unicode.
constexpr bool XmlCannotCarry(unsigned long code)
{
    return (code < 0x20 && code != '\t' && code != '\n' && code != '\r') || (code >= 0xD800 && code <= 0xDFFF) ||
           code == 0xFFFE || code == 0xFFFF || code > 0x10FFFF;
}

// Where the first byte of a single-byte or UTF-8 text, from `from` on, stands that XML 1.0
// cannot carry (in UTF-8 too such a character below 0x80 is its own byte); npos when none
// does.
size_t FindXmlUncarried(std::string_view text, size_t from = 0);

// How a message names a character: its code in hexadecimal, at least two digits ("0x0C").
std::string CharacterCodeText(unsigned long code);
