/*
 * Appends entries and keeps the first and last entry index for each interned name number, so Find
 * answers with one intern look-up.
 */
#include "tamsel/NameTable.h"

void NameTable::clear()
{
    mEntries.clear();
    mNames.clear();
    mNameEntries.clear();
}

void NameTable::Add(std::string_view name, int line, int value)
{
    const int entry = static_cast<int>(mEntries.size());
    const uint32_t number = mNames.Intern(name);
    // A number equal to the count of names so far marks the name's first entry; clear empties all
    // three lists so that they stay in step.
    if (number == mNameEntries.size())
        mNameEntries.push_back({entry, entry});
    else
        mNameEntries[number].miLast = entry;
    mEntries.push_back({number, line, value});
}

const NameTable::Entries* NameTable::Find(std::string_view name) const
{
    const uint32_t number = mNames.Find(name);
    return number == InternedTexts::kNone ? nullptr : &mNameEntries[number];
}
