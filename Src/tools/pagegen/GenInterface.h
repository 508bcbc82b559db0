#pragma once
// The page-code generator's walk: turns a loaded page description into the sections that
// fill the template page. It emits the layout of boxes and column groups and, for every
// item, the id, the accept-change label and the smart-prompt switches; the lines particular
// to each item type follow the item's family (GenInterfaceItems.cpp).

#include "tools/pagegen/DescriptionCheck.h"
#include "tools/pagegen/PageSections.h"

#include <string>
#include <vector>

class Yaml;
struct ChoiceEntry;
struct PageCodePaths;
struct PageItem;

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

    // Fills the template source and header with the sections and writes the page files
    // (GenInterfaceTemplate.cpp). Reports failures on stderr; false then.
    bool WriteFiles(const PageCodePaths& paths);
    // Replaces every marker in the template text by text, searching on after each insertion;
    // the number of replacements.
    int ReplaceInTemplate(const std::string& marker, const std::string& text);
    void SetTemplate(const std::string& text) { msTemplate = text; }
    const std::string& Template() const { return msTemplate; }

    const PageSections& Sections() const { return mSections; }
    // Warnings and errors about the description written during the walk. After an error
    // the sections are no page code to write.
    int WarningCount() const { return mCheck.WarningCount(); }
    int ErrorCount() const { return mCheck.ErrorCount(); }
    int Columns() const { return miColumns; }
    const std::string& LastLine() const { return msLastLine; }

private:
    // The walk's trace lines are shown with WXTRACE=pagegen.
    static constexpr const char* kTraceMask = "pagegen";

    void DoBox(Yaml& reader);
    void DoItems(Yaml& reader);
    void DoColumns(Yaml& reader);
    void DoParameter(Yaml& reader);

    // The lines particular to each item family (GenInterfaceItems.cpp).
    void DoNumber(const PageItem& item);
    void DoString(const PageItem& item);
    void DoTickbox(const PageItem& item, bool bit);
    void DoChoice(Yaml& reader, const PageItem& item, bool radio);
    void DoButton(const PageItem& item);
    void DoText(const PageItem& item);

    std::vector<ChoiceEntry> ReadEntries(Yaml& reader, bool isEnum);
    // Fills and declares the item's entry lists.
    void AddChoiceLists(const PageItem& item, bool isEnum, const std::vector<ChoiceEntry>& entries);
    // The member's default: the index of the entry that the default names, else the default
    // as written (0 without one). Warns when that is no number, or, where the page indexes
    // the lists with it, no entry's index.
    std::string ChoiceDefault(const PageItem& item, const std::vector<ChoiceEntry>& entries,
                              bool indexed);
    // Adds the declaration "type member;" to section; the check learns the member.
    void Declare(std::string& section, const char* type, const std::string& member);
    // Adds the last control line again to the accept-change case, then its break.
    void ReTie();
    // Adds the item's name and id to the page's parameter lists.
    void Register(const PageItem& item);
    void AddIntTerms(const std::string& name, const std::string& value);
    void AddSetter(const PageItem& item, const std::string& member, const std::string& value);
    void AddBlankUnits();
    // Replaces the markers of the named sections, in the given order.
    void FillMarkers(const char* const* names, size_t count);
    // Puts a control block under the item's condition and appends it to the layout.
    void AppendBlock(std::string& block, const PageItem& item);

    // After a units row: no later item of the box changes the group, and the box's end
    // closes it.
    static constexpr int kColumnsKeptOpen = 1000;

    int miColumns = -1; // -1: no multi-column group open; or kColumnsKeptOpen
    std::string msLastLine;
    std::string msItem; // the item line as read: a parameter name or "Col:" and a count
    PageSections mSections;
    std::string msTemplate; // the template text being filled
    DescriptionCheck mCheck;
};
