/*
 * Builds the core page's validation script as one ';'-joined text and holds the close-check steps.
 * The base script places each general statement and each usage check at its numbered slot; usage
 * checks come from runs of forms that share one requirement, at consecutive numbers. The base
 * script is made once and cached; ValidationScript appends the clauses for the host family, each
 * of which begins with its own ';'. ConfirmCloseWith runs the caller's steps in a fixed order, and
 * the AMB090 note's test and HTML text are here too.
 */
#include "tamsel/ValidationRules.h"

namespace
{
// Statements that are not usage checks, by their place in the script.
struct NumberedStatement
{
    // The statement's slot in the script, from 1 to kStatementCount; BuildBaseScript puts the text
    // at this index.
    int miNumber;
    const char* msText;
};
const NumberedStatement kGeneralStatements[] = {
    {1, "Validate('ISR Address must be a number.',Or(Eq('EN_INT','Disabled'),IsNum('ISRADDR')))"},
    {2, "Validate('ISR Address must be greater than or equal to zero if interrupts are enabled.',Or(Eq('EN_INT','Disabled'),GtOrEq('ISRADDR','0')))"},
    {3, "Validate('ISR Address must be less than Maximum Number of Instructions if interrupts are enabled.',Or(Eq('EN_INT','Disabled'),Gt('ICWIDTH','ISRADDR')))"},
    {4, "Enable('ISRADDR',Neq('EN_INT','Disabled'))"},
    {5, "Enable('STWIDTH','EN_RAM')"},
    {6, "Enable('INITWIDTH',StartsWith('INSMODE','Soft'))"},
    {7, "Enable('NRV_CALIBRATIONDATA',StartsWith('INSMODE','NVM'))"},
    {8, "Enable('DEBUG',StartsWith('TESTBENCH','User'))"},
    {9, "Enable('IMEM_APB_ACCESS',StartsWith('INSMODE','NVM'))"},
    {10, "Validate('Internal Data/Stack Memory required if using interrupts.',Implies(Neq('EN_INT','Disabled'),'EN_RAM'))"},
    {11, "Validate('Internal Data/Stack Memory required if using CALL, RETURN, RETISR.',Implies('EN_CALL','EN_RAM'))"},
    {12, "Validate('Internal Data/Stack Memory required if using PUSH, POP.',Implies('EN_PUSH','EN_RAM'))"},
    {13, "Validate('RETISR required if using interrupts.',Implies(Neq('EN_INT','Disabled'),'EN_CALL'))"},
    {14, "Validate('Code uses a larger address.',Or(GtOrEq('$APB_AWIDTH','$MinAPB_AWIDTH'),'APB_AWIDTH'))"},
    {15, "Validate('Code uses larger data.',GtOrEq('APB_DWIDTH','$MinAPB_DWIDTH'))"},
    {16, "Validate('Code uses a larger slot.',GtOrEq('APB_SDEPTH','$MinAPB_SDEPTH'))"},
    {17, "Validate('Code is longer than Maximum Number of Instructions.',GtOrEq('ICWIDTH','$MinICWIDTH'))"},
    {18, "Validate('Data Bus Width must be greater than or equal to Z Register Size.',GtOrEq('APB_DWIDTH','ZRWIDTH'))"},
    {29, "Validate('Indirect addressing requires Z register.',Implies('EN_INDIRECT',GtOrEq('ZRWIDTH','1')))"},
    {30, "Validate('Code uses a larger Z register value.',GtOrEq('ZRWIDTH','$MinZRWIDTH'))"},
    {31, "Validate('Code uses more flags.',GtOrEq('IFWIDTH','$MinIFWIDTH'))"},
    {32, "Validate('Code uses more outputs.',GtOrEq('IOWIDTH','$MinIOWIDTH'))"},
    {33, "Validate('Init/Config Address Width too small for program code size.',Or(Not(StartsWith('INSMODE','Soft')),GtOrEq('INITWIDTH','$MinINITWIDTH')))"},
    {34, "Validate('Number of I/O Inputs must be greater than or equal to Number of I/O Flags.',GtOrEq('IIWIDTH','IFWIDTH'))"},
    {35, "Validate('APB Slot Size must be sufficient for Maximum Number of Instructions.',Or(GtOrEq('$APB_AWIDTH',WidthOfDepth(Sum('ICWIDTH','-1'))),'APB_AWIDTH'))"},
    {36, "Validate('Data Bus Width must be greater than or equal to Z Register Size.',GtOrEq('APB_DWIDTH',WidthOfDepth(Sum('ZRWIDTH','-1'))))"},
    {37, "Validate('Data Bus Width must be greater than or equal to Number of I/O Outputs.',GtOrEq('APB_DWIDTH','IOWIDTH'))"},
    {38, "Validate('Data Bus Width must be greater than or equal to Number of I/O Flags + 4.',GtOrEq('APB_DWIDTH',Sum('IFWIDTH','4')))"},
    {39, "Validate('Data Bus Width must be greater than or equal to Number of I/O Inputs.',GtOrEq('APB_DWIDTH','IIWIDTH'))"},
    {40, "Validate('Multiplicand too big for Half-Width Multiplier with this Data Bus Width.',Implies(StartsWith('EN_MULT','Half'),GtOrEq(Div('APB_DWIDTH','2'),WidthOfDepth('$MinMultiplier'))))"},
    {41, "Validate('#Include \"ACMTABLE\" is not allowed in hard mode.',Implies('$UsesINCLUDEACMTABLE',Not(StartsWith('INSMODE','Hard'))))"},
    {42, "Validate('Cannot have both #Include \"ACMTABLE\" and APBWRT ACM instruction enabled',Implies('$UsesINCLUDEACMTABLE',Not('EN_ACM')))"},
    {69, "Validate('Must enable CALL/RETURN if PUSH/POP enabled.',Implies('EN_PUSH','EN_CALL'))"},
};

// Consecutive usage checks from the first number on: "X is used." requires R when the
// program uses X.
struct UsageRun
{
    // Number of the run's first form; each further form takes the next number, so {44, five forms}
    // fills 44 to 48.
    int miFirst;
    // Forms as the program writes them, spaces included; the "$Uses" variable drops the spaces.
    std::initializer_list<const char*> mForms;
    // Script expression that must hold when the program uses any form of the run.
    const char* msRequirement;
};
const UsageRun kUsageRuns[] = {
    {19, {"APBWRTZ", "APBREADZ", "DECZ", "INCZ", "SUBZ", "ADDZ", "LOADZ", "DECLOOP", "INCLOOP", "LOADLOOP"},
     "GtOrEq('ZRWIDTH','1')"},
    {43, {"RETISR"}, "Neq('EN_INT','Disabled')"},
    {44, {"CALL", "RETISR", "PUSH", "POP", "ALU-to-RAM"}, "'EN_RAM'"},
    {49, {"PUSH", "POP"}, "'EN_PUSH'"},
    {51, {"RAMWRT", "RAMREAD"}, "'EN_RAM'"},
    {53, {"AND", "BITCLR", "BITTST"}, "'EN_AND'"},
    {56, {"MULT"}, "Neq('EN_MULT','Not Implemented')"},
    {57, {"XOR", "CMP"}, "'EN_XOR'"},
    {59, {"OR", "BITSET"}, "'EN_OR'"},
    {61, {"ADD", "CMPLEQ", "SUB", "DEC"}, "'EN_ADD'"},
    {65, {"INC"}, "'EN_INC'"},
    {66, {"SHL", "ROL"}, "'EN_SHL'"},
    {68, {"CALL"}, "'EN_CALL'"},
    {70, {"RETURN", "RETISR"}, "'EN_CALL'"},
    {72, {"APBWRT ACM", "APBWRTZ ACM"}, "'EN_ACM'"},
    {74, {"SHR", "ROR"}, "'EN_SHR'"},
    {76, {"IOREAD"}, "'EN_IOREAD'"},
    {77, {"IOWRT"}, "'EN_IOWRT'"},
    {78, {"APBWRTZ", "APBREADZ"}, "'EN_INDIRECT'"},
    {80, {"ALU-to-RAM"}, "'EN_ALURAM'"},
    {81, {"APBWRT DAT", "RAMWRT DAT", "PUSH DAT", "LOADLOOP DAT", "LOADZ DAT", "IOWRT DAT"},
     "Neq('EN_DATAM','Accumulator Only')"},
    {87, {"APBWRT ACC", "RAMWRT ACC", "PUSH ACC", "LOADLOOP ACC", "LOADZ ACC", "IOWRT ACC"},
     "Neq('EN_DATAM','Immediate Only')"},
    {93, {"APBWRT DAT", "RAMWRT DAT", "PUSH DAT", "LOADLOOP ACC", "LOADZ ACC", "IOWRT ACC"},
     "Neq('EN_DATAM','Instruction Dependent')"},
};
// The highest statement number. The general statements and usage runs shown fill each number from
// 1 to 98 exactly once.
constexpr int kStatementCount = 98;

// Example: "APBWRT ACM" with 'EN_ACM' gives Validate('APBWRT ACM is
// used.',Implies('$UsesAPBWRTACM','EN_ACM')).
wxString UsageStatement(const wxString& form, const char* pRequirement)
{
    wxString variable = form;
    variable.Replace(" ", "");
    return "Validate('" + form + " is used.',Implies('$Uses" + variable + "'," + pRequirement + "))";
}

wxString BuildBaseScript()
{
    // One slot more than the count, so that a statement's number is its index; slot 0 stays unused
    // and any number left unfilled stays an empty string.
    wxString statements[kStatementCount + 1];
    for (const NumberedStatement& statement : kGeneralStatements)
        statements[statement.miNumber] = statement.msText;
    // Runs are placed after the general statements, so a run that reached a general statement's
    // number would replace that statement.
    for (const UsageRun& run : kUsageRuns)
    {
        int number = run.miFirst;
        for (const char* pForm : run.mForms)
            statements[number++] = UsageStatement(pForm, run.msRequirement);
    }
    wxString script;
    // Joined in number order, with a ';' before every statement but the first; an empty slot would
    // leave two ';' side by side.
    for (int number = 1; number <= kStatementCount; ++number)
        script += (number > 1 ? ";" : "") + statements[number];
    return script;
}

// Family clauses: appended when the upper-cased family starts with any prefix (or, with
// mbUnless, with none of them).
struct FamilyClause
{
    // Compared with the start of the upper-cased family, so each prefix is written in upper case.
    std::initializer_list<const char*> mPrefixes;
    // True inverts the test: the clause is added when the family starts with none of the prefixes.
    bool mbUnless;
    // Begins with ';', so it can be appended directly to the base script.
    const char* msClause;
};
const FamilyClause kFamilyClauses[] = {
    {{"CORVAX2"}, false, ";Validate('CORVAX2 devices can only use hard mode.',StartsWith('INSMODE','Hard'))"},
    {{"DELTARA2"}, false, ";Validate('Deltara2 devices can only use hard mode.',StartsWith('INSMODE','Hard'))"},
    {{"DELTARA4"}, false, ";Validate('Deltara4 devices can only use hard mode.',StartsWith('INSMODE','Hard'))"},
    {{"AMBERLY"}, true, ";Validate('NVM is only available in Amberly devices.',Not(StartsWith('INSMODE','NVM')))"},
    {{"KESTA4"}, false, ";Validate('KESTA4 devices can only use hard mode.',StartsWith('INSMODE','Hard'))"},
    {{"KESTA5"}, false, ";Validate('KESTA5 devices can only use hard mode.',StartsWith('INSMODE','Hard'))"},
    {{"MIRAVEL"}, false, ";Validate('Miravel devices can only use hard mode.',StartsWith('INSMODE','Hard'))"},
    {{"MIRAVELSOC"}, false, ";Validate('MiravelSOC devices can only use hard mode.',StartsWith('INSMODE','Hard'))"},
    {{"KESTA4", "MIRAVEL", "MIRAVELSOC", "KESTA5"}, false, ";Enable('EN_RAM_ECC','EN_RAM')"},
    {{"KESTA4", "MIRAVEL", "MIRAVELSOC", "KESTA5"}, true, ";Enable('EN_RAM_ECC','0')"},
};

// The note's right single quotation mark as the HTML pane's entity: the character itself
// lies outside the single-byte text that the seams carry.
const char kQuote[] = "&rsquo;";
} // namespace

