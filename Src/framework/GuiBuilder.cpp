// The builder's modes, ids, sizer stack and layout verbs.
#include "framework/GuiBuilder.h"
#include "framework/Shuttle.h"
#include "widgets/BookControls.h"
#include "widgets/ExtPanel.h"
#include "widgets/FocusInView.h"
#include "widgets/UnfocusedWheel.h"

#include <algorithm>
#include <wx/collpane.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/statbox.h>

namespace {
// The builder's flag combinations follow the layouts' needs (a prompt right-aligned in
// whatever sizer holds it); the toolkit's consistency checks would turn them into asserts.
void DisableSizerFlagChecksOnce()
{
    // The flag is static, so the toolkit-wide switch is thrown only by the first builder a process
    // makes, and every later builder skips it.
    static bool disabled = false;
    if (!disabled) {
        wxSizerFlags::DisableConsistencyChecks();
        disabled = true;
    }
}

} // namespace

wxBEGIN_EVENT_TABLE(NoErasePanel, wxPanel)
    EVT_ERASE_BACKGROUND(NoErasePanel::OnEraseBackground)
wxEND_EVENT_TABLE()

GuiBuilder::GuiBuilder(wxWindow* window, int mode)
    : mpLookupRoot(window), mpParent(window)
{
    // Modes 5 and 6 are folded onto create and read-from-controls; any other value is cast to
    // BuilderMode as it stands.
    DisableSizerFlagChecksOnce();
    if (mode == 5)
        mode = bmCreate;
    else if (mode == 6)
        mode = bmGetFromControls;
    mMode = static_cast<BuilderMode>(mode);
    // Reset needs mMode and mpParent already in place, because in create mode it takes the
    // parent's sizer; the initializer list and the lines above supply both.
    Reset();
}

// Clears every one-shot value and restarts automatic ids at 3000, so a page laid out again takes
// the same ids as before. mMode, mpParent and the lookup root are kept. In create mode the
// parent's own sizer, or a new vertical one handed to the parent, becomes the bottom of the sizer
// stack.
void GuiBuilder::Reset()
{
    mpShuttle = nullptr;
    mpSizer = nullptr;
    mpWind = nullptr;
    mpSubSizer = nullptr;
    mRadioSettingName.clear();
    miRadioCount = -1;
    mbSmartPrompts = false;
    miBorder = 5;
    mPendingStyle = 0;
    miPendingProp = -1;
    miProp = 0;
    miSubSizerProp = 0;
    mSizerStack.clear();
    miPendingId = 0;
    miId = -1;
    miNextAutoId = 3000;
    miDefaultIndex = 0;
    if (Creating() && mpParent) {
        mpSizer = mpParent->GetSizer();
        if (!mpSizer) {
            mpSizer = new wxBoxSizer(wxVERTICAL);
            mpParent->SetSizer(mpSizer);
        }
        Push();
        mpSizer->SetMinSize(250, 100);
    }
}

GuiBuilder& GuiBuilder::Id(int id)
{
    miPendingId = id;
    return *this;
}

GuiBuilder& GuiBuilder::Prop(int proportion)
{
    miPendingProp = proportion;
    return *this;
}

GuiBuilder& GuiBuilder::SetBorder(int border)
{
    miBorder = border;
    return *this;
}

// A pending positive id is used once and does not advance the counter. For example, after Reset,
// three verbs with Id(4200) before the second take 3000, 4200 and 3001.
void GuiBuilder::TakeId()
{
    if (miPendingId > 0) {
        miId = miPendingId;
        miPendingId = 0;
    } else {
        miId = miNextAutoId++;
    }
}

void GuiBuilder::StartControl()
{
    mpLastControl = nullptr;
    TakeId();
}

// A negative pending value means none was set, so the verb's own default applies. A set value is
// consumed, so it reaches only one item.
int GuiBuilder::TakeProp(int byDefault)
{
    if (miPendingProp < 0)
        return byDefault;
    const int proportion = miPendingProp;
    miPendingProp = -1;
    return proportion;
}

// A pending style of 0 cannot be told apart from none, so it never overrides a non-zero default.
long GuiBuilder::TakeStyle(long byDefault)
{
    const long style = mPendingStyle ? mPendingStyle : byDefault;
    mPendingStyle = 0;
    return style;
}

