// The builder's control verbs and ties.
#include "framework/GuiBuilder.h"
#include "framework/Shuttle.h"
#include "framework/ValidationMark.h"
#include "widgets/ExtHtmlWindow.h"

#include <algorithm>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

namespace {
constexpr int kControlFlags = wxEXPAND | wxALL;
// AddCombo copies at most this many entries; the rest of the list is left out.
constexpr size_t kMaxComboChoices = 50;
// The window name of the hidden button that ends a tied radio group.
const char kNoChoiceName[] = "noChoiceRadioButton";

// AddCheckBox checks a box only for the exact text "true", so this helper keeps the two in
// agreement.
wxString BoolText(bool value)
{
    return value ? "true" : "false";
}
} // namespace

// ---- prompts ---------------------------------------------------------------------------

void GuiBuilder::AddPrompt(const wxString& text, int alignFlags)
{
    if (text.empty())
        return;
    // Example with smart prompts: a verb takes id 3000, leaving the counter at 3001. The prompt
    // raises the counter to 3002, and below it takes 3001, so the next control skips the prompt's
    // id. An empty prompt returns before this step in every mode.
    if (mbSmartPrompts)
        ++miNextAutoId; // in every mode, so that later passes agree on the ids
    if (!Creating())
        return;
    const int id = mbSmartPrompts ? miId + 1 : wxID_ANY;
    mpWind = new wxStaticText(mpParent, id, text, wxDefaultPosition, wxDefaultSize,
                              TakeStyle(alignFlags), "staticText");
    miProp = TakeProp(1);
    AddToSizers(false, alignFlags | wxALIGN_CENTER_VERTICAL | wxALL);
}

void GuiBuilder::AddUnits(const wxString& text)
{
    AddPrompt(text, 0);
}

// ---- plain controls --------------------------------------------------------------------

wxCheckBox* GuiBuilder::AddCheckBox(const wxString& label, const wxString& value)
{
    StartControl();
    if (!Creating())
        return Found<wxCheckBox>();
    wxCheckBox* box = new wxCheckBox(mpParent, miId, label, wxDefaultPosition, wxDefaultSize,
                                     TakeStyle(0), wxDefaultValidator, "check");
    // Only the exact text "true" checks the box; any other value, "1" included, leaves it clear.
    box->SetValue(value == "true");
    mpWind = box;
    miProp = TakeProp(0);
    AddToSizers(false, kControlFlags);
    return box;
}

wxCheckBox* GuiBuilder::AddPromptedCheckBox(const wxString& prompt, const wxString& value)
{
    StartControl();
    // The box takes the pending proportion before AddPrompt can use it. The prompt then gets its
    // default of 1.
    int proportion = TakeProp(0);
    if (!prompt.empty())
        proportion = 0; // the box took P before its prompt was made
    AddPrompt(prompt, wxALIGN_RIGHT);
    if (!Creating())
        return Found<wxCheckBox>();
    wxCheckBox* box = new wxCheckBox(mpParent, miId, "", wxDefaultPosition, wxDefaultSize,
                                     TakeStyle(0), wxDefaultValidator, "check");
    box->SetValue(value == "true");
    mpWind = box;
    miProp = proportion;
    AddToSizers(false, kControlFlags);
    return box;
}

wxButton* GuiBuilder::AddButton(const wxString& label, int positionFlags)
{
    StartControl();
    if (!Creating())
        return Found<wxButton>();
    wxButton* button = new wxButton(mpParent, miId, label, wxDefaultPosition, wxDefaultSize,
                                    TakeStyle(0), wxDefaultValidator, "button");
    mpWind = button;
    miProp = TakeProp(0);
    AddToSizers(false, positionFlags | wxALL);
    return button;
}

wxButton* GuiBuilder::AddBitmapButton(const wxBitmap& bitmap, int positionFlags)
{
    StartControl();
    if (!Creating())
        return Found<wxButton>();
    wxBitmapButton* button =
        new wxBitmapButton(mpParent, miId, bitmap, wxDefaultPosition, wxDefaultSize,
                           TakeStyle(wxNO_BORDER), wxDefaultValidator, "button");
    button->SetBackgroundColour(wxColour(246, 246, 243));
    mpWind = button;
    miProp = TakeProp(0);
    AddToSizers(false, positionFlags | wxALL);
    return button;
}

