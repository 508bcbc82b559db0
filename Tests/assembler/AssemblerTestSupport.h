#pragma once
// Helpers for the assembler tests: a readable form of the mark-up stream, a recording
// variable sink and a recording line generator.

#include "framework/ScriptVariables.h"
#include "tamsel/AssemblerMarkUp.h"
#include "tamsel/RtlGenerator.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Style switches written as "{d}" so that expectations stay readable.
std::string Readable(std::string_view marked);
// The stream without its style switches.
std::string WithoutSwitches(std::string_view marked);
// The tokens of the assembler's current line joined by single blanks.
std::string JoinedTokens(const AssemblerMarkUp& assembler);
// Pass 0 then pass 1, as the editor runs them; the readable stream of pass 1.
std::string AssembleBoth(AssemblerMarkUp& assembler, std::string_view text);

class RecordingVariables : public ScriptVariables
{
public:
    void SetVariable(const wxString& name, const wxString& value) override;
    // The value last set for name, "" when it was never set.
    std::string Value(const std::string& name) const;

    std::vector<std::pair<std::string, std::string>> mSet; // in order of setting
};

// Records every call as text: "begin", "finish", and for a line its address and the tokens
// it pops.
class RecordingGenerator : public RtlGenerator
{
public:
    void Begin() override;
    void GenerateLine() override;
    void Finish() override;

    std::vector<std::string> mEvents;
};
