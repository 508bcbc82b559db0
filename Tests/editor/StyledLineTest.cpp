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
    StyledLine styled(model.LineText(line), model.ShownRuns(), model.mLineStarts[line] + 1);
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
