// The lines each item type emits, section by section, from real description files.

#include "DescriptionFile.h"
#include "tools/pagegen/GenInterface.h"
#include "tools/pagegen/Yaml.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using Sections = std::map<std::string, std::string>;

// Section lines as the generator adds them: three blanks, the line, a line end.
std::string Section(std::initializer_list<std::string> lines)
{
    // Starts empty, so an empty list gives the empty text that every section left out of a case
    // must equal. Example: Section({"idA,"}) is "   idA,\n". A line that already starts with three
    // blanks ends up six blanks in, which is how the format lines of the HDL sections stand.
    std::string text;
    // Every line gets the same three-blank lead and its own line end; nothing joins or trims
    // lines.
    for (const std::string& line : lines)
        text += "   " + line + "\n";
    return text;
}

// Pads on the right with blanks up to width. The test keeps the subtraction from wrapping below
// zero, so a text already at or past the width comes back unchanged. Example: Left("\"W\"", 20) is
// the three characters followed by 17 blanks.
std::string Left(const std::string& text, size_t width)
{
    return text + std::string(text.size() < width ? width - text.size() : 0, ' ');
}

// Pads on the left instead, used to right-align a member in the setter lines. Example:
// Right("miW", 25) is 22 blanks, then "miW". A longer text comes back unchanged.
std::string Right(const std::string& text, size_t width)
{
    return std::string(text.size() < width ? width - text.size() : 0, ' ') + text;
}

// An item of the "NOBOX" box: its name line, then its own lines one level deeper (a line
// that starts with four blanks, such as an entry, goes one level deeper again).
std::string Item(const std::string& name, std::initializer_list<std::string> lines)
{
    // The name stands four blanks in and its lines eight. An entry passed as "    one" therefore
    // lands twelve blanks in, one level below the type line that owns it.
    std::string text = "    " + name + "\n";
    for (const std::string& line : lines)
        text += "        " + line + "\n";
    return text;
}

using Terms = std::vector<std::pair<std::string, std::string>>; // name, value

// The integer terms of the Verilog parameter text and VHDL constant text.
void AddIntTerms(const Terms& terms, Sections& sections)
{
    // Each (name, value) pair adds one line to both HDL sections. The value is a C++ expression
    // passed as the format argument, such as "miA" or "mbC ? 1:0" for a tick box. The literal
    // starts with three blanks on top of Section's three, giving the six-blank lines that
    // NumberBytesAsWritten spells out by hand.
    for (const auto& [name, value] : terms) {
        // The name is padded to 20 characters, so "W" is followed by 19 blanks and then " = %d".
        // The escaped backslash-n stays as the two characters that the emitted C++ literal needs.
        sections["VerilogGenerics"] += Section(
            {"   wxString::Format(\"  parameter " + Left(name, 20) + " = %d;\\n\"," + value + ")+"});
        // Same padding as the Verilog line, with the integer constant form and the same value
        // expression.
        sections["VhdlGenerics"] += Section({"   wxString::Format(\"  constant " + Left(name, 20)
                                             + " : integer := %d;\\n\"," + value + ")+"});
    }
}

// The quoted name is padded to 20 columns and the member right-aligned in 25. Example: Setter("W",
// "miW", rhs) gives "if( Name == \"W\"" with 17 blanks, then " ) {", 22 blanks, "miW = " and rhs.
std::string Setter(const std::string& name, const std::string& member, const std::string& rhs)
{
    return "if( Name == " + Left("\"" + name + "\"", 20) + " ) {" + Right(member, 25) + " = "
        + rhs + ";}";
}

// Three blanks follow the opening parenthesis; then come the quoted name in 20 columns, the member
// in 25 and the fallback in 10. Each field keeps its width even when the text is short.
std::string TransferInt(const std::string& name, const std::string& member,
                        const std::string& fallback)
{
    return "S.TransferInt(   " + Left("\"" + name + "\"", 20) + ", " + Left(member, 25) + ", "
        + Left(fallback, 10) + ");";
}

// The member fills 25 columns and the "= " follows directly, with no blank of its own. A member of
// 25 or more characters therefore touches the sign.
std::string Init(const std::string& member, const std::string& value)
{
    return Left(member, 25) + "= " + value + ";";
}

// Both the quoted name and the id use the identifier form passed in. The bus-width case passes
// "BusWidthx" here, while its setter and transfer keep "Bus-Width, x".
std::string Params(const std::string& id)
{
    return "mParamNames.Add( \"" + id + "\" );mParamIds.Add( id" + id + " );";
}

// Warnings or errors about the description: the line (the header is line 1, "NOBOX" line 2,
// so the first item's name stands on line 3) and the message.
using Warnings = std::vector<std::pair<int, std::string>>;

// One description fragment and everything the walk must produce from it: the section texts, the
// stderr messages and their counts.
struct EmissionCase
{
    const char* mName;
    std::string mItems; // items of one "NOBOX" box
    // Check looks sections up with operator[], so a section missing from the map compares against
    // an empty text. Any extra output from the walk therefore fails the case.
    Sections mExpected; // by marker name; a section not named must stay empty
    // Check appends these after the case's own VerilogGenerics and VhdlGenerics texts, so a case
    // that lists those sections itself and also gives terms expects both.
    Terms mIntTerms = {};
    // Check writes every warning before every error, each as "path:line: warning: message", so the
    // order within each list is the order expected on stderr.
    Warnings mWarnings = {};
    // A case with errors still lists the full sections in mExpected, since they are compared just
    // the same.
    Warnings mErrors = {}; // the walk still emits the lines of a refused description
};

// Writes the description into a fresh temporary folder and loads it. It runs the box walk with
// stderr captured, then compares the messages, both counts and every page section, and finally the
// column state.
void Check(const EmissionCase& c)
{
    TempFolder folder;
    Yaml reader;
    ASSERT_TRUE(LoadDescription(folder, "Page\nNOBOX\n" + c.mItems + "End\n", reader)) << c.mName;
    GenInterface gen;
    // Capture has to start before DoBoxes, because the warnings and errors are printed during the
    // walk itself.
    testing::internal::CaptureStderr();
    gen.DoBoxes(reader);
    std::string messages;
    // The braced list needs one element type. std::pair deduces const char* and a pointer to the
    // list, and the second element copies that type.
    for (const auto& [kind, list] : {std::pair{"warning", &c.mWarnings}, {"error", &c.mErrors}})
        for (const auto& [line, message] : *list)
            messages += reader.Path() + ":" + std::to_string(line) + ": " + kind + ": " + message
                + "\n";
    // An empty expected text means the walk must print nothing at all, not even to stderr.
    EXPECT_EQ(messages, testing::internal::GetCapturedStderr()) << c.mName;
    EXPECT_EQ(int(c.mWarnings.size()), gen.WarningCount()) << c.mName;
    EXPECT_EQ(int(c.mErrors.size()), gen.ErrorCount()) << c.mName;
    // A copy, so that adding the terms and the PopEx lead leaves the case itself untouched.
    Sections expected = c.mExpected;
    AddIntTerms(c.mIntTerms, expected);
    // Check expects every box's PopEx text to open with an empty fixed text ahead of the items'
    // own lines, so the cases leave that line out.
    expected["PopEx"] = Section({"S.AddFixedText( \"\" );"}) + expected["PopEx"];
    // Each entry pairs a section name with a pointer to a member of the generator's section texts,
    // and .* reads that member. Every section is compared, not only those the case names.
    for (const PageSectionInfo& section : gPageSections)
        EXPECT_EQ(expected[section.mName], gen.Sections().*section.mText)
            << c.mName << ": section " << section.mName;
    // Checking -1 after the walk means any multi-column group an item opened was closed again by
    // the end of the box.
    EXPECT_EQ(-1, gen.Columns()) << c.mName;
}

