#pragma once
// Texts kept once each, numbered from 0 in the order they first came: the assembler's names
// and messages, of which a long program repeats a few many times. All texts stand one after
// another in one buffer, and the look-up table holds only their numbers, so a text costs its
// bytes and about a dozen more, however many times it is given.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class InternedTexts
{
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    void clear();
    size_t size() const { return mStarts.size() - 1; }
    // The text's number: its own when it came before, else the next one.
    uint32_t Intern(std::string_view text);
    // The text's number, kNone when it never came.
    uint32_t Find(std::string_view text) const;
    std::string_view operator[](uint32_t number) const
    {
        return std::string_view(mBytes).substr(mStarts[number], mStarts[number + 1] - mStarts[number]);
    }

private:
    // The slot that holds the text's number + 1, or the empty (0) slot where it would go.
    size_t SlotOf(std::string_view text, size_t hash) const;
    void Grow();

    std::string mBytes;               // grows by a quarter at a time
    std::vector<uint32_t> mStarts{0}; // text n is mBytes[mStarts[n], mStarts[n + 1])
    std::vector<uint32_t> mSlots;     // open addressing, a power of two, at most three quarters full
    // Beside each slot, eight bits of its text's hash: most texts that are not the one looked
    // for are passed by without reading them.
    std::vector<uint8_t> mTags;
};
