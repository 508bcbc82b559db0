#pragma once
// The assembler of the core's program. It is the source editor's mark-up engine: the editor
// hands it the whole text for pass 0 (labels and symbols are collected) and pass 1 (names are
// checked, the line generators run, the "$Uses" variables are published) and colours the
// answer. It never throws: every fault of the program is a message of its line.
//
// Texts inside the assembler are single-byte (ISO-8859-1) std::string; the MarkUp interface
// converts at its edge. Data members are public because the line generators read the current
// line's state while they run and the analysis reads the tables and figures after a run.

#include "framework/MarkUp.h"
#include "tamsel/AssemblerLanguage.h"
#include "tamsel/LineMessages.h"
#include "tamsel/NameTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class RtlGenerator;
class ScriptVariables;

class AssemblerMarkUp : public MarkUp
{
public:
    AssemblerMarkUp();

    // MarkUp: message of a line (0 = first) of the last run; the marked-up text of a pass.
    wxString GetLineMessage(int line) override;
    wxString MarkUpText(int pass, const wxString& text) override;

    // The run on bytes: one marked-up line per source line, joined by "\n". The line
    // generators' texts of the run are made when they are first asked for.
    std::string MarkUpBytes(int pass, std::string_view text) override;
    // Where the "$Uses" variables go after pass 1 (none: they are not published).
    void SetScriptVariables(ScriptVariables* variables);
    // Adds a line generator, which reads this assembler's lines; generators are attached,
    // fed and finished in the order added. The texts of a generator added on request are
    // made only when a reader asks for them by name (a generation reads one language's).
    void AddGenerator(RtlGenerator& generator, bool onRequest = false);
    // Makes the line generators' texts of the last run unless they are made already and
    // still hold: those of every generator not added on request, and those of `requested`.
    // The run is repeated on a copy of this assembler with those generators attached and fed
    // (the same text and tables give the same lines), so that nothing of this one changes;
    // the copy borrows the run's text and tables instead of copying them. Two things make
    // the texts stale: the next run, and a generator that finds them outdated
    // (RtlGenerator::IsOutdated: the hex dump when the store geometry, or the ACM table's
    // image it included, is no longer the one it read). Every reader of the texts calls this
    // first.
    void MakeGeneratorTexts(const RtlGenerator* requested = nullptr);

    // The address of the first label of that name (with its "$"), -1 when there is none.
    int LabelAddress(std::string_view name) const;

    // The program re-indented: statements four spaces in, labels, definitions, directives
    // and comments at the left margin, a label with a statement after it split onto two
    // lines. Line ends stay where they were.
    static wxString FormatSource(const wxString& text);

    // ---- run state -------------------------------------------------------------------
    int miPass = 0;
    std::string msRunText; // the text of the last run
    int miLine = 1;    // current source line, from 1
    int miAddress = 0; // address of the next instruction word
    LineMessages mLineMessages;                 // one per source line of the last run
    std::vector<std::string> mUsedInstructions; // forms used, each once, in order of first use
    bool mbCommentsToGenerators = true;

    // Maxima of the last run (the 64-bit ones take the 32-bit operand as unsigned).
    int miMaxSlot = -1;
    int64_t miMaxApbAddress = 0;
    int64_t mMaxApbData = 0;
    int miMaxZValue = 0;
    int64_t mMaxIoOutput = -1;
    int64_t mMaxAccOperand = 0;
    int64_t mMaxMultiplier = 0;
    int miMaxInput = -1;

    // ---- label and symbol tables (filled in pass 0) -----------------------------------
    NameTable mLabels;  // names with the "$", values their addresses
    NameTable mSymbols;

