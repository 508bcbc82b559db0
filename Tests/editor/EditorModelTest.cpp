/*
 * Drives the editor model through TestModel without a window. Each case builds a model from the
 * caret-and-selection notation and applies key presses, menu commands, clicks given as an x and a
 * line, or a reparse. It then compares the resulting notation, clipboard, notice count, line table
 * or marks. Positions are 1-based, so the caret before the first character is 1, and a caret of -1
 * means none has been placed yet. The mark-up cases plug in FixedMarkUp to count colouring passes
 * and to serve line messages.
 */
#include "editor/EditorTestModel.h"

#include "framework/CharFuncs.h"
#include "framework/Latin1.h"

#include <gtest/gtest.h>

namespace {

using K = EditKey;

// One key scenario. It holds the notation before, the presses in order, the notation expected
// after, and the result of the last press alone; the results of earlier presses are never checked.
struct KeyCase
{
    const char* name;
    std::string before;
    std::vector<EditKeyPress> keys;
    std::string after;
    bool handled; // what the last key answered
};

void RunKeyCases(const std::vector<KeyCase>& cases)
{
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestModel model(c.before);
        model.miClientHeight = 3 * model.miCharHeight + 5;
        bool handled = false;
        for (const EditKeyPress& key : c.keys)
            handled = model.OnKey(key);
        EXPECT_EQ(c.after, model.Notation());
        EXPECT_EQ(c.handled, handled);
    }
}

TEST(EditorKeys, TypingAndDeleting)
{
    // Tab stops fall every four characters, counted from the line start. At character column 5 the
    // next stop is 8, so three blanks go in; at column 2 on a second line, two. Delete at the text
    // end still answers true, while Backspace at the start answers false and leaves a selection in
    // place.
    RunKeyCases({
        {"a character enters at the caret", "AB|CD", {Char('x')}, "ABx|CD", true},
        {"typing replaces the selection", "A[BC]|D", {Char('x')}, "Ax|D", true},
        {"typing replaces a selection made backwards", "A|[BC]D", {Char('x')}, "Ax|D", true},
        {"upper Latin-1 letters enter", "|", {Char(0xC1), Char(0xE9), Char(0xA0)},
         "\xC1\xE9\xA0|", true},
        {"Enter inserts a bare line feed", "  AB|CD", {Key(K::Enter)}, "  AB\n|CD", true},
        {"Backspace removes the character before the caret", "AB|C", {Key(K::Back)}, "A|C", true},
        {"Backspace joins lines", "AB\n|C", {Key(K::Back)}, "AB|C", true},
        {"Backspace at the start does nothing", "|AB", {Key(K::Back)}, "|AB", false},
        {"Backspace at the start keeps a selection", "[|AB]C", {Key(K::Back)}, "[|AB]C", false},
        {"Backspace removes a selection", "A[BC]|D", {Key(K::Back)}, "A|D", true},
        {"Delete removes the character after the caret", "A|BC", {Key(K::Delete)}, "A|C", true},
        {"Delete removes a selection", "A[BC]|D", {Key(K::Delete)}, "A|D", true},
        {"Delete at the end removes nothing", "AB|", {Key(K::Delete)}, "AB|", true},
        {"Tab at column 0 inserts four blanks", "|AB", {Key(K::Tab)}, "    |AB", true},
        {"Tab at column 5 inserts three", "ABCDE|", {Key(K::Tab)}, "ABCDE   |", true},
        {"Tab counts columns from the line start", "XYZ\nAB|", {Key(K::Tab)}, "XYZ\nAB  |", true},
        {"Tab over a selection replaces it", "A[BCDE]|", {Key(K::Tab)}, "A   |", true},
    });
}

