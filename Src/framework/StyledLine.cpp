#include "framework/StyledLine.h"

#include "framework/ExactRoom.h"

#include <algorithm>
#include <cstring>

namespace {
// Beyond every index of the text, so that the last run never ends inside it.
constexpr int kEndMargin = 10000;
} // namespace

void StyleRuns::FromMarkUp(const std::string& markedUp)
{
    const int length = static_cast<int>(markedUp.size());
    // Calls found(i) for each switch, at its index: a switch character followed by a style's
    // digit (another one is text).
    const auto forEachSwitch = [&markedUp, length](const auto& found) {
        const char* const text = markedUp.data();
        const char switchChar = static_cast<char>(kMarkUpSwitch);
        for (const char* at = length > 1 ? static_cast<const char*>(std::memchr(text, switchChar, length - 1)) : nullptr;
             at; at = static_cast<const char*>(std::memchr(at + 1, switchChar, text + length - 1 - (at + 1)))) {
            if (at[1] >= '0' && at[1] <= '5')
                found(static_cast<int>(at - text));
        }
    };
    // The lists take exactly their room.
    size_t runs = 2;
    forEachSwitch([&runs](int) { ++runs; });
    ClearWithRoomFor(mBoundaries, runs);
    ClearWithRoomFor(mStyles, runs);
    mBoundaries.push_back(-1);
    mStyles.push_back(kStyleNormal);
    int removed = 1; // the switches seen so far, plus one: the boundary is the character before
    forEachSwitch([&](int i) {
        mBoundaries.push_back(i - removed);
        mStyles.push_back(static_cast<uint8_t>(markedUp[i + 1] - '0'));
        removed += 2;
    });
    mBoundaries.push_back(length + kEndMargin);
    mStyles.push_back(kStyleNormal);
}

int StyleRuns::RunAt(int i) const
{
    // The first boundary at or after i ends the run that holds it.
    const auto end = std::lower_bound(mBoundaries.begin() + 1, mBoundaries.end() - 1, i);
    return static_cast<int>(end - mBoundaries.begin()) - 1;
}

void StyleRuns::OverlaySelection(int first, int last)
{
    // The boundaries before the first selected and before the first unselected character.
    const int s = std::max(first - 1, -1);
    const int e = last;
    if (e <= s)
        return;
    const int k = static_cast<int>(
        std::upper_bound(mBoundaries.begin() + 1, mBoundaries.end() - 1, s) - mBoundaries.begin());
    // Runs that start inside the selection are covered by it; the last of them goes on after it.
    int stop = k;
    while (stop < static_cast<int>(mBoundaries.size()) - 1 && mBoundaries[stop] <= e)
        ++stop;
    const uint8_t resume = mStyles[stop - 1];
    mBoundaries.erase(mBoundaries.begin() + k, mBoundaries.begin() + stop);
    mStyles.erase(mStyles.begin() + k, mStyles.begin() + stop);
    mBoundaries.insert(mBoundaries.begin() + k, {s, e});
    mStyles.insert(mStyles.begin() + k, {static_cast<uint8_t>(kStyleSelection), resume});
}

StyledLine::StyledLine(const wxString& text, int lineStart, int lineLength, const StyleRuns& runs)
    : mpText(&text), miLineStart(lineStart), miLineLength(lineLength), mpRuns(&runs)
{
}

void StyledLine::Begin()
{
    miPieceStart = miPieceEnd = 0;
    miRun = mpRuns->RunAt(miLineStart) - 1;
}

bool StyledLine::Next()
{
    const int runs = static_cast<int>(mpRuns->mBoundaries.size());
    if (miRun >= runs - 2 || miPieceEnd >= miLineLength)
        return false;
    ++miRun;
    miPieceStart = miPieceEnd;
    miPieceEnd = std::max(miPieceStart, mpRuns->mBoundaries[miRun + 1] - miLineStart + 1);
    return true;
}

int StyledLine::PieceLength() const
{
    return std::max(std::min(miPieceEnd, miLineLength) - miPieceStart, 0);
}

wxString StyledLine::PieceText(int from, int count) const
{
    from = std::clamp(from, 0, PieceLength());
    const int length = std::min(PieceLength() - from, std::max(count, 0));
    return length > 0 ? mpText->Mid(miLineStart + miPieceStart + from, length) : wxString();
}
