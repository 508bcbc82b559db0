#pragma once
// Choice and radio-group values that came from outside (a host, a values file, a setter)
// and match none of their entries. Such a value is kept as it came, so that it goes back out
// unchanged, and it makes the configuration invalid; the choice's index then lies outside
// its entries, so the control shows no entry. Number values that are no whole number are
// kept the same way; the number itself keeps its default. A tick box's value that is none of
// "true", "1", "false" and "0" is kept too, to be named, but the box goes out as "true" or
// "false"; one that came as "1" or "0" goes out in that spelling while it holds the value it
// came with and its control has not set it.

#include <map>
#include <wx/arrstr.h>
#include <wx/string.h>

class Shuttle;

// The values a choice's entries go by outside: the texts of a list, or, for a choice that
// stands for its index, the indexes in decimal ("0" to count - 1, without sign, blank or
// leading zero). A value from outside is an entry only when it is exactly one of them.
// It refers to the list, so it is made where it is passed; a list converts without a word.
class ChoiceValues
{
public:
    ChoiceValues(const wxArrayString& texts);
    static ChoiceValues Indexes(int count);

    // The first entry whose value is exactly text; wxNOT_FOUND when none is.
    int Find(const wxString& text) const;
    bool Holds(int index) const;
    // The value of an entry that it holds.
    wxString Value(int index) const;

private:
    ChoiceValues(const wxArrayString* texts, int count) : mpTexts(texts), miCount(count) {}

    const wxArrayString* mpTexts; // nullptr: the indexes
    int miCount;
};

class UnlistedChoices
{
public:
    // The index of the first entry whose value is text; kUnlisted when none is, with the
    // text kept under the name.
    int Store(const wxString& name, const wxString& text, const ChoiceValues& entries);
    // The text the choice goes out as: its entry's value; outside the entries the text it
    // came as, or the index in decimal when it came as an index.
    wxString Text(const wxString& name, int index, const ChoiceValues& entries) const;
    // "" while the index lies inside the entries; else the validation message naming the
    // value: "ZRWIDTH 99 is not one of its choices."
    wxString Problem(const wxString& name, int index, const ChoiceValues& entries) const;
    // The choice's exchange by its text: storing gives the default index when the shuttle
    // lacks the name (whatever entry shares its text), else Store; collecting hands the
    // shuttle Text.
    void Transfer(Shuttle& S, const wxString& name, int& index, int def,
                  const ChoiceValues& entries);

    // A number's exchange: storing takes only a whole number (ReadWholeNumber, strict); any other
    // text is kept under the name and the number gets def. Collecting hands the shuttle the
    // kept text, else the number in decimal.
    void TransferNumber(Shuttle& S, const wxString& name, int& number, int def);
    // The text the number goes out as.
    wxString NumberText(const wxString& name, int number) const;
    // "" unless a text is kept under the name: "ISRADDR 8x is not a whole number."
    wxString NumberProblem(const wxString& name) const;

    // A tick box's value (ReadTickText): any other text is kept under the name, and the box
    // takes what its reader made of such a text before. The setter's reading (the values
    // file's) ticks it only for "true", so such a text leaves it unticked.
    bool StoreTick(const wxString& name, const wxString& text);
    // The tick box's exchange: storing reads the text as ReadShuttleTick does (def when the
    // shuttle lacks the name), keeps any text but the four and notes a "1" or "0"; collecting
    // hands the shuttle the noted text while the box holds its value, else "true" or "false".
    void TransferTick(Shuttle& S, const wxString& name, bool& ticked, bool def);
    // "" unless a text is kept under the name: "DEBUG TRUE is not true, false, 1 or 0."
    wxString TickProblem(const wxString& name) const;

    // Drops the text kept under the name, and a tick box's spelling: a value set in its
    // control replaces them.
    void Forget(const wxString& name);
    void Clear();

    static constexpr int kUnlisted = -1;

private:
    std::map<wxString, wxString> mTexts; // by choice name
    std::map<wxString, bool> mDigitTicks; // tick boxes that came as "1" or "0": the value
};
