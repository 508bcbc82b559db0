// Main of the window test binaries that need a display of their own: real pointer input that
// no other test's window may cover, or a window manager's doings. The display, and openbox
// with --openbox, come before the toolkit, which opens the display at its start; the screen
// is 1280 x 1024 unless --screen=WIDTHxHEIGHT says otherwise.
#include "framework/VirtualDisplay.h"
#include "support/GuiTestSupport.h"
#include "support/WindowManager.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    bool underOpenbox = false;
    VirtualDisplay display;
    for (int i = 1; i < argc; ++i) {
        int width = 0, height = 0;
        if (std::strcmp(argv[i], "--openbox") == 0) {
            underOpenbox = true;
        } else if (std::sscanf(argv[i], "--screen=%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
            display.SetScreenSize(width, height);
        } else {
            std::fprintf(stderr, "unknown argument: %s\n", argv[i]);
            return 1;
        }
    }
    if (!display.Start()) {
        std::fprintf(stderr, "%s\n", display.Failure().c_str());
        return 1;
    }
    std::unique_ptr<WindowManager> manager;
    if (underOpenbox) {
        manager = std::make_unique<WindowManager>();
        if (!manager->Running()) {
            std::fprintf(stderr, "%s\n", manager->Failure().c_str());
            return 1;
        }
    }
    return RunWindowTests(argv[0]);
}
