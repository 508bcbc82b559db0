// Choice values from outside that match none of the entries: kept as they came, written out
// unchanged, named by their message; entries and absent names behave as a choice's exchange.
#include "framework/Shuttle.h"
#include "framework/UnlistedChoices.h"

#include <gtest/gtest.h>

namespace {

const wxArrayString& Entries()
{
    static const wxArrayString entries = wxSplit("one|two|one", '|', '\0');
    return entries;
}

TEST(UnlistedChoices, StoringThroughAShuttleKeepsWhatMatchesNoEntry)
{
    struct Case
    {
        const char* what;
        const char* stored; // nullptr: the shuttle lacks the name
        int index;
        const char* collected;
        const char* problem;
    };
    const Case cases[] = {
        {"an entry: its first position", "two", 1, "two", ""},
        {"a repeated entry: its first position", "one", 0, "one", ""},
        {"no row: the default, though another entry shares its text", nullptr, 2, "one", ""},
        {"a text of no entry", "three", UnlistedChoices::kUnlisted, "three",
         "MODE three is not one of its choices."},
        {"an index where the text belongs", "1", UnlistedChoices::kUnlisted, "1",
         "MODE 1 is not one of its choices."},
        {"entries compare with their case", "Two", UnlistedChoices::kUnlisted, "Two",
         "MODE Two is not one of its choices."},
        {"an empty text", "", UnlistedChoices::kUnlisted, "", "MODE \"\" is not one of its choices."},
        {"a text over lines: kept as it came, told on one line", "1\n2\x7F", UnlistedChoices::kUnlisted, "1\n2\x7F",
         "MODE 1?2? is not one of its choices."},
    };
    for (const Case& c : cases)
    {
        UnlistedChoices unlisted;
        ShuttleStrings in;
        if (c.stored)
            in.SetValue("MODE", c.stored);
        in.mbStoreInVariables = true;
        int index = 7;
        unlisted.Transfer(in, "MODE", index, 2, Entries());
        EXPECT_EQ(c.index, index) << c.what;
        EXPECT_EQ(c.problem, unlisted.Problem("MODE", index, Entries())) << c.what;
        ShuttleStrings out;
        unlisted.Transfer(out, "MODE", index, 2, Entries());
        EXPECT_EQ(c.collected, out.GetValue("MODE")) << c.what;
        EXPECT_EQ(index, c.index) << c.what << ": collecting changed the index";
    }
}

// A choice that stands for its index: only an index's own decimal text is an entry.
TEST(UnlistedChoices, AnIndexChoiceTakesOnlyAnIndexsOwnText)
{
    const ChoiceValues indexes = ChoiceValues::Indexes(3);
    struct Case
    {
        const char* text;
        int index;
    };
    const Case cases[] = {
        {"0", 0}, {"2", 2},
        {"3", UnlistedChoices::kUnlisted}, {"8x", UnlistedChoices::kUnlisted},
        {"+1", UnlistedChoices::kUnlisted}, {"01", UnlistedChoices::kUnlisted},
        {" 1", UnlistedChoices::kUnlisted}, {"1 ", UnlistedChoices::kUnlisted},
        {"-0", UnlistedChoices::kUnlisted}, {"1.0", UnlistedChoices::kUnlisted},
        {"0x1", UnlistedChoices::kUnlisted}, {"two", UnlistedChoices::kUnlisted},
        {"", UnlistedChoices::kUnlisted},
        // Beyond the range of a long and of an int: never wrapped onto an entry.
        {"18446744073709551617", UnlistedChoices::kUnlisted},
        {"4294967297", UnlistedChoices::kUnlisted},
    };
    for (const Case& c : cases)
    {
        UnlistedChoices unlisted;
        const int index = unlisted.Store("MODE", c.text, indexes);
        EXPECT_EQ(c.index, index) << '"' << c.text << '"';
        EXPECT_EQ(c.text, unlisted.Text("MODE", index, indexes)) << '"' << c.text << '"';
        EXPECT_EQ(c.index >= 0, unlisted.Problem("MODE", index, indexes).empty())
            << '"' << c.text << '"';
    }
}

// A tick box's value from outside: "true" and "1" tick it, "false" and "0" do not. Any other
// text is named, and read as each reader read it before: the shuttle by its first character
// (an empty text keeps the default), the values file's setter as unticked. It goes out as
// "true" or "false" all the same.
TEST(UnlistedChoices, ATickBoxTakesItsFourTextsAndNamesAnyOther)
{
    struct Case
    {
        const char* stored; // nullptr: the shuttle lacks the name
        bool transferred;   // the default is true
        bool set;
        const char* problem;
    };
    const Case cases[] = {
        {"true", true, true, ""},
        {"1", true, true, ""},
        {"false", false, false, ""},
        {"0", false, false, ""},
        {nullptr, true, false, ""},
        {"TRUE", false, false, "DEBUG TRUE is not true, false, 1 or 0."},
        {"tomato", true, false, "DEBUG tomato is not true, false, 1 or 0."},
        {"yes", false, false, "DEBUG yes is not true, false, 1 or 0."},
        {" 1", false, false, "DEBUG  1 is not true, false, 1 or 0."},
        {"01", false, false, "DEBUG 01 is not true, false, 1 or 0."},
        {"", true, false, "DEBUG \"\" is not true, false, 1 or 0."},
        {"t\nx", true, false, "DEBUG t?x is not true, false, 1 or 0."},
    };
    for (const Case& c : cases)
    {
        const wxString shown = c.stored ? wxString("\"") + c.stored + "\"" : wxString("absent");
        UnlistedChoices unlisted;
        ShuttleStrings in;
        if (c.stored)
            in.SetValue("DEBUG", c.stored);
        in.mbStoreInVariables = true;
        bool ticked = !c.transferred;
        unlisted.TransferTick(in, "DEBUG", ticked, true);
        EXPECT_EQ(c.transferred, ticked) << shown;
        EXPECT_EQ(c.problem, unlisted.TickProblem("DEBUG")) << shown;
        // "1" and "0" go back in their own spelling, every other text as "true" or "false".
        const bool digit = c.stored && (wxString(c.stored) == "1" || wxString(c.stored) == "0");
        ShuttleStrings out;
        unlisted.TransferTick(out, "DEBUG", ticked, true);
        EXPECT_EQ(digit ? wxString(c.stored) : wxString(c.transferred ? "true" : "false"), out.GetValue("DEBUG"))
            << shown;

        UnlistedChoices set;
        if (c.stored) {
            EXPECT_EQ(c.set, set.StoreTick("DEBUG", c.stored)) << shown;
            EXPECT_EQ(c.problem, set.TickProblem("DEBUG")) << shown;
        }
    }
    // A value given later, or set in the control, replaces the kept text.
    UnlistedChoices unlisted;
    EXPECT_FALSE(unlisted.StoreTick("DEBUG", "yes"));
    EXPECT_NE("", unlisted.TickProblem("DEBUG"));
    EXPECT_TRUE(unlisted.StoreTick("DEBUG", "1"));
    EXPECT_EQ("", unlisted.TickProblem("DEBUG"));
    unlisted.StoreTick("DEBUG", "yes");
    unlisted.Forget("DEBUG");
    EXPECT_EQ("", unlisted.TickProblem("DEBUG"));

    // A "1" goes back as "1" while the box holds it; changed, or set in the control, the box
    // goes back as "true" or "false".
    const auto collected = [&unlisted](bool ticked) {
        ShuttleStrings out;
        unlisted.TransferTick(out, "DEBUG", ticked, true);
        return out.GetValue("DEBUG");
    };
    ShuttleStrings in;
    in.SetValue("DEBUG", "1");
    in.mbStoreInVariables = true;
    bool ticked = false;
    unlisted.TransferTick(in, "DEBUG", ticked, false);
    EXPECT_EQ("1", collected(true));
    EXPECT_EQ("false", collected(false));
    unlisted.Forget("DEBUG");
    EXPECT_EQ("true", collected(true));
}

TEST(UnlistedChoices, AnIndexOutsideTheEntriesWithNothingKeptIsTheIndexItself)
{
    UnlistedChoices unlisted;
    EXPECT_EQ("5", unlisted.Text("MODE", 5, Entries()));
    EXPECT_EQ("MODE 5 is not one of its choices.", unlisted.Problem("MODE", 5, Entries()));
    // A kept text belongs to its own name only, and an entry stored later forgets it.
    EXPECT_EQ(UnlistedChoices::kUnlisted, unlisted.Store("MODE", "wide", Entries()));
    EXPECT_EQ("-1", unlisted.Text("OTHER", -1, Entries()));
    EXPECT_EQ("wide", unlisted.Text("MODE", -1, Entries()));
    EXPECT_EQ(1, unlisted.Store("MODE", "two", Entries()));
    EXPECT_EQ("-1", unlisted.Text("MODE", -1, Entries()));
}

} // namespace
