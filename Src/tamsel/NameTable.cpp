#include "tamsel/NameTable.h"

namespace {

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

// FNV-1a over the lower-case text.
size_t FoldedHash(std::string_view text)
{
    uint32_t hash = 2166136261u;
    for (char c : text)
        hash = (hash ^ static_cast<unsigned char>(LowerAscii(c))) * 16777619u;
    return hash;
}

} // namespace

void NameTable::clear()
{
    mEntries.clear();
    mNames.clear();
    mNameEntries.clear();
    mFoldedSlots.clear();
}

void NameTable::Add(std::string_view name, int line, int value)
{
    const int entry = static_cast<int>(mEntries.size());
    const uint32_t number = mNames.Intern(name);
    if (number == mNameEntries.size())
        mNameEntries.push_back({entry, entry});
    else
        mNameEntries[number].miLast = entry;
    mEntries.push_back({number, line, value});
    mFoldedSlots.clear();
}

const NameTable::Entries* NameTable::Find(std::string_view name) const
{
    const uint32_t number = mNames.Find(name);
    return number == InternedTexts::kNone ? nullptr : &mNameEntries[number];
}

uint32_t NameTable::FindNameIgnoringCase(std::string_view text) const
{
    // The slot of the text's first name, or the empty slot where it would go.
    const auto slotOf = [this](std::string_view folded) -> uint32_t& {
        const size_t mask = mFoldedSlots.size() - 1;
        for (size_t slot = FoldedHash(folded) & mask;; slot = (slot + 1) & mask) {
            uint32_t& held = mFoldedSlots[slot];
            if (held == 0 || EqualIgnoringCase(mNames[held - 1], folded))
                return held;
        }
    };
    if (mFoldedSlots.empty()) {
        size_t slots = 16;
        while (slots < 2 * NameCount())
            slots *= 2;
        mFoldedSlots.assign(slots, 0);
        for (uint32_t number = 0; number < NameCount(); ++number) {
            uint32_t& slot = slotOf(mNames[number]);
            if (slot == 0)
                slot = number + 1;
        }
    }
    const uint32_t held = slotOf(text);
    return held == 0 ? InternedTexts::kNone : held - 1;
}
