/*
 * Builds the derived fields of one description item from its raw lines. The constructor reads key
 * values by their ItemKey position, cuts the type line into type, argument and range, and sets the
 * visibility flags. FamilyOf sorts a type name by its leading word. The walk fills mPlaces after
 * construction, and DefaultLine reads it, so DefaultLine gives 0 until then.
 */
#include "tools/pagegen/PageItem.h"

#include "tools/pagegen/ByteText.h"

// Entries stay in ItemKey order, because the enum's value indexes this table, ItemKeyValues and
// ItemPlaces::mKeys alike.
const char* const gItemKeys[kItemKeyCount] = {
    "SharedName:", "AltPrompt:", "Units:", "Scale:",   "Default:",     "Constant:",
    "DisplayOnly:", "RtlOnly:",  "Cond:",  "SmartPrompts:", "Hidden:",
};

namespace {

// Tested in this order, so that the first family whose name begins the type wins.
const struct
{
    const char* mPrefix;
    ItemFamily mFamily;
} kFamilies[] = {
    {"Number", ItemFamily::Number}, {"String", ItemFamily::String},
    {"Tickbox", ItemFamily::Tickbox}, {"Tickbit", ItemFamily::Tickbit},
    {"Choice", ItemFamily::Choice}, {"Radio", ItemFamily::Radio},
    {"Button", ItemFamily::Button}, {"Text", ItemFamily::Text},
};

// Before and After read npos as "mark absent": the whole text lies before it and nothing after it.
std::string Before(const std::string& text, size_t at)
{
    return at == std::string::npos ? text : text.substr(0, at);
}

std::string After(const std::string& text, size_t at, size_t skip)
{
    return at == std::string::npos ? std::string() : text.substr(at + skip);
}

} // namespace

ItemFamily FamilyOf(const std::string& type)
{
    // The first prefix that matches wins, so "NumberWide" falls in Number; a name matching none
    // gives Unknown.
    for (const auto& family : kFamilies)
        if (StartsWith(type, family.mPrefix))
            return family.mFamily;
    return ItemFamily::Unknown;
}

PageItem::PageItem(const std::string& name, const std::string& promptLine,
                   const ItemKeyValues& keys, const std::string& typeLine)
    : mKeys(keys), mName(name)
{
    // Example: "Clock-In's" gives the id "ClockIns".
    for (char c : name)
        if (c != ' ' && c != '-' && c != '\'' && c != ',')
            mId += c;
    mQuoted = CppLiteral(name);
    const std::string& altPrompt = Key(ItemKey::AltPrompt);
    // Without an alternative prompt, the prompt is the text before the first quote, blank kept:
    // "Width 'bits" gives "Width ".
    mPrompt = altPrompt.empty() ? Before(promptLine, promptLine.find('\'')) : altPrompt;
    const std::string& shared = Key(ItemKey::SharedName);
    mbShared = !shared.empty();
    mMember = mbShared ? shared : mId;
    // An empty "Default:" falls back to "Constant:"; with both empty the default is empty.
    mDefault = Key(ItemKey::Default).empty() ? Key(ItemKey::Constant) : Key(ItemKey::Default);

    // "Range 1..8" gives type "Range", argument "1..8", low "1" and high "8"; a line with no blank
    // is all type, with an empty argument.
    const size_t blank = typeLine.find(' ');
    mType = Before(typeLine, blank);
    mArgument = After(typeLine, blank, 1);
    const size_t dots = mArgument.find("..");
    if (dots != std::string::npos) {
        mLow = mArgument.substr(0, dots);
        mHigh = mArgument.substr(dots + 2);
    }
    // The prefix is checked after the split, so only the type word loses it: "AntiTickbox" becomes
    // "Tickbox" with mAnti "Anti".
    if (StartsWith(mType, "Anti")) {
        mAnti = "Anti";
        mType.erase(0, 4);
    }

    mbVisible = Key(ItemKey::Constant).empty() && Key(ItemKey::Hidden).empty();
    mbExchanged = Key(ItemKey::DisplayOnly).empty();
    mbSmart = !Key(ItemKey::SmartPrompts).empty();
}

int PageItem::DefaultLine() const
{
    // This makes the same choice as mDefault, so the line reported is the one the value came from;
    // it is 0 when neither key line was read.
    const ItemKey key = Key(ItemKey::Default).empty() ? ItemKey::Constant : ItemKey::Default;
    return mPlaces.mKeys[size_t(key)];
}
