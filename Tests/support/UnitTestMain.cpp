// Main of the display-free test binaries.
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer toolkit;
    if (!toolkit.IsOk()) {
        std::fprintf(stderr, "the toolkit's base library did not start\n");
        return 1;
    }
    InstallFailingAssertHandler();
    return RUN_ALL_TESTS();
}