// Tick boxes open a two-column group.
const char* const kOpen2 = "S.Prop(1).StartMultiColumn(2,wxEXPAND);";
// Plain numbers, strings, choices and radio groups open a three-column group.
const char* const kOpen3 = "S.Prop(1).StartMultiColumn(3,wxEXPAND);";
// Blank and other named number and string types open five columns.
const char* const kOpen5 = "S.Prop(1).StartMultiColumn(5,wxEXPAND);";
const char* const kClose = "S.EndMultiColumn();";
// Every shown control except the tick bit is followed by this mark line.
const char* const kValid = "S.AddValidation( 0 );";

// A tick box's lines: its exchange and setter go through the page's kept texts, a click
// drops the kept text, and its mark names a value that was none of its four texts.
std::string TickTransfer(const std::string& x, const std::string& member, const std::string& d)
{
    // The exchange goes through mUnlistedChoices rather than straight to the member. That is how a
    // text read from a values file can outlive the exchange.
    return "mUnlistedChoices.TransferTick( S, " + Left("\"" + x + "\"", 20) + ", " + Left(member, 25) + ", " +
           Left(d, 10) + " );";
}

std::string TickSetter(const std::string& x, const std::string& member)
{
    // A value read by name is passed through StoreTick, so the text as it came is kept beside the
    // member.
    return Setter(x, member, "mUnlistedChoices.StoreTick( \"" + x + "\", Value )");
}

std::string TickAcceptChange(const std::string& x, const std::string& tie)
{
    // The tie argument carries no indent of its own: Section gives the case label three blanks and
    // the body lines six. The Forget line comes after the re-tie, so a value taken from the box
    // replaces the kept text.
    return Section({"case id" + x + ":", "   " + tie, "   mUnlistedChoices.Forget( \"" + x + "\" );", "   break;"});
}

std::string TickCheck(const std::string& x)
{
    // The same call text serves twice: its emptiness decides whether the mark is clear, and its
    // value becomes the mark's message.
    const std::string problem = "mUnlistedChoices.TickProblem( \"" + x + "\" )";
    return "SetValidation( " + problem + ".empty(), id" + x + ", " + problem + " );";
}

} // namespace

// Uses none of the padding helpers, so a width that Left, Right or the helpers got wrong would
// show here rather than cancel out.
TEST(ItemEmission, NumberBytesAsWritten)
{
    // Written out in full once, so that a padding fault shared by the helpers shows.
    const std::string control = "S.Id( idW ).TieTextBox( \"Width  :\", miW );";
    // For a number the derived exchange is the same line as the plain one, so both sections use
    // this text.
    const std::string transfer =
        "   S.TransferInt(   \"W\"                 , miW                      , 8         );\n";
    // Only the text before the apostrophe counts. Its trailing blank stays, which gives "Width  :"
    // with two blanks in the tie and "'Width '" in the range message. The bound 1000000 is written
    // with thousands separators in that message.
    Check({"number with a range and a default",
           Item("W", {"Width 'bits of the bus", "Default: 8", "Number 1..1000000"}),
           {{"PopEx", Section({kOpen3, control, kValid, kClose})},
            {"Ids", "   idW,\n"},
            {"AcceptChange", "   case idW:\n      " + control + "\n      break;\n"},
            {"Validations", "   SetValidation( (1<=miW) && (miW<=1000000), idW, \"'Width ' must be "
                            "between 1 and 1,000,000\");\n"},
            {"VerilogGenerics",
             "      wxString::Format(\"  parameter W                    = %d;\\n\",miW)+\n"},
            {"VhdlGenerics",
             "      wxString::Format(\"  constant W                    : integer := %d;\\n\",miW)+\n"},
            {"ValueSetters", "   if( Name == \"W\"                  ) {                      miW = "
                             "atoi( Value.c_str() );}\n"},
            {"ShuttleExchanges", transfer},
            {"ShuttleExchangesDerived", transfer},
            {"Params", "   mParamNames.Add( \"W\" );mParamIds.Add( idW );\n"},
            {"VarDeclares", "   int miW;\n"},
            {"VarInits", "   miW                      = 8;\n"}}});
}

