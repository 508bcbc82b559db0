// Re-indenting the program: each kind of line, line ends, and that a formatted text stays
// as it is when formatted again.
#include "tamsel/AssemblerMarkUp.h"

#include <gtest/gtest.h>

namespace {

// One formatting case: `what` names the case in failure messages, `text` is the input and
// `formatted` is the expected result, both as Latin-1 bytes.
struct FormatCase
{
    const char* what;
    const char* text;
    const char* formatted;
};

// Statements get exactly four blanks in place of any leading blanks, even on an empty line or an
// empty text. Labels, comments, def lines in any case and # directives go to the margin. A label
// followed by blanks moves the rest to a new indented line, while a comma right after it keeps one
// line. Tabs, commas, carriage returns and Latin-1 bytes are kept.
const FormatCase kCases[] = {
    {"statement indented", "NOP", "    NOP"},
    {"leading blanks replaced", "      NOP", "    NOP"},
    {"empty text", "", "    "},
    {"empty line", "NOP\n\nHALT", "    NOP\n    \n    HALT"},
    {"trailing line end", "NOP\n", "    NOP\n    "},
    {"label and statement split", "  $Loop  JUMP $Loop", "$Loop\n    JUMP $Loop"},
    {"label alone", "   $Loop", "$Loop"},
    {"label with comma", "$Loop,NOP", "$Loop,NOP"},
    {"label, comma, blank", "$Loop, NOP", "$Loop,\n    NOP"},
    {"label with trailing blank", "$Loop ", "$Loop\n    "},
    {"comment to the margin", "   // a comment", "// a comment"},
    {"comment keeps its inner blanks", "//  x   y", "//  x   y"},
    {"def kept", "def N 3", "def N 3"},
    {"DEF in any case", "  DeF N 3", "DeF N 3"},
    {"directive kept", "  #IF N", "#IF N"},
    {"tabs stay", "\tNOP", "    \tNOP"},
    {"commas stay", " ,NOP", "    ,NOP"},
    {"carriage return stays", "NOP\r\nHALT", "    NOP\r\n    HALT"},
    {"Latin-1 text", "// caf\xe9", "// caf\xe9"},
    {"whole program",
     "// Blink\ndef N 3\n$Start LOAD N\n  $Loop\n DEC\n  JUMP IFNOT Z $Loop\nHALT\n",
     "// Blink\ndef N 3\n$Start\n    LOAD N\n$Loop\n    DEC\n    JUMP IFNOT Z $Loop\n    HALT\n    "},
};

// Each byte becomes one character, so "\xe9" in a case stays a single character on both sides of
// the comparison.
wxString Text(const char* bytes)
{
    return wxString(bytes, wxConvISO8859_1);
}

TEST(FormatSource, EachKindOfLine)
{
    for (const FormatCase& c : kCases)
        EXPECT_EQ(Text(c.formatted), AssemblerMarkUp::FormatSource(Text(c.text))) << c.what;
}

TEST(FormatSource, AFormattedTextIsStable)
{
    // Pressing "Format" twice changes nothing the second time.
    for (const FormatCase& c : kCases) {
        // For example, "  $Loop  JUMP $Loop" gives "$Loop\n    JUMP $Loop", and formatting that
        // again must give it back unchanged.
        const wxString once = AssemblerMarkUp::FormatSource(Text(c.text));
        EXPECT_EQ(once, AssemblerMarkUp::FormatSource(once)) << c.what;
    }
}

} // namespace
