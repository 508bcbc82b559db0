/*
 * Tests Shuttle transfers in both directions over a ShuttleStrings. With mbStoreInVariables set,
 * text held under a name is parsed into a variable, or the default is kept; otherwise the
 * variable's value is collected as a formatted row. BoxRecorder swaps in a recording message-box
 * handler for its lifetime, so each case can count the problems it reports. Further tests cover
 * the row order and host identifiers of ShuttleStrings, the blank-separated items of
 * ParamStringExchange, the single value of NamedValueExchange and the level choice list.
 */
#include "framework/Latin1.h"
#include "framework/MessageBoxHook.h"
#include "framework/Shuttle.h"

#include <functional>
#include <gtest/gtest.h>
#include <wx/defs.h>

namespace {
// Records every message box instead of showing it.
struct BoxRecorder {
    // Record is passed as a plain function pointer and cannot reach an instance, so the recorded
    // boxes live in one function-local static list that every recorder shares.
    static wxArrayString& Seen()
    {
        static wxArrayString seen;
        return seen;
    }
    static int Record(const wxString& message, const wxString& caption, int flags)
    {
        // Joins caption, message and flags with "|", the exact form the tests compare against.
        Seen().Add(wxString::Format("%s|%s|%i", caption, message, flags));
        // Answers as if the box had been dismissed with OK.
        return wxID_OK;
    }
    // Clearing the shared list makes each recorder count only its own boxes. The previous handler
    // is saved so the destructor can put it back.
    BoxRecorder() { Seen().clear(); mPrevious = SetMessageBoxHandler(Record); }
    ~BoxRecorder() { SetMessageBoxHandler(mPrevious); }
    MessageBoxHandler mPrevious;
};

// "Small" appears twice so the char-enum cases can show which match wins: a stored "Small" yields
// index 2, the last one.
const wxString kChoices[] = {"Small", "Large", "Small"};

wxArrayString EnumChoices()
{
    wxArrayString list;
    list.Add("Off");
    list.Add("On");
    list.Add("Auto");
    return list;
}

// Stored text is read as an index into this list ("2" gives 32). A collected value is written as
// its position (16 gives "1").
wxArrayInt EnumValues()
{
    wxArrayInt list;
    list.Add(8);
    list.Add(16);
    list.Add(32);
    return list;
}

// Runs one transfer through the shuttle and gives the variable's resulting value as text.
using Transfer = std::function<wxString(Shuttle&)>;

// Each transfer starts the variable at a value other than its default, so the result shows whether
// the default was written or the variable was left alone. In kBoolAsInt, for example, 9 stays 9
// while an empty text gives 7.
const Transfer kBool = [](Shuttle& s) { bool v = false; s.TransferBool("P", v, true); return wxString(v ? "T" : "F"); };
const Transfer kBoolAsInt = [](Shuttle& s) { int v = 9; s.TransferBoolAsInt("P", v, 7); return wxString::Format("%i", v); };
const Transfer kYesNo = [](Shuttle& s) { bool v = false; s.TransferYesNo("P", v, true); return wxString(v ? "T" : "F"); };
const Transfer kFloat = [](Shuttle& s) { float v = 0; s.TransferFloat("P", v, 1.5f); return wxString::Format("%g", v); };
const Transfer kDouble = [](Shuttle& s) { double v = 0; s.TransferDouble("P", v, 1.5); return wxString::Format("%g", v); };
const Transfer kInt = [](Shuttle& s) { int v = 0; s.TransferInt("P", v, 7); return wxString::Format("%i", v); };
const Transfer kLongLong = [](Shuttle& s) { long long v = 0; s.TransferLongLong("P", v, 7); return wxString::Format("%lld", v); };
const Transfer kString = [](Shuttle& s) { wxString v = "x"; s.TransferString("P", v, "dflt"); return v; };
// The buffer is pre-filled with '#' and offered as 4 bytes. The result adds buffer[4], so "abc|#"
// shows that three characters plus a terminator fit and the fifth byte is untouched.
const Transfer kCharBuffer4 = [](Shuttle& s) {
    char buffer[8] = "#######";
    s.TransferCharBuffer("P", buffer, 4, "dflt");
    return wxString(buffer) + "|" + wxString(buffer[4]);
};
// 99 is the default and cannot be produced from the list, so any fallback to it is visible.
const Transfer kIntEnum = [](Shuttle& s) { int v = 0; s.TransferIntEnum("P", v, 99, EnumValues()); return wxString::Format("%i", v); };
const Transfer kCharEnum = [](Shuttle& s) { int v = 5; s.TransferCharEnum("P", v, 3, kChoices); return wxString::Format("%i", v); };
const Transfer kEnum = [](Shuttle& s) { int v = 0; s.TransferEnum("P", v, 2, EnumChoices()); return wxString::Format("%i", v); };
// The reference scales by 10, so a stored "2.57" becomes 25 in v.
const Transfer kTyped = [](Shuttle& s) { int v = 7; TypedValueRef r(v, 10); s.TransferTypedValue("P", r); return wxString::Format("%i", v); };
} // namespace

