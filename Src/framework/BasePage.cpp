/*
 * Implements the base page: hooks that do nothing by default, the three-phase validation that
 * reports to each control's mark at id + 999, lookups that read a named control's value into
 * msValueBuffer, building and refreshing through a GuiBuilder started at the page's id base,
 * selection of the page in its enclosing books, and helpers for reading and writing the values
 * file. A change in any child control runs AcceptChange with a reading builder and then a whole
 * validation pass, except while gbGuiReady is false during LayOut. SetValidation,
 * SetUnmarkedValidation and SetPromptPrefix take their meaning from the global gnValidationPhase,
 * which UpdateAll sets.
 */
#include "framework/BasePage.h"
#include "framework/GuiBuilder.h"
#include "framework/HelpTopicHook.h"
#include "framework/Latin1.h"
#include "framework/IntegerText.h"
#include "framework/ValidationMark.h"
#include "widgets/BookControls.h"
#include "widgets/ExtChoice.h"
#include "widgets/ExtPanel.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/ffile.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
// A mark sits at its control's id + 999.
constexpr int kMarkIdOffset = 999;
// The id of the click that ShowPanelOfControl gives a titled panel.
constexpr int kPanelClickId = 999;

// Writes the text as single-byte Latin-1 through WxToLatin1, so the values file holds one byte per
// character.
void WriteText(wxFFile& file, const wxString& text)
{
    const std::string bytes = WxToLatin1(text);
    file.Write(bytes.data(), bytes.size());
}
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(BasePage, wxPanel);

// With wxID_ANY these entries take change events from every child control that reaches this panel;
// the help button is caught only by its own id.
wxBEGIN_EVENT_TABLE(BasePage, wxPanel)
    EVT_NOTEBOOK_PAGE_CHANGED(wxID_ANY, BasePage::OnPageChanged)
    EVT_CHOICE(wxID_ANY, BasePage::OnControlChanged)
    EVT_RADIOBUTTON(wxID_ANY, BasePage::OnControlChanged)
    EVT_TEXT(wxID_ANY, BasePage::OnControlChanged)
    EVT_CHECKBOX(wxID_ANY, BasePage::OnControlChanged)
    EVT_BUTTON(kPanelHelpCommandId, BasePage::OnHelpButton)
wxEND_EVENT_TABLE()

BasePage::BasePage() = default;

BasePage::~BasePage()
{
    // Removes this page's entry so the registry holds no pointer to a destroyed page.
    UnregisterPage(this);
}

void BasePage::PopEx(GuiBuilder&) {}
void BasePage::AcceptChange(GuiBuilder&, int) {}
void BasePage::DoValidations() {}
void BasePage::ValuesLoaded() {}
void BasePage::WriteValues(wxFFile&) {}
void BasePage::SetValueByName(GuiBuilder&, const wxString&, const wxString&) {}
void BasePage::ShuttleExchange(Shuttle&) {}

void BasePage::UpdateAll()
{
    // DoValidations runs once per phase, so each rule in it reaches its mark three times: to reset
    // it, to add its message, then to show it.
    for (int phase = 0; phase <= 2; ++phase) {
        gnValidationPhase = phase;
        DoValidations();
    }
}

void BasePage::SetValidation(bool ok, int id, const wxString& message)
{
    // Automatic ids can put another window at id + 999: only a mark takes the report.
    ValidationMark* mark = dynamic_cast<ValidationMark*>(FindWindow(id + kMarkIdOffset));
    // An id without a mark is ignored.
    if (!mark)
        return;
    switch (gnValidationPhase) {
    case 0:
        mark->ResetMessage();
        break;
    case 1:
        // A passing rule still reaches the mark, with an empty message.
        mark->AddMessage(ok ? wxString() : message);
        break;
    case 2:
        mark->ShowMessage();
        break;
    default:
        break;
    }
}

// The same result and message go to each id in turn.
void BasePage::SetValidation(bool ok, int id1, int id2, const wxString& message)
{
    SetValidation(ok, id1, message);
    SetValidation(ok, id2, message);
}

void BasePage::SetValidation(bool ok, int id1, int id2, int id3, const wxString& message)
{
    SetValidation(ok, id1, message);
    SetValidation(ok, id2, message);
    SetValidation(ok, id3, message);
}

void BasePage::SetUnmarkedValidation(bool ok, const wxString& message)
{
    // Phase 2 does nothing here; the failures are only kept for UnmarkedFailures.
    if (gnValidationPhase == 0) {
        mUnmarkedFailures.clear();
    } else if (gnValidationPhase == 1 && !ok) {
        CountValidationFailure(message);
        mUnmarkedFailures.Add(message);
    }
}

