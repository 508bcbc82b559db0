// The unique name against the HDL names and the file names it makes: which names each
// language's texts make of it, and why a name is refused in one language, in both or in
// neither.
#include "tamsel/UniqueName.h"

#include "framework/Latin1.h"
#include "framework/TextUtils.h"
#include "support/TestSupport.h"
#include "tamsel/HdlSpelling.h"
#include "tamsel/HdlTexts.h"
#include "tamsel/PathHelpers.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A run's options as the check reads them.
HostParameterLookup Run(const std::map<wxString, wxString>& options)
{
    return [options](const wxString& key) {
        const auto found = options.find(key);
        return found == options.end() ? wxString() : found->second;
    };
}

std::string Problem(const std::string& name, bool vhdl, const wxString& folder = ".", const std::string& core = "")
{
    return WxToLatin1(UniqueNameProblem(
        Run({{"UniqueName", Latin1ToWx(name)}, {"WorkDirectory", folder}, {"VLNV_N", Latin1ToWx(core)}}), vhdl));
}

TEST(UniqueName, TheNamesMadeAreThePackageAndModulesOfTheLanguage)
{
    EXPECT_EQ((std::vector<wxString>{"u_coreparameters_tgi", "u_support", "u_INSTRUCTIONS", "u_ACMTABLE"}),
              HdlNamesOf(true, "u_"));
    EXPECT_EQ((std::vector<wxString>{"u_INSTRUCTIONS", "u_ACMTABLE"}), HdlNamesOf(false, "u_"));
}

struct NameCase
{
    std::string name;
    std::string vhdl;    // the reason after the name's quote; "" when accepted
    std::string verilog;
    std::string shownName = {}; // how the refusal quotes the name; "": whole
};

TEST(UniqueName, ANameIsRefusedWhereItMakesNoIdentifierLeavesTheFolderOrMakesTooLongAFileName)
{
    const std::string slash = "it holds '/', so the files named after it would not lie in the work directory.";
    const std::string longName(1012, 'a'); // Verilog's longest name, "...INSTRUCTIONS", is 1024 long
    // The longest file name a run writes is a RAM block's of the largest store: U + "RAM_2556.mem".
    TempFolder folder;
    const long limit = FileNameLimit(folder.Path());
    const std::string longestTaken = std::string(static_cast<size_t>(limit) - 13, 'a') + "_";
    const std::string shortestRefused = "a" + longestTaken;
    // A refusal quotes a long name's start and its length.
    const std::string quotedStart(200, 'a');
    const auto cut = [&quotedStart](size_t length) {
        return quotedStart + "... (" + WxToLatin1(TextUtils::FormatThousands(static_cast<int>(length))) +
               " characters in all)";
    };
    const auto tooLong = [limit, &cut](const std::string& name) {
        return "the file name \"" + cut(name.size() + 12) + "\" would be " + std::to_string(name.size() + 12) +
               " bytes long; the work directory's file system takes at most " + std::to_string(limit) + ".";
    };
    const std::string noValue = "it has no value.";
    const NameCase cases[] = {
        {"d_core_0_", "", ""},
        {"Some_Module_", "", ""},
        {"", noValue, noValue}, // "-UniqueName" given without a value
        {"x__", "the VHDL name \"x__coreparameters_tgi\" holds two underscores in a row.", ""},
        {"_x_", "the VHDL name \"_x_coreparameters_tgi\" does not begin with an ASCII letter.", ""},
        {"9x_", "the VHDL name \"9x_coreparameters_tgi\" does not begin with an ASCII letter.",
         "the Verilog name \"9x_INSTRUCTIONS\" does not begin with an ASCII letter or '_'."},
        {"a-b_", "the VHDL name \"a-b_coreparameters_tgi\" holds '-'.", "the Verilog name \"a-b_INSTRUCTIONS\" holds '-'."},
        {"\xE9_", "the VHDL name \"\xE9_coreparameters_tgi\" does not begin with an ASCII letter.",
         "the Verilog name \"\xE9_INSTRUCTIONS\" does not begin with an ASCII letter or '_'."},
        {"a\xE9_", "the VHDL name \"a\xE9_coreparameters_tgi\" holds the byte 0xE9.",
         "the Verilog name \"a\xE9_INSTRUCTIONS\" holds the byte 0xE9."},
        {"my.core_", "the VHDL name \"my.core_coreparameters_tgi\" holds '.'.",
         "the Verilog name \"my.core_INSTRUCTIONS\" holds '.'."},
        {"my core_", "the VHDL name \"my core_coreparameters_tgi\" holds ' '.",
         "the Verilog name \"my core_INSTRUCTIONS\" holds ' '."},
        {"a$b_", "the VHDL name \"a$b_coreparameters_tgi\" holds '$'.", ""},
        {"../../up_", slash, slash},
        {"up\\_", "it holds '\\', so the files named after it would not lie in the work directory.",
         "it holds '\\', so the files named after it would not lie in the work directory."},
        {longName,
         "the VHDL name \"" + quotedStart + "... (1,030 characters in all)\" is longer than the 1023 characters the HDL tools take.",
         "the Verilog name \"" + quotedStart + "... (1,024 characters in all)\" is longer than the 1023 characters the HDL tools take.",
         quotedStart + "... (1,012 characters in all)"},
        {longName.substr(1),
         "the VHDL name \"" + quotedStart + "... (1,029 characters in all)\" is longer than the 1023 characters the HDL tools take.",
         tooLong(longName.substr(1)), quotedStart + "... (1,011 characters in all)"},
        {longestTaken, "", ""},
        {shortestRefused, tooLong(shortestRefused), tooLong(shortestRefused), cut(shortestRefused.size())},
    };
    for (const NameCase& c : cases) {
        for (bool vhdl : {true, false}) {
            const std::string& reason = vhdl ? c.vhdl : c.verilog;
            const std::string shownName = c.shownName.empty() ? c.name : c.shownName;
            const std::string expected = reason.empty() ? "" : "-UniqueName \"" + shownName + "\" is refused: " + reason;
            EXPECT_EQ(expected, Problem(c.name, vhdl, folder.Path()))
                << c.name.substr(0, 40) << (vhdl ? " VHDL" : " Verilog");
        }
    }
}

