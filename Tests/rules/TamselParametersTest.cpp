/*
 * Checks the parameter table and TamselParameterSet. It compares the default VHDL and Verilog
 * parameter texts with golden files, and checks the table's ids, names and choice lists, how a
 * selected index becomes the value written into HDL, and what SyncHostParameters derives from a
 * host lookup. Values are exchanged through one call, TransferParameters, and mbStoreInVariables
 * picks its direction: false fills the shuttle from the set, true stores the shuttle's texts into
 * the set. Outside text that is no valid value is kept, goes back out unchanged, and
 * UnlistedProblem names it. The TamselExchange fixture answers and records every message box, and
 * its tests expect none to appear.
 */
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "framework/MessageBoxHook.h"
#include "framework/Shuttle.h"
#include "tamsel/TamselParameters.h"
#include "support/TestSupport.h"
#include "WxPrinting.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// Reads the expected bytes from the golden folder under the source tree. A failed read is recorded
// as a failure naming the file, and the test carries on comparing with whatever the string holds.
std::string Golden(const char* name)
{
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(SourceDir() + "/Tests/rules/golden/" + name, bytes)) << name;
    return bytes;
}

// Finds a table entry by its exact name; a miss is recorded as a failure that names the parameter.
const TamselParameter& Param(const char* name)
{
    const TamselParameter* p = FindTamselParameter(name);
    EXPECT_NE(nullptr, p) << name;
    return *p;
}

// The map is copied into the lambda, so the lookup stays usable after the caller's map is gone. A
// key not in the map yields an empty wxString, so an absent key and an empty value look alike to
// SyncHostParameters.
HostParameterLookup CommandLine(std::map<wxString, wxString> values)
{
    return [values](const wxString& key) {
        const auto it = values.find(key);
        return it == values.end() ? wxString() : it->second;
    };
}

// The line of the named parameter in a parameter text.
wxString LineOf(const wxString& text, const wxString& prefix)
{
    // Takes the text from the first match of prefix up to, but not including, the next newline, or
    // an empty text when there is no match. Callers end the prefix with a space so that, for
    // example, "  constant UNIQ_STRING " cannot match the UNIQ_STRING_LENGTH line instead.
    const int at = text.Find(prefix);
    return at == wxNOT_FOUND ? wxString() : text.Mid(at).BeforeFirst('\n');
}

TEST(TamselParameters, DefaultVhdlText)
{
    // A default-built set must reproduce the golden file byte for byte; WxToLatin1 turns the
    // wxString into the single-byte form that the file holds.
    EXPECT_EQ(Golden("default_parameters.vhd"), WxToLatin1(TamselParameterSet().VhdlParameterText()));
}

TEST(TamselParameters, DefaultVerilogText)
{
    EXPECT_EQ(Golden("default_parameters.v"), WxToLatin1(TamselParameterSet().VerilogParameterText()));
}

TEST(TamselParameters, IdsNamesAndKinds)
{
    // Walks the table in order: ids rise strictly, each id and each name find this very entry
    // again, and an entry is hidden exactly when its prompt is empty.
    int hidden = 0;
    for (int i = 0; i < kTamselParameterCount; ++i)
    {
        const TamselParameter& p = gTamselParameters[i];
        if (i > 0)
        {
            EXPECT_LT(gTamselParameters[i - 1].id, p.id) << p.name;
        }
        EXPECT_NE(2234, p.id);
        EXPECT_EQ(&p, FindTamselParameterById(p.id));
        EXPECT_EQ(&p, FindTamselParameter(p.name));
        // The Verilog line pads each name to a 20-character column (see ChoiceToValue), which
        // needs every name to be shorter than that.
        EXPECT_LT(std::string(p.name).size(), 20u) << p.name;
        EXPECT_EQ(p.IsHidden(), std::string(p.prompt).empty()) << p.name;
        hidden += p.IsHidden();
    }
    EXPECT_EQ(6, hidden);
    // With ids strictly rising, 2201 at index 0 and 2242 at index 40, the 41 indexes use every id
    // from 2201 to 2242 except 2234.
    EXPECT_EQ(2201, gTamselParameters[0].id);
    EXPECT_EQ(2242, gTamselParameters[40].id);
    EXPECT_EQ(nullptr, FindTamselParameterById(2234));
    // Name lookup matches case exactly: "apb_dwidth" finds nothing although APB_DWIDTH exists,
    // unlike BasePage::GetParamId.
    EXPECT_EQ(nullptr, FindTamselParameter("apb_dwidth"));
}

