// The assembler's runs: the two passes over the whole text, the record of what each line
// uses, the maxima, the generators' calls and the "$Uses" variables.

#include "tamsel/AssemblerMarkUp.h"

#include "framework/Latin1.h"
#include "framework/ScriptVariables.h"
#include "framework/XmlCharacters.h"
#include "tamsel/AssemblerText.h"
#include "tamsel/MemoryGeometry.h"
#include "tamsel/RtlGenerator.h"

#include <algorithm>

AssemblerMarkUp gAssemblerMarkUp;

namespace {
[[maybe_unused]] const bool sbMarkUpInstalled = (gpMarkUp = &gAssemblerMarkUp, true);

int64_t Unsigned(int value)
{
    return static_cast<int64_t>(static_cast<uint32_t>(value));
}

// Slots of mUsedFlags: per statement the mnemonic, then its forms with each data source
// that such forms name.
constexpr size_t kFormsPerStatement = 4;
const char* const kSourceNames[kFormsPerStatement] = {"", "ACC", "ACM", "DAT"};

size_t SourceSlot(const std::string& source)
{
    for (size_t i = 1; i < kFormsPerStatement; ++i)
        if (source == kSourceNames[i])
            return i;
    return 0;
}

size_t AluToRamSlot()
{
    return StatementCount() * kFormsPerStatement;
}

} // namespace

AssemblerMarkUp::AssemblerMarkUp() : mUsedFlags(AluToRamSlot() + 1, false)
{
}

void AssemblerMarkUp::SetScriptVariables(ScriptVariables* variables)
{
    mpScriptVariables = variables;
}

void AssemblerMarkUp::AddGenerator(RtlGenerator& generator, bool onRequest)
{
    mGenerators.push_back({&generator, onRequest, true});
    generator.mpMarkUp = this;
}

void AssemblerMarkUp::MakeGeneratorTexts(const RtlGenerator* requested)
{
    std::vector<LineGenerator> fed;
    bool stale = false;
    for (const LineGenerator& line : mGenerators) {
        if (line.mbOnRequest && line.mpGenerator != requested)
            continue;
        fed.push_back(line);
        stale = stale || !line.mbTextsMade || line.mpGenerator->IsOutdated();
    }
    if (!stale)
        return;
    // The repeat keeps no messages: this run's are not copied into it. Its text and tables,
    // which a long program makes large, are lent to it and given back.
    LineMessages messages = std::move(mLineMessages);
    std::string text = std::move(msRunText);
    NameTable labels = std::move(mLabels);
    NameTable symbols = std::move(mSymbols);
    AssemblerMarkUp repeat(*this);
    mLineMessages = std::move(messages);
    repeat.msRunText = std::move(text);
    repeat.mLabels = std::move(labels);
    repeat.mSymbols = std::move(symbols);
    repeat.mpScriptVariables = nullptr; // the rules have this run's variables already
    repeat.mbFeedGenerators = true;
    repeat.mGenerators = fed;
    repeat.Run(miPass, repeat.msRunText);
    msRunText = std::move(repeat.msRunText);
    mLabels = std::move(repeat.mLabels);
    mSymbols = std::move(repeat.mSymbols);
    for (LineGenerator& line : mGenerators) {
        if (!line.mbOnRequest || line.mpGenerator == requested)
            line.mbTextsMade = true;
        line.mpGenerator->mpMarkUp = this;
    }
}

wxString AssemblerMarkUp::GetLineMessage(int line)
{
    if (line < 0 || static_cast<size_t>(line) >= mLineMessages.size())
        return wxString();
    const std::string_view message = mLineMessages[line];
    return Latin1ToWx(message.data(), message.size());
}

wxString AssemblerMarkUp::MarkUpText(int pass, const wxString& text)
{
    return Latin1ToWx(MarkUpBytes(pass, WxToLatin1(text)));
}

void AssemblerMarkUp::ResetTables()
{
    mLabels.clear();
    mSymbols.clear();
}

void AssemblerMarkUp::ResetRun()
{
    mLineMessages.clear();
    mUsedInstructions.clear();
    mUsedFlags.assign(mUsedFlags.size(), false);
    mbNoLineMessage = true;
    mbLastWasElse = false;
    miLine = 1;
    miAddress = 0;
    miIfDepth = 0;
    miIfInactive = 0;
    miMaxSlot = -1;
    miMaxApbAddress = 0;
    mMaxApbData = 0;
    miMaxZValue = 0;
    mMaxIoOutput = -1;
    mMaxAccOperand = 0;
    mMaxMultiplier = 0;
    miMaxInput = -1;
}

std::string AssemblerMarkUp::MarkUpBytes(int pass, std::string_view text)
{
    msRunText.assign(text.data(), text.size());
    for (LineGenerator& line : mGenerators)
        line.mbTextsMade = false;
    return Run(pass, msRunText);
}

