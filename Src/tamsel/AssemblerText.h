#pragma once
// Character rules of the assembly language on single-byte text.

#include <string>
#include <string_view>

// Blanks separate everything: a space or a comma (a tab is not a blank).
inline bool IsBlank(char c)
{
    return c == ' ' || c == ',';
}

inline char UpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether text begins with word (upper case), letters compared without regard to case.
bool StartsWithNoCase(std::string_view text, std::string_view word);

// A character of label and symbol names: whatever the name validator takes as an
// identifier character.
bool IsNameChar(char c);
// The length of the run of name characters at the front of text.
size_t NameLength(std::string_view text);

// A message with its one "%s" (as TextUtils::Quoted gives the name) or "%i" filled in.
std::string FormatMessage(const char* format, std::string_view name);
std::string FormatMessage(const char* format, int value);
std::string FormatMessage(const char* format, std::string_view name, int value);

// The message of a line that holds the character of that code, which no host can store
// (XmlCannotCarry).
std::string UncarriedCharacterMessage(unsigned char code);
// The program's first line that holds such a character, as OK's question names it: "Program
// line 3: " and the line's message; "" when no line holds one.
std::string UncarriedCharacterReason(std::string_view program);
