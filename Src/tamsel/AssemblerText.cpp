/*
 * Implements the character rules of the assembly language. Prefix tests fold only the text to
 * upper case. Name characters are looked up in a table that is built once from the name validator.
 * Messages are formatted by filling "%s" and "%i". The program is searched for the first character
 * that no host can store, and that character's line number goes into the message.
 */
#include "tamsel/AssemblerText.h"

#include "framework/MarkUp.h"
#include "framework/NameValidator.h"
#include "framework/TextUtils.h"
#include "framework/XmlCharacters.h"
#include "tamsel/AssemblerLanguage.h"

#include <algorithm>

#include <array>

namespace {

// Called once, on the first use of IsNameChar; code 0 stays false because the table starts zeroed
// and the loop starts at 1, so a NUL byte always ends a name run.
std::array<bool, 256> BuildNameChars()
{
    std::array<bool, 256> table{};
    for (unsigned c = 1; c < 256; ++c)
        table[c] = NameValidator::HasOnlyIdentifierChars(wxString(wxUniChar(c)));
    return table;
}

} // namespace

bool StartsWithNoCase(std::string_view text, std::string_view word)
{
    if (text.size() < word.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (UpperAscii(text[i]) != word[i])
            return false;
    return true;
}

bool IsNameChar(char c)
{
    static const std::array<bool, 256> table = BuildNameChars();
    return table[static_cast<unsigned char>(c)];
}

size_t NameLength(std::string_view text)
{
    size_t n = 0;
    while (n < text.size() && IsNameChar(text[n]))
        ++n;
    return n;
}

// Fills "%s" with the name (its start, when it is long) and "%i" with the value, wherever they stand.
std::string FormatMessage(const char* format, std::string_view name, int value)
{
    std::string text;
    // A '%' followed by anything other than 's' or 'i' is copied as it stands; a '%' at the very
    // end only reads the terminator at p[1].
    for (const char* p = format; *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            text += TextUtils::Quoted(name);
            ++p;
        } else if (p[0] == '%' && p[1] == 'i') {
            text += std::to_string(value);
            ++p;
        } else {
            text += *p;
        }
    }
    return text;
}

std::string FormatMessage(const char* format, std::string_view name)
{
    return FormatMessage(format, name, 0);
}

std::string FormatMessage(const char* format, int value)
{
    return FormatMessage(format, std::string_view(), value);
}

std::string UncarriedCharacterMessage(unsigned char code)
{
    return FormatMessage(kMsgUncarriedCharacter, CharacterCodeText(code));
}

std::string UncarriedCharacterReason(std::string_view program)
{
    const size_t at = FindXmlUncarried(program);
    if (at == std::string_view::npos)
        return std::string();
    // The number of newlines before the character is its zero-based line: a character on the third
    // line has two before it, so line is 2 before ShownLineNumber turns it into the number shown.
    const auto line = static_cast<int>(std::count(program.begin(), program.begin() + at, '\n'));
    return "Program line " + std::to_string(ShownLineNumber(line)) + ": " +
           UncarriedCharacterMessage(static_cast<unsigned char>(program[at])) + ".";
}
