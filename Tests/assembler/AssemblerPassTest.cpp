// Small programs through both passes: addresses, labels and symbols, conditional assembly,
// usage record, maxima, "$Uses" variables and the calls to the line generators.

#include "AssemblerTestSupport.h"

#include "framework/Latin1.h"
#include "tamsel/AssemblerText.h"
#include "tamsel/MemoryGeometry.h"

#include <gtest/gtest.h>

namespace {

std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : "|") + item;
    return text;
}

// A name table's entries: name, line and value of each.
std::string Entries(const NameTable& table)
{
    std::string text;
    for (size_t i = 0; i < table.size(); ++i)
        text += (text.empty() ? "" : "|") + std::string(table.Name(i)) + " " + std::to_string(table.Line(i)) +
                " " + std::to_string(table.Value(i));
    return text;
}

// Line numbers (from 1) and messages of the lines that have one.
std::string Messages(const AssemblerMarkUp& assembler)
{
    std::string text;
    for (size_t i = 0; i < assembler.mLineMessages.size(); ++i)
        if (!assembler.mLineMessages[i].empty())
            text += (text.empty() ? "" : "|") + std::to_string(i + 1) + ": " +
                    std::string(assembler.mLineMessages[i]);
    return text;
}

// ---- addresses, labels, symbols, conditional assembly ----------------------------------

struct ProgramCase
{
    const char* mpName;
    const char* mpProgram;
    const char* mpMessages; // "line: message|..."
    int miWords;            // miAddress after the run
    const char* mpLabel;    // a label to look at, or ""
    int miLabelAddress;
};

