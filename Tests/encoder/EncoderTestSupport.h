#pragma once
// A small rig for the encoder, generator and analysis tests: an assembler with the analysis
// (and its three generators) connected, core parameters set to a chosen store geometry, a
// command line and recorded script variables.

#include "framework/ScriptVariables.h"
#include "tamsel/AssemblerAnalysis.h"
#include "tamsel/AssemblerMarkUp.h"
#include "tamsel/InstructionEncoder.h"
#include "tamsel/TamselParameters.h"

#include <map>
#include <string>
#include <vector>

class RecordedVariables : public ScriptVariables
{
public:
    void SetVariable(const wxString& name, const wxString& value) override;
    std::vector<std::pair<std::string, std::string>> mSet; // in order of setting
};

// Selects the entries whose texts are these numbers; an entry that is not in its list
// leaves the selection outside it.
void SelectGeometry(TamselParameterSet& parameters, int slots, int dataBits, int addrBits,
                    int instructions);

struct AnalysisRig
{
    AnalysisRig(int slots = 4, int dataBits = 8, int addrBits = 8, int instructions = 256);

    // Pass 0 then pass 1 over the text.
    void Assemble(const std::string& text);
    std::vector<std::string> HexLines() const;

    TamselParameterSet mParameters;
    AssemblerMarkUp mAssembler;
    AssemblerAnalysis mAnalysis;
    RecordedVariables mVariables;
    std::map<wxString, wxString> mCommandLine;
};

std::vector<std::string> SplitLines(const wxString& text);

constexpr uint32_t A(uint32_t address) { return address << 10; }
constexpr uint32_t Slot(uint32_t slot) { return slot << 6; }

// Encodes every word-making line of the last pass and keeps its word.
class RecordingEncoder : public InstructionEncoder
{
public:
    struct Word
    {
        int mAddress;
        uint32_t mLow;
        uint32_t mData;
        bool mbDataLine;
        bool mbIncludeLine;
        uint32_t miValue; // the line's value (a DATA word's number)
    };
    void GenerateLine() override;
    std::vector<Word> mWords;
};

// One line of source and its word on 4 slots, 8 data bits and 8 address bits, after
// kEncodingPrologue (which puts $FIVE at address 5).
struct EncodingCase
{
    const char* source;
    uint32_t low;
    uint32_t data;
};
extern const char kEncodingPrologue[];
const std::vector<EncodingCase>& EncodingCases();
