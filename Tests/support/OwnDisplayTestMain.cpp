// Main of the window test binaries that need a display of their own: real pointer input that
// no other test's window may cover, or a window manager's doings. The display, and openbox
// with --openbox, come before the toolkit, which opens the display at its start.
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
    const bool underOpenbox = argc > 1 && std::strcmp(argv[1], "--openbox") == 0;
    VirtualDisplay display;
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
