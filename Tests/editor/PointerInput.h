#pragma once
// Real pointer input for the editor's window tests: xdotool moves, clicks and turns the wheel
// through the X server as a hand would, so the toolkit sees the events of a real device.
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

inline bool HasXdotool()
{
    const bool found = std::system("command -v xdotool >/dev/null") == 0;
    EXPECT_TRUE(found) << "xdotool is needed (scripts/setup)";
    return found;
}

// Sends the pointer actions in the background: a click may open a modal loop inside this
// process, which must go on running meanwhile.
inline void Pointer(const std::string& actions)
{
    ASSERT_EQ(0, std::system(("xdotool " + actions + " >/dev/null 2>&1 &").c_str())) << actions;
}
