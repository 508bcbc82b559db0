/*
 * Turns page variables into text and back; the derived shuttles decide through Exchange where that
 * text lives. When storing (mbStoreInVariables set), each transfer first gives the variable its
 * default and replaces it only when Exchange finds the name, which leaves the text in
 * mValueString. When collecting, it formats the variable into mValueString and calls Exchange to
 * take it. ShuttleStrings keeps rows in three parallel arrays, ParamStringExchange keeps one
 * blank-separated text and NamedValueExchange keeps a single named value.
 */
#include "framework/Shuttle.h"
#include "framework/IntegerText.h"
#include "framework/Latin1.h"
#include "framework/MessageBoxHook.h"
#include "framework/TextUtils.h"

#include <algorithm>
#include <cstring>
#include <wx/defs.h>
#include <wx/log.h>

namespace {
const char* const kInitialisationCaption = "Initialisation";

void ReportInitialisation(const wxString& message)
{
    ShowMessageBox(message, kInitialisationCaption, wxOK | wxICON_EXCLAMATION);
}
} // namespace

// The base shuttle accepts every name and moves nothing, so storing through it parses whatever
// mValueString already holds.
bool Shuttle::Exchange(const wxString&)
{
    return true;
}

// An empty text counts as absent, so the transfers that use this keep their default for it.
bool Shuttle::StoredText(const wxString& name)
{
    return Exchange(name) && !mValueString.empty();
}

bool Shuttle::Collect(const wxString& name, const wxString& text)
{
    mValueString = text;
    return Exchange(name);
}

bool Shuttle::TransferBoolAsInt(const wxString& name, int& var, const int& def)
{
    if (!mbStoreInVariables)
        return Collect(name, var ? "true" : "false");
    var = def;
    // Unrecognised text goes by its first character: "tick" gives 1, "Yes" gives 0.
    if (StoredText(name)) {
        bool ticked = false;
        ReadShuttleTick(mValueString, ticked);
        var = ticked ? 1 : 0;
    }
    return true;
}

bool Shuttle::TransferBool(const wxString& name, bool& var, const bool& def)
{
    if (!mbStoreInVariables)
        return Collect(name, var ? "true" : "false");
    var = def;
    // An empty text is not filtered out here, but ReadShuttleTick leaves var untouched for it, so
    // the default stays.
    if (Exchange(name))
        ReadShuttleTick(mValueString, var);
    return true;
}

bool Shuttle::TransferYesNo(const wxString& name, bool& var, const bool& def)
{
    if (!mbStoreInVariables)
        return Collect(name, var ? "yes" : "no");
    var = def;
    // StoredText guarantees a non-empty text, so index 0 exists; only a lower-case 'y' counts, so
    // "Yes" gives false.
    if (StoredText(name))
        var = mValueString[0] == 'y';
    return true;
}

bool Shuttle::TransferFloat(const wxString& name, float& var, const float& def)
{
    if (!mbStoreInVariables)
        return Collect(name, wxString::Format("%f", static_cast<double>(var)));
    var = def;
    if (StoredText(name))
        var = static_cast<float>(AtofText(mValueString));
    return true;
}

bool Shuttle::TransferDouble(const wxString& name, double& var, const double& def)
{
    if (!mbStoreInVariables)
        return Collect(name, wxString::Format("%f", var));
    var = def;
    if (StoredText(name))
        var = AtofText(mValueString);
    return true;
}

bool Shuttle::TransferInt(const wxString& name, int& var, const int& def)
{
    if (!mbStoreInVariables)
        return Collect(name, wxString::Format("%i", var));
    var = def;
    if (Exchange(name))
        var = AtoiText(mValueString); // an empty text gives 0, not the default
    return true;
}

// All 64 bits travel: cutting to 32 would silently corrupt large values.
bool Shuttle::TransferLongLong(const wxString& name, long long& var, long long def)
{
    if (!mbStoreInVariables)
        return Collect(name, wxString::Format("%lld", var));
    var = def;
    if (Exchange(name))
        var = AtollText(mValueString);
    return true;
}

bool Shuttle::TransferString(const wxString& name, wxString& var, const wxString& def)
{
    if (!mbStoreInVariables)
        return Collect(name, var);
    var = def;
    if (StoredText(name))
        var.swap(mValueString); // a long text is not held twice
    return true;
}

bool Shuttle::TransferCharBuffer(const wxString& name, char* buffer, int size,
                                 const wxString& def)
{
    if (!mbStoreInVariables) {
        // Reads at most min(size, 200) bytes, none for a negative size, and stops early at a zero
        // byte.
        const size_t limit = static_cast<size_t>(std::max(0, std::min(size, 200)));
        return Collect(name, Latin1ToWx(buffer, strnlen(buffer, limit)));
    }
    wxString text = def;
    if (StoredText(name))
        text = mValueString;
    // The text is cut to size-1 characters, leaving room for the terminator that the copy of
    // size()+1 bytes brings; with size 8, "abcdefghij" becomes "abcdefg". A size of zero or less
    // leaves the buffer untouched.
    if (size > 0) {
        const std::string bytes = WxToLatin1(text.Left(static_cast<size_t>(size - 1)));
        std::memcpy(buffer, bytes.c_str(), bytes.size() + 1);
    }
    return true;
}

