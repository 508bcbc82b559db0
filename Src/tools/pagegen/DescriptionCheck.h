#pragma once
// Faults of a page description that the reader accepts but that would give page code which
// does not compile or does not run: a name that makes no C++ name, an item named twice, a
// shared name that no item declares, a choice default that is none of its entries, a button
// without a function. Each is written on stderr as a warning in the form compilers use
// ("path:line: warning: ..."), so that an editor can go to the line; the walk goes on.

#include <set>
#include <string>
#include <vector>

struct PageItem;

class DescriptionCheck
{
public:
    // The description's path, named in every warning.
    void SetSource(const std::string& path) { mPath = path; }
    void Warn(int line, const std::string& message);
    int WarningCount() const { return miWarnings; }

    // An item of the current part: its name and its shared name must make C++ names, and
    // no earlier item of the part may have the same one.
    void AddItem(const PageItem& item);
    // A member that the page code declares, and a shared member that it uses.
    void Declare(const std::string& member);
    void UseShared(const PageItem& item, const std::string& member);
    // Ends a part of the page (at a case line and at the description's end), whose
    // declarations are all the page code keeps: warns of shared members that none of its
    // items declared, then forgets the part.
    void EndPart();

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
};
