#pragma once
// The "Program" page (the source editor with "Format" and "Analyze program as I type") and
// the "Analysis" page beside it. The program text is the parameter "TMSCODE". The page keeps
// the assembly fresh for the core-parameter page's rules and answers whether the program is
// free of line messages; the assembling itself is the editor's and the assembler's.

#include "framework/BasePage.h"

#include <string>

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
    // rules, and the report, made and laid out on the "Analysis" page when that page is shown.
    void ShowAnalysis();
    // Makes the report of the last analysis and lays it out on the "Analysis" page, unless it
    // is there already; also whenever that page is shown, as it is made only there.
    void ShowReport();
    // The program part of the close check: no validation failure and no line message.
    bool IsProgramValid();
    // The first line that holds a character no host can store, as OK's question names it;
    // "" when none does.
    wxString UncarriedCharacterReason() const;

    void OnProgramChanged(wxCommandEvent& event);
    void OnFormat(wxCommandEvent& event);
    void OnAnalyzeToggled(wxCommandEvent& event);

    ExtEditCtrl* mpEditor = nullptr;
    ExtHtmlWindow* mpAnalysisPane = nullptr;
    // The errors section of the last analysis, kept for its report: typing that does not
    // assemble clears the assembler's messages. The rest of the report is made from the
    // assembler's tables when the report is shown, as a long program's would be many times
    // the program (and parsing and layout cost more than assembling it).
    std::string msReportErrors;
    bool mbReportDue = false; // the pane does not show the last analysis yet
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
