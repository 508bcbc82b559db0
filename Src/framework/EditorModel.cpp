/*
 * Holds the editor's text in one wxString and keeps a line table of -1, each line-feed index and
 * the text length, which the caret, selection and drawing methods index into. Each edit changes
 * mText, rebuilds the line table, shifts the marks, moves the caret and recolours, in that order.
 * Colouring turns the text into Latin-1 bytes for the MarkUp engine and keeps the resulting runs;
 * UpdateSelectionRuns overlays the selection on a copy of them. OnKey and RunCommand map input
 * onto these methods and reach the window only through the View* hooks.
 */
#include "framework/EditorModel.h"

#include "framework/CharFuncs.h"
#include "framework/ExactRoom.h"
#include "framework/MarkUp.h"

#include <algorithm>

namespace {
// Word selection reaches at most this far from the clicked character on either side.
constexpr int kWordReach = 20;
// Tab stops fall every four columns, counted from the line's first character.
constexpr int kTabWidth = 4;

// Keys enter only a line feed, printable ASCII and the printable upper half of Latin-1:
// anything else (controls, a character beyond Latin-1) would corrupt the program text.
bool IsInsertable(int code)
{
    return (code >= 32 && code <= 126) || (code >= 160 && code <= 255);
}

// A character counts as part of a word when CharFuncs::IsIdentifier accepts it as a one-character
// string.
bool IsWordChar(wxUniChar ch)
{
    return CharFuncs::IsIdentifier(wxString(ch));
}
} // namespace

// The model starts on one line, "HALT", with the table {-1, 4}, while mbEmpty stays true until the
// first Reparse.
EditorModel::EditorModel() : mText("HALT")
{
    mLineStarts = {-1, TextLength()};
}

// ---------------------------------------------------------------------------------
// Text and lines

void EditorModel::Reparse()
{
    // The line table comes first because ApplyMarkUp and the caret clamp both rely on it being
    // current.
    RebuildLines();
    mbEmpty = mLineStarts.size() < 2;
    ApplyMarkUp();
    ClearSelection();
    // The text may have been replaced by a shorter one: the caret stays, within it.
    if (miCaret >= 1)
        LocateCaret(std::min(miCaret, TextLength() + 1));
    ViewRepaint();
}

void EditorModel::EnsureParsed()
{
    if (mbParsed)
        return;
    // Colouring is forced on so that ApplyMarkUp sets mbParsed; the page's own setting is then
    // restored.
    const bool markUpOn = mbMarkUpOn;
    mbMarkUpOn = true;
    Reparse();
    mbMarkUpOn = markUpOn;
}

void EditorModel::RebuildLines()
{
    using Traits = std::char_traits<wxStringCharType>;
    const wxStringCharType* const text = mText.wx_str();
    // For "a\nb" (length 3) the table becomes {-1, 1, 3}, which is two lines.
    const int length = TextLength();
    // Calls found(i) for each line feed, at its index.
    const auto forEachLineFeed = [text, length](const auto& found) {
        for (const wxStringCharType* at = Traits::find(text, length, '\n'); at;
             at = Traits::find(at + 1, text + length - (at + 1), '\n'))
            found(static_cast<int>(at - text));
    };
    // The table takes exactly its room: a long text of short lines has many of them.
    size_t lineFeeds = 0;
    // The first pass only counts line feeds, so the reserve below is exact.
    forEachLineFeed([&lineFeeds](int) { ++lineFeeds; });
    ClearWithRoomFor(mLineStarts, lineFeeds + 2);
    mLineStarts.push_back(-1);
    forEachLineFeed([this](int i) { mLineStarts.push_back(i); });
    mLineStarts.push_back(length);
    ViewLinesChanged();
}

wxString EditorModel::LineText(int line) const
{
    if (line < 0 || line >= LineCount())
        return wxString();
    const int from = mLineStarts[line] + 1;
    const int to = std::min(mLineStarts[line + 1], TextLength());
    return from < to ? mText.Mid(from, to - from) : wxString();
}

wxString EditorModel::GetLineMessage(int line) const
{
    return mpMarkUp ? mpMarkUp->GetLineMessage(line) : wxString();
}

void EditorModel::NotifyTextChanged()
{
    // Comparing against the last notified copy stops repeated calls from notifying the parent
    // again when nothing changed.
    if (mText == mLastNotifiedText)
        return;
    mLastNotifiedText = mText;
    ViewNotifyParent();
}