const ProgramCase kProgramCases[] = {
    {"Empty", "", "", 0, "", 0},
    {"OneWord", "NOP", "", 1, "", 0},
    {"DefMakesNoWord", "DEF X 3\nDATA 1", "", 1, "", 0},
    {"AcmTableTakes91", "#INCLUDE \"ACMTABLE\"\n$NEXT", "", 91, "$NEXT", 91},
    {"ForwardJump", "JUMP $END\nNOP\n$END HALT", "", 3, "$END", 2},
    {"LabelOnOwnLine", "NOP\n$L\n// between\nNOP", "", 2, "$L", 1},
    {"CommentsAndBlanksMakeNoWord", "// c\n\n   \nNOP", "", 1, "", 0},
    {"LineWithMessageMakesNoWord", "JUMP $NOWHERE\nNOP", "1: Label NOWHERE not defined", 1, "", 0},
    {"DuplicateLabel", "$A NOP\n$A NOP\nJUMP $A",
     "1: Label $A defined more than once|2: Label $A defined more than once", 1, "$A", 0},
    {"SymbolDefinedTwice", "DEF X 1\nDEF X 2\nDATA X",
     "1: Symbol X defined more than once|2: Symbol X defined more than once", 1, "", 0},
    // A failed #IF opens no block, so its #ENDIF has none to close.
    {"IfOnLaterSymbol", "#IF X\n#ENDIF\nDEF X 1",
     "1: Symbol X not defined until later|2: #endif without #if", 0, "", 0},
    {"IfOnLaterLabel", "#IF $LATER\n#ENDIF\n$LATER NOP", "1: Label LATER not defined until later",
     1, "$LATER", 0},
    {"InactiveLineMakesNoWordButDefinesItsLabel", "#IF 0\n$IN NOP\n#ENDIF\n$OUT NOP", "", 1, "$IN",
     0},
    {"ElseTurnsTheBlock", "#IF 0\nNOP\n#ELSE\nNOP\nNOP\n#ENDIF\n$L", "", 2, "$L", 2},
    {"NestedInactive", "#IF 0\n#IF 1\nNOP\n#ELSE\nNOP\n#ENDIF\n#ENDIF\n$L", "", 0, "$L", 0},
    {"IfValueIsSigned", "#IF 0x80000000\nNOP\n#ENDIF\n$L", "", 0, "$L", 0},
    {"ElseTwice", "#IF 1\n#ELSE\n#ELSE\n#ENDIF", "3: more than one #else in succession", 0, "", 0},
    {"ElseAfterInnerBlock", "#IF 1\n#IF 0\n#ENDIF\n#ELSE\n#ENDIF", "", 0, "", 0},
    {"OpenIfIsNotReported", "#IF 1\nNOP", "", 1, "", 0},
    {"LabelAboveSlotLimit",
     "NOP\nNOP\nNOP\nNOP\nNOP\nNOP\nNOP\nNOP\nNOP\nNOP\nNOP\nNOP\nNOP\nNOP\nNOP\nNOP\n"
     "$L APBREADZ $L",
     "17: Value specified by L more than 15", 16, "$L", 16},

    // A DEF symbol in #IF is known in pass 0 already, so the words of an active block are
    // counted there and the label after it gets its real address.
    {"IfOnEarlierSymbolInPassZero", "DEF USE 1\n#IF USE\nNOP\nNOP\n#ENDIF\n$HERE NOP", "", 3,
     "$HERE", 2},
    {"IfOnEarlierLabelInPassZero", "NOP\n$ONE NOP\n#IF $ONE\nNOP\n#ENDIF\n$HERE NOP", "", 4,
     "$HERE", 3},
    // An ACM table inside an inactive block is not included.
    {"IncludeInInactiveBlock", "#IF 0\n#INCLUDE \"ACMTABLE\"\n#ENDIF\n$AFTER NOP", "", 1,
     "$AFTER", 0},

    // A divisor that names a later label or symbol reads 0 in pass 0; the line keeps its
    // word there all the same, so the labels after it get the addresses of pass 1.
    {"DivisorNamesLaterLabel", "NOP\nLOAD 4/$L\n$L HALT\nJUMP $L", "", 4, "$L", 2},
    {"DivisorNamesLaterSymbol", "LOAD 1/N\n$L HALT\nDEF N 1", "", 2, "$L", 1},
    {"DivisorIsExpressionOfLaterNames", "DATA 8/(-$L)\nDATA 1/(N*$L)\n$L DATA 9/-(4/N)\nDEF N 2",
     "", 3, "$L", 2},
    {"ShiftByLaterNames", "DATA 1<<$L\nDATA -8>>N\n$L NOP\nDEF N 33", "", 3, "$L", 2},
    // Names defined above are known in pass 0: their zero still fails there as in pass 1.
    {"DivisorNamesEarlierZero", "DEF Z 0\n$Z0 NOP\nLOAD 1/Z\nLOAD 1/$Z0\n$L NOP",
     "3: Division by zero|4: Division by zero", 2, "$L", 1},
    // A line that pass 1 refuses keeps the word of pass 0, as a JUMP to a missing label does.
    {"DivisorNamesMissingLabel", "LOAD 4/$NOPE\n$L NOP", "1: Label NOPE not defined", 1, "$L",
     1},
    {"LaterDivisorIsZeroInPassOne", "LOAD 4/($L-1)\n$L NOP", "1: Division by zero", 1, "$L", 1},
    // "DEF" and "#IF" take names from above only, so pass 0 fails there as pass 1 does.
    {"DefDivisorNamesLaterLabel", "DEF F 4/$FWD\n$FWD NOP\nDATA F",
     "1: Label FWD not defined until later|3: Symbol F not defined", 1, "$FWD", 0},
    {"IfDivisorNamesLaterSymbol", "#IF 1/X\nNOP\n#ENDIF\n$L NOP\nDEF X 1",
     "1: Symbol X not defined until later|3: #endif without #if", 2, "$L", 1},

    // A character that no host can store is told in an inactive block too; a comment that
    // holds one, being a faulty line, moves no label.
    {"UncarriedCharacterInInactiveBlock", "#IF 0\n// \x0C\n#ENDIF\n$L NOP",
     "2: Control character 0x0C cannot be sent to a host (XML 1.0 cannot carry it)", 1, "$L", 0},
    {"UncarriedCharacterInComment", "NOP\n// \x02\n$L NOP\nJUMP $L",
     "2: Control character 0x02 cannot be sent to a host (XML 1.0 cannot carry it)", 3, "$L", 1},
};

class AssemblerProgram : public testing::TestWithParam<ProgramCase>
{
};

