/*
 * Keeps the outside texts of choices, numbers and tick boxes that fit none of their values, by
 * parameter name, so that they go back out as they came and can be named in messages. ChoiceValues
 * decides which texts are entries, either from a list it points to or as decimal indexes below a
 * count. Each storing call first drops what was kept under the name and keeps the new text only
 * when it cannot be read; collecting hands out the kept text in place of the variable's value.
 * mDigitTicks notes a tick box's "1"/"0" spelling apart from mTexts.
 */
#include "framework/UnlistedChoices.h"

#include "framework/IntegerText.h"
#include "framework/Shuttle.h"
#include "framework/TextUtils.h"

namespace {

// How a kept value is named in a message: its start on one line, an empty one as "".
wxString Shown(const wxString& text)
{
    return text.empty() ? wxString("\"\"") : TextUtils::Quoted(text);
}

} // namespace

// Only the list's address is kept, so the list must outlive this object; its size is read once
// here, so entries added later fall outside Holds.
ChoiceValues::ChoiceValues(const wxArrayString& texts)
    : mpTexts(&texts), miCount(static_cast<int>(texts.size()))
{
}

ChoiceValues ChoiceValues::Indexes(int count)
{
    return ChoiceValues(nullptr, count);
}

int ChoiceValues::Find(const wxString& text) const
{
    // A listed choice matches case-sensitively and gives the first equal entry; an index choice
    // takes the text only when it reads as a whole number inside the count, e.g. with a count of 3
    // "2" gives 2 and "3" gives wxNOT_FOUND.
    if (mpTexts)
        return mpTexts->Index(text, true);
    int index = 0;
    return ReadWholeNumber(text, index) && Holds(index) ? index : wxNOT_FOUND;
}

bool ChoiceValues::Holds(int index) const
{
    return index >= 0 && index < miCount;
}

wxString ChoiceValues::Value(int index) const
{
    // Precondition: Holds(index); the list is indexed without a check.
    return mpTexts ? (*mpTexts)[static_cast<size_t>(index)] : wxString::Format("%d", index);
}

int UnlistedChoices::Store(const wxString& name, const wxString& text,
                           const ChoiceValues& entries)
{
    // Dropping first means a listed value replaces a text kept by an earlier store.
    mTexts.erase(name);
    const int index = entries.Find(text);
    if (index != wxNOT_FOUND)
        return index;
    mTexts[name] = text;
    return kUnlisted;
}

wxString UnlistedChoices::Text(const wxString& name, int index,
                               const ChoiceValues& entries) const
{
    if (entries.Holds(index))
        return entries.Value(index);
    const auto kept = mTexts.find(name);
    // An index outside the entries with nothing kept, e.g. 7 set directly, goes out as "7".
    return kept != mTexts.end() ? kept->second : wxString::Format("%d", index);
}

wxString UnlistedChoices::Problem(const wxString& name, int index,
                                  const ChoiceValues& entries) const
{
    if (entries.Holds(index))
        return wxString();
    // The kept text is named without a copy of the whole: it may be long.
    const auto kept = mTexts.find(name);
    const wxString shown = kept != mTexts.end() ? Shown(kept->second) : wxString::Format("%d", index);
    return name + " " + shown + " is not one of its choices.";
}

// The shuttle's own pattern (default, then the exchange): a name the shuttle lacks keeps
// the default index even where another entry has the default's text.
void UnlistedChoices::Transfer(Shuttle& S, const wxString& name, int& index, int def,
                               const ChoiceValues& entries)
{
    if (!S.mbStoreInVariables) {
        S.mValueString = Text(name, index, entries);
        S.Exchange(name);
        return;
    }
    // Storing resets the kept text and the index before the exchange, so a name the shuttle lacks
    // leaves the default and no stale text.
    mTexts.erase(name);
    index = def;
    if (S.Exchange(name))
        index = Store(name, S.mValueString, entries);
}

void UnlistedChoices::TransferNumber(Shuttle& S, const wxString& name, int& number, int def)
{
    if (!S.mbStoreInVariables) {
        S.mValueString = NumberText(name, number);
        S.Exchange(name);
        return;
    }
    mTexts.erase(name);
    number = def;
    // Only a text that fails ReadWholeNumber is kept; NumberProblem then reports it.
    if (S.Exchange(name) && !ReadWholeNumber(S.mValueString, number))
        mTexts[name] = S.mValueString;
}

wxString UnlistedChoices::NumberText(const wxString& name, int number) const
{
    const auto kept = mTexts.find(name);
    return kept != mTexts.end() ? kept->second : wxString::Format("%i", number);
}

wxString UnlistedChoices::NumberProblem(const wxString& name) const
{
    const auto kept = mTexts.find(name);
    if (kept == mTexts.end())
        return wxString();
    return name + " " + Shown(kept->second) + " is not a whole number.";
}

bool UnlistedChoices::StoreTick(const wxString& name, const wxString& text)
{
    // Forget also drops a noted "1"/"0" spelling, so the box goes out as "true" or "false"
    // afterwards.
    Forget(name);
    bool ticked = false;
    if (!ReadTickText(text, ticked))
        mTexts[name] = text;
    return ticked;
}

void UnlistedChoices::TransferTick(Shuttle& S, const wxString& name, bool& ticked, bool def)
{
    if (!S.mbStoreInVariables) {
        const auto digit = mDigitTicks.find(name);
        // The digit spelling is used only while the box still holds the value noted when it came;
        // once ticked differs, the box goes out through TransferBool.
        if (digit != mDigitTicks.end() && digit->second == ticked) {
            S.mValueString = ticked ? "1" : "0";
            S.Exchange(name);
        } else {
            S.TransferBool(name, ticked, def);
        }
        return;
    }
    Forget(name);
    ticked = def;
    if (!S.Exchange(name))
        return;
    // A readable "1" or "0" notes its value, a readable "true" or "false" notes nothing, and an
    // unreadable text is kept for TickProblem.
    if (!ReadShuttleTick(S.mValueString, ticked))
        mTexts[name] = S.mValueString;
    else if (S.mValueString == "1" || S.mValueString == "0")
        mDigitTicks[name] = ticked;
}

wxString UnlistedChoices::TickProblem(const wxString& name) const
{
    const auto kept = mTexts.find(name);
    if (kept == mTexts.end())
        return wxString();
    return name + " " + Shown(kept->second) + " is not true, false, 1 or 0.";
}

void UnlistedChoices::Forget(const wxString& name)
{
    mTexts.erase(name);
    mDigitTicks.erase(name);
}

void UnlistedChoices::Clear()
{
    mTexts.clear();
    mDigitTicks.clear();
}
