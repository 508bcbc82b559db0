#include "framework/ValidationMarkState.h"

int gnValidationFailures = 0;

void ValidationMarkState::ResetMessage()
{
    msPendingMessage.clear();
    gnValidationFailures = 0;
}

void ValidationMarkState::AddMessage(const wxString& message)
{
    if (message.empty())
        return;
    ++gnValidationFailures;
    if (msPendingMessage.empty())
        msPendingMessage = message;
}

bool ValidationMarkState::ShowMessage()
{
    if (msPendingMessage == msValidationLabel)
        return false;
    msValidationLabel = msPendingMessage;
    miValidationState = msValidationLabel.empty() ? 0 : 1;
    return true;
}
