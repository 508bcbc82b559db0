#pragma once
// The "Parameters" page: a control and a validation mark for each visible core parameter,
// laid out in four sections. The values themselves, their lists and their exchange are the
// parameter set's (tamsel/TamselParameters.h); the page only lays out, ties and forwards.

#include "framework/BasePage.h"
#include "framework/ScriptPage.h"
#include "tamsel/TamselParameters.h"

class TamselPage : public BasePage, public TamselParameterSet, public ScriptPage
{
public:
    TamselPage();
    ~TamselPage() override;

    // The layout for every builder mode: creation in the frame's page book, and the
    // transfers between controls and values.
    void LayoutPage(GuiBuilder& S);
    // Reads the changed control back into its value (S reads from the controls).
    void AcceptChange(GuiBuilder& S, int id) override;
    void ShuttleExchange(Shuttle& S) override;
    // Marks each choice whose value is none of its entries, each number whose value is no
    // whole number and each tick box whose value was none of its four texts.
    void DoValidations() override;

    // The script engine's view of the page.
    wxString GetValidationScript() const override;
    wxString GetControlValue(const wxString& name) override;
    int GetParamId(const wxString& name) const override;
    bool HasParamWindow(const wxString& name) const override;
    void EnableParam(const wxString& name, bool enable) override;
    using BasePage::SetValidation;
    void SetValidation(bool ok, int id, const wxString& message) override;

private:
    // Ties the parameter's control to its value with the builder's current mode.
    void Tie(GuiBuilder& S, const TamselParameter& p);

    // The builder's next automatic id when the page was created: every later pass starts
    // from it, so sizers and boxes get the same ids in each pass.
    int miFirstAutoId = -1;

    wxDECLARE_DYNAMIC_CLASS(TamselPage);
};

// The page that the program creates: the hidden parameters derived from the command line
// win over stored values in every exchange.
class TamselExtPage : public TamselPage
{
public:
    // The hidden parameters come from the command line's "FamilyInteger", "UniqueName" and
    // "Die" before and after the transfer.
    void ShuttleExchange(Shuttle& S) override;
    // The rules (tamsel/ValidationRules.h) with the family's clauses, run on the page; the
    // program's analysis is refreshed first in phase 0 (tamsel/TamselExtPageRules.cpp).
    void DoValidations() override;
    // The AMB090 data-width note, before the values go to the host.
    void DataWidthNote();
};

// The one core-parameter page; set by its constructor, cleared by its destructor.
extern TamselPage* gTamselPage;
