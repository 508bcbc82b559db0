#include "tamsel/LineMessages.h"

#include <algorithm>

void LineMessages::clear()
{
    mnLines = 0;
    mnFaults = 0;
    mRecords.clear();
    mMessages.clear();
}

void LineMessages::push_back(std::string_view message)
{
    const uint32_t line = static_cast<uint32_t>(mnLines++);
    if (message.empty())
        return;
    ++mnFaults;
    const uint32_t number = mMessages.Intern(message);
    if (!mRecords.empty() && mRecords.back().mnLine + 1 == line &&
        (mRecords.back().mnMessage & ~kRunEnd) == number) {
        // The run goes on to this line.
        if (mRecords.back().mnMessage & kRunEnd)
            mRecords.back().mnLine = line;
        else
            mRecords.push_back({line, number | kRunEnd});
        return;
    }
    mRecords.push_back({line, number});
}

std::string_view LineMessages::operator[](size_t line) const
{
    // The first record at or after the line: the line's own, or the end of a run that
    // holds it.
    const auto found = std::lower_bound(mRecords.begin(), mRecords.end(), line,
                                        [](const Record& record, size_t n) { return record.mnLine < n; });
    if (found == mRecords.end() || (found->mnLine != line && !(found->mnMessage & kRunEnd)))
        return std::string_view();
    return mMessages[found->mnMessage & ~kRunEnd];
}

std::vector<LineMessages::Fault> LineMessages::FirstFaults(size_t most) const
{
    std::vector<Fault> faults;
    for (size_t i = 0; i < mRecords.size() && faults.size() < most; ++i) {
        const Record& record = mRecords[i];
        const std::string_view message = mMessages[record.mnMessage & ~kRunEnd];
        if (!(record.mnMessage & kRunEnd)) {
            faults.push_back({record.mnLine, message});
            continue;
        }
        // The run's lines after its first, which the record before gave.
        for (size_t line = mRecords[i - 1].mnLine + 1; line <= record.mnLine && faults.size() < most; ++line)
            faults.push_back({line, message});
    }
    return faults;
}
