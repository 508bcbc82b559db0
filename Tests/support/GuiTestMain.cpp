// Main of the window test binaries: starts the toolkit on the display (Xvfb in CI)
// without running its main loop; tests create real windows and pump events themselves.
#include "support/TestSupport.h"

#include <clocale>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

namespace {
class GuiTestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new GuiTestApp);
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(toolkitArgc, toolkitArgv)) {
        std::fprintf(stderr, "the toolkit did not start: is there a display?\n");
        return 1;
    }
    std::setlocale(LC_NUMERIC, "C");
    wxTheApp->CallOnInit();
    InstallFailingAssertHandler();
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
