// Test tool: writes a page class from a description and the template page, as the
// developer's run does: FillPage description template.cpp template.h page.cpp page.h
#include "tools/pagegen/GeneratePageCode.h"

#include <wx/init.h>

int main(int argc, char** argv)
{
    if (argc != 6)
        return 2;
    wxInitializer toolkit;
    return GeneratePageCode({argv[1], argv[2], argv[3], argv[4], argv[5]}) ? 0 : 1;
}
