#pragma once
// The application object: runs the start-up body, creates the main frame and turns the way
// the frame ends into the process exit code.

#include <wx/app.h>

class TheApp : public wxApp
{
public:
    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;

    // The start-up body; false skips the main loop.
    bool Initialise();

    // -3 while the start-up body runs, 0 once it succeeded (and after OK or Exit, or a
    // generator run), 1 after Cancel or the window was closed. Static so that the frame
    // sets it without reaching the application object.
    static int mnExitCode;
    bool mbStartUpFailed = false;
};

// The exit status of a run whose host (option "url") could not be reached, refused the
// connection, did not answer init, or was not an http://host[:port]/ address. 0 and 1 keep
// their meanings: done; Cancel, a closed window, a failed file or an invalid configuration.
constexpr int kExitHostUnreachable = 3;

// Creates the main frame hidden, makes it the top window and starts it.
bool CreateMainFrame();