TEST(TamselParameters, ChoiceLists)
{
    struct Case { const char* name; size_t count; const char* first; const char* last; const char* firstValue; const char* lastValue; };
    const Case cases[] = {
        {"APB_DWIDTH", 3, "8", "32", nullptr, nullptr},
        {"APB_SDEPTH", 15, "2", "16", nullptr, nullptr},
        {"APB_AWIDTH", 9, "256 locations", "64k locations", "8", "16"},
        {"ICWIDTH", 14, "8", "65536", "3", "16"},
        {"ZRWIDTH", 17, "Disabled", "16", nullptr, nullptr},
        {"IIWIDTH", 32, "1", "32", nullptr, nullptr},
        {"IFWIDTH", 29, "0", "28", nullptr, nullptr},
        {"IOWIDTH", 32, "1", "32", nullptr, nullptr},
        {"STWIDTH", 8, "2", "256", "1", "8"},
        {"INITWIDTH", 8, "Not in Use", "16", "9", "16"},
        {"INSMODE", 3, "Hard (FPGA Logic Elements)", "NVM", nullptr, nullptr},
        {"IMEM_APB_ACCESS", 3, "None", "Read/Write", "0", "2"},
        {"EN_DATAM", 4, "Accumulator Only", "Instruction Dependent", nullptr, nullptr},
        {"EN_INT", 3, "Disabled", "Active Low", nullptr, nullptr},
        {"EN_MULT", 4, "Not Implemented", "Returns Top Half", nullptr, nullptr},
        {"TESTBENCH", 2, "None", "User", "None", "User"},
    };
    const TamselParameterSet set;
    int choices = 0;
    for (const TamselParameter& p : gTamselParameters)
        choices += p.IsChoice();
    // Sixteen choice parameters are in the table, one per case above, so every choice list is
    // checked.
    EXPECT_EQ(16, choices);
    for (const Case& c : cases)
    {
        const TamselParameter& p = Param(c.name);
        ASSERT_TRUE(p.IsChoice()) << c.name;
        // choices and values are pointers to wxArrayString members, so the lists are read from a
        // set instance rather than from the table.
        const wxArrayString& list = set.*p.choices;
        ASSERT_EQ(c.count, list.size()) << c.name;
        EXPECT_EQ(c.first, list.front()) << c.name;
        EXPECT_EQ(c.last, list.back()) << c.name;
        // A case with no first value stands for a parameter with no separate value list; only
        // parameters that have one go on to check it against the display list's length.
        EXPECT_EQ(c.firstValue != nullptr, p.values != nullptr) << c.name;
        if (!p.values)
            continue;
        const wxArrayString& values = set.*p.values;
        ASSERT_EQ(c.count, values.size()) << c.name;
        EXPECT_EQ(c.firstValue, values.front()) << c.name;
        EXPECT_EQ(c.lastValue, values.back()) << c.name;
    }
}