// Each case adds its items to one box, and several cases show that the group a first item opens
// decides the layout of the items after it.
TEST(ItemEmission, NumberItems)
{
    // The sections every exchanged number fills the same way from its name and default. Cases
    // replace what differs.
    const auto common = [](const std::string& x, const std::string& d) {
        return Sections{{"Ids", Section({"id" + x + ","})},
                        {"ValueSetters", Section({Setter(x, "mi" + x, "atoi( Value.c_str() )")})},
                        {"ShuttleExchanges", Section({TransferInt(x, "mi" + x, d)})},
                        {"ShuttleExchangesDerived", Section({TransferInt(x, "mi" + x, d)})},
                        {"Params", Section({Params(x)})},
                        {"VarDeclares", Section({"int mi" + x + ";"})},
                        {"VarInits", Section({Init("mi" + x, d)})}};
    };
    // Replaces whole sections rather than appending. A case that overrides Ids must list every id,
    // and setting a section to "" makes it required to be empty.
    const auto with = [](Sections sections, const Sections& more) {
        for (const auto& [name, text] : more)
            sections[name] = text;
        return sections;
    };
    const std::string tieA = "S.Id( idA ).TieTextBox( \"Count :\", miA );";
    const std::string tieB = "S.Id( idB ).TieTextBox( \"Next :\", miB );";
    // In the first case A's units open a horizontal layout around its units and its mark. The
    // three-column group A opened stays open through B and the tick box C, which gets no
    // two-column group of its own, so there is one close at the end.
    const EmissionCase cases[] = {
        {"units keep the group open for the rest of the box",
         Item("A", {"Count", "Units: mm", "Number"}) + Item("B", {"Next", "Number"})
             + Item("C", {"Tick", "Tickbox"}),
         with(common("A", "0"),
              {{"PopEx", Section({kOpen3, tieA, "S.StartHorizontalLay( wxALIGN_LEFT, 0 );",
                                  "S.AddUnits(\"mm\");", kValid, "S.EndHorizontalLay();", tieB,
                                  kValid, "S.Id( idC ).TieCheckBox( \"Tick\", mbC );", kValid,
                                  kClose})},
               {"Ids", Section({"idA,", "idB,", "idC,"})},
               {"AcceptChange",
                Section({"case idA:", "   " + tieA, "   break;", "case idB:", "   " + tieB,
                         "   break;"}) +
                    TickAcceptChange("C", "S.Id( idC ).TieCheckBox( \"Tick\", mbC );")},
               {"Validations", Section({TickCheck("C")})},
               {"ValueSetters", Section({Setter("A", "miA", "atoi( Value.c_str() )"),
                                         Setter("B", "miB", "atoi( Value.c_str() )"),
                                         TickSetter("C", "mbC")})},
               {"ShuttleExchanges",
                Section({TransferInt("A", "miA", "0"), TransferInt("B", "miB", "0"),
                         TickTransfer("C", "mbC", "false")})},
               {"ShuttleExchangesDerived",
                Section({TransferInt("A", "miA", "0"), TransferInt("B", "miB", "0"),
                         TickTransfer("C", "mbC", "false")})},
               {"Params", Section({Params("A"), Params("B"), Params("C")})},
               {"VarDeclares", Section({"int miA;", "int miB;", "bool mbC;"})},
               {"VarInits", Section({Init("miA", "0"), Init("miB", "0"), Init("mbC", "false")})}}),
         {{"A", "miA"}, {"B", "miB"}, {"C", "mbC ? 1:0"}}},
        {"a scale goes to the text box",
         Item("A", {"Count", "Scale: 1000", "Default: 2000", "Number"}),
         with(common("A", "2000"),
              {{"PopEx", Section({kOpen3, "S.Id( idA ).TieTextBox( \"Count :\", miA, 0, 1000 );",
                                  kValid, kClose})},
               {"AcceptChange",
                Section({"case idA:", "   S.Id( idA ).TieTextBox( \"Count :\", miA, 0, 1000 );",
                         "   break;"})}}),
         {{"A", "miA"}}},
        {"blank number: five columns and two blank units",
         Item("A", {"Count", "NumberBlank 0..65535"}),
         with(common("A", "0"),
              {{"PopEx", Section({kOpen5, tieA, kValid, "S.AddUnits(\" \");",
                                  "S.AddUnits(\" \");", kClose})},
               {"AcceptChange", Section({"case idA:", "   " + tieA, "   break;"})},
               {"Validations", Section({"SetValidation( (0<=miA) && (miA<=65535), idA, \"'Count' "
                                        "must be between 0 and 65535\");"})}}),
         {{"A", "miA"}}},
        {"other number names want five columns",
         Item("A", {"Count", "NumberHex -4000..4000"}),
         with(common("A", "0"),
              {{"PopEx", Section({kOpen5, tieA, kValid, kClose})},
               {"AcceptChange", Section({"case idA:", "   " + tieA, "   break;"})},
               {"Validations", Section({"SetValidation( (-4000<=miA) && (miA<=4000), idA, \"'Count' "
                                        "must be between -4,000 and 4,000\");"})}}),
         {{"A", "miA"}}},
        {"shared name: everything through the shared member, no declaration; a shared "
         "name that no item declares is warned of",
         Item("A", {"Count", "SharedName: Z", "Default: 3", "Number 1..8"}),
         {{"PopEx", Section({kOpen3, "S.Id( idA ).TieTextBox( \"Count :\", miZ );", kValid,
                             kClose})},
          {"Ids", Section({"idA,"})},
          {"AcceptChange", Section({"case idA:",
                                    "   S.Id( idA ).TieTextBox( \"Count :\", miZ );", "   break;"})},
          {"Validations", Section({"SetValidation( (1<=miZ) && (miZ<=8), idA, \"'Count' must be "
                                   "between 1 and 8\");"})},
          {"ValueSetters", Section({Setter("A", "miZ", "atoi( Value.c_str() )")})},
          {"ShuttleExchanges", Section({TransferInt("A", "miZ", "3")})},
          {"ShuttleExchangesDerived", Section({TransferInt("A", "miZ", "3")})},
          {"Params", Section({Params("A")})}},
         {{"A", "miZ"}},
         {{5, "item \"A\" shares miZ, which no item of this part declares"}}},
        {"shared name of a later item of the part: declared there, no warning",
         Item("A", {"Count", "SharedName: Z", "Hidden: y", "Number"})
             + Item("Z", {"Total", "Hidden: y", "Number"}),
         {{"Ids", Section({"idA,", "idZ,"})},
          {"AcceptChange", Section({"case idA:", "case idZ:"})},
          {"ValueSetters", Section({Setter("A", "miZ", "atoi( Value.c_str() )"),
                                    Setter("Z", "miZ", "atoi( Value.c_str() )")})},
          {"ShuttleExchanges", Section({TransferInt("A", "miZ", "0"), TransferInt("Z", "miZ", "0")})},
          {"ShuttleExchangesDerived",
           Section({TransferInt("A", "miZ", "0"), TransferInt("Z", "miZ", "0")})},
          {"Params", Section({Params("A"), Params("Z")})},
          {"VarDeclares", Section({"int miZ;"})},
          {"VarInits", Section({Init("miZ", "0")})}},
         {{"A", "miZ"}, {"Z", "miZ"}}},
        {"display only: not exchanged, not registered",
         Item("A", {"Count", "DisplayOnly: yes", "Number"}),
         with(common("A", "0"),
              {{"PopEx", Section({kOpen3, tieA, kValid, kClose})},
               {"AcceptChange", Section({"case idA:", "   " + tieA, "   break;"})},
               {"ShuttleExchanges", ""},
               {"ShuttleExchangesDerived", ""},
               {"Params", ""}}),
         {{"A", "miA"}}},
        {"constant: no control, the constant is the default",
         Item("A", {"Count", "Constant: 12", "Number 1..16"}),
         with(common("A", "12"), {{"AcceptChange", Section({"case idA:"})}}),
         {{"A", "miA"}}},
        {"smart prompts around the item's own lines",
         Item("A", {"Count", "SmartPrompts: on", "Number"}),
         with(common("A", "0"),
              {{"PopEx", Section({"S.mbSmartPrompts = true;", kOpen3, tieA, kValid,
                                  "S.mbSmartPrompts = false;", kClose})},
               {"Ids", Section({"idA,", "idASmartPrompt,"})},
               {"AcceptChange", Section({"case idA:", "   " + tieA, "   break;"})}}),
         {{"A", "miA"}}},
        {"name with blanks and dashes: quoted as written, identifier without them",
         Item("Bus-Width, x", {"Count", "Number"}),
         {{"PopEx", Section({kOpen3, "S.Id( idBusWidthx ).TieTextBox( \"Count :\", miBusWidthx );",
                             kValid, kClose})},
          {"Ids", Section({"idBusWidthx,"})},
          {"AcceptChange",
           Section({"case idBusWidthx:",
                    "   S.Id( idBusWidthx ).TieTextBox( \"Count :\", miBusWidthx );", "   break;"})},
          {"ValueSetters", Section({Setter("Bus-Width, x", "miBusWidthx", "atoi( Value.c_str() )")})},
          {"ShuttleExchanges", Section({TransferInt("Bus-Width, x", "miBusWidthx", "0")})},
          {"ShuttleExchangesDerived", Section({TransferInt("Bus-Width, x", "miBusWidthx", "0")})},
          {"Params", Section({Params("BusWidthx")})},
          {"VarDeclares", Section({"int miBusWidthx;"})},
          {"VarInits", Section({Init("miBusWidthx", "0")})}},
         {{"Bus-Width, x", "miBusWidthx"}}},
    };
    // Each case runs in its own temporary folder with its own reader and generator, so nothing
    // carries over between cases.
    for (const EmissionCase& c : cases)
        Check(c);
}

