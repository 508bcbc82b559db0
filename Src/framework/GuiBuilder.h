#pragma once
// One layout function per page serves three purposes: in bmCreate the builder's verbs create
// windows and sizers and set them from the variables; in the transfer modes the same calls
// find the existing controls by id and copy values between them and the variables. Ids are
// taken identically in every mode, so a create pass and any later pass agree on them.
//
// The builder owns neither windows nor sizers: every sizer it creates is handed to a window
// or to an enclosing sizer.

#include "framework/TypedValueRef.h"

#include <vector>
#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/dynarray.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>

class Shuttle;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxGrid;
class wxListCtrl;
class wxNotebook;
class wxRadioButton;
class wxScrolledWindow;
class wxSlider;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;
class wxTreeCtrl;
class ExtHtmlWindow;
class Ext2Treebook;
class ExtListbook;
class ExtNotebook;
class ExtTreebook;

enum BuilderMode {
    bmCreate = 0,          // create controls and sizers, set them from the variables
    bmGetFromControls = 1, // read the controls into the variables
    bmSetToControls = 2,   // write the variables into the controls
    bmShuttle = 3,         // hand each tied value to the attached shuttle
    bmShuttle2 = 4,
};

class GuiBuilder
{
public:
    // window: parent of new windows and root of id lookups.
    GuiBuilder(wxWindow* window, int mode);
    GuiBuilder(const GuiBuilder&) = delete;
    GuiBuilder& operator=(const GuiBuilder&) = delete;

    void Reset();

    // One-shot values for the next verb; chain before it: S.Id(4200).TieCheckBox(...).
    GuiBuilder& Id(int id);           // 0 or less: the next verb keeps automatic ids
    GuiBuilder& Prop(int proportion); // negative: none
    GuiBuilder& SetBorder(int border);

    wxWindow* GetParent() const { return mpParent; }
    int GetMode() const { return mMode; }
    // Pages that lay out more than once start every pass from the same automatic id.
    int GetNextAutoId() const { return miNextAutoId; }
    void SetNextAutoId(int id) { miNextAutoId = id; }
    int GetCurrentId() const { return miId; }
    void SetCurrentId(int id) { miId = id; }
    void UseWindow(wxWindow* window);
    void Enable(bool enable);
    void SetSizeHints(int width, int height);
    void SetStretchyCol(int col);
    void SetStretchyRow(int row);

    // Layout.
    void StartVerticalLay(int positionFlags = wxALIGN_CENTRE, int proportion = 1);
    void EndVerticalLay();
    void StartHorizontalLay(int positionFlags = wxALIGN_CENTRE, int proportion = 1);
    void EndHorizontalLay();
    void StartMultiColumn(int columns = 2, int positionFlags = wxALIGN_LEFT);
    void EndMultiColumn();
    wxStaticBox* StartStatic(const wxString& title, int proportion = 0);
    void EndStatic();
    // The items go on a panel of their own inside the scrolled window (the new parent), so
    // that a scroll moves that one window: the toolkit moves every child that draws on the
    // scrolled window itself, hidden parts of controls too, and complains about each of those.
    wxScrolledWindow* StartScrolledPanel(int colourMode = 0);
    void EndScrolledPanel();
    wxPanel* StartPanel(wxPanel* panel = nullptr);
    wxPanel* StartTitledPanel(const wxString& title);
    wxPanel* StartInvisiblePanel();
    void EndPanel();
    void EndInvisiblePanel();
    GuiBuilder& StartCollapsiblePane(const wxString& label);
    void EndCollapsiblePane();
    ExtNotebook* StartNotebook();
    ExtTreebook* StartTreebook();
    ExtListbook* StartListbook();
    wxNotebook* StartWxNotebook();
    void EndNotebook();
    Ext2Treebook* StartTwoTreebook();
    void EndTwoTreebook();
    // A page object without a window yet (default-constructed) is created on the book and
    // added under the title; one that has its window already is used as it is. Under an
    // Ext2Treebook only the title is listed and neither parent nor sizer changes.
    // Pushes the outer sizer, not the page's own: a nested End inside the page returns to
    // the outer sizer, and EndBookPage does so even when one inner level was left open.
    wxWindow* StartBookPage(const wxString& title, wxWindow* page = nullptr);
    void EndBookPage();
    wxWindow* AddWindow(wxWindow* window, int flags = wxEXPAND | wxALL);

