/*
 * Checks what a PageItem derives from its name, prompt line, keyed entries and type line, and how
 * FamilyOf sorts type words into families. Each case builds one item through the four-argument
 * constructor and compares every derived field with the expected Derived, tagging failures with
 * the case's name.
 */
#include "tools/pagegen/PageItem.h"

#include <gtest/gtest.h>

namespace {

// Fills the slots named by the pairs, using each ItemKey's number as the index into ItemKeyValues;
// slots not named keep their default-constructed value, and a key named twice ends up with its
// last value.
ItemKeyValues Keys(std::initializer_list<std::pair<ItemKey, const char*>> values)
{
    ItemKeyValues keys;
    for (const auto& [key, value] : values)
        keys[size_t(key)] = value;
    return keys;
}

// Expected outcome for one item, in the order the loop compares it: the strings first, then the
// four flags.
struct Derived
{
    std::string mId, mQuoted, mPrompt, mMember, mDefault, mType, mArgument, mLow, mHigh, mAnti;
    bool mbVisible, mbExchanged, mbSmart, mbShared;
};

// One table row: a label for failure messages, the constructor's four inputs, and the fields they
// should produce.
struct ItemCase
{
    const char* mName;
    const char* mItem;
    const char* mPromptLine;
    ItemKeyValues mKeys;
    const char* mTypeLine;
    Derived mExpected;
};

} // namespace

TEST(PageItem, DerivesTheValuesEveryTypeUses)
{
    // Row by row: the id keeps only letters and digits, so "APB-DATA, x" gives "APBDATAx"; the
    // prompt stops at the apostrophe ("Width 'bits..." gives "Width ") unless AltPrompt replaces
    // it; Default wins over Constant; the type line splits at its first blank; the range splits at
    // its first "..", so "-5....2" gives "-5" and "..2"; an "Anti" prefix moves from the type into
    // mAnti.
    const ItemCase cases[] = {
        {"plain number with a range", "W", "Width 'bits of the bus", {}, "Number 1..1000000",
         {"W", "\"W\"", "Width ", "W", "", "Number", "1..1000000", "1", "1000000", "",
          true, true, false, false}},
        {"alternative prompt, shared name, default over constant", "APB-DATA, x",
         "Ignored 'c",
         Keys({{ItemKey::AltPrompt, "Other"}, {ItemKey::SharedName, "S"},
               {ItemKey::Default, "8"}, {ItemKey::Constant, "9"}}),
         "String",
         {"APBDATAx", "\"APB-DATA, x\"", "Other", "S", "8", "String", "", "", "", "",
          false, true, false, true}},
        {"constant as the default", "C", "C", Keys({{ItemKey::Constant, "3"}}), "Choice",
         {"C", "\"C\"", "C", "C", "3", "Choice", "", "", "", "", false, true, false, false}},
        {"anti type, hidden, display-only, smart", "It's", "P",
         Keys({{ItemKey::DisplayOnly, "y"}, {ItemKey::SmartPrompts, "y"},
               {ItemKey::Hidden, "y"}}),
         "AntiTickbox on",
         {"Its", "\"It's\"", "P", "Its", "", "Tickbox", "on", "", "", "Anti",
          false, false, true, false}},
        {"the argument splits at its first dots", "R", "R", {}, "Number -5....2",
         {"R", "\"R\"", "R", "R", "", "Number", "-5....2", "-5", "..2", "",
          true, true, false, false}},
        {"button argument", "B", "Go", {}, "Button RunIt now",
         {"B", "\"B\"", "Go", "B", "", "Button", "RunIt now", "", "", "",
          true, true, false, false}},
    };
    // mName is compared with the raw input, while mQuoted adds only the surrounding double quotes
    // and keeps the apostrophe in "It's".
    for (const ItemCase& c : cases) {
        const PageItem item(c.mItem, c.mPromptLine, c.mKeys, c.mTypeLine);
        const Derived& e = c.mExpected;
        EXPECT_EQ(c.mItem, item.mName) << c.mName;
        EXPECT_EQ(e.mId, item.mId) << c.mName;
        EXPECT_EQ(e.mQuoted, item.mQuoted) << c.mName;
        EXPECT_EQ(e.mPrompt, item.mPrompt) << c.mName;
        EXPECT_EQ(e.mMember, item.mMember) << c.mName;
        EXPECT_EQ(e.mDefault, item.mDefault) << c.mName;
        EXPECT_EQ(e.mType, item.mType) << c.mName;
        EXPECT_EQ(e.mArgument, item.mArgument) << c.mName;
        EXPECT_EQ(e.mLow, item.mLow) << c.mName;
        EXPECT_EQ(e.mHigh, item.mHigh) << c.mName;
        EXPECT_EQ(e.mAnti, item.mAnti) << c.mName;
        EXPECT_EQ(e.mbVisible, item.mbVisible) << c.mName;
        EXPECT_EQ(e.mbExchanged, item.mbExchanged) << c.mName;
        EXPECT_EQ(e.mbSmart, item.mbSmart) << c.mName;
        EXPECT_EQ(e.mbShared, item.mbShared) << c.mName;
    }
}

TEST(PageItem, TypeFamiliesGoByTheBeginningInAFixedOrder)
{
    // FamilyOf matches by the word's beginning and is case-sensitive: "NumberBlank" is a Number,
    // "Tick" matches neither Tickbox nor Tickbit, "number" and the empty word match nothing, and
    // "Tickbit" does not fall into Tickbox.
    const std::pair<const char*, ItemFamily> cases[] = {
        {"Number", ItemFamily::Number},       {"NumberBlank", ItemFamily::Number},
        {"StringBlank", ItemFamily::String},  {"TickboxInline", ItemFamily::Tickbox},
        {"Tickbit", ItemFamily::Tickbit},     {"ChoiceStr", ItemFamily::Choice},
        {"RadioIota", ItemFamily::Radio},     {"Button", ItemFamily::Button},
        {"Textual", ItemFamily::Text},        {"Tick", ItemFamily::Unknown},
        {"number", ItemFamily::Unknown},      {"", ItemFamily::Unknown},
        {"AntiTickbox", ItemFamily::Unknown}, // the prefix is the item's to remove
    };
    for (const auto& [type, family] : cases)
        EXPECT_EQ(family, FamilyOf(type)) << type;
}