// What a selected entry writes into the HDL text and travels as in an exchange.
TEST(TamselParameters, ChoiceToValue)
{
    // Traced from the cases: APB_AWIDTH index 8 writes "16" from its value list rather than "64k
    // locations"; APB_DWIDTH index 2 writes its entry "32"; ZRWIDTH index 0 writes "0" although
    // its entry reads "Disabled"; TESTBENCH index 0 writes "None".
    struct Case { const char* name; int index; const char* value; };
    const Case cases[] = {
        {"APB_DWIDTH", 2, "32"}, {"APB_SDEPTH", 14, "16"}, {"APB_AWIDTH", 8, "16"},
        {"ICWIDTH", 0, "3"}, {"ICWIDTH", 13, "16"}, {"ZRWIDTH", 0, "0"}, {"ZRWIDTH", 16, "16"},
        {"IIWIDTH", 31, "32"}, {"IFWIDTH", 0, "0"}, {"IOWIDTH", 0, "1"}, {"STWIDTH", 7, "8"},
        {"INITWIDTH", 0, "9"}, {"INITWIDTH", 1, "10"}, {"INSMODE", 2, "2"},
        {"IMEM_APB_ACCESS", 2, "2"}, {"EN_DATAM", 3, "3"}, {"EN_INT", 2, "2"},
        {"EN_MULT", 3, "3"}, {"TESTBENCH", 0, "None"},
        // Out of the list, with no text kept from outside: the index itself, never an entry.
        {"APB_AWIDTH", 9, "9"}, {"STWIDTH", -1, "-1"},
    };
    for (const Case& c : cases)
    {
        TamselParameterSet set;
        const TamselParameter& p = Param(c.name);
        // index points at the set's int member for the selection. Writing it directly leaves no
        // outside text kept, so the value comes from the index alone.
        set.*p.index = c.index;
        EXPECT_EQ(c.value, p.HdlValue(set)) << c.name << " " << c.index;
        // The expected Verilog line is two spaces, "parameter ", the name padded to 20 characters,
        // " = ", the value, and ";". The value is quoted only for a StringChoice. APB_DWIDTH has
        // 10 characters, so 10 spaces follow it.
        EXPECT_EQ(wxString("  parameter ") + wxString(c.name).Pad(20 - strlen(c.name)) + " = " +
                      (p.kind == TamselParamKind::StringChoice ? wxString("\"") + c.value + "\"" : wxString(c.value)) + ";",
                  LineOf(set.VerilogParameterText(), wxString("  parameter ") + c.name + " "))
            << c.name;
    }
}

