#pragma once
// Where windows ask for a help topic. The main frame installs its help display; until it
// exists (and in tests without one) the request goes nowhere.

#include <wx/string.h>

using HelpTopicHandler = void (*)(const wxString& topic);

// Replaces the handler; nullptr removes it. Returns the previous handler.
HelpTopicHandler SetHelpTopicHandler(HelpTopicHandler handler);

// Passes the topic to the installed handler, if any.
void ShowHelpTopic(const wxString& topic);
