#pragma once
// The panel every page derives from: a name, a table from parameter names to control ids,
// a validation script, the hooks through which the framework drives the page, the
// three-phase validation pass, control lookups by parameter name, and the handling that
// turns any control change into a re-read of the page and a validation pass.
//
// Concrete pages register themselves (RegisterPage) in their constructors; the destructor
// removes the page's own entry from the registry.

#include "framework/GuiBuilder.h"
#include "framework/PageRegistry.h"

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/panel.h>

class Shuttle;
class wxBookCtrlEvent;
class wxFFile;

class BasePage : public wxPanel
{
public:
    BasePage(); // without a window: a builder creates it as a book page
    ~BasePage() override;

    // Hooks; each does nothing by default.
    virtual void PopEx(GuiBuilder& S);
    virtual void AcceptChange(GuiBuilder& S, int id);
    virtual void DoValidations();
    virtual void ValuesLoaded();
    virtual void WriteValues(wxFFile& file);
    virtual void SetValueByName(GuiBuilder& S, const wxString& name, const wxString& value);
    virtual void ShuttleExchange(Shuttle& shuttle);

    // Validation: DoValidations in phases 0, 1 and 2.
    void UpdateAll();
    // Reaches the control's validation mark (id + 999) by the current phase.
    void SetValidation(bool ok, int id, const wxString& message);
    void SetValidation(bool ok, int id1, int id2, const wxString& message);
    void SetValidation(bool ok, int id1, int id2, int id3, const wxString& message);
    // A rule on a value without a control: it counts in the pass like a mark's failure, and
    // its message is kept with the pass's others (phase 0 forgets the previous pass's).
    void SetUnmarkedValidation(bool ok, const wxString& message);
    // The messages of the last pass's failed rules without a control, in the order they ran.
    const wxArrayString& UnmarkedFailures() const { return mUnmarkedFailures; }
    void SetPromptPrefix(int id, const wxString& text);

    // Lookups by parameter name (letter case ignored).
    int GetParamId(const wxString& name) const;
    wxWindow* GetParamWindow(const wxString& name) const;
    bool ReadControlValue(int id, bool choiceAsValue);
    wxString GetControlValue(const wxString& name); // "NOVALUE" when unknown or unreadable
    int GetControlInt(const wxString& name);
    void EnableControl(bool enable, int id);
    void ShowControl(bool show, int id);
    static int TranslateInt(int index, const wxArrayString& values);

    // Building and refreshing through the page's own builder (pages built by the main
    // frame's builder do not use them).
    void BuildPage();
    void RefreshControls();
    void SelectInBook();

    // Values-file helpers.
    static void WriteIntValue(wxFFile& file, const wxString& name, const int& value);
    static void WriteStringValue(wxFFile& file, const wxString& name, const wxString& value);
    static void WriteChoiceValue(wxFFile& file, const wxString& name, const int& index,
                                 const wxArrayString& choices);
    // A number is taken only when it is a whole number (ReadWholeNumber, strict).
    static void ReadIntValue(const wxString& name, const wxString& key, const wxString& value,
                             int& out);
    static void ReadChoiceValue(const wxString& name, const wxString& key,
                                const wxString& value, int& index, const wxArrayString& choices);
    static void ReadStringValue(const wxString& name, const wxString& key,
                                const wxString& value, wxString& out);
    static wxString ParamListHtml(const wxArrayString& list);
    // Clicks the titled panel that holds the control: the panel asks for help on its title.
    // Nothing while the help display shows a text the program set.
    void ShowPanelOfControl(int id);

    wxString mPageTag;
    wxString mPageName;
    int miIdBase = 0;
    int miBookIndexBase = 0;
    bool mbBuilt = false;
    wxWindow* mpParentWindow = nullptr;
    wxWindow* mpHostWindow = nullptr;
    wxString mValidationScript;
    wxString msValueBuffer;
    wxArrayString mParamNames;
    wxArrayInt mParamIds;

protected:
    void OnControlChanged(wxCommandEvent& event);

private:
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnHelpButton(wxCommandEvent& event);
    int RegistryIndex() const;
    void LayOut(wxWindow* parent, BuilderMode mode);

    wxArrayString mUnmarkedFailures;

    wxDECLARE_DYNAMIC_CLASS(BasePage);
    wxDECLARE_EVENT_TABLE();
};
