// Descriptions that the reader accepts but whose page code would not compile or not run:
// each fault is reported on stderr with the description's path and the line to mend, as a
// warning or, where the description is refused, an error; the walk goes on.

#include "DescriptionFile.h"
#include "tools/pagegen/GenInterface.h"
#include "tools/pagegen/Yaml.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// One description and the messages it must produce. The path prefix is not stored, because each
// run's temporary folder gives a different path.
struct CheckCase
{
    const char* mName;
    // Bytes loaded as the description; Lines ends every line with a line feed.
    std::string mDescription;
    // File line, "warning: " or "error: " and the message.
    std::vector<std::pair<int, std::string>> mMessages;
};

} // namespace

TEST(DescriptionCheck, FaultsAreReportedWithTheirLines)
{
    const CheckCase cases[] = {
        {"a fault-free description", Lines({"Page", "NOBOX", "  A", "    Count", "    Number",
                                            "  B", "    Run", "    Button RunIt", "End"}),
         {}},
        {"button without a function",
         Lines({"Page", "NOBOX", "  B", "    Run", "    Button", "End"}),
         {{5, "warning: button \"B\" names no function to call; it gets no handler"}}},
        {"button whose function is no name",
         Lines({"Page", "NOBOX", "  B", "    Run", "    Button Run It", "End"}),
         {{5, "warning: button \"B\": \"Run It\" is no function name; it gets no handler"}}},
        {"item name that makes no C++ name, blank lines counted",
         Lines({"Page", "", "NOBOX", "  A.B", "    Count", "    Number", "End"}),
         {{4, "error: item name \"A.B\" makes no C++ name"}}},
        // The blank is dropped from the id and member, but no name begins with a digit.
        {"item name with a blank and a leading digit",
         Lines({"Page", "NOBOX", "  9bad name", "    Count", "    Number", "End"}),
         {{3, "error: item name \"9bad name\" makes no C++ name"}}},
        {"item names that lose a dash, an apostrophe or a comma make names; one above 127 does not",
         Lines({"Page", "NOBOX", "  A-B", "    Count", "    Number", "  X'", "    Flag",
                "    Tickbox", "  C,D", "    Name", "    String", "  \xC9", "    Go",
                "    Button Run", "End"}),
         {{12, "error: item name \"\xC9\" makes no C++ name"}}},
        {"a leading underscore and inner digits make a name", 
         Lines({"Page", "NOBOX", "  _A9", "    Count", "    Number", "End"}),
         {}},
        {"two items of the same id in one part",
         Lines({"Page", "NOBOX", "  A", "    Count", "    Number", "  A", "    Other",
                "    Number", "End"}),
         {{6, "warning: item name \"A\" gives idA, as an earlier item of this part does"}}},
        {"no item: empty file", "", {{1, "error: the description holds no item"}}},
        {"no item: header and closing line, blank lines counted", "Page\n\nEnd\n",
         {{3, "error: the description holds no item"}}},
        {"no item: boxes and a column group without items",
         Lines({"Page", "NOBOX", "Box", "  Col:2", "case 1:", "Other", "End"}),
         {{7, "error: the description holds no item"}}},
        {"an item in the part before a case line is enough",
         Lines({"Page", "NOBOX", "  A", "    Count", "    Number", "case 1:", "NOBOX", "End"}),
         {}},
        {"a shared name that is no C++ name, and so declared by no item",
         Lines({"Page", "NOBOX", "  A", "    Count", "    SharedName: x y", "    Number",
                "End"}),
         {{5, "warning: shared name \"x y\" makes no C++ name"},
          {5, "warning: item \"A\" shares mix y, which no item of this part declares"}}},
        {"a case line starts a part: its declarations and ids are those of its own items",
         Lines({"Page", "NOBOX", "  Z", "    Total", "    Number", "case 1:", "NOBOX", "  Z",
                "    Total", "    Tickbox", "  A", "    Count", "    SharedName: Z",
                "    Number", "End"}),
         {{13, "warning: item \"A\" shares miZ, which no item of this part declares"}}},
        {"a shared choice needs the other item's member and lists",
         Lines({"Page", "NOBOX", "  C", "    Mode", "    SharedName: Z", "    Choice",
                "      a", "  Z", "    Total", "    Number", "End"}),
         {{5, "warning: item \"C\" shares mZChoices, which no item of this part declares"}}},
        {"hidden counted group whose default is a word but no entry",
         Lines({"Page", "NOBOX", "  R", "    Edge", "    Default: fast", "    Hidden: y",
                "    RadioIota", "      slow", "End"}),
         {{5, "warning: the default \"fast\" of \"R\" names none of its entries"}}},
        {"a constant that is no entry's index",
         Lines({"Page", "NOBOX", "  C", "    Mode", "    Constant: -1", "    ChoiceEnum",
                "      1:a", "End"}),
         {{5, "warning: the default -1 of \"C\" is outside its 1 entries"}}},
        {"a hidden counted group may hold any number", 
         Lines({"Page", "NOBOX", "  R", "    Edge", "    Default: 7", "    Hidden: y",
                "    RadioIota", "      slow", "End"}),
         {}},
        // A value read back would come back as the first of the entries that share it.
        {"a choice with one entry twice",
         Lines({"Page", "NOBOX", "  C", "    Mode", "    Choice", "      a", "      b", "      a",
                "End"}),
         {{8, "error: \"C\" has the entry \"a\" of line 6 again"}}},
        {"an enumerated choice with one value twice",
         Lines({"Page", "NOBOX", "  C", "    Count", "    ChoiceEnum", "      5:Five",
                "      5:Cinq", "End"}),
         {{7, "error: \"C\" has the value \"5\" of line 6 again"}}},
        {"an enumerated radio group with one text twice, each time",
         Lines({"Page", "NOBOX", "  R", "    Edge", "    RadioStr", "      a:Up", "      b:Up",
                "      c:Up", "End"}),
         {{7, "error: \"R\" has the entry \"Up\" of line 6 again"},
          {8, "error: \"R\" has the entry \"Up\" of line 6 again"}}},
        {"a counted group with one text twice, hidden too",
         Lines({"Page", "NOBOX", "  R", "    Edge", "    Hidden: y", "    RadioIota",
                "      slow", "      slow", "End"}),
         {{8, "error: \"R\" has the entry \"slow\" of line 7 again"}}},
        // A values file's lines drop double quotes: such a value would come back as another.
        {"a plain entry holding a double quote",
         Lines({"Page", "NOBOX", "  C", "    Mode", "    Radio", "      say \"hi\"", "End"}),
         {{6, "error: the value \"say \"hi\"\" of \"C\" holds a double quote, which a values "
              "file does not keep"}}},
        {"an enumerated value holding a double quote",
         Lines({"Page", "NOBOX", "  C", "    Mode", "    ChoiceStr", "      \"a\":Alpha", "End"}),
         {{6, "error: the value \"\"a\"\" of \"C\" holds a double quote, which a values file "
              "does not keep"}}},
        // Texts that do not go into a values file may hold them; values may differ by case.
        {"double quotes in the texts of enumerated and counted entries; values of two cases",
         Lines({"Page", "NOBOX", "  C", "    Mode", "    ChoiceEnum", "      8:\"eight\"",
                "      16:sixteen", "  I", "    Level", "    ChoiceIota", "      \"low\"",
                "  P", "    Pick", "    Choice", "      a", "      A", "End"}),
         {}},
    };
    for (const CheckCase& c : cases) {
        TempFolder folder;
        Yaml reader;
        // A description the reader refuses stops the test, since these cases must load before the
        // generator can check them.
        ASSERT_TRUE(LoadDescription(folder, c.mDescription, reader)) << c.mName;
        GenInterface gen;
        // Capture starts only after the load, so the text compared holds the walk's messages
        // alone.
        testing::internal::CaptureStderr();
        gen.DoBoxes(reader);
        std::string expected;
        int errors = 0;
        for (const auto& [line, message] : c.mMessages) {
            expected += reader.Path() + ":" + std::to_string(line) + ": " + message + "\n";
            // rfind with position 0 tests whether the message starts with "error: ". Every other
            // message counts as a warning.
            errors += message.rfind("error: ", 0) == 0 ? 1 : 0;
        }
        EXPECT_EQ(expected, testing::internal::GetCapturedStderr()) << c.mName;
        // The warnings are the expected messages minus the errors.
        EXPECT_EQ(int(c.mMessages.size()) - errors, gen.WarningCount()) << c.mName;
        EXPECT_EQ(errors, gen.ErrorCount()) << c.mName;
    }
}

