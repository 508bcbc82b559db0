#include "LabelAddressCheck.h"

#include "EncoderTestSupport.h"
#include "tamsel/RtlGenerator.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace {

bool IsHexByte(const std::string& text, size_t at)
{
    return at + 2 <= text.size() && std::isxdigit(static_cast<unsigned char>(text[at])) &&
           std::isxdigit(static_cast<unsigned char>(text[at + 1]));
}

// A listing row shows a word when its byte column (after the first "| ", up to " |") holds
// bytes only: an instruction's row and each row of an included ACM table do; the table's
// column head does not.
bool ShowsWord(const std::string& row)
{
    const size_t start = row.find("| ");
    const size_t end = start == std::string::npos ? start : row.find(" |", start + 2);
    if (end == std::string::npos || end == start + 2)
        return false;
    for (size_t at = start + 2; at < end; at += 3)
        if (!IsHexByte(row, at) || (at + 2 < end && row[at + 2] != ' '))
            return false;
    return true;
}

// Fed after the hex dump: after each line, how many words the listing shows so far.
class ListingWords : public RtlGenerator
{
public:
    explicit ListingWords(const HexDumpGenerator& listing) : mListing(listing) {}

    void Begin() override
    {
        mRead = mListing.msOutput.size();
        miWords = 0;
        mAfterLine.clear();
    }
    void GenerateLine() override
    {
        RtlGenerator::GenerateLine();
        const std::string& text = mListing.msOutput;
        for (size_t end = text.find('\n', mRead); end != std::string::npos;
             end = text.find('\n', mRead)) {
            miWords += ShowsWord(text.substr(mRead, end - mRead)) ? 1 : 0;
            mRead = end + 1;
        }
        mAfterLine.emplace_back(mpMarkUp->miLine, miWords);
    }

    // The words of the lines before this one (from 1).
    int WordsBefore(int line) const
    {
        int words = 0;
        for (const auto& [fedLine, after] : mAfterLine)
            if (fedLine < line)
                words = after;
        return words;
    }

private:
    const HexDumpGenerator& mListing;
    size_t mRead = 0;
    int miWords = 0;
    std::vector<std::pair<int, int>> mAfterLine; // (line, words so far) per line fed
};

bool IsBlank(char c)
{
    return c == ' ' || c == ',';
}

bool IsNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

} // namespace

std::string CheckLabelAddresses(const std::string& program)
{
    AnalysisRig rig;
    ListingWords listing(rig.mAnalysis.mHexDumpGenerator);
    rig.mAssembler.AddGenerator(listing);
    rig.Assemble(program);
    if (rig.mAssembler.mLineMessages.FaultCount() > 0)
        return std::string();
    rig.mAnalysis.GetHexText(); // feeds the generators

    std::string log;
    int line = 1;
    for (size_t start = 0; start <= program.size(); ++line) {
        const size_t end = std::min(program.find('\n', start), program.size());
        size_t at = start;
        while (at < end && IsBlank(program[at]))
            ++at;
        if (at < end && program[at] == '$') {
            size_t stop = at + 1;
            while (stop < end && IsNameChar(program[stop]))
                ++stop;
            const std::string label = program.substr(at, stop - at);
            const int address = rig.mAssembler.LabelAddress(label);
            const int words = listing.WordsBefore(line);
            if (address != words)
                log += "label " + label + " (line " + std::to_string(line) + "): address " +
                       std::to_string(address) + ", the listing shows " + std::to_string(words) +
                       " words before its line\n";
        }
        start = end + 1;
    }
    return log;
}
