// The core-parameter page's rules run by the real script engine on a stand-in page: the
// script parses whole, each rule marks the controls it names with its message, the family
// clauses switch the ECC box and insist on hard mode; the close check's decisions.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "framework/MessageBoxHook.h"
#include "framework/ScriptEngine.h"
#include "framework/ScriptPage.h"
#include "tamsel/ValidationRules.h"

namespace
{
using Texts = std::map<wxString, wxString>;

// A valid configuration as the page shows it.
const Texts kValidPage = {
    {"EN_INT", "Disabled"}, {"ISRADDR", "0"}, {"ICWIDTH", "256"}, {"STWIDTH", "8"}, {"EN_RAM", "true"},
    {"INITWIDTH", "Not in Use"}, {"INSMODE", "Hard (FPGA Logic Elements)"}, {"NRV_CALIBRATIONDATA", "false"},
    {"DEBUG", "false"}, {"TESTBENCH", "User"}, {"IMEM_APB_ACCESS", "None"}, {"EN_CALL", "true"},
    {"EN_PUSH", "true"}, {"APB_AWIDTH", "8"}, {"APB_DWIDTH", "16"}, {"APB_SDEPTH", "1"}, {"ZRWIDTH", "8"},
    {"EN_INDIRECT", "true"}, {"IFWIDTH", "4"}, {"IOWIDTH", "8"}, {"IIWIDTH", "8"}, {"EN_MULT", "Not Implemented"},
    {"EN_ACM", "false"}, {"EN_AND", "true"}, {"EN_XOR", "true"}, {"EN_OR", "true"}, {"EN_ADD", "true"},
    {"EN_INC", "true"}, {"EN_SHL", "true"}, {"EN_SHR", "true"}, {"EN_IOREAD", "true"}, {"EN_IOWRT", "true"},
    {"EN_ALURAM", "true"}, {"EN_DATAM", "Instruction Dependent"}, {"EN_RAM_ECC", "true"},
};

class RulesPage : public ScriptPage
{
public:
    // Ids run from 100 in the map's key order. The script comes from ValidationScript(family), so
    // the family clauses run along with the base rules.
    RulesPage(const Texts& texts, const wxString& family) : mTexts(texts), mScript(ValidationScript(family))
    {
        int id = 100;
        for (const auto& text : mTexts)
            mIds[text.first] = id++;
    }
    wxString GetValidationScript() const override { return mScript; }
    wxString GetControlValue(const wxString& name) override
    {
        const auto found = mTexts.find(name);
        // A name with no value reads as "NOVALUE" rather than an empty string.
        return found == mTexts.end() ? wxString("NOVALUE") : found->second;
    }
    int GetParamId(const wxString& name) const override
    {
        const auto found = mIds.find(name);
        // An unknown name gets id -1, which matches no entry when SetValidation looks ids up.
        return found == mIds.end() ? -1 : found->second;
    }
    bool HasParamWindow(const wxString& name) const override { return mIds.count(name) > 0; }
    void EnableParam(const wxString& name, bool enable) override { mEnabled[name] = enable; }
    // Only failures are kept, and only the first one for each control. A later failing rule on the
    // same control, or a passing one, leaves the mark as it is, so each expected message is the
    // first rule in script order that fails that control. The id is matched back to its name by a
    // linear search of mIds.
    void SetValidation(bool ok, int id, const wxString& message) override
    {
        for (const auto& entry : mIds)
            if (entry.second == id && !ok && !mMarks.count(entry.first))
                mMarks[entry.first] = message; // the first failure that reached the control
    }

