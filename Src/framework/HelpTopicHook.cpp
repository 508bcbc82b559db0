#include "framework/HelpTopicHook.h"

namespace {
HelpTopicHandler gHelpTopicHandler = nullptr;
}

HelpTopicHandler SetHelpTopicHandler(HelpTopicHandler handler)
{
    const HelpTopicHandler previous = gHelpTopicHandler;
    gHelpTopicHandler = handler;
    return previous;
}

void ShowHelpTopic(const wxString& topic)
{
    if (gHelpTopicHandler)
        gHelpTopicHandler(topic);
}
