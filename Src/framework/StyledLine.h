#pragma once
// Coloured runs of the source editor's text, display-free.
//
// A run list is two arrays of equal length: run k covers the text indices
// mBoundaries[k] + 1 to mBoundaries[k + 1] in mStyles[k]. The first boundary is -1
// (style 0); the last lies beyond every index (style 0) and ends the list. A run takes five
// bytes: a long text of short lines has about two runs a line.

#include "framework/CharFuncs.h"
#include "framework/MarkUp.h"

#include <algorithm>
#include <cstdint>
#include <limits>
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

// Whether the editor draws the character as a mark of one cell rather than as text: a control
// character (CR among them, which the toolkit lays out as a line break), the soft hyphen (which
// it lays out without width) and any character beyond the single-byte range. Each of the others
// takes one cell of the fixed-pitch font, so every character takes one cell and the columns hold.
inline bool IsDrawnAsMark(wxUniChar c)
{
    constexpr unsigned kSoftHyphen = 0xAD;
    const unsigned code = c.GetValue();
    return code > 0xFF || code == kSoftHyphen || CharFuncs::IsControl(code);
}

// Walks the runs of one line, piece by piece (a piece is the part of the line in one run).
// It reads the line where the whole text holds it and copies a piece only as far as it is
// asked for: what is drawn of a line costs the width shown, whatever the line's length.
struct StyledLine
{
    const wxString* mpText = nullptr; // the whole text
    int miLineStart = 0;  // text index of the line's first character
    int miLineLength = 0; // the line's characters, without its line feed
    int miPieceStart = 0; // the current piece, as indices within the line
    int miPieceEnd = 0;
    int miRun = -1;
    const StyleRuns* mpRuns = nullptr;

    StyledLine(const wxString& text, int lineStart, int lineLength, const StyleRuns& runs);
    // Positions the walk before the run that holds the line start.
    void Begin();
    // Moves to the next piece; false when the line is done.
    bool Next();
    int Style() const { return mpRuns->mStyles[miRun]; }
    // The piece's characters, cut at the line's end.
    int PieceLength() const;
    // The piece's count characters from index from; all the rest when it has no more.
    wxString PieceText(int from = 0, int count = std::numeric_limits<int>::max()) const;

    // The piece's character at index i (below PieceLength()).
    wxUniChar PieceChar(int i) const { return (*mpText)[miLineStart + miPieceStart + i]; }

    // The piece's characters from index from (within the piece) up to the next one drawn as a
    // mark (IsDrawnAsMark), as far as they can show in room pixels (room > 0), as measure (a
    // text's width in pixels) finds them: a start of room / charWidth + 1 characters, enough
    // when no character is narrower than charWidth, doubled while it is narrower than room.
    // Every character drawn as text takes at least a pixel, so no more than room of them are
    // ever read or measured, however long the piece and whatever it holds. Gives the width of
    // the text it puts into shown ("" when the character at from is a mark).
    template <class Measure>
    int ShownText(int from, int room, int charWidth, const Measure& measure, wxString& shown) const
    {
        const int most = std::min(PieceLength() - from, std::max(room, 1));
        int length = 0;
        while (length < most && !IsDrawnAsMark(PieceChar(from + length)))
            ++length;
        int count = std::min(length, room / std::max(charWidth, 1) + 1);
        for (;;) {
            shown = PieceText(from, count);
            const int width = measure(shown);
            if (width >= room || count == length)
                return width;
            count = count > length / 2 ? length : 2 * count;
        }
    }
};
