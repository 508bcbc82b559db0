#include "framework/UnlistedChoices.h"

#include "framework/Shuttle.h"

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
    if (mpTexts)
        return mpTexts->Index(text, true);
    // Read as a number first, then compared with the index's own text: "+1", "01", " 1" and
    // "1x" name no index.
    unsigned long number = 0;
    if (!text.ToULong(&number, 10) || number >= static_cast<unsigned long>(miCount))
        return wxNOT_FOUND;
    const int index = static_cast<int>(number);
    return Value(index) == text ? index : wxNOT_FOUND;
}

bool ChoiceValues::Holds(int index) const
{
    return index >= 0 && index < miCount;
}

wxString ChoiceValues::Value(int index) const
{
    return mpTexts ? (*mpTexts)[static_cast<size_t>(index)] : wxString::Format("%d", index);
}

int UnlistedChoices::Store(const wxString& name, const wxString& text,
                           const ChoiceValues& entries)
{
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
    return kept != mTexts.end() ? kept->second : wxString::Format("%d", index);
}

wxString UnlistedChoices::Problem(const wxString& name, int index,
                                  const ChoiceValues& entries) const
{
    if (entries.Holds(index))
        return wxString();
    const wxString text = Text(name, index, entries);
    return wxString::Format("%s %s is not one of its choices.", name,
                            text.empty() ? wxString("\"\"") : text);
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
    mTexts.erase(name);
    index = def;
    if (S.Exchange(name))
        index = Store(name, S.mValueString, entries);
}

void UnlistedChoices::Clear()
{
    mTexts.clear();
}
