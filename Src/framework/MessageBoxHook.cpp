/*
 * Every message box goes through one replaceable function pointer. It starts as the stderr writer,
 * so a box raised before the window layer installs its own handler, or in a run without one, still
 * prints its text and gets an answer. ShowMessageBox and TellNothingWritten both call whatever
 * handler is current.
 */
#include "framework/MessageBoxHook.h"
#include "framework/Latin1.h"
#include "framework/TextUtils.h"

#include <cstdio>
#include <wx/defs.h>

namespace {
MessageBoxHandler gMessageBoxHandler = WriteMessageToStderr;
}

int DefaultMessageBoxAnswer(int flags)
{
    // OK wins over Yes/No, so flags holding both wxOK and wxYES answer wxID_OK.
    if (flags & wxOK)
        return wxID_OK;
    if (flags & (wxYES | wxNO))
        return wxID_NO;
    return wxID_CANCEL;
}

int WriteMessageToStderr(const wxString& message, const wxString& caption, int flags)
{
    // One line, whatever the box's text holds.
    const std::string line = TextUtils::OneLine(WxToLatin1(caption + ": " + message));
    std::fprintf(stderr, "%s\n", line.c_str());
    return DefaultMessageBoxAnswer(flags);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    const MessageBoxHandler previous = gMessageBoxHandler;
    gMessageBoxHandler = handler ? handler : WriteMessageToStderr;
    return previous;
}

int ShowMessageBox(const wxString& message, const wxString& caption, int flags)
{
    return gMessageBoxHandler(message, caption, flags);
}

void TellNothingWritten(const wxString& caption, const wxString& reason)
{
    ShowMessageBox(reason + "\nNothing was written.", caption, wxOK | wxICON_ERROR);
}