// Strings put their value in quotes in Verilog and give VHDL a string range sized from the
// member's length at run time.
TEST(ItemEmission, StringItems)
{
    // The VHDL bound uses %-2d, a left-justified width of two. A length of 4 prints as "4 ", which
    // gives "( 1 to 4  )", while a two-digit length fills both places.
    const auto terms = [](const std::string& x) {
        return Sections{
            {"VerilogGenerics", Section({"   wxString::Format(\"  parameter " + Left(x, 20)
                                         + " = \\\"%s\\\";\\n\",ms" + x + ".c_str())+"})},
            {"VhdlGenerics",
             Section({"   wxString::Format(\"  constant " + Left(x, 20)
                      + " : string( 1 to %-2d ) := \\\"%s\\\";\\n\",(int)ms" + x + ".Length(), ms" + x
                      + ".c_str())+"})}};
    };
    // The default is padded inside the quotes, so "abc" becomes "abc" with seven blanks in the
    // literal, and an empty default becomes ten blanks between the quotes.
    const auto transfer = [](const std::string& x, const std::string& d) {
        return Section({"S.TransferString(" + Left("\"" + x + "\"", 20) + ", " + Left("ms" + x, 25)
                        + ", \"" + Left(d, 10) + "\");"});
    };
    const auto with = [](Sections sections, const Sections& more) {
        for (const auto& [name, text] : more)
            sections[name] = text;
        return sections;
    };
    const std::string tie = "S.Id( idS ).TieTextBox( \"Name :\", msS );";
    // In the first case the range check is emitted as a comment line, with the bounds put into it
    // as written. In the second, no range leaves both bounds empty, and no default gives the
    // transfer blanks but gives the initial value the text "0".
    const EmissionCase cases[] = {
        {"string with a range and a default",
         Item("S", {"Name", "Default: abc", "String a..z"}),
         with(terms("S"),
              {{"PopEx", Section({kOpen3, tie, kValid, kClose})},
               {"Ids", Section({"idS,"})},
               {"AcceptChange", Section({"case idS:", "   " + tie, "   break;"})},
               {"Validations", Section({"//SetValidation( (a<=msS) && (msS<=z), idS, \"'Name' must "
                                        "be between a and z\");"})},
               {"ValueSetters", Section({Setter("S", "msS", "Value.c_str()")})},
               {"ShuttleExchanges", transfer("S", "abc")},
               {"ShuttleExchangesDerived", transfer("S", "abc")},
               {"Params", Section({Params("S")})},
               {"VarDeclares", Section({"wxString msS;"})},
               {"VarInits", Section({Left("msS", 25) + "= \"abc\";"})}})},
        {"blank string without range or default: empty bounds, transfer default empty, "
         "initial text 0",
         Item("S", {"Name", "StringBlank"}),
         with(terms("S"),
              {{"PopEx", Section({kOpen5, tie, kValid, "S.AddUnits(\" \");", "S.AddUnits(\" \");",
                                  kClose})},
               {"Ids", Section({"idS,"})},
               {"AcceptChange", Section({"case idS:", "   " + tie, "   break;"})},
               {"Validations", Section({"//SetValidation( (<=msS) && (msS<=), idS, \"'Name' must "
                                        "be between  and \");"})},
               {"ValueSetters", Section({Setter("S", "msS", "Value.c_str()")})},
               {"ShuttleExchanges", transfer("S", "")},
               {"ShuttleExchangesDerived", transfer("S", "")},
               {"Params", Section({Params("S")})},
               {"VarDeclares", Section({"wxString msS;"})},
               {"VarInits", Section({Left("msS", 25) + "= \"0\";"})}})},
        {"shared, hidden string: declared under its own name all the same",
         Item("S", {"Name", "SharedName: T", "DisplayOnly: y", "Hidden: y", "String"}),
         with(terms("S"),
              {{"Ids", Section({"idS,"})},
               {"AcceptChange", Section({"case idS:"})},
               {"ValueSetters", Section({Setter("S", "msS", "Value.c_str()")})},
               {"VarDeclares", Section({"wxString msS;"})},
               {"VarInits", Section({Left("msS", 25) + "= \"0\";"})}})},
    };
    // Each string case is checked on its own, like the number cases.
    for (const EmissionCase& c : cases)
        Check(c);
}

// Tick boxes fill their member through the kept-text calls; their HDL value is the member mapped
// to 1 or 0.
TEST(ItemEmission, TickItems)
{
    const auto transfer = [](const std::string& x, const std::string& member,
                             const std::string& d) {
        return Section({TickTransfer(x, member, d)});
    };
    // Captures nothing it uses, but the reference capture lets it call transfer. These sections
    // stay the same whether or not the box is shown.
    const auto exchanged = [&](const std::string& x, const std::string& member,
                               const std::string& d) {
        return Sections{{"Ids", Section({"id" + x + ","})},
                        {"ValueSetters", Section({TickSetter(x, member)})},
                        {"ShuttleExchanges", transfer(x, member, d)},
                        {"ShuttleExchangesDerived", transfer(x, member, d)},
                        {"Params", Section({Params(x)})}};
    };
    const auto with = [](Sections sections, const Sections& more) {
        for (const auto& [name, text] : more)
            sections[name] = text;
        return sections;
    };
    // The label keeps no colon, unlike text-box prompts.
    const std::string tie = "S.Id( idT ).TieCheckBox( \"Enable\", mbT );";
    // "Cond: MODE=2" compares the parameter with the text after the equals sign. A condition with
    // no equals sign builds the control only when that parameter is empty. The column group stays
    // outside the if block, and the first line inside the block follows the brace on the brace's
    // own line.
    const EmissionCase cases[] = {
        {"tick box under a condition",
         Item("T", {"Enable", "Default: true", "Cond: MODE=2", "Tickbox"}),
         with(exchanged("T", "mbT", "true"),
              {{"PopEx", Section({kOpen2}) + "if( CommandLine::Param(\"MODE\") == \"2\" )\n{"
                             + Section({tie, kValid}) + "\n}\n" + Section({kClose})},
               {"AcceptChange", TickAcceptChange("T", tie)},
               {"Validations", Section({TickCheck("T")})},
               {"VarDeclares", Section({"bool mbT;"})},
               {"VarInits", Section({Init("mbT", "true")})}}),
         {{"T", "mbT ? 1:0"}}},
        {"anti tick box inline: inverse box, no group",
         Item("T", {"Enable", "AntiTickboxInline"}),
         with(exchanged("T", "mbT", "false"),
              {{"PopEx", Section({"S.Id( idT ).TieAntiCheckBox( \"Enable\", mbT );", kValid})},
               {"AcceptChange", TickAcceptChange("T", "S.Id( idT ).TieAntiCheckBox( \"Enable\", mbT );")},
               {"Validations", Section({TickCheck("T")})},
               {"VarDeclares", Section({"bool mbT;"})},
               {"VarInits", Section({Init("mbT", "false")})}}),
         {{"T", "mbT ? 1:0"}}},
        {"tick bit: bare box, no group, no validation mark",
         Item("T", {"Enable", "Cond: FAST", "Tickbit"}),
         with(exchanged("T", "mbT", "false"),
              {{"PopEx", "if( CommandLine::Param(\"FAST\").IsEmpty() )\n{"
                             + Section({"S.Id( idT ).TieCheckBox( \"\", mbT );"}) + "\n}\n"},
               {"AcceptChange", TickAcceptChange("T", "S.Id( idT ).TieCheckBox( \"\", mbT );")},
               {"VarDeclares", Section({"bool mbT;"})},
               {"VarInits", Section({Init("mbT", "false")})}}),
         {{"T", "mbT ? 1:0"}}},
        {"shared tick box: the shared member everywhere, the transfer included",
         Item("T", {"Enable", "SharedName: U", "Tickbox"}),
         with(exchanged("T", "mbU", "false"),
              {{"PopEx", Section({kOpen2, "S.Id( idT ).TieCheckBox( \"Enable\", mbU );", kValid,
                                  kClose})},
               {"AcceptChange", TickAcceptChange("T", "S.Id( idT ).TieCheckBox( \"Enable\", mbU );")},
               {"Validations", Section({TickCheck("T")})},
               {"ShuttleExchanges", transfer("T", "mbU", "false")},
               {"ShuttleExchangesDerived", transfer("T", "mbU", "false")}}),
         {{"T", "mbU ? 1:0"}},
         {{5, "item \"T\" shares mbU, which no item of this part declares"}}},
        {"hidden tick box: no control",
         Item("T", {"Enable", "Default: true", "Hidden: y", "Tickbox"}),
         with(exchanged("T", "mbT", "true"),
              {{"AcceptChange", Section({"case idT:"})},
               {"VarDeclares", Section({"bool mbT;"})},
               {"VarInits", Section({Init("mbT", "true")})}}),
         {{"T", "mbT ? 1:0"}}},
        {"columns only rise within a box",
         Item("T", {"Enable", "Tickbox"}) + Item("N", {"Count", "Number"})
             + Item("U", {"Other", "Tickbox"}),
         {{"PopEx", Section({kOpen2, tie, kValid, kClose, kOpen3,
                             "S.Id( idN ).TieTextBox( \"Count :\", miN );", kValid,
                             "S.Id( idU ).TieCheckBox( \"Other\", mbU );", kValid, kClose})},
          {"Ids", Section({"idT,", "idN,", "idU,"})},
          {"AcceptChange",
           TickAcceptChange("T", tie) +
               Section({"case idN:", "   S.Id( idN ).TieTextBox( \"Count :\", miN );", "   break;"}) +
               TickAcceptChange("U", "S.Id( idU ).TieCheckBox( \"Other\", mbU );")},
          {"Validations", Section({TickCheck("T"), TickCheck("U")})},
          {"ValueSetters", Section({TickSetter("T", "mbT"),
                                    Setter("N", "miN", "atoi( Value.c_str() )"),
                                    TickSetter("U", "mbU")})},
          {"ShuttleExchanges", transfer("T", "mbT", "false")
                                   + Section({TransferInt("N", "miN", "0")})
                                   + transfer("U", "mbU", "false")},
          {"ShuttleExchangesDerived", transfer("T", "mbT", "false")
                                          + Section({TransferInt("N", "miN", "0")})
                                          + transfer("U", "mbU", "false")},
          {"Params", Section({Params("T"), Params("N"), Params("U")})},
          {"VarDeclares", Section({"bool mbT;", "int miN;", "bool mbU;"})},
          {"VarInits", Section({Init("mbT", "false"), Init("miN", "0"), Init("mbU", "false")})}},
         {{"T", "mbT ? 1:0"}, {"N", "miN"}, {"U", "mbU ? 1:0"}}},
    };
    // As with the other item types, every tick case is checked separately.
    for (const EmissionCase& c : cases)
        Check(c);
}

