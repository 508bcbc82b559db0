/*
 * Attach stores the assembler and calls Begin; PopToken walks the current line's tokens from
 * miPopIndex, which GenerateLine rewinds; TextReserve caps a buffer estimate.
 */
#include "tamsel/RtlGenerator.h"

#include "tamsel/AssemblerMarkUp.h"

#include <algorithm>

void RtlGenerator::GenerateLine()
{
    miPopIndex = 0;
}

void RtlGenerator::Attach(AssemblerMarkUp* markUp)
{
    mpMarkUp = markUp;
    Begin();
}

size_t RtlGenerator::TextReserve(size_t bytesPerSourceByte) const
{
    // A 4 MiB cap: 3 bytes per byte of a 2 MiB source reserves 4 MiB, not 6.
    constexpr size_t kLargestReserve = 4 << 20;
    const size_t source = mpMarkUp ? mpMarkUp->msRunText.size() : 0;
    return std::min(bytesPerSourceByte * source, kLargestReserve);
}

bool RtlGenerator::TokensLeft() const
{
    return mpMarkUp && miPopIndex >= 0 &&
           static_cast<size_t>(miPopIndex) < mpMarkUp->mTokens.size();
}

std::string_view RtlGenerator::PopToken()
{
    if (!TokensLeft())
        return "BAD-POP";
    return mpMarkUp->mTokens[miPopIndex++];
}
