#include "support/TestSupport.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <system_error>
#include <wx/debug.h>
#include <wx/init.h>

TempFolder::TempFolder()
{
    char pattern[] = "/tmp/tamsel-test-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made)
        ADD_FAILURE() << "could not create a temporary folder";
    mPath = made ? made : "/tmp";
}

TempFolder::~TempFolder()
{
    // Removed by its bytes: tests leave ISO-8859-1 names inside, which the toolkit's file
    // functions cannot convert in the C locale.
    std::error_code ignored;
    if (mPath != "/tmp")
        std::filesystem::remove_all(std::string(mPath.ToAscii()), ignored);
}

namespace {

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "toolkit assertion in " << func.utf8_str() << ": "
                                          << cond.utf8_str() << " " << msg.utf8_str();
}

} // namespace

void InstallFailingAssertHandler()
{
    wxSetAssertHandler(FailOnAssert);
}

int RunDisplayFreeTests()
{
    wxInitializer toolkit;
    if (!toolkit.IsOk()) {
        std::fprintf(stderr, "the toolkit's base library did not start\n");
        return 1;
    }
    InstallFailingAssertHandler();
    return RUN_ALL_TESTS();
}

wxString SourceDir() { return TAMSEL_SOURCE_DIR; }
wxString BinaryDir() { return TAMSEL_BINARY_DIR; }
