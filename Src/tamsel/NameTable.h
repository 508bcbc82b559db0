#pragma once
// The assembler's label or symbol table: one entry per definition, in the order of the
// source, with its line and value (a label's address, a symbol's value). A name defined twice
// has two entries. Each entry is one compact record, each name's text is held once, and the
// first and last entries of a name are found without walking the table.

#include "tamsel/InternedTexts.h"

#include <cstdint>
#include <deque>
#include <string_view>

class NameTable
{
public:
    struct Entries
    {
        int miFirst;
        int miLast;
    };

    void clear();
    size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    // Adds the next entry.
    void Add(std::string_view name, int line, int value);
    std::string_view Name(size_t entry) const { return mNames[mEntries[entry].mnName]; }
    int Line(size_t entry) const { return mEntries[entry].miLine; }
    int Value(size_t entry) const { return mEntries[entry].miValue; }
    // The entries of the name, or null when it has none.
    const Entries* Find(std::string_view name) const;

    // The names, each once, numbered from 0 in the order of their first entries.
    size_t NameCount() const { return mNames.size(); }
    std::string_view NameText(uint32_t number) const { return mNames[number]; }
    uint32_t NameNumber(size_t entry) const { return mEntries[entry].mnName; }
    const Entries& NameEntries(uint32_t number) const { return mNameEntries[number]; }
    // The number of the name; InternedTexts::kNone when the table lacks it.
    uint32_t FindName(std::string_view name) const { return mNames.Find(name); }

private:
    struct Entry
    {
        uint32_t mnName; // in mNames
        int miLine;
        int miValue;
    };

    // Lists that grow without moving what they hold, as a long program's are long.
    std::deque<Entry> mEntries;
    InternedTexts mNames;
    std::deque<Entries> mNameEntries; // by name number
};