// A button without a function keeps its AddButton line and its msB member. It gets no dispatch
// case, no function declaration and no definition.
TEST(DescriptionCheck, AButtonWithoutAFunctionKeepsItsControlButGetsNoHandler)
{
    TempFolder folder;
    Yaml reader;
    ASSERT_TRUE(LoadDescription(
        folder, Lines({"Page", "NOBOX", "  B", "    Run", "    Button", "End"}), reader));
    GenInterface gen;
    testing::internal::CaptureStderr();
    gen.DoBoxes(reader);
    // The warning is discarded here; FaultsAreReportedWithTheirLines already checks it.
    testing::internal::GetCapturedStderr();
    const PageSections& sections = gen.Sections();
    EXPECT_NE(std::string::npos, sections.msPopEx.find("S.Id( idB ).AddButton(  \"Run\");"));
    // Exact equality, so msB is the only declaration the page gets.
    EXPECT_EQ("   wxString msB;\n", sections.msVarDeclares);
    EXPECT_EQ("", sections.msDispatch);
    EXPECT_EQ("", sections.msFunctionDeclares);
    EXPECT_EQ("", sections.msFunctionDefs);
}

TEST(DescriptionCheck, TheEdgeCaseDescriptionOfTheBuildWarnsOfItsButtonAlone)
{
    // Its page is compiled at build time: every other item of it must be sound.
    Yaml reader;
    // Read from the source tree, not from a temporary folder, so the path in the message is that
    // file's path.
    ASSERT_TRUE(reader.Load(SourceDir() + "/Tests/pagegen/EdgeItems.Yaml"));
    GenInterface gen;
    testing::internal::CaptureStderr();
    gen.DoBoxes(reader);
    EXPECT_EQ(reader.Path() + ":40: warning: button \"B\" names no function to call; it gets no "
                              "handler\n",
              testing::internal::GetCapturedStderr());
}