// Each case stores its text, or stores nothing when it is absent, then checks the variable's text
// and how many boxes appeared. An empty text differs from an absent one: an int gets 0 from "" but
// keeps its default 7 when the name is missing.
TEST(Shuttle, StoresTextOrKeepsTheDefault)
{
    struct Case { const char* what; const char* stored; Transfer transfer; const char* result; int boxes; };
    // A null stored text means SetValue is skipped, so the shuttle lacks the name entirely.
    const char* const absent = nullptr;
    const Case cases[] = {
        {"bool lower t", "tx", kBool, "T", 0},
        {"bool upper T", "True", kBool, "F", 0},
        {"bool empty", "", kBool, "T", 0},
        {"bool absent", absent, kBool, "T", 0},
        {"bool false", "false", kBool, "F", 0},
        {"bool one", "1", kBool, "T", 0},
        {"bool zero", "0", kBool, "F", 0},
        {"bool as int", "true", kBoolAsInt, "1", 0},
        {"bool as int one", "1", kBoolAsInt, "1", 0},
        {"bool as int zero", "0", kBoolAsInt, "0", 0},
        {"bool as int other", "yes", kBoolAsInt, "0", 0},
        {"bool as int empty", "", kBoolAsInt, "7", 0},
        {"yes/no", "yes", kYesNo, "T", 0},
        {"yes/no upper", "Yes", kYesNo, "F", 0},
        {"float", "2.25e1", kFloat, "22.5", 0},
        {"float empty", "", kFloat, "1.5", 0},
        {"double junk", "abc", kDouble, "0", 0},
        {"int digits then letters", "12abc", kInt, "12", 0},
        {"int letters", "abc", kInt, "0", 0},
        {"int empty", "", kInt, "0", 0},
        {"int absent", absent, kInt, "7", 0},
        {"long long beyond 32 bits", "-4294967301", kLongLong, "-4294967301", 0},
        {"long long absent", absent, kLongLong, "7", 0},
        {"string", "abc", kString, "abc", 0},
        {"string empty", "", kString, "dflt", 0},
        {"char buffer cut", "abcdef", kCharBuffer4, "abc|#", 0},
        {"char buffer default", absent, kCharBuffer4, "dfl|#", 0},
        {"int enum", "2", kIntEnum, "32", 0},
        {"int enum index beyond list", "3", kIntEnum, "99", 0},
        {"int enum negative index", "-1", kIntEnum, "99", 0},
        {"int enum empty", "", kIntEnum, "99", 0},
        {"char enum last match", "Small", kCharEnum, "2", 0},
        {"char enum no match", "small", kCharEnum, "0", 0},
        {"char enum absent", absent, kCharEnum, "0", 0},
        {"enum", "Auto", kEnum, "2", 0},
        {"enum other case", "auto", kEnum, "0", 1},
        {"enum empty", "", kEnum, "0", 1},
        {"enum absent", absent, kEnum, "2", 0},
        {"typed value", "2.57", kTyped, "25", 0},
        {"typed value empty", "", kTyped, "0", 0},
        {"typed value absent", absent, kTyped, "7", 0},
    };
    // A fresh recorder and shuttle per case keep boxes and rows from leaking between cases.
    for (const Case& c : cases) {
        BoxRecorder boxes;
        ShuttleStrings shuttle;
        shuttle.mbStoreInVariables = true;
        if (c.stored)
            shuttle.SetValue("P", c.stored);
        EXPECT_EQ(c.result, c.transfer(shuttle)) << c.what;
        EXPECT_EQ(size_t(c.boxes), BoxRecorder::Seen().size()) << c.what;
    }
}