namespace {

// A choice's value in its texts: its entry, or the text it came as (UnlistedChoices).
std::string ChoiceText(const std::string& values, const std::string& x)
{
    // The list argument decides how the index becomes text: the entries, the enumerated values, or
    // plain indexes for a counted choice. A text kept from a values file takes the place of the
    // entry.
    return "mUnlistedChoices.Text( \"" + x + "\", mi" + x + ", " + values + " )";
}

std::string ChoiceTerms(const std::string& name, const std::string& values, const std::string& x)
{
    // The Verilog term prints the text unquoted with %s, so whatever the list yields goes out as
    // it stands.
    return "   wxString::Format(\"  parameter " + Left(name, 20) + " = %s;\\n\","
        + ChoiceText(values, x) + ".c_str() )+";
}

std::string ChoiceVhdlTerms(const std::string& name, const std::string& values,
                            const std::string& x)
{
    // The VHDL form is named integer but still formats with %s, so an unlisted text reaches it
    // unchanged.
    return "   wxString::Format(\"  constant " + Left(name, 20) + " : integer := %s;\\n\","
        + ChoiceText(values, x) + ".c_str() )+";
}

std::string TransferEnum(const std::string& x, const std::string& d, const std::string& values)
{
    // The default is the entry's index, such as "1" for the second entry, or the default text
    // itself when no entry has it, as with "Gamma".
    return "mUnlistedChoices.Transfer( S, " + Left("\"" + x + "\"", 20) + ", "
        + Left("mi" + x, 25) + ", " + Left(d, 10) + ", " + values + " );";
}

// A choice's value read from a values file by its text.
std::string StoreSetter(const std::string& x, const std::string& values)
{
    // Reading by name goes through Store, which keeps a text that matches no value.
    return Setter(x, "mi" + x, "mUnlistedChoices.Store( \"" + x + "\", Value, " + values + " )");
}

// The values of a counted item with two entries.
const std::string kTwoIndexes = "ChoiceValues::Indexes( 2 )";

// The mark of a control whose value is none of its entries.
std::string UnlistedCheck(const std::string& x, const std::string& values, const std::string& id)
{
    const std::string problem =
        "mUnlistedChoices.Problem( \"" + x + "\", mi" + x + ", " + values + " )";
    // The id is the control that carries the mark. For radio groups the cases pass the last
    // button's id, such as idR_2 for three buttons.
    return "SetValidation( " + problem + ".empty(), " + id + ", " + problem + " );";
}

} // namespace