void BasePage::SetPromptPrefix(int id, const wxString& text)
{
    // Only phase 0 changes the prompt, so a pass edits it once rather than three times.
    if (gnValidationPhase != 0)
        return;
    wxStaticText* prompt = dynamic_cast<wxStaticText*>(FindWindow(id));
    if (!prompt)
        return;
    const wxString label = prompt->GetLabel();
    // The prefix replaces everything before the first blank, so repeated calls do not pile up:
    // prefix "*" on "Width: bits" gives "* bits", and on "Width" (no blank) gives "*Width".
    const int blank = label.Find(' ');
    prompt->SetLabel(blank == wxNOT_FOUND ? text + label : text + label.Mid(blank));
}

int BasePage::GetParamId(const wxString& name) const
{
    // Searches in order and ignores letter case, so the first matching name wins; entries beyond
    // the shorter of the two arrays are never seen.
    for (size_t i = 0; i < mParamNames.size() && i < mParamIds.size(); ++i)
        if (mParamNames[i].IsSameAs(name, false))
            return mParamIds[i];
    return -1;
}

wxWindow* BasePage::GetParamWindow(const wxString& name) const
{
    const int id = GetParamId(name);
    // A negative id gives null without a window search.
    return id < 0 ? nullptr : FindWindow(id);
}

bool BasePage::ReadControlValue(int id, bool choiceAsValue)
{
    // When no supported control has this id, false is returned and msValueBuffer keeps its
    // previous text.
    wxWindow* window = id < 0 ? nullptr : FindWindow(id);
    if (wxCheckBox* box = dynamic_cast<wxCheckBox*>(window)) {
        // A check box reads as the text "true" or "false".
        msValueBuffer = box->GetValue() ? "true" : "false";
    } else if (wxTextCtrl* text = dynamic_cast<wxTextCtrl*>(window)) {
        msValueBuffer = text->GetValue();
    } else if (wxComboBox* combo = dynamic_cast<wxComboBox*>(window)) {
        msValueBuffer = combo->GetValue();
    } else if (wxChoice* choice = dynamic_cast<wxChoice*>(window)) {
        ExtChoice* valued = dynamic_cast<ExtChoice*>(choice);
        // Only an ExtChoice asked with choiceAsValue gives its value text; every other choice
        // gives the string shown.
        msValueBuffer = choiceAsValue && valued ? valued->GetValueText()
                                                : choice->GetStringSelection();
    } else {
        return false;
    }
    return true;
}

wxString BasePage::GetControlValue(const wxString& name)
{
    // Reads choices as their shown strings; an unknown name has id -1 and gives "NOVALUE".
    if (!ReadControlValue(GetParamId(name), false))
        return "NOVALUE";
    return msValueBuffer;
}

int BasePage::GetControlInt(const wxString& name)
{
    return AtoiText(GetControlValue(name));
}

void BasePage::EnableControl(bool enable, int id)
{
    if (wxWindow* window = FindWindow(id))
        window->Enable(enable);
}

void BasePage::ShowControl(bool show, int id)
{
    if (wxWindow* window = FindWindow(id))
        window->Show(show);
}

int BasePage::TranslateInt(int index, const wxArrayString& values)
{
    // An index outside the list gives 0.
    if (index < 0 || static_cast<size_t>(index) >= values.size())
        return 0;
    return AtoiText(values[index]);
}

void BasePage::BuildPage()
{
    // Builds once, and only after mpParentWindow is set.
    if (mbBuilt || !mpParentWindow)
        return;
    mbBuilt = true;
    LayOut(mpParentWindow, bmCreate);
    mpParentWindow->Layout();
}

void BasePage::RefreshControls()
{
    // Writes the current values into the existing controls of this page.
    DeactivatePanel();
    LayOut(this, bmSetToControls);
}

// Every pass starts from the page's id base, so each pass gives the controls the same ids;
// change events are ignored while the controls are being made or written.
void BasePage::LayOut(wxWindow* parent, BuilderMode mode)
{
    GuiBuilder S(parent, mode);
    S.SetCurrentId(miIdBase);
    S.SetNextAutoId(miIdBase + 1);
    // gbGuiReady is global, so change events from every page are ignored during this pass, not
    // only this page's.
    gbGuiReady = false;
    PopEx(S);
    gbGuiReady = true;
}

int BasePage::RegistryIndex() const
{
    // The position of this page in the global registry, or -1 when it is not registered.
    for (int i = 0; i < gnPages; ++i)
        if (gPages[i] == this)
            return i;
    return -1;
}

