#pragma once
// The "Program" page (the source editor with "Format" and "Analyze program as I type") and
// the "Analysis" page beside it. The program text is the parameter "TMSCODE". The page keeps
// the assembly fresh for the core-parameter page's rules and answers whether the program is
// free of line messages; the assembling itself is the editor's and the assembler's.

#include "framework/BasePage.h"

class ExtEditCtrl;
class ExtHtmlWindow;
class wxCheckBox;

class TamselProgramPage : public BasePage
{
public:
    TamselProgramPage();
    ~TamselProgramPage() override;

    // Creates the two book pages (create mode) or transfers into the existing controls.
    void LayoutPage(GuiBuilder& S);
    // "TMSCODE": the whole text, line ends included; missing or empty gives "HALT".
    void ShuttleExchange(Shuttle& shuttle) override;

    // Brings the assembly and the core page's rules up to date; force assembles a text
    // that changed while "Analyze program as I type" was unticked.
    void RefreshProgram(bool force);
    // Assembles if needed and brings the analysis up to date: the "$Min" variables for the
    // rules, and the report, laid out on the "Analysis" page when that page is shown.
    void ShowAnalysis();
    // Lays the report of the last analysis out on the "Analysis" page; also whenever that
    // page is shown, as it is laid out only there.
    void ShowReport();
    // The program part of the close check: no validation failure and no line message.
    bool IsProgramValid();

    void OnProgramChanged(wxCommandEvent& event);
    void OnFormat(wxCommandEvent& event);
    void OnAnalyzeToggled(wxCommandEvent& event);

    ExtEditCtrl* mpEditor = nullptr;
    ExtHtmlWindow* mpAnalysisPane = nullptr;
    // The report of the last analysis: made at every analysis (cheap), laid out only on a
    // shown page (parsing and layout cost more than assembling a long program).
    wxString msReport;
    wxCheckBox* mpAnalyzeCheckBox = nullptr;

    // The builder's next automatic id when the page was first laid out: later passes start
    // from it, so they take the same ids.
    static int siLayoutFirstId;

private:
    wxDECLARE_DYNAMIC_CLASS(TamselProgramPage);
    wxDECLARE_EVENT_TABLE();
};

// Control ids of the page.
enum {
    kProgramEditorId = 4201,
    kProgramFormatId = 4203,
    kProgramAnalyzeId = 4204,
};

// The one program page; set by its constructor, cleared by its destructor.
extern TamselProgramPage* gTamselProgramPage;