bool Shuttle::TransferIntEnum(const wxString& name, int& var, const int& def,
                              const wxArrayInt& values)
{
    if (!mbStoreInVariables) {
        // The collected text is the position in values, not the value: with values {8, 16, 32} and
        // var 16, "1" is collected.
        const int position = values.Index(var);
        if (position == wxNOT_FOUND) {
            ReportInitialisation(
                wxString::Format("Could not set %s to %i, not a valid value", name, var));
            var = 0;
            return false;
        }
        return Collect(name, wxString::Format("%i", position));
    }
    var = def;
    if (StoredText(name)) {
        // The index comes from outside: one beyond the list keeps the default.
        const int index = AtoiText(mValueString);
        // With three values, "3" or "-1" leaves var at its default.
        if (index >= 0 && static_cast<size_t>(index) < values.size())
            var = values[index];
    }
    return true;
}

bool Shuttle::TransferCharEnum(const wxString& name, int& index, int count,
                               const wxString* choices)
{
    if (!mbStoreInVariables) {
        // An out-of-range index is collected as the first choice and is itself set to 0.
        if (index < 0 || index >= count)
            index = 0;
        return Collect(name, count > 0 ? choices[index] : wxString());
    }
    // There is no default here: an unknown name or unmatched text gives 0, and with duplicate
    // choices the last match wins.
    index = 0;
    if (Exchange(name)) {
        for (int i = 0; i < count; ++i)
            if (choices[i] == mValueString)
                index = i;
    }
    return true;
}

bool Shuttle::TransferEnum(const wxString& name, int& index, const int& def,
                           const wxArrayString& choices)
{
    if (!mbStoreInVariables) {
        if (index < 0 || static_cast<size_t>(index) >= choices.size())
            index = 0;
        return Collect(name, choices.empty() ? wxString() : choices[index]);
    }
    index = def;
    if (Exchange(name)) {
        // The match is case-sensitive; an unmatched text is reported and gives 0, not def.
        const int position = choices.Index(mValueString, true);
        if (position == wxNOT_FOUND) {
            ReportInitialisation(
                wxString::Format("Could not set %s to \"%s\"", name, TextUtils::Quoted(mValueString)));
            index = 0;
        } else {
            index = position;
        }
    }
    return true;
}

bool Shuttle::TransferTypedValue(const wxString& name, TypedValueRef& ref)
{
    if (!mbStoreInVariables)
        return Collect(name, ref.ToString());
    if (Exchange(name))
        ref.FromString(mValueString);
    return true;
}

int ShuttleStrings::FindRow(const wxString& name) const
{
    for (size_t i = 0; i < mNames.size(); ++i)
        if (mNames[i] == name)
            return static_cast<int>(i);
    return -1;
}

bool ShuttleStrings::Exchange(const wxString& name)
{
    if (!mbStoreInVariables) {
        // A row is appended even when the name already has one, and lookups read the first, so a
        // later collection of a name is not what storing finds.
        mNames.Add(name);
        mValues.Add(wxString());
        mValues.Last().swap(mValueString); // taken, not copied: a value may be long
        mHostIds.Add(mHostId);
        return true;
    }
    const int row = FindRow(name);
    if (row < 0)
        return false;
    mValueString = mValues[row];
    // Storing also hands back the row's host id through mHostId for the transfer.
    mHostId = mHostIds[row];
    return true;
}

void ShuttleStrings::SetValue(const wxString& name, const wxString& value)
{
    const int row = FindRow(name);
    if (row >= 0) {
        mValues[row] = value;
        return;
    }
    mNames.Add(name);
    mValues.Add(value);
    // A row added here has no host, marked "-1".
    mHostIds.Add("-1");
}

wxString ShuttleStrings::GetValue(const wxString& name) const
{
    const int row = FindRow(name);
    return row < 0 ? wxString() : mValues[row];
}

void ShuttleStrings::Dump() const
{
    for (size_t i = 0; i < mNames.size(); ++i)
        wxLogDebug("%-25s : %-25s : %-10s", mNames[i], mValues[i], mHostIds[i]);
}

bool ParamStringExchange::Exchange(const wxString& name)
{
    if (!mbStoreInVariables) {
        // The leading blank lets the " name=" search find the first item too; a value containing a
        // blank would be cut there on reading.
        mParams += " " + name + "=" + mValueString;
        return true;
    }
    const wxString key = " " + name + "=";
    // The blank and "=" around the name keep "a" from matching inside " ba=x" or " ab=x".
    const int at = mParams.Find(key);
    if (at == wxNOT_FOUND)
        return false;
    mValueString = mParams.Mid(at + key.length()).BeforeFirst(' ');
    return true;
}

bool NamedValueExchange::Exchange(const wxString& name)
{
    // The direction decides which way the single value travels between mValue and mValueString.
    if (name != mName)
        return false;
    if (mbStoreInVariables)
        mValueString = mValue;
    else
        mValue = mValueString;
    return true;
}

bool ReadTickText(const wxString& text, bool& ticked)
{
    if (text == "true" || text == "1")
        ticked = true;
    else if (text == "false" || text == "0")
        ticked = false;
    else
        return false;
    return true;
}

bool ReadShuttleTick(const wxString& text, bool& ticked)
{
    if (ReadTickText(text, ticked))
        return true;
    // Falls back on the first character, but still returns false, so callers can tell the text was
    // not one of the four.
    if (!text.empty())
        ticked = text[0] == 't';
    return false;
}

const wxArrayString& GetLevelChoices()
{
    static const wxArrayString levels = [] {
        wxArrayString list;
        // Steps of 5 from 20 to 80 give thirteen texts, and "Off-Skip" makes fourteen; the list is
        // built once, on the first call.
        for (int db = 20; db <= 80; db += 5)
            list.Add(wxString::Format("-%idb", db));
        list.Add("Off-Skip");
        return list;
    }();
    return levels;
}