void GuiBuilder::AddIcon(const wxBitmap& bitmap)
{
    StartControl();
    if (!Creating())
        return;
    wxBitmapButton* icon = new wxBitmapButton(mpParent, miId, bitmap, wxDefaultPosition,
                                              wxDefaultSize, TakeStyle(0), wxDefaultValidator,
                                              "button");
    icon->SetWindowStyle(0); // only the bitmap shows
    mpWind = icon;
    miProp = 0;
    AddToSizers(false, wxALIGN_CENTRE | wxALL);
}

wxChoice* GuiBuilder::MakeChoice(const wxString& prompt, int selection,
                                 const wxArrayString* choices)
{
    int proportion = TakeProp(0);
    if (!prompt.empty())
        proportion = 0;
    AddPrompt(prompt, wxALIGN_RIGHT);
    if (!Creating())
        return Found<wxChoice>();
    // A null list gives an empty choice whose minimum width still follows the floor below.
    const wxArrayString items = choices ? *choices : wxArrayString();
    wxChoice* choice = new wxChoice(mpParent, miId, wxDefaultPosition, wxDefaultSize, items,
                                    TakeStyle(0), wxDefaultValidator, "choice");
    // Wide enough for its longest entry in the font in use with the button (the toolkit's
    // best width measures every entry), and never less than six pixels a character and 28.
    size_t longest = 12;
    for (const wxString& item : items)
        longest = std::max(longest, item.length());
    // longest starts at 12, so the floor is never under 100 pixels; an entry of 20 characters
    // raises it to 148.
    const int floor = static_cast<int>(6 * longest + 28);
    const int needed = items.empty() ? 0 : choice->GetBestSize().x;
    choice->SetMinSize(wxSize(std::max(floor, needed), -1));
    // An index outside the list leaves the choice with no selection rather than indexing past its
    // end.
    if (selection >= 0 && static_cast<size_t>(selection) < items.size())
        choice->SetSelection(selection);
    mpWind = choice;
    miProp = proportion;
    AddToSizers(false, kControlFlags);
    return choice;
}

wxChoice* GuiBuilder::AddChoice(const wxString& prompt, const wxString& selected,
                                const wxArrayString* choices)
{
    StartControl();
    // The selected text is matched case-sensitively; text not in the list selects nothing.
    return MakeChoice(prompt, choices ? choices->Index(selected, true) : wxNOT_FOUND, choices);
}

wxComboBox* GuiBuilder::AddCombo(const wxString& prompt, const wxString& value,
                                 const wxArrayString* choices)
{
    StartControl();
    int proportion = TakeProp(0);
    if (!prompt.empty())
        proportion = 0;
    AddPrompt(prompt, wxALIGN_RIGHT);
    if (!Creating())
        return Found<wxComboBox>();
    wxArrayString items;
    if (choices)
        for (size_t i = 0; i < choices->size() && i < kMaxComboChoices; ++i)
            items.Add((*choices)[i]);
    wxComboBox* combo = new wxComboBox(mpParent, miId, value, wxDefaultPosition, wxDefaultSize,
                                       items, TakeStyle(0), wxDefaultValidator, "comboBox");
    mpWind = combo;
    miProp = proportion;
    AddToSizers(false, kControlFlags);
    return combo;
}

wxRadioButton* GuiBuilder::AddRadioButton(const wxString& label, bool first)
{
    StartControl();
    if (!Creating())
        return Found<wxRadioButton>();
    // Only a button passed first starts a new group and is checked; later ones join the group
    // unchecked.
    wxRadioButton* button =
        new wxRadioButton(mpParent, miId, label, wxDefaultPosition, wxDefaultSize,
                          TakeStyle(first ? wxRB_GROUP : 0), wxDefaultValidator, "radioButton");
    if (first)
        button->SetValue(true);
    mpWind = button;
    miProp = 0;
    AddToSizers(false, kControlFlags);
    return button;
}

