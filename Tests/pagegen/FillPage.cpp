// Test tool: writes a page class from a description and the template page, as the
// developer's run does: FillPage description template.cpp template.h page.cpp page.h messages
// What the run writes on stderr goes to the messages file; a failed run names it. A stop
// signal leaves both page files old or both new.
#include "framework/StopSignals.h"
#include "tools/pagegen/GeneratePageCode.h"

#include <cstdio>
#include <wx/init.h>

int main(int argc, char** argv)
{
    InstallStopSignalHandlers();
    if (argc != 7)
        return 2;
    if (!std::freopen(argv[6], "w", stderr))
        return 2;
    wxInitializer toolkit;
    if (GeneratePageCode({argv[1], argv[2], argv[3], argv[4], argv[5]}))
        return 0;
    std::printf("page code not written, see %s\n", argv[6]);
    return 1;
}
