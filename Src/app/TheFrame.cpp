/*
 * Implements the main frame as the meeting point of the modules. The constructor builds menus and
 * pages by broadcasting steps through gModuleStepHooks, and StartUp broadcasts 6, sizes and shows
 * the frame only if still wanted, then broadcasts 7. Menu commands live in a fixed table whose
 * slot is the menu id minus kFirstCommandId, and one handler dispatches them all. Buttons, closing
 * and EndRun set the run's exit status before destroying the frame. The help texts go to an
 * optional HTML window.
 */
#include "app/TheFrame.h"
#include "app/AppPictures.h"
#include "framework/BasePage.h"
#include "framework/ExitStatus.h"
#include "framework/GuiBuilder.h"
#include "framework/HelpTopicHook.h"
#include "framework/ValidationMarkState.h"
#include "tamsel/PathHelpers.h"
#include "widgets/BookControls.h"
#include "widgets/ExtHtmlWindow.h"
#include "widgets/FitContent.h"
#include "widgets/FrameSizing.h"
#include "widgets/SmallestUsableSize.h"

#include <cstdio>
#include <wx/filefn.h>
#include <wx/menu.h>
#include <wx/settings.h>

TheFrame* gpTheFrame = nullptr;

// The array order is the order in which every step reaches the modules; null entries are skipped.
ModuleStepHook gModuleStepHooks[kModuleStepHookCount] = {
    AboutDialogStep,   GenInterfaceStep,      TamselExtPageStep,
    TamselProgramPageStep, TamselGeneratorStep, ValuesFileStep,
    TgiClientTestImplStep, CommandLineStep,    ShuttleTgiStep,
};

namespace {
constexpr int kMinimumWidth = 460;

void ShowFrameHelp(const wxString& topic)
{
    if (gpTheFrame)
        gpTheFrame->ShowHelp(topic);
}

bool FrameHelpShowsProgramText()
{
    return gpTheFrame && gpTheFrame->mbHelpChanged;
}
} // namespace

wxBEGIN_EVENT_TABLE(TheFrame, wxFrame)
    EVT_BUTTON(wxID_CANCEL, TheFrame::OnButton)
    EVT_BUTTON(wxID_EXIT, TheFrame::OnButton)
    EVT_BUTTON(wxID_OK, TheFrame::OnButton)
    EVT_CLOSE(TheFrame::OnClose)
wxEND_EVENT_TABLE()

TheFrame::TheFrame(const wxString& title, const wxPoint& position, const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, title, position, size, wxDEFAULT_FRAME_STYLE, "frame")
{
    SetIcon(FrameIcon16());
    SetIcon(FrameIcon20());
    BuildLayout();
    mbHelpChanged = false;
    // Set only after BuildLayout, so help requests made during the layout steps find no frame and
    // do nothing.
    gpTheFrame = this;
    SetHelpTopicHandler(ShowFrameHelp);
    SetHelpTextQuery(FrameHelpShowsProgramText);
}

TheFrame::~TheFrame()
{
    // Step 5 runs while gpTheFrame still points here.
    DoStep(5);
    if (gpTheFrame == this)
        gpTheFrame = nullptr;
}

void TheFrame::DoStep(int step)
{
    mnStep = step;
    for (ModuleStepHook hook : gModuleStepHooks)
        if (hook)
            hook(this, mnStep);
}

void TheFrame::BuildLayout()
{
    GuiBuilder S(this, bmCreate);
    mpBuilder = &S;
    mnNextCommandId = kFirstCommandId;
    mpMenuBar = new wxMenuBar;
    // Step 4 runs before any menu exists, so mpMenu is still null and AddCommand refuses every
    // command added then.
    DoStep(4);
    const struct {
        wxMenu** menu;
        const char* title;
        int step;
    } menus[] = {{&mpFileMenu, "&File", 0}, {&mpTestMenu, "&Test", 1}, {&mpHelpMenu, "&Help", 2}};
    for (const auto& m : menus) {
        *m.menu = new wxMenu;
        mpMenu = *m.menu;
        mpMenuBar->Append(mpMenu, m.title);
        DoStep(m.step);
    }
    SetAutoLayout(true);
    mpMenuBar->SetAutoLayout(true);
    SetMenuBar(mpMenuBar);

    S.StartVerticalLay(wxEXPAND, 1);
    // The page book exists before step 3, so the pages that hooks build at step 3 go into it.
    mpPageBook = S.StartNotebook();
    DoStep(3);
    S.EndNotebook();
    S.StartHorizontalLay(wxALIGN_RIGHT, 0);
    S.Id(wxID_OK).AddButton("OK", wxALIGN_CENTER);
    S.Id(wxID_CANCEL).AddButton("Cancel", wxALIGN_CENTER);
    S.EndHorizontalLay();
    S.EndVerticalLay();

    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    gbGuiReady = true;
    // The builder ends with the layout; no later step may use it.
    mpBuilder = nullptr;
}

void TheFrame::SizeForScreen()
{
    KeepUsable();
    KeepMinimumOnBareDisplay(this);
    FitContent(this);
    // On a small screen the frame takes the screen's size and the pages scroll.
    KeepInWorkArea(this);
    // The window manager's frame counts in the toolkit's outer minimum once it is known.
    WhenFramed(this, [this] { KeepUsable(); });
}

void TheFrame::KeepUsable()
{
    // A negative height leaves the minimum height unset, while the width is always held at 460.
    // The client height is converted to a window height so that the menu bar counts.
    const int height = SmallestUsableClientSize(this, mpPageBook).y;
    SetSizeHints(kMinimumWidth, height < 0 ? -1 : ClientToWindowSize(wxSize(-1, height)).y);
}

