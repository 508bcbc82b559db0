/*
 * Runs every window test with the toolkit started but no main loop, then ends the application and
 * cleans the toolkit up.
 */
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

int RunWindowTests(char* programPath)
{
    if (!StartToolkitWithoutMainLoop(programPath))
        return 1;
    InstallFailingAssertHandler();
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