// In collecting mode each transfer must return true and leave exactly one row named "P" holding
// the variable's formatted text. Out-of-range char-enum and enum indexes fall back to the first
// entry's text.
TEST(Shuttle, CollectsFormattedText)
{
    struct Case { const char* what; std::function<bool(Shuttle&)> transfer; const char* text; };
    const Case cases[] = {
        {"bool", [](Shuttle& s) { bool v = true; return s.TransferBool("P", v, false); }, "true"},
        {"bool as int", [](Shuttle& s) { int v = 3; return s.TransferBoolAsInt("P", v, 0); }, "true"},
        {"yes/no", [](Shuttle& s) { bool v = false; return s.TransferYesNo("P", v, true); }, "no"},
        {"float", [](Shuttle& s) { float v = 0.5f; return s.TransferFloat("P", v, 0); }, "0.500000"},
        {"double", [](Shuttle& s) { double v = -2; return s.TransferDouble("P", v, 0); }, "-2.000000"},
        {"int", [](Shuttle& s) { int v = -12; return s.TransferInt("P", v, 0); }, "-12"},
        {"long long keeps 64 bits", [](Shuttle& s) { long long v = (1LL << 32) + 5; return s.TransferLongLong("P", v, 0); }, "4294967301"},
        {"string", [](Shuttle& s) { wxString v = "a b"; return s.TransferString("P", v, ""); }, "a b"},
        {"char buffer", [](Shuttle& s) { char b[8] = "abc"; return s.TransferCharBuffer("P", b, 8, ""); }, "abc"},
        {"char buffer unterminated", [](Shuttle& s) { char b[3] = {'x', 'y', 'z'}; return s.TransferCharBuffer("P", b, 3, ""); }, "xyz"},
        {"int enum position", [](Shuttle& s) { int v = 16; return s.TransferIntEnum("P", v, 0, EnumValues()); }, "1"},
        {"char enum", [](Shuttle& s) { int v = 1; return s.TransferCharEnum("P", v, 3, kChoices); }, "Large"},
        {"char enum index -1", [](Shuttle& s) { int v = -1; return s.TransferCharEnum("P", v, 3, kChoices); }, "Small"},
        {"char enum index = count", [](Shuttle& s) { int v = 3; return s.TransferCharEnum("P", v, 3, kChoices); }, "Small"},
        {"enum", [](Shuttle& s) { int v = 2; return s.TransferEnum("P", v, 0, EnumChoices()); }, "Auto"},
        {"enum index beyond list", [](Shuttle& s) { int v = 7; return s.TransferEnum("P", v, 0, EnumChoices()); }, "Off"},
        {"typed value", [](Shuttle& s) { int v = 25; TypedValueRef r(v, 10); return s.TransferTypedValue("P", r); }, "2.5"},
    };
    for (const Case& c : cases) {
        ShuttleStrings shuttle;
        EXPECT_TRUE(c.transfer(shuttle)) << c.what;
        // ASSERT rather than EXPECT stops the case before mNames[0] is read from an empty list.
        ASSERT_EQ(1u, shuttle.mNames.size()) << c.what;
        EXPECT_EQ("P", shuttle.mNames[0]);
        EXPECT_EQ(c.text, shuttle.mValues[0]) << c.what;
    }
}

