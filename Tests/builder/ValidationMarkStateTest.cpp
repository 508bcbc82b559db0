/*
 * Tests ValidationMarkState across validation passes. Each pass calls ResetMessage, then
 * AddMessage for each rule, where an empty message means the rule held, then ShowMessage, which
 * reports whether the shown label changed. The global gnValidationFailures counts the failures
 * added since the last reset of any mark.
 */
#include "framework/ValidationMarkState.h"

#include <gtest/gtest.h>

namespace {
// One validation pass over one mark: its phase-1 messages ("" = the rule held).
void Pass(ValidationMarkState& mark, std::initializer_list<const char*> messages, bool* redrawn)
{
    // Resetting before adding messages is the order the mark expects. The value of ShowMessage
    // tells whether the mark needs a redraw.
    mark.ResetMessage();
    for (const char* message : messages)
        mark.AddMessage(message);
    *redrawn = mark.ShowMessage();
}
} // namespace

// The label shows the first failure of the pass. Repeating the same failure does not redraw, and
// the state returns to 0 once no failure remains.
TEST(ValidationMarkState, ShowsTheFirstFailureOfEachPass)
{
    struct Case {
        const char* what;
        std::initializer_list<const char*> messages;
        int failures;
        const char* label;
        int state;
        bool redrawn;
    };
    // One mark through consecutive passes.
    const Case cases[] = {
        {"first pass without failure", {"", ""}, 0, "", 0, true}, // the initial "---" goes
        {"two failures", {"too wide", "", "too deep"}, 2, "too wide", 1, true},
        {"same failure again", {"too wide"}, 1, "too wide", 1, false},
        {"another failure", {"too deep", "too wide"}, 2, "too deep", 1, true},
        {"failure gone", {""}, 0, "", 0, true},
    };
    // One mark runs through all cases in order, so each case depends on the label left by the one
    // before.
    ValidationMarkState mark;
    EXPECT_EQ("---", mark.msValidationLabel);
    for (const Case& c : cases) {
        bool redrawn = false;
        Pass(mark, c.messages, &redrawn);
        EXPECT_EQ(c.failures, gnValidationFailures) << c.what;
        EXPECT_EQ(c.label, mark.msValidationLabel) << c.what;
        EXPECT_EQ(c.state, mark.miValidationState) << c.what;
        EXPECT_EQ(c.redrawn, redrawn) << c.what;
    }
}

// Any mark's reset zeroes the shared count, so all resets must come before counting. A mark keeps
// its first pending message.
TEST(ValidationMarkState, EveryResetRestartsTheCountOfThePass)
{
    ValidationMarkState first, second;
    first.ResetMessage();
    first.AddMessage("a");
    second.ResetMessage(); // phase 0 visits every mark before phase 1 counts
    EXPECT_EQ(0, gnValidationFailures);
    first.AddMessage("b");
    second.AddMessage("c");
    EXPECT_EQ(2, gnValidationFailures);
    EXPECT_EQ("a", first.msPendingMessage); // later failures only count
}