TEST(ItemEmission, ChoiceItems)
{
    // Two blanks follow TieChoice's opening parenthesis, and the prompt gets " :".
    const std::string tieC = "S.Id( idC ).TieChoice(  \"Mode :\", miC, &mCChoices );";
    const std::string tieE = "S.Id( idE ).TieChoice(  \"Width :\", miE, &mEChoices );";
    const std::string tieS = "S.Id( idS ).TieChoice(  \"Kind :\", miS, &mSChoices );";
    const std::string tieI = "S.Id( idI ).TieChoice(  \"Level :\", miI, &mIChoices );";
    const std::string tieL = "S.Id( idL ).TieChoice(  \"Pick :\", miL, &mLChoices );";
    const EmissionCase cases[] = {
        {"plain choice, refused for its repeated entry: the default names the last entry of that text",
         Item("C", {"Mode", "Default: one", "Choice", "    one", "    two", "    one"}),
         {{"PopEx", Section({kOpen3, tieC, kValid, kClose})},
          {"Ids", Section({"idC,"})},
          {"AcceptChange", Section({"case idC:", "   " + tieC, "   break;"})},
          {"ChoiceInits", Section({"mCChoices.Add( \"one\" );", "mCChoices.Add( \"two\" );",
                                   "mCChoices.Add( \"one\" );"})},
          {"ChoiceDeclares", Section({"wxArrayString mCChoices;"})},
          {"VarDeclares", Section({"int midC;", "int miC;"})},
          {"VarDeriv", Section({"midC = TranslateInt( miC, mCChoices );"})},
          {"Validations", Section({UnlistedCheck("C", "mCChoices", "idC")})},
          {"VerilogGenerics", Section({ChoiceTerms("C", "mCChoices", "C")})},
          {"VhdlGenerics", Section({ChoiceVhdlTerms("C", "mCChoices", "C")})},
          {"ValueSetters", Section({StoreSetter("C", "mCChoices")})},
          {"ShuttleExchanges", Section({TransferEnum("C", "2", "mCChoices")})},
          {"Params", Section({Params("C")})},
          {"VarInits", Section({Init("miC", "2")})}},
         {},
         {},
         {{9, "\"C\" has the entry \"one\" of line 7 again"}}},
        {"enumerated choice under a condition: values before the last colon",
         Item("E", {"Width", "Default: Sixteen", "Cond: BIG", "ChoiceEnum",
                    "    8:Eight", "    16:Sixteen"}),
         {{"PopEx", Section({kOpen3}) + "if( CommandLine::Param(\"BIG\").IsEmpty() )\n{"
                        + Section({tieE, kValid}) + "\n}\n" + Section({kClose})},
          {"Ids", Section({"idE,"})},
          {"AcceptChange", Section({"case idE:", "   " + tieE, "   break;"})},
          {"ChoiceInits", Section({"mEEnumValues.Add( \"8\" );mEChoices.Add( \"Eight\" );",
                                   "mEEnumValues.Add( \"16\" );mEChoices.Add( \"Sixteen\" );"})},
          {"ChoiceDeclares", Section({"wxArrayString mEEnumValues;", "wxArrayString mEChoices;"})},
          {"VarDeclares", Section({"int midE;", "int miE;"})},
          {"VarDeriv", Section({"midE = TranslateInt( miE, mEEnumValues );"})},
          {"Validations", Section({UnlistedCheck("E", "mEEnumValues", "idE")})},
          {"VerilogGenerics", Section({ChoiceTerms("E", "mEEnumValues", "E")})},
          {"VhdlGenerics", Section({ChoiceVhdlTerms("E", "mEEnumValues", "E")})},
          {"ValueSetters", Section({StoreSetter("E", "mEEnumValues")})},
          {"ShuttleExchanges", Section({TransferEnum("E", "1", "mEEnumValues")})},
          {"ShuttleExchangesDerived", Section({TransferInt("E", "midE", "1")})},
          {"Params", Section({Params("E")})},
          {"VarInits", Section({Init("miE", "1")})}}},
        {"string choice: a default that names no entry stays as written, and is warned of",
         Item("S", {"Kind", "Default: Gamma", "ChoiceStr", "    a:b:Alpha", "    Beta"}),
         {{"PopEx", Section({kOpen3, tieS, kValid, kClose})},
          {"Ids", Section({"idS,"})},
          {"AcceptChange", Section({"case idS:", "   " + tieS, "   break;"})},
          {"ChoiceInits", Section({"mSEnumValues.Add( \"a:b\" );mSChoices.Add( \"Alpha\" );",
                                   "mSEnumValues.Add( \"\" );mSChoices.Add( \"Beta\" );"})},
          {"ChoiceDeclares", Section({"wxArrayString mSEnumValues;", "wxArrayString mSChoices;"})},
          {"VarDeclares", Section({"int midS;", "int miS;"})},
          {"VarDeriv", Section({"midS = TranslateInt( miS, mSEnumValues );"})},
          {"Validations", Section({UnlistedCheck("S", "mSEnumValues", "idS")})},
          {"VerilogGenerics", Section({"   wxString::Format(\"  parameter " + Left("S", 20)
                                       + " = \\\"%s\\\";\\n\"," + ChoiceText("mSEnumValues", "S") + ".c_str() )+"})},
          {"VhdlGenerics",
           Section({"   wxString::Format(\"  constant " + Left("S", 20)
                    + " : string( 1 to %d ) := \\\"%s\\\";\\n\",(int)"
                    + ChoiceText("mSEnumValues", "S") + ".Length(), "
                    + ChoiceText("mSEnumValues", "S") + ".c_str() )+"})},
          {"ValueSetters", Section({StoreSetter("S", "mSEnumValues")})},
          {"ShuttleExchanges", Section({TransferEnum("S", "Gamma", "mSEnumValues")})},
          {"ShuttleExchangesDerived", Section({TransferInt("S", "midS", "Gamma")})},
          {"Params", Section({Params("S")})},
          {"VarInits", Section({Init("miS", "Gamma")})}},
         {},
         {{5, "the default \"Gamma\" of \"S\" names none of its entries"}}},
        {"counted choice: its values are the indexes, read and written by their text",
         Item("I", {"Level", "Default: high", "ChoiceIota", "    low", "    high"}),
         {{"PopEx", Section({kOpen3, tieI, kValid, kClose})},
          {"Ids", Section({"idI,"})},
          {"AcceptChange", Section({"case idI:", "   " + tieI, "   break;"})},
          {"ChoiceInits", Section({"mIChoices.Add( \"low\" );", "mIChoices.Add( \"high\" );"})},
          {"ChoiceDeclares", Section({"wxArrayString mIChoices;"})},
          {"VarDeclares", Section({"int midI;", "int miI;"})},
          {"VarDeriv", Section({"midI = TranslateInt( miI, mIChoices );"})},
          {"Validations", Section({UnlistedCheck("I", kTwoIndexes, "idI")})},
          {"VerilogGenerics", Section({ChoiceTerms("I", kTwoIndexes, "I")})},
          {"VhdlGenerics", Section({ChoiceVhdlTerms("I", kTwoIndexes, "I")})},
          {"ValueSetters", Section({StoreSetter("I", kTwoIndexes)})},
          {"ShuttleExchanges", Section({TransferEnum("I", "1", kTwoIndexes)})},
          {"ShuttleExchangesDerived", Section({TransferInt("I", "midI", "1")})},
          {"Params", Section({Params("I")})},
          {"VarInits", Section({Init("miI", "1")})}}},
        {"constant choice: no control, but the lists its terms read and the entry's index",
         Item("P", {"Pick", "Constant: b", "ChoiceEnum", "    1:a", "    2:b"}),
         {{"Ids", Section({"idP,"})},
          {"AcceptChange", Section({"case idP:"})},
          {"ChoiceInits", Section({"mPEnumValues.Add( \"1\" );mPChoices.Add( \"a\" );",
                                   "mPEnumValues.Add( \"2\" );mPChoices.Add( \"b\" );"})},
          {"ChoiceDeclares", Section({"wxArrayString mPEnumValues;", "wxArrayString mPChoices;"})},
          {"VarDeclares", Section({"int miP;"})},
          {"VerilogGenerics", Section({ChoiceTerms("P", "mPEnumValues", "P")})},
          {"VhdlGenerics", Section({ChoiceVhdlTerms("P", "mPEnumValues", "P")})},
          {"ValueSetters", Section({StoreSetter("P", "mPEnumValues")})},
          {"ShuttleExchanges", Section({TransferEnum("P", "1", "mPEnumValues")})},
          {"ShuttleExchangesDerived", Section({TransferInt("P", "miP", "1")})},
          {"Params", Section({Params("P")})},
          {"VarInits", Section({Init("miP", "1")})}}},
        {"hidden plain choice: the lists too; an index outside them is warned of",
         Item("H", {"Pick", "Default: 2", "Hidden: y", "Choice", "    one", "    two"}),
         {{"Ids", Section({"idH,"})},
          {"AcceptChange", Section({"case idH:"})},
          {"ChoiceInits", Section({"mHChoices.Add( \"one\" );", "mHChoices.Add( \"two\" );"})},
          {"ChoiceDeclares", Section({"wxArrayString mHChoices;"})},
          {"VarDeclares", Section({"int miH;"})},
          {"VerilogGenerics", Section({ChoiceTerms("H", "mHChoices", "H")})},
          {"VhdlGenerics", Section({ChoiceVhdlTerms("H", "mHChoices", "H")})},
          {"ValueSetters", Section({StoreSetter("H", "mHChoices")})},
          {"ShuttleExchanges", Section({TransferEnum("H", "2", "mHChoices")})},
          {"Params", Section({Params("H")})},
          {"VarInits", Section({Init("miH", "2")})}},
         {},
         {{5, "the default 2 of \"H\" is outside its 2 entries"}}},
        {"visible choice without entries is warned of at its type line",
         Item("C", {"Mode", "Choice"}),
         {{"PopEx", Section({kOpen3, tieC, kValid, kClose})},
          {"Ids", Section({"idC,"})},
          {"AcceptChange", Section({"case idC:", "   " + tieC, "   break;"})},
          {"ChoiceDeclares", Section({"wxArrayString mCChoices;"})},
          {"VarDeclares", Section({"int midC;", "int miC;"})},
          {"VarDeriv", Section({"midC = TranslateInt( miC, mCChoices );"})},
          {"VerilogGenerics", Section({ChoiceTerms("C", "mCChoices", "C")})},
          {"VhdlGenerics", Section({ChoiceVhdlTerms("C", "mCChoices", "C")})},
          {"ValueSetters", Section({StoreSetter("C", "mCChoices")})},
          {"ShuttleExchanges", Section({TransferEnum("C", "0", "mCChoices")})},
          {"Params", Section({Params("C")})},
          {"VarInits", Section({Init("miC", "0")})}},
         {},
         {{5, "\"C\" has no entries to choose from"}}},
        {"inline choice without a default: no group, an empty entry does not make the default",
         Item("L", {"Pick", "ChoiceInline", "    x:y", "    -"}),
         {{"PopEx", Section({tieL, kValid})},
          {"Ids", Section({"idL,"})},
          {"AcceptChange", Section({"case idL:", "   " + tieL, "   break;"})},
          {"ChoiceInits", Section({"mLChoices.Add( \"x:y\" );", "mLChoices.Add( \"\" );"})},
          {"ChoiceDeclares", Section({"wxArrayString mLChoices;"})},
          {"VarDeclares", Section({"int midL;", "int miL;"})},
          {"VarDeriv", Section({"midL = TranslateInt( miL, mLChoices );"})},
          {"Validations", Section({UnlistedCheck("L", "mLChoices", "idL")})},
          {"VerilogGenerics", Section({ChoiceTerms("L", "mLChoices", "L")})},
          {"VhdlGenerics", Section({ChoiceVhdlTerms("L", "mLChoices", "L")})},
          {"ValueSetters", Section({StoreSetter("L", "mLChoices")})},
          {"ShuttleExchanges", Section({TransferEnum("L", "0", "mLChoices")})},
          {"Params", Section({Params("L")})},
          {"VarInits", Section({Init("miL", "0")})}}},
    };
    // As in the other tests, each choice case is loaded and checked on its own.
    for (const EmissionCase& c : cases)
        Check(c);
}