// Collecting 12, which is not in the value list, fails, sets the variable to 0, adds no row and
// reports a box. Storing "auto", which matches no entry by case, still returns true, sets index 0
// and reports too.
TEST(Shuttle, ReportsValuesOutsideTheirListsThroughTheMessageBox)
{
    BoxRecorder boxes;
    ShuttleStrings shuttle;
    int value = 12;
    EXPECT_FALSE(shuttle.TransferIntEnum("WIDTH", value, 8, EnumValues()));
    EXPECT_EQ(0, value);
    EXPECT_TRUE(shuttle.mNames.empty()); // nothing collected

    shuttle.mbStoreInVariables = true;
    shuttle.SetValue("MODE", "auto");
    int index = 2;
    EXPECT_TRUE(shuttle.TransferEnum("MODE", index, 1, EnumChoices()));
    EXPECT_EQ(0, index);

    ASSERT_EQ(2u, BoxRecorder::Seen().size());
    // The number after the last "|" is the flags argument the shuttle passed, compared as
    // recorded.
    EXPECT_EQ("Initialisation|Could not set WIDTH to 12, not a valid value|260", BoxRecorder::Seen()[0]);
    EXPECT_EQ("Initialisation|Could not set MODE to \"auto\"|260", BoxRecorder::Seen()[1]);
}

// No recorder is installed here, so the report goes to stderr. The line feed, DEL and the Latin-1
// C1 character each come out as '?', which keeps the message on a single line.
TEST(Shuttle, AnUnattendedRunTellsAValueWithLineEndsOnOneStderrLine)
{
    // The stderr handler of unattended runs; the value holds a line feed, DEL and a C1 control.
    ShuttleStrings shuttle;
    shuttle.mbStoreInVariables = true;
    shuttle.SetValue("MODE", Latin1ToWx("au\nto\x7F\x85"));
    int index = 2;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(shuttle.TransferEnum("MODE", index, 1, EnumChoices()));
    EXPECT_EQ("Initialisation: Could not set MODE to \"au?to??\"\n", testing::internal::GetCapturedStderr());

    // A box of two lines of the program's own is one stderr line too.
    testing::internal::CaptureStderr();
    // The stderr writer returns wxID_OK and prints "caption: message", with its own line feed
    // replaced as well.
    EXPECT_EQ(wxID_OK, WriteMessageToStderr("first\nsecond", "Note", wxOK));
    EXPECT_EQ("Note: first?second\n", testing::internal::GetCapturedStderr());
}

// Rows are appended in call order, and each row takes the current mHostId. A row added by SetValue
// gets "-1". GetValue matches names by case and returns the first match.
TEST(ShuttleStrings, KeepsRowsInOrderAndFindsTheFirst)
{
    ShuttleStrings shuttle;
    int width = 8;
    shuttle.mHostId = "id-7";
    shuttle.TransferInt("WIDTH", width, 0);
    width = 16;
    shuttle.mHostId = "id-8";
    shuttle.TransferInt("WIDTH", width, 0);
    shuttle.SetValue("NEW", "x");
    ASSERT_EQ(3u, shuttle.mNames.size());
    EXPECT_EQ("id-8", shuttle.mHostIds[1]);
    EXPECT_EQ("-1", shuttle.mHostIds[2]);
    EXPECT_EQ("8", shuttle.GetValue("WIDTH"));
    EXPECT_EQ("", shuttle.GetValue("width"));

    // SetValue on an existing name overwrites only the first matching row, leaving later
    // duplicates as they were.
    shuttle.SetValue("WIDTH", "24"); // replaces the first row only
    EXPECT_EQ("24", shuttle.mValues[0]);
    EXPECT_EQ("16", shuttle.mValues[1]);

    shuttle.mbStoreInVariables = true;
    shuttle.mHostId = "";
    // Storing reads the first WIDTH row and copies that row's host identifier back into mHostId.
    EXPECT_TRUE(shuttle.TransferInt("WIDTH", width, 0));
    EXPECT_EQ(24, width);
    EXPECT_EQ("id-7", shuttle.mHostId); // the stored row's identifier travels with it
    EXPECT_FALSE(shuttle.Exchange("width"));
}

