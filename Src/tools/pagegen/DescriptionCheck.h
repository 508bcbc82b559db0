#pragma once
// Faults of a page description that the reader accepts but that would give page code which
// does not compile or does not run. Each is written on stderr in the form compilers use
// ("path:line: warning: ..." or "path:line: error: ..."), so that an editor can go to the
// line; the walk goes on, so that one run names them all.
// Errors refuse the description, and the run writes nothing: no item at all, an item name
// that makes no C++ name once its blanks, dashes, apostrophes and commas are dropped (the
// item's id and member are made of that; a leading digit would not compile), a choice or
// radio group with two entries of one text or one value (a value read back would come back
// as the first), or an entry whose value holds a double quote (a values file's lines drop
// them, so it would come back as another text).
// Warnings leave the page code written: an item named twice, a shared name that makes no C++
// name or that no item declares, a choice default that is none of its entries, a button
// without a function.

#include <set>
#include <string>
#include <vector>

struct ChoiceEntry;
struct PageItem;

class DescriptionCheck
{
public:
    // The description's path, named in every message.
    void SetSource(const std::string& path) { mPath = path; }
    void Warn(int line, const std::string& message);
    void Refuse(int line, const std::string& message);
    int WarningCount() const { return miWarnings; }
    int ErrorCount() const { return miErrors; }

    // An item of the current part: its name and its shared name must make C++ names, and
    // no earlier item of the part may have the same one.
    void AddItem(const PageItem& item);
    // The entries of a choice or radio group: distinct texts; and, when the entries go
    // outside by a member of theirs (value: the text or the enumerated value; nullptr when
    // by their index), distinct values of that member without a double quote.
    void CheckEntries(const PageItem& item, const std::vector<ChoiceEntry>& entries,
                      const std::string ChoiceEntry::*value);
    // A member that the page code declares, and a shared member that it uses.
    void Declare(const std::string& member);
    void UseShared(const PageItem& item, const std::string& member);
    // Ends a part of the page (at a case line and at the description's end), whose
    // declarations are all the page code keeps: warns of shared members that none of its
    // items declared, then forgets the part.
    void EndPart();
    // Ends the description, whose closing line is at line: the last part ends, and a
    // description without any item is refused.
    void EndDescription(int line);

private:
    struct SharedUse
    {
        std::string mMember;
        std::string mItem;
        int mLine;
    };

    std::string mPath;
    std::set<std::string> mIds;
    std::set<std::string> mDeclared;
    std::vector<SharedUse> mShared;
    int miWarnings = 0;
    int miErrors = 0;
    int miItems = 0;
};