bool TheFrame::Layout()
{
    // Without a window manager any client may make the window smaller than its minimum,
    // until the toolkit takes it back: the content keeps its least size meanwhile, cut off
    // at the window's edge, rather than squeeze GTK's controls past what they can draw.
    wxSizer* sizer = GetSizer();
    if (!sizer)
        return wxFrame::Layout();
    wxSize size = GetClientSize();
    // For example, a 400×300 client with a 460×350 least client size lays out at 460×350, and the
    // part past the edge is cut off.
    size.IncTo(WindowToClientSize(GetMinSize()));
    sizer->SetDimension(wxPoint(0, 0), size);
    return true;
}

void TheFrame::StartUp()
{
    mbShow = true;
    // Step 6 hooks may clear mbShow, as generator and validator runs do.
    DoStep(6);
    if (mbShow) {
        // Only a frame that shows is sized: a run without a window asks the toolkit for no size.
        SizeForScreen();
        Show(true);
        Update();
    }
    // Step 7 runs whether or not the frame showed; a hook there may end the run and destroy the
    // frame.
    DoStep(7);
}

bool TheFrame::AddCommand(const wxString& label, CommandHandler handler)
{
    // Id 1234 maps to slot 0 and 60 slots allow ids up to 1293, so the next id, 1294, gives index
    // 60 and is refused.
    const int index = mnNextCommandId - kFirstCommandId;
    if (index < 0 || index >= kMaxCommands || !mpMenu) {
        std::fprintf(stderr, "menu command refused (table full): %s\n",
                     static_cast<const char*>(label.utf8_str()));
        return false;
    }
    mCommands[index] = handler;
    AddMenuItem(label, wxCommandEventHandler(TheFrame::OnCommand));
    return true;
}

void TheFrame::AddMenuItem(const wxString& label, wxObjectEventFunction handler)
{
    // The id is used up only when a command is accepted.
    const int id = mnNextCommandId++;
    mpMenu->Append(id, label, wxString(), wxITEM_NORMAL);
    Connect(id, wxEVT_MENU, handler);
}

void TheFrame::OnCommand(wxCommandEvent& event)
{
    const int index = event.GetId() - kFirstCommandId;
    if (index >= 0 && index < kMaxCommands && mCommands[index])
        mCommands[index]();
}

void TheFrame::OnButton(wxCommandEvent& event)
{
    // Cancel always fails the run and asks no close check.
    if (event.GetId() == wxID_CANCEL) {
        SetRunExitStatus(kExitFailed);
        Destroy();
        return;
    }
    // OK leaves the exit status as it is; with a close check installed, the frame goes only when
    // the check returns true.
    if (!mpCloseCheck || mpCloseCheck())
        Destroy();
}

void TheFrame::OnClose(wxCloseEvent&)
{
    // A close is never vetoed and always counts as a failed run.
    SetRunExitStatus(kExitFailed);
    Destroy();
}

void TheFrame::EndRun(int exitCode)
{
    SetRunExitStatus(exitCode);
    // Set before Destroy so that hooks still to run at this step see the run as ended.
    mbRunEnded = true;
    Destroy();
}

void TheFrame::RemovePage(int n)
{
    // An out-of-range n is ignored.
    if (mpPageBook && n >= 0 && static_cast<size_t>(n) < mpPageBook->GetPageCount()) {
        mpPageBook->RemovePage(n);
        // The minimum is recomputed only for a shown frame, since a frame that never shows is
        // never sized.
        if (IsShown())
            KeepUsable();
    }
}

void TheFrame::RemoveMenuBar()
{
    wxMenuBar* bar = GetMenuBar();
    SetMenuBar(nullptr);
    delete bar; // detached: the frame no longer owns it
    mpMenuBar = nullptr;
    // With every menu pointer null, AddCommand refuses from now on.
    mpMenu = mpFileMenu = mpTestMenu = mpHelpMenu = nullptr;
    if (IsShown())
        KeepUsable();
}

void TheFrame::ShowHelp(const wxString& topic)
{
    // The flag is cleared even when there is no help window, so the help-text query reports false
    // afterwards.
    mbHelpChanged = false;
    if (!mpHelpWindow)
        return;
    // For example, topic "Ports" looks for Ports.htm in the help folder.
    const wxString path = GetHelpDir() + topic + ".htm";
    if (wxFileExists(path))
        mpHelpWindow->LoadPage(path);
    else
        mpHelpWindow->SetPageKeepView("Could not find help file: " + path);
}

void TheFrame::SetHelpText(const wxString& html)
{
    // The text is kept even without a window, and the flag makes the help-text query report
    // program text.
    mbHelpChanged = true;
    msHelpText = html;
    if (mpHelpWindow)
        mpHelpWindow->SetPageKeepView(msHelpText);
}

void TheFrame::AppendHelpText(const wxString& html)
{
    mbHelpChanged = true;
    msHelpText += html;
    if (mpHelpWindow)
        mpHelpWindow->SetPageKeepView(msHelpText);
}

bool RegisteredPagesValid()
{
    // Failures add up across pages: pages with 2 and 0 failures give 2, which yields false. With
    // no pages the result is true.
    int failures = 0;
    for (int i = 0; i < gnPages; ++i) {
        gnValidationFailures = 0; // a page without marks leaves the count alone
        gPages[i]->UpdateAll();
        failures += gnValidationFailures;
    }
    return failures == 0;
}
