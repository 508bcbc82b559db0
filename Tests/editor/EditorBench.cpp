// Per-key work of the source editor on a 10,000-line program: a typed character
// re-builds the line table, re-marks the whole text through a trivial engine (both
// passes), re-builds the runs and compares the text for the change notice.
#include "framework/EditorModel.h"
#include "framework/MarkUp.h"
#include "framework/StyledLine.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kLines = 10000;

// Marks the first word of every line as a token: one linear pass, like the assembler's
// stream but without its parsing.
class FirstWordMarkUp : public MarkUp
{
public:
    wxString MarkUpText(int /*pass*/, const wxString& text) override
    {
        const wxString on = wxString(wxUniChar(kMarkUpSwitch)) + "2";
        const wxString off = wxString(wxUniChar(kMarkUpSwitch)) + "0";
        wxString out;
        out.reserve(text.length() + text.length() / 5);
        bool lineStart = true;
        bool inWord = false;
        for (wxUniChar c : text) {
            if (lineStart && c != ' ' && c != '\n') {
                out += on;
                inWord = true;
            }
            lineStart = c == '\n';
            if (inWord && (c == ' ' || c == '\n')) {
                out += off;
                inWord = false;
            }
            out += c;
        }
        return out;
    }
};

wxString Program()
{
    wxString text;
    for (int i = 0; i < kLines; ++i)
        text += wxString::Format("$L%d LOAD A, 0x%02X   // line %d\n", i, i & 0xFF, i);
    return text;
}

void PlaceInMiddle(EditorModel& model)
{
    model.Reparse();
    model.miCaretX = 6 * model.miCharWidth;
    model.PlaceCaret(kLines / 2, false);
}

void BM_TypeCharacter(benchmark::State& state)
{
    FirstWordMarkUp engine;
    EditorModel model;
    model.mpMarkUp = &engine;
    model.mText = Program();
    PlaceInMiddle(model);
    EditKeyPress key;
    key.mKey = EditKey::Char;
    key.mChar = 'x';
    for (auto _ : state)
        benchmark::DoNotOptimize(model.OnKey(key));
    state.counters["lines"] = model.LineCount();
}
BENCHMARK(BM_TypeCharacter)->Unit(benchmark::kMillisecond);

void BM_TypeCharacterMarkUpOff(benchmark::State& state)
{
    EditorModel model;
    model.mbMarkUpOn = false;
    model.mText = Program();
    PlaceInMiddle(model);
    EditKeyPress key;
    key.mKey = EditKey::Char;
    key.mChar = 'x';
    for (auto _ : state)
        benchmark::DoNotOptimize(model.OnKey(key));
}
BENCHMARK(BM_TypeCharacterMarkUpOff)->Unit(benchmark::kMillisecond);

// What one repaint asks of the model: the pieces of a window's worth of lines.
void BM_PiecesOfVisibleLines(benchmark::State& state)
{
    FirstWordMarkUp engine;
    EditorModel model;
    model.mpMarkUp = &engine;
    model.mText = Program();
    PlaceInMiddle(model);
    model.SelectAll();
    model.UpdateSelectionRuns();
    model.ClearSelection();
    model.UpdateSelectionRuns();
    for (auto _ : state) {
        int pieces = 0;
        for (int line = kLines - 50; line < kLines; ++line) {
            StyledLine styled = model.ShownLine(line);
            styled.Begin();
            while (styled.Next())
                pieces += static_cast<int>(styled.PieceText().length());
        }
        benchmark::DoNotOptimize(pieces);
    }
}
BENCHMARK(BM_PiecesOfVisibleLines)->Unit(benchmark::kMicrosecond);

// Selecting the whole program overlays the selection on every run at once.
void BM_SelectAllOverlay(benchmark::State& state)
{
    FirstWordMarkUp engine;
    EditorModel model;
    model.mpMarkUp = &engine;
    model.mText = Program();
    PlaceInMiddle(model);
    for (auto _ : state) {
        model.SelectAll();
        model.UpdateSelectionRuns();
        model.ClearSelection();
        model.UpdateSelectionRuns();
    }
}
BENCHMARK(BM_SelectAllOverlay)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