TEST(EditorKeys, KeysThatChangeNothing)
{
    // Every case here answers false and leaves text, caret and selection as they were. They cover
    // Shift with Delete, Backspace or Tab, Ctrl with Enter or Z, Alt, control codes including DEL
    // and the C1 range, a character above 0xFF, and moves that would leave the text.
    RunKeyCases({
        {"Alt with a character", "A|B", {Key(K::Char, false, false, true)}, "A|B", false},
        {"Shift+Delete", "A|B", {Key(K::Delete, true)}, "A|B", false},
        {"Shift+Backspace", "A|B", {Key(K::Back, true)}, "A|B", false},
        {"Shift+Tab", "A|B", {Key(K::Tab, true)}, "A|B", false},
        {"Esc", "A[B]|", {Key(K::Escape)}, "A[B]|", false},
        {"an unnamed key", "A|B", {Key(K::Other)}, "A|B", false},
        {"Ctrl+Z", "A|B", {Char('z', true)}, "A|B", false},
        {"Ctrl+B as a control code", "A|B", {Char(2, true)}, "A|B", false},
        {"Ctrl+Enter", "A|B", {Key(K::Enter, false, true)}, "A|B", false},
        {"Ctrl+Shift with a letter", "A|B", {Key(K::Char, true, true)}, "A|B", false},
        {"a control character", "A|B", {Char(1)}, "A|B", false},
        {"DEL as a character", "A|B", {Char(127)}, "A|B", false},
        {"a C1 control", "A|B", {Char(0x85)}, "A|B", false},
        {"a character beyond Latin-1 is not entered", "A|B", {Char(0x20AC)}, "A|B", false},
        {"Right at the text end", "AB|", {Key(K::Right)}, "AB|", false},
        {"Left at the text start", "|AB", {Key(K::Left)}, "|AB", false},
        {"Up on the first line", "A|B\nCD", {Key(K::Up)}, "A|B\nCD", false},
        {"Down on the last line", "AB\nC|D", {Key(K::Down)}, "AB\nC|D", false},
    });
}

TEST(EditorKeys, CaretMovement)
{
    // Vertical moves keep a goal column. Going up from character column 3 into the two-character
    // line stops at its end, and the next Up restores column 3 on the first line. Left with a
    // selection drops it and moves one place from the caret, here from 3 to 2.
    RunKeyCases({
        {"Left crosses a line end", "AB\n|CD", {Key(K::Left)}, "AB|\nCD", true},
        {"Right crosses a line end", "AB|\nCD", {Key(K::Right)}, "AB\n|CD", true},
        {"Left clears a selection", "A[B]|C", {Key(K::Left)}, "A|BC", true},
        {"Home goes to the line start", "AB\nC|DE", {Key(K::Home)}, "AB\n|CDE", true},
        {"End goes to the line end", "A|B\nCD", {Key(K::End)}, "AB|\nCD", true},
        {"Ctrl+Home goes to the text start", "AB\nCD|E", {Key(K::Home, false, true)}, "|AB\nCDE", true},
        {"Ctrl+End goes to the text end", "A|B\nCDE", {Key(K::End, false, true)}, "AB\nCDE|", true},
        {"Down keeps the column", "AB|C\nDEF", {Key(K::Down)}, "ABC\nDE|F", true},
        {"Down to a shorter line stops at its end", "ABC|D\nE", {Key(K::Down)}, "ABCD\nE|", true},
        {"Up and Up again return to the goal column", "ABCDEF\nXY\nABC|DEF",
         {Key(K::Up), Key(K::Up)}, "ABC|DEF\nXY\nABCDEF", true},
        {"Up once stops at the short line's end", "ABCDEF\nXY\nABC|DEF", {Key(K::Up)},
         "ABCDEF\nXY|\nABCDEF", true},
        {"Page Down moves a page of lines", "|A\nB\nC\nD\nE", {Key(K::PageDown)}, "A\nB\nC\n|D\nE", true},
        {"Page Down stops at the last line", "A\n|B\nC", {Key(K::PageDown)}, "A\nB\n|C", true},
        {"Page Up stops at the first line", "A\nB\n|C", {Key(K::PageUp)}, "|A\nB\nC", true},
    });
}