    // Plain controls.
    void AddPrompt(const wxString& text, int alignFlags = wxALIGN_CENTRE);
    void AddUnits(const wxString& text);
    wxCheckBox* AddCheckBox(const wxString& label, const wxString& value);
    wxCheckBox* AddPromptedCheckBox(const wxString& prompt, const wxString& value);
    wxButton* AddButton(const wxString& label, int positionFlags = wxALIGN_CENTRE);
    wxButton* AddBitmapButton(const wxBitmap& bitmap, int positionFlags = wxALIGN_CENTRE);
    void AddIcon(const wxBitmap& bitmap);
    wxChoice* AddChoice(const wxString& prompt, const wxString& selected,
                        const wxArrayString* choices);
    wxComboBox* AddCombo(const wxString& prompt, const wxString& value,
                         const wxArrayString* choices);
    wxRadioButton* AddRadioButton(const wxString& label, bool first = false);
    wxSlider* AddSlider(const wxString& prompt, int position, int max, int style = wxSL_VERTICAL);
    wxTextCtrl* AddTextBox(const wxString& prompt, const wxString& value, int nChars);
    wxTextCtrl* AddTextWindow(const wxString& value);
    void AddPromptedText(const wxString& prompt, const wxString& text);
    void AddFixedText(const wxString& text, bool centre = false);
    wxStaticText* AddStaticText(const wxString& text, bool centre = false);
    wxListCtrl* AddListControl();
    wxListCtrl* AddListControlReportMode();
    wxTreeCtrl* AddTree();
    wxGrid* AddGrid(wxGrid*& grid);
    ExtHtmlWindow* AddHtmlList();
    // sizeKind 1: 400 x 90, 2: 400 x 250, any other: 200 x 90.
    ExtHtmlWindow* AddHtmlText(int sizeKind, const wxString& html);
    void AddOkCancelButtons();
    // The mark of the control just made, with that control's id + 999.
    void AddValidation(int state);

    // Ties: one call creates the control showing the variable, reads it back or writes it.
    wxCheckBox* TieCheckBox(const wxString& prompt, bool& var);
    wxCheckBox* TieLabelledCheckBox(const wxString& label, bool& var);
    wxCheckBox* TieAntiCheckBox(const wxString& label, bool& var); // shows the opposite
    wxTextCtrl* TieTextBox(const wxString& prompt, wxString& var, int nChars = 0);
    wxTextCtrl* TieTextBox(const wxString& prompt, int& var, int nChars = 0, int scale = 1);
    wxTextCtrl* TieTextBox(const wxString& prompt, double& var, int nChars = 0);
    wxStaticText* TieStaticText(wxString& var, int unused = 0);
    wxChoice* TieChoice(const wxString& prompt, wxString& var, const wxArrayString* choices);
    wxChoice* TieChoice(const wxString& prompt, int& index, const wxArrayString* choices);
    wxSlider* TieSlider(const wxString& prompt, int& position, int max);
    wxSlider* TieSlider(const wxString& prompt, float& var, float min, float max);
    wxSlider* TieSlider(const wxString& prompt, double& var, double min, double max);
    wxSlider* TieVerticalSlider(const wxString& prompt, float& var, float min, float max);

    GuiBuilder& StartRadioButtonGroup(int& var);
    GuiBuilder& StartRadioButtonGroup(const wxString& settingName);
    GuiBuilder& StartRadioButtonGroup(const wxString& settingName, int def);
    GuiBuilder& StartRadioButtonGroup(const wxString& settingName, const wxString& def);
    wxRadioButton* TieRadioButton(const wxString& label, int value);
    wxRadioButton* TieRadioButton(const wxString& label, const wxString& value);
    GuiBuilder& EndRadioButtonGroup();