std::string AssemblerMarkUp::Run(int pass, std::string_view text)
{
    miPass = pass == 0 ? 0 : 1;
    if (miPass == 0)
        ResetTables();
    ResetRun();
    if (mbFeedGenerators)
        for (const LineGenerator& line : mGenerators)
            line.mpGenerator->Attach(this);

    // The repeat that feeds the generators marks nothing up and keeps no messages: the run
    // before it has them. The lines are marked up where they are kept, so that a long line is
    // held once.
    const bool keepLines = !mbFeedGenerators;
    if (keepLines)
        msMarked.reserve(2 * text.size() + 16); // a short statement's line doubles with its switches
    // The characters that no host can store, found in one pass over the text: most texts
    // hold none.
    size_t uncarried = FindXmlUncarried(text);
    size_t start = 0;
    for (;;) {
        const size_t found = text.find('\n', start);
        const size_t end = found == std::string_view::npos ? text.size() : found;
        AssembleLine(text.substr(start, end - start));
        if (uncarried < end) {
            TellUncarriedCharacter(static_cast<unsigned char>(text[uncarried]));
            uncarried = FindXmlUncarried(text, end);
        }
        if (keepLines) {
            mLineMessages.push_back(msLineMessage);
            if (found != std::string_view::npos)
                AppendMarked("\n");
        }
        if (msLineMessage.empty() &&
            (mbStatementLine || mbLabelLine || (mbCommentLine && mbCommentsToGenerators)))
            RecordInstructionUse();
        ++miLine;
        if (found == std::string_view::npos)
            break;
        start = found + 1;
    }
    // The text goes to the caller, and no room for it stays behind.
    std::string result;
    result.swap(msMarked);

    if (miPass == 1) {
        if (mbFeedGenerators)
            for (const LineGenerator& line : mGenerators)
                line.mpGenerator->Finish();
        SummariseInstructionUse();
    }
    return result;
}

void AssemblerMarkUp::TellUncarriedCharacter(unsigned char code)
{
    // No host could store the program, nor give it back: the line is faulty whatever it
    // holds, and its message names the character instead of what the parse made of it.
    msLineMessage.clear();
    SetLineMessage(UncarriedCharacterMessage(code));
}

void AssemblerMarkUp::AddUsedForm(size_t slot, std::string_view form)
{
    if (mUsedFlags[slot])
        return;
    mUsedFlags[slot] = true;
    mUsedInstructions.emplace_back(form);
}

bool AssemblerMarkUp::IsUsed(std::string_view form) const
{
    return std::find(mUsedInstructions.begin(), mUsedInstructions.end(), form) !=
           mUsedInstructions.end();
}

void AssemblerMarkUp::RecordInstructionUse()
{
    // The texts stop where no store could hold more: a longer program is refused by every
    // store, and its texts would grow with it.
    if (miPass == 1 && mbFeedGenerators && miAddress < LargestStoreWords())
        for (const LineGenerator& line : mGenerators)
            line.mpGenerator->GenerateLine();
    if (!mbStatementLine || !mpStatement)
        return;

    const StatementSpec& statement = *mpStatement;
    const size_t slot = StatementIndex(statement) * kFormsPerStatement;
    AddUsedForm(slot, msMnemonic);
    if (statement.mbSourceForm) {
        const size_t sourceSlot = slot + SourceSlot(msDataSource);
        if (!mUsedFlags[sourceSlot])
            AddUsedForm(sourceSlot, std::string(msMnemonic) + " " + msDataSource);
    }
    miAddress += statement.miWords;

    switch (statement.meMaxima) {
    case MaximaKind::kApbAddressed:
        miMaxApbAddress = std::max(miMaxApbAddress, Unsigned(miOperandAddress));
        [[fallthrough]];
    case MaximaKind::kApbSlot:
        miMaxSlot = std::max(miMaxSlot, miSlot);
        if (mbNeedsValue)
            mMaxApbData = std::max(mMaxApbData, Unsigned(miValue));
        break;
    case MaximaKind::kZValue: miMaxZValue = std::max(miMaxZValue, miValue); break;
    case MaximaKind::kIoOutput: mMaxIoOutput = std::max(mMaxIoOutput, Unsigned(miValue)); break;
    case MaximaKind::kMultiplier:
    case MaximaKind::kNone: break;
    }
    miMaxInput = std::max(miMaxInput, miInput);

    if (mbDataOperand) {
        if (mbRamSource) {
            AddUsedForm(AluToRamSlot(), kAluToRamForm);
        } else {
            mMaxAccOperand = std::max(mMaxAccOperand, Unsigned(miValue));
            if (statement.meMaxima == MaximaKind::kMultiplier)
                mMaxMultiplier = std::max(mMaxMultiplier, Unsigned(miValue));
        }
    }
    if (mbBitOperand)
        mMaxAccOperand = std::max(mMaxAccOperand, Unsigned(miBitMask));
}

void AssemblerMarkUp::SummariseInstructionUse()
{
    if (!mpScriptVariables)
        return;
    for (size_t i = 0; i < kUsageVariableCount; ++i) {
        const UsageVariable& variable = kUsageVariables[i];
        bool used = false;
        if (variable.mpForms[0]) {
            for (const char* form : variable.mpForms)
                used = used || (form && IsUsed(form));
        } else {
            used = IsUsed(variable.mpName);
        }
        std::string name = "$Uses";
        for (const char* p = variable.mpName; *p; ++p)
            if (*p != ' ' && *p != '"' && *p != '#')
                name += *p;
        mpScriptVariables->SetVariable(Latin1ToWx(name), used ? "true" : "false");
    }
}
