// The program: keeps its own arguments as bytes (single-byte text), then runs the toolkit
// with TheApp on a copy that the toolkit can read in any locale. Every run ends here, with
// one of the statuses of framework/ExitStatus.h, or, on SIGINT, SIGTERM or SIGHUP, in the
// stop-signal handler, by that signal.
#include "app/DisplayProbe.h"
#include "app/TheApp.h"
#include "framework/CommandLineStore.h"
#include "framework/ExitStatus.h"
#include "framework/StopSignals.h"
#include "framework/TextUtils.h"
#include "framework/VirtualDisplay.h"

#include <cstdio>
#include <malloc.h>
#include <string>
#include <vector>
#include <wx/app.h>

wxIMPLEMENT_APP_NO_MAIN(TheApp);

int main(int argc, char** argv)
{
    // Blocks of a mebibyte and more go back to the system when they are freed: a long
    // program's texts come and go one after another, and the C library would otherwise raise
    // this bound with each one freed and keep the next ones in its heap for good.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    InstallStopSignalHandlers();
    SetProgramArguments(argc, argv);
    // A generator or validator run started without a display it can open (a host's suite
    // on a build server, a stale DISPLAY) brings its own for the toolkit; an interactive run
    // needs the user's. Only the run mode is read here: the one store asks the host later,
    // with the toolkit started.
    CommandLineStore arguments;
    arguments.Parse(ProgramArguments());
    DisplayProbe probe; // held until the toolkit has ended, which has long connected by then
    VirtualDisplay display;
    if (arguments.IsUnattended() && !probe.CanOpenDisplay() && !display.Start()) {
        const std::string sNamed = NamedDisplay();
        const std::string sWhy = sNamed.empty() ? "none is set" : "\"" + TextUtils::Quoted(sNamed) + "\" cannot be opened";
        std::fprintf(stderr, "Display: %s and no virtual display could be started: %s\n", sWhy.c_str(),
                     display.Failure().c_str());
        return kExitNoDisplay;
    }
    std::vector<std::string> toolkitArguments = ToolkitArguments();
    std::vector<char*> toolkitArgv;
    for (std::string& argument : toolkitArguments)
        toolkitArgv.push_back(argument.data());
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = static_cast<int>(toolkitArguments.size());
    const int status = wxEntry(toolkitArgc, toolkitArgv.data());
    // The toolkit gives -1 when it cannot start; otherwise the status is TheApp's.
    return status == -1 ? kExitNoToolkit : status;
}
