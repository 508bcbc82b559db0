/*
 * Routes toolkit assertions to a handler that prints the file, line, function, condition and
 * message as one line on stderr, then returns so the program carries on.
 */
#include "framework/AssertHandler.h"

#include <cstdio>
#include <wx/debug.h>
#include <wx/string.h>

namespace {

void WriteAssertToStderr(const wxString& file, int line, const wxString& func,
                         const wxString& cond, const wxString& msg)
{
    // Each wxString is turned into UTF-8 for the narrow %s conversions; the temporary buffers live
    // to the end of this statement.
    std::fprintf(stderr, "assertion failed: %s(%d) in %s: %s %s\n",
                 static_cast<const char*>(file.utf8_str()), line,
                 static_cast<const char*>(func.utf8_str()),
                 static_cast<const char*>(cond.utf8_str()),
                 static_cast<const char*>(msg.utf8_str()));
}

} // namespace

void InstallStderrAssertHandler()
{
    wxSetAssertHandler(WriteAssertToStderr);
}
