#include "tools/pagegen/DescriptionCheck.h"

#include "tools/pagegen/ByteText.h"
#include "tools/pagegen/PageItem.h"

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
    if (!IsIdentifier(item.mId))
        Refuse(item.mPlaces.mItem,
               FormatBytes("item name \"%s\" makes no C++ name", {item.mName}));
    else if (!mIds.insert(item.mId).second)
        Warn(item.mPlaces.mItem,
             FormatBytes("item name \"%s\" gives id%s, as an earlier item of this part does",
                         {item.mName, item.mId}));
    if (item.mbShared && !IsIdentifierTail(item.mMember))
        Warn(item.mPlaces.mKeys[size_t(ItemKey::SharedName)],
             FormatBytes("shared name \"%s\" makes no C++ name", {item.mMember}));
}

namespace {

// The first entry before entries[i] that has its member's text; nullptr when none has.
const ChoiceEntry* Earlier(const std::vector<ChoiceEntry>& entries, size_t i,
                           const std::string ChoiceEntry::*member)
{
    for (size_t k = 0; k < i; ++k)
        if (entries[k].*member == entries[i].*member)
            return &entries[k];
    return nullptr;
}

} // namespace

void DescriptionCheck::CheckEntries(const PageItem& item, const std::vector<ChoiceEntry>& entries,
                                    const std::string ChoiceEntry::*value)
{
    for (size_t i = 0; i < entries.size(); ++i) {
        const ChoiceEntry& entry = entries[i];
        if (const ChoiceEntry* same = Earlier(entries, i, &ChoiceEntry::mText))
            Refuse(entry.mLine, FormatBytes("\"%s\" has the entry \"%s\" of line %i again",
                                            {item.mName, entry.mText, same->mLine}));
        else if (const ChoiceEntry* sameValue = value ? Earlier(entries, i, value) : nullptr)
            Refuse(entry.mLine, FormatBytes("\"%s\" has the value \"%s\" of line %i again",
                                            {item.mName, entry.*value, sameValue->mLine}));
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
    mShared.push_back({member, item.mName, item.mPlaces.mKeys[size_t(ItemKey::SharedName)]});
}

void DescriptionCheck::EndPart()
{
    for (const SharedUse& use : mShared)
        if (mDeclared.count(use.mMember) == 0)
            Warn(use.mLine,
                 FormatBytes("item \"%s\" shares %s, which no item of this part declares",
                             {use.mItem, use.mMember}));
    mIds.clear();
    mDeclared.clear();
    mShared.clear();
}

void DescriptionCheck::EndDescription(int line)
{
    EndPart();
    if (miItems == 0)
        Refuse(line, "the description holds no item");
}