TEST_P(AssemblerProgram, AssemblesToItsWordsAndMessages)
{
    const ProgramCase& program = GetParam();
    AssemblerMarkUp assembler;
    AssembleBoth(assembler, program.mpProgram);
    EXPECT_EQ(Messages(assembler), program.mpMessages);
    EXPECT_EQ(assembler.mbNoLineMessage, std::string(program.mpMessages).empty());
    EXPECT_EQ(assembler.miAddress, program.miWords);
    if (*program.mpLabel) {
        EXPECT_EQ(assembler.LabelAddress(program.mpLabel), program.miLabelAddress);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, AssemblerProgram, testing::ValuesIn(kProgramCases),
                         [](const testing::TestParamInfo<ProgramCase>& info) {
                             return std::string(info.param.mpName);
                         });

TEST(AssemblerPasses, DuplicateLabelsReferToTheLastAndLookUpTheFirst)
{
    AssemblerMarkUp assembler;
    const std::string stream = AssembleBoth(assembler, "$A NOP\n$A NOP\nJUMP $A");
    EXPECT_EQ(stream, "{3}$A{0} {2}NOP{0}\n{3}$A{0} {2}NOP{0}\n{2}JUMP{0} {2}$A{0}");
    EXPECT_EQ(assembler.miLabelValue, 1);
    EXPECT_EQ(assembler.LabelAddress("$A"), 0);
    EXPECT_EQ(assembler.LabelAddress("$B"), -1);
    EXPECT_EQ(Entries(assembler.mLabels), "$A 1 0|$A 2 1");
}

TEST(AssemblerPasses, SymbolValueReachesLaterStatements)
{
    AssemblerMarkUp assembler;
    AssembleBoth(assembler, "DEF N 4\nDATA N");
    EXPECT_EQ(JoinedTokens(assembler), "DATA Sym_N");
    EXPECT_EQ(assembler.miValue, 4);
    EXPECT_EQ(Entries(assembler.mSymbols), "N 1 4");
}

TEST(AssemblerPasses, SymbolsMayBeUsedBeforeTheirDefinitionInStatements)
{
    AssemblerMarkUp assembler;
    AssembleBoth(assembler, "DATA LATER\nDEF LATER 9");
    EXPECT_EQ(Messages(assembler), "");
    EXPECT_EQ(assembler.mTokens.size(), 3u); // the DEF line's
}

TEST(AssemblerPasses, DefValueTakesEarlierLabelAddress)
{
    AssemblerMarkUp assembler;
    AssembleBoth(assembler, "NOP\n$BACK NOP\nDEF B $BACK+10\nDATA B");
    EXPECT_EQ(Messages(assembler), "");
    EXPECT_EQ(Entries(assembler.mSymbols), "B 3 11");
    EXPECT_EQ(assembler.miValue, 11);
}

TEST(AssemblerPasses, DefValueRefusesLaterLabel)
{
    AssemblerMarkUp assembler;
    AssembleBoth(assembler, "DEF F $FWD\n$FWD NOP");
    EXPECT_EQ(Messages(assembler), "1: Label FWD not defined until later");
}

TEST(AssemblerPasses, NestingStopsAtThirtyLevels)
{
    std::string program;
    for (int i = 0; i < 31; ++i)
        program += "#IF 1\n";
    for (int i = 0; i < 31; ++i)
        program += "#ENDIF\n";
    program += "NOP";
    AssemblerMarkUp assembler;
    const std::string stream = AssembleBoth(assembler, program);
    // The 31st #IF fails, so the 31st #ENDIF has no block left to close.
    EXPECT_EQ(Messages(assembler), "31: #if nested too deep|62: #endif without #if");
    EXPECT_NE(stream.find("{3}#IF{0} {2}1{0}{3}{0}"), std::string::npos);
    EXPECT_EQ(assembler.miAddress, 1);
}

TEST(AssemblerPasses, InactiveLinesAreShownInactive)
{
    AssemblerMarkUp assembler;
    EXPECT_EQ(AssembleBoth(assembler, "#IF 0\n$IN NOP\n#ENDIF"),
              "{2}#IF{0} {2}0{0}\n{2}$IN{0} {5}NOP{0}\n{2}#ENDIF{0}");
}

TEST(AssemblerPasses, StreamHasOneLinePerSourceLine)
{
    AssemblerMarkUp assembler;
    EXPECT_EQ(AssembleBoth(assembler, "NOP\n"), "{2}NOP{0}\n");
    EXPECT_EQ(assembler.mLineMessages.size(), 2u);
    EXPECT_EQ(AssembleBoth(assembler, ""), "");
    EXPECT_EQ(assembler.mLineMessages.size(), 1u);
    EXPECT_TRUE(assembler.mbNoLineMessage);
}

TEST(AssemblerPasses, LineMessagesByIndex)
{
    AssemblerMarkUp assembler;
    AssembleBoth(assembler, "NOP\nJUMP $X");
    EXPECT_EQ(assembler.GetLineMessage(0), "");
    EXPECT_EQ(assembler.GetLineMessage(1), "Label X not defined");
    EXPECT_EQ(assembler.GetLineMessage(2), "");
    EXPECT_EQ(assembler.GetLineMessage(-1), "");
    EXPECT_FALSE(assembler.mbNoLineMessage);
}

TEST(AssemblerPasses, AMessageQuotesALongNameByItsStart)
{
    AssemblerMarkUp assembler;
    const std::string name(300, 'N');
    AssembleBoth(assembler, "JUMP $" + name);
    EXPECT_EQ(WxToLatin1(assembler.GetLineMessage(0)),
              "Label " + name.substr(0, 200) + "... (300 characters in all) not defined");
}

TEST(AssemblerPasses, MarkUpTextKeepsEveryByte)
{
    AssemblerMarkUp assembler;
    const wxString text = Latin1ToWx(std::string("// caf\xE9\nNOP"));
    assembler.MarkUpText(0, text);
    const wxString marked = assembler.MarkUpText(1, text);
    EXPECT_EQ(WxToLatin1(marked), "\xAC" "4// caf\xE9\xAC" "0\n\xAC" "2NOP\xAC" "0");
}

// OK's question names the first line that holds a character no host can store.
TEST(AssemblerPasses, TheReasonNamesTheFirstLineWithAnUncarriedCharacter)
{
    const struct
    {
        const char* pProgram;
        const char* pReason;
    } cases[] = {
        {"NOP\nHALT\n", ""},
        {"// \t\r\x7F\x85\xAD\nHALT", ""},
        {"\x0C", "Program line 1: Control character 0x0C cannot be sent to a host (XML 1.0 cannot carry it)."},
        {"NOP\r\n\nHALT // \x01\n\x02", "Program line 3: Control character 0x01 cannot be sent to a host (XML 1.0 cannot carry it)."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UncarriedCharacterReason(c.pProgram), c.pReason) << c.pProgram;
}

TEST(AssemblerPasses, TheGlobalAssemblerIsTheMarkUpEngine)
{
    EXPECT_EQ(gpMarkUp, &gAssemblerMarkUp);
}

// ---- usage record, maxima and variables ------------------------------------------------

TEST(AssemblerUsage, NopAloneUsesNothingWithAVariable)
{
    AssemblerMarkUp assembler;
    RecordingVariables variables;
    assembler.SetScriptVariables(&variables);
    AssembleBoth(assembler, "NOP");
    EXPECT_EQ(Joined(assembler.mUsedInstructions), "NOP");
    const char* const kNames[] = {
        "$UsesAND", "$UsesBITCLR", "$UsesBITTST", "$UsesXOR", "$UsesCMP", "$UsesOR",
        "$UsesBITSET", "$UsesADD", "$UsesSUB", "$UsesCMPLEQ", "$UsesINC", "$UsesSHL",
        "$UsesSHR", "$UsesROL", "$UsesROR", "$UsesCALL", "$UsesRETURN", "$UsesRETISR",
        "$UsesPUSH", "$UsesPOP", "$UsesRAMWRT", "$UsesRAMREAD", "$UsesAPBWRTACC",
        "$UsesAPBWRTACM", "$UsesAPBWRTDAT", "$UsesDEC", "$UsesMULT", "$UsesDECZ", "$UsesINCZ",
        "$UsesADDZ", "$UsesSUBZ", "$UsesAPBWRTZ", "$UsesAPBWRTZACM", "$UsesAPBREADZ",
        "$UsesLOADLOOP", "$UsesDECLOOP", "$UsesINCLOOP", "$UsesLOADZ", "$UsesIOREAD",
        "$UsesIOWRT", "$UsesRAMWRTDAT", "$UsesPUSHDAT", "$UsesLOADLOOPDAT", "$UsesLOADZDAT",
        "$UsesIOWRTDAT", "$UsesRAMWRTACC", "$UsesPUSHACC", "$UsesLOADLOOPACC", "$UsesLOADZACC",
        "$UsesIOWRTACC", "$UsesALU-to-RAM", "$UsesINCLUDEACMTABLE"};
    ASSERT_EQ(variables.mSet.size(), std::size(kNames));
    for (size_t i = 0; i < variables.mSet.size(); ++i) {
        EXPECT_EQ(variables.mSet[i].first, kNames[i]);
        EXPECT_EQ(variables.mSet[i].second, "false") << kNames[i];
    }
}

TEST(AssemblerUsage, PassZeroAloneSetsNoVariable)
{
    AssemblerMarkUp assembler;
    RecordingVariables variables;
    assembler.SetScriptVariables(&variables);
    assembler.MarkUpBytes(0, "ADD 1");
    EXPECT_TRUE(variables.mSet.empty());
}

struct UsageCase
{
    const char* mpProgram;
    const char* mpUsed;      // mUsedInstructions, "|"-joined
    const char* mpTrue;      // variables that must be "true", "|"-joined
    const char* mpFalse;     // variables that must be "false"
};

const UsageCase kUsageCases[] = {
    {"APBWRT DAT 3 0x20 0x1FF", "APBWRT|APBWRT DAT", "$UsesAPBWRTDAT", "$UsesAPBWRTACC"},
    {"SHLE", "SHLE", "$UsesSHL", "$UsesSHR"},
    {"SHR1", "SHR1", "$UsesSHR", "$UsesSHL"},
    {"ADD RAM 5", "ADD|ALU-to-RAM", "$UsesADD|$UsesALU-to-RAM", ""},
    {"APBWRTZ ACM 1\nAPBWRTZ ACC 1", "APBWRTZ|APBWRTZ ACM|APBWRTZ ACC",
     "$UsesAPBWRTZ|$UsesAPBWRTZACM", ""},
    {"PUSH\nPUSH 1\nRAMWRT 1\nIOWRT 2\nLOADZ 3", "PUSH|PUSH ACC|PUSH DAT|RAMWRT|RAMWRT ACC|IOWRT|"
     "IOWRT DAT|LOADZ|LOADZ DAT",
     "$UsesPUSHACC|$UsesPUSHDAT|$UsesRAMWRTACC|$UsesIOWRTDAT|$UsesLOADZDAT",
     "$UsesRAMWRTDAT|$UsesIOWRTACC|$UsesLOADZACC"},
    // LOADLOOP records its data source like LOADZ.
    {"LOADLOOP 5\nLOADLOOP", "LOADLOOP|LOADLOOP DAT|LOADLOOP ACC",
     "$UsesLOADLOOP|$UsesLOADLOOPDAT|$UsesLOADLOOPACC", "$UsesLOADZ"},
    {"#INCLUDE \"ACMTABLE\"", "#INCLUDE \"ACMTABLE\"", "$UsesINCLUDEACMTABLE", ""},
    // A line with a message is not recorded.
    {"JUMP $NOWHERE\nNOP", "NOP", "", ""},
    // Directives are not recorded; DEF and DATA are.
    {"#IF 1\n#ENDIF\nDEF X 1\nDATA 2", "DEF|DATA", "", ""},
};

class AssemblerUsageRecord : public testing::TestWithParam<UsageCase>
{
};

std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> items;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find('|', start), text.size());
        items.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

TEST_P(AssemblerUsageRecord, RecordsFormsAndSetsVariables)
{
    const UsageCase& usage = GetParam();
    AssemblerMarkUp assembler;
    RecordingVariables variables;
    assembler.SetScriptVariables(&variables);
    AssembleBoth(assembler, usage.mpProgram);
    EXPECT_EQ(Joined(assembler.mUsedInstructions), usage.mpUsed);
    for (const std::string& name : Split(usage.mpTrue))
        EXPECT_EQ(variables.Value(name), "true") << name;
    for (const std::string& name : Split(usage.mpFalse))
        EXPECT_EQ(variables.Value(name), "false") << name;
}

INSTANTIATE_TEST_SUITE_P(Usage, AssemblerUsageRecord, testing::ValuesIn(kUsageCases));

struct MaximaCase
{
    const char* mpProgram;
    int miMaxSlot;
    int64_t miMaxApbAddress;
    int64_t mMaxApbData;
    int miMaxZValue;
    int64_t mMaxIoOutput;
    int64_t mMaxAccOperand;
    int64_t mMaxMultiplier;
    int miMaxInput;
};

const MaximaCase kMaximaCases[] = {
    {"NOP", -1, 0, 0, 0, -1, 0, 0, -1},
    {"APBWRT DAT 3 0x20 0x1FF", 3, 32, 511, 0, -1, 0, 0, -1},
    // ACC and ACM write no direct data.
    {"APBWRT ACC 2 0x40\nAPBREAD 5 0x30", 5, 64, 0, 0, -1, 0, 0, -1},
    {"APBWRTZ DAT 6 0xFFFFFFFF\nAPBREADZ 2", 6, 0, 0xFFFFFFFF, 0, -1, 0, 0, -1},
    {"LOADZ 7\nLOADLOOP 9\nLOADZ", -1, 0, 0, 9, -1, 9, 0, -1},
    {"IOWRT 0x80000000\nIOWRT", -1, 0, 0, 0, 0x80000000, 0x80000000, 0, -1},
    {"MULT 7\nADD 300\nSUB 3", -1, 0, 0, 0, -1, 300, 7, -1},
    {"ADD RAM 5", -1, 0, 0, 0, -1, 0, 0, -1},
    {"BITSET 31", -1, 0, 0, 0, -1, 0x80000000, 0, -1},
    {"$L JUMP IF INPUT27 $L\nWAIT UNTIL INPUT3", -1, 0, 0, 0, -1, 0, 0, 27},
};

class AssemblerMaxima : public testing::TestWithParam<MaximaCase>
{
};

TEST_P(AssemblerMaxima, KeepTheHighestValues)
{
    const MaximaCase& maxima = GetParam();
    AssemblerMarkUp assembler;
    AssembleBoth(assembler, maxima.mpProgram);
    ASSERT_EQ(Messages(assembler), "");
    EXPECT_EQ(assembler.miMaxSlot, maxima.miMaxSlot);
    EXPECT_EQ(assembler.miMaxApbAddress, maxima.miMaxApbAddress);
    EXPECT_EQ(assembler.mMaxApbData, maxima.mMaxApbData);
    EXPECT_EQ(assembler.miMaxZValue, maxima.miMaxZValue);
    EXPECT_EQ(assembler.mMaxIoOutput, maxima.mMaxIoOutput);
    EXPECT_EQ(assembler.mMaxAccOperand, maxima.mMaxAccOperand);
    EXPECT_EQ(assembler.mMaxMultiplier, maxima.mMaxMultiplier);
    EXPECT_EQ(assembler.miMaxInput, maxima.miMaxInput);
}

INSTANTIATE_TEST_SUITE_P(Maxima, AssemblerMaxima, testing::ValuesIn(kMaximaCases));

// ---- line generators ---------------------------------------------------------------------

// A run feeds no generator: the texts are made when first asked for, by repeating the last
// run with the generators attached, each line of its last pass fed, and finished.
TEST(AssemblerGenerators, AreFedTheLastRunWhenTheirTextsAreAskedFor)
{
    AssemblerMarkUp assembler;
    RecordingGenerator first;
    RecordingGenerator second;
    assembler.AddGenerator(first);
    assembler.AddGenerator(second);
    const char* const program = "// c\n$L NOP\nDEF X 1\nJUMP $NOWHERE\n#IF 1\n#ENDIF\nDATA 2+3\n"
                                "#INCLUDE \"ACMTABLE\"\n$END";
    assembler.MarkUpBytes(0, program);
    EXPECT_EQ(Joined(first.mEvents), "");
    assembler.MakeGeneratorTexts();
    EXPECT_EQ(Joined(first.mEvents), "begin"); // a first pass alone starts the texts only
    assembler.MarkUpBytes(1, program);
    EXPECT_EQ(Joined(first.mEvents), "begin");
    assembler.MakeGeneratorTexts();
    assembler.MakeGeneratorTexts(); // once per run
    const std::string expected = "begin|begin|0: // c|0: $L NOP|1: DEF Sym_X #1|1: DATA #5|"
                                 "2: #INCLUDE \"ACMTABLE\"|93: $END|finish";
    EXPECT_EQ(Joined(first.mEvents), expected);
    EXPECT_EQ(Joined(second.mEvents), expected);
    EXPECT_EQ(first.mpMarkUp, &assembler);
    EXPECT_EQ(first.PopToken(), "BAD-POP");

    assembler.MarkUpBytes(0, "HALT");
    assembler.MarkUpBytes(1, "HALT");
    assembler.MakeGeneratorTexts();
    EXPECT_EQ(Joined(first.mEvents), expected + "|begin|0: HALT|finish");
}

// The repeat runs on a copy: what the run left (its messages, even when emptied since, its
// figures and tables) stays, and the rules' variables are not set again.
TEST(AssemblerGenerators, MakingTheirTextsLeavesTheRunAsItWas)
{
    AssemblerMarkUp assembler;
    RecordingVariables variables;
    RecordingGenerator generator;
    assembler.SetScriptVariables(&variables);
    assembler.AddGenerator(generator);
    const char* const program = "DEF N 7\n$L APBWRT DAT 3 0x20 N\nJUMP $NOWHERE\nCALL $L\n";
    const std::string stream = AssembleBoth(assembler, program);
    const std::string messages = Messages(assembler);
    const std::vector<std::string> used = assembler.mUsedInstructions;
    const size_t published = variables.mSet.size();
    ASSERT_NE(messages, "");

    assembler.MakeGeneratorTexts();
    EXPECT_EQ(Messages(assembler), messages);
    EXPECT_EQ(assembler.mUsedInstructions, used);
    EXPECT_EQ(assembler.miAddress, 2);
    EXPECT_EQ(assembler.mMaxApbData, 7);
    EXPECT_EQ(Entries(assembler.mLabels), "$L 2 0");
    EXPECT_EQ(variables.mSet.size(), published);
    EXPECT_EQ(Joined(generator.mEvents),
              "begin|0: DEF Sym_N #7|0: $L APBWRT iDAT #3 0x20 Sym_N|1: CALL $L|finish");

    // The program page empties the messages while typing does not assemble.
    AssembleBoth(assembler, program);
    assembler.mLineMessages.clear();
    assembler.MakeGeneratorTexts();
    EXPECT_TRUE(assembler.mLineMessages.empty());
}

// A program beyond the largest store is refused by every store: its lines are counted and
// checked to the end, but the generators' texts stop where no store holds more.
TEST(AssemblerGenerators, StopAtTheLargestStoreWhileTheRunGoesOn)
{
    AssemblerMarkUp assembler;
    RecordingGenerator generator;
    assembler.AddGenerator(generator);
    const int words = LargestStoreWords() + 2;
    std::string program;
    for (int n = 0; n < words; ++n)
        program += "NOP\n";
    program += "JUMP $NOWHERE";
    AssembleBoth(assembler, program);
    assembler.MakeGeneratorTexts();
    EXPECT_EQ(assembler.miAddress, words);
    EXPECT_EQ(Messages(assembler), std::to_string(words + 1) + ": Label NOWHERE not defined");
    ASSERT_EQ(generator.mEvents.size(), static_cast<size_t>(LargestStoreWords()) + 2); // begin, finish
    EXPECT_EQ(generator.mEvents[generator.mEvents.size() - 2], std::to_string(LargestStoreWords() - 1) + ": NOP");
}

TEST(AssemblerGenerators, CommentsCanBeKeptFromThem)
{
    AssemblerMarkUp assembler;
    RecordingGenerator generator;
    assembler.AddGenerator(generator);
    assembler.mbCommentsToGenerators = false;
    AssembleBoth(assembler, "// c\nNOP");
    assembler.MakeGeneratorTexts();
    EXPECT_EQ(Joined(generator.mEvents), "begin|0: NOP|finish");
}

} // namespace
