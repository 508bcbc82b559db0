// The command-line store: parsing into key and value pairs, the run-mode tests, the host's
// VLNV, and the second argument store.
#include "framework/CommandLineStore.h"
#include "framework/Latin1.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
using Args = std::vector<const char*>;

CommandLineStore Parsed(const Args& args)
{
    wxArrayString list;
    for (const char* arg : args)
        list.Add(arg);
    CommandLineStore store;
    store.Parse(list);
    return store;
}

// "key=value;" for every entry, in order.
wxString Entries(const CommandLineStore& store)
{
    wxString text;
    for (size_t i = 0; i < store.Keys().size(); ++i)
        text += store.Keys()[i] + "=" + store.Values()[i] + ";";
    return text;
}
} // namespace

TEST(CommandLineParse, TakesKeyAndValuePairs)
{
    struct Case {
        Args args;
        const char* entries;
    };
    const Case cases[] = {
        {{"/bin/Tamsel"}, "Exe:=/bin/Tamsel;UniqueName=some_module_name_;"},
        {{"/bin/Tamsel", "-HDL", "VHDL"}, "Exe:=/bin/Tamsel;HDL=VHDL;UniqueName=some_module_name_;"},
        // a key followed directly by another key keeps an empty value; the unique name's
        // default stands for an absent name only
        {{"T", "-UniqueName", "-HDL", "VHDL"}, "Exe:=T;UniqueName=;HDL=VHDL;"},
        {{"T", "-UniqueName", ""}, "Exe:=T;UniqueName=;"},
        {{"T", "-UniqueName", "top_"}, "Exe:=T;UniqueName=top_;"},
        // a second plain argument is dropped
        {{"T", "-HDL", "VHDL", "extra"}, "Exe:=T;HDL=VHDL;UniqueName=some_module_name_;"},
        // a value never begins with "-": it starts a key of its own
        {{"T", "-Width", "-5"}, "Exe:=T;Width=;5=;UniqueName=some_module_name_;"},
        // an empty argument leaves the value open for the next plain one
        {{"T", "-a", "", "b"}, "Exe:=T;a=b;UniqueName=some_module_name_;"},
        // "--x" keeps one dash; a lone "-" is the empty key
        {{"T", "--x", "1", "-", "2"}, "Exe:=T;-x=1;=2;UniqueName=some_module_name_;"},
        // arguments before the first key are dropped
        {{"T", "stray", "-HDL", "VHDL"}, "Exe:=T;HDL=VHDL;UniqueName=some_module_name_;"},
        // duplicates stay in the list
        {{"T", "-url", "x", "-url", "y"}, "Exe:=T;url=x;url=y;UniqueName=some_module_name_;"},
        {{}, "Exe:=;UniqueName=some_module_name_;"},
    };
    for (const Case& c : cases) {
        wxString shown;
        for (const char* a : c.args)
            shown += wxString("[") + a + "]";
        EXPECT_EQ(wxString(c.entries), Entries(Parsed(c.args))) << shown;
    }
}

TEST(CommandLineParse, LookupsUseTheFirstEntryAndAreCaseSensitive)
{
    CommandLineStore store = Parsed({"T", "-url", "x", "-url", "y", "-hdl", "VHDL"});
    EXPECT_EQ("x", store.Param("url"));
    EXPECT_EQ("", store.Param("HDL"));
    EXPECT_EQ("", store.Param("absent"));
    store.SetParam("url", "z");
    EXPECT_EQ("Exe:=T;url=z;url=y;hdl=VHDL;UniqueName=some_module_name_;", Entries(store));
    store.SetParam("New", "1");
    EXPECT_EQ("1", store.Param("New"));
    EXPECT_EQ("New", store.Keys().Last());
}

TEST(CommandLineParse, KeepsSingleByteTextAsGiven)
{
    CommandLineStore store = Parsed({"T", "-WorkDirectory"});
    store.SetParam("WorkDirectory", Latin1ToWx("/tmp/\xE9t\xE9/"));
    EXPECT_EQ("/tmp/\xE9t\xE9/", WxToLatin1(store.Param("WorkDirectory")));
}