// The search starts at the lookup root, not at the current parent. Ids must therefore be unique
// under the whole root for transfer passes to find the right control.
wxWindow* GuiBuilder::FindControl()
{
    mpLastControl = mpLookupRoot ? mpLookupRoot->FindWindow(miId) : nullptr;
    return mpLastControl;
}

void GuiBuilder::Push()
{
    mSizerStack.push_back(mpSizer);
}

void GuiBuilder::Pop()
{
    // An End without its Start leaves the builder without a current sizer, never reads
    // outside the stack.
    if (!mSizerStack.empty())
        mSizerStack.pop_back();
    mpSizer = mSizerStack.empty() ? nullptr : mSizerStack.back();
}

// Adds the verb's window with miProp and miBorder. A new sub-sizer goes into the current sizer and
// then becomes current and is pushed, so the items that follow land inside it until the matching
// End pops it. Per-item fields are cleared afterwards, and the window becomes the last control
// that Enable and SetSizeHints act on.
void GuiBuilder::AddToSizers(bool prepend, int flags)
{
    if (mpWind && mpParent && mpSizer) {
        if (prepend)
            mpSizer->Prepend(mpWind, miProp, flags, miBorder);
        else
            mpSizer->Add(mpWind, miProp, flags, miBorder);
    }
    if (mpSubSizer && mpSizer) {
        // Only a static box sizer keeps the border; plain box and grid sub-sizers are added with
        // border 0.
        const int border = dynamic_cast<wxStaticBoxSizer*>(mpSubSizer) ? miBorder : 0;
        mpSizer->Add(mpSubSizer, miSubSizerProp, flags, border);
        mpSizer = mpSubSizer;
        Push();
    } else {
        delete mpSubSizer; // after an End too many there is nowhere to put it
    }
    mpSubSizer = nullptr;
    mpLastControl = mpWind;
    mpWind = nullptr;
    miProp = 0;
    miSubSizerProp = 0;
}

// The window takes ownership of the new sizer through SetSizer; the builder only keeps the
// pointer.
wxSizer* GuiBuilder::NewPageSizer(wxWindow* window, int orient)
{
    wxSizer* sizer = new wxBoxSizer(orient);
    window->SetSizer(sizer);
    return sizer;
}

// The sizer is looked for first on the window, then on its parent, and only then is a new vertical
// one made for the window. Whichever is found is pushed as current.
void GuiBuilder::UseWindow(wxWindow* window)
{
    if (!window)
        return;
    mpParent = window;
    mpSizer = window->GetSizer();
    if (!mpSizer && window->GetParent())
        mpSizer = window->GetParent()->GetSizer();
    if (!mpSizer)
        mpSizer = NewPageSizer(window, wxVERTICAL);
    Push();
    mpSizer->SetMinSize(250, 100);
}

// This acts only in create mode, and on the control made by the verb just before it.
void GuiBuilder::Enable(bool enable)
{
    if (Creating() && mpLastControl)
        mpLastControl->Enable(enable);
}

void GuiBuilder::SetSizeHints(int width, int height)
{
    if (Creating() && mpLastControl)
        mpLastControl->SetMinSize(wxSize(width, height));
}

void GuiBuilder::SetStretchyCol(int col)
{
    // This works only while the current sizer is a flex grid, that is, directly inside
    // StartMultiColumn. A column outside 0 to columns-1 is ignored.
    wxFlexGridSizer* grid = dynamic_cast<wxFlexGridSizer*>(mpSizer);
    if (Creating() && grid && col >= 0 && col < grid->GetCols())
        grid->AddGrowableCol(col, 1);
}

void GuiBuilder::SetStretchyRow(int row)
{
    wxFlexGridSizer* grid = dynamic_cast<wxFlexGridSizer*>(mpSizer);
    if (Creating() && grid && row >= 0)
        grid->AddGrowableRow(row, 1);
}

// The first argument is ignored; a vertical lay is always added with wxEXPAND | wxALL.
void GuiBuilder::StartVerticalLay(int, int proportion)
{
    if (!Creating())
        return;
    mpSubSizer = new wxBoxSizer(wxVERTICAL);
    miSubSizerProp = proportion;
    AddToSizers(false, wxEXPAND | wxALL);
}