// Radio groups tie the group to the member and each button to its index. A button's id is the
// group's id plus "_" and the index.
TEST(ItemEmission, RadioItems)
{
    // Three buttons under idR with indexes 0 to 2, emitted in the order the entries are written.
    const std::string plain = Section({"S.Id( idR ).StartRadioButtonGroup( miR );",
                                       "S.Id( idR_0 ).TieRadioButton( \"Rising\", 0);",
                                       "S.Id( idR_1 ).TieRadioButton( \"Falling\", 1);",
                                       "S.Id( idR_2 ).TieRadioButton( \"Both\", 2);",
                                       "S.EndRadioButtonGroup();"});
    // A shared group ties to the shared member miZ at the start line, while the case still expects
    // the declarations and the derivation under the item's own name.
    const std::string shared = Section({"S.Id( idR ).StartRadioButtonGroup( miZ );",
                                        "S.Id( idR_0 ).TieRadioButton( \"Off\", 0);",
                                        "S.Id( idR_1 ).TieRadioButton( \"On\", 1);",
                                        "S.EndRadioButtonGroup();"});
    // The enumerated group adds a derived exchange that the plain group lacks. The hidden counted
    // group expects no warning although its default 2 equals its entry count, and it has no
    // buttons, lists or derived member.
    const EmissionCase cases[] = {
        {"radio group of three",
         Item("R", {"Edge", "Default: Falling", "Radio", "    Rising", "    Falling", "    Both"}),
         {{"PopEx", Section({kOpen3}) + plain + Section({kValid, kClose})},
          {"Ids", Section({"idR,", "idR_0,", "idR_1,", "idR_2,"})},
          // A click sends a button's id: each leads to the group's case. Then the whole
          // group again, its first line indented once more, then an empty line.
          {"AcceptChange", Section({"case idR:", "case idR_0:", "case idR_1:", "case idR_2:"})
                               + "   " + plain + "\n" + Section({"   break;"})},
          {"ChoiceInits", Section({"mRChoices.Add( \"Rising\" );", "mRChoices.Add( \"Falling\" );",
                                   "mRChoices.Add( \"Both\" );"})},
          {"ChoiceDeclares", Section({"wxArrayString mRChoices;"})},
          {"VarDeclares", Section({"int midR;", "int miR;"})},
          {"VarDeriv", Section({"midR = TranslateInt( miR, mRChoices );"})},
          {"Validations", Section({UnlistedCheck("R", "mRChoices", "idR_2")})},
          {"VerilogGenerics", Section({ChoiceTerms("R", "mRChoices", "R")})},
          {"VhdlGenerics", Section({ChoiceVhdlTerms("R", "mRChoices", "R")})},
          {"ValueSetters", Section({StoreSetter("R", "mRChoices")})},
          {"ShuttleExchanges", Section({TransferEnum("R", "1", "mRChoices")})},
          {"Params", Section({Params("R")})},
          {"VarInits", Section({Init("miR", "1")})}}},
        {"shared enumerated radio group under a condition",
         Item("R", {"Edge", "SharedName: Z", "Cond: M=1", "RadioEnum", "    0:Off", "    1:On"}),
         {{"PopEx", Section({kOpen3}) + "if( CommandLine::Param(\"M\") == \"1\" )\n{" + shared
                        + Section({kValid}) + "\n}\n" + Section({kClose})},
          {"Ids", Section({"idR,", "idR_0,", "idR_1,"})},
          {"AcceptChange", Section({"case idR:", "case idR_0:", "case idR_1:"}) + "   " + shared
                               + "\n" + Section({"   break;"})},
          {"ChoiceInits", Section({"mREnumValues.Add( \"0\" );mRChoices.Add( \"Off\" );",
                                   "mREnumValues.Add( \"1\" );mRChoices.Add( \"On\" );"})},
          {"ChoiceDeclares", Section({"wxArrayString mREnumValues;", "wxArrayString mRChoices;"})},
          {"VarDeclares", Section({"int midR;", "int miR;"})},
          {"VarDeriv", Section({"midR = TranslateInt( miR, mREnumValues );"})},
          {"Validations", Section({UnlistedCheck("R", "mREnumValues", "idR_1")})},
          {"VerilogGenerics", Section({ChoiceTerms("R", "mREnumValues", "R")})},
          {"VhdlGenerics", Section({ChoiceVhdlTerms("R", "mREnumValues", "R")})},
          {"ValueSetters", Section({StoreSetter("R", "mREnumValues")})},
          {"ShuttleExchanges", Section({TransferEnum("R", "0", "mREnumValues")})},
          {"ShuttleExchangesDerived", Section({TransferInt("R", "midR", "0")})},
          {"Params", Section({Params("R")})}},
         {},
         {{5, "item \"R\" shares miZ, which no item of this part declares"}}},
        {"inline counted radio group: no column group",
         Item("R", {"Edge", "RadioInline", "    Rising"}),
         {{"PopEx", Section({"S.Id( idR ).StartRadioButtonGroup( miR );",
                             "S.Id( idR_0 ).TieRadioButton( \"Rising\", 0);",
                             "S.EndRadioButtonGroup();", kValid})},
          {"Ids", Section({"idR,", "idR_0,"})},
          {"AcceptChange", Section({"case idR:", "case idR_0:"}) + "   "
                               + Section({"S.Id( idR ).StartRadioButtonGroup( miR );",
                                          "S.Id( idR_0 ).TieRadioButton( \"Rising\", 0);",
                                          "S.EndRadioButtonGroup();"})
                               + "\n" + Section({"   break;"})},
          {"ChoiceInits", Section({"mRChoices.Add( \"Rising\" );"})},
          {"ChoiceDeclares", Section({"wxArrayString mRChoices;"})},
          {"VarDeclares", Section({"int midR;", "int miR;"})},
          {"VarDeriv", Section({"midR = TranslateInt( miR, mRChoices );"})},
          {"Validations", Section({UnlistedCheck("R", "mRChoices", "idR_0")})},
          {"VerilogGenerics", Section({ChoiceTerms("R", "mRChoices", "R")})},
          {"VhdlGenerics", Section({ChoiceVhdlTerms("R", "mRChoices", "R")})},
          {"ValueSetters", Section({StoreSetter("R", "mRChoices")})},
          {"ShuttleExchanges", Section({TransferEnum("R", "0", "mRChoices")})},
          {"Params", Section({Params("R")})},
          {"VarInits", Section({Init("miR", "0")})}}},
        {"hidden counted radio group: no buttons or lists, the member handed on",
         Item("R", {"Edge", "Default: 2", "Hidden: y", "RadioIota", "    Rising", "    Both"}),
         {{"Ids", Section({"idR,"})},
          {"AcceptChange", Section({"case idR:"})},
          {"VarDeclares", Section({"int miR;"})},
          {"VerilogGenerics", Section({ChoiceTerms("R", kTwoIndexes, "R")})},
          {"VhdlGenerics", Section({ChoiceVhdlTerms("R", kTwoIndexes, "R")})},
          {"ValueSetters", Section({StoreSetter("R", kTwoIndexes)})},
          {"ShuttleExchanges", Section({TransferEnum("R", "2", kTwoIndexes)})},
          {"ShuttleExchangesDerived", Section({TransferInt("R", "miR", "2")})},
          {"Params", Section({Params("R")})},
          {"VarInits", Section({Init("miR", "2")})}}},
    };
    // Like the choice cases, each radio case runs in a fresh folder.
    for (const EmissionCase& c : cases)
        Check(c);
}