wxSlider* GuiBuilder::AddSlider(const wxString& prompt, int position, int max, int style)
{
    StartControl();
    AddPrompt(prompt, wxALIGN_RIGHT); // the prompt takes P first
    if (!Creating())
        return Found<wxSlider>();
    // The maximum is raised to at least 1, and the position is clamped into 0 to max. For example,
    // a position of 150 with a max of 100 shows 100.
    max = std::max(max, 1);
    wxSlider* slider = new wxSlider(mpParent, miId, std::clamp(position, 0, max), 0, max,
                                    wxDefaultPosition, wxDefaultSize,
                                    TakeStyle(style | wxSL_AUTOTICKS | wxSL_LABELS),
                                    wxDefaultValidator, "slider");
    mpWind = slider;
    miProp = TakeProp(1);
    AddToSizers(false, kControlFlags);
    return slider;
}

wxTextCtrl* GuiBuilder::AddTextBox(const wxString& prompt, const wxString& value, int nChars)
{
    StartControl();
    AddPrompt(prompt, wxALIGN_RIGHT); // the prompt takes P first
    if (!Creating())
        return Found<wxTextCtrl>();
    // The requested width is 5 pixels a character, so 8 characters ask for 40 pixels.
    const wxSize size = nChars > 0 ? wxSize(5 * nChars, -1) : wxDefaultSize;
    wxTextCtrl* text = new wxTextCtrl(mpParent, miId, value, wxDefaultPosition, size,
                                      TakeStyle(0), wxDefaultValidator, "text");
    mpWind = text;
    miProp = TakeProp(0);
    AddToSizers(false, kControlFlags);
    return text;
}

wxTextCtrl* GuiBuilder::AddTextWindow(const wxString& value)
{
    StartControl();
    if (!Creating())
        return Found<wxTextCtrl>();
    wxTextCtrl* text = new wxTextCtrl(mpParent, miId, value, wxDefaultPosition, wxDefaultSize,
                                      TakeStyle(wxTE_MULTILINE), wxDefaultValidator, "text");
    mpWind = text;
    miProp = TakeProp(1);
    AddToSizers(false, kControlFlags);
    return text;
}

void GuiBuilder::AddPromptedText(const wxString& prompt, const wxString& text)
{
    StartControl();
    TakeProp(0); // consumed and lost
    AddPrompt(prompt, wxALIGN_RIGHT);
    if (!Creating())
        return;
    mpWind = new wxStaticText(mpParent, miId, text, wxDefaultPosition, wxDefaultSize,
                              TakeStyle(0), "staticText");
    miProp = 0;
    AddToSizers(false, kControlFlags);
}

void GuiBuilder::AddFixedText(const wxString& text, bool centre)
{
    AddStaticText(text, centre);
}

wxStaticText* GuiBuilder::AddStaticText(const wxString& text, bool centre)
{
    StartControl();
    if (!Creating())
        return Found<wxStaticText>();
    wxStaticText* label = new wxStaticText(mpParent, miId, text, wxDefaultPosition,
                                           wxDefaultSize, TakeStyle(0), "staticText");
    mpWind = label;
    miProp = centre ? TakeProp(1) : 0; // not centred: P is left for the next item
    AddToSizers(false, (centre ? wxALIGN_CENTRE : wxALIGN_CENTER_VERTICAL) | wxALL);
    return label;
}

wxListCtrl* GuiBuilder::AddListControl()
{
    StartControl();
    if (!Creating())
        return Found<wxListCtrl>();
    wxListCtrl* list = new wxListCtrl(mpParent, miId, wxDefaultPosition, wxSize(120, 150),
                                      TakeStyle(wxLC_ICON), wxDefaultValidator, "listCtrl");
    mpWind = list;
    miProp = TakeProp(1);
    AddToSizers(false, kControlFlags);
    return list;
}

wxListCtrl* GuiBuilder::AddListControlReportMode()
{
    StartControl();
    if (!Creating())
        return Found<wxListCtrl>();
    wxListCtrl* list = new wxListCtrl(
        mpParent, miId, wxDefaultPosition, wxSize(230, 120),
        TakeStyle(wxLC_REPORT | wxLC_HRULES | wxLC_VRULES | wxSUNKEN_BORDER), wxDefaultValidator,
        "listCtrl");
    mpWind = list;
    miProp = TakeProp(1);
    AddToSizers(false, kControlFlags);
    return list;
}

