/*
 * Keeps the first and the latest position added for each name, so that a name's duplicates are
 * found with one hash look-up.
 */
#include "tamsel/NameIndex.h"

void NameIndex::Clear()
{
    mEntries.clear();
}

void NameIndex::Add(std::string_view name, int position)
{
    msKey.assign(name.data(), name.size());
    auto found = mEntries.find(msKey);
    if (found == mEntries.end())
        mEntries.emplace(msKey, Entries{position, position});
    else
        found->second.miLast = position;
}

const NameIndex::Entries* NameIndex::Find(std::string_view name) const
{
    msKey.assign(name.data(), name.size());
    auto found = mEntries.find(msKey);
    return found == mEntries.end() ? nullptr : &found->second;
}
