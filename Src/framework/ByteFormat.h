#pragma once
// Appending to single-byte texts, for the texts that are built in bytes and cross to the
// toolkit's strings once, whole. Numbers, instead of going through a formatter per field:
// each writes what the printf conversion named beside it writes. Long texts, with little
// room to spare.

#include <cstdint>
#include <string>
#include <string_view>

// "%*lld": blanks in front up to width characters.
void AppendDecimal(std::string& out, long long value, int width = 0);
// "%0*llX": upper-case digits, zeros in front up to digits characters.
void AppendHex(std::string& out, uint64_t value, int digits = 0);

// Gives the text room for at least size characters, a quarter more than it had.
void GrowByAQuarter(std::string& out, size_t size);
// Gives a text that may grow long room for more characters, its room growing by a quarter at
// a time: doubling would leave up to as much again unused, and its move would hold the text
// three times over.
inline void MakeRoomGrowing(std::string& out, size_t more)
{
    if (out.size() + more > out.capacity())
        GrowByAQuarter(out, out.size() + more);
}
// Appends the piece to a text that may grow long (MakeRoomGrowing).
inline void AppendGrowing(std::string& out, std::string_view piece)
{
    MakeRoomGrowing(out, piece.size());
    out += piece;
}
