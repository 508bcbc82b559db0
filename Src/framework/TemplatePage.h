// The template page: the smallest complete page, and the text from which the page-code
// generator writes page classes. The generator replaces each marker line (a comment naming
// a section in angle brackets) with that section's lines and renames the class (and this
// guard) after the page it writes, so the markers stand where those lines belong and the
// unfilled page still compiles.
#ifndef DO_TEMPLATE_PAGE_REGISTRATIONS
#define DO_TEMPLATE_PAGE_REGISTRATIONS

#include "framework/BasePage.h"
#include "framework/UnlistedChoices.h"

#include <wx/arrstr.h>
#include <wx/event.h>
#include <wx/string.h>

class TheFrame;

class TemplatePage : public BasePage
{
public:
    // Control ids: one per parameter, plus the reserved ones of smart prompts and radio
    // buttons.
    enum {
        idTemplatePageFirst = wxID_HIGHEST + 1,
//<Ids>
    };

    TemplatePage();
    ~TemplatePage() override;

    void PopEx(GuiBuilder& S) override;
    void AcceptChange(GuiBuilder& S, int id) override;
    void DoValidations() override;
    void SetValueByName(GuiBuilder& S, const wxString& Name, const wxString& Value) override;
    void ShuttleExchange(Shuttle& S) override;
    // The values that other parameters derive from, in the shuttle's terms.
    void ShuttleExchangeDerived(Shuttle& S);
    // Recomputes the members that follow from choices.
    virtual void DeriveValues();

    // The page's parameters as Verilog parameter and VHDL constant lines.
    wxString VerilogParameterText();
    wxString VhdlParameterText();

    // Choice and radio values from outside that matched none of their entries.
    UnlistedChoices mUnlistedChoices;

//<ChoiceDeclares>
//<VarDeclares>
//<FunctionDeclares>

private:
    wxDECLARE_DYNAMIC_CLASS(TemplatePage);
    wxDECLARE_EVENT_TABLE();
};

extern TemplatePage* gpTemplatePage; // the page while one exists

// Adds the page to the main frame's book at step 3.
void TemplatePageStep(TheFrame* frame, int step);
void AddTemplatePage(TheFrame* frame);

#endif
