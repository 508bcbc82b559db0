#pragma once
// The program's message box, reachable from display-free logic (shuttles, script engine,
// close check). The window layer installs the real box; until then, and in unattended
// runs and tests, the message is written to stderr and the box's default answer returned.

#include <wx/string.h>

// Shows the message and returns the id of the button that ended the box
// (wxID_OK 5100, wxID_CANCEL 5101, wxID_YES 5103, wxID_NO 5104).
int ShowMessageBox(const wxString& message, const wxString& caption, int flags);

// A command's file that could not be written: the reason and "Nothing was written." in an
// error box under the command's caption.
void TellNothingWritten(const wxString& caption, const wxString& reason);

using MessageBoxHandler = int (*)(const wxString& message, const wxString& caption, int flags);

// Replaces the handler; nullptr restores the stderr handler. Returns the previous handler.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// The stderr handler: "caption: message" on one line, then the default answer.
int WriteMessageToStderr(const wxString& message, const wxString& caption, int flags);

// The answer a box with these flags gives without a choice: OK when it has an OK button,
// else No when it has Yes/No buttons, else Cancel.
int DefaultMessageBoxAnswer(int flags);