TEST(EditorKeys, SelectionByKeys)
{
    // With Shift, the selection spans from an anchor (the caret's place before the first shifted
    // move) to the caret. Moving back past the anchor puts the selection on its other side, as the
    // fourth case shows. Ctrl+A works both as the letter and as control code 1, and it puts the
    // caret at the text start.
    RunKeyCases({
        {"Shift+Right selects", "A|BC", {Key(K::Right, true)}, "A[B]|C", true},
        {"Shift+Right twice", "A|BC", {Key(K::Right, true), Key(K::Right, true)}, "A[BC]|", true},
        {"Shift+Left takes back", "A|BC",
         {Key(K::Right, true), Key(K::Right, true), Key(K::Left, true)}, "A[B]|C", true},
        {"Shift+Left past the anchor", "A|BC",
         {Key(K::Right, true), Key(K::Left, true), Key(K::Left, true)}, "[|A]BC", true},
        {"Shift+End selects to the line end", "AB\nC|DE", {Key(K::End, true)}, "AB\nC[DE]|", true},
        {"Shift+Home selects to the line start", "AB\nCD|E", {Key(K::Home, true)}, "AB\n[|CD]E", true},
        {"Shift+Down selects a line", "A|B\nCD", {Key(K::Down, true)}, "A[B\nC]|D", true},
        {"Ctrl+Shift+End selects to the text end", "A|B\nCD", {Key(K::End, true, true)},
         "A[B\nCD]|", true},
        {"Ctrl+Shift+Home selects to the text start", "AB\nC|D", {Key(K::Home, true, true)},
         "[|AB\nC]D", true},
        {"Ctrl+A selects everything", "A|B\nC", {Char('a', true)}, "[|AB\nC]", true},
        {"Ctrl+A as a control code", "A|B", {Char(1, true)}, "[|AB]", true},
    });
}

TEST(EditorKeys, ClipboardKeys)
{
    TestModel model("A[B\nC]|D");
    EXPECT_TRUE(model.OnKey(Char('c', true)));
    // Copy turns each line feed into a CR LF pair and, from the keyboard, keeps the selection and
    // sends no notice.
    EXPECT_EQ("B\r\nC", model.mClipboard);
    EXPECT_EQ("A[B\nC]|D", model.Notation());

    EXPECT_TRUE(model.OnKey(Char(24, true))); // Ctrl+X as a control code
    EXPECT_EQ("A|D", model.Notation());
    // Cut is the first key here that changes the text, so exactly one notice has come.
    EXPECT_EQ(1, model.miNotices);

    // An upper-case V with Ctrl also pastes, and the CR LF pair comes back as a single line feed.
    EXPECT_TRUE(model.OnKey(Char('V', true)));
    EXPECT_EQ("AB\nC|D", model.Notation());
    EXPECT_EQ(2, model.miNotices);
}

TEST(EditorKeys, CopyWithoutSelectionLeavesTheClipboard)
{
    TestModel model("A|B");
    model.mClipboard = "old";
    // With nothing selected, both Copy and Cut answer false and the clipboard keeps its old text.
    EXPECT_FALSE(model.OnKey(Char('c', true)));
    EXPECT_FALSE(model.OnKey(Char('x', true)));
    EXPECT_EQ("old", model.mClipboard);
}

