/*
 * Tests the character classification helpers: predicates over whole strings, per-byte word and
 * letter classes, the lookup tables InitCharTables fills from those classes, identifier prefix
 * matching, camel-case conversion, and byte-exact reading and writing of text files. Inputs are
 * written as ISO-8859-1 bytes and widened with Latin1ToWx. Tests that read the tables, or prefix
 * matching, call InitCharTables first; the class functions are checked without it.
 */
#include "framework/CharFuncs.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>

TEST(CharFuncs, TextPredicates)
{
    struct Case {
        std::string text; // ISO-8859-1 bytes
        bool identifier, letters, number, white;
    };
    // The empty string passes all four predicates. 0xE9 is neither an identifier character nor a
    // letter. "1,234.5-" counts as number text with its comma, dot and trailing minus, but one
    // trailing blank spoils it. Vertical tab is not white space here.
    const Case cases[] = {
        {"", true, true, true, true},
        {"abc_09", true, false, false, false},
        {"Ab", true, true, false, false},
        {"a.b", false, false, false, false},
        {"\xE9", false, false, false, false},
        {"1,234.5-", false, false, true, false},
        {"12 ", false, false, false, false},
        {" \t\r\n", false, false, false, true},
        {"\v", false, false, false, false},
    };
    for (const Case& c : cases) {
        const wxString text = Latin1ToWx(c.text);
        EXPECT_EQ(c.identifier, CharFuncs::IsIdentifier(text)) << c.text;
        EXPECT_EQ(c.letters, CharFuncs::IsLetters(text)) << c.text;
        EXPECT_EQ(c.number, CharFuncs::IsNumberText(text)) << c.text;
        EXPECT_EQ(c.white, CharFuncs::IsWhiteSpace(text)) << c.text;
    }
    // Identifier characters come back unchanged; any other character, a non-ASCII letter included,
    // becomes '.'.
    EXPECT_EQ(wxUniChar('x'), CharFuncs::IdentifierCharOrDot('x'));
    EXPECT_EQ(wxUniChar('_'), CharFuncs::IdentifierCharOrDot('_'));
    EXPECT_EQ(wxUniChar('.'), CharFuncs::IdentifierCharOrDot('-'));
    EXPECT_EQ(wxUniChar('.'), CharFuncs::IdentifierCharOrDot(wxUniChar(0xE9)));
}

TEST(CharFuncs, ClassesOfBytes)
{
    struct Case {
        int ch, word, letter;
    };
    // Word class: 0 for tab, newline, carriage return and blank, 2 for ASCII letters, digits and
    // '_', 1 for other punctuation, and 4 for NUL alone. Letter class gives digits 3 rather than
    // 2, and puts every sampled byte from 0x80 up in class 2.
    const Case cases[] = {
        {0, 4, 0},      {'\t', 0, 0},  {'\n', 0, 0},  {'\r', 0, 0},  {' ', 0, 0},
        {'\v', 1, 1},   {'A', 2, 2},   {'z', 2, 2},   {'_', 2, 2},   {'0', 2, 3},
        {'9', 2, 3},    {'.', 1, 1},   {'@', 1, 1},   {0x7F, 1, 1},  {0x80, 1, 2},
        {0xA3, 1, 2},   {0xC9, 1, 2},  {0xDF, 1, 2},  {0xE0, 2, 2},  {0xF6, 2, 2},
        {0xF7, 1, 2},   {0xF8, 1, 2},  {0xF9, 2, 2},  {0xFF, 2, 2},
        {-23, 2, 2}, // 0xE9 passed as a signed char
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.word, CharFuncs::WordClass(c.ch)) << c.ch;
        EXPECT_EQ(c.letter, CharFuncs::LetterClass(c.ch)) << c.ch;
    }
    int wordChars = 0;
    for (int i = 0; i < 256; ++i)
        wordChars += CharFuncs::WordClass(i) == 2;
    // 26 + 26 + 10 + 1 ASCII word characters plus 30 bytes from 0x80 up: a class change anywhere
    // in the 256 values shows in this count.
    EXPECT_EQ(26 + 26 + 10 + 1 + 30, wordChars);
}