void GuiBuilder::EndVerticalLay()
{
    if (Creating())
        Pop();
}

void GuiBuilder::StartHorizontalLay(int positionFlags, int proportion)
{
    if (!Creating())
        return;
    mpSubSizer = new wxBoxSizer(wxHORIZONTAL);
    miSubSizerProp = proportion;
    AddToSizers(false, positionFlags | wxALL);
}

void GuiBuilder::EndHorizontalLay()
{
    if (Creating())
        Pop();
}

void GuiBuilder::StartMultiColumn(int columns, int positionFlags)
{
    if (!Creating())
        return;
    // A column count below 1 becomes 1. Passing 0 rows lets the grid add rows as items arrive.
    mpSubSizer = new wxFlexGridSizer(std::max(columns, 1), 0, 0);
    miSubSizerProp = 0;
    AddToSizers(false, positionFlags | wxALL);
}

void GuiBuilder::EndMultiColumn()
{
    if (Creating())
        Pop();
}

wxStaticBox* GuiBuilder::StartStatic(const wxString& title, int proportion)
{
    StartControl();
    // In transfer modes no sizer is pushed, which matches EndStatic popping only in create mode.
    if (!Creating())
        return Found<wxStaticBox>();
    wxStaticBox* box = new wxStaticBox(mpParent, miId, title, wxDefaultPosition, wxDefaultSize,
                                       TakeStyle(0), "groupBox");
    mpSubSizer = new wxStaticBoxSizer(box, wxVERTICAL);
    miSubSizerProp = proportion;
    AddToSizers(false, wxEXPAND | wxALL);
    return box;
}

void GuiBuilder::EndStatic()
{
    if (Creating())
        Pop();
}

