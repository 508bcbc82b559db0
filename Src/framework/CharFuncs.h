#pragma once
// Character classes of single-byte text and whole-file text reading and writing.
// Character codes are ISO-8859-1 bytes (0-255).

#include <wx/string.h>

// Filled once by CharFuncs::InitCharTables, indexed by the byte value.
extern int gLetterClass[256];    // CharFuncs::LetterClass of every byte
extern int gWordClass[256];      // CharFuncs::WordClass of every byte
extern int gLineChar[256];       // 0 for LF and CR, 1 for every other byte
extern unsigned char gCharMap[256]; // identity, except tab, LF and CR map to a blank

extern const wxString gWhiteSpaceChars;  // blank, tab, CR, LF
extern const wxString gPunctuationChars; // the punctuation bytes of the code page
extern const wxString gAccentedLetters;  // accented lower-case letters 0xE0-0xF6, 0xF9-0xFF

class CharFuncs
{
public:
    // A control character: a C0 control (below 0x20), DEL or a C1 control of ISO-8859-1
    // (0x80 to 0x9F).
    static constexpr bool IsControl(unsigned code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }
    // Every character is A-Z, a-z, 0-9 or '_' (true for "").
    static bool IsIdentifier(const wxString& text);
    // ch when it is an identifier character, else '.'.
    static wxUniChar IdentifierCharOrDot(wxUniChar ch);
    // Every character is a digit, ',', '-' or '.'.
    static bool IsNumberText(const wxString& text);
    // Every character is A-Z or a-z (true for "").
    static bool IsLetters(const wxString& text);
    // Every character is a blank, tab, CR or LF.
    static bool IsWhiteSpace(const wxString& text);

    // 2 for word characters (letters, digits, '_', the accented letters), 4 for byte 0,
    // 0 for white space, 1 for every other character.
    static int WordClass(int ch);
    // 2 for letters, '_' and every byte from 0x80, 3 for digits, 0 for white space and
    // byte 0, 1 for every other character.
    static int LetterClass(int ch);
    static void InitCharTables();

    // Replaces every character in place by its gCharMap entry; returns the length.
    static size_t MapWhiteSpace(wxString& text);
    // Whether the word at the start of b (up to its first non-word character, at most 100
    // characters) also begins a; false for a null a, true when both are the same text.
    static bool IdentifierPrefixMatches(const char* a, const char* b);
    // "DataWidth" -> "DATA_WIDTH": an underscore before every upper-case letter but the
    // first character, then the whole text upper case.
    static wxString CamelToUpperUnderscore(const wxString& text);

    // The file's bytes as text, one character a byte; "" when it cannot be read.
    static wxString ReadTextFile(const wxString& path);
    // Writes text whole, one byte a character, through a temporary file renamed over the
    // target. False with error set when the file could not be written.
    static bool WriteTextFile(const wxString& path, const wxString& text, wxString& error);
};
