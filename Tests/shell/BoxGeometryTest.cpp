// Every box the program shows, on a display of its own, bare or under openbox (--openbox):
// each is sized to its whole text and stands centred on the main window (About on the
// screen), however many boxes were shown before it. Under a window manager the toolkit used
// to guess the frame's size, keep its guess and take the difference from the box's content.
#include "BoxLook.h"
#include "app/AboutDialog.h"
#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "framework/ExitStatus.h"
#include "framework/MessageBoxHook.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"
#include "tamsel/ValidationRules.h"
#include "widgets/ExtMessageBox.h"
#include "widgets/FitContent.h"

#include <functional>
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

namespace {
struct BoxCase {
    const char* name;
    std::function<void()> show; // shows the box modally through the program's own call
};

const BoxCase kBoxes[] = {
    {"host failure",
     [] {
         ShowMessageBox("Cannot reach the TGI host \"http://127.0.0.1:1/tgi\": Connection refused.\n"
                        "The configurator goes on with the default values and writes nothing to "
                        "the host.",
                        "TGI Host", wxOK | wxICON_ERROR);
     }},
    {"invalid configuration", [] { ShowInvalidConfigBox(); }},
    // Reasons under the question, one with a '&' from outside.
    {"invalid configuration with its reasons",
     [] {
         wxArrayString reasons;
         reasons.Add("-FamilyInteger has no value (a value never begins with \"-\").");
         reasons.Add("EN_MULT a&b is not one of its choices.");
         ShowInvalidConfigBox(reasons);
     }},
    {"data-width note",
     [] { ShowMessageBoxWithDetail(wxString(), "Note:", DataWidthNoteText(), wxOK, nullptr); }},
    {"script engine error",
     [] {
         ShowMessageBox("Wrong number of Arguments to SetValidation, expected 3 got 2",
                        "Script Engine", wxOK | wxICON_EXCLAMATION);
     }},
    {"script message",
     [] { ShowMessageBox("Checking the family clauses", "Script Engine", wxOK | wxICON_INFORMATION); }},
    {"initialisation",
     [] {
         ShowMessageBox("Could not set APB_DWIDTH to \"12\"", "Initialisation",
                        wxOK | wxICON_EXCLAMATION);
     }},
};

wxRect MainFrameRect(wxDialog*)
{
    return OuterRect(gpTheFrame);
}

wxRect ScreenRect(wxDialog* box)
{
    return WorkArea(box);
}

// A reason wider than the screen wraps: the box takes the work area's width, so it cannot stand
// centred on the main window; its text fits and it stays in the work area.
const BoxCase kWideReason = {"invalid configuration with a reason wider than the screen", [] {
                                 ShowInvalidConfigBox(wxArrayString(
                                     1, "TESTBENCH " + wxString(200, 'x') +
                                            "... (15,728,640 characters in all) is not one of its choices."));
                             }};
const BoxCase kAbout = {"About", [] { ShowAbout(false); }};
const BoxCase kHelp = {"Help", [] { ShowAbout(true); }};

using BoxGeometry = RealBoxesTest;
} // namespace

TEST_F(BoxGeometry, EveryBoxFitsItsTextAndStandsCentredBeforeAndAfterAbout)
{
    SetRunExitStatus(kExitStartUpFailed);
    ASSERT_TRUE(CreateMainFrame());
    SetRunExitStatus(kExitDone);
    // As a run whose host cannot be reached starts: the box comes while the frame is being
    // mapped, before the window manager has said how thick its frame is.
    EXPECT_EQ("", ShowAndLook(kBoxes[0].show, MainFrameRect)) << kBoxes[0].name << " at the start";
    ASSERT_TRUE(WaitUntilOnScreen(gpTheFrame));
    for (const BoxCase& box : kBoxes)
        EXPECT_EQ("", ShowAndLook(box.show, MainFrameRect)) << box.name << ", before About";
    EXPECT_EQ("", ShowAndLook(kWideReason.show, [](wxDialog* box) { return OuterRect(box); })) << kWideReason.name;
    for (const BoxCase& box : {kAbout, kHelp}) {
        EXPECT_EQ("", ShowAndLook(box.show, ScreenRect)) << box.name;
        for (const BoxCase& after : kBoxes)
            EXPECT_EQ("", ShowAndLook(after.show, MainFrameRect)) << after.name << ", after " << box.name;
    }
}
