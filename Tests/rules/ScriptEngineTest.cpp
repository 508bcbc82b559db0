/*
 * Runs the rule language of ScriptEngine against a fake page and checks, per script, both Run's
 * result and a log of everything the engine did to the page and the user. FakePage answers value,
 * id and window queries from a fixed table and writes enable and validation calls into the log,
 * while RecordBox, installed as the message box handler in SetUp and swapped back in TearDown,
 * logs the boxes. Each Run clears the log, but the engine lives for the whole test, so variables
 * set by one run stay for the next.
 */
#include "framework/MessageBoxHook.h"
#include "framework/ScriptEngine.h"
#include "framework/ScriptPage.h"
#include "WxPrinting.h"

#include <gtest/gtest.h>
#include <map>
#include <wx/defs.h>

namespace {

// Everything the engine does to the page and to the user, in order, as one text:
// "ok(id)", "fail(id:message)", "enable(NAME,1)", "i:text" for a Msg box and
// "!text" for an error box.
wxString gLog;

// Entries are joined by single spaces with none before the first, so a whole run compares as one
// string.
void Log(const wxString& entry)
{
    if (!gLog.empty())
        gLog += ' ';
    gLog += entry;
}

// Any box that is not an information box must be an exclamation box; both are logged and answered
// with OK, as if the user had closed them.
int RecordBox(const wxString& message, const wxString& caption, int flags)
{
    EXPECT_EQ("Script Engine", caption);
    if (flags == (wxOK | wxICON_INFORMATION))
        Log("i:" + message);
    else
    {
        EXPECT_EQ(wxOK | wxICON_EXCLAMATION, flags);
        Log("!" + message);
    }
    return wxID_OK;
}

// Names missing from the table read as NOVALUE with id -1; the Language table expects
// Eq('Disabled','EN_INT') to stop the run with "Could not get value of control Disabled".
class FakePage : public ScriptPage
{
public:
    // value is what the engine reads, id appears in the ok and fail entries, and window answers
    // HasParamWindow: HIDDEN can be read, yet Enable on it fails with "Could not find control
    // named HIDDEN".
    struct Control { wxString value; int id; bool window; };
    // W's leading spaces and trailing letters let Sum('W','1') give 13 while IsNum('W') is false;
    // B's 5 feeds the numeric cases.
    std::map<wxString, Control> mControls = {
        {"A", {"y", 1, true}},
        {"B", {"5", 2, true}},
        {"EN_INT", {"Disabled", 3, true}},
        {"T", {"true", 4, true}},
        {"Y", {"yes", 5, true}},
        {"W", {"  12abc", 6, true}},
        {"HIDDEN", {"x", -1, false}},
    };
    wxString mScript;

    wxString GetValidationScript() const override { return mScript; }
    wxString GetControlValue(const wxString& name) override
    {
        const auto it = mControls.find(name);
        return it == mControls.end() ? wxString("NOVALUE") : it->second.value;
    }
    int GetParamId(const wxString& name) const override
    {
        const auto it = mControls.find(name);
        return it == mControls.end() ? -1 : it->second.id;
    }
    bool HasParamWindow(const wxString& name) const override
    {
        const auto it = mControls.find(name);
        return it != mControls.end() && it->second.window;
    }
    void EnableParam(const wxString& name, bool enable) override
    {
        Log(wxString::Format("enable(%s,%d)", name, enable ? 1 : 0));
    }
    void SetValidation(bool ok, int id, const wxString& message) override
    {
        Log(ok ? wxString::Format("ok(%d)", id) : wxString::Format("fail(%d:%s)", id, message));
    }
};

class ScriptEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The previous handler is kept so TearDown can restore it for later tests.
        mPrevious = SetMessageBoxHandler(RecordBox);
        gLog.clear();
    }
    void TearDown() override { SetMessageBoxHandler(mPrevious); }

    // Runs the script on a fresh engine and fake page; returns Run's result.
    bool Run(const wxString& script)
    {
        // Only the log and the script are reset; mEngine and mPage belong to the fixture, so
        // variables persist between calls within one test.
        gLog.clear();
        mPage.mScript = script;
        return mEngine.Run(&mPage);
    }

    MessageBoxHandler mPrevious = nullptr;
    ScriptEngine mEngine;
    FakePage mPage;
};

