/*
 * Builds the "Parameters" page from the parameter table. The constructor registers the page,
 * records each parameter's name and id, and makes the page gTamselPage. LayoutPage walks the fixed
 * grid list and places each visible parameter whose id falls in a grid's range, with a control
 * tied to its member and a validation mark. The same LayoutPage serves every builder pass, so it
 * replays automatic ids from the first pass. Changes, exchange and validation go back to the
 * parameter set, and the script-engine methods forward to BasePage.
 */
#include "tamsel/TamselPage.h"

#include "app/CommandLine.h"
#include "framework/GuiBuilder.h"

TamselPage* gTamselPage = nullptr;

wxIMPLEMENT_DYNAMIC_CLASS(TamselPage, BasePage);

namespace {

// The grids of the page, in order: each holds the visible parameters of an id range; a
// grid without a title continues the static box of the grid before it.
struct Grid
{
    const char* title;
    int columns; // three make one parameter a row (prompt, control, mark), six make two
    int firstId;
    int lastId;
};

// The hidden ids 2235 to 2240 fall in no range, so they get no control even before the IsHidden
// check. The untitled 2233 grid puts EN_MULT at three columns inside "Optional Instructions",
// after that section's six-column tick boxes.
const Grid kGrids[] = {
    {"Size Settings", 3, 2201, 2210},
    {"Memory and Interrupt", 3, 2211, 2220},
    {"Optional Instructions", 6, 2221, 2232},
    {nullptr, 3, 2233, 2233},
    {"Other Settings", 3, 2241, 2242},
};

} // namespace

TamselPage::TamselPage()
{
    RegisterPage(this);
    mPageName = "TamselPage";
    // A later page replaces this one as gTamselPage, and the destructor clears the pointer only
    // while it still points here.
    gTamselPage = this;
    // Names and ids are listed for every parameter, hidden ones too, although only visible ones
    // get controls.
    for (const TamselParameter& p : gTamselParameters)
    {
        mParamNames.Add(p.name);
        mParamIds.Add(p.id);
    }
}

TamselPage::~TamselPage()
{
    if (gTamselPage == this)
        gTamselPage = nullptr;
}

void TamselPage::LayoutPage(GuiBuilder& S)
{
    // In creation the first free auto id is stored, and every later pass resets the builder to it.
    // For example, if creation started at 500, a transfer pass also numbers its boxes from 500.
    if (S.GetMode() == bmCreate)
        miFirstAutoId = S.GetNextAutoId();
    else
        S.SetNextAutoId(miFirstAutoId);

    S.StartBookPage("Parameters", this);
    S.StartVerticalLay(1, 1);
    S.StartScrolledPanel(1);
    S.SetBorder(2);
    const size_t gridCount = sizeof kGrids / sizeof kGrids[0];
    for (size_t g = 0; g < gridCount; ++g)
    {
        const Grid& grid = kGrids[g];
        if (grid.title)
            S.StartStatic(grid.title, 0);
        S.Prop(1).StartMultiColumn(grid.columns, 1);
        for (const TamselParameter& p : gTamselParameters)
        {
            // Each grid scans the whole table, and the table's ids ascend, so controls appear in
            // id order within a range.
            if (p.id < grid.firstId || p.id > grid.lastId || p.IsHidden())
                continue;
            S.Id(p.id);
            Tie(S, p);
            S.AddValidation(0);
        }
        S.EndMultiColumn();
        // A titled grid opens a static box that stays open across the untitled grids after it, and
        // closes after the last grid or before the next titled one. With kGrids, "Optional
        // Instructions" closes after the 2233 grid.
        const bool boxEnds = g + 1 == gridCount || kGrids[g + 1].title;
        if (boxEnds)
            S.EndStatic();
    }
    S.EndScrolledPanel();
    S.EndVerticalLay();
    S.EndBookPage();
}

void TamselPage::Tie(GuiBuilder& S, const TamselParameter& p)
{
    // The choice list is passed by address, so the control uses the set's own entries; ticks bind
    // their bool, and numbers bind their int to a text box.
    if (p.IsChoice())
        S.TieChoice(p.prompt, this->*p.index, &(this->*p.choices));
    else if (p.tick)
        S.TieCheckBox(p.prompt, this->*p.tick);
    else
        S.TieTextBox(p.prompt, this->*p.index, 0, 1);
}

void TamselPage::AcceptChange(GuiBuilder& S, int id)
{
    const TamselParameter* p = FindTamselParameterById(id);
    // Unknown ids and hidden parameters have no control, so nothing is read back for them.
    if (!p || p->IsHidden())
        return;
    // Any text kept for this parameter is dropped first, so the value read from the control
    // stands.
    mUnlistedChoices.Forget(p->name);
    S.Id(id);
    Tie(S, *p);
}

void TamselPage::ShuttleExchange(Shuttle& S)
{
    TransferParameters(S);
}

void TamselPage::DoValidations()
{
    for (const TamselParameter& p : gTamselParameters)
    {
        // UnlistedProblem would return an empty string for the hidden string anyway.
        if (p.kind == TamselParamKind::HiddenString)
            continue;
        const wxString problem = p.UnlistedProblem(*this);
        // Hidden numbers have no control to mark, so their problem is recorded without a mark;
        // visible ones mark their control by id.
        if (p.IsHidden())
            SetUnmarkedValidation(problem.empty(), problem);
        else
            SetValidation(problem.empty(), p.id, problem);
    }
}

wxString TamselPage::GetValidationScript() const
{
    return mValidationScript;
}

wxString TamselPage::GetControlValue(const wxString& name)
{
    return BasePage::GetControlValue(name);
}

int TamselPage::GetParamId(const wxString& name) const
{
    return BasePage::GetParamId(name);
}

bool TamselPage::HasParamWindow(const wxString& name) const
{
    return GetParamWindow(name) != nullptr;
}

void TamselPage::EnableParam(const wxString& name, bool enable)
{
    if (wxWindow* control = GetParamWindow(name))
        control->Enable(enable);
}

void TamselPage::SetValidation(bool ok, int id, const wxString& message)
{
    BasePage::SetValidation(ok, id, message);
}

void TamselExtPage::ShuttleExchange(Shuttle& S)
{
    // Passing CommandLine::Param as the lookup ties the hidden family, unique-name and NVM-width
    // values to this run's command line, whatever the Shuttle holds.
    TransferParametersSynced(S, &CommandLine::Param);
}