wxTreeCtrl* GuiBuilder::AddTree()
{
    StartControl();
    if (!Creating())
        return Found<wxTreeCtrl>();
    wxTreeCtrl* tree = new wxTreeCtrl(mpParent, miId, wxDefaultPosition, wxDefaultSize,
                                      TakeStyle(wxTR_HAS_BUTTONS), wxDefaultValidator, "treeCtrl");
    tree->SetMinSize(wxSize(120, 650));
    mpWind = tree;
    miProp = TakeProp(1);
    AddToSizers(false, kControlFlags);
    return tree;
}

wxGrid* GuiBuilder::AddGrid(wxGrid*& grid)
{
    StartControl();
    // In transfer modes no lookup happens: the caller's pointer from the create pass is returned.
    if (!Creating())
        return grid;
    grid = new wxGrid(mpParent, miId, wxDefaultPosition, wxSize(100, 220), TakeStyle(0), "grid");
    mpWind = grid;
    miProp = TakeProp(1);
    AddToSizers(false, kControlFlags);
    return grid;
}

ExtHtmlWindow* GuiBuilder::AddHtmlList()
{
    StartControl();
    if (!Creating())
        return Found<ExtHtmlWindow>();
    ExtHtmlWindow* html = new ExtHtmlWindow(mpParent, miId, wxDefaultPosition, wxDefaultSize,
                                            TakeStyle(0), "HtmlList");
    AddWindow(html, kControlFlags);
    return html;
}

ExtHtmlWindow* GuiBuilder::AddHtmlText(int sizeKind, const wxString& html)
{
    StartControl();
    if (!Creating())
        return Found<ExtHtmlWindow>();
    const wxSize size = sizeKind == 1 ? wxSize(400, 90)
                        : sizeKind == 2 ? wxSize(400, 250)
                                        : wxSize(200, 90);
    ExtHtmlWindow* pane = new ExtHtmlWindow(mpParent, miId, wxDefaultPosition, size,
                                            TakeStyle(0), "HtmlList");
    pane->SetMinSize(size);
    pane->SetPage(html);
    TakeProp(0); // the pane always stretches: a pending proportion is dropped
    AddWindow(pane, kControlFlags);
    return pane;
}

void GuiBuilder::AddOkCancelButtons()
{
    StartHorizontalLay(wxEXPAND, 0);
    // wxID_OK and wxID_CANCEL are positive, so both buttons use them in place of automatic ids and
    // the counter does not move.
    Id(wxID_OK).AddButton("OK", wxALIGN_CENTRE);
    Id(wxID_CANCEL).AddButton("Cancel", wxALIGN_CENTRE);
    EndHorizontalLay();
}

void GuiBuilder::AddValidation(int state)
{
    // No id is taken here, so adding a mark leaves the automatic ids of later controls unchanged.
    if (!Creating())
        return;
    ValidationMark* mark = new ValidationMark;
    mark->Create(mpParent, miId + 999, state);
    mpWind = mark;
    miProp = 0;
    AddToSizers(false, wxALIGN_CENTRE | wxALL);
}

// ---- tie routines ----------------------------------------------------------------------

void GuiBuilder::TransferToShuttle(const wxString& name, TypedValueRef& ref)
{
    if (mpShuttle)
        mpShuttle->TransferTypedValue(name, ref);
}

wxCheckBox* GuiBuilder::CheckBoxRoutine(const wxString& prompt, TypedValueRef& ref,
                                        bool prompted)
{
    // In create mode the prompt text becomes the box's own label, because AddCheckBox has no
    // separate prompt.
    if (Creating())
        return AddCheckBox(prompt, ref.ToString());
    StartControl();
    // The prompt is made only so that smart prompts move the id counter as AddPromptedCheckBox did
    // in the create pass. A labelled box made no prompt there and makes none here.
    if (prompted)
        AddPrompt(prompt);
    wxCheckBox* box = Found<wxCheckBox>();
    // Shuttle modes hand the value over under the prompt text. The read mode copies the box into
    // the variable, and any other mode writes the variable into the box.
    if (ShuttleMode())
        TransferToShuttle(prompt, ref);
    else if (box && mMode == bmGetFromControls)
        ref.FromBool(box->GetValue());
    else if (box)
        box->SetValue(ref.ToBool());
    return box;
}

