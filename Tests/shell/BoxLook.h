#pragma once
// How a shown box looks to the user, as the display server has it: the window tests that show
// boxes (their geometry on a normal screen, the frame and a box on small screens) share it.

#include "framework/MessageBoxHook.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDialog;
class wxWindow;

// The modal box on screen, if any.
wxDialog* ShownBox();

// What the user sees of a top-level window, as the display server has it: the window
// manager's frame around it, or the window itself on a bare display. The toolkit's own
// figures count the frame from its guesses and cannot be the judge of them.
wxRect OuterRect(wxWindow* window);

// What is wrong with the box's look: a text cut or wrapped, a part outside the client
// area, the box reaching out of the screen's work area, a centre away from the target's.
// Empty when nothing is.
wxString LookProblems(wxDialog* box, const wxRect& target);

// Shows the box through show() and, inside its modal loop, waits until it is on screen and
// looks right (or the bound is up); then hands it to look, if given, and ends it. What was
// wrong with it at the end.
std::string ShowAndLook(const std::function<void()>& show,
                        const std::function<wxRect(wxDialog*)>& target,
                        const std::function<void(wxDialog*)>& look = nullptr);

// A window test whose boxes are the program's own, shown for real; the main frame, if the test
// made one, goes with the test.
class RealBoxesTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    MessageBoxHandler mPreviousHandler = nullptr;
};
