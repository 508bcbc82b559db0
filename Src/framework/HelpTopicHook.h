#pragma once
// Where windows ask for a help topic, and whether the help display shows a text the program
// set. The main frame installs its help display; until it exists (and in tests without one)
// a request goes nowhere and no program text is shown.

#include <wx/string.h>

using HelpTopicHandler = void (*)(const wxString& topic);

// Replaces the handler; nullptr removes it. Returns the previous handler.
HelpTopicHandler SetHelpTopicHandler(HelpTopicHandler handler);

// Passes the topic to the installed handler, if any.
void ShowHelpTopic(const wxString& topic);

using HelpTextQuery = bool (*)();

// Replaces the query; nullptr removes it. Returns the previous query.
HelpTextQuery SetHelpTextQuery(HelpTextQuery query);

// Whether the help display shows a text the program set since its last topic.
bool HelpShowsProgramText();