wxTextCtrl* GuiBuilder::TextBoxRoutine(const wxString& prompt, TypedValueRef& ref, int nChars)
{
    if (Creating())
        return AddTextBox(prompt, ref.ToString(), nChars);
    StartControl();
    AddPrompt(prompt);
    wxTextCtrl* text = Found<wxTextCtrl>();
    if (ShuttleMode())
        TransferToShuttle(prompt, ref);
    else if (text && mMode == bmGetFromControls)
        ref.FromString(text->GetValue());
    else if (text)
        text->ChangeValue(ref.ToString());
    return text;
}

wxStaticText* GuiBuilder::StaticTextRoutine(TypedValueRef& ref)
{
    if (Creating())
        return AddStaticText(ref.ToString(), false);
    // Shuttle modes return before an id is taken, unlike the other routines.
    if (ShuttleMode())
        return nullptr;
    StartControl();
    wxStaticText* label = Found<wxStaticText>();
    if (label && mMode == bmGetFromControls)
        ref.FromString(label->GetLabel());
    else if (label)
        label->SetLabel(ref.ToString());
    return label;
}

wxSlider* GuiBuilder::SliderRoutine(const wxString& prompt, TypedValueRef& ref, int max)
{
    if (Creating())
        return AddSlider(prompt, ref.ToInt(), max, wxSL_HORIZONTAL);
    StartControl();
    AddPrompt(prompt);
    wxSlider* slider = Found<wxSlider>();
    // Here the slider is not returned in shuttle modes, while the choice routine returns it.
    if (ShuttleMode()) {
        TransferToShuttle(prompt, ref);
        return nullptr;
    }
    if (slider && mMode == bmGetFromControls)
        ref.FromInt(slider->GetValue());
    else if (slider)
        slider->SetValue(ref.ToInt());
    return slider;
}

// An index from outside (a host, a file) may lie beyond the list: it selects nothing and
// is never used to index.
wxChoice* GuiBuilder::ChoiceRoutine(const wxString& prompt, TypedValueRef& ref,
                                    const wxArrayString* choices)
{
    if (Creating()) {
        // A string variable selects its entry by case-sensitive text. An int variable is taken as
        // the index, and MakeChoice drops it when it is out of range.
        StartControl();
        if (ref.IsString())
            return MakeChoice(prompt, choices ? choices->Index(ref.ToString(), true) : wxNOT_FOUND,
                              choices);
        return MakeChoice(prompt, ref.ToInt(), choices);
    }
    StartControl();
    AddPrompt(prompt);
    wxChoice* choice = Found<wxChoice>();
    if (ShuttleMode()) {
        TransferToShuttle(prompt, ref);
        return choice;
    }
    if (!choice)
        return nullptr;
    if (mMode == bmGetFromControls) {
        const int selected = choice->GetSelection();
        if (selected == wxNOT_FOUND)
            return choice; // nothing shown, nothing read: the variable keeps its value
        if (ref.IsString())
            ref.FromString(choice->GetString(selected));
        else
            ref.FromInt(selected);
        return choice;
    }
    // Writing wxNOT_FOUND clears the selection, so a value matching no entry shows nothing instead
    // of keeping the old one.
    int selection = wxNOT_FOUND;
    if (ref.IsString()) {
        selection = choice->FindString(ref.ToString(), true);
    } else {
        const int index = ref.ToInt();
        if (index >= 0 && static_cast<unsigned>(index) < choice->GetCount())
            selection = index;
    }
    choice->SetSelection(selection);
    return choice;
}

// ---- tie verbs -------------------------------------------------------------------------

wxCheckBox* GuiBuilder::TieCheckBox(const wxString& prompt, bool& var)
{
    // In create mode the box is made with its prompt beside it; the later passes reach the same
    // ids through CheckBoxRoutine with prompted set.
    if (Creating())
        return AddPromptedCheckBox(prompt, BoolText(var));
    TypedValueRef ref(var);
    return CheckBoxRoutine(prompt, ref, true);
}

wxCheckBox* GuiBuilder::TieLabelledCheckBox(const wxString& label, bool& var)
{
    TypedValueRef ref(var);
    return CheckBoxRoutine(label, ref, false);
}

wxCheckBox* GuiBuilder::TieAntiCheckBox(const wxString& label, bool& var)
{
    // The routine works on the inverted copy, and the result is inverted back, so a checked box
    // means false. This write-back happens in every mode.
    bool inverse = !var;
    TypedValueRef ref(inverse);
    wxCheckBox* box = CheckBoxRoutine(label, ref, false);
    var = !inverse;
    return box;
}