void BasePage::SelectInBook()
{
    // A page not yet parented is looked for in mpHostWindow.
    wxWindow* holder = GetParent() ? GetParent() : mpHostWindow;
    if (!holder)
        return;
    // A book whose own parent is a page is nested, and that outer page must be shown first.
    BasePage* outer = dynamic_cast<BasePage*>(holder->GetParent());
    if (Ext2Treebook* twoBook = dynamic_cast<Ext2Treebook*>(holder)) {
        // A tagged page first selects its outer page; the book index is the registry index less
        // the outer page's miBookIndexBase, so registry index 7 under a base of 5 selects page 2.
        if (!mPageTag.empty() && outer)
            outer->SelectInBook();
        twoBook->SelectPage(RegistryIndex() - (outer ? outer->miBookIndexBase : 0));
        return;
    }
    wxBookCtrlBase* book = dynamic_cast<wxNotebook*>(holder);
    if (!book)
        book = dynamic_cast<wxTreebook*>(holder);
    if (!book)
        book = dynamic_cast<wxListbook*>(holder);
    if (!book)
        return;
    // For the other book types the outer page is always selected first, then this page is found by
    // pointer; when it is not found the selection stays.
    if (outer)
        outer->SelectInBook();
    const int n = book->FindPage(this);
    if (n != wxNOT_FOUND)
        book->SetSelection(n);
}

void BasePage::WriteIntValue(wxFFile& file, const wxString& name, const int& value)
{
    // Writes a line such as "Width=8\n".
    WriteText(file, wxString::Format("%s=%i\n", name, value));
}

void BasePage::WriteStringValue(wxFFile& file, const wxString& name, const wxString& value)
{
    WriteText(file, wxString::Format("%s=\"%s\"\n", name, value));
}

void BasePage::WriteChoiceValue(wxFFile& file, const wxString& name, const int& index,
                                const wxArrayString& choices)
{
    const int n = static_cast<int>(choices.size());
    // The index wraps around in both directions: with 3 choices, -1 picks the last and 4 picks the
    // second; an empty list writes "".
    const wxString value = n == 0 ? wxString() : choices[((index % n) + n) % n];
    WriteStringValue(file, name, value);
}

void BasePage::ReadIntValue(const wxString& name, const wxString& key, const wxString& value,
                            int& out)
{
    // Names compare exactly, letter case included, unlike GetParamId; the same holds for the other
    // Read helpers.
    if (name == key)
        ReadWholeNumber(value, out); // out is left as it was when value is no whole number
}

void BasePage::ReadChoiceValue(const wxString& name, const wxString& key,
                               const wxString& value, int& index, const wxArrayString& choices)
{
    if (name != key)
        return;
    // The match is case-sensitive, and a value not in the list leaves index unchanged.
    const int found = choices.Index(value, true);
    if (found != wxNOT_FOUND)
        index = found;
}

void BasePage::ReadStringValue(const wxString& name, const wxString& key,
                               const wxString& value, wxString& out)
{
    if (name == key)
        out = value;
}

wxString BasePage::ParamListHtml(const wxArrayString& list)
{
    wxString html;
    // {"A","B"} gives "<br> &nbsp;0 = A<br> &nbsp;1 = B".
    for (size_t i = 0; i < list.size(); ++i)
        html += wxString::Format("<br> &nbsp;%i = %s", static_cast<int>(i), list[i]);
    return html;
}

void BasePage::ShowPanelOfControl(int id)
{
    if (HelpShowsProgramText())
        return;
    wxWindow* control = FindWindow(id);
    // Only a control whose direct parent is an ExtPanel leads to a panel.
    ExtPanel* panel = control ? dynamic_cast<ExtPanel*>(control->GetParent()) : nullptr;
    if (!panel)
        return;
    // The click toggles from the state set here, so the panel ends without its highlight;
    // any other highlighted panel is cleared by the click as well.
    panel->miHighlight = 1;
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetId(kPanelClickId);
    click.SetEventObject(panel);
    // ProcessEvent runs the panel's handler at once, so the toggle has taken place when this
    // returns.
    panel->GetEventHandler()->ProcessEvent(click);
}

void BasePage::OnControlChanged(wxCommandEvent& event)
{
    if (!gbGuiReady)
        return; // controls are being built or written
    // A builder in reading mode lets AcceptChange take values from this page's controls before the
    // full validation pass.
    GuiBuilder S(this, bmGetFromControls);
    AcceptChange(S, event.GetId());
    UpdateAll();
}

void BasePage::OnHelpButton(wxCommandEvent& event)
{
    // The topic comes from the event's string.
    ShowHelpTopic(event.GetString());
}

void BasePage::OnPageChanged(wxBookCtrlEvent& event)
{
    DeactivatePanel();
    // Skip lets the book and any other handler process the page change as well.
    event.Skip();
}