TEST_F(ScriptEngineTest, Language)
{
    struct Case { const char* script; bool ok; const char* log; };
    // Cases run in order on one engine. $IsDeploying reads as false without any Set, and an '&'
    // shows doubled in the box text. A failed Validate runs the whole statement again, so when M2
    // fails both A and B are reported with its message: "ok(1) ok(2) fail(1:M2) fail(2:M2)".
    const Case cases[] = {
        // Statements and what stands between them.
        {"", true, ""},
        {"Msg('a');", true, "i:a"},
        {"Msg('a');Msg('b')", true, "i:a i:b"},
        {"  \n\tmsg text Msg('x')", true, "i:x"},
        {"lower only;Msg('x')", true, ""},
        {"Msg('a;b')", false, "!Looking for \"'\", but not found"},
        {"Msg('a&b')", true, "i:a&&b"},
        {"Msg('$IsDeploying')", true, "i:false"},
        // A failed Validate runs its statement again, marking every control that it reads.
        {"Validate('Msg',Eq('A','x'))", true, "ok(1) fail(1:Msg)"},
        {"Msg(Validate('Msg',Eq('A','x')))", true, "ok(1) i:false fail(1:Msg) i:false"},
        {"Validate('Msg',Eq('A','y'))", true, "ok(1)"},
        {"Validate('M1',Eq('A','y')),Validate('M2',Eq('B','6'))", true,
         "ok(1) ok(2) fail(1:M2) fail(2:M2)"},
        {"Validate('M1',Eq('A','x')),Validate('M2',Eq('B','6'))", true,
         "ok(1) fail(2:M1) fail(1:M1) fail(2:M1)"},
        {"Validate('M',Eq('A','x'));Validate('N',Eq('B','5'))", true, "ok(1) fail(1:M) ok(2)"},
        {"Msg(Validate('A','B'))", true, "i:B i:false"},
        {"Msg(Eq('HIDDEN','x'))", true, "i:true"},
        // Arguments are read eagerly, left to right: no short cut in the logic functions.
        {"Validate('M',And(Eq('A','x'),Eq('B','5')))", true, "ok(1) ok(2) fail(1:M) fail(2:M)"},
        {"Validate('M',Implies('false','B'))", true, "ok(2)"},
        // Which arguments are values and which are texts.
        {"Msg(Eq('EN_INT','Disabled'))", true, "ok(3) i:true"},
        {"Msg(Less('-1','B'))", true, "i:true"},
        {"Msg(Less('B','B'))", true, "ok(2) i:false"},
        // Unknown names and non-terms end the statement silently.
        {"Msg('a'),Foo('x'),Msg('b');Msg('c')", true, "i:a i:c"},
        {"Msg('a'),msg('b')", true, "i:a"},
        // Blocks and If.
        {"If('true'){Msg('y')}", true, "i:y"},
        {"If('false'){Msg('y')}", true, ""},
        {"If(Eq('A','y')){Msg('in')}", true, "ok(1) i:in"},
        {"If('true'){If('true'){Msg('deep')}}", true, "i:deep"},
        {"If('true'){Msg('y')},{Msg('z')}", true, "i:y i:z"},
        {"If('false'){Msg('y')},{Msg('z')}", true, ""},
        {"If('false'){},Msg({'x'})", true, "i:'x'"},
        {"Msg({'x'})", true, "i:x"},
        {"Msg({'x')", true, "i:x"},
        {"Msg('a'),{Msg('b')},{Msg('c')}", true, "i:a i:b i:c"},
        {"{Msg('a')},{Msg('b')}", true, "i:a"}, // the statement begins at its first capital
        {"If('true')Msg('y')", false, "!Expected '){' at close of If"},
        // Variables.
        {"Set('$v','5');Msg(Sum('$v','1'))", true, "i:6"},
        {"Set('$v','5');Set('$w','$v');Msg('$w')", true, "i:$v"},
        {"Msg(GtOrEq('$MinICWIDTH','B'))", false, "!Value $MinICWIDTH not defined"},
        {"Msg('$Nowhere')", false, "!Value $Nowhere not defined"},
        // Enabling.
        {"Enable('A',Eq('B','5'))", true, "ok(2) enable(A,1)"},
        {"Enable('A','B')", true, "ok(2) enable(A,0)"},
        {"Enable('HIDDEN','true')", false, "!Could not find control named HIDDEN"},
        {"EnableRange('A','B','C')", true, ""},
        // Errors stop the run; the statements before them have had their effects.
        {"Validate('Msg', Eq('A','x'))", false, "!Wrong number of Arguments to Validate, expected 2 got 1"},
        {"Msg(abc)", false, "!Wrong number of Arguments to Msg, expected 1 got 0"},
        {"Msg('a');Eq('Disabled','EN_INT');Msg('b')", false, "i:a !Could not get value of control Disabled"},
        {"Msg(Eq('','x'))", false, "!Empty Argument Encountered"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.ok, Run(c.script)) << c.script;
        EXPECT_EQ(c.log, gLog) << c.script;
    }
}

