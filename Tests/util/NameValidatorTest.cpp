/*
 * Checks NameValidator's rules and the message each failing rule leaves in mMessage. The rules run
 * in a fixed order and the first one that fails writes the message, with the name of the thing
 * checked put in for %s as literal text. CheckProjectName and CheckConnectionLabel supply that
 * name themselves; CheckName uses mWhat, which it lower-cases in place for messages that do not
 * start with the name.
 */
#include "framework/NameValidator.h"

#include <gtest/gtest.h>

namespace {
const char* const kEmpty = "Please specify a %s.";
const char* const kChars = "%s may only contain <em>a..z, A..Z, 0..9</em> and <em>'_'</em>.";
const char* const kDouble = "%s must not contain two consecutive \"_\"'s.";
const char* const kTrailing = "Please use a %s that does not end with '_'.";
const char* const kStart = "Please use a %s that starts with </em>a..z or A..Z</em>.";

// Replace inserts the name as plain text rather than formatting it, so a '%' inside the name stays
// as written.
wxString Expected(const char* format, const char* what)
{
    wxString message(format);
    message.Replace("%s", what);
    return message;
}
} // namespace

TEST(NameValidator, CheckNameAppliesTheFirstFailingRule)
{
    struct Case {
        const char* value;
        bool allowEmpty;
        const char* format; // nullptr: accepted
    };
    // With allowEmpty set, "" passes. "1a__" also starts with a digit and ends with '_', yet it
    // reports the double underscore.
    const Case cases[] = {
        {"", false, kEmpty},
        {"", true, nullptr},
        {"A1_b", false, nullptr},
        {"x", false, nullptr},
        {"a-b", false, kChars},
        {"a b", false, kChars},
        {"caf\u00e9", false, kChars},
        {"1a__", false, kDouble},    // rule 3 before rules 4 and 5
        {"a__b", false, kDouble},
        {"ab_", false, kTrailing},
        {"_", false, kTrailing},
        {"_ab", false, kStart},
        {"1ab", false, kStart},
        {"9", false, kStart},
    };
    for (const Case& c : cases) {
        for (bool label : {false, true}) {
            // A new validator for each check leaves no mWhat or mMessage from the one before.
            NameValidator validator;
            const bool ok = label ? validator.CheckConnectionLabel(wxString::FromUTF8(c.value), c.allowEmpty)
                                  : validator.CheckProjectName(wxString::FromUTF8(c.value), c.allowEmpty);
            EXPECT_EQ(c.format == nullptr, ok) << c.value;
            if (!c.format)
                continue;
            // Messages that do not begin with the name show it lower-cased.
            const bool asGiven = c.format == kChars || c.format == kDouble;
            const char* what = label ? (asGiven ? "Connection label" : "connection label")
                                     : (asGiven ? "Project name" : "project name");
            EXPECT_EQ(Expected(c.format, what), validator.mMessage) << c.value;
        }
    }
}

TEST(NameValidator, LowerCasedNameStaysUntilTheNextCheckSetsIt)
{
    NameValidator validator;
    validator.mWhat = "Port Name";
    // The failing check lower-cases mWhat itself, and later messages reuse that lower-cased name.
    EXPECT_FALSE(validator.CheckName("", false));
    EXPECT_EQ("port name", validator.mWhat);
    EXPECT_FALSE(validator.CheckName("a-b", false));
    EXPECT_EQ(Expected(kChars, "port name"), validator.mMessage);
    // A passing check leaves the previous failure's message in place, so mMessage means something
    // only after a false result.
    EXPECT_TRUE(validator.CheckName("ok", false));
    EXPECT_EQ(Expected(kChars, "port name"), validator.mMessage) << "kept after a success";

    // CheckConnectionLabel sets its own capitalised name, so the earlier lower-casing does not
    // carry over.
    EXPECT_FALSE(validator.CheckConnectionLabel("a-b", false));
    EXPECT_EQ(Expected(kChars, "Connection label"), validator.mMessage);
}

TEST(NameValidator, TheNameIsNeverReadAsAFormat)
{
    NameValidator validator;
    validator.mWhat = "%d%s value";
    EXPECT_FALSE(validator.CheckName("a-b", false));
    EXPECT_EQ("%d%s value may only contain <em>a..z, A..Z, 0..9</em> and <em>'_'</em>.", validator.mMessage);
}

TEST(NameValidator, CharacterSetChecks)
{
    struct Case {
        const char* text;
        bool identifier, letters;
    };
    // Identifier characters are letters, digits and '_' in any position, so a lone digit passes.
    // Letters means ASCII letters only. Both accept the empty string.
    const Case cases[] = {
        {"", true, true},
        {"abcXYZ", true, true},
        {"a_1", true, false},
        {"_", true, false},
        {"7", true, false},
        {"a.b", false, false},
        {"a b", false, false},
        {"\u00e9", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.identifier, NameValidator::HasOnlyIdentifierChars(wxString::FromUTF8(c.text))) << c.text;
        // HasOnlyIdentifierChars is called as a static member, HasOnlyLetters through the global
        // gNameValidator.
        EXPECT_EQ(c.letters, gNameValidator.HasOnlyLetters(wxString::FromUTF8(c.text))) << c.text;
    }
}