TEST(CommandLineModes, FollowTheOptionsAndTheProgramName)
{
    struct Case {
        Args args;
        bool generator, validator, vhdl, host;
    };
    const Case cases[] = {
        {{"/build/Tamsel"}, false, false, false, false},
        {{"/build/TamselGenerator"}, true, false, false, false},
        {{"/build/TamselValidator"}, false, true, false, false},
        {{"TamselGenerator.exe"}, true, false, false, false},
        {{"C:/Tools/tamselgenerator.EXE"}, true, false, false, false},
        {{"C:\\Tools\\TamselValidator.exe"}, false, true, false, false},
        {{"/build/TamselGenerator.exe.old"}, false, false, false, false},
        {{"/build/TamselGenerator2"}, false, false, false, false},
        {{"/TamselGenerator/Tamsel"}, false, false, false, false},
        {{"/build/Tamsel", "-GeneratorPhase", "Generator"}, true, false, false, false},
        {{"/build/Tamsel", "-GeneratorPhase", "generator"}, false, false, false, false},
        {{"/build/TamselValidator", "-GeneratorPhase", "Generator"}, true, true, false, false},
        {{"/build/Tamsel", "-HDL", "VHDL"}, false, false, true, false},
        {{"/build/Tamsel", "-HDL", "vhdl"}, false, false, false, false},
        {{"/build/Tamsel", "-hdl", "VHDL"}, false, false, false, false},
        {{"/build/Tamsel", "-url", "http://127.0.0.1:1/"}, false, false, false, true},
        // "-url" without a value still names a host, one that cannot be reached
        {{"/build/Tamsel", "-url"}, false, false, false, true},
        {{"/build/Tamsel", "-url", ""}, false, false, false, true},
        {{"/build/Tamsel", "-url", "-HDL", "VHDL"}, false, false, true, true},
    };
    for (const Case& c : cases) {
        const CommandLineStore store = Parsed(c.args);
        const wxString shown = Entries(store);
        EXPECT_EQ(c.generator, store.IsGeneratorMode()) << shown;
        EXPECT_EQ(c.validator, store.IsValidatorMode()) << shown;
        EXPECT_EQ(c.vhdl, store.IsVhdl()) << shown;
        EXPECT_EQ(c.host, store.HasHostUrl()) << shown;
    }
}

namespace {
std::vector<wxString> gHostAnswer;
int gnHostCalls = 0;
std::vector<wxString> AnswerVlnv(const CommandLineStore&)
{
    ++gnHostCalls;
    return gHostAnswer;
}

class HostVlnvTest : public ::testing::Test
{
protected:
    void SetUp() override { mPrevious = SetHostVlnvReader(AnswerVlnv); }
    void TearDown() override { SetHostVlnvReader(mPrevious); }
    HostVlnvReader mPrevious = nullptr;
};
} // namespace