wxTextCtrl* GuiBuilder::TieTextBox(const wxString& prompt, wxString& var, int nChars)
{
    TypedValueRef ref(var);
    return TextBoxRoutine(prompt, ref, nChars);
}

wxTextCtrl* GuiBuilder::TieTextBox(const wxString& prompt, int& var, int nChars, int scale)
{
    TypedValueRef ref(var, scale);
    return TextBoxRoutine(prompt, ref, nChars);
}

wxTextCtrl* GuiBuilder::TieTextBox(const wxString& prompt, double& var, int nChars)
{
    TypedValueRef ref(var);
    return TextBoxRoutine(prompt, ref, nChars);
}

wxStaticText* GuiBuilder::TieStaticText(wxString& var, int)
{
    TypedValueRef ref(var);
    return StaticTextRoutine(ref);
}

wxChoice* GuiBuilder::TieChoice(const wxString& prompt, wxString& var,
                                const wxArrayString* choices)
{
    TypedValueRef ref(var);
    return ChoiceRoutine(prompt, ref, choices);
}

wxChoice* GuiBuilder::TieChoice(const wxString& prompt, int& index, const wxArrayString* choices)
{
    TypedValueRef ref(index);
    return ChoiceRoutine(prompt, ref, choices);
}

wxSlider* GuiBuilder::TieSlider(const wxString& prompt, int& position, int max)
{
    TypedValueRef ref(position);
    return SliderRoutine(prompt, ref, max);
}

wxSlider* GuiBuilder::TieSlider(const wxString& prompt, double& var, double min, double max)
{
    // The value is mapped to a slider position from 0 to 100, with the small addition keeping
    // values that lie on a step from truncating one step lower. Example: min 0, max 2, var 0.5
    // gives position 25. The value is then written back from that position in every mode, so var
    // 0.507 becomes 0.5.
    int position = TruncateToInt((var - min + 0.0000001) * 100 / (max - min));
    TypedValueRef ref(position);
    wxSlider* slider = SliderRoutine(prompt, ref, 100);
    var = min + (max - min) * position * 0.01;
    return slider;
}

wxSlider* GuiBuilder::TieSlider(const wxString& prompt, float& var, float min, float max)
{
    double value = var;
    wxSlider* slider = TieSlider(prompt, value, static_cast<double>(min), static_cast<double>(max));
    var = static_cast<float>(value);
    return slider;
}

wxSlider* GuiBuilder::TieVerticalSlider(const wxString& prompt, float& var, float min, float max)
{
    // Unlike TieSlider, there is no small addition before truncating. In create mode the function
    // returns before writing back, so var keeps its value.
    int position = TruncateToInt((static_cast<double>(var) - min) * 100 / (max - min));
    if (Creating())
        return AddSlider(prompt, position, 100);
    TypedValueRef ref(position);
    wxSlider* slider = SliderRoutine(prompt, ref, 100);
    var = static_cast<float>(min + (max - min) * position * 0.01);
    return slider;
}

// ---- radio groups ----------------------------------------------------------------------

GuiBuilder& GuiBuilder::StartRadioButtonGroup(int& var)
{
    // mRadioValue refers to the caller's variable, so a checked button read back lands there
    // directly.
    mRadioValue = TypedValueRef(var);
    StartRadioButtons();
    return *this;
}

GuiBuilder& GuiBuilder::StartRadioButtonGroup(const wxString& settingName)
{
    mRadioSettingName = settingName;
    StartRadioButtons();
    return *this;
}

void GuiBuilder::StartRadioButtons()
{
    // miRadioCount goes from -1, meaning no group, to 0. Each button then raises it, so only the
    // first one gets wxRB_GROUP.
    miRadioCount = 0;
    mpRadioLast = nullptr;
    mbRadioMatched = false;
}

GuiBuilder& GuiBuilder::StartRadioButtonGroup(const wxString& settingName, int def)
{
    miRadioIntStore = def;
    // The setting forms keep the value in the builder's own store, since no caller variable exists
    // to refer to.
    mRadioValue = TypedValueRef(miRadioIntStore);
    return StartRadioButtonGroup(settingName);
}

