#pragma once
// The main window: menu bar, page book and OK/Cancel row. It is where the subsystems meet:
// it broadcasts numbered steps to every module step hook while it builds its layout
// (4, 0, 1, 2, 3), when it starts (6, then 7) and when it is destroyed (5). Hooks add menu
// commands with AddCommand and pages through mpBuilder.

#include "framework/ModuleStep.h"

#include <wx/frame.h>

class ExtHtmlWindow;
class ExtNotebook;
class GuiBuilder;
class wxMenu;
class wxMenuBar;

using CommandHandler = void (*)();
using CloseCheck = bool (*)();

constexpr int kFirstCommandId = 1234;
constexpr int kMaxCommands = 60;
constexpr int kModuleStepHookCount = 9;

// The hooks in their fixed broadcast order; tests may swap entries and restore them.
extern ModuleStepHook gModuleStepHooks[kModuleStepHookCount];

class TheFrame : public wxFrame
{
public:
    TheFrame(const wxString& title, const wxPoint& position, const wxSize& size);
    ~TheFrame() override;

    void DoStep(int step);
    void BuildLayout();
    bool Layout() override;
    void StartUp();
    // Appends a command to the menu being built; false (and nothing added) once the
    // command table is full.
    bool AddCommand(const wxString& label, CommandHandler handler);
    void RemovePage(int n);
    void RemoveMenuBar();
    // Ends an unattended run with the exit status: the frame goes, and the hooks still to
    // come at this step see mbRunEnded.
    void EndRun(int exitCode);
    void ShowHelp(const wxString& topic);
    void SetHelpText(const wxString& html);
    void AppendHelpText(const wxString& html);

    ExtHtmlWindow* mpHelpWindow = nullptr;
    wxString msHelpText;
    CommandHandler mCommands[kMaxCommands] = {};
    int mnStep = -1;
    int mnNextCommandId = kFirstCommandId;
    wxMenuBar* mpMenuBar = nullptr;
    wxMenu* mpMenu = nullptr;
    wxMenu* mpFileMenu = nullptr;
    wxMenu* mpTestMenu = nullptr;
    wxMenu* mpHelpMenu = nullptr;
    ExtNotebook* mpPageBook = nullptr;
    bool mbHelpChanged = false;
    GuiBuilder* mpBuilder = nullptr; // valid during steps 4, 0, 1, 2 and 3 only
    bool mbShow = false;
    CloseCheck mpCloseCheck = nullptr;
    // Whether the loaded configuration is valid, for a validator run's verdict; the
    // core-parameter page installs it. Without one every registered page is validated.
    CloseCheck mpValidityCheck = nullptr;
    bool mbRunEnded = false;

private:
    // Fits the frame to its content, within the work area, no smaller than KeepUsable's
    // minimum; just before the frame first shows. A frame that never shows is never sized.
    void SizeForScreen();
    // No smaller than the tabs, OK and Cancel and one row of every page with its scroll bar
    // (again as pages and the menu bar go, once the frame shows).
    void KeepUsable();
    void AddMenuItem(const wxString& label, wxObjectEventFunction handler);
    void OnCommand(wxCommandEvent& event);
    void OnButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    wxDECLARE_EVENT_TABLE();
};

// The main frame; null until its constructor has finished, and again after it is gone.
extern TheFrame* gpTheFrame;

// Validates every registered page; true when no validation failed.
bool RegisteredPagesValid();
