#pragma once
// The page-code generator's walk: turns a loaded page description into the sections that
// fill the template page. It emits the layout of boxes and column groups and, for every
// item, the id, the accept-change label and the smart-prompt switches; the lines particular
// to each item type follow the item's family.

#include "tools/pagegen/PageSections.h"

#include <string>

class Yaml;

// The number text with "," before each trailing group of "000": "1000000" gives "1,000,000",
// "1500" stays. The text is not read as a number, so bounds such as "65535" stay as written;
// this is why the framework's thousands formatting, which groups every number by position,
// is not the one used here.
std::string FormatThousands(const std::string& number);

class GenInterface
{
public:
    GenInterface();
    virtual ~GenInterface();

    // Empties every section and closes the column tracking; the last line and item stay.
    void Reset();
    // Appends three blanks, the line and a line end to section, and remembers the line.
    void AddLine(std::string& section, const std::string& line);
    // Opens or closes multi-column groups in the layout so that n columns are open
    // (none for n of 1 or less).
    void SetColumns(int n);
    // SetColumns(n) unless fewer columns than are open: within a group the count only rises.
    void EnsureColumns(int n);
    // Puts code under the command-line condition "name" (parameter empty) or "name=value".
    static void WrapCondition(std::string& code, const std::string& condition);

    // The whole walk over a rewound reader.
    void DoBoxes(Yaml& reader);

    const PageSections& Sections() const { return mSections; }
    int Columns() const { return miColumns; }
    const std::string& LastLine() const { return msLastLine; }

private:
    void DoBox(Yaml& reader);
    void DoItems(Yaml& reader);
    void DoColumns(Yaml& reader);
    void DoParameter(Yaml& reader);

    int miColumns = -1; // -1: no multi-column group open
    std::string msLastLine;
    std::string msItem; // the item line as read: a parameter name or "Col:" and a count
    PageSections mSections;
};
