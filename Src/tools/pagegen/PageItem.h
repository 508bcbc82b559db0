#pragma once
// One parameter item of a page description and the values derived from its lines, which
// every item type's emission uses.

#include <array>
#include <string>

// The optional key lines of an item, in the only order in which they are recognised.
enum class ItemKey
{
    SharedName,
    AltPrompt,
    Units,
    Scale,
    Default,
    Constant,
    DisplayOnly,
    RtlOnly,
    Cond,
    SmartPrompts,
    Hidden,
};
constexpr int kItemKeyCount = 11;
extern const char* const gItemKeys[kItemKeyCount]; // "SharedName:", ... in ItemKey order

using ItemKeyValues = std::array<std::string, kItemKeyCount>;

// The family a type name falls in, by its beginning; Unknown when none matches.
enum class ItemFamily
{
    Number,
    String,
    Tickbox,
    Tickbit,
    Choice,
    Radio,
    Button,
    Text,
    Unknown,
};
ItemFamily FamilyOf(const std::string& type);

// Where an item's lines stand in its description: file line numbers, 0 for a key line the
// item does not have.
struct ItemPlaces
{
    int mItem = 0;
    int mType = 0;
    std::array<int, kItemKeyCount> mKeys{};
};

struct PageItem
{
    // name: the item line; the prompt line, key values and type line as read.
    PageItem(const std::string& name, const std::string& promptLine, const ItemKeyValues& keys,
             const std::string& typeLine);

    const std::string& Key(ItemKey key) const { return mKeys[size_t(key)]; }
    // The line of the key that gave the default ("Default:", else "Constant:").
    int DefaultLine() const;

    ItemKeyValues mKeys;
    std::string mName;     // N: the HDL parameter's name
    std::string mId;       // X: the name without blanks, '-', '\'' and ','
    std::string mQuoted;   // Q: the name as a C++ string literal
    std::string mPrompt;   // P: the prompt before its comment, or the alternative prompt
    std::string mMember;   // M: the shared name, or X
    std::string mDefault;  // D: "Default:", else "Constant:"
    std::string mType;     // T: the type name, without "Anti"
    std::string mArgument; // A: the type line after its first blank
    std::string mLow;      // lo and hi: A split at its first "..", when it holds one
    std::string mHigh;
    std::string mAnti;     // "Anti" when the type name began with it
    bool mbVisible;        // neither constant nor hidden
    bool mbExchanged;      // not display-only
    bool mbSmart;          // prompts take ids of their own
    bool mbShared;         // the member is another item's
    ItemPlaces mPlaces;    // set by the walk that read the item
};

// One entry line of a choice or radio group: for enumerated kinds the value before the
// line's last colon and the text after it, otherwise the whole line as the text.
struct ChoiceEntry
{
    std::string mValue;
    std::string mText;
    int mLine = 0; // in the description file
};