// ---------------------------------------------------------------------------------
// Colouring

std::string EditorModel::MarkUpBytes(const wxString& text) const
{
    std::string bytes = WxToLatin1(text);
    // Without an engine, or with colouring off, the bytes are handed back uncoloured.
    if (!mbMarkUpOn || !mpMarkUp)
        return bytes;
    // The first pass collects the labels and symbols that the second one reads.
    mpMarkUp->MarkUpBytes(0, bytes);
    return mpMarkUp->MarkUpBytes(1, bytes);
}

void EditorModel::ApplyMarkUp()
{
    // The shown runs and the selection they reflect are reset, so that the next
    // UpdateSelectionRuns lays the selection over the new runs.
    mShownRuns = StyleRuns();
    miRunSelStart = miRunSelEnd = -1;
    mPristineRuns.FromMarkUp(MarkUpBytes(mText));
    if (mbMarkUpOn)
        mbParsed = true;
}

void EditorModel::UpdateSelectionRuns()
{
    // A selection that is already overlaid is not laid again.
    if (miSelStart == miRunSelStart && miSelEnd == miRunSelEnd)
        return;
    miRunSelStart = miSelStart;
    miRunSelEnd = miSelEnd;
    if (miSelStart >= miSelEnd) {
        mShownRuns = StyleRuns();
        return;
    }
    mShownRuns = mPristineRuns;
    // The overlay takes text indices, so the selection's positions are converted: start - 1 to end
    // - 2.
    mShownRuns.OverlaySelection(miSelStart - 1, miSelEnd - 2);
}

// ---------------------------------------------------------------------------------
// Caret

int EditorModel::LineOfPos(int pos) const
{
    const auto next = std::lower_bound(mLineStarts.begin() + 1, mLineStarts.end(), pos - 1);
    const int line = static_cast<int>(next - mLineStarts.begin()) - 1;
    return std::clamp(line, 0, LineCount() - 1);
}

void EditorModel::LocateCaret(int pos)
{
    miCaret = pos;
    miCaretLine = LineOfPos(pos);
    // At a line start the column is 2, since position 1 minus the entry -1 gives 2.
    miColumn = pos - mLineStarts[miCaretLine];
    miCaretX = miColumn * miCharWidth;
}

void EditorModel::NormaliseCaret()
{
    // A table whose last entry is not the text length is stale, so it is rebuilt before the caret
    // is checked against it.
    if (mLineStarts.size() < 2 || mLineStarts.back() != TextLength())
        RebuildLines();
    if (miCaret < 1 || miCaret > TextLength() + 1 || miCaretLine < 0 || miCaretLine >= LineCount())
        LocateCaret(std::clamp(miCaret, 1, TextLength() + 1));
}

void EditorModel::SetCaret(int pos)
{
    LocateCaret(std::clamp(pos, 1, TextLength() + 1));
    mbNeedsRefresh = true;
    ViewShowLine(miCaretLine);
}

void EditorModel::SetCaretPos(int pos, bool extend)
{
    // Moving left at position 1 or right past the end is ignored, which keeps the caret and the
    // selection unchanged.
    if (pos < 1 || pos > TextLength() + 1)
        return;
    if (extend)
        ExtendSelectionTo(pos, pos);
    else
        ClearSelection();
    SetCaret(pos);
}

int EditorModel::ColumnAtX(int x, int line) const
{
    // Columns below 2 would stand before the line's start (before the text, on line 0).
    return std::clamp(x / std::max(miCharWidth, 1), 2, LineLength(line) + 2);
}

int EditorModel::PosFromCaretX()
{
    const int line = std::clamp(miCaretLine, 0, LineCount() - 1);
    const int column = ColumnAtX(miCaretX, line);
    // Only the x is snapped to the column grid; miColumn keeps the goal column.
    miCaretX = column * miCharWidth;
    return mLineStarts[line] + column;
}

void EditorModel::PlaceCaret(int line, bool extend)
{
    // The caret is set directly, not through LocateCaret, so miColumn keeps the goal column from
    // earlier moves.
    miCaretLine = std::clamp(line, 0, LineCount() - 1);
    const int pos = PosFromCaretX();
    if (extend)
        ExtendSelectionTo(pos, pos);
    else
        ClearSelection();
    miCaret = pos;
    ViewCaretPlaced(miCaretLine);
    UpdateSelectionRuns();
    ViewRepaint();
}

