// The program: keeps its own arguments as bytes (single-byte text), then runs the toolkit
// with TheApp on a copy that the toolkit can read in any locale.
#include "app/TheApp.h"
#include "framework/CommandLineStore.h"

#include <string>
#include <vector>
#include <wx/app.h>

wxIMPLEMENT_APP_NO_MAIN(TheApp);

int main(int argc, char** argv)
{
    SetProgramArguments(argc, argv);
    std::vector<std::string> toolkitArguments = ToolkitArguments();
    std::vector<char*> toolkitArgv;
    for (std::string& argument : toolkitArguments)
        toolkitArgv.push_back(argument.data());
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = static_cast<int>(toolkitArguments.size());
    return wxEntry(toolkitArgc, toolkitArgv.data());
}
