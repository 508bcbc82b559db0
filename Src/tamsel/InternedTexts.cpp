/*
 * Interns texts in an open-addressed table that holds number + 1 in each slot, with 0 marking an
 * empty one, and keeps an eight-bit hash tag beside each slot. Intern grows the table before it
 * passes three quarters full, and Grow rebuilds it by rehashing every text from the shared buffer.
 */
#include "tamsel/InternedTexts.h"

#include "framework/ByteFormat.h"

#include <functional>

namespace {
constexpr size_t kFirstSlots = 16;

size_t TextHash(std::string_view text)
{
    return std::hash<std::string_view>()(text);
}

// The hash's top bits, which the slot's number does not take.
uint8_t Tag(size_t hash)
{
    return static_cast<uint8_t>(hash >> (8 * sizeof hash - 8));
}
} // namespace

void InternedTexts::clear()
{
    mBytes.clear();
    // Keeps the leading start of 0, so size() stays mStarts.size() - 1.
    mStarts.assign(1, 0);
    mSlots.clear();
    mTags.clear();
}

size_t InternedTexts::SlotOf(std::string_view text, size_t hash) const
{
    const size_t mask = mSlots.size() - 1;
    const uint8_t tag = Tag(hash);
    // The load limit always leaves at least one empty slot, so the probe ends.
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask)
        if (mSlots[slot] == 0 || (mTags[slot] == tag && (*this)[mSlots[slot] - 1] == text))
            return slot;
}

uint32_t InternedTexts::Find(std::string_view text) const
{
    if (mSlots.empty())
        return kNone;
    const uint32_t held = mSlots[SlotOf(text, TextHash(text))];
    return held == 0 ? kNone : held - 1;
}

uint32_t InternedTexts::Intern(std::string_view text)
{
    // Checked before the look-up, so a text already held can also cause growth. The first call
    // makes 16 slots, and the 13th text doubles them to 32 (52 > 48).
    if (4 * (size() + 1) > 3 * mSlots.size())
        Grow();
    const size_t hash = TextHash(text);
    const size_t slot = SlotOf(text, hash);
    if (mSlots[slot] == 0) {
        AppendGrowing(mBytes, text);
        mStarts.push_back(static_cast<uint32_t>(mBytes.size()));
        mSlots[slot] = static_cast<uint32_t>(size());
        mTags[slot] = Tag(hash);
    }
    return mSlots[slot] - 1;
}

void InternedTexts::Grow()
{
    const size_t slots = mSlots.empty() ? kFirstSlots : 2 * mSlots.size();
    mSlots.assign(slots, 0);
    mTags.assign(slots, 0);
    for (uint32_t number = 0; number < size(); ++number) {
        const std::string_view text = (*this)[number];
        const size_t hash = TextHash(text);
        const size_t slot = SlotOf(text, hash);
        mSlots[slot] = number + 1;
        mTags[slot] = Tag(hash);
    }
}
