#include "framework/UnlistedChoices.h"

#include "framework/Shuttle.h"

namespace {
bool Listed(int index, const wxArrayString& entries)
{
    return index >= 0 && static_cast<size_t>(index) < entries.size();
}
} // namespace

int UnlistedChoices::Store(const wxString& name, const wxString& text,
                           const wxArrayString& entries)
{
    mTexts.erase(name);
    const int index = entries.Index(text, true);
    if (index != wxNOT_FOUND)
        return index;
    mTexts[name] = text;
    return kUnlisted;
}

wxString UnlistedChoices::Text(const wxString& name, int index,
                               const wxArrayString& entries) const
{
    if (Listed(index, entries))
        return entries[static_cast<size_t>(index)];
    const auto kept = mTexts.find(name);
    return kept != mTexts.end() ? kept->second : wxString::Format("%d", index);
}

wxString UnlistedChoices::Problem(const wxString& name, int index,
                                  const wxArrayString& entries) const
{
    if (Listed(index, entries))
        return wxString();
    const wxString text = Text(name, index, entries);
    return wxString::Format("%s %s is not one of its choices.", name,
                            text.empty() ? wxString("\"\"") : text);
}

// The shuttle's own pattern (default, then the exchange): a name the shuttle lacks keeps
// the default index even where another entry has the default's text.
void UnlistedChoices::Transfer(Shuttle& S, const wxString& name, int& index, int def,
                               const wxArrayString& entries)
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