int EditorModel::LineEdgePos(int dir) const
{
    return dir < 0 ? mLineStarts[miCaretLine] + 2 : mLineStarts[miCaretLine + 1] + 1;
}

void EditorModel::MoveLines(int n, bool extend)
{
    NormaliseCaret();
    const int target = miCaretLine + n;
    // A move past the first or last line does nothing, not even a refresh.
    if (target < 0 || target >= LineCount())
        return;
    // The goal column survives shorter lines on the way.
    miCaretX = miColumn * miCharWidth;
    PlaceCaret(target, extend);
    mbNeedsRefresh = true;
}

void EditorModel::ScrollLines(int n, bool extend)
{
    // Clamping lets a page move or a jump to either end land on the first or last line instead of
    // being ignored.
    const int target = std::clamp(miCaretLine + n, 0, LineCount() - 1);
    MoveLines(target - miCaretLine, extend);
}

int EditorModel::PageLines() const
{
    // With the base class's client height of 0, a page is zero lines long.
    return ViewClientHeight() / std::max(miCharHeight, 1);
}

// ---------------------------------------------------------------------------------
// Selection

void EditorModel::SelectAll()
{
    miCaret = 1;
    miSelStart = 1;
    miSelEnd = TextLength() + 1;
    SetCaret(1);
}

bool EditorModel::ExtendSelectionTo(int a, int b)
{
    const int oldStart = miSelStart;
    const int oldEnd = miSelEnd;
    // Without a selection, the new one spans the caret and the target; with one, only the end the
    // caret sits on moves.
    if (!HasSelection()) {
        miSelStart = std::min(a, miCaret);
        miSelEnd = std::max(b, miCaret);
    } else if (miCaret == miSelStart) {
        miSelStart = a;
    } else {
        miSelEnd = b;
    }
    // Example: caret 5 and selection (5, 8); extending to 3 moves the end, giving (5, 3), which
    // the swap turns into (3, 5).
    if (miSelEnd < miSelStart)
        std::swap(miSelStart, miSelEnd);
    const bool changed = miSelStart != oldStart || miSelEnd != oldEnd;
    mbNeedsRefresh = mbNeedsRefresh || changed;
    return changed;
}

bool EditorModel::SetSelection(int a, int b)
{
    const bool changed = a != miSelStart || b != miSelEnd;
    miSelStart = a;
    miSelEnd = b;
    mbNeedsRefresh = mbNeedsRefresh || changed;
    return changed;
}

void EditorModel::SelectTo(int x, int line)
{
    NormaliseCaret();
    if (line < 0 || line >= LineCount())
        return;
    const int pos = mLineStarts[line] + ColumnAtX(x, line);
    // The selection always spans from the caret to the dragged position, and the view is redrawn
    // only when the selection changed.
    if (SetSelection(std::min(pos, miCaret), std::max(pos, miCaret))) {
        UpdateSelectionRuns();
        ViewRepaint();
    }
}

void EditorModel::SelectWord()
{
    NormaliseCaret();
    const int pos = PosFromCaretX();
    const int oldStart = miSelStart;
    const int oldEnd = miSelEnd;
    ClearSelection();
    const int length = TextLength();
    const int clicked = pos - 1;
    // A click at or past the text's end leaves just the cleared selection and does not repaint.
    if (clicked >= length)
        return;
    const bool wordClass = IsWordChar(mText[clicked]);
    // A line feed ends a word whichever class it falls in.
    auto sameClass = [&](int i) { return mText[i] != '\n' && IsWordChar(mText[i]) == wordClass; };
    // end is a position (the selection's end), start a text index (its first character).
    int end = pos;
    // For "ab cd" clicked before 'b' (position 2): end grows past 'b' to 3, start falls back to
    // index 0, and the selection becomes (1, 3), which is "ab".
    while (end < std::min(pos + kWordReach, length + 1) && sameClass(end - 1))
        ++end;
    int start = clicked;
    while (start > std::max(pos - kWordReach, 0) && sameClass(start - 1))
        --start;
    ExtendSelectionTo(start + 1, end);
    if (miSelStart != oldStart || miSelEnd != oldEnd) {
        mbNeedsRefresh = true;
        UpdateSelectionRuns();
        ViewRepaint();
    }
}

