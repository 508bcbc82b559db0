#pragma once
// Named transfer of page variables to and from text. In storing direction each transfer
// gives its variable the default and then, when the shuttle knows the name, the value
// parsed from the shuttle's text; in collecting direction it formats the variable and hands
// the text to the shuttle. Which names a shuttle knows, and where collected text goes, is
// decided by Exchange alone, which derived shuttles override.

#include "framework/TypedValueRef.h"

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>

class Shuttle
{
public:
    virtual ~Shuttle() = default;

    virtual bool TransferBoolAsInt(const wxString& name, int& var, const int& def);
    virtual bool TransferBool(const wxString& name, bool& var, const bool& def);
    virtual bool TransferYesNo(const wxString& name, bool& var, const bool& def);
    virtual bool TransferFloat(const wxString& name, float& var, const float& def);
    virtual bool TransferDouble(const wxString& name, double& var, const double& def);
    virtual bool TransferInt(const wxString& name, int& var, const int& def);
    virtual bool TransferLongLong(const wxString& name, long long& var, long long def);
    virtual bool TransferString(const wxString& name, wxString& var, const wxString& def);
    virtual bool TransferCharBuffer(const wxString& name, char* buffer, int size,
                                    const wxString& def);
    virtual bool TransferIntEnum(const wxString& name, int& var, const int& def,
                                 const wxArrayInt& values);
    virtual bool TransferCharEnum(const wxString& name, int& index, int count,
                                  const wxString* choices);
    virtual bool TransferEnum(const wxString& name, int& index, const int& def,
                              const wxArrayString& choices);
    virtual bool TransferTypedValue(const wxString& name, TypedValueRef& ref);
    // Storing: true when the name is known, with its text in mValueString.
    // Collecting: takes mValueString for the name; true when it was taken.
    virtual bool Exchange(const wxString& name);

    bool mbStoreInVariables = false;
    wxString mValueString;

private:
    // Storing: the exchange's text when the name is known and the text is not empty.
    bool StoredText(const wxString& name);
    bool Collect(const wxString& name, const wxString& text);
};

// Rows of (name, value, host identifier) in memory; lookups take the first row of a name,
// collecting appends a row per transfer.
class ShuttleStrings : public Shuttle
{
public:
    ~ShuttleStrings() override = default;
    bool Exchange(const wxString& name) override;

    void SetValue(const wxString& name, const wxString& value);
    wxString GetValue(const wxString& name) const;
    void Dump() const; // one debug-log line per row

    wxArrayString mNames;
    wxArrayString mHostIds; // "-1" for a row without one
    wxArrayString mValues;
    wxString mHostId;       // of the row being transferred

private:
    int FindRow(const wxString& name) const; // first row with the name, or -1
};

// All values in one text of blank-separated "name=value" items (values hold no blanks).
class ParamStringExchange : public Shuttle
{
public:
    bool Exchange(const wxString& name) override;
    wxString mParams;
};

// Exactly one named value.
class NamedValueExchange : public Shuttle
{
public:
    NamedValueExchange(const wxString& name, const wxString& value)
        : mName(name), mValue(value) {}
    bool Exchange(const wxString& name) override;
    wxString mName;
    wxString mValue;
};

// A tick box's value from outside: "true" and "1" tick it, "false" and "0" do not. True when
// the text is one of these four; otherwise ticked is left as it is.
bool ReadTickText(const wxString& text, bool& ticked);
// A tick box's value as a shuttle stores it: ReadTickText's four texts, and any other text
// read by its first character, ticked when that is a lower-case "t" (an empty text leaves
// ticked as it is). True when the text was one of the four.
bool ReadShuttleTick(const wxString& text, bool& ticked);

// The fourteen level texts "-20db" .. "-80db" and "Off-Skip".
const wxArrayString& GetLevelChoices();
