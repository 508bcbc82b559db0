/*
 * Builds the option-refusal sentences from shared pieces, so the words "has no value" and the hint
 * about "-" read the same in every message. The longer texts are made by appending to the shorter
 * ones.
 */
#include "framework/OptionTexts.h"

#include "framework/TextUtils.h"

namespace {
const char kHasNoValue[] = "has no value";

wxString Why(bool followedByKey)
{
    return followedByKey ? " (a value never begins with \"-\")" : "";
}
} // namespace

wxString NoValueReason(bool followedByKey)
{
    return wxString("it ") + kHasNoValue + Why(followedByKey);
}

wxString OptionWithoutValue(const wxString& key, bool followedByKey)
{
    return "-" + key + " " + kHasNoValue + Why(followedByKey);
}

wxString NoValueNote(const wxString& key, bool followedByKey)
{
    return OptionWithoutValue(key, followedByKey) + "; it counts as not given.";
}

wxString RefusalStart(const wxString& key, const wxString& value)
{
    return "-" + key + " \"" + TextUtils::Quoted(value) + "\" is refused: ";
}

wxString NoValueRefusal(const wxString& key, bool followedByKey)
{
    // With an empty value the quote is empty: NoValueRefusal("WorkDirectory", false) gives
    // -WorkDirectory "" is refused: it has no value.
    return RefusalStart(key, wxString()) + NoValueReason(followedByKey) + ".";
}

wxString EmptyVariableRefusal(const wxString& key, const wxString& value, const wxString& variable)
{
    return RefusalStart(key, value) + "the variable " + TextUtils::Quoted(variable) + " is empty.";
}