wxString EditorModel::SelectedText() const
{
    const int from = std::clamp(miSelStart, 1, TextLength() + 1);
    const int to = std::clamp(miSelEnd, 1, TextLength() + 1);
    return from < to ? mText.Mid(from - 1, to - from) : wxString();
}

// ---------------------------------------------------------------------------------
// Editing

void EditorModel::InsertText(const wxString& s)
{
    NormaliseCaret();
    // Typing over a selection replaces it.
    if (HasSelection())
        DeleteSelectionOrChar();
    const int at = miCaret - 1;
    const int length = static_cast<int>(s.length());
    mText.insert(at, s);
    RebuildLines();
    // Marks are shifted after the table rebuild, by the inserted length, from the text index of
    // the insertion on.
    ShiftMarks(at, length);
    SetCaret(miCaret + length);
    ApplyMarkUp();
    NotifyTextChanged();
}

void EditorModel::InsertChar(int key)
{
    InsertText(key == '\r' ? wxString('\n') : wxString(wxUniChar(key)));
    // Equal ends leave the model with no selection, at the caret.
    miSelStart = miSelEnd = miCaret;
}

void EditorModel::DeleteSelectionOrChar()
{
    NormaliseCaret();
    const int limit = TextLength() + 1;
    int start = miCaret;
    // Without a selection the character after the caret goes; at the text's end the span is empty
    // and nothing is deleted.
    int end = miCaret + 1;
    if (HasSelection()) {
        start = miSelStart;
        end = miSelEnd;
    }
    start = std::clamp(start, 1, limit);
    end = std::clamp(end, start, limit);
    mText.erase(start - 1, end - start);
    // A negative delta removes the marks that lay inside the erased stretch.
    ShiftMarks(start - 1, start - end);
    miSelStart = miSelEnd = miCaret = start;
    // Recolouring and notifying the parent are left to the caller.
    RebuildLines();
    SetCaret(miCaret);
}

void EditorModel::ShiftMarks(int pos, int delta)
{
    // Marks inside a deleted stretch fall before pos and go.
    std::vector<int> kept;
    kept.reserve(mMarks.size());
    for (int mark : mMarks) {
        if (mark >= pos) {
            // Deleting indices 4 to 6 (pos 4, delta -3) drops marks 4 and 5, turns 8 into 5 and
            // keeps 3; kept marks stay in order.
            mark += delta;
            if (mark < pos)
                continue;
        }
        kept.push_back(mark);
    }
    mMarks.swap(kept);
}

void EditorModel::InsertTab()
{
    NormaliseCaret();
    // This is the zero-based column, so at column 5 three spaces are inserted, reaching column 8;
    // at column 0 it inserts four.
    const int column = (miCaret - mLineStarts[miCaretLine] - 2) % kTabWidth;
    InsertText(wxString(' ', kTabWidth - column));
}

void EditorModel::ToggleMark(int line)
{
    if (line < 0 || line >= LineCount())
        return;
    // A mark is stored as its line's table entry, which ShiftMarks can then move with edits.
    const int entry = mLineStarts[line];
    const auto found = std::find(mMarks.begin(), mMarks.end(), entry);
    if (found == mMarks.end()) {
        mMarks.push_back(entry);
        std::sort(mMarks.begin(), mMarks.end());
    } else {
        mMarks.erase(found);
    }
    mbNeedsRefresh = true;
    ViewRepaint();
}

// ---------------------------------------------------------------------------------
// Clipboard: line feeds leave as CR LF, and a CR LF comes back as one line feed.

void EditorModel::Copy()
{
    if (!HasSelection())
        return;
    wxString text = SelectedText();
    // Copy ignores whether the clipboard accepted the text.
    text.Replace("\n", "\r\n");
    ViewPutClipboard(text);
    mbNeedsRefresh = true;
}

void EditorModel::Cut()
{
    if (!HasSelection())
        return;
    Copy();
    DeleteSelectionOrChar();
}

bool EditorModel::Paste()
{
    wxString text;
    if (!ViewGetClipboard(text))
        return false;
    // A lone CR stays as it is; only CR LF pairs become a line feed.
    text.Replace("\r\n", "\n");
    if (text.empty())
        return false;
    InsertText(text);
    return true;
}

