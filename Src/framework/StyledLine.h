#pragma once
// Coloured runs of the source editor's text, display-free.
//
// A run list is two arrays of equal length: run k covers the text indices
// mBoundaries[k] + 1 to mBoundaries[k + 1] in mStyles[k]. The first boundary is -1
// (style 0); the last lies beyond every index (style 0) and ends the list. A run takes five
// bytes: a long text of short lines has about two runs a line.

#include "framework/MarkUp.h"

#include <cstdint>
#include <string>
#include <vector>
#include <wx/string.h>

struct StyleRuns
{
    std::vector<int> mBoundaries;
    std::vector<uint8_t> mStyles;

    // Runs of a mark-up stream: each switch starts a run at the character it precedes,
    // counted in the text without switches. The lists take exactly the room they need.
    // The stream is single-byte, as MarkUp::MarkUpBytes gives it.
    void FromMarkUp(const std::string& markedUp);
    // Overlays the selection of text indices [first, last] (first <= last) with
    // kStyleSelection; the character after it keeps the style it had.
    void OverlaySelection(int first, int last);
    // The run that holds text index i.
    int RunAt(int i) const;
};

// Walks the runs of one line, piece by piece (a piece is the part of the line in one run).
struct StyledLine
{
    int miLineStart = 0;  // text index of the line's first character
    int miPieceStart = 0; // the current piece, as indices within the line
    int miPieceEnd = 0;
    int miRun = -1;
    wxString mText;       // the line without its line feed
    const StyleRuns* mpRuns = nullptr;

    StyledLine(const wxString& text, const StyleRuns& runs, int lineStart);
    // Positions the walk before the run that holds the line start.
    void Begin();
    // Moves to the next piece; false when the line is done.
    bool Next();
    int Style() const { return mpRuns->mStyles[miRun]; }
    wxString PieceText() const;
};