TEST_F(ScriptEngineTest, BuiltIns)
{
    struct Case { const char* call; const char* result; };
    // Numbers are 32-bit and wrap: Sum('2147483647','1') is -2147483648, 65536*65536 is 0,
    // (2^31-1)^2 is 1 modulo 2^32. Too large a number reads as 2147483647; -99999999999 reads as
    // -2147483648, minus 1 wraps to 2147483647. Div and Mod truncate toward zero and give Error
    // for a zero or unreadable divisor. WidthOfDepth counts binary digits: 255 needs 8, 256 needs
    // 9, B's 5 needs 3, and 0 or below gives 0.
    const Case cases[] = {
        {"Neq('A','x')", "true"}, {"Neq('A','y')", "false"},
        {"Eq('A','y')", "true"}, {"Eq('A','Y')", "false"},
        {"GtOrEq('B','5')", "true"}, {"GtOrEq('B','6')", "false"},
        {"Gt('B','4')", "true"}, {"Gt('B','5')", "false"},
        {"Less('B','6')", "true"}, {"Less('B','5')", "false"},
        {"Sum('2','3')", "5"}, {"Sum('W','1')", "13"}, {"Sum('-2','-3')", "-5"},
        {"Sum('2147483647','1')", "-2147483648"},
        {"Sum('99999999999','0')", "2147483647"},
        {"Sum('-99999999999','-1')", "2147483647"},
        {"Div('7','2')", "3"}, {"Div('-7','2')", "-3"}, {"Div('7','0')", "Error"},
        {"Div('7','-')", "Error"}, {"Div('B','2')", "2"},
        {"Div('-2147483648','-1')", "-2147483648"},
        {"Mod('7','2')", "1"}, {"Mod('-7','2')", "-1"}, {"Mod('7','-2')", "1"}, {"Mod('7','0')", "Error"},
        {"Mod('-2147483648','-1')", "0"},
        {"Mul('-3','4')", "-12"}, {"Mul('65536','65536')", "0"},
        {"Mul('2147483647','2147483647')", "1"},
        {"StartsWith('EN_INT','Dis')", "true"}, {"StartsWith('EN_INT','dis')", "false"},
        {"WidthOfDepth('256')", "9"}, {"WidthOfDepth('255')", "8"}, {"WidthOfDepth('1')", "1"},
        {"WidthOfDepth('0')", "0"}, {"WidthOfDepth('-4')", "0"}, {"WidthOfDepth('B')", "3"},
        {"Implies('true','false')", "false"}, {"Implies('true','T')", "true"},
        {"Implies('false','false')", "true"},
        {"Or('false','false')", "false"}, {"Or('false','T')", "true"},
        {"And('T','false')", "false"}, {"And('true','T')", "true"},
        {"Xor('true','T')", "false"}, {"Xor('Y','true')", "true"}, {"Xor('false','false')", "false"},
        {"Not('false')", "true"}, {"Not('true')", "false"}, {"Not('Y')", "false"},
        {"IsNum('B')", "true"}, {"IsNum('0')", "true"}, {"IsNum('-5')", "false"},
        {"IsNum('12a')", "false"}, {"IsNum('W')", "false"},
        {"InRange('1','B','8')", "true"}, {"InRange('5','B','5')", "true"},
        {"InRange('6','B','8')", "false"}, {"InRange('1','B','4')", "false"},
        {"InRange('-9','-5','8')", "false"},
        {"Set('$x','7')", "7"},
        {"Validate('M','true')", "true"},
        {"EnableRange('A','B','C')", "C"},
        {"If('true'){}", "true"},
        {"Concat('a','$IsDeploying','c')", "afalsec"}, {"Concat()", ""}, {"Concat('x')", "x"},
    };
    for (const Case& c : cases)
    {
        const wxString call = c.call;
        // Wrapping each call in Msg makes its result the text of one information box.
        EXPECT_TRUE(Run("Msg(" + call + ")")) << call << ": " << gLog;
        // Strip the control reports; only the result counts here.
        const int box = gLog.Find("i:");
        EXPECT_EQ(wxString("i:") + c.result, box == wxNOT_FOUND ? gLog : gLog.Mid(box)) << call;
    }
}

