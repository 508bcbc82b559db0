#include "tamsel/RtlGenerator.h"

#include "tamsel/AssemblerMarkUp.h"

void RtlGenerator::GenerateLine()
{
    miPopIndex = 0;
}

void RtlGenerator::Attach(AssemblerMarkUp* markUp)
{
    msOutput.clear();
    mpMarkUp = markUp;
    Begin();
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
