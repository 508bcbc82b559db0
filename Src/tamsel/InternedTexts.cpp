#include "tamsel/InternedTexts.h"

#include "framework/ByteFormat.h"

#include <functional>

namespace {
constexpr size_t kFirstSlots = 16;
} // namespace

void InternedTexts::clear()
{
    mBytes.clear();
    mStarts.assign(1, 0);
    mSlots.clear();
}

size_t InternedTexts::SlotOf(std::string_view text) const
{
    const size_t mask = mSlots.size() - 1;
    for (size_t slot = std::hash<std::string_view>()(text) & mask;; slot = (slot + 1) & mask)
        if (mSlots[slot] == 0 || (*this)[mSlots[slot] - 1] == text)
            return slot;
}

uint32_t InternedTexts::Find(std::string_view text) const
{
    if (mSlots.empty())
        return kNone;
    const uint32_t held = mSlots[SlotOf(text)];
    return held == 0 ? kNone : held - 1;
}

uint32_t InternedTexts::Intern(std::string_view text)
{
    if (4 * (size() + 1) > 3 * mSlots.size())
        Grow();
    uint32_t& slot = mSlots[SlotOf(text)];
    if (slot == 0) {
        AppendGrowing(mBytes, text);
        mStarts.push_back(static_cast<uint32_t>(mBytes.size()));
        slot = static_cast<uint32_t>(size());
    }
    return slot - 1;
}

void InternedTexts::Grow()
{
    mSlots.assign(mSlots.empty() ? kFirstSlots : 2 * mSlots.size(), 0);
    for (uint32_t number = 0; number < size(); ++number)
        mSlots[SlotOf((*this)[number])] = number + 1;
}
