#include "tamsel/LineMessages.h"

#include <algorithm>

void LineMessages::clear()
{
    mnLines = 0;
    mFaults.clear();
    mMessages.clear();
}

void LineMessages::push_back(std::string_view message)
{
    if (!message.empty())
        mFaults.push_back({static_cast<uint32_t>(mnLines), mMessages.Intern(message)});
    ++mnLines;
}

std::string_view LineMessages::operator[](size_t line) const
{
    const auto found = std::lower_bound(mFaults.begin(), mFaults.end(), line,
                                        [](const Record& fault, size_t n) { return fault.mnLine < n; });
    return found != mFaults.end() && found->mnLine == line ? mMessages[found->mnMessage] : std::string_view();
}

LineMessages::Fault LineMessages::FaultAt(size_t n) const
{
    return {mFaults[n].mnLine, mMessages[mFaults[n].mnMessage]};
}
