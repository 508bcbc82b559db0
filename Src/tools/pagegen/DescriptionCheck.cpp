/*
 * Counts and reports description faults while the generator walks a description. Warn and Refuse
 * each write one compiler-style line and raise their counter. AddItem, Declare and UseShared
 * gather state for the current part, which EndPart checks and then clears, so EndPart must be
 * called at each part boundary and EndDescription once at the end. The item count covers the whole
 * description and is never reset.
 */
#include "tools/pagegen/DescriptionCheck.h"

#include "tools/pagegen/ByteText.h"
#include "tools/pagegen/PageItem.h"

#include <map>

void DescriptionCheck::Warn(int line, const std::string& message)
{
    ++miWarnings;
    ReportLine(FormatBytes("%s:%i: warning: %s", {mPath, line, message}));
}

void DescriptionCheck::Refuse(int line, const std::string& message)
{
    ++miErrors;
    ReportLine(FormatBytes("%s:%i: error: %s", {mPath, line, message}));
}

void DescriptionCheck::AddItem(const PageItem& item)
{
    ++miItems;
    // Duplicates are looked for only among ids that are valid names; the set holds the ids of this
    // part only.
    if (!IsIdentifier(item.mId))
        Refuse(item.mPlaces.mItem,
               FormatBytes("item name \"%s\" makes no C++ name", {item.mName}));
    else if (!mIds.insert(item.mId).second)
        Warn(item.mPlaces.mItem,
             FormatBytes("item name \"%s\" gives id%s, as an earlier item of this part does",
                         {item.mName, item.mId}));
    // The shared name is judged by the tail rule and reported at the line of its SharedName key.
    if (item.mbShared && !IsIdentifierTail(item.mMember))
        Warn(item.mPlaces.mKeys[size_t(ItemKey::SharedName)],
             FormatBytes("shared name \"%s\" makes no C++ name", {item.mMember}));
}

void DescriptionCheck::CheckEntries(const PageItem& item, const std::vector<ChoiceEntry>& entries,
                                    const std::string ChoiceEntry::*value)
{
    // The line of the first entry of each text and of each value.
    std::map<std::string, int> texts;
    std::map<std::string, int> values;
    for (const ChoiceEntry& entry : entries) {
        const auto text = texts.emplace(entry.mText, entry.mLine);
        // A repeated text skips the value comparison, so such an entry gets at most one duplicate
        // error; the quote check below still runs.
        if (!text.second) {
            Refuse(entry.mLine, FormatBytes("\"%s\" has the entry \"%s\" of line %i again",
                                            {item.mName, entry.mText, text.first->second}));
        } else if (value) {
            const auto same = values.emplace(entry.*value, entry.mLine);
            if (!same.second)
                Refuse(entry.mLine, FormatBytes("\"%s\" has the value \"%s\" of line %i again",
                                                {item.mName, entry.*value, same.first->second}));
        }
        if (value && (entry.*value).find('"') != std::string::npos)
            Refuse(entry.mLine, FormatBytes("the value \"%s\" of \"%s\" holds a double quote, "
                                            "which a values file does not keep",
                                            {entry.*value, item.mName}));
    }
}

void DescriptionCheck::Declare(const std::string& member)
{
    mDeclared.insert(member);
}

void DescriptionCheck::UseShared(const PageItem& item, const std::string& member)
{
    // Recorded now and judged at EndPart, since the member may be declared by a later item of the
    // same part.
    mShared.push_back({member, item.mName, item.mPlaces.mKeys[size_t(ItemKey::SharedName)]});
}

void DescriptionCheck::EndPart()
{
    // A use is warned about only when no Declare of its member happened anywhere in the part,
    // before or after it.
    for (const SharedUse& use : mShared)
        if (mDeclared.count(use.mMember) == 0)
            Warn(use.mLine,
                 FormatBytes("item \"%s\" shares %s, which no item of this part declares",
                             {use.mItem, use.mMember}));
    // Clearing lets the next part reuse ids and members without warnings.
    mIds.clear();
    mDeclared.clear();
    mShared.clear();
}

void DescriptionCheck::EndDescription(int line)
{
    EndPart();
    // miItems counts the items of every part, so this fires only when no part held any item.
    if (miItems == 0)
        Refuse(line, "the description holds no item");
}
