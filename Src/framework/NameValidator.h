#pragma once
// Identifier checks with messages for the user. The messages hold HTML emphasis and are
// meant for an HTML pane.

#include <wx/string.h>

class NameValidator
{
public:
    // True when every character is A-Z, a-z, 0-9 or '_' (true for "").
    static bool HasOnlyIdentifierChars(const wxString& text);
    // True when every character is A-Z or a-z (true for "").
    static bool HasOnlyLetters(const wxString& text);

    // True when value is an acceptable name; otherwise false with mMessage set by the
    // first rule that fails. mWhat names the thing in the messages.
    bool CheckName(const wxString& value, bool allowEmpty);
    bool CheckConnectionLabel(const wxString& value, bool allowEmpty);
    bool CheckProjectName(const wxString& value, bool allowEmpty);

    // Sets mMessage to format with mWhat in place of its "%s" and returns false. Unless
    // format begins with that "%s", mWhat is lower-cased first (and stays so).
    bool Fail(const wxString& format);

    wxString mMessage; // the message of the last failed check
    wxString mWhat;    // the name of the thing being checked
};

extern NameValidator gNameValidator;