TEST(ItemEmission, ButtonAndTextItems)
{
    // The file-finding line is emitted only as a comment, but it still names the member, which is
    // msF for the shared button.
    const std::string find = "//S.Id( idB ).TieFindFile(  \"Browse\", msB );";
    const std::string button = "S.Id( idB ).AddButton(  \"Browse\");";
    // A button with a function gets a handler that calls that function through an extern
    // declaration; its definition text opens with a blank line holding three blanks. A shared
    // button gets no member, handler or dispatch entry. A text item shows the parameter its
    // prompt, or AltPrompt, names.
    const EmissionCase cases[] = {
        {"button calling an outside function",
         Item("B", {"Browse", "Button RunIt"}),
         {{"PopEx", Section({find, button})},
          {"Ids", Section({"idB,"})},
          {"AcceptChange", Section({"case idB:", "   " + button, "   break;"})},
          {"VarDeclares", Section({"wxString msB;"})},
          {"VarInits", Section({"msB=\"\";"})},
          {"Dispatch", Section({"EVT_BUTTON(idB, TemplatePage::DoB)"})},
          {"FunctionDeclares", Section({"void DoB( wxCommandEvent & Evt );"})},
          {"FunctionDefs", "   \nextern void RunIt();\nvoid TemplatePage::DoB( wxCommandEvent & "
                           "Evt )\n{\n   RunIt();\n}\n\n"}}},
        {"shared button: control and re-tie only",
         Item("B", {"Browse", "SharedName: F", "Button RunIt"}),
         {{"PopEx", Section({"//S.Id( idB ).TieFindFile(  \"Browse\", msF );", button})},
          {"Ids", Section({"idB,"})},
          {"AcceptChange", Section({"case idB:", "   " + button, "   break;"})}}},
        {"hidden button: nothing of its own",
         Item("B", {"Browse", "Hidden: y", "Button RunIt"}),
         {{"Ids", Section({"idB,"})}, {"AcceptChange", Section({"case idB:"})}}},
        {"text shows the command-line parameter its prompt names",
         Item("V", {"Version 'shown only", "AltPrompt: Build", "Text"}),
         {{"PopEx", Section({"S.Id( idV ).AddPrompt(  \"Build :\");",
                             "S.AddFixedText(  CommandLine::Param(\"Build\"));", kValid})},
          {"Ids", Section({"idV,"})},
          {"AcceptChange", Section({"case idV:", "   ", "   break;"})}}},
        {"hidden text shows the item name",
         Item("V", {"Version", "Hidden: y", "Text"}),
         {{"PopEx", Section({"S.AddFixedText(  \"V\");"})},
          {"Ids", Section({"idV,"})},
          {"AcceptChange", Section({"case idV:"})}}},
    };
    // Every button and text case goes through the same full comparison.
    for (const EmissionCase& c : cases)
        Check(c);
}

// Texts with quotes, backslashes and bytes above 127 must come out as C++ literals. Quotes and
// backslashes get a backslash, and any byte above 127 becomes an octal escape inside
// Latin1ToWx(...). Example: 0xE7 is 3*64 + 4*8 + 7, so it is written "\347".
TEST(ItemEmission, DescriptionTextsReachTheCodeAsLiterals)
{
    const struct
    {
        const char* mName;
        std::string mItems;
        const char* mSection;
        std::string mLine;
    } cases[] = {
        {"prompt with quotes and a backslash", Item("A", {"Say \"hi\" \\ now", "Number 1..8"}),
         "PopEx", "S.Id( idA ).TieTextBox( \"Say \\\"hi\\\" \\\\ now :\", miA );"},
        {"the prompt in a range message", Item("A", {"Say \"hi\"", "Number 1..8"}),
         "Validations",
         "SetValidation( (1<=miA) && (miA<=8), idA, \"'Say \\\"hi\\\"' must be between 1 "
         "and 8\");"},
        {"units above 127", Item("A", {"Delay", "Units: \xB5s", "Number"}), "PopEx",
         "S.AddUnits(Latin1ToWx(\"\\265s\"));"},
        {"choice entry above 127", Item("L", {"Language", "Choice", "    Fran\xE7" "ais"}),
         "ChoiceInits", "mLChoices.Add( Latin1ToWx(\"Fran\\347ais\") );"},
        {"enumerated entry with quotes", Item("E", {"Count", "ChoiceEnum", "    8:\"eight\""}),
         "ChoiceInits", "mEEnumValues.Add( \"8\" );mEChoices.Add( \"\\\"eight\\\"\" );"},
        {"choice prompt", Item("C", {"Mode \"x\"", "Choice", "    a"}), "PopEx",
         "S.Id( idC ).TieChoice(  \"Mode \\\"x\\\" :\", miC, &mCChoices );"},
        {"radio label", Item("R", {"Edge", "Radio", "    a\\b"}), "PopEx",
         "S.Id( idR_0 ).TieRadioButton( \"a\\\\b\", 0);"},
        {"string default", Item("S", {"Season", "Default: \xE9t\xE9", "String"}), "VarInits",
         "msS                      = Latin1ToWx(\"\\351t\\351\");"},
        {"string default in the transfer, padded before it is escaped",
         Item("S", {"Season", "Default: \xE9t\xE9", "String"}), "ShuttleExchanges",
         "S.TransferString(\"S\"                 , msS                      , "
         "Latin1ToWx(\"\\351t\\351       \"));"},
        {"tick box label", Item("T", {"\"On\"", "Tickbox"}), "PopEx",
         "S.Id( idT ).TieCheckBox( \"\\\"On\\\"\", mbT );"},
        {"button label", Item("B", {"Go \xBB", "Button RunIt"}), "PopEx",
         "S.Id( idB ).AddButton(  Latin1ToWx(\"Go \\273\"));"},
        {"text prompt as the parameter's name", Item("V", {"Ver\"sion", "Text"}), "PopEx",
         "S.AddFixedText(  CommandLine::Param(\"Ver\\\"sion\"));"},
    };
    // Only the named section is searched; the other sections are not compared here.
    for (const auto& c : cases) {
        TempFolder folder;
        Yaml reader;
        ASSERT_TRUE(LoadDescription(folder, "Page\nNOBOX\n" + c.mItems + "End\n", reader))
            << c.mName;
        GenInterface gen;
        testing::internal::CaptureStderr();
        gen.DoBoxes(reader);
        // These descriptions must load and walk without a single warning or error.
        EXPECT_EQ("", testing::internal::GetCapturedStderr()) << c.mName;
        for (const PageSectionInfo& section : gPageSections) {
            const std::string& text = gen.Sections().*section.mText;
            if (std::string(section.mName) == c.mSection) {
                // The needle carries the three-blank lead and the line end, so the line must stand
                // whole as a section line. In the padded-default case "été" is padded to ten bytes
                // first: it gets seven blanks, and only then are its two accented bytes escaped.
                EXPECT_NE(std::string::npos, text.find("   " + c.mLine + "\n"))
                    << c.mName << "\n" << text;
            }
        }
    }
}
