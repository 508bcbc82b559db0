#pragma once
// The messages of an assembler run, one per source line, most of them empty. Only the lines
// that have a message take room, eight bytes each, and each different message is held once:
// a long program of faulty lines repeats a few messages many times.

#include "tamsel/InternedTexts.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>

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
    // The lines that have a message, in order.
    size_t FaultCount() const { return mFaults.size(); }
    Fault FaultAt(size_t n) const;

private:
    struct Record
    {
        uint32_t mnLine;
        uint32_t mnMessage; // in mMessages
    };

    size_t mnLines = 0;
    std::deque<Record> mFaults; // grows without moving what it holds
    InternedTexts mMessages;
};
