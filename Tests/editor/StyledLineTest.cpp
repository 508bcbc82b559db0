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

// A fixed-pitch measure of 8 pixels a character, but 17 for a control character (shown as a
// box) and none for a soft hyphen; it counts the characters it was given.
struct CountingMeasure
{
    int operator()(const wxString& text) const
    {
        int width = 0;
        for (wxUniChar c : text)
            width += c == 0xAD ? 0 : c < 0x20 ? 17 : 8;
        miMeasured += static_cast<int>(text.length());
        return width;
    }
    mutable int miMeasured = 0;
};

// A piece is cut to a start that reaches the room as the measure finds it: no shorter, and no
// longer than twice the shortest that does or the room's characters of the given width and
// one; what it measures is never more than three times what it gives. A piece narrower than
// the room is whole.
TEST(StyledLine, AShownPieceReachesTheRoomWhateverThePiecesLength)
{
    const std::string megabyte(1 << 20, 'x');
    const struct
    {
        const char* name;
        std::string line;
        int room;
        size_t shortest; // the fewest characters of the piece that fill the room; 0: the whole piece
    } cases[] = {
        {"a piece narrower than the room", "ABC", 100, 0},
        {"a piece as wide as the room", "ABCDE", 40, 5},
        {"a piece of 1 MiB", megabyte, 100, 13},
        {"a piece of 1 MiB in one character's room", megabyte, 1, 1},
        {"wider characters", std::string(1000, '\t'), 100, 6},
        {"characters that take no room, then 1 MiB", std::string(1000, '\xAD') + megabyte, 100, 1013},
        {"characters that take no room to the line's end", std::string(5000, '\xAD'), 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestModel model(c.line + "\nHALT");
        StyledLine styled = model.ShownLine(0);
        styled.Begin();
        ASSERT_TRUE(styled.Next());
        const CountingMeasure measure;
        wxString shown;
        const int width = styled.ShownPiece(c.room, 8, measure, shown);
        EXPECT_LE(measure.miMeasured, 3 * static_cast<int>(shown.length()));
        EXPECT_EQ(measure(shown), width);
        const std::string text = WxToLatin1(shown);
        EXPECT_EQ(0u, c.line.compare(0, text.size(), text)) << "the piece's start";
        if (c.shortest == 0) {
            EXPECT_EQ(c.line, text);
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
