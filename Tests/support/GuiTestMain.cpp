// Main of the window test binaries: starts the toolkit on the display (Xvfb in CI)
// without running its main loop; tests create real windows and pump events themselves.
#include "support/GuiTestSupport.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RunWindowTests(argv[0]);
}
