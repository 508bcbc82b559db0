#include "framework/TemplatePage.h"

#include "app/CommandLine.h"
#include "app/TheFrame.h"
#include "framework/GuiBuilder.h"
#include "framework/Latin1.h" // texts of a description with bytes above 127 come through it
#include "framework/Shuttle.h"

#include <cstdlib>

namespace {
// The builder's next automatic id as the create pass found it: every later pass over the
// layout starts from it, so automatic ids match the controls they were given to.
int giSavedAutoId = 0;
} // namespace

TemplatePage* gpTemplatePage = nullptr;

wxIMPLEMENT_DYNAMIC_CLASS(TemplatePage, BasePage);

wxBEGIN_EVENT_TABLE(TemplatePage, BasePage)
//<Dispatch>
wxEND_EVENT_TABLE()

TemplatePage::TemplatePage()
{
    RegisterPage(this);
    mPageName = "TemplatePage";
    gpTemplatePage = this;
//<ChoiceInits>
//<VarInits>
//<Params>
    DeriveValues();
}

TemplatePage::~TemplatePage()
{
    gpTemplatePage = nullptr;
}

void TemplatePage::DeriveValues()
{
//<VarDeriv>
}

void TemplatePage::PopEx(GuiBuilder& S)
{
    if (S.GetMode() == bmCreate)
        giSavedAutoId = S.GetNextAutoId();
    else
        S.SetNextAutoId(giSavedAutoId);
    S.StartBookPage("Parameters", this);
    S.StartVerticalLay(1, 1);
//<PopEx>
    S.EndVerticalLay();
    S.EndBookPage();
}

void TemplatePage::AcceptChange([[maybe_unused]] GuiBuilder& S, int id)
{
    switch (id) {
//<AcceptChange>
    default:
        break;
    }
    DeriveValues();
}

//<FunctionDefs>

void TemplatePage::DoValidations()
{
//<Validations>
}

wxString TemplatePage::VerilogParameterText()
{
    return
//<VerilogGenerics>
        wxString("\n");
}

wxString TemplatePage::VhdlParameterText()
{
    return
//<VhdlGenerics>
        wxString("\n");
}

void TemplatePage::SetValueByName([[maybe_unused]] GuiBuilder& S,
                                  [[maybe_unused]] const wxString& Name,
                                  [[maybe_unused]] const wxString& Value)
{
//<ValueSetters>
}

void TemplatePage::ShuttleExchange([[maybe_unused]] Shuttle& S)
{
//<ShuttleExchanges>
}

void TemplatePage::ShuttleExchangeDerived([[maybe_unused]] Shuttle& S)
{
//<ShuttleExchangesDerived>
}

void TemplatePageStep(TheFrame* frame, int step)
{
    if (step == 3)
        AddTemplatePage(frame);
}

void AddTemplatePage(TheFrame* frame)
{
    (new TemplatePage())->PopEx(*frame->mpBuilder);
}
