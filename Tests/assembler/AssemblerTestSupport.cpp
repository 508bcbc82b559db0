/*
 * Turns the assembler's mark-up stream into forms that tests can compare, and records what the
 * assembler hands to the script variables and the line generator. Readable and WithoutSwitches
 * both treat a kMarkUpSwitch byte and the byte after it as one unit: the first shows that pair as
 * a brace tag, the second drops it. AssembleBoth runs pass 0 and then pass 1 on the same assembler
 * object. The recording classes append to vectors in call order, so a test reads the history back
 * in sequence.
 */
#include "AssemblerTestSupport.h"

#include "framework/Latin1.h"

std::string Readable(std::string_view marked)
{
    std::string text;
    for (size_t i = 0; i < marked.size(); ++i) {
        // A switch byte at the very end has no style byte after it, so it is copied as plain text;
        // the switch byte, then 'd', then "x" gives "{d}x".
        if (static_cast<unsigned char>(marked[i]) == kMarkUpSwitch && i + 1 < marked.size()) {
            text += '{';
            text += marked[++i];
            text += '}';
        } else {
            text += marked[i];
        }
    }
    return text;
}

std::string WithoutSwitches(std::string_view marked)
{
    std::string text;
    for (size_t i = 0; i < marked.size(); ++i) {
        if (static_cast<unsigned char>(marked[i]) == kMarkUpSwitch && i + 1 < marked.size())
            ++i;
        else
            text += marked[i];
    }
    return text;
}

std::string JoinedTokens(const AssemblerMarkUp& assembler)
{
    std::string text;
    for (const std::string& token : assembler.mTokens)
        text += (text.empty() ? "" : " ") + token;
    return text;
}

std::string AssembleBoth(AssemblerMarkUp& assembler, std::string_view text)
{
    // The pass 0 result is discarded; only pass 1's stream is returned.
    assembler.MarkUpBytes(0, text);
    return Readable(assembler.MarkUpBytes(1, text));
}

void RecordingVariables::SetVariable(const wxString& name, const wxString& value)
{
    mSet.emplace_back(WxToLatin1(name), WxToLatin1(value));
}

std::string RecordingVariables::Value(const std::string& name) const
{
    // Searching from the newest entry makes the last setting win when a name was set more than
    // once.
    for (auto it = mSet.rbegin(); it != mSet.rend(); ++it)
        if (it->first == name)
            return it->second;
    return "";
}

void RecordingGenerator::Begin()
{
    mEvents.push_back("begin");
}

void RecordingGenerator::GenerateLine()
{
    // The base class handles the line first; only the tokens still left after it are popped into
    // the record.
    RtlGenerator::GenerateLine();
    std::string event = std::to_string(mpMarkUp->miAddress) + ":";
    while (TokensLeft())
        event += " " + std::string(PopToken());
    mEvents.push_back(event);
}

void RecordingGenerator::Finish()
{
    mEvents.push_back("finish");
}