TEST(EditorKeys, PasteConvertsLineEnds)
{
    struct Case
    {
        std::string clipboard;
        bool offered;
        std::string after;
    } cases[] = {
        {"X\r\nY", true, "AX\nY|B"},
        {"X\nY", true, "AX\nY|B"},
        {"", true, "A|B"},
        {"Z", false, "A|B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        TestModel model("A|B");
        model.mClipboard = c.clipboard;
        // ViewGetClipboard answers this flag, so false means no text is offered even though
        // mClipboard holds "Z".
        model.mbClipboardHasText = c.offered;
        // Paste answers true exactly when the text changed. An empty clipboard offered as text and
        // a clipboard offering no text both leave "A|B" and answer false.
        EXPECT_EQ(c.after != "A|B", model.Paste());
        EXPECT_EQ(c.after, model.Notation());
    }
}

TEST(EditorKeys, TextChangesNotifyOnce)
{
    TestModel model("A|B");
    model.OnKey(Char('x'));
    EXPECT_EQ(1, model.miNotices);
    // Moving the caret and an ignored Shift+Delete change no text and add no notice.
    model.OnKey(Key(K::Left));
    model.OnKey(Key(K::Delete, true));
    EXPECT_EQ(1, model.miNotices);
    model.OnKey(Key(K::Delete));
    EXPECT_EQ(2, model.miNotices);
    // Deleting at the end changes no text: no notice.
    model.OnKey(Key(K::End));
    model.OnKey(Key(K::Delete));
    EXPECT_EQ(2, model.miNotices);
}

// The caret starts at -1 and nothing may place it before the first key.
TEST(EditorCaret, KeysBeforeAnyPlacementWorkAtTheTextStart)
{
    // A caret of -1 behaves as position 1 for typing, Delete, Tab and moves, while Backspace still
    // answers false there.
    RunKeyCases({
        {"typing", "AB", {Char('x')}, "x|AB", true},
        {"Delete", "AB", {Key(K::Delete)}, "|B", true},
        {"Tab", "AB", {Key(K::Tab)}, "    |AB", true},
        {"Backspace", "AB", {Key(K::Back)}, "|AB", false},
        {"Right", "AB", {Key(K::Right)}, "A|B", true},
        {"Shift+Right", "AB", {Key(K::Right, true)}, "[A]|B", true},
    });
    TestModel model("AB");
    model.mClipboard = "P";
    model.mbClipboardHasText = true;
    // The Paste command also inserts at the text start when no caret was placed.
    model.RunCommand(EditCommand::Paste);
    EXPECT_EQ("P|AB", model.Notation());
}

TEST(EditorCaret, ReparseKeepsTheCaretWithinAShorterText)
{
    TestModel model("ABC\nDEF|");
    model.mText = "AB";
    model.Reparse();
    EXPECT_EQ("AB|", model.Notation());
    EXPECT_EQ(0, model.miCaretLine);
    EXPECT_EQ(4, model.miColumn);
    EXPECT_TRUE(model.OnKey(Char('x')));
    EXPECT_EQ("ABx|", model.Notation());
}

TEST(EditorCaret, ReparseKeepsACaretThatStillFits)
{
    TestModel model("ABC\nD|EF");
    model.mText = "A\nBCDE\nF";
    model.Reparse();
    EXPECT_EQ("A\nBCD|E\nF", model.Notation());
    EXPECT_EQ(1, model.miCaretLine);
}

TEST(EditorCaret, SetCaretPlacesLineAndColumn)
{
    struct Case
    {
        int pos;
        int line;
        int column;
    } cases[] = {{1, 0, 2}, {3, 0, 4}, {4, 1, 2}, {6, 1, 4}, {7, 2, 2}, {99, 2, 2}, {-5, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        TestModel model("AB\nCD\n");
        model.SetCaret(c.pos);
        EXPECT_EQ(c.line, model.miCaretLine);
        EXPECT_EQ(c.column, model.miColumn);
        EXPECT_EQ(c.column * model.miCharWidth, model.miCaretX);
        ASSERT_FALSE(model.mShownLines.empty());
        EXPECT_EQ(c.line, model.mShownLines.back());
    }
}

TEST(EditorCaret, ClickedXBecomesAColumnWithinTheLine)
{
    struct Case
    {
        int x;
        std::string after;
    } cases[] = {
        {0, "XYZ\n|ABC"},      // left of the text: the line start
        {2 * 8, "XYZ\n|ABC"},
        {3 * 8 + 7, "XYZ\nA|BC"},
        {5 * 8, "XYZ\nABC|"},
        {900, "XYZ\nABC|"},    // right of the line: its end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        TestModel model("XYZ\nABC");
        model.miCaretX = c.x;
        model.PlaceCaret(1, false);
        EXPECT_EQ(c.after, model.Notation());
    }
}

TEST(EditorSelection, SelectToStaysWithinTheText)
{
    struct Case
    {
        const char* name;
        std::string before;
        int x;
        int line;
        std::string after;
    } cases[] = {
        {"near the gutter on the first line", "AB|C", 0, 0, "[AB]|C"},
        {"one character in", "AB|C", 3 * 8, 0, "A[B]|C"},
        {"beyond the line end", "|ABC\nDE", 400, 0, "[|ABC]\nDE"},
        {"on a later line", "A|BC\nDE", 3 * 8, 1, "A[|BC\nD]E"},
        {"no line", "A|BC", 3 * 8, 5, "A|BC"},
        {"before any caret", "ABC", 4 * 8, 0, "[|AB]C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestModel model(c.before);
        // SelectTo leaves the caret where it was and selects from it to the point at x on the
        // given line. A line that does not exist changes nothing, and a caret never placed counts
        // as 1.
        model.SelectTo(c.x, c.line);
        EXPECT_EQ(c.after, model.Notation());
        // Deleting the selection afterwards must leave the caret between 1 and the text length
        // plus 1, the range that notation positions use.
        model.OnKey(Key(K::Delete));
        EXPECT_LE(model.miCaret, static_cast<int>(model.mText.length()) + 1);
        EXPECT_GE(model.miCaret, 1);
    }
}

// A word is a run of letters. Blanks together with punctuation such as a comma or parenthesis form
// runs of their own. The selection never crosses a line feed, and the caret stays where it was
// clicked. At a line end the run before the caret is taken, and at the text end nothing is. In a
// 30-character word the selection reaches 20 characters forward from the start, or 19 back from
// the last character.
TEST(EditorSelection, SelectWord)
{
    const std::string longWord(30, 'w');
    struct Case
    {
        const char* name;
        std::string text;
        int line;
        int column; // the clicked character, from 0
        std::string after;
    } cases[] = {
        {"inside a word", "NOP JUMP $Loop", 0, 6, "NOP [JU|MP] $Loop"},
        {"at a word's first character", "NOP JUMP $Loop", 0, 4, "NOP [|JUMP] $Loop"},
        {"a run of blanks", "A   B", 0, 2, "A[ |  ]B"},
        {"punctuation counts with blanks", "A, (B", 0, 2, "A[,| (]B"},
        {"the last word of the text", "NOP HALT", 0, 6, "NOP [HA|LT]"},
        {"never across a line feed", "AB\nCD\nEF", 1, 1, "AB\n[C|D]\nEF"},
        {"a word of one character", "a+b", 0, 2, "a+[|b]"},
        {"at a line end", "AB  \nCD", 0, 4, "AB[  ]|\nCD"},
        {"at the text end", "AB", 0, 2, "AB|"},
        {"cut 20 characters on", longWord, 0, 0, "[|" + std::string(20, 'w') + "]" + std::string(10, 'w')},
        {"cut 19 characters back", longWord, 0, 29,
         std::string(10, 'w') + "[" + std::string(19, 'w') + "|w]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestModel model(c.text);
        // Adding 2 turns the clicked character's 0-based column into the column of the position
        // before it, which PlaceCaret reads from miCaretX.
        model.miCaretX = (c.column + 2) * model.miCharWidth;
        model.PlaceCaret(c.line, false);
        model.SelectWord();
        EXPECT_EQ(c.after, model.Notation());
    }
}

// Unlike Ctrl+C, the Copy command drops the selection and leaves the caret at its end. Only the
// commands that change the text notify, and Delete puts nothing on the clipboard.
TEST(EditorSelection, MenuCommands)
{
    struct Case
    {
        EditCommand command;
        std::string before;
        std::string after;
        std::string clipboard;
        int notices;
    } cases[] = {
        {EditCommand::SelectAll, "A|B\nC", "[|AB\nC]", "", 0},
        {EditCommand::Copy, "A[B\nC]|D", "AB\nC|D", "B\r\nC", 0},
        {EditCommand::Cut, "A[B\nC]|D", "A|D", "B\r\nC", 1},
        {EditCommand::Delete, "A[B\nC]|D", "A|D", "", 1},
        {EditCommand::Paste, "A[BC]|D", "AP|D", "P", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        TestModel model(c.before);
        if (c.command == EditCommand::Paste) {
            model.mClipboard = "P";
            model.mbClipboardHasText = true;
        }
        model.RunCommand(c.command);
        EXPECT_EQ(c.after, model.Notation());
        EXPECT_EQ(c.clipboard, model.mClipboard);
        EXPECT_EQ(c.notices, model.miNotices);
    }
}

// mLineStarts begins with -1, then holds the index of each line feed and, last, the text length.
// Line i therefore covers the indices strictly between entries i and i + 1, and a trailing line
// feed makes an empty last line. LineText answers an empty string for lines outside 0 to
// LineCount() - 1.
TEST(EditorLines, LineTable)
{
    struct Case
    {
        std::string text;
        std::vector<int> starts;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {-1, 0}, {""}},
        {"HALT", {-1, 4}, {"HALT"}},
        {"HALT\n", {-1, 4, 5}, {"HALT", ""}},
        {"A\n\nBC", {-1, 1, 2, 5}, {"A", "", "BC"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TestModel model(c.text);
        EXPECT_EQ(c.starts, model.mLineStarts);
        ASSERT_EQ(static_cast<int>(c.lines.size()), model.LineCount());
        for (int i = 0; i < model.LineCount(); ++i)
            EXPECT_EQ(c.lines[i], WxToLatin1(model.LineText(i)));
        EXPECT_EQ("", WxToLatin1(model.LineText(model.LineCount())));
        EXPECT_EQ("", WxToLatin1(model.LineText(-1)));
        EXPECT_FALSE(model.mbEmpty);
    }
}

TEST(EditorLines, ANewModelHoldsHaltAndShowsNoInstructions)
{
    EditorModel model;
    // A model built directly starts with the text HALT, marked empty and with no caret; the
    // reparse then clears mbEmpty.
    EXPECT_EQ("HALT", model.mText);
    EXPECT_TRUE(model.mbEmpty);
    EXPECT_EQ(-1, model.miCaret);
    model.Reparse();
    EXPECT_FALSE(model.mbEmpty);
}

TEST(EditorLines, MarksFollowEdits)
{
    TestModel model("A\nB\nC|\nD");
    model.ToggleMark(2); // entry 3, the line feed before "C"
    model.ToggleMark(3);
    model.ToggleMark(0);
    EXPECT_EQ((std::vector<int>{-1, 3, 5}), model.mMarks);
    model.ToggleMark(0);
    EXPECT_EQ((std::vector<int>{3, 5}), model.mMarks);

    model.ShiftMarks(2, 2); // two characters inserted at index 2
    // Both marks lie after index 2, so each moves by 2.
    EXPECT_EQ((std::vector<int>{5, 7}), model.mMarks);
    model.ShiftMarks(4, -2); // indices 4 and 5 deleted: the mark at 5 was inside
    // The mark at 7 lies after the deleted pair and moves back to 5.
    EXPECT_EQ((std::vector<int>{5}), model.mMarks);
}

// With colouring on, each typed key runs pass 0 and then pass 1 through the engine. With
// mbMarkUpOn false, typing runs no pass.
TEST(EditorMarkUp, EngineRunsBothPassesOnlyWhenOn)
{
    FixedMarkUp engine;
    TestModel model("A|B");
    model.mpMarkUp = &engine;
    model.OnKey(Char('x'));
    EXPECT_EQ((std::vector<int>{0, 1}), engine.mPasses);

    engine.mPasses.clear();
    model.mbMarkUpOn = false;
    model.OnKey(Char('y'));
    EXPECT_TRUE(engine.mPasses.empty());

    // Colouring on request while typing is off: once, then nothing until cleared again.
    model.mbParsed = false;
    model.EnsureParsed();
    EXPECT_EQ((std::vector<int>{0, 1}), engine.mPasses);
    // EnsureParsed does not turn colouring back on. It only sets mbParsed, and that flag is what
    // stops the second call from running passes.
    EXPECT_FALSE(model.mbMarkUpOn);
    EXPECT_TRUE(model.mbParsed);
    model.EnsureParsed();
    EXPECT_EQ(2u, engine.mPasses.size());
}

TEST(EditorMarkUp, LineMessagesComeFromTheEngine)
{
    FixedMarkUp engine;
    engine.mMessages[1] = "Unknown label";
    TestModel model("A\nB");
    // Without an engine, every line's message is empty.
    EXPECT_EQ("", model.GetLineMessage(1));
    model.mpMarkUp = &engine;
    EXPECT_EQ("Unknown label", model.GetLineMessage(1));
    EXPECT_EQ("", model.GetLineMessage(0));
}

} // namespace