TEST_F(ScriptEngineTest, ArityOfEveryBuiltIn)
{
    struct Case { const char* name; int arity; };
    const Case cases[] = {
        {"Enable", 2}, {"EnableRange", 3}, {"Validate", 2}, {"Neq", 2}, {"Eq", 2}, {"GtOrEq", 2},
        {"Gt", 2}, {"Less", 2}, {"Sum", 2}, {"Div", 2}, {"Mul", 2}, {"Mod", 2}, {"StartsWith", 2},
        {"WidthOfDepth", 1}, {"Implies", 2}, {"Or", 2}, {"And", 2}, {"Xor", 2}, {"Not", 1},
        {"IsNum", 1}, {"InRange", 3}, {"Set", 2}, {"If", 1}, {"Msg", 1},
    };
    for (const Case& c : cases)
    {
        // One argument too many.
        wxString script = wxString(c.name) + "(";
        // Gives the call arity+1 arguments of '1': Not, arity 1, becomes Not('1','1') and must
        // fail with "expected 1 got 2" and nothing else in the log.
        for (int i = 0; i <= c.arity; ++i)
            script += i ? ",'1'" : "'1'";
        script += ")";
        EXPECT_FALSE(Run(script)) << script;
        EXPECT_EQ(wxString::Format("!Wrong number of Arguments to %s, expected %d got %d", c.name, c.arity, c.arity + 1),
                  gLog) << script;
    }
}

TEST_F(ScriptEngineTest, VariablesOutliveRunsAndReplaceByName)
{
    mEngine.SetVariable("$UsesADD", "false");
    mEngine.SetVariable("$MinICWIDTH", "4");
    // Setting a name again replaces its value, so $UsesADD reads true.
    mEngine.SetVariable("$UsesADD", "true");
    EXPECT_TRUE(Run("Msg(Concat('$UsesADD','$MinICWIDTH'))"));
    EXPECT_EQ("i:true4", gLog);
    // A variable made by Set in one run is still defined in the next.
    EXPECT_TRUE(Run("Set('$late','x')"));
    EXPECT_TRUE(Run("Msg('$late')"));
    EXPECT_EQ("i:x", gLog);
    // Names are case-sensitive.
    EXPECT_FALSE(Run("Msg('$usesADD')"));
    mEngine.ClearVariables();
    EXPECT_FALSE(Run("Msg('$late')"));
    EXPECT_EQ("!Value $late not defined", gLog);
}

TEST_F(ScriptEngineTest, MessageOfTheLastFailureCarriesOverRuns)
{
    // A passing run reports its controls with the message of the last failure; pages
    // ignore the message of a passing report, but it must not be lost or reset.
    EXPECT_TRUE(Run("Validate('Old',Eq('A','x'))"));
    EXPECT_TRUE(Run("Validate('New',Eq('B','5'))"));
    EXPECT_EQ("ok(2)", gLog);
    EXPECT_TRUE(Run("Validate('Newer',Eq('B','6'))"));
    EXPECT_EQ("ok(2) fail(2:Newer)", gLog);
}

TEST_F(ScriptEngineTest, AtMostFiveHundredStatementsRun)
{
    wxString script;
    // With 501 Set statements only the first 500 run; the rest of the script, Msg('never')
    // included, is skipped without an error, and $n stays 500.
    for (int i = 1; i <= 501; ++i)
        script += wxString::Format("Set('$n','%d');", i);
    EXPECT_TRUE(Run(script + "Msg('never')"));
    EXPECT_EQ("", gLog);
    EXPECT_TRUE(Run("Msg('$n')"));
    EXPECT_EQ("i:500", gLog);
}

TEST_F(ScriptEngineTest, DeepNestingStopsTheRunInsteadOfTheProgram)
{
    // Braces, calls and If blocks each nested 1000 deep and left open; each must end the run with
    // one error box naming kMaxDepth.
    const wxString tooDeep[] = {
        "Msg(" + wxString('{', 1000) + "'x'",
        [] { wxString s; for (int i = 0; i < 1000; ++i) s += "Not("; return s + "'true'"; }(),
        [] { wxString s; for (int i = 0; i < 1000; ++i) s += "If('true'){"; return s; }(),
    };
    for (const wxString& script : tooDeep)
    {
        EXPECT_FALSE(Run(script));
        EXPECT_EQ(wxString::Format("!Rules nested deeper than %d levels", ScriptEngine::kMaxDepth), gLog);
    }
    // Ordinary depth still works, and the engine is usable after the error.
    wxString nested = "Msg(";
    // Msg and 50 Not calls need 51 closing parentheses; an even number of Not leaves 'true'
    // unchanged.
    for (int i = 0; i < 50; ++i)
        nested += "Not(";
    nested += "'true'" + wxString(')', 51);
    EXPECT_TRUE(Run(nested));
    EXPECT_EQ("i:true", gLog);
}

TEST_F(ScriptEngineTest, NoPageRunsNothing)
{
    // Without a page Run returns false and produces no report and no box.
    EXPECT_FALSE(mEngine.Run(nullptr));
    EXPECT_EQ("", gLog);
}

} // namespace
