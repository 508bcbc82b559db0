/*
 * Keeps a help-topic handler and a help-text query as file-scope function pointers; ShowHelpTopic
 * forwards to the handler and HelpShowsProgramText calls the query, dropping the topic or
 * answering false while the pointer is null.
 */
#include "framework/HelpTopicHook.h"

namespace {
HelpTopicHandler gHelpTopicHandler = nullptr;
HelpTextQuery gHelpTextQuery = nullptr;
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

HelpTextQuery SetHelpTextQuery(HelpTextQuery query)
{
    const HelpTextQuery previous = gHelpTextQuery;
    gHelpTextQuery = query;
    return previous;
}

bool HelpShowsProgramText()
{
    return gHelpTextQuery && gHelpTextQuery();
}
