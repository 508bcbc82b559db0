#pragma once
// A choice whose items each carry a value text besides the text shown.

#include <wx/arrstr.h>
#include <wx/choice.h>

class ExtChoice : public wxChoice
{
public:
    using wxChoice::wxChoice;

    // Appends the value of the next item (the shown items are added through wxChoice).
    void AddValue(const wxString& value);
    // Selects the first item whose value equals value exactly; nothing changes otherwise.
    void SelectValue(const wxString& value);
    // The selected item's value, "BAD-VALUE" when nothing (or an item without value) is selected.
    wxString GetValueText() const;

    wxArrayString mValues;
};