TEST(UniqueName, AControlByteInTheNameKeepsTheRefusalOnOneLine)
{
    // A line feed, DEL and a C1 control.
    for (const char* byte : {"\n", "\x7F", "\x85"}) {
        const std::string byteName = std::string("a") + byte + "b_";
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(*byte));
        EXPECT_EQ("-UniqueName \"a?b_\" is refused: the VHDL name \"a?b_coreparameters_tgi\" holds the byte " +
                      std::string(hex) + ".",
                  Problem(byteName, true));
        EXPECT_EQ("-UniqueName \"a?b_\" is refused: the Verilog name \"a?b_INSTRUCTIONS\" holds the byte " +
                      std::string(hex) + ".",
                  Problem(byteName, false));
    }
}

// The host's core name lengthens the component file's name: the same limit holds for it, and
// a name too long only with the core name is refused as the core name's.
TEST(UniqueName, TheComponentFileNameWithTheHostsCoreNameKeepsToTheLimit)
{
    TempFolder folder;
    const long limit = FileNameLimit(folder.Path());
    const std::string core(static_cast<size_t>(limit) - 6, 'c'); // "u_" + core + ".cxf"
    EXPECT_EQ("", Problem("u_", true, folder.Path(), core));
    const std::string tooLong = "the file name \"u_" + std::string(198, 'c') + "... (" + std::to_string(limit + 1) +
                                " characters in all)\" would be " + std::to_string(limit + 1) +
                                " bytes long; the work directory's file system takes at most " +
                                std::to_string(limit) + ".";
    EXPECT_EQ("The host's core name \"" + std::string(200, 'c') + "... (" + std::to_string(limit - 5) +
                  " characters in all)\" is refused: " + tooLong,
              Problem("u_", false, folder.Path(), "c" + core));
    // A unique name too long on its own is refused as such, whatever the core name.
    const std::string longName(static_cast<size_t>(limit) - 11, 'a');
    EXPECT_EQ(0u, Problem(longName, false, folder.Path(), "c" + core).find("-UniqueName \"" + std::string(200, 'a')));
    EXPECT_EQ("u_a_b.cxf", ComponentFileName("u_", "a/b"));
}

TEST(UniqueName, IdentifierFaultsOfEachLanguage)
{
    const struct
    {
        const char* text;
        const char* vhdl;
        const char* verilog;
    } cases[] = {
        {"a", "", ""},
        {"a_1_b", "", ""},
        {"_a", "does not begin with an ASCII letter", ""},
        {"a_", "ends in '_'", ""},
        {"a__b", "holds two underscores in a row", ""},
        {"a$", "holds '$'", ""},
        {"$a", "does not begin with an ASCII letter", "does not begin with an ASCII letter or '_'"},
        {"a\x7F", "holds the byte 0x7F", "holds the byte 0x7F"},
        {"", "is empty", "is empty"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.vhdl, HdlIdentifierFault(true, c.text)) << c.text;
        EXPECT_EQ(c.verilog, HdlIdentifierFault(false, c.text)) << c.text;
    }
}

} // namespace
