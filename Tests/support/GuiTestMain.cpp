// Main of the window test binaries: starts the toolkit on the display (Xvfb in CI)
// without running its main loop; tests create real windows and pump events themselves.
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!StartToolkitWithoutMainLoop(argv[0]))
        return 1;
    InstallFailingAssertHandler();
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
