/*
 * Checks that the default answer follows the buttons, and that an installed handler receives the
 * caption and message until it is removed.
 */
#include "framework/MessageBoxHook.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

TEST(MessageBoxHook, DefaultAnswerByButtons)
{
    struct Case { int flags; int answer; };
    // Yes/No defaults to No, with or without Cancel.
    const Case cases[] = {
        {wxOK | wxICON_EXCLAMATION, wxID_OK},
        {wxYES_NO, wxID_NO},
        {wxYES_NO | wxCANCEL, wxID_NO},
        {wxCANCEL, wxID_CANCEL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.answer, DefaultMessageBoxAnswer(c.flags)) << "flags " << c.flags;
}

namespace {
wxString gSeen;
int Recorder(const wxString& message, const wxString& caption, int)
{
    gSeen = caption + "|" + message;
    return wxID_YES;
}
} // namespace

TEST(MessageBoxHook, InstalledHandlerAnswersUntilRemoved)
{
    SetMessageBoxHandler(Recorder);
    EXPECT_EQ(wxID_YES, ShowMessageBox("text", "Caption", wxYES_NO));
    EXPECT_EQ("Caption|text", gSeen);
    // Setting a handler returns the one it replaces. With none installed, the box gives its
    // default answer.
    EXPECT_EQ(Recorder, SetMessageBoxHandler(nullptr));
    EXPECT_EQ(wxID_OK, ShowMessageBox("to stderr", "Caption", wxOK));
}