bool EditorModel::CanPaste()
{
    wxString text;
    return ViewGetClipboard(text) && !text.empty();
}

// ---------------------------------------------------------------------------------
// Keys and commands

bool EditorModel::OnKey(const EditKeyPress& key)
{
    // The called methods set the flag; a key that moves or changes nothing returns false and skips
    // the repaint.
    mbNeedsRefresh = false;
    NormaliseCaret();
    const bool shift = key.mbShift;
    const bool ctrl = key.mbCtrl;
    const EditKey k = key.mKey;
    // Keys held with Alt do nothing.
    if (key.mbAlt) {
    } else if (ctrl && shift) {
        // Only the selections to either end of the text.
        if (k == EditKey::End) {
            // ScrollLines clamps to the last line, and the selection then extends to that line's
            // end.
            ScrollLines(LineCount(), true);
            SetCaretPos(LineEdgePos(1), true);
        } else if (k == EditKey::Home) {
            ScrollLines(-miCaretLine, true);
            SetCaretPos(LineEdgePos(-1), true);
        }
    } else if (k == EditKey::Left || k == EditKey::Right) {
        SetCaretPos(miCaret + (k == EditKey::Left ? -1 : 1), shift);
    } else if (k == EditKey::Up || k == EditKey::Down) {
        MoveLines(k == EditKey::Up ? -1 : 1, shift);
    } else if (k == EditKey::Home || k == EditKey::End) {
        const int dir = k == EditKey::Home ? -1 : 1;
        if (ctrl)
            ScrollLines(dir < 0 ? -miCaretLine : LineCount(), false);
        SetCaretPos(LineEdgePos(dir), shift);
    } else if (k == EditKey::PageUp || k == EditKey::PageDown) {
        ScrollLines(k == EditKey::PageUp ? -PageLines() : PageLines(), shift);
    } else if (shift && (k == EditKey::Delete || k == EditKey::Back || k == EditKey::Tab)) {
    } else if (k == EditKey::Delete) {
        DeleteSelectionOrChar();
        ApplyMarkUp();
    } else if (k == EditKey::Back) {
        // At the text's start nothing is deleted, not even a selection.
        if (miCaret >= 2) {
            // Stepping back one position makes the deletion take the character before the original
            // caret; a selection is deleted as a whole instead.
            --miCaret;
            DeleteSelectionOrChar();
            ApplyMarkUp();
        }
    } else if (k == EditKey::Tab) {
        InsertTab();
    } else if (ctrl && (k == EditKey::Char || k == EditKey::Enter)) {
        // Control codes 1 to 25 stand for the letters A to Y.
        const int code = k == EditKey::Enter ? '\r' : key.mChar;
        // Ctrl+Enter gives code 13, which maps to 'M', so it triggers no command.
        int letter = code >= 1 && code <= 25 ? 'A' + code - 1 : code;
        if (letter >= 'a' && letter <= 'z')
            letter += 'A' - 'a';
        if (letter == 'A')
            SelectAll();
        else if (letter == 'C')
            Copy();
        else if (letter == 'V')
            Paste();
        else if (letter == 'X') {
            Cut();
            ApplyMarkUp();
        }
    } else if (k == EditKey::Enter) {
        InsertChar('\r');
    } else if (k == EditKey::Char && IsInsertable(key.mChar)) {
        InsertChar(key.mChar);
    }
    if (!mbNeedsRefresh)
        return false;
    UpdateSelectionRuns();
    ViewRepaint();
    NotifyTextChanged();
    return true;
}

void EditorModel::RunCommand(EditCommand command)
{
    // Unlike OnKey, every command repaints and notifies the parent, whether anything changed or
    // not.
    NormaliseCaret();
    switch (command) {
    case EditCommand::Copy:
        Copy();
        // After a menu Copy the selection is dropped.
        ClearSelection();
        break;
    case EditCommand::Cut:
        Cut();
        ApplyMarkUp();
        break;
    case EditCommand::Paste:
        Paste();
        break;
    case EditCommand::Delete:
        DeleteSelectionOrChar();
        ApplyMarkUp();
        break;
    case EditCommand::SelectAll:
        SelectAll();
        break;
    }
    UpdateSelectionRuns();
    ViewRepaint();
    NotifyTextChanged();
}