TEST(TamselParameters, ChoiceValueInt)
{
    // Each case holds a reference into set, which is why set is declared first and outlives the
    // array. Traced results: "65536" gives 65536, index 14 past the 14-entry ICWIDTH list and
    // index -1 give 0, "256 locations" gives its leading 256, and "Disabled" gives 0.
    const TamselParameterSet set;
    struct Case { const wxArrayString& list; int index; int value; };
    const Case cases[] = {
        {set.mICWIDTHChoices, 13, 65536}, {set.mICWIDTHChoices, 14, 0}, {set.mICWIDTHChoices, -1, 0},
        {set.mAPB_AWIDTHChoices, 0, 256}, {set.mAPB_AWIDTHEnumValues, 8, 16},
        {set.mZRWIDTHChoices, 0, 0}, {set.mINSMODEChoices, 1, 0}, {set.mAPB_SDEPTHChoices, 2, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, ChoiceValueInt(c.list, c.index)) << c.index;
}

TEST(TamselParameters, StringLengthFields)
{
    TamselParameterSet set;
    // In the VHDL text a string constant's range follows its text's length: "Abcde" gives 1 to 5
    // followed by two spaces. The Verilog parameter has no range.
    set.msUNIQ_STRING = "Abcde";
    EXPECT_EQ("  constant UNIQ_STRING          : string( 1 to 5  ) := \"Abcde\";",
              LineOf(set.VhdlParameterText(), "  constant UNIQ_STRING "));
    EXPECT_EQ("  parameter UNIQ_STRING          = \"Abcde\";",
              LineOf(set.VerilogParameterText(), "  parameter UNIQ_STRING "));
    // Index 0 selects "None", whose four characters give TESTBENCH the range 1 to 4 with a single
    // space.
    set.miTESTBENCH = 0;
    EXPECT_EQ("  constant TESTBENCH            : string( 1 to 4 ) := \"None\";",
              LineOf(set.VhdlParameterText(), "  constant TESTBENCH "));
    // Two 48-character halves plus "xyz" make 99 characters, so the range reads 1 to 99 with one
    // space, where 5 had two.
    set.msUNIQ_STRING = "a_longer_unique_name_of_more_than_99_characters_"
                        "a_longer_unique_name_of_more_than_99_characters_xyz";
    EXPECT_EQ("  constant UNIQ_STRING          : string( 1 to 99 ) := \"" + set.msUNIQ_STRING + "\";",
              LineOf(set.VhdlParameterText(), "  constant UNIQ_STRING "));
}

TEST(TamselParameters, SyncHostParameters)
{
    struct Case
    {
        const char* family; const char* uniqueName; const char* die;
        int familyValue; const char* uniqString; int length; int nvmWidth;
    };
    // Traced from the cases: FamilyInteger becomes miFAMILY only as a plain int in range, so
    // "12abc", "x", " 7" and "99999999999" leave 0. UniqueName loses its last character, "abcd" to
    // "abc" and "a" to "", and that text's length is stored. Die texts starting with capital
    // AMB090 give an NVM width of 16; the rest give 32, lower case "amb090" and "XAMB090" among
    // them.
    const Case cases[] = {
        {"", "some_module_name_", "", 0, "some_module_name", 16, 32},
        // A number that is no whole number leaves 0 (the command line's check tells it).
        {"12abc", "abcd", "AMB090", 0, "abc", 3, 16},
        {"x", "a", "AMB090_XL", 0, "", 0, 16},
        {" 7", "ab", "amb090", 0, "a", 1, 32},
        {"99999999999", "ab", "", 0, "a", 1, 32},
        {"2147483647", "ab", "", 2147483647, "a", 1, 32},
        {"-3", "", "XAMB090", -3, "", 0, 32},
    };
    for (const Case& c : cases)
    {
        TamselParameterSet set;
        // A fresh set per case, so nothing from an earlier case's sync remains. TESTMODE and ID
        // come from no key and stay 0.
        set.SyncHostParameters(CommandLine({{"FamilyInteger", c.family}, {"UniqueName", c.uniqueName}, {"Die", c.die}}));
        EXPECT_EQ(c.familyValue, set.miFAMILY) << c.family;
        EXPECT_EQ(c.uniqString, set.msUNIQ_STRING) << c.uniqueName;
        EXPECT_EQ(c.length, set.miUNIQ_STRING_LENGTH) << c.uniqueName;
        EXPECT_EQ(c.nvmWidth, set.miMAX_NVMDWIDTH) << c.die;
        EXPECT_EQ(0, set.miTESTMODE);
        EXPECT_EQ(0, set.miID);
    }
}

class TamselExchange : public ::testing::Test
{
protected:
    // The previous handler is saved and put back in TearDown so later suites get it back. sBoxes
    // is cleared here because it is static and shared by every test.
    void SetUp() override { mPrevious = SetMessageBoxHandler(Record); sBoxes.clear(); }
    void TearDown() override { SetMessageBoxHandler(mPrevious); }
    // Records each box instead of showing it: appends "caption: message" as one line and answers
    // wxID_OK.
    static int Record(const wxString& message, const wxString& caption, int)
    {
        sBoxes += caption + ": " + message + "\n";
        return wxID_OK;
    }
    static ShuttleStrings Collect(TamselParameterSet& set)
    {
        ShuttleStrings S;
        // false makes TransferParameters write each parameter's name and text into S, in table
        // order.
        S.mbStoreInVariables = false;
        set.TransferParameters(S);
        return S;
    }
    // Stores one parameter's text from outside, as a host's or a file's shuttle does.
    static void StoreOne(TamselParameterSet& set, const char* name, const char* text)
    {
        ShuttleStrings in;
        in.SetValue(name, text);
        // With the flag true the shuttle's texts go into the set. Because in holds only this one
        // name, every other parameter returns to its default.
        in.mbStoreInVariables = true;
        set.TransferParameters(in);
    }
    // No parameter but p names itself as invalid.
    static void ExpectNoOtherProblem(const TamselParameterSet& set, const TamselParameter& p)
    {
        // UnlistedProblem returns an empty text for a valid value, so checking all the others
        // shows that the defaults StoreOne restored raise nothing.
        for (const TamselParameter& other : gTamselParameters) {
            if (&other != &p) {
                EXPECT_EQ("", other.UnlistedProblem(set)) << p.name << " " << other.name;
            }
        }
    }
    // Static because Record is a plain function handed over as a pointer, with no fixture object
    // to reach.
    static wxString sBoxes;
    MessageBoxHandler mPrevious = nullptr;
};
wxString TamselExchange::sBoxes;

TEST_F(TamselExchange, CollectedTextIsTheHdlValue)
{
    TamselParameterSet set;
    set.miAPB_AWIDTH = 8;
    set.miZRWIDTH = 3;
    set.mbEN_RAM = false;
    set.miISRADDR = 17;
    const ShuttleStrings S = Collect(set);
    // One collected name per table entry: the 41 that the table test accounts for.
    ASSERT_EQ(41u, S.mNames.size());
    for (int i = 0; i < kTamselParameterCount; ++i)
    {
        const TamselParameter& p = gTamselParameters[i];
        EXPECT_EQ(p.name, S.mNames[i]);
        // Tick boxes travel as "true" or "false" but are written into HDL as 1 or 0, so only they
        // differ from HdlValue.
        if (p.kind == TamselParamKind::TickBox)
            EXPECT_EQ((set.*p.tick) ? "true" : "false", S.mValues[i]) << p.name;
        else
            EXPECT_EQ(p.HdlValue(set), S.mValues[i]) << p.name;
    }
    // miAPB_AWIDTH 8 travels as its value-list text "16", not as the display entry "64k
    // locations".
    EXPECT_EQ("16", S.GetValue("APB_AWIDTH"));
    EXPECT_EQ("3", S.GetValue("ZRWIDTH"));
    EXPECT_EQ("false", S.GetValue("EN_RAM"));
    EXPECT_EQ("", sBoxes);
}

TEST_F(TamselExchange, RoundTripKeepsEveryValue)
{
    TamselParameterSet source;
    source.miAPB_DWIDTH = 2;
    source.miICWIDTH = 13;
    source.miINITWIDTH = 0;
    source.miEN_MULT = 3;
    source.mbEN_RAM = false;
    source.mbEN_ACM = true;
    source.miISRADDR = 200;
    source.msUNIQ_STRING = "core_x";
    source.miID = 9;
    source.miMAX_NVMDWIDTH = 16;
    source.miTESTBENCH = 0;
    ShuttleStrings S = Collect(source);

    TamselParameterSet target;
    // The same shuttle is turned round: with the flag now true, its collected texts are stored
    // into a fresh set. Equal VHDL texts show that every value came back, such as ICWIDTH's "16"
    // found again at index 13.
    S.mbStoreInVariables = true;
    target.TransferParameters(S);
    EXPECT_EQ(source.VhdlParameterText(), target.VhdlParameterText());
    EXPECT_EQ("", sBoxes);
}

TEST_F(TamselExchange, StoringResetsWhatTheStoreLacks)
{
    TamselParameterSet set;
    set.miAPB_SDEPTH = 10;
    set.mbEN_AND = false;
    set.miISRADDR = 5;
    set.msUNIQ_STRING = "changed";
    ShuttleStrings S;
    S.SetValue("TESTBENCH", "None");
    S.SetValue("ZRWIDTH", "3");
    // "16" is matched in ICWIDTH's value list, giving index 13; a display entry would not match
    // (see the STWIDTH "16" case in UnlistedChoiceValuesAreKeptAndNamed).
    S.SetValue("ICWIDTH", "16");
    S.SetValue("EN_RAM", "false");
    S.SetValue("DEBUG", "");
    S.mbStoreInVariables = true;
    set.TransferParameters(S);

    EXPECT_EQ(0, set.miTESTBENCH);
    EXPECT_EQ(3, set.miZRWIDTH);
    EXPECT_EQ(13, set.miICWIDTH);
    EXPECT_FALSE(set.mbEN_RAM);
    EXPECT_TRUE(set.mbDEBUG); // an empty text keeps the default
    // Absent names are back at their defaults.
    EXPECT_EQ(2, set.miAPB_SDEPTH);
    EXPECT_TRUE(set.mbEN_AND);
    EXPECT_EQ(0, set.miISRADDR);
    EXPECT_EQ("Some_Module", set.msUNIQ_STRING);
    EXPECT_EQ("", sBoxes);
}

// A value from outside that is none of its choice's entries is kept as it came: it goes
// back out unchanged, the choice shows no entry, and the parameter names it as invalid.
TEST_F(TamselExchange, UnlistedChoiceValuesAreKeptAndNamed)
{
    struct Case { const char* name; const char* text; const char* hdl; const char* problem; };
    const Case cases[] = {
        {"ZRWIDTH", "99", "99", "ZRWIDTH 99 is not one of its choices."},
        {"EN_INT", "5", "5", "EN_INT 5 is not one of its choices."},
        {"INSMODE", "7", "7", "INSMODE 7 is not one of its choices."},
        {"EN_MULT", "-1", "-1", "EN_MULT -1 is not one of its choices."},
        {"APB_DWIDTH", "99", "99", "APB_DWIDTH 99 is not one of its choices."},
        {"STWIDTH", "16", "16", "STWIDTH 16 is not one of its choices."}, // a display text
        {"TESTBENCH", "user", "user", "TESTBENCH user is not one of its choices."},
        {"INITWIDTH", "", "", "INITWIDTH \"\" is not one of its choices."},
        // An index choice's entries are their indexes' own texts: nothing else is a number.
        {"EN_DATAM", "two", "two", "EN_DATAM two is not one of its choices."},
        {"ZRWIDTH", "8x", "8x", "ZRWIDTH 8x is not one of its choices."},
        {"ZRWIDTH", "+8", "+8", "ZRWIDTH +8 is not one of its choices."},
        {"ZRWIDTH", "8.0", "8.0", "ZRWIDTH 8.0 is not one of its choices."},
        {"ZRWIDTH", "08", "08", "ZRWIDTH 08 is not one of its choices."},
        {"ZRWIDTH", "abc", "abc", "ZRWIDTH abc is not one of its choices."},
        {"INSMODE", "1x", "1x", "INSMODE 1x is not one of its choices."},
        {"EN_MULT", "0x1", "0x1", "EN_MULT 0x1 is not one of its choices."},
        {"EN_INT", "", "", "EN_INT \"\" is not one of its choices."},
        {"EN_INT", "4294967296", "4294967296", "EN_INT 4294967296 is not one of its choices."},
        // Entries stay what they were.
        {"ZRWIDTH", "16", "16", ""},
        {"INSMODE", "1", "1", ""},
        {"STWIDTH", "8", "8", ""},
        {"TESTBENCH", "None", "None", ""},
    };
    for (const Case& c : cases)
    {
        // A fresh set per case, so a kept text from an earlier case cannot carry over.
        TamselParameterSet set;
        const TamselParameter& p = Param(c.name);
        StoreOne(set, c.name, c.text);
        EXPECT_EQ(c.problem, p.UnlistedProblem(set)) << c.name << " " << c.text;
        const int index = set.*p.index;
        // An unlisted text leaves the index outside the choice list, so no entry is shown; a
        // listed one, such as ZRWIDTH "16", selects an entry in range.
        EXPECT_EQ(*c.problem == 0, index >= 0 && size_t(index) < (set.*p.choices).size()) << c.name;
        EXPECT_EQ(c.hdl, p.HdlValue(set)) << c.name;
        // The collected text equals the one stored, so even "08" or "+8" goes back out character
        // for character.
        EXPECT_EQ(c.text, Collect(set).GetValue(c.name)) << c.name;
        ExpectNoOtherProblem(set, p);
    }
    EXPECT_EQ("", sBoxes);
}

TEST_F(TamselExchange, AnEntryStoredLaterForgetsTheUnlistedText)
{
    TamselParameterSet set;
    const TamselParameter& p = Param("TESTBENCH");
    ShuttleStrings S;
    S.SetValue("TESTBENCH", "user");
    S.mbStoreInVariables = true;
    // Storing "user" keeps it as an unlisted text; the same shuttle then stores the listed "None",
    // which must clear that kept text.
    set.TransferParameters(S);
    ASSERT_NE("", p.UnlistedProblem(set));
    S.SetValue("TESTBENCH", "None");
    set.TransferParameters(S);
    EXPECT_EQ("", p.UnlistedProblem(set));
    set.miTESTBENCH = -1; // by code, with nothing kept: the index itself
    EXPECT_EQ("-1", p.HdlValue(set));
}

// A number from outside counts only as the whole number that it goes back out as; any other
// text is kept as it came, goes back out unchanged and names the parameter as invalid.
TEST_F(TamselExchange, NumberValuesThatAreNoWholeNumberAreKeptAndNamed)
{
    struct Case { const char* name; const char* text; int number; const char* problem; };
    // Rejected texts include "08" and "-0", which would read as 8 and 0 but go back out as "8" and
    // "0", and anything outside int, such as 2147483648 or -2147483649. The lowest int is written
    // -2147483647 - 1 because the literal 2147483648 does not fit an int, so negating it would
    // give a wider type.
    const Case cases[] = {
        {"ISRADDR", "8x", 0, "ISRADDR 8x is not a whole number."},
        {"ISRADDR", "abc", 0, "ISRADDR abc is not a whole number."},
        {"ISRADDR", "", 0, "ISRADDR \"\" is not a whole number."},
        {"ISRADDR", "99999999999", 0, "ISRADDR 99999999999 is not a whole number."},
        {"ISRADDR", "2147483648", 0, "ISRADDR 2147483648 is not a whole number."},
        {"ISRADDR", "-2147483649", 0, "ISRADDR -2147483649 is not a whole number."},
        {"ISRADDR", "+8", 0, "ISRADDR +8 is not a whole number."},
        {"ISRADDR", "08", 0, "ISRADDR 08 is not a whole number."},
        {"ISRADDR", " 8", 0, "ISRADDR  8 is not a whole number."},
        {"ISRADDR", "8.0", 0, "ISRADDR 8.0 is not a whole number."},
        {"ISRADDR", "0x10", 0, "ISRADDR 0x10 is not a whole number."},
        {"ISRADDR", "-0", 0, "ISRADDR -0 is not a whole number."},
        {"MAX_NVMDWIDTH", "32x", 32, "MAX_NVMDWIDTH 32x is not a whole number."},
        {"TESTMODE", "1x", 0, "TESTMODE 1x is not a whole number."},
        {"ID", "", 0, "ID \"\" is not a whole number."},
        // Whole numbers, as they are written back.
        {"ISRADDR", "17", 17, ""},
        {"ISRADDR", "0", 0, ""},
        {"ISRADDR", "-5", -5, ""},
        {"ISRADDR", "2147483647", 2147483647, ""},
        {"ISRADDR", "-2147483648", -2147483647 - 1, ""},
        {"MAX_NVMDWIDTH", "16", 16, ""},
    };
    for (const Case& c : cases)
    {
        TamselParameterSet set;
        const TamselParameter& p = Param(c.name);
        StoreOne(set, c.name, c.text);
        EXPECT_EQ(c.problem, p.UnlistedProblem(set)) << c.name << " " << c.text;
        // A rejected text does not set the int: in these cases ISRADDR stays at 0 and
        // MAX_NVMDWIDTH at 32, while the text itself is what HdlValue and Collect give.
        EXPECT_EQ(c.number, set.*p.index) << c.name << " " << c.text;
        EXPECT_EQ(c.text, p.HdlValue(set)) << c.name;
        EXPECT_EQ(c.text, Collect(set).GetValue(c.name)) << c.name;
        ExpectNoOtherProblem(set, p);
    }
    EXPECT_EQ("", sBoxes);
}

// A tick box's value from outside: "true" and "1" tick it, "false" and "0" do not. Any other
// text names the parameter as invalid; the box is then read by its first character (an empty
// text keeps the default) and goes back out as "true" or "false". "1" and "0" go back as they
// came.
TEST_F(TamselExchange, TickBoxValuesOtherThanTheirFourTextsAreNamed)
{
    struct Case { const char* name; const char* text; bool ticked; const char* problem; };
    // Traced from the cases: "tomato" ticks EN_ACM, while "yes", "TRUE" and a 1 followed by a
    // newline leave the box unticked. That newline shows as "?" in the message.
    const Case cases[] = {
        {"EN_ACM", "1", true, ""}, // unticked by default
        {"EN_ACM", "true", true, ""},
        {"DEBUG", "0", false, ""}, // ticked by default
        {"DEBUG", "false", false, ""},
        {"DEBUG", "TRUE", false, "DEBUG TRUE is not true, false, 1 or 0."},
        {"EN_ACM", "tomato", true, "EN_ACM tomato is not true, false, 1 or 0."},
        {"EN_ACM", "yes", false, "EN_ACM yes is not true, false, 1 or 0."},
        {"DEBUG", "", true, "DEBUG \"\" is not true, false, 1 or 0."},
        {"DEBUG", "1\n", false, "DEBUG 1? is not true, false, 1 or 0."},
    };
    for (const Case& c : cases)
    {
        TamselParameterSet set;
        const TamselParameter& p = Param(c.name);
        StoreOne(set, c.name, c.text);
        EXPECT_EQ(c.problem, p.UnlistedProblem(set)) << c.name << " " << c.text;
        // FirstUnlistedProblem of the whole set equals this one parameter's problem, since
        // StoreOne returned all the others to defaults that raise none.
        EXPECT_EQ(c.problem, set.FirstUnlistedProblem()) << c.name << " " << c.text;
        // In HDL the box is written as 1 or 0 in every case here, whatever text it came in as.
        EXPECT_EQ(c.ticked ? "1" : "0", p.HdlValue(set)) << c.name << " " << c.text;
        const bool digit = wxString(c.text) == "1" || wxString(c.text) == "0";
        EXPECT_EQ(digit ? wxString(c.text) : wxString(c.ticked ? "true" : "false"), Collect(set).GetValue(c.name))
            << c.name << " " << c.text;
        ExpectNoOtherProblem(set, p);
    }
    EXPECT_EQ("", sBoxes);
}

// A number that the command line derives replaces a kept text; the others stay marked.
TEST_F(TamselExchange, DerivedNumbersReplaceTheKeptText)
{
    const HostParameterLookup param = CommandLine({{"UniqueName", "top_"}, {"FamilyInteger", "5"}, {"Die", "AMB090A"}});
    TamselParameterSet set;
    ShuttleStrings in;
    in.SetValue("UNIQ_STRING_LENGTH", "3x");
    in.SetValue("FAMILY", "abc");
    in.SetValue("MAX_NVMDWIDTH", "32x");
    in.SetValue("ID", "9x");
    in.mbStoreInVariables = true;
    // TransferParametersSynced stores the shuttle and then applies the lookup. The derived values
    // are 3 for UNIQ_STRING_LENGTH ("top_" less its last character), 5 for FAMILY and 16 for
    // MAX_NVMDWIDTH, and setting them clears their kept texts. ID takes nothing from the lookup,
    // so "9x" stays kept and named.
    set.TransferParametersSynced(in, param);
    EXPECT_EQ("", Param("UNIQ_STRING_LENGTH").UnlistedProblem(set));
    EXPECT_EQ("", Param("FAMILY").UnlistedProblem(set));
    EXPECT_EQ("", Param("MAX_NVMDWIDTH").UnlistedProblem(set));
    EXPECT_EQ("16", Param("MAX_NVMDWIDTH").HdlValue(set));
    EXPECT_EQ("ID 9x is not a whole number.", Param("ID").UnlistedProblem(set));
    EXPECT_EQ("9x", Param("ID").HdlValue(set));
}

TEST_F(TamselExchange, CommandLineWinsInBothDirections)
{
    const HostParameterLookup param = CommandLine({{"UniqueName", "top_"}, {"FamilyInteger", "5"}, {"Die", "AMB090A"}});
    TamselParameterSet set;
    ShuttleStrings in;
    in.SetValue("UNIQ_STRING", "stored");
    in.SetValue("UNIQ_STRING_LENGTH", "6");
    in.SetValue("FAMILY", "2");
    in.SetValue("MAX_NVMDWIDTH", "32");
    in.SetValue("TESTMODE", "1");
    in.mbStoreInVariables = true;
    // Derived values override the stored ones: "stored" becomes "top", 6 becomes 3, 2 becomes 5
    // and 32 becomes 16.
    set.TransferParametersSynced(in, param);
    EXPECT_EQ("top", set.msUNIQ_STRING);
    EXPECT_EQ(3, set.miUNIQ_STRING_LENGTH);
    EXPECT_EQ(5, set.miFAMILY);
    EXPECT_EQ(16, set.miMAX_NVMDWIDTH);
    EXPECT_EQ(1, set.miTESTMODE); // not derived: the stored value stands

    set.msUNIQ_STRING = "edited";
    ShuttleStrings out;
    // Collecting applies the lookup too: the edited name is replaced by "top" before it goes out,
    // so the shuttle carries the lookup's name and length, not the set's edit.
    set.TransferParametersSynced(out, param);
    EXPECT_EQ("top", out.GetValue("UNIQ_STRING"));
    EXPECT_EQ("3", out.GetValue("UNIQ_STRING_LENGTH"));
}

} // namespace
