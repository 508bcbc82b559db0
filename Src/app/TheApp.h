#pragma once
// The application object: runs the start-up body, creates the main frame and gives the run's
// status (framework/ExitStatus.h) as the toolkit's result.

#include <wx/app.h>

class TheApp : public wxApp
{
public:
    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;

    // The start-up body; false skips the main loop.
    bool Initialise();

    bool mbStartUpFailed = false;
};

// Creates the main frame hidden, makes it the top window and starts it.
bool CreateMainFrame();
