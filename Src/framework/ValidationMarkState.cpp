/*
 * Holds one mark's pending and shown messages, and the failure count and first message shared by
 * all marks within a pass, which every ResetMessage clears.
 */
#include "framework/ValidationMarkState.h"

int gnValidationFailures = 0;
wxString gsFirstValidationFailure;

void CountValidationFailure(const wxString& message)
{
    if (gnValidationFailures++ == 0)
        gsFirstValidationFailure = message;
}

void ValidationMarkState::ResetMessage()
{
    msPendingMessage.clear();
    gnValidationFailures = 0;
    gsFirstValidationFailure.clear();
}

void ValidationMarkState::AddMessage(const wxString& message)
{
    if (message.empty())
        return;
    CountValidationFailure(message);
    if (msPendingMessage.empty())
        msPendingMessage = message;
}

bool ValidationMarkState::ShowMessage()
{
    // The label starts as "---", so the first phase 2 always reports a change.
    if (msPendingMessage == msValidationLabel)
        return false;
    msValidationLabel = msPendingMessage;
    miValidationState = msValidationLabel.empty() ? 0 : 1;
    return true;
}
