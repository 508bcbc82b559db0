// How the program's names and comments are spelled in the generated store: legal texts as
// they are, the others so that the tools take them (the tools themselves run in
// Tests/storehdl).
#include "tamsel/HdlSpelling.h"

#include <gtest/gtest.h>

#include <cctype>
#include <vector>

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

// Identifiers as a list of texts.
class ListedIdentifiers : public IdentifierList
{
public:
    explicit ListedIdentifiers(std::vector<std::string> texts) : mTexts(std::move(texts)) {}
    size_t Count() const override { return mTexts.size(); }
    std::string Text(size_t n) const override { return mTexts[n]; }
    size_t FindIgnoringCase(std::string_view text) const override
    {
        const auto folded = [](std::string_view t) {
            std::string lower(t);
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return lower;
        };
        for (size_t n = 0; n < mTexts.size(); ++n)
            if (folded(mTexts[n]) == folded(text))
                return n;
        return npos;
    }

private:
    std::vector<std::string> mTexts;
};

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
    std::vector<std::string> texts;
    for (const auto& d : declarations)
        texts.push_back(d.first);
    const ListedIdentifiers list(texts);
    VhdlIdentifiers identifiers;
    ShortIdentifiers shortNames;
    identifiers.Spell(list, shortNames);
    for (size_t n = 0; n < texts.size(); ++n)
        EXPECT_EQ(identifiers.Spelling(list, shortNames, n), declarations[n].second) << texts[n];

    const ListedIdentifiers other({"Label_FOO", "Label_foo"});
    identifiers.Spell(other, shortNames);
    EXPECT_EQ(identifiers.Spelling(other, shortNames, 0), "Label_FOO");
    EXPECT_EQ(identifiers.Spelling(other, shortNames, 1), "\\Label_foo\\");
}

// ghdl takes identifiers of up to 1023 characters, an extended identifier's backslashes
// counted: a longer spelling becomes the short form, spelled as any other name; every other
// identifier stays as it is.
TEST(HdlSpelling, VhdlIdentifiersTooLongForTheToolsTakeTheirShortForm)
{
    const std::string basic1023 = "Label_" + std::string(1017, 'a');
    const std::string basic1024 = "Label_" + std::string(1018, 'b');
    const std::string extended1021 = "Label_" + std::string(1014, 'c') + "_";
    const std::string extended1022 = "Label_" + std::string(1015, 'd') + "_";
    const std::string caseClash1023 = "Label_" + std::string(1017, 'A');
    const std::string doubled = "Label_x__" + std::string(1020, 'e');
    const ListedIdentifiers all({basic1023, basic1024, extended1021, extended1022, caseClash1023, doubled});
    ShortIdentifiers shortNames;
    const std::vector<std::string> spellings = {
        basic1023,
        basic1024.substr(0, 1019) + "_1",
        "\\" + extended1021 + "\\",
        extended1022.substr(0, 1019) + "_1",
        caseClash1023.substr(0, 1019) + "_1",
        "\\" + doubled.substr(0, 1019) + "_1\\",
    };
    VhdlIdentifiers identifiers;
    identifiers.Spell(all, shortNames);
    for (size_t i = 0; i < spellings.size(); ++i) {
        EXPECT_EQ(identifiers.Spelling(all, shortNames, i), spellings[i]) << i;
        EXPECT_LE(spellings[i].size(), kMaxHdlIdentifierLength);
    }
}

// A short form differs, case ignored, from every identifier of the list and every short form
// given before, whatever their order; the same identifier keeps its form, the list given or
// not.
TEST(HdlSpelling, ShortFormsAreUnique)
{
    const size_t length = ShortIdentifiers::kShortIdentifierLength;
    const std::string head(length - 2, 'x');
    const std::string longA = head + "xxA";
    const std::string longB = head + "xxB";
    const std::string taken = std::string(length - 2, 'X') + "_1"; // longA's first form
    const ListedIdentifiers list({longA, longB, taken});
    ShortIdentifiers shortNames;
    EXPECT_EQ(shortNames.Shortened(longA, &list), head + "_2");
    EXPECT_EQ(shortNames.Shortened(longB, &list), head + "_3");
    EXPECT_EQ(shortNames.Shortened(longA), head + "_2");
    for (int n = 4; n <= 12; ++n)
        EXPECT_EQ(shortNames.Shortened(head + "yy" + std::to_string(n), &list),
                  n < 10 ? head + "_" + std::to_string(n) : head.substr(1) + "_" + std::to_string(n))
            << "a longer number leaves room for fewer characters";

    shortNames.Clear();
    EXPECT_EQ(shortNames.Shortened(longA), head + "_1");
}

// The program's identifiers come from its tables, each name once: symbols, then labels
// without their "$", found case ignored and by name, with the value of the last definition.
TEST(HdlSpelling, ProgramIdentifiersAreTheTablesNames)
{
    NameTable symbols;
    NameTable labels;
    symbols.Add("N", 1, 5);
    labels.Add("$loop", 2, 0);
    labels.Add("$Loop", 3, 1);
    labels.Add("$loop", 4, 2);
    const ProgramIdentifiers identifiers(symbols, labels);
    ASSERT_EQ(identifiers.Count(), 3u);
    EXPECT_EQ(identifiers.Text(0), "Sym_N");
    EXPECT_EQ(identifiers.Text(1), "Label_loop");
    EXPECT_EQ(identifiers.Text(2), "Label_Loop");
    EXPECT_EQ(identifiers.FindIgnoringCase("LABEL_LOOP"), 1u);
    EXPECT_EQ(identifiers.FindIgnoringCase("sym_n"), 0u);
    EXPECT_EQ(identifiers.FindIgnoringCase("Label_N"), IdentifierList::npos);
    EXPECT_EQ(identifiers.FindIgnoringCase("Other_loop"), IdentifierList::npos);
    EXPECT_EQ(identifiers.LabelIdentifier("$Loop"), 2u);
    EXPECT_EQ(identifiers.LabelIdentifier("$LOOP"), IdentifierList::npos);
    EXPECT_EQ(identifiers.SymbolIdentifier("N"), 0u);
    EXPECT_EQ(identifiers.Value(0), 5);
    EXPECT_EQ(identifiers.Value(1), 2) << "a name defined twice takes its last value";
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
        // VHDL-93 refuses every control character but the format effectors, even in a
        // comment; ISO-8859-1's graphic characters stay.
        {std::string("a\0b\x7F\xAC\xFF", 6), "a b \xAC\xFF", std::string("a\0b\x7F\xAC\xFF", 6)},
        {"\x01\x08\t\x0E\x1F \x7F\x80\x85\x9F\xA0", "  \t       \xA0",
         "\x01\x08\t\x0E\x1F \x7F\x80\x85\x9F\xA0"},
        {"a\x01\r", "a \r", "a\x01\r"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VhdlCommentText(c.text), c.vhdl);
        EXPECT_EQ(VerilogCommentText(c.text), c.verilog);
    }
}

} // namespace
