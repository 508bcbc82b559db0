/*
 * mValues runs parallel to the shown items by position, so AddValue must be called once per item,
 * in the same order.
 */
#include "widgets/ExtChoice.h"

void ExtChoice::AddValue(const wxString& value)
{
    mValues.Add(value);
}

void ExtChoice::SelectValue(const wxString& value)
{
    const int position = mValues.Index(value, true);
    // The match is case-sensitive; a value whose position has no shown item selects nothing.
    if (position != wxNOT_FOUND && static_cast<unsigned>(position) < GetCount())
        SetSelection(position);
}

wxString ExtChoice::GetValueText() const
{
    const int selected = GetSelection();
    if (selected < 0 || static_cast<size_t>(selected) >= mValues.size())
        return "BAD-VALUE";
    return mValues[selected];
}
