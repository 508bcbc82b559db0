#pragma once
// Choice and radio-group values that came from outside (a host, a values file) and match
// none of their entries. Such a value is kept as it came, so that it goes back out
// unchanged, and it makes the configuration invalid; the choice's index then lies outside
// its entries, so the control shows no entry.

#include <map>
#include <wx/arrstr.h>
#include <wx/string.h>

class Shuttle;

class UnlistedChoices
{
public:
    // The index of the first entry equal to text (exact); kUnlisted when none is, with the
    // text kept under the name.
    int Store(const wxString& name, const wxString& text, const wxArrayString& entries);
    // The text the choice goes out as: its entry; outside the entries the text it came as,
    // or the index in decimal when it came as an index.
    wxString Text(const wxString& name, int index, const wxArrayString& entries) const;
    // "" while the index lies inside the entries; else the validation message naming the
    // value: "ZRWIDTH 99 is not one of its choices."
    wxString Problem(const wxString& name, int index, const wxArrayString& entries) const;
    // The choice's exchange by its text: storing gives the default index when the shuttle
    // lacks the name (whatever entry shares its text), else Store; collecting hands the
    // shuttle Text.
    void Transfer(Shuttle& S, const wxString& name, int& index, int def,
                  const wxArrayString& entries);
    void Clear();

    static constexpr int kUnlisted = -1;

private:
    std::map<wxString, wxString> mTexts; // by choice name
};