    // ---- the current line ---------------------------------------------------------------
    std::vector<std::string> mTokens; // normalised tokens, read by the line generators
    std::string msLineMessage;        // first message of the line
    bool mbLabelLine = false;
    bool mbStatementLine = false;
    bool mbDefLine = false;
    bool mbCommentLine = false;
    bool mbIncludeLine = false;
    bool mbDataLine = false;
    bool mbNeedsValue = false;  // the APB data source is neither ACC nor ACM
    bool mbDataOperand = false; // a data operand was read
    bool mbBitOperand = false;
    bool mbRamSource = false;
    std::string_view msMnemonic;  // matched mnemonic or directive, upper case
    std::string msDataSource;     // "ACC", "ACM", "DAT" or "RAM"
    int miValue = 0;              // data value or last expression value
    int miLabelValue = 0;         // address of the last label reference
    int miBitMask = 0;
    int miSlot = 0;
    int miOperandAddress = 0;
    int miIndirectSource = 0;     // 1: the operand comes from ACC or RAM, not the instruction
    int miInput = -1;             // n of an INPUTn condition

private:
    // Tables and run.
    std::string Run(int pass, std::string_view text);
    // Parses one line (without its line end) and appends its marked-up text to the run's,
    // which only Run hands out; the per-line fields stay for Run's generators.
    void AssembleLine(std::string_view line);
    // The line just assembled holds the character of that code, which no host can store.
    void TellUncarriedCharacter(unsigned char code);
    void ResetTables();
    void ResetRun();
    void RecordInstructionUse();
    void AddUsedForm(size_t slot, std::string_view form);
    bool IsUsed(std::string_view form) const;
    void SummariseInstructionUse();

    // Line parser primitives.
    void ResetLine(std::string_view line);
    void AppendMarked(std::string_view text);
    void AppendSwitch(int style);
    void AppendSource(std::string_view text);
    void CopyBlanks();
    void DropSpaces();
    // Marks the next n characters in a style; unless an error, they are a token too, after
    // the prefix.
    void MarkToken(size_t n, int style, std::string_view prefix = {});
    bool TryKeyword(std::string_view word);
    int TryKeywords(const KeywordList& words);
    void ClearAlternatives();
    void RequireAlternative(const char* message);
    bool MatchMnemonic(const StatementSpec& statement);
    void FailLine(const std::string& message);
    void FailWholeLine(const std::string& message);
    void SetLineMessage(const std::string& message);
    void EndStatement();
    bool OperandsActive() const;

    // Statements and operand forms.
    void ParseStatement(char upper);
    void RunOperandStep(OperandStep step);
    void ParseAluOperand();
    void ParseAccOrData();
    void ParseImmediate();
    void ParseDataSource();
    void TakeDataSourceToken();
    void ParseSlot();
    void ParseAddress();
    void ParseBitNumber();
    void ParseNumberList();
    void ParseCondition();
    void ParseConditional(int kind);

    // Operands: expressions, labels, symbols.
    void ParseExpression(int limit);
    void EvaluateExpression(int limit, int level);
    void ParsePrimary(int limit);
    void ParseNested(int limit, int level);
    bool ParseBinaryOperator(int limit, int level);
    void ParseNumber(int limit, size_t prefixLength, unsigned base);
    void ParseSymbolReference(int limit);
    void DefineLabel();
    void ParseLabelReference(int limit);
    void DefineSymbol();
    void ParseDefValue();

    struct LineGenerator
    {
        RtlGenerator* mpGenerator;
        bool mbOnRequest;
        bool mbTextsMade; // before the first run the texts are empty, as made
    };

    ScriptVariables* mpScriptVariables = nullptr;
    std::vector<LineGenerator> mGenerators;
    bool mbFeedGenerators = false; // this run is the repeat that makes the generators' texts
    // Which forms mUsedInstructions holds: per statement its mnemonic and its forms with
    // each data source, then "ALU-to-RAM"; so that recording a line needs no look-up.
    std::vector<bool> mUsedFlags;

    // Parser state.
    // The marked-up text of the run so far, the current line's from miLineStart on (none in
    // the repeat that feeds the generators).
    std::string msMarked;
    size_t miLineStart = 0;
    std::string_view msRest; // the part of the line not yet read
    const StatementSpec* mpStatement = nullptr;
    bool mbLineDone = false;
    bool mbInStatement = false;
    bool mbAlternativeMatched = false;
    bool mbForwardRefs = false;
    bool mbLastWasElse = false;
    int miIfDepth = 0;
    uint32_t miIfInactive = 0; // bit k: the block at nesting level k+1 is inactive
    int miNesting = 0; // parentheses and unary minus open in the current expression
    static constexpr size_t kNoTokenLimit = SIZE_MAX;
    size_t miTokenLimit = kNoTokenLimit; // tokens marked beyond this many are not kept
    bool mbValueUnknown = false; // pass 0: the value read last names a name not yet defined
    std::string msPendingSymbol;
};

// The one assembler; gpMarkUp points to it from program start.
extern AssemblerMarkUp gAssemblerMarkUp;