GuiBuilder& GuiBuilder::StartRadioButtonGroup(const wxString& settingName, const wxString& def)
{
    mRadioTextStore = def;
    mRadioValue = TypedValueRef(mRadioTextStore);
    return StartRadioButtonGroup(settingName);
}

wxRadioButton* GuiBuilder::RadioButton(const wxString& label, TypedValueRef& value)
{
    // The count and the id are taken before the shuttle check, so a shuttle pass still takes one
    // id for each button.
    ++miRadioCount;
    StartControl();
    if (ShuttleMode())
        return nullptr;
    const bool matches = value.ValueEquals(mRadioValue);
    mbRadioMatched = mbRadioMatched || matches;
    if (!Creating()) {
        wxRadioButton* button = Found<wxRadioButton>();
        // In the read mode only the checked button copies its value into the group's variable; if
        // none is checked, the variable keeps its value.
        if (button && mMode == bmGetFromControls && button->GetValue())
            mRadioValue.CopyValueFrom(value);
        else if (button && mMode == bmSetToControls)
            button->SetValue(matches);
        if (button)
            mpRadioLast = button;
        return button;
    }
    wxRadioButton* button =
        new wxRadioButton(mpParent, miId, label, wxDefaultPosition, wxDefaultSize,
                          miRadioCount == 1 ? wxRB_GROUP : 0, wxDefaultValidator, "radioButton");
    button->SetValue(matches);
    mpRadioLast = button;
    mpWind = button;
    miProp = 0;
    AddToSizers(false, kControlFlags);
    return button;
}

wxRadioButton* GuiBuilder::TieRadioButton(const wxString& label, int value)
{
    TypedValueRef ref(value);
    return RadioButton(label, ref);
}

wxRadioButton* GuiBuilder::TieRadioButton(const wxString& label, const wxString& value)
{
    wxString text = value;
    TypedValueRef ref(text);
    return RadioButton(label, ref);
}

GuiBuilder& GuiBuilder::EndRadioButtonGroup()
{
    // In the read mode the group's value, already taken from the checked button, goes to the
    // shuttle under the group's setting name.
    if (mMode == bmGetFromControls && mpShuttle)
        mpShuttle->TransferTypedValue(mRadioSettingName, mRadioValue);
    // A group that made or found no button gets no hidden button, so mpRadioLast being null skips
    // this step.
    if (mpRadioLast && (Creating() || mMode == bmSetToControls)) {
        // In later passes the hidden button is found as the next sibling of the group's last
        // button. This works only if nothing else was created between that button and End in the
        // create pass.
        wxRadioButton* none = Creating() ? AddNoChoiceButton() : NoChoiceButtonAfter(mpRadioLast);
        if (none && !mbRadioMatched)
            none->SetValue(true);
    }
    // Clearing the group's state here keeps a later tie from reading a value or setting name left
    // over from this group.
    mRadioValue.Clear();
    mRadioSettingName.clear();
    miRadioCount = -1;
    mpRadioLast = nullptr;
    return *this;
}

// The toolkit always keeps one button of a group selected, so a value that matches no
// button would read back as the first button's value. Each tied group therefore ends in a
// hidden button of its own, selected while the value matches none of the others; it takes
// no id and stands in no sizer.
wxRadioButton* GuiBuilder::AddNoChoiceButton()
{
    auto* none = new wxRadioButton(mpRadioLast->GetParent(), wxID_ANY, wxString(),
                                   wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                   kNoChoiceName);
    none->Hide();
    return none;
}

wxRadioButton* GuiBuilder::NoChoiceButtonAfter(wxWindow* last)
{
    wxRadioButton* none = dynamic_cast<wxRadioButton*>(last->GetNextSibling());
    return none && none->GetName() == kNoChoiceName ? none : nullptr;
}

// ---- setting forms ---------------------------------------------------------------------

bool GuiBuilder::DoStep(int step) const
{
    // Create and write-to-controls read the setting and tie it; read-from-controls ties and then
    // writes back. The shuttle modes run no step, so a setting form does nothing there and returns
    // null.
    switch (mMode) {
    case bmCreate:
    case bmSetToControls: return step == 1 || step == 2;
    case bmGetFromControls: return step == 2 || step == 3;
    default: return false;
    }
}