    Texts mTexts;
    wxString mScript;
    std::map<wxString, int> mIds;
    std::map<wxString, bool> mEnabled;
    Texts mMarks;
};

// Every "$" variable the script names: small needs and no instruction used.
void SetQuietVariables(ScriptEngine& engine, const wxString& script, const Texts& overrides)
{
    // Finds each quoted name that starts with '$'. "$Uses…" names get "false", so no instruction
    // counts as used. "$APB_AWIDTH" gets "8" and every other name gets "0". A name quoted twice is
    // simply set twice.
    for (size_t at = script.find("'$"); at != wxString::npos; at = script.find("'$", at + 1))
    {
        // For "'$MinICWIDTH'" starting at at, the closing quote is found from at+1. The length
        // (close - at - 1) takes the name with its '$' but without the quotes.
        const wxString name = script.Mid(at + 1, script.find('\'', at + 1) - at - 1);
        engine.SetVariable(name, name.StartsWith("$Uses") ? "false" : name == "$APB_AWIDTH" ? "8" : "0");
    }
    // Overrides are set after the defaults, so a case's variables win over the quiet values.
    for (const auto& variable : overrides)
        engine.SetVariable(variable.first, variable.second);
}

// Collects the text of any box the engine shows during a run. The handler answers wxID_OK.
wxString gScriptErrors;
int RecordScriptError(const wxString& message, const wxString&, int)
{
    gScriptErrors += message + "\n";
    return wxID_OK;
}

struct RunResult
{
    Texts mMarks;
    std::map<wxString, bool> mEnabled;
};

// Starts from the valid page, applies the case's changes on top, runs the whole script once, and
// returns what the page recorded. The run must succeed and show no error box.
RunResult RunRules(const Texts& changes, const wxString& family, const Texts& variables = {})
{
    Texts texts = kValidPage;
    for (const auto& change : changes)
        texts[change.first] = change.second;
    RulesPage page(texts, family);
    ScriptEngine engine;
    SetQuietVariables(engine, page.mScript, variables);
    gScriptErrors.clear();
    // The hook is installed only around Run, so an engine error becomes text checked below instead
    // of a real dialog.
    const MessageBoxHandler previous = SetMessageBoxHandler(RecordScriptError);
    EXPECT_TRUE(engine.Run(&page));
    SetMessageBoxHandler(previous);
    EXPECT_EQ("", gScriptErrors);
    return {page.mMarks, page.mEnabled};
}

TEST(ValidationRules, TheBaseScriptHasItsNinetyEightStatementsInOrder)
{
    const wxString& script = ValidationBaseScript();
    EXPECT_TRUE(script.StartsWith("Validate('ISR Address must be a number.',"));
    // No trailing ';' and no "; " anywhere, so the statements are joined by bare semicolons.
    EXPECT_FALSE(script.EndsWith(";"));
    EXPECT_EQ(wxNOT_FOUND, script.Find("; "));
    // Statement boundaries: ";" followed by the next statement's verb.
    size_t statements = 1;
    // Starts at 1 for the first statement. Each ';' adds one only when "Validate(" or "Enable("
    // follows it (the bool adds 0 or 1), so a semicolon inside a message does not count.
    for (size_t at = script.find(';'); at != wxString::npos; at = script.find(';', at + 1))
        statements += script.Mid(at + 1).StartsWith("Validate(") || script.Mid(at + 1).StartsWith("Enable(");
    EXPECT_EQ(98u, statements);
    // Adjacent literals concatenate, so several entries are two or three consecutive statements
    // joined by ';'. Those entries check order as well as presence.
    const wxString samples[] = {
        "Validate('Data Bus Width must be greater than or equal to Z Register Size.',GtOrEq('APB_DWIDTH','ZRWIDTH'));"
        "Validate('APBWRTZ is used.',Implies('$UsesAPBWRTZ',GtOrEq('ZRWIDTH','1')));",
        "Validate('LOADLOOP is used.',Implies('$UsesLOADLOOP',GtOrEq('ZRWIDTH','1')));"
        "Validate('Indirect addressing requires Z register.',",
        "Validate('APBWRT ACM is used.',Implies('$UsesAPBWRTACM','EN_ACM'));",
        "Validate('ALU-to-RAM is used.',Implies('$UsesALU-to-RAM','EN_RAM'));",
        "Validate('CALL is used.',Implies('$UsesCALL','EN_CALL'));"
        "Validate('Must enable CALL/RETURN if PUSH/POP enabled.',Implies('EN_PUSH','EN_CALL'));"
        "Validate('RETURN is used.',",
    };
    for (const wxString& sample : samples)
        EXPECT_NE(wxNOT_FOUND, script.Find(sample)) << sample;
    // The last statement has no ';' after it, matching the EndsWith check against the full
    // statement.
    EXPECT_TRUE(script.EndsWith("Validate('IOWRT ACC is used.',Implies('$UsesIOWRTACC',Neq('EN_DATAM','Instruction Dependent')))"));
}

TEST(ValidationRules, FamilyClausesFollowTheUpperCasedFamily)
{
    // The expected clauses, each with its leading ';' so they append directly to the base script.
    const wxString nvm = ";Validate('NVM is only available in Amberly devices.',Not(StartsWith('INSMODE','NVM')))";
    const wxString eccOn = ";Enable('EN_RAM_ECC','EN_RAM')";
    const wxString eccOff = ";Enable('EN_RAM_ECC','0')";
    const wxString miravel = ";Validate('Miravel devices can only use hard mode.',StartsWith('INSMODE','Hard'))";
    const wxString miravelSoc = ";Validate('MiravelSOC devices can only use hard mode.',StartsWith('INSMODE','Hard'))";
    // In these cases the NVM clause is dropped for "Amberly3" and kept for the other families.
    // "deltara2" puts its hard-mode clause before the NVM clause. "miravelsoc" gets both Miravel
    // clauses and the ECC-on clause. A family that only contains a known name gets just the
    // defaults. Lower-case and mixed-case inputs match the same as upper-case ones.
    const std::pair<const char*, wxString> cases[] = {
        {"", nvm + eccOff},
        {"Amberly3", eccOff},
        {"miravelsoc", nvm + miravel + miravelSoc + eccOn},
        {"Kesta4x", nvm + ";Validate('KESTA4 devices can only use hard mode.',StartsWith('INSMODE','Hard'))" + eccOn},
        {"deltara2", ";Validate('Deltara2 devices can only use hard mode.',StartsWith('INSMODE','Hard'))" + nvm + eccOff},
        {"XCORVAX2", nvm + eccOff}, // a prefix test, not a search
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.second, FamilyClauses(c.first)) << c.first;
    // The full script is the base script followed by the family clauses, shown here for an empty
    // family.
    EXPECT_EQ(ValidationBaseScript() + nvm + eccOff, ValidationScript(""));
}

TEST(ValidationRules, EachRuleMarksTheControlsItNames)
{
    const wxString isrNumber = "ISR Address must be a number.";
    struct Case
    {
        const char* pTitle;
        Texts changes;
        const char* pFamily;
        Texts variables;
        Texts marks;
    };
    // In the MiravelSoc1 case both Miravel clauses fail, but only the first reaches INSMODE. The
    // ISR cases bracket the limit with ICWIDTH at 256: ISRADDR 256 marks three controls, 255 marks
    // none. "$MinICWIDTH" of 300 exceeds the 256 store.
    const Case cases[] = {
        {"valid", {}, "Amberly", {}, {}},
        {"NVM outside Amberly", {{"INSMODE", "NVM"}}, "", {},
         {{"INSMODE", "NVM is only available in Amberly devices."}}},
        {"Deltara2 in soft mode", {{"INSMODE", "Soft (FPGA RAM)"}, {"INITWIDTH", "16"}}, "deltara2", {},
         {{"INSMODE", "Deltara2 devices can only use hard mode."}}},
        {"Deltara2 in hard mode", {}, "DELTARA2", {}, {}},
        {"Miravel SOC soft: the first clause shows", {{"INSMODE", "Soft (FPGA RAM)"}, {"INITWIDTH", "16"}},
         "MiravelSoc1", {}, {{"INSMODE", "Miravel devices can only use hard mode."}}},
        {"ISR address letters", {{"EN_INT", "Active High"}, {"ISRADDR", "abc"}}, "Amberly", {},
         {{"EN_INT", isrNumber}, {"ISRADDR", isrNumber}}},
        {"ISR address at the end of the store",
         {{"EN_INT", "Active High"}, {"ISRADDR", "256"}}, "Amberly", {},
         {{"EN_INT", "ISR Address must be less than Maximum Number of Instructions if interrupts are enabled."},
          {"ICWIDTH", "ISR Address must be less than Maximum Number of Instructions if interrupts are enabled."},
          {"ISRADDR", "ISR Address must be less than Maximum Number of Instructions if interrupts are enabled."}}},
        {"ISR address just inside", {{"EN_INT", "Active High"}, {"ISRADDR", "255"}}, "Amberly", {}, {}},
        {"no RAM with CALL and PUSH", {{"EN_RAM", "false"}}, "Amberly", {},
         {{"EN_CALL", "Internal Data/Stack Memory required if using CALL, RETURN, RETISR."},
          {"EN_RAM", "Internal Data/Stack Memory required if using CALL, RETURN, RETISR."},
          {"EN_PUSH", "Internal Data/Stack Memory required if using PUSH, POP."}}},
        {"PUSH used but not enabled", {{"EN_PUSH", "false"}}, "Amberly", {{"$UsesPUSH", "true"}},
         {{"EN_PUSH", "PUSH is used."}}},
        {"program longer than the store", {}, "Amberly", {{"$MinICWIDTH", "300"}},
         {{"ICWIDTH", "Code is longer than Maximum Number of Instructions."}}},
        {"DAT form with instruction-dependent sources", {}, "Amberly", {{"$UsesPUSHDAT", "true"}},
         {{"EN_DATAM", "PUSH DAT is used."}}},
    };
    // The whole marks map is compared, so any control marked beyond the expected ones fails the
    // case.
    for (const Case& c : cases)
        EXPECT_EQ(c.marks, RunRules(c.changes, c.pFamily, c.variables).mMarks) << c.pTitle;
}

TEST(ValidationRules, EnablingFollowsTheControlsAndTheFamily)
{
    struct Case
    {
        const char* pTitle;
        Texts changes;
        const char* pFamily;
        std::map<wxString, bool> enabled;
    };
    // Only the listed names are checked. With EN_RAM false, EN_RAM_ECC ends disabled. With an
    // empty family the ECC box is off even though EN_RAM is true.
    const Case cases[] = {
        {"defaults", {}, "", {{"ISRADDR", false}, {"STWIDTH", true}, {"INITWIDTH", false}, {"EN_RAM_ECC", false}}},
        {"interrupts and soft store", {{"EN_INT", "Active High"}, {"INSMODE", "Soft (FPGA RAM)"}}, "",
         {{"ISRADDR", true}, {"INITWIDTH", true}, {"IMEM_APB_ACCESS", false}}},
        {"NVM store", {{"INSMODE", "NVM"}}, "Amberly", {{"NRV_CALIBRATIONDATA", true}, {"IMEM_APB_ACCESS", true}}},
        {"ECC with RAM", {}, "miravelsoc", {{"EN_RAM_ECC", true}}},
        {"ECC without RAM", {{"EN_RAM", "false"}}, "KESTA5", {{"EN_RAM_ECC", false}, {"STWIDTH", false}}},
    };
    for (const Case& c : cases)
    {
        const RunResult result = RunRules(c.changes, c.pFamily);
        for (const auto& expected : c.enabled)
        {
            // Each listed control must have received an Enable call at all before its value is
            // compared.
            ASSERT_TRUE(result.mEnabled.count(expected.first)) << c.pTitle << " " << expected.first;
            EXPECT_EQ(expected.second, result.mEnabled.at(expected.first)) << c.pTitle << " " << expected.first;
        }
    }
}

TEST(CloseCheck, DecisionTable)
{
    struct Case
    {
        int nFailures;
        bool bProgramValid;
        int answer;
        bool bCloses;
        const char* pSteps;
    };
    // The page is validated before the program, and the program is only checked when the page had
    // no failures. Any failure leads to the question: 5101 keeps the frame open and 5006 closes
    // it, without the note or the write. Only a fully valid run reaches note and then write.
    const Case cases[] = {
        {0, true, 0, true, "refresh validate program note write"},
        {2, true, 5101, false, "refresh validate ask"},
        {2, true, 5006, true, "refresh validate ask"},
        {0, false, 5101, false, "refresh validate program ask"},
        {0, false, 5006, true, "refresh validate program ask"},
        {1, false, 5006, true, "refresh validate ask"}, // the program is not asked once the page failed
    };
    for (const Case& c : cases)
    {
        std::string sSteps;
        // Joins step names with single spaces and no leading space, giving strings such as
        // "refresh validate ask".
        auto step = [&sSteps](const char* pName) { sSteps += (sSteps.empty() ? "" : " ") + std::string(pName); };
        CloseCheckSteps steps;
        steps.mRefreshProgram = [&] { step("refresh"); };
        steps.mValidateCorePage = [&] { step("validate"); return c.nFailures; };
        steps.mIsProgramValid = [&] { step("program"); return c.bProgramValid; };
        steps.mAskInvalidConfig = [&] { step("ask"); return c.answer; };
        steps.mDataWidthNote = [&] { step("note"); };
        steps.mGuiToTgi = [&] { step("write"); };
        // The failure count, program flag and answer are streamed with no separators; they only
        // label a failing case.
        EXPECT_EQ(c.bCloses, ConfirmCloseWith(steps)) << c.nFailures << c.bProgramValid << c.answer;
        EXPECT_EQ(c.pSteps, sSteps) << c.nFailures << c.bProgramValid << c.answer;
    }
}

TEST(CloseCheck, TheDataWidthNoteNeedsAllFourConditions)
{
    struct Case
    {
        int maxNvm, dataWidth, store, access;
        bool bDue;
    };
    // Due only at 16, 2, 2 and a nonzero access (1 or 2). Changing any one of the four values
    // makes it not due.
    const Case cases[] = {
        {16, 2, 2, 1, true}, {16, 2, 2, 2, true}, {16, 2, 2, 0, false},
        {32, 2, 2, 1, false}, {16, 1, 2, 1, false}, {16, 2, 1, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bDue, DataWidthNoteDue(c.maxNvm, c.dataWidth, c.store, c.access))
            << c.maxNvm << c.dataWidth << c.store << c.access;
    // The note is HTML with an &rsquo; entity, checked at its start, its end and two inner
    // phrases.
    const wxString text = DataWidthNoteText();
    EXPECT_TRUE(text.StartsWith("<h3><font color=blue>AMB090 Data Width</font></h3>You have opted"));
    EXPECT_NE(wxNOT_FOUND, text.Find("to Tamsel&rsquo;s instruction store NVM.<br><br>"));
    EXPECT_NE(wxNOT_FOUND, text.Find("width of Tamsel&rsquo;s master interface"));
    EXPECT_TRUE(text.EndsWith("matching the data bus width setting for the core."));
}
} // namespace
