#pragma once
// Finds the entries of a name in a list that keeps duplicates (the assembler's label and
// symbol tables) without walking the list: for every name, the position of its first and
// of its last entry.

#include <string>
#include <string_view>
#include <unordered_map>

class NameIndex
{
public:
    struct Entries
    {
        int miFirst;
        int miLast;
    };

    void Clear();
    // Records that the list's entry at position holds name; positions grow with each call.
    void Add(std::string_view name, int position);
    // The entries of name, or null when it has none.
    const Entries* Find(std::string_view name) const;

private:
    std::unordered_map<std::string, Entries> mEntries;
    mutable std::string msKey; // reused so that a look-up allocates nothing
};