template <typename Value, typename Tie>
auto GuiBuilder::TieSetting(const wxString& settingName, Value value, Tie tie)
{
    // The value parameter is a copy, and ref refers to that copy. In the read mode, step 2 fills
    // it from the control and step 3 sends it to the shuttle.
    TypedValueRef ref(value);
    if (DoStep(1))
        TransferToShuttle(settingName, ref);
    auto* control = DoStep(2) ? tie(value) : nullptr;
    if (DoStep(3))
        TransferToShuttle(settingName, ref);
    return control;
}

template <typename Value, typename List>
wxChoice* GuiBuilder::TieSettingChoice(const wxString& prompt, const wxString& settingName,
                                       const Value& def, const wxArrayString* choices,
                                       const List* internal)
{
    return TieSetting(settingName, def, [&](Value& value) {
        // The tie is always run as step 2, but the setting is turned into an index only when step
        // 1 ran. Otherwise index 0 is tied, and the read mode overwrites it.
        int index = DoStep(1) ? TranslateToIndex(value, internal) : 0;
        wxChoice* choice = TieChoice(prompt, index, choices);
        // In the read mode the chosen index is turned back into the internal value, which
        // TieSetting then writes to the setting.
        if (DoStep(3))
            value = TranslateFromIndex(index, internal);
        return choice;
    });
}

wxCheckBox* GuiBuilder::TieCheckBox(const wxString& prompt, const wxString& settingName, bool def)
{
    return TieSetting(settingName, def, [&](bool& value) {
        TypedValueRef ref(value);
        return CheckBoxRoutine(prompt, ref, false);
    });
}

wxTextCtrl* GuiBuilder::TieTextBox(const wxString& prompt, const wxString& settingName,
                                   const wxString& def, int nChars)
{
    return TieSetting(settingName, def, [&](wxString& value) {
        TypedValueRef ref(value);
        return TextBoxRoutine(prompt, ref, nChars);
    });
}

wxTextCtrl* GuiBuilder::TieTextBox(const wxString& prompt, const wxString& settingName,
                                   double def, int nChars)
{
    return TieSetting(settingName, def, [&](double& value) {
        TypedValueRef ref(value);
        return TextBoxRoutine(prompt, ref, nChars);
    });
}

wxChoice* GuiBuilder::TieChoice(const wxString& prompt, const wxString& settingName,
                                const wxString& def, const wxArrayString* choices,
                                const wxArrayString* internalChoices)
{
    return TieSettingChoice(prompt, settingName, def, choices, internalChoices);
}

wxChoice* GuiBuilder::TieChoice(const wxString& prompt, const wxString& settingName, int def,
                                const wxArrayString* choices, const wxArrayInt* internalValues)
{
    return TieSettingChoice(prompt, settingName, def, choices, internalValues);
}

int GuiBuilder::TranslateToIndex(const wxString& value, const wxArrayString* list)
{
    // Text is matched case-sensitively. A value not in the list, or a null list, falls back to
    // miDefaultIndex.
    const int position = list ? list->Index(value, true) : wxNOT_FOUND;
    const int index = position == wxNOT_FOUND ? miDefaultIndex : position;
    // The default index is cleared after each translation, so a default applies to one lookup
    // only.
    miDefaultIndex = 0;
    return index;
}

int GuiBuilder::TranslateToIndex(int value, const wxArrayInt* list)
{
    const int position = list ? list->Index(value) : wxNOT_FOUND;
    const int index = position == wxNOT_FOUND ? miDefaultIndex : position;
    miDefaultIndex = 0;
    return index;
}

wxString GuiBuilder::TranslateFromIndex(int index, const wxArrayString* list)
{
    // An index of -1, meaning no selection, becomes the default index. Any other index outside the
    // list yields an empty string.
    if (index == -1)
        index = miDefaultIndex;
    miDefaultIndex = 0;
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size())
        return wxString();
    return (*list)[index];
}

int GuiBuilder::TranslateFromIndex(int index, const wxArrayInt* list)
{
    // As with the text form, -1 becomes the default index, and an index outside the list, or a
    // null list, yields 0.
    if (index == -1)
        index = miDefaultIndex;
    miDefaultIndex = 0;
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size())
        return 0;
    return (*list)[index];
}