TEST_F(HostVlnvTest, TakesOnlyAWholeQuadrupleFromTheHost)
{
    struct Case {
        Args args;
        std::vector<wxString> answer;
        int calls;
        const char* entries;
    };
    const Case cases[] = {
        {{"T"}, {"v", "l", "n", "1.0"}, 0, "Exe:=T;UniqueName=some_module_name_;VLNV_N=Tamsel;"},
        {{"T", "-url", "u"}, {"v", "l", "n", "1.0"}, 1,
         "Exe:=T;url=u;UniqueName=some_module_name_;VLNV_N=n;VLNV_V=v;VLNV_L=l;VLNV_Ver=1.0;"},
        {{"T", "-url", "u"}, {"v", "l", "n", "1.0", "more"}, 1,
         "Exe:=T;url=u;UniqueName=some_module_name_;VLNV_N=n;VLNV_V=v;VLNV_L=l;VLNV_Ver=1.0;"},
        // a short or empty answer sets nothing more and reads nothing beyond its end
        {{"T", "-url", "u"}, {"v", "l", "n"}, 1, "Exe:=T;url=u;UniqueName=some_module_name_;VLNV_N=Tamsel;"},
        {{"T", "-url", "u"}, {"v"}, 1, "Exe:=T;url=u;UniqueName=some_module_name_;VLNV_N=Tamsel;"},
        {{"T", "-url", "u"}, {}, 1, "Exe:=T;url=u;UniqueName=some_module_name_;VLNV_N=Tamsel;"},
    };
    for (const Case& c : cases) {
        gHostAnswer = c.answer;
        gnHostCalls = 0;
        CommandLineStore store = Parsed(c.args);
        store.ReadHostVlnv();
        EXPECT_EQ(c.calls, gnHostCalls) << c.entries;
        EXPECT_EQ(wxString(c.entries), Entries(store));
    }
}

TEST(HostVlnv, WithoutAReaderTheDefaultsStay)
{
    const HostVlnvReader previous = SetHostVlnvReader(nullptr);
    CommandLineStore store = Parsed({"T", "-url", "u"});
    store.ReadHostVlnv();
    EXPECT_EQ("Tamsel", store.Param("VLNV_N"));
    EXPECT_EQ("", store.Param("VLNV_V"));
    SetHostVlnvReader(previous);
}

