#pragma once
// The source editor's text model, display-free: the text and its line table, the caret
// and the selection, editing, the key table, the clipboard conversions and the colour
// runs. `ExtEditCtrl` derives from it and only draws it and feeds it events; what the
// model needs of its window it asks through the View* hooks, which do nothing here.
//
// Positions count from 1: position p stands before text index p - 1, so they run from 1
// to the text length + 1. A selection (miSelStart, miSelEnd) covers the text indices
// miSelStart - 1 to miSelEnd - 2; equal ends (or -1 for both) mean none.

#include "framework/StyledLine.h"

#include <vector>
#include <wx/string.h>

class MarkUp;

// A key as the editor sees it: a character (mChar) or one of the named keys.
enum class EditKey { Char, Left, Right, Up, Down, Home, End, PageUp, PageDown,
                     Delete, Back, Tab, Enter, Escape, Other };

struct EditKeyPress
{
    EditKey mKey = EditKey::Other;
    int mChar = 0; // the character's code for EditKey::Char (any Unicode value)
    bool mbShift = false;
    bool mbCtrl = false;
    bool mbAlt = false;
};

// The pop-up menu's commands.
enum class EditCommand { Cut, Copy, Paste, Delete, SelectAll };

class EditorModel
{
public:
    EditorModel();
    virtual ~EditorModel() = default;

    // Text and lines.
    void Reparse();
    // Colours the text with the engine unless the engine ran on it since the page last
    // cleared mbParsed, whether typing runs the engine or not.
    void EnsureParsed();
    void RebuildLines();
    int LineCount() const { return static_cast<int>(mLineStarts.size()) - 1; }
    int LineLength(int line) const { return mLineStarts[line + 1] - mLineStarts[line] - 1; }
    wxString LineText(int line) const;
    wxString GetLineMessage(int line) const;
    void NotifyTextChanged();

    // Colouring.
    std::string MarkUpBytes(const wxString& text) const;
    void ApplyMarkUp();
    void UpdateSelectionRuns();

    // Caret.
    void SetCaret(int pos);
    void SetCaretPos(int pos, bool extend);
    int PosFromCaretX();
    void PlaceCaret(int line, bool extend);
    int LineEdgePos(int dir) const;
    void MoveLines(int n, bool extend);
    void ScrollLines(int n, bool extend);
    int PageLines() const;

    // Selection.
    bool HasSelection() const { return miSelStart != miSelEnd; }
    void ClearSelection() { miSelStart = miSelEnd = -1; }
    void SelectAll();
    bool ExtendSelectionTo(int a, int b);
    bool SetSelection(int a, int b);
    void SelectTo(int x, int line);
    void SelectWord();
    wxString SelectedText() const;

    // Editing.
    void InsertText(const wxString& s);
    void InsertChar(int key);
    void DeleteSelectionOrChar();
    void ShiftMarks(int pos, int delta);
    void InsertTab();
    void ToggleMark(int line);

    // Clipboard.
    void Copy();
    void Cut();
    bool Paste();
    bool CanPaste(); // the clipboard offers non-empty text

    // The key table; true when the key moved the caret or changed the selection or
    // the text (then the runs are updated, the view repainted and the parent notified).
    bool OnKey(const EditKeyPress& key);
    // A pop-up menu command, with its repaint and notification.
    void RunCommand(EditCommand command);

    // The caret column of an x in the text area, from 2 (the line start) to the line's
    // length + 2 (its end).
    int ColumnAtX(int x, int line) const;

    // What is drawn: the last colouring's runs, with the selection overlaid while there is one.
    const StyleRuns& ShownRuns() const { return miRunSelStart < miRunSelEnd ? mShownRuns : mPristineRuns; }
    // The pieces of a line (0 to LineCount() - 1) as drawn, read in place.
    StyledLine ShownLine(int line) const
    {
        return StyledLine(mText, mLineStarts[line] + 1, LineLength(line), ShownRuns());
    }

    StyleRuns mPristineRuns;   // the runs of the whole text from the last colouring
    StyleRuns mShownRuns;      // while there is a selection, the same with it overlaid
    int miRunSelStart = -1;    // the selection that the shown runs reflect
    int miRunSelEnd = -1;
    wxString mText;            // lines separated by a line feed
    wxString mLastNotifiedText;
    std::vector<int> mLineStarts; // -1, the index of every line feed, the text length
    std::vector<int> mMarks;      // marked lines, as their mLineStarts entries, in order
    bool mbEmpty = true;          // shows "No Instructions" until the first reparse
    bool mbNeedsRefresh = false;
    bool mbGreyLook = false;
    int miCaretLine = -1;
    int miColumn = 0;          // the caret's goal column: 2 at a line start
    int miCaretX = 0;          // the caret's x: miColumn * miCharWidth once placed
    int miSelStart = -1;
    int miSelEnd = -1;
    int miCaret = -1;
    int miCharWidth = 8;
    int miCharHeight = 15;
    bool mbMarkUpOn = true;    // run the engine when colouring
    bool mbParsed = true;      // the engine ran on the text since the page last cleared it
    MarkUp* mpMarkUp = nullptr;

protected:
    // What the model asks of its window.
    virtual void ViewLinesChanged() {}          // the line count may have changed
    virtual void ViewShowLine(int /*line*/) {}  // scroll the line into view
    virtual void ViewCaretPlaced(int /*line*/) {} // a click or line move placed the caret
    virtual int ViewClientHeight() const { return 0; }
    virtual void ViewRepaint() {}               // repaint everything, erasing
    virtual void ViewNotifyParent() {}          // the text changed since the last notice
    virtual bool ViewPutClipboard(const wxString& /*text*/) { return false; }
    virtual bool ViewGetClipboard(wxString& /*text*/) { return false; }

private:
    int TextLength() const { return static_cast<int>(mText.length()); }
    int LineOfPos(int pos) const;
    // Places the caret's line, column and x without scrolling or refresh.
    void LocateCaret(int pos);
    // Before the first click the caret is -1 and a stale one can lie beyond the text:
    // every edit works on a caret within the text.
    void NormaliseCaret();
};
