#include "app/TheApp.h"
#include "app/CommandLine.h"
#include "app/TheFrame.h"
#include "framework/AssertHandler.h"
#include "framework/BitmapManager.h"
#include "framework/CharFuncs.h"
#include "framework/ExitStatus.h"
#include "tamsel/PathHelpers.h"
#include "widgets/ExtMessageBox.h"

#include <clocale>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tooltip.h>

namespace {
#ifdef NDEBUG
constexpr bool kDebugLogShown = false;
#else
constexpr bool kDebugLogShown = true;
#endif
} // namespace

bool TheApp::OnInit()
{
    // Number texts must not depend on the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    InstallStderrAssertHandler();
    // A run that stops while the start-up body runs has failed to start.
    SetRunExitStatus(kExitStartUpFailed);
    mbStartUpFailed = false;
    if (Initialise()) {
        // A validator run gives its verdict during start-up; keep it.
        if (RunExitStatus() == kExitStartUpFailed)
            SetRunExitStatus(kExitDone);
    } else
        mbStartUpFailed = true;
    return true;
}

int TheApp::OnRun()
{
    if (!mbStartUpFailed)
        wxApp::OnRun();
    return RunExitStatus();
}

int TheApp::OnExit()
{
    wxApp::OnExit();
    return 0;
}

bool TheApp::Initialise()
{
    SetVendorName(_("Norvale"));
    SetBasePath(CommandLine::Param("Exe:"));
    wxInitAllImageHandlers();
    BitmapManager::CreateBuiltInBitmaps();
    CharFuncs::InitCharTables();
    wxToolTip::SetDelay(100);
    // Unattended runs answer message boxes and log on stderr; everyone else gets the real box.
    const bool unattended = CommandLine::IsUnattended();
    if (unattended)
        delete wxLog::SetActiveTarget(new wxLogStderr);
    else
        InstallExtMessageBox();
    // Traces belong to the debug log, which only a debug build's interactive runs show (the
    // toolkit writes it to stderr): a host or user reading stderr sees real problems alone.
    if (unattended || !kDebugLogShown)
        wxLog::SetLogLevel(wxLOG_Info);
    return CreateMainFrame();
}

bool CreateMainFrame()
{
    TheFrame* frame = new TheFrame(_("Tamsel"), wxPoint(50, 50), wxSize(640, 580));
    frame->Show(false);
    wxTheApp->SetTopWindow(frame);
    frame->StartUp();
    return true;
}