// Every option that the program reads takes a value, and a number on the command line is taken
// strictly, as a host's value is. An option given without a value counts as not given and is
// told in its note, but for three: "-FamilyInteger" followed by a key leaves the configuration
// invalid, "-UniqueName" and "-WorkDirectory" refuse the run, and so does a "-WorkDirectory"
// that names an empty variable.
TEST(CommandLineValues, AnOptionWithoutAValueAndANumberThatIsNoneAreTold)
{
    const char* const noFamily = "-FamilyInteger has no value (a value never begins with \"-\").";
    const char* const keyAfter = " (a value never begins with \"-\")";
    const std::string kLongNumber = std::string(100000, '7') + "x";
    ::setenv("TAMSEL_T_EMPTY", "", 1);
    ::setenv("TAMSEL_T_A", "/a", 1);
    ::setenv("TAMSEL_T_B", "b", 1);
    ::setenv("TAMSEL_T_\n", "", 1);
    ::unsetenv("TAMSEL_T_UNSET");
    const struct {
        Args args;
        std::string problem;
        std::string refusal = "";
        std::string notes = ""; // each followed by "|"
    } cases[] = {
        {{"/bin/Tamsel"}, ""},
        {{"/bin/Tamsel", "-FamilyInteger", "5"}, ""},
        {{"/bin/Tamsel", "-FamilyInteger", "0"}, ""},
        {{"/bin/Tamsel", "-FamilyInteger", "5x"}, "-FamilyInteger 5x is not a whole number."},
        {{"/bin/Tamsel", "-FamilyInteger", "99999999999"}, "-FamilyInteger 99999999999 is not a whole number."},
        {{"/bin/Tamsel", "-FamilyInteger", "+5"}, "-FamilyInteger +5 is not a whole number."},
        {{"/bin/Tamsel", "-FamilyInteger", "5\n6"}, "-FamilyInteger 5?6 is not a whole number."},
        // A long value is quoted by its start only, as a host's value is.
        {{"/bin/Tamsel", "-FamilyInteger", kLongNumber.c_str()},
         "-FamilyInteger " + std::string(200, '7') + "... (100,001 characters in all) is not a whole number."},
        // A value never begins with "-": a negative number starts a key of its own, and the
        // number the caller meant cannot be carried.
        {{"/bin/Tamsel", "-FamilyInteger", "-3"}, noFamily},
        {{"/bin/Tamsel", "-FamilyInteger", "-2147483648"}, noFamily},
        {{"/bin/Tamsel", "-FamilyInteger", "-HDL", "VHDL"}, noFamily},
        // Left empty or last, it counts as not given.
        {{"/bin/Tamsel", "-FamilyInteger", ""}, "", "", "-FamilyInteger has no value; it counts as not given.|"},
        {{"/bin/Tamsel", "-FamilyInteger"}, "", "", "-FamilyInteger has no value; it counts as not given.|"},
        // The options whose absence is valid: empty, last, or followed by a key.
        {{"/bin/Tamsel", "-Family"}, "", "", "-Family has no value; it counts as not given.|"},
        {{"/bin/Tamsel", "-Family", "", "-HDL", "VHDL"}, "", "", "-Family has no value; it counts as not given.|"},
        {{"/bin/Tamsel", "-Die", ""}, "", "", "-Die has no value; it counts as not given.|"},
        {{"/bin/Tamsel", "-HDL"}, "", "", "-HDL has no value; it counts as not given.|"},
        {{"/bin/Tamsel", "-GeneratorPhase", "-Family", "QX"}, "", "",
         std::string("-GeneratorPhase has no value") + keyAfter + "; it counts as not given.|"},
        {{"/bin/Tamsel", "-InstanceName", "", "-DesignName"}, "", "",
         "-InstanceName has no value; it counts as not given.|-DesignName has no value; it counts as not given.|"},
        // Under a host the instance cannot be named without them: the host side tells it.
        {{"/bin/Tamsel", "-url", "http://h/", "-DesignName", ""}, ""},
        // The two that refuse the run, the first in the order given.
        {{"/bin/Tamsel", "-WorkDirectory", ""}, "", "-WorkDirectory \"\" is refused: it has no value."},
        {{"/bin/Tamsel", "-WorkDirectory"}, "", "-WorkDirectory \"\" is refused: it has no value."},
        {{"/bin/Tamsel", "-WorkDirectory", "-out/"}, "",
         std::string("-WorkDirectory \"\" is refused: it has no value") + keyAfter + "."},
        {{"/bin/Tamsel", "-UniqueName", "-abc_"}, "",
         std::string("-UniqueName \"\" is refused: it has no value") + keyAfter + "."},
        {{"/bin/Tamsel", "-Family", "-WorkDirectory", "", "-UniqueName"}, "",
         "-WorkDirectory \"\" is refused: it has no value.",
         std::string("-Family has no value") + keyAfter + "; it counts as not given.|"},
        // A work directory that names a variable set but empty is refused, quoted as given,
        // whatever stands around the variable: it would name another folder than the one meant
        // (the root for "%E%/"). An unset variable stays as written.
        {{"/bin/Tamsel", "-WorkDirectory", "%TAMSEL_T_EMPTY%"}, "",
         "-WorkDirectory \"%TAMSEL_T_EMPTY%\" is refused: the variable TAMSEL_T_EMPTY is empty."},
        {{"/bin/Tamsel", "-WorkDirectory", "%TAMSEL_T_EMPTY%%TAMSEL_T_EMPTY%", "-UniqueName"}, "",
         "-WorkDirectory \"%TAMSEL_T_EMPTY%%TAMSEL_T_EMPTY%\" is refused: the variable TAMSEL_T_EMPTY is empty."},
        {{"/bin/Tamsel", "-WorkDirectory", "%TAMSEL_T_EMPTY%/"}, "",
         "-WorkDirectory \"%TAMSEL_T_EMPTY%/\" is refused: the variable TAMSEL_T_EMPTY is empty."},
        {{"/bin/Tamsel", "-WorkDirectory", "%TAMSEL_T_EMPTY%sub/"}, "",
         "-WorkDirectory \"%TAMSEL_T_EMPTY%sub/\" is refused: the variable TAMSEL_T_EMPTY is empty."},
        {{"/bin/Tamsel", "-WorkDirectory", "%TAMSEL_T_A%/%TAMSEL_T_EMPTY%/%TAMSEL_T_B%/"}, "",
         "-WorkDirectory \"%TAMSEL_T_A%/%TAMSEL_T_EMPTY%/%TAMSEL_T_B%/\" is refused: the variable TAMSEL_T_EMPTY "
         "is empty."},
        // The variable's name is quoted as the value is, on one line.
        {{"/bin/Tamsel", "-WorkDirectory", "%TAMSEL_T_\n%/"}, "",
         "-WorkDirectory \"%TAMSEL_T_?%/\" is refused: the variable TAMSEL_T_? is empty."},
        {{"/bin/Tamsel", "-WorkDirectory", "%TAMSEL_T_A%/%TAMSEL_T_B%/"}, ""},
        {{"/bin/Tamsel", "-WorkDirectory", "%TAMSEL_T_UNSET%"}, ""},
        {{"/bin/Tamsel", "-WorkDirectory", "%TAMSEL_T_UNSET%/"}, ""},
        {{"/bin/Tamsel", "-WorkDirectory", "out/", "-WorkDirectory", "%TAMSEL_T_EMPTY%"}, ""},
        {{"/bin/Tamsel", "-UniqueName", "%TAMSEL_T_EMPTY%"}, ""},
        // Each told apart, in the order given; a key given twice counts by its first entry.
        {{"/bin/Tamsel", "-FamilyInteger", "5x", "-Die", "-Family", "QX"}, "-FamilyInteger 5x is not a whole number.", "",
         std::string("-Die has no value") + keyAfter + "; it counts as not given.|"},
        {{"/bin/Tamsel", "-HDL", "VHDL", "-HDL"}, ""},
        // An empty argument leaves the value open for the next plain one.
        {{"/bin/Tamsel", "-Family", "", "QX"}, ""},
        // "-url" tells its own (a host that cannot be reached); keys the program does not read
        // are not its options.
        {{"/bin/Tamsel", "-url"}, ""},
        {{"/bin/Tamsel", "-Width", "-5"}, ""},
    };
    for (const auto& c : cases) {
        const CommandLineStore store = Parsed(c.args);
        EXPECT_EQ(wxString(c.problem), store.ValueProblem()) << Entries(store);
        EXPECT_EQ(wxString(c.refusal), store.Refusal()) << Entries(store);
        wxString notes;
        for (const wxString& note : store.NoValueNotes())
            notes += note + "|";
        EXPECT_EQ(wxString(c.notes), notes) << Entries(store);
    }
    // What the host side names when an option that names the instance has none.
    EXPECT_EQ("-DesignName has no value", Parsed({"T", "-url", "u", "-DesignName", ""}).OptionWithoutValue("DesignName"));
    EXPECT_EQ(std::string("-InstanceName has no value") + keyAfter,
              Parsed({"T", "-InstanceName", "-url", "u"}).OptionWithoutValue("InstanceName"));
    EXPECT_EQ("", Parsed({"T", "-url", "u"}).OptionWithoutValue("DesignName"));
}

TEST(ArgumentMap, PairsKeysWithoutDashesWithTheirValues)
{
    struct Case {
        Args args;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    const Case cases[] = {
        {{"T", "--HDL", "VHDL", "-url", "u"}, {{"HDL", "VHDL"}, {"url", "u"}}},
        // a value that begins with "-" is empty and read again as the next key
        {{"T", "-a", "-b", "x"}, {{"a", ""}, {"b", "x"}}},
        // the first occurrence wins; a key that is the last argument is not stored
        {{"T", "-a", "1", "-a", "2", "-z"}, {{"a", "1"}, {"z", ""}}},
        {{"T"}, {{"anything", ""}}},
    };
    for (const Case& c : cases) {
        ArgumentMap map(static_cast<int>(c.args.size()), const_cast<char**>(c.args.data()));
        for (const auto& kv : c.expected)
            EXPECT_EQ(kv.second, map.Get(kv.first)) << kv.first;
    }
    EXPECT_EQ(301, GetClientNumber());
}
