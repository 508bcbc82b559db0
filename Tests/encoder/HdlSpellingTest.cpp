// How the program's names and comments are spelled in the generated store: legal texts as
// they are, the others so that the tools take them (the tools themselves run in
// Tests/storehdl).
#include "tamsel/HdlSpelling.h"

#include <gtest/gtest.h>

namespace {

TEST(HdlSpelling, VhdlBasicIdentifiers)
{
    const std::pair<const char*, bool> cases[] = {
        {"Label_x", true},    {"Sym_Loop2", true},  {"a1_b2_c3", true}, {"Label_x_", false},
        {"Label_a__b", false}, {"Sym_", false},     {"Sym__x", false},  {"_x", false},
        {"1x", false},        {"", false},          {"a-b", false},     {"label", false},
        {"PROCESS", false},   {"Labels", true},     {"Label_label", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsVhdlBasicIdentifier(c.first), c.second) << c.first;
}

// Named in declaration order: the first of names that differ only in case keeps its basic
// spelling, so a program that is valid VHDL today keeps its text; a later reference is
// spelled as the declaration.
TEST(HdlSpelling, VhdlIdentifiersKeepEveryNameApart)
{
    const std::pair<const char*, const char*> declarations[] = {
        {"Label_foo", "Label_foo"},     {"Label_FOO", "\\Label_FOO\\"}, {"Label_Foo", "\\Label_Foo\\"},
        {"Label_x_", "\\Label_x_\\"},   {"Label_X_", "\\Label_X_\\"},   {"Label_a__b", "\\Label_a__b\\"},
        {"Sym_", "\\Sym_\\"},           {"Sym_a", "Sym_a"},             {"Sym_A", "\\Sym_A\\"},
        {"Label_x", "Label_x"},
    };
    VhdlIdentifiers identifiers;
    for (const auto& d : declarations)
        EXPECT_EQ(identifiers.Spelling(d.first), d.second) << d.first;
    for (const auto& d : declarations)
        EXPECT_EQ(identifiers.Spelling(d.first), d.second) << "again: " << d.first;
    EXPECT_EQ(identifiers.Spelling("Label_never"), "Label_never");

    identifiers.Clear();
    EXPECT_EQ(identifiers.Spelling("Label_FOO"), "Label_FOO");
    EXPECT_EQ(identifiers.Spelling("Label_foo"), "\\Label_foo\\");
}

// A character that ends the tool's comment line while text follows, or that the tool
// refuses, becomes a blank; a line end among the comment's trailing white space stays.
TEST(HdlSpelling, CommentTexts)
{
    const struct
    {
        std::string text;
        std::string vhdl;
        std::string verilog;
    } cases[] = {
        {" plain text; $x 'q' \"s\" \\", " plain text; $x 'q' \"s\" \\", " plain text; $x 'q' \"s\" \\"},
        {"a\rb", "a b", "a b"},
        {"a\vb", "a b", "a\vb"},
        {"a\fb", "a b", "a\fb"},
        {"a\x04" "b", "a b", "a\x04" "b"},
        {"a\r", "a\r", "a\r"},
        {"a\r \t\r", "a\r \t\r", "a\r \t\r"},
        {"a\r\v", "a\r\v", "a \v"},
        {std::string("a\0b\x7F\xAC\xFF", 6), std::string("a\0b\x7F\xAC\xFF", 6), std::string("a\0b\x7F\xAC\xFF", 6)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VhdlCommentText(c.text), c.vhdl);
        EXPECT_EQ(VerilogCommentText(c.text), c.verilog);
    }
}

} // namespace
