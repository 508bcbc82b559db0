// The main of the window tests that need a display of their own, bare or under openbox
// (--openbox): the display comes before the toolkit, which opens it at its start.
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
