#pragma once
// The core-parameter page's rules as data: the base script of 98 statements in the
// validation script language, the clauses that the device family adds, and the close
// check's decisions (the invalid-configuration question, the AMB090 data-width note).

#include <functional>

#include <wx/string.h>

// The base script: the statements in order, joined by ";".
const wxString& ValidationBaseScript();
// The clauses appended for the family (upper-cased here), each starting with ";".
wxString FamilyClauses(const wxString& family);
// The page's whole script for the family.
wxString ValidationScript(const wxString& family);

// The steps of the close check, supplied by the pages and boxes.
struct CloseCheckSteps
{
    std::function<void()> mRefreshProgram;  // assemble when changed, then validate the page
    std::function<int()> mValidateCorePage; // once more; the failure count
    std::function<bool()> mIsProgramValid;  // no failing mark and no line message
    std::function<int()> mAskInvalidConfig; // 5006 discard and close, 5101 stay
    std::function<void()> mDataWidthNote;
    std::function<void()> mGuiToTgi;
};
constexpr int kDiscardAnswer = 5006;
// True lets the frame close. An invalid configuration is never written to the host.
bool ConfirmCloseWith(const CloseCheckSteps& steps);

// The AMB090 note is due: a 16-bit NVM limit with 32-bit data, an NVM instruction store
// and APB access to it (choice indexes as on the page).
bool DataWidthNoteDue(int maxNvmDataWidth, int apbDataWidthIndex, int instructionStoreIndex,
                      int imemApbAccessIndex);
// The note's HTML detail text (its quotation marks are the entity "&rsquo;").
wxString DataWidthNoteText();
