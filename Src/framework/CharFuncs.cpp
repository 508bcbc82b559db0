/*
 * Builds the byte-indexed character tables from the classifier functions, and provides ASCII
 * classifiers over wxString, word-prefix matching through gWordClass, and whole-file Latin-1 text
 * reading and writing. InitCharTables must run before IdentifierPrefixMatches or any reader of the
 * tables: until then every entry is zero, and gCharMap would turn every character into byte 0.
 */
#include "framework/CharFuncs.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"

int gLetterClass[256];
int gWordClass[256];
int gLineChar[256];
unsigned char gCharMap[256];

const wxString gWhiteSpaceChars(" \t\r\n");
// Built from Latin-1 bytes, so each byte becomes the character with the same code.
const wxString gPunctuationChars = Latin1ToWx(
    "\x2E\x2B\x2D\x2A\x2F\x3D\x3B\x3A\x21\x22\xA3\x24\x25\x5E\x26\x2A\x28"
    "\x29\x7B\x7D\x5B\x5D\x40\x27\x7E\x23\x3F\x3E\x3C\x2C\x7C\x60\xAC\x5C");
const wxString gAccentedLetters = Latin1ToWx(
    "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
    "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF9\xFA\xFB\xFC\xFD\xFE\xFF");

namespace {

bool IsLetter(wxUniChar ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

bool IsDigit(wxUniChar ch)
{
    return ch >= '0' && ch <= '9';
}

bool IsIdentifierChar(wxUniChar ch)
{
    return IsLetter(ch) || IsDigit(ch) || ch == '_';
}

template <typename Pred>
bool AllOf(const wxString& text, Pred pred)
{
    // A loop that never runs returns true, so every AllOf classifier accepts "".
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
        if (!pred(*it))
            return false;
    return true;
}

// A byte passed as a negative char counts as its unsigned value.
int AsCode(int ch)
{
    // A char of -24 becomes 232.
    return ch < 0 ? (ch & 0xFF) : ch;
}

bool Contains(const wxString& set, int ch)
{
    return set.Find(wxUniChar(static_cast<unsigned int>(ch))) != wxNOT_FOUND;
}

} // namespace

bool CharFuncs::IsIdentifier(const wxString& text)
{
    return AllOf(text, IsIdentifierChar);
}

wxUniChar CharFuncs::IdentifierCharOrDot(wxUniChar ch)
{
    return IsIdentifierChar(ch) ? ch : wxUniChar('.');
}

bool CharFuncs::IsNumberText(const wxString& text)
{
    return AllOf(text, [](wxUniChar ch) { return IsDigit(ch) || ch == ',' || ch == '-' || ch == '.'; });
}

bool CharFuncs::IsLetters(const wxString& text)
{
    return AllOf(text, IsLetter);
}

bool CharFuncs::IsWhiteSpace(const wxString& text)
{
    return AllOf(text, [](wxUniChar ch) { return gWhiteSpaceChars.Find(ch) != wxNOT_FOUND; });
}

int CharFuncs::WordClass(int ch)
{
    ch = AsCode(ch);
    // Byte 0 is tested first and gets its own class 4.
    if (ch == 0)
        return 4;
    // Codes above 255 are never word characters.
    if (ch > 255)
        return 1;
    if (IsIdentifierChar(ch) || Contains(gAccentedLetters, ch))
        return 2;
    return Contains(gWhiteSpaceChars, ch) ? 0 : 1;
}

int CharFuncs::LetterClass(int ch)
{
    ch = AsCode(ch);
    // Every byte from 0x80 counts as a letter here, while WordClass takes only the accented list,
    // so 0x80 is class 2 here but class 1 there.
    if (ch >= 0x80 || IsLetter(ch) || ch == '_')
        return 2;
    if (IsDigit(ch))
        return 3;
    return ch == 0 || Contains(gWhiteSpaceChars, ch) ? 0 : 1;
}

void CharFuncs::InitCharTables()
{
    for (int i = 0; i < 256; ++i) {
        gLetterClass[i] = LetterClass(i);
        gWordClass[i] = WordClass(i);
        gLineChar[i] = 1;
        gCharMap[i] = static_cast<unsigned char>(i);
    }
    // These map to a blank, so MapWhiteSpace turns tabs and line ends into spaces.
    gCharMap['\n'] = gCharMap['\r'] = gCharMap['\t'] = ' ';
    gLineChar['\r'] = gLineChar['\n'] = 0;
}

size_t CharFuncs::MapWhiteSpace(wxString& text)
{
    for (wxString::iterator it = text.begin(); it != text.end(); ++it) {
        // Codes of 256 and above stay unchanged.
        const wxUint32 code = static_cast<wxUint32>((*it).GetValue());
        if (code < 256)
            *it = wxUniChar(static_cast<unsigned int>(gCharMap[code]));
    }
    return text.length();
}

bool CharFuncs::IdentifierPrefixMatches(const char* a, const char* b)
{
    if (!a || !b)
        return false;
    if (a == b)
        return true;
    for (int i = 0; i < 100; ++i) {
        // At the first non-word byte of b the word has matched. "width2" against "width+1"
        // matches, and an empty word in b matches anything. "wid" against "width" fails at a's
        // terminating zero, and 100 word bytes without an end give false.
        if (gWordClass[static_cast<unsigned char>(b[i])] != 2)
            return true;
        if (b[i] != a[i])
            return false;
    }
    return false;
}

wxString CharFuncs::CamelToUpperUnderscore(const wxString& text)
{
    wxString result;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        // Each capital after the first character gets an underscore, so "ABc" gives "A_BC".
        if (it != text.begin() && *it >= 'A' && *it <= 'Z')
            result += '_';
        // ASCII only, so the result never depends on the user's locale.
        result += (*it >= 'a' && *it <= 'z') ? wxUniChar(*it - 'a' + 'A') : *it;
    }
    return result;
}

wxString CharFuncs::ReadTextFile(const wxString& path)
{
    std::string bytes;
    // A file that cannot be read gives the same "" as an empty file.
    return ReadFileBytes(path, bytes) ? Latin1ToWx(bytes) : wxString();
}

bool CharFuncs::WriteTextFile(const wxString& path, const wxString& text, wxString& error)
{
    // Any error text from WriteFileWhole comes back through error.
    return WriteFileWhole(path, WxToLatin1(text), error);
}