const wxString& ValidationBaseScript()
{
    // Built on the first call only; later calls return the same text.
    static const wxString script = BuildBaseScript();
    return script;
}

wxString FamilyClauses(const wxString& family)
{
    // The family is upper-cased so that the match ignores case; "miravelsoc" matches both
    // "MIRAVEL" and "MIRAVELSOC", so it gets both hard-mode clauses.
    const wxString upper = family.Upper();
    wxString clauses;
    for (const FamilyClause& clause : kFamilyClauses)
    {
        bool bStarts = false;
        for (const char* pPrefix : clause.mPrefixes)
            bStarts = bStarts || upper.StartsWith(pPrefix);
        // Example: family "Kesta5x" gets the KESTA5 hard-mode clause, the NVM clause (it does not
        // start with AMBERLY), and Enable('EN_RAM_ECC','EN_RAM'), but not
        // Enable('EN_RAM_ECC','0').
        if (bStarts != clause.mbUnless)
            clauses += clause.msClause;
    }
    return clauses;
}

wxString ValidationScript(const wxString& family)
{
    // An empty family matches no prefix, so it gets only the clauses with mbUnless set.
    return ValidationBaseScript() + FamilyClauses(family);
}

bool ConfirmCloseWith(const CloseCheckSteps& steps)
{
    // The program is refreshed first so the "$Uses" and "$Min" variables are current before the
    // core page's rules are checked.
    steps.mRefreshProgram();
    // The core-page check returns a count of failures, and zero means none. Because of the &&, the
    // program is asked for its validity only when the core page passes.
    const bool bValid = steps.mValidateCorePage() == 0 && steps.mIsProgramValid();
    if (!bValid)
        return steps.mAskInvalidConfig() == kDiscardAnswer;
    steps.mDataWidthNote();
    // The transfer runs after the note, and the close is then accepted.
    steps.mGuiToTgi();
    return true;
}

bool DataWidthNoteDue(int maxNvmDataWidth, int apbDataWidthIndex, int instructionStoreIndex, int imemApbAccessIndex)
{
    // All four conditions must hold: maxNvmDataWidth 16 with indexes 2, 2 and 1 gives true,
    // whereas maxNvmDataWidth 32, or an access index of 0, gives false.
    return maxNvmDataWidth != 32 && apbDataWidthIndex == 2 && instructionStoreIndex == 2 && imemApbAccessIndex > 0;
}

wxString DataWidthNoteText()
{
    // HTML for the pane: a blue heading and a line break, with kQuote standing in both times for
    // the apostrophe of "Tamsel's".
    return wxString("<h3><font color=blue>AMB090 Data Width</font></h3>You have opted to use an AMB090 "
                    "device and have configured Tamsel to have a 32 bit data bus width and to allow "
                    "data type APB accesses to Tamsel") +
           kQuote +
           "s instruction store NVM.<br><br>Please note that the data width of the APB slave "
           "interface used to access the NVM will be limited to 16 bits on an AMB090 device. The "
           "data width of Tamsel" +
           kQuote + "s master interface will be 32 bits, matching the data bus width setting for the core.";
}
