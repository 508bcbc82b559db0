#include "editor/EditorTestModel.h"

#include "framework/Latin1.h"
#include "framework/StyledLine.h"

#include <gtest/gtest.h>

namespace {

// '~' stands for the switch character in these tables.
std::string Switches(std::string text)
{
    for (char& c : text) {
        if (c == '~')
            c = static_cast<char>(kMarkUpSwitch);
    }
    return text;
}

using Pieces = std::vector<std::pair<std::string, int>>;

Pieces PiecesOfLine(const EditorModel& model, int line)
{
    StyledLine styled = model.ShownLine(line);
    styled.Begin();
    Pieces pieces;
    while (styled.Next()) {
        const std::string text = WxToLatin1(styled.PieceText());
        if (!text.empty())
            pieces.emplace_back(text, styled.Style());
    }
    return pieces;
}

TEST(StyleRuns, SwitchesBecomeBoundaries)
{
    struct Case
    {
        const char* markedUp;
        std::vector<int> boundaries;
        std::vector<uint8_t> styles;
    } cases[] = {
        {"AB", {-1, 10002}, {0, 0}},
        {"A~3B", {-1, 0, 10004}, {0, 3, 0}},
        {"~2AB~0C", {-1, -1, 1, 10007}, {0, 2, 0, 0}},
        {"~2~4A", {-1, -1, -1, 10005}, {0, 2, 4, 0}},
        {"A~9B", {-1, 10004}, {0, 0}},      // not a digit of a style
        {"A~1B", {-1, 0, 10004}, {0, 1, 0}},
        {"AB~", {-1, 10003}, {0, 0}},       // a switch character at the end is text
        {"~~3A", {-1, 0, 10004}, {0, 3, 0}}, // the first one is text
        {"", {-1, 10000}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markedUp);
        StyleRuns runs;
        runs.FromMarkUp(Switches(c.markedUp));
        EXPECT_EQ(c.boundaries, runs.mBoundaries);
        EXPECT_EQ(c.styles, runs.mStyles);
    }
}

struct PieceCase
{
    const char* name;
    std::string text;     // in the notation of TestModel
    std::string markedUp; // the engine's answer, "" for the text itself
    int line;
    Pieces pieces;
};

TEST(StyledLine, PiecesWithSelectionOverlay)
{
    const PieceCase cases[] = {
        {"no switches", "AB", "", 0, {{"AB", 0}}},
        {"an error switch between two characters", "AB", "A~3B", 0, {{"A", 0}, {"B", 3}}},
        {"a style carried over a line end", "AB\nCD", "~2AB\nC~0D", 1, {{"C", 2}, {"D", 0}}},
        {"an empty line", "A\n\nB", "~4A\n\nB", 1, {}},
        {"the selection is style 1", "A[BC]|D", "", 0, {{"A", 0}, {"BC", 1}, {"D", 0}}},
        {"selecting up to a colour change", "[AB]|CD", "AB~3CD", 0, {{"AB", 1}, {"CD", 3}}},
        {"the run after the selection keeps its style", "A[BC]|D", "AB~3CD", 0,
         {{"A", 0}, {"BC", 1}, {"D", 3}}},
        {"a selection inside one run", "A[BC]|D", "~3ABCD", 0, {{"A", 3}, {"BC", 1}, {"D", 3}}},
        {"a selection over several runs", "A[BCD]|E", "A~2B~4C~5DE", 0,
         {{"A", 0}, {"BCD", 1}, {"E", 5}}},
        {"a selection from the first character", "[A]|B", "~2AB", 0, {{"A", 1}, {"B", 2}}},
        {"a selection over a line end, second line", "A[B\nC]|D", "~2AB\nCD", 1,
         {{"C", 1}, {"D", 2}}},
        {"a selection over a line end, first line", "A[B\nC]|D", "~2AB\nCD", 0,
         {{"A", 2}, {"B", 1}}},
        {"selecting everything", "[AB\nCD]|", "A~3B\nC~4D", 1, {{"CD", 1}}},
        {"source text holding a switch", "A~3B", "", 0, {{"A", 0}, {"\xAC" "3B", 3}}},
    };
    for (const PieceCase& c : cases) {
        SCOPED_TRACE(c.name);
        FixedMarkUp engine;
        engine.mAnswer = Switches(c.markedUp);
        TestModel model(Switches(c.text));
        model.mpMarkUp = &engine;
        model.ApplyMarkUp();
        model.UpdateSelectionRuns();
        EXPECT_EQ(c.pieces, PiecesOfLine(model, c.line));
    }
}

// A measure of 8 pixels a character, but 17 for a 'W' and none for a '.', a glyph the toolkit
// might find without width; it counts the characters it was given.
struct CountingMeasure
{
    int operator()(const wxString& text) const
    {
        int width = 0;
        for (wxUniChar c : text)
            width += c == '.' ? 0 : c == 'W' ? 17 : 8;
        miMeasured += static_cast<int>(text.length());
        return width;
    }
    mutable int miMeasured = 0;
};

// The text of a piece is cut at its next mark and to a start that reaches the room as the
// measure finds it: no shorter, and no longer than twice the shortest that does or the room's
// characters of the given width and one. Never more characters than the room has pixels are
// read or measured, whatever the piece holds: what is measured is at most three times what is
// given, and what is given at most the room.
TEST(StyledLine, TheShownTextOfAPieceReachesTheRoomOrTheNextMark)
{
    const std::string megabyte(1 << 20, 'x');
    const struct
    {
        const char* name;
        std::string line;
        int from;
        int room;
        std::string text;  // what is given, when it is exact
        size_t shortest;   // else the fewest characters from the start that fill the room
    } cases[] = {
        {"a piece narrower than the room", "ABC", 0, 100, "ABC", 0},
        {"a piece as wide as the room", "ABCDE", 0, 40, "", 5},
        {"a piece of 1 MiB", megabyte, 0, 100, "", 13},
        {"a piece of 1 MiB in one character's room", megabyte, 0, 1, "", 1},
        {"the middle of a piece of 1 MiB", megabyte, 1 << 19, 100, "", 13},
        {"wider characters", std::string(1000, 'W'), 0, 100, "", 6},
        {"characters without width, then 1 MiB", std::string(1000, '.') + megabyte, 0, 100, std::string(100, '.'),
         0},
        {"characters without width to the line's end", std::string(5000, '.'), 0, 100, std::string(100, '.'), 0},
        {"up to a carriage return", "AB\rCD", 0, 100, "AB", 0},
        {"after a carriage return", "AB\rCD", 3, 100, "CD", 0},
        {"a carriage return first", "\rCD", 0, 100, "", 0},
        {"up to a soft hyphen", "AB\xAD" "CD", 0, 100, "AB", 0},
        {"up to a tab", "AB\tCD", 0, 100, "AB", 0},
        {"up to a C1 control", "AB\x85" "CD", 0, 100, "AB", 0},
        {"up to DEL", "AB\x7F" "CD", 0, 100, "AB", 0},
        {"1 MiB of carriage returns", std::string(1 << 20, '\r'), 0, 100, "", 0},
        {"1 MiB, a soft hyphen at its end", megabyte + "\xAD", 0, 100, "", 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestModel model(c.line + "\nHALT");
        StyledLine styled = model.ShownLine(0);
        styled.Begin();
        ASSERT_TRUE(styled.Next());
        const CountingMeasure measure;
        wxString shown;
        const int width = styled.ShownText(c.from, c.room, 8, measure, shown);
        EXPECT_LE(measure.miMeasured, 3 * std::max(static_cast<int>(shown.length()), 1));
        EXPECT_LE(static_cast<int>(shown.length()), c.room);
        EXPECT_EQ(measure(shown), width);
        const std::string text = WxToLatin1(shown);
        EXPECT_EQ(0, c.line.compare(c.from, text.size(), text)) << "the piece's start";
        if (c.shortest == 0) {
            EXPECT_EQ(c.text, text);
            continue;
        }
        EXPECT_GE(width, c.room);
        EXPECT_GE(text.size(), c.shortest);
        EXPECT_LE(text.size(), std::max<size_t>(2 * c.shortest, c.room / 8 + 1));
    }
}

TEST(StyledLine, OverlayIsRebuiltOnlyForAChangedSelection)
{
    TestModel model("A[BC]|D");
    const StyleRuns shown = model.mShownRuns;
    model.mShownRuns.mStyles.back() = 4; // a stale overlay stays while the selection does
    model.UpdateSelectionRuns();
    EXPECT_EQ(4, model.mShownRuns.mStyles.back());
    model.miSelEnd = 5;
    model.UpdateSelectionRuns();
    EXPECT_EQ(0, model.mShownRuns.mStyles.back());
    model.miSelEnd = 4;
    model.UpdateSelectionRuns();
    EXPECT_EQ(shown.mBoundaries, model.mShownRuns.mBoundaries);
    EXPECT_EQ(shown.mStyles, model.mShownRuns.mStyles);
}

} // namespace
