#include "framework/EnvironmentVariables.h"
#include "framework/Latin1.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <wx/utils.h>

// Each text's expansion, and the first variable in it, read as the expansion reads the names,
// that is set but empty ("" for none).
TEST(EnvironmentVariables, ExpandsOnlyPercentVariablesThatAreSetAndNamesTheFirstEmptyOne)
{
    wxSetEnv("TAMSEL_T_A", "one");
    wxSetEnv("TAMSEL_T_B", "/two");
    wxSetEnv("TAMSEL_T_EMPTY", "");
    wxSetEnv("TAMSEL_T_NONE", "");
    wxUnsetEnv("TAMSEL_T_UNSET");
    // Values are bytes: a folder named in UTF-8 or in ISO-8859-1 keeps its name.
    ::setenv("TAMSEL_T_UTF8", "/tmp/d\xC3\xA9j\xC3\xA0", 1);
    ::setenv("TAMSEL_T_LATIN1", "\xE9t\xE9", 1);
    const char* const cases[][3] = {
        {"%TAMSEL_T_A%", "one", ""},
        {"x%TAMSEL_T_A%y%TAMSEL_T_B%z", "xoney/twoz", ""},
        {"a%TAMSEL_T_EMPTY%b", "ab", "TAMSEL_T_EMPTY"},
        {"%TAMSEL_T_EMPTY%", "", "TAMSEL_T_EMPTY"},
        {"%TAMSEL_T_EMPTY%/", "/", "TAMSEL_T_EMPTY"},
        {"%TAMSEL_T_A%%TAMSEL_T_EMPTY%%TAMSEL_T_B%", "one/two", "TAMSEL_T_EMPTY"},
        {"%TAMSEL_T_NONE%%TAMSEL_T_EMPTY%", "", "TAMSEL_T_NONE"},
        {"%TAMSEL_T_UNSET%/f", "%TAMSEL_T_UNSET%/f", ""},
        // The sign that closes an unset name opens no other.
        {"%TAMSEL_T_UNSET%TAMSEL_T_A%", "%TAMSEL_T_UNSET%TAMSEL_T_A%", ""},
        {"%TAMSEL_T_UNSET%TAMSEL_T_EMPTY%", "%TAMSEL_T_UNSET%TAMSEL_T_EMPTY%", ""},
        {"100%", "100%", ""},
        {"%TAMSEL_T_EMPTY", "%TAMSEL_T_EMPTY", ""},
        {"%%TAMSEL_T_A%", "%one", ""},
        {"%%TAMSEL_T_EMPTY%/", "%/", "TAMSEL_T_EMPTY"},
        {"$TAMSEL_T_A/${TAMSEL_T_A}", "$TAMSEL_T_A/${TAMSEL_T_A}", ""},
        {"%TAMSEL_T_UTF8%/out", "/tmp/d\xC3\xA9j\xC3\xA0/out", ""},
        {"%TAMSEL_T_LATIN1%/%TAMSEL_T_A%", "\xE9t\xE9/one", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Latin1ToWx(c[1]), ExpandPercentVariables(c[0])) << c[0];
        EXPECT_EQ(wxString(c[2]), FirstEmptyPercentVariable(c[0])) << c[0];
    }
}
