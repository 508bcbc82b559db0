#pragma once
// The messages of an assembler run, one per source line, most of them empty. Only the lines
// that have a message take room, so a long program without faults costs nothing here.

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class LineMessages
{
public:
    using Fault = std::pair<size_t, std::string>; // line (from 0), message

    size_t size() const { return mnLines; }
    bool empty() const { return mnLines == 0; }
    void clear()
    {
        mnLines = 0;
        mFaults.clear();
    }
    // Adds the next line's message ("" for none).
    void push_back(const std::string& message)
    {
        if (!message.empty())
            mFaults.emplace_back(mnLines, message);
        ++mnLines;
    }
    // The message of a line; "" for a line without one.
    const std::string& operator[](size_t line) const
    {
        static const std::string kNone;
        const auto found = std::lower_bound(mFaults.begin(), mFaults.end(), line,
                                            [](const Fault& fault, size_t n) { return fault.first < n; });
        return found != mFaults.end() && found->first == line ? found->second : kNone;
    }
    // The lines that have a message, in order.
    const std::vector<Fault>& Faults() const { return mFaults; }

private:
    size_t mnLines = 0;
    std::vector<Fault> mFaults;
};
