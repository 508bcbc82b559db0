#pragma once
// The messages of an assembler run, one per source line, most of them empty. Only the lines
// that have a message take room: eight bytes for a faulty line, and as much for a whole run
// of lines with the same message; each different message is held once. A long program of
// faulty lines repeats a few messages many times.

#include "tamsel/InternedTexts.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

class LineMessages
{
public:
    struct Fault
    {
        size_t mnLine; // from 0
        std::string_view mMessage;
    };

    size_t size() const { return mnLines; }
    bool empty() const { return mnLines == 0; }
    void clear();
    // Adds the next line's message ("" for none).
    void push_back(std::string_view message);
    // The message of a line; "" for a line without one.
    std::string_view operator[](size_t line) const;
    // How many lines have a message.
    size_t FaultCount() const { return mnFaults; }
    // The first lines that have a message, at most `most` of them, in order.
    std::vector<Fault> FirstFaults(size_t most) const;

private:
    // A faulty line, or the first line of a run of lines with the same message, whose last
    // line the next record gives with kRunEnd in its message number.
    struct Record
    {
        uint32_t mnLine;
        uint32_t mnMessage; // in mMessages
    };
    static constexpr uint32_t kRunEnd = 0x80000000u;

    size_t mnLines = 0;
    size_t mnFaults = 0;
    std::deque<Record> mRecords; // grows without moving what it holds
    InternedTexts mMessages;
};