    // Setting forms: tie a control to a named setting of the attached shuttle.
    wxCheckBox* TieCheckBox(const wxString& prompt, const wxString& settingName, bool def);
    wxTextCtrl* TieTextBox(const wxString& prompt, const wxString& settingName,
                           const wxString& def, int nChars);
    wxTextCtrl* TieTextBox(const wxString& prompt, const wxString& settingName, double def,
                           int nChars);
    wxChoice* TieChoice(const wxString& prompt, const wxString& settingName, const wxString& def,
                        const wxArrayString* choices, const wxArrayString* internalChoices);
    wxChoice* TieChoice(const wxString& prompt, const wxString& settingName, int def,
                        const wxArrayString* choices, const wxArrayInt* internalValues);
    // Which of the setting steps (1 read, 2 tie, 3 write back) the current mode performs.
    bool DoStep(int step) const;
    int TranslateToIndex(const wxString& value, const wxArrayString* list);
    int TranslateToIndex(int value, const wxArrayInt* list);
    wxString TranslateFromIndex(int index, const wxArrayString* list);
    int TranslateFromIndex(int index, const wxArrayInt* list);

    bool mbSmartPrompts = false; // every non-empty prompt gets an id of its own (control's + 1)

private:
    bool Creating() const { return mMode == bmCreate; }
    bool Transferring() const { return mMode == bmGetFromControls || mMode == bmSetToControls; }
    bool ShuttleMode() const { return mMode == bmShuttle || mMode == bmShuttle2; }
    void TakeId();
    void StartControl(); // clears the last control and takes an id
    int TakeProp(int byDefault);
    long TakeStyle(long byDefault);
    wxWindow* FindControl(); // transfer modes: the window with the current id, as last control
    template <class T> T* Found() { return dynamic_cast<T*>(FindControl()); }
    void AddToSizers(bool prepend, int flags);
    void Push();
    void Pop();
    wxSizer* NewPageSizer(wxWindow* window, int orient);
    template <class Book> Book* StartBook(int flags, Book* (*make)(wxWindow*, int));
    wxChoice* MakeChoice(const wxString& prompt, int selection, const wxArrayString* choices);
    void TransferToShuttle(const wxString& name, TypedValueRef& ref);
    // The setting forms share one sequence: read the setting (step 1), tie the control to the
    // value (step 2), write the setting back (step 3); the mode decides which steps run.
    template <typename Value, typename Tie>
    auto TieSetting(const wxString& settingName, Value value, Tie tie);
    template <typename Value, typename List>
    wxChoice* TieSettingChoice(const wxString& prompt, const wxString& settingName,
                               const Value& def, const wxArrayString* choices,
                               const List* internal);

    // The five tie routines.
    wxCheckBox* CheckBoxRoutine(const wxString& prompt, TypedValueRef& ref, bool prompted);
    wxTextCtrl* TextBoxRoutine(const wxString& prompt, TypedValueRef& ref, int nChars);
    wxStaticText* StaticTextRoutine(TypedValueRef& ref);
    wxSlider* SliderRoutine(const wxString& prompt, TypedValueRef& ref, int max);
    wxChoice* ChoiceRoutine(const wxString& prompt, TypedValueRef& ref,
                            const wxArrayString* choices);
    wxRadioButton* RadioButton(const wxString& label, TypedValueRef& value);
    void StartRadioButtons();
    wxRadioButton* AddNoChoiceButton();
    static wxRadioButton* NoChoiceButtonAfter(wxWindow* last);

    wxWindow* mpLastControl = nullptr;
    std::vector<wxSizer*> mSizerStack; // grows with the nesting
    wxWindow* mpLookupRoot = nullptr;
    Shuttle* mpShuttle = nullptr;
    BuilderMode mMode = bmCreate;
    int miDefaultIndex = 0;
    wxString mRadioSettingName;
    int miRadioCount = -1;
    wxRadioButton* mpRadioLast = nullptr; // the group's last button so far
    bool mbRadioMatched = false;          // some button of the group has its value
    TypedValueRef mRadioValue;
    wxString mRadioTextStore;
    int miRadioIntStore = 0;
    int miSubSizerProp = 0;
    long mPendingStyle = 0;
    int miProp = 0;
    int miBorder = 5;
    int miId = -1;
    int miNextAutoId = 3000;
    wxSizer* mpSizer = nullptr;
    int miPendingId = 0;
    int miPendingProp = -1;
    wxSizer* mpSubSizer = nullptr;
    wxWindow* mpParent = nullptr;
    wxWindow* mpWind = nullptr; // created by the current verb, waiting to be added
};

// A panel that never erases its background.
class NoErasePanel : public wxPanel
{
public:
    using wxPanel::wxPanel;

private:
    void OnEraseBackground(wxEraseEvent&) {}
    wxDECLARE_EVENT_TABLE();
};
