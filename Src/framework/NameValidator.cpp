/*
 * Checks a name against identifier rules, one rule at a time, and words the first failure for the
 * user through the mWhat and mMessage fields. The two named checks set mWhat before the shared
 * rules run, so their messages name the thing checked.
 */
#include "framework/NameValidator.h"
#include "framework/CharFuncs.h"

NameValidator gNameValidator;

bool NameValidator::HasOnlyIdentifierChars(const wxString& text)
{
    return CharFuncs::IsIdentifier(text);
}

bool NameValidator::HasOnlyLetters(const wxString& text)
{
    return CharFuncs::IsLetters(text);
}

bool NameValidator::CheckName(const wxString& value, bool allowEmpty)
{
    // An empty value passes only when allowed; otherwise Fail sets the message and the whole
    // expression is false.
    if (value.empty())
        return allowEmpty || Fail("Please specify a %s.");
    if (!HasOnlyIdentifierChars(value))
        return Fail("%s may only contain <em>a..z, A..Z, 0..9</em> and <em>'_'</em>.");
    if (value.Contains("__"))
        return Fail("%s must not contain two consecutive \"_\"'s.");
    if (value.Last() == '_')
        return Fail("Please use a %s that does not end with '_'.");
    if (!HasOnlyLetters(value.Left(1)))
        return Fail("Please use a %s that starts with </em>a..z or A..Z</em>.");
    return true;
}

bool NameValidator::CheckConnectionLabel(const wxString& value, bool allowEmpty)
{
    mWhat = "Connection label";
    return CheckName(value, allowEmpty);
}

bool NameValidator::CheckProjectName(const wxString& value, bool allowEmpty)
{
    mWhat = "Project name";
    return CheckName(value, allowEmpty);
}

bool NameValidator::Fail(const wxString& format)
{
    // Only a message that opens with the name keeps its capital: "%s may only contain…" gives
    // "Project name may…", while "Please specify a %s." gives "project name".
    if (!format.StartsWith("%"))
        mWhat.MakeLower();
    mMessage = format;
    // Replace, not printf: the name must never be read as a format.
    mMessage.Replace("%s", mWhat, false);
    return false;
}