// With no rows at all, storing still succeeds for every kind and keeps each default, unlike an
// empty text, which would give an int 0.
TEST(ShuttleStrings, AnEmptyShuttleLeavesEveryDefault)
{
    ShuttleStrings shuttle;
    shuttle.mbStoreInVariables = true;
    bool b = false;
    int i = 0;
    wxString s;
    int e = 0;
    EXPECT_TRUE(shuttle.TransferBool("B", b, true));
    EXPECT_TRUE(shuttle.TransferInt("I", i, 5));
    EXPECT_TRUE(shuttle.TransferString("S", s, "d"));
    EXPECT_TRUE(shuttle.TransferEnum("E", e, 1, EnumChoices()));
    EXPECT_EQ(true, b);
    EXPECT_EQ(5, i);
    EXPECT_EQ("d", s);
    EXPECT_EQ(1, e);
}

// Collecting appends " NAME=value" for each transfer. Storing matches "WIDTH=" only as a whole
// item, not inside XWIDTH. A value ends at the next blank, so "a b" yields "a". Exchange is false
// for a name not present.
TEST(ParamStringExchange, CollectsAndStoresBlankSeparatedItems)
{
    ParamStringExchange shuttle;
    int width = 16;
    wxString name = "core";
    shuttle.TransferInt("WIDTH", width, 0);
    shuttle.TransferString("NAME", name, "");
    EXPECT_EQ(" WIDTH=16 NAME=core", shuttle.mParams);

    shuttle.mbStoreInVariables = true;
    shuttle.mParams = " XWIDTH=1 WIDTH=32 NAME=a b";
    shuttle.TransferInt("WIDTH", width, 0);
    shuttle.TransferString("NAME", name, "");
    EXPECT_EQ(32, width);
    EXPECT_EQ("a", name); // a value ends at the next blank
    EXPECT_FALSE(shuttle.Exchange("DEPTH"));
}

// Only the constructor's name is served: storing gives OTHER its default 9, and collecting OTHER
// returns false while DEPTH rewrites mValue.
TEST(NamedValueExchange, HoldsOneValue)
{
    NamedValueExchange shuttle("DEPTH", "64");
    shuttle.mbStoreInVariables = true;
    int depth = 0, other = 3;
    shuttle.TransferInt("DEPTH", depth, 0);
    shuttle.TransferInt("OTHER", other, 9);
    EXPECT_EQ(64, depth);
    EXPECT_EQ(9, other);

    shuttle.mbStoreInVariables = false;
    depth = 128;
    EXPECT_TRUE(shuttle.TransferInt("DEPTH", depth, 0));
    EXPECT_FALSE(shuttle.TransferInt("OTHER", other, 0));
    EXPECT_EQ("128", shuttle.mValue);
}

// Checks the size, the first two entries and the last two, the last of which is not a level in db.
TEST(Shuttle, LevelChoices)
{
    const wxArrayString& levels = GetLevelChoices();
    ASSERT_EQ(14u, levels.size());
    EXPECT_EQ("-20db", levels[0]);
    EXPECT_EQ("-25db", levels[1]);
    EXPECT_EQ("-80db", levels[12]);
    EXPECT_EQ("Off-Skip", levels[13]);
}
