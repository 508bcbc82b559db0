#pragma once
// The "Generation" page: a "Progress" pane in which the generation driver reports its runs,
// and the run entry points that feed the driver from the pages.

#include "framework/BasePage.h"
#include "tamsel/TamselGenerator.h"

#include <memory>

class ExtHtmlWindow;
class FrameWait;
class GuiBuilder;
class TheFrame;

class TamselGeneratorPage : public BasePage, public GenerationPane
{
public:
    TamselGeneratorPage(); // not registered: the page has no values
    ~TamselGeneratorPage() override;

    void LayoutPage(GuiBuilder& S);

    void SetPageKeepView(const wxString& html) override;
    void AppendToPageKeepView(const wxString& html) override;
    // A wait for the work folder: in the window, the page comes into view and the frame
    // waits with its event loop running (FrameWait), a refused command told on the page; an
    // unattended run tells the wait on stderr at once, as "Generation: " and the line.
    void WaitBegins(const wxString& line) override;
    bool GoOnWaiting() override;
    void WaitEnds() override;

    ExtHtmlWindow* mpProgressPane = nullptr; // owned by the window tree

private:
    std::unique_ptr<FrameWait> mpFrameWait; // while the window waits
};

// Adds the page to the frame's book (step 3), makes it the driver's pane and links the
// driver to the host actions (generation commands, component file, ACM table).
void AddGeneratorPage(TheFrame* frame);

// One run with the core-parameter page's values and the program shown; its outcome holds
// the work folder until it goes.
GenerationOutcome RunGeneration(bool vhdl);
// A generator run's report of the run on stderr (TamselGenerator::ProblemLines). Not for a
// run whose host failed: the host side has told that, in its one line.
void PrintGenerationProblems(const GenerationOutcome& run);
