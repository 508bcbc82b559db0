#include "tamsel/RtlGenerator.h"

#include "framework/Latin1.h"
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

wxString RtlGenerator::PopToken()
{
    if (!TokensLeft())
        return "BAD-POP";
    return Latin1ToWx(mpMarkUp->mTokens[miPopIndex++]);
}
