#include "tamsel/TamselProgramPage.h"

#include "framework/GuiBuilder.h"
#include "framework/Latin1.h"
#include "framework/MarkUp.h"
#include "framework/Shuttle.h"
#include "framework/ValidationMarkState.h"
#include "tamsel/AssemblerAnalysis.h"
#include "tamsel/AssemblerMarkUp.h"
#include "tamsel/AssemblerText.h"
#include "tamsel/TamselPage.h"
#include "widgets/ExtEditCtrl.h"
#include "widgets/ExtHtmlWindow.h"

#include <wx/bookctrl.h>
#include <wx/checkbox.h>

TamselProgramPage* gTamselProgramPage = nullptr;
int TamselProgramPage::siLayoutFirstId = 0;

namespace {

constexpr long kEditorStyle = 0x20;
const char* const kDefaultProgram = "HALT";

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(TamselProgramPage, BasePage);

wxBEGIN_EVENT_TABLE(TamselProgramPage, BasePage)
    EVT_BUTTON(kEditTextChangedId, TamselProgramPage::OnProgramChanged)
    EVT_BUTTON(kProgramFormatId, TamselProgramPage::OnFormat)
    EVT_CHECKBOX(kProgramAnalyzeId, TamselProgramPage::OnAnalyzeToggled)
wxEND_EVENT_TABLE()

TamselProgramPage::TamselProgramPage()
{
    mPageName = "TamselProgramPage";
    RegisterPage(this);
    gTamselProgramPage = this;
}

TamselProgramPage::~TamselProgramPage()
{
    if (gTamselProgramPage == this)
        gTamselProgramPage = nullptr;
}

void TamselProgramPage::LayoutPage(GuiBuilder& S)
{
    const bool creating = S.GetMode() == bmCreate;
    if (!creating && !mpEditor)
        return; // never created: there are no controls to transfer
    if (creating)
        siLayoutFirstId = S.GetNextAutoId();
    else
        S.SetNextAutoId(siLayoutFirstId);

    S.StartBookPage("Program", this);
    S.StartVerticalLay(1, 1);
    if (creating) {
        mpEditor = new ExtEditCtrl(S.GetParent(), kProgramEditorId, wxDefaultPosition,
                                   wxDefaultSize, kEditorStyle, "SplitList");
        mpEditor->mpMarkUp = gpMarkUp;
        mpEditor->mText = wxString(kDefaultProgram) + "\n";
        S.Prop(1).AddWindow(mpEditor, wxEXPAND | wxALL);
    }
    S.StartHorizontalLay(wxEXPAND, 0);
    S.SetBorder(2);
    S.Id(kProgramFormatId).AddButton("Format", wxALIGN_CENTRE);
    wxCheckBox* analyze = S.Id(kProgramAnalyzeId).AddCheckBox("Analyze program as I type", "true");
    if (creating)
        mpAnalyzeCheckBox = analyze;
    S.EndHorizontalLay();
    mpEditor->Reparse();
    S.EndBookPage();

    if (creating) {
        wxWindow* analysisPage = S.StartBookPage("Analysis");
        mpAnalysisPane = S.AddHtmlText(1, "");
        mpAnalysisPane->mbPassMouseMotion = true;
        S.EndBookPage();
        // The report is laid out only on a shown page (ShowAnalysis): again whenever the page
        // is shown. It calls the one program page, not this one: the book may outlive it.
        wxWindow* book = analysisPage->GetParent();
        book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [book, analysisPage](wxBookCtrlEvent& event) {
            event.Skip();
            const auto* shown = dynamic_cast<wxBookCtrlBase*>(event.GetEventObject());
            if (shown == book && shown->GetCurrentPage() == analysisPage && gTamselProgramPage)
                gTamselProgramPage->ShowReport();
        });
    }
    UpdateAll();
}

void TamselProgramPage::ShuttleExchange(Shuttle& shuttle)
{
    if (!mpEditor)
        return; // not laid out: there is no program to exchange
    shuttle.TransferString("TMSCODE", mpEditor->mText, kDefaultProgram);
    // A new text: its lines are counted again, and it is assembled at the next forced
    // refresh even while typing does not assemble. The layout that shows the stored values
    // colours it, once the shuttle, which may hold the text once more, has let it go.
    if (shuttle.mbStoreInVariables) {
        mpEditor->mbParsed = false;
        mpEditor->RebuildLines();
    }
}

void TamselProgramPage::RefreshProgram(bool force)
{
    if (!mpEditor)
        return;
    if (mpEditor->mbMarkUpOn || force) {
        mpEditor->EnsureParsed();
        if (gTamselPage) // its rules read the new "$Uses" and "$Min" variables
            gTamselPage->UpdateAll();
        return;
    }
    mpEditor->mbParsed = false;
    gAssemblerMarkUp.mLineMessages.clear();
    mpEditor->Refresh(false);
}

void TamselProgramPage::ShowAnalysis()
{
    if (!mpEditor)
        return;
    gAssemblerMarkUp.mbCommentsToGenerators = true;
    mpEditor->EnsureParsed();
    gAssemblerAnalysis.UpdateConstraints();
    msReportErrors = gAssemblerAnalysis.ErrorsSection();
    mbReportDue = true;
    if (mpAnalysisPane->GetParent()->IsShown())
        ShowReport();
}

void TamselProgramPage::ShowReport()
{
    if (!mpAnalysisPane || !mbReportDue)
        return;
    mbReportDue = false;
    mpAnalysisPane->SetPageKeepView(Latin1ToWx(gAssemblerAnalysis.BuildAnalysisReport(msReportErrors)));
}

bool TamselProgramPage::IsProgramValid()
{
    UpdateAll();
    if (gnValidationFailures != 0)
        return false;
    return gAssemblerMarkUp.mbNoLineMessage;
}

wxString TamselProgramPage::UncarriedCharacterReason() const
{
    return mpEditor ? Latin1ToWx(::UncarriedCharacterReason(WxToLatin1(mpEditor->mText))) : wxString();
}

void TamselProgramPage::OnProgramChanged(wxCommandEvent&)
{
    RefreshProgram(false);
}

void TamselProgramPage::OnFormat(wxCommandEvent&)
{
    mpEditor->mText = AssemblerMarkUp::FormatSource(mpEditor->mText);
    mpEditor->mbParsed = false;
    mpEditor->Reparse();
    RefreshProgram(true);
    mpEditor->Refresh(false);
}

void TamselProgramPage::OnAnalyzeToggled(wxCommandEvent& event)
{
    mpEditor->mbMarkUpOn = event.IsChecked();
    if (mpEditor->mbMarkUpOn)
        RefreshProgram(false);
}