wxScrolledWindow* GuiBuilder::StartScrolledPanel(int colourMode)
{
    StartControl();
    if (!Creating())
        return Found<wxScrolledWindow>();
    wxScrolledWindow* window = new wxScrolledWindow(
        mpParent, miId, wxDefaultPosition, wxSize(100, 100), TakeStyle(wxNO_BORDER), "panel");
    window->SetScrollRate(1, 1);
    // Colour mode 0 uses a fixed colour, and any other mode uses the system window colour; mode 2
    // also prepends the window to the current sizer instead of appending it.
    const wxColour background = colourMode == 0
                                    ? wxColour(245, 244, 240)
                                    : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    window->SetBackgroundColour(background);
    mpWind = window;
    // The scrolled window gets its own sizer holding only the content panel. The content panel's
    // sizer is then pushed as current, so the items built next go on the content panel.
    miProp = TakeProp(1);
    AddToSizers(colourMode == 2, wxEXPAND | wxALL);
    wxPanel* content = new wxPanel(window, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    content->SetBackgroundColour(background);
    NewPageSizer(window, wxVERTICAL)->Add(content, 1, wxEXPAND);
    KeepFocusInView(window);
    mpParent = content;
    mpSizer = NewPageSizer(content, wxVERTICAL);
    Push();
    return window;
}

void GuiBuilder::EndScrolledPanel()
{
    if (!Creating() || !mpParent || !mpSizer)
        return;
    // mpParent is the content panel at this point, so its parent is the scrolled window; this
    // holds only if nested Ends have brought mpParent back to the panel.
    wxWindow* scrolled = mpParent->GetParent(); // the items stand on its content panel
    if (!scrolled)
        return;
    const wxSize content = mpSizer->GetMinSize();
    // The scrolled window is given a minimum 4 pixels larger than its content each way, with the
    // height capped at 400. For example, content of 300x250 gives 304x254, and content of 300x600
    // gives 319x400.
    wxSize minimum(content.x + 4, content.y + 4);
    if (minimum.y > 400)
        minimum = wxSize(content.x + 19, 400); // room for the vertical scroll bar
    scrolled->SetMinSize(minimum);
    if (auto* window = dynamic_cast<wxScrolledWindow*>(scrolled))
        ScrollByWheelUnlessFocused(window);
    Pop();
    mpParent = scrolled->GetParent();
}

wxPanel* GuiBuilder::StartPanel(wxPanel* panel)
{
    // A panel passed in takes no id of its own; StartTwoTreebook relies on this so that the book
    // keeps the id it already took. In transfer modes that panel is returned with no sizer change.
    if (!panel) {
        StartControl();
        if (!Creating())
            return Found<wxPanel>();
        panel = new wxPanel(mpParent, miId, wxDefaultPosition, wxDefaultSize,
                            TakeStyle(wxNO_BORDER), "panel");
    } else if (!Creating()) {
        return panel;
    }
    panel->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    mpWind = panel;
    miProp = TakeProp(0);
    // The panel itself is added with no border, and the border is then set back to 5 rather than
    // to whatever it was before.
    miBorder = 0;
    AddToSizers(false, wxEXPAND | wxALL);
    miBorder = 5;
    mpParent = panel;
    mpSizer = NewPageSizer(panel, wxHORIZONTAL);
    Push();
    return panel;
}

wxPanel* GuiBuilder::StartTitledPanel(const wxString& title)
{
    StartControl();
    if (!Creating())
        return Found<ExtPanel>();
    ExtPanel* panel = new ExtPanel;
    panel->Create(mpParent, miId, title);
    return StartPanel(panel);
}

wxPanel* GuiBuilder::StartInvisiblePanel()
{
    StartControl();
    if (!Creating())
        return Found<wxPanel>();
    wxPanel* panel = new wxPanel(mpParent, miId, wxDefaultPosition, wxDefaultSize,
                                 TakeStyle(wxNO_BORDER), "panel");
    panel->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    // Unlike StartPanel, the border stays at 0 after the panel is added.
    miBorder = 0;
    mpWind = panel;
    miProp = TakeProp(1);
    AddToSizers(false, wxEXPAND | wxALL);
    mpParent = panel;
    mpSizer = NewPageSizer(panel, wxVERTICAL);
    Push();
    return panel;
}

void GuiBuilder::EndPanel()
{
    if (!Creating())
        return;
    Pop();
    // The parent moves up one window, back to the one that held the panel.
    if (mpParent)
        mpParent = mpParent->GetParent();
}

void GuiBuilder::EndInvisiblePanel()
{
    EndPanel();
}

GuiBuilder& GuiBuilder::StartCollapsiblePane(const wxString& label)
{
    StartControl();
    // In transfer modes nothing is found or pushed, yet the id was still taken, so later ids agree
    // with the create pass.
    if (!Creating())
        return *this;
    wxCollapsiblePane* pane =
        new wxCollapsiblePane(mpParent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize,
                              TakeStyle(wxTAB_TRAVERSAL | wxNO_BORDER), wxDefaultValidator,
                              "collapsiblePane");
    mpWind = pane;
    miProp = TakeProp(1);
    AddToSizers(false, wxEXPAND | wxALL);
    mpParent = pane->GetPane();
    // The outer sizer is pushed a second time before the pane's sizer. EndCollapsiblePane's two
    // Pops therefore leave that outer sizer current again.
    Push();
    mpSizer = NewPageSizer(mpParent, wxHORIZONTAL);
    Push();
    return *this;
}

void GuiBuilder::EndCollapsiblePane()
{
    if (!Creating() || !mpParent)
        return;
    Pop();
    // mpParent is the pane's inner window here; its parent is the collapsible pane itself, whose
    // parent was current before the pane started.
    wxWindow* pane = mpParent->GetParent();
    Pop();
    mpLastControl = pane;
    mpParent = pane ? pane->GetParent() : nullptr;
}

template <class Book>
Book* GuiBuilder::StartBook(int flags, Book* (*make)(wxWindow*, int))
{
    StartControl();
    if (!Creating())
        return Found<Book>();
    Book* book = make(mpParent, miId);
    mpWind = book;
    miProp = TakeProp(1);
    AddToSizers(false, flags);
    mpParent = book;
    return book;
}

ExtNotebook* GuiBuilder::StartNotebook()
{
    return StartBook<ExtNotebook>(wxEXPAND | wxTOP, [](wxWindow* parent, int id) {
        return new ExtNotebook(parent, id);
    });
}

ExtTreebook* GuiBuilder::StartTreebook()
{
    return StartBook<ExtTreebook>(wxEXPAND | wxTOP, [](wxWindow* parent, int id) {
        return new ExtTreebook(parent, id);
    });
}

ExtListbook* GuiBuilder::StartListbook()
{
    return StartBook<ExtListbook>(wxEXPAND | wxTOP, [](wxWindow* parent, int id) {
        return new ExtListbook(parent, id);
    });
}

wxNotebook* GuiBuilder::StartWxNotebook()
{
    return StartBook<wxNotebook>(wxEXPAND | wxTOP | wxBOTTOM, [](wxWindow* parent, int id) {
        return new wxNotebook(parent, id, wxDefaultPosition, wxSize(-1, 200), 0, "notebook");
    });
}

void GuiBuilder::EndNotebook()
{
    if (mpParent)
        mpParent = mpParent->GetParent();
}

// The book is a panel holding a horizontal lay, with a list box on the left at proportion 0. Its
// pages are listed there rather than added as windows. Prop(1) gives the book panel a proportion
// of 1, and StartPanel takes no second id for it.
Ext2Treebook* GuiBuilder::StartTwoTreebook()
{
    StartControl();
    if (!Creating())
        return Found<Ext2Treebook>();
    Ext2Treebook* book = new Ext2Treebook(mpParent, miId);
    Prop(1);
    StartPanel(book);
    StartHorizontalLay(wxEXPAND, 1);
    book->mpList = new wxListBox(book, wxID_ANY, wxDefaultPosition, wxSize(70, 100), 0,
                                 nullptr, 0, wxDefaultValidator, "listBox");
    Prop(0);
    AddWindow(book->mpList, wxEXPAND);
    return book;
}

void GuiBuilder::EndTwoTreebook()
{
    // The two Ends run in reverse order of StartTwoTreebook's two Starts.
    EndHorizontalLay();
    EndPanel();
}

wxWindow* GuiBuilder::StartBookPage(const wxString& title, wxWindow* page)
{
    StartControl();
    // In transfer modes a page passed in becomes the last control as it is; otherwise the page is
    // looked up by the id just taken.
    if (!Creating()) {
        if (page) {
            mpLastControl = page;
            return page;
        }
        return FindControl();
    }
    if (Ext2Treebook* twoBook = dynamic_cast<Ext2Treebook*>(mpParent)) {
        // Its pages share the panel: a page without a window of its own stays null.
        twoBook->AddPage(page, title);
        return page;
    }
    if (!page)
        page = new wxPanel;
    // Only a page without a window is created and added to the book, so a page created earlier is
    // neither created twice nor added twice.
    if (!page->GetHandle()) {
        if (wxPanel* panel = dynamic_cast<wxPanel*>(page))
            panel->Create(mpParent, miId, wxDefaultPosition, wxSize(-1, 200), wxTAB_TRAVERSAL,
                          "panel");
        else
            page->Create(mpParent, miId, wxDefaultPosition, wxSize(-1, 200), wxTAB_TRAVERSAL,
                         "panel");
        if (wxBookCtrlBase* book = dynamic_cast<wxBookCtrlBase*>(mpParent))
            book->AddPage(page, title, false);
    }
    Push();
    miProp = TakeProp(1);
    mpParent = page;
    mpSizer = NewPageSizer(page, wxVERTICAL);
    // Every page sizer starts with a minimum of 250x500.
    mpSizer->SetMinSize(250, 500);
    return page;
}

void GuiBuilder::EndBookPage()
{
    // Under an Ext2Treebook StartBookPage pushed nothing, so nothing is popped here.
    if (!Creating() || dynamic_cast<Ext2Treebook*>(mpParent))
        return;
    Pop();
    if (mpParent)
        mpParent = mpParent->GetParent();
}

wxWindow* GuiBuilder::AddWindow(wxWindow* window, int flags)
{
    // The window is added only in create mode; in other modes it is returned untouched. The
    // default proportion here is 1.
    if (Creating() && window) {
        mpWind = window;
        miProp = TakeProp(1);
        AddToSizers(false, flags);
    }
    return window;
}