TEST(CharFuncs, TablesHoldTheClassesAndTheLineMaps)
{
    CharFuncs::InitCharTables();
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(CharFuncs::LetterClass(i), gLetterClass[i]) << i;
        EXPECT_EQ(CharFuncs::WordClass(i), gWordClass[i]) << i;
        // gLineChar is 0 only for '\n' and '\r'. gCharMap turns those two and tab into a blank and
        // leaves every other byte as it is.
        EXPECT_EQ(i == '\n' || i == '\r' ? 0 : 1, gLineChar[i]) << i;
        EXPECT_EQ(i == '\n' || i == '\r' || i == '\t' ? ' ' : i, gCharMap[i]) << i;
    }

    wxString text = Latin1ToWx(std::string("a\tb\r\nc\xE9", 7)) + wxUniChar(0x20AC);
    // The text holds a, tab, b, CR, LF, c, 0xE9 and U+20AC: eight characters. MapWhiteSpace
    // returns that length, not the number it replaced, and leaves U+20AC alone.
    EXPECT_EQ(8u, CharFuncs::MapWhiteSpace(text));
    EXPECT_EQ(Latin1ToWx("a b  c\xE9") + wxUniChar(0x20AC), text);
}

TEST(CharFuncs, IdentifierPrefixMatches)
{
    CharFuncs::InitCharTables();
    const std::string hundred(100, 'w'), hundredAndX = hundred + "x";
    const std::string ninetyNine(99, 'w'), ninetyNineToo(99, 'w');
    struct Case {
        const char* a;
        const char* b;
        bool match;
    };
    // The word of b ends at its first non-identifier character (blank, '.', '!') or at its end; a
    // may run on past it. So "abc" matches "" and ".x", while "ab" fails against "abc" because a
    // runs out first. Equal words of 99 characters match, but 100 against 100 plus "x" does not. A
    // null on either side gives false.
    const Case cases[] = {
        {"abcdef", "abc def", true}, // the word of b ends at its blank
        {"abc", "abc", true},
        {"abc", "abd", false},
        {"ab", "abc", false},
        {"abc", "", true},
        {"abc", ".x", true},
        {"\xE9t\xE9", "\xE9t\xE9!", true},
        {hundred.c_str(), hundredAndX.c_str(), false}, // gives up after 100 characters
        {ninetyNine.c_str(), ninetyNineToo.c_str(), true},
        {nullptr, "abc", false},
        {"abc", nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.match, CharFuncs::IdentifierPrefixMatches(c.a, c.b))
            << (c.a ? c.a : "null") << " / " << (c.b ? c.b : "null");
    const char* same = "x y";
    // One pointer passed as both arguments still matches, even though the word stops at the blank.
    EXPECT_TRUE(CharFuncs::IdentifierPrefixMatches(same, same));
}

TEST(CharFuncs, CamelToUpperUnderscore)
{
    // Letters are upper-cased, and each capital after the first character gets a '_' before it:
    // "APB" becomes "A_P_B". An existing '_' before a capital becomes two.
    const char* const cases[][2] = {
        {"", ""},
        {"DataWidth", "DATA_WIDTH"},
        {"APB", "A_P_B"},
        {"apbSlot2", "APB_SLOT2"},
        {"X", "X"},
        {"max_Width", "MAX__WIDTH"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c[1], CharFuncs::CamelToUpperUnderscore(c[0])) << c[0];
}

TEST(CharFuncs, TextFilesKeepEveryByte)
{
    TempFolder folder;
    // The 12 bytes include CR LF, a lone LF, 0xE9 and 0xFF. The file must hold them exactly, so
    // neither writing nor reading translates line ends or re-encodes.
    const std::string bytes("caf\xE9\r\nline\n\xFF", 12);
    wxString error;
    ASSERT_TRUE(CharFuncs::WriteTextFile(folder.File("t.txt"), Latin1ToWx(bytes), error)) << error;
    std::string written;
    ASSERT_TRUE(ReadFileBytes(folder.File("t.txt"), written));
    EXPECT_EQ(bytes, written);
    EXPECT_EQ(Latin1ToWx(bytes), CharFuncs::ReadTextFile(folder.File("t.txt")));

    // A missing file reads as an empty string. Writing into a missing folder fails and fills the
    // error text.
    EXPECT_EQ("", CharFuncs::ReadTextFile(folder.File("absent.txt")));
    EXPECT_FALSE(CharFuncs::WriteTextFile(folder.File("absent/t.txt"), "x", error));
    EXPECT_FALSE(error.empty());
}
