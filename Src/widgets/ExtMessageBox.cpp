/*
 * Builds and runs the program's modal message boxes. A box is created, laid out by LayoutMessage
 * or LayoutInvalidConfig, and shown modally by RunAndDestroy, which returns the pressed button's
 * id. Both layouts record miFlags, which decides what Esc answers, and may set mpMessage, the
 * control that is wrapped to the work area. When the box is not the installed handler, the detail
 * box and the invalid-configuration question fall back to ShowMessageBox with a single plain
 * message.
 */
#include "widgets/ExtMessageBox.h"
#include "framework/BitmapManager.h"
#include "framework/CommandLineStore.h"
#include "framework/GuiBuilder.h"
#include "framework/MessageBoxHook.h"
#include "widgets/FitContent.h"
#include "widgets/FrameSizing.h"

#include <wx/button.h>
#include <wx/stattext.h>

namespace {
// A detail this long gets the tall pane.
constexpr size_t kLongDetail = 150;

// The embedded line breaks set the question's shape; the fallback message starts with the same
// text.
const wxString kInvalidConfigText =
    "The configuration settings are invalid \nand cannot be saved. Do you want to \n"
    "discard the configuration settings and \nclose the configurator?";

// The buttons of the standard layout, left to right.
struct ButtonKind {
    int flags; // any of these bits shows the button
    int id;
    const char* label;
    bool takesFocus;
};
// If both OK and Yes are shown, Yes is focused last, so it keeps the focus.
const ButtonKind kButtons[] = {
    {wxOK, wxID_OK, "OK", true},
    {wxYES | wxNO, wxID_YES, "Yes", true},
    {wxYES | wxNO, wxID_NO, "No", false},
    {wxCANCEL, wxID_CANCEL, "Cancel", false},
};

// The icon of the invalid-configuration question, chosen from a fixed flag word; the last
// matching bit wins.
const wxBitmap& InvalidConfigIcon()
{
    // With only the exclamation bit set, the loop picks the warning bitmap.
    const int flags = wxICON_EXCLAMATION;
    const struct {
        int bit;
        const wxBitmap* bitmap;
    } icons[] = {{wxICON_ERROR, &gBmpError},
                 {wxICON_EXCLAMATION, &gBmpWarning},
                 {wxICON_INFORMATION, &gBmpInformation},
                 {wxICON_QUESTION, &gBmpQuestion}};
    const wxBitmap* chosen = &gBmpWarning;
    for (const auto& icon : icons)
        if (flags & icon.bit)
            chosen = icon.bitmap;
    return *chosen;
}

bool RealBoxInstalled()
{
    // The hook has no getter: swap the handler out and straight back to look at it.
    const MessageBoxHandler current = SetMessageBoxHandler(nullptr);
    // Between these two calls no handler is installed.
    SetMessageBoxHandler(current);
    return current == ShowExtMessageBox;
}

// The answer Esc gives in a box with these flags; 0 leaves Esc to the toolkit (which
// presses the only OK button).
int EscapeAnswer(int flags)
{
    // Cancel comes first, so a Yes/No/Cancel box answers Cancel to Esc.
    if (flags & wxCANCEL)
        return wxID_CANCEL;
    if (flags & (wxYES | wxNO))
        return wxID_NO;
    return 0;
}

// The answer is read before the box is destroyed.
int RunAndDestroy(ExtMessageBox* box)
{
    CentreOnOwner(box);
    const int answer = box->ShowModal();
    box->Destroy();
    return answer;
}
} // namespace

wxBEGIN_EVENT_TABLE(ExtMessageBox, wxDialog)
    EVT_BUTTON(wxID_OK, ExtMessageBox::OnButton)
    EVT_BUTTON(wxID_CANCEL, ExtMessageBox::OnCancel)
    EVT_BUTTON(wxID_EXIT, ExtMessageBox::OnButton)
    EVT_BUTTON(wxID_YES, ExtMessageBox::OnButton)
    EVT_BUTTON(wxID_NO, ExtMessageBox::OnButton)
    EVT_CHAR_HOOK(ExtMessageBox::OnCharHook)
wxEND_EVENT_TABLE()

ExtMessageBox::ExtMessageBox(const wxString& caption, long style, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, style, "dialog")
{
}

void ExtMessageBox::LayoutMessage(const wxString& message, int flags)
{
    miFlags = flags;
    GuiBuilder S(this, bmCreate);
    S.StartHorizontalLay(wxEXPAND);
    // Escaping keeps any '&' in the message literal instead of turning it into an accelerator.
    mpMessage = S.Prop(1).AddStaticText(wxControl::EscapeMnemonics(message), true);
    S.EndHorizontalLay();
    if (!msDetail.empty())
        S.AddHtmlText(msDetail.length() < kLongDetail ? 1 : 2, msDetail);
    S.StartHorizontalLay(wxALIGN_CENTER);
    for (const ButtonKind& kind : kButtons) {
        if (!(flags & kind.flags))
            continue;
        wxButton* button = S.Id(kind.id).AddButton(kind.label, wxALIGN_CENTER);
        if (kind.takesFocus && button)
            button->SetFocus();
    }
    S.EndHorizontalLay();
    // Wrapping comes before fitting, so the fit measures the wrapped text.
    WrapMessageToWorkArea();
    FitContent(this);
}

void ExtMessageBox::WrapMessageToWorkArea()
{
    if (!mpMessage)
        return;
    const int frameWidth = FrameSidesWidth(this, GetParentForModalDialog());
    // For example, content 900 wide plus a 16-pixel frame in an 800-wide work area gives an
    // overflow of 116, so the message is wrapped to its best width minus 116.
    const int overflow = ContentSize(GetSizer()).x + frameWidth - WorkArea(this).width;
    if (overflow <= 0)
        return;
    mpMessage->SetLabelText(WrapToWidth(mpMessage, mpMessage->GetLabelText(), mpMessage->GetBestSize().x - overflow));
}

void ExtMessageBox::LayoutInvalidConfig(const wxArrayString& reasons)
{
    // Makes Esc answer wxID_CANCEL, the same as No.
    miFlags = wxCANCEL;
    GuiBuilder S(this, bmCreate);
    S.StartHorizontalLay(wxEXPAND);
    S.AddIcon(InvalidConfigIcon());
    S.AddFixedText(kInvalidConfigText, true);
    S.EndHorizontalLay();
    // With no reasons mpMessage stays null, so wrapping and SetMessage do nothing.
    if (!reasons.empty())
        mpMessage = S.AddStaticText(wxControl::EscapeMnemonics(wxJoin(reasons, '\n', '\0')));
    S.StartHorizontalLay(wxALIGN_LEFT); // the answers stand at the left edge, under the icon
    S.Id(wxID_EXIT).AddButton("Yes", wxALIGN_CENTER);
    if (wxButton* no = S.Id(wxID_CANCEL).AddButton("No", wxALIGN_CENTER))
        no->SetFocus();
    S.EndHorizontalLay();
    WrapMessageToWorkArea();
    FitContent(this);
    const wxString name = TheCommandLineStore().Param("VLNV_N");
    // Uses the VLNV_N command-line parameter as the title, else a fixed one.
    SetTitle(name.empty() ? wxString("Tamsel") : name);
}

void ExtMessageBox::SetMessage(const wxString& text)
{
    if (mpMessage)
        mpMessage->SetLabelText(text);
}

void ExtMessageBox::OnButton(wxCommandEvent& event)
{
    EndModal(event.GetId());
}

void ExtMessageBox::OnCancel(wxCommandEvent&)
{
    EndModal(wxID_CANCEL);
}

void ExtMessageBox::OnCharHook(wxKeyEvent& event)
{
    const int answer = event.GetKeyCode() == WXK_ESCAPE ? EscapeAnswer(miFlags) : 0;
    if (!answer) {
        event.Skip();
        return;
    }
    // Esc is sent as a click through the event table, so it ends the box just as the matching
    // button would.
    wxCommandEvent click(wxEVT_BUTTON, answer);
    click.SetEventObject(this);
    ProcessWindowEvent(click);
}

int ShowExtMessageBox(const wxString& message, const wxString& caption, int flags)
{
    // A minimum width of 400 with -1 leaves the height free.
    ExtMessageBox* box = new ExtMessageBox(caption, kMessageBoxStyle, nullptr);
    box->SetMinSize(wxSize(400, -1));
    box->LayoutMessage(message, flags);
    return RunAndDestroy(box);
}

void InstallExtMessageBox()
{
    SetMessageBoxHandler(ShowExtMessageBox);
}

int ShowMessageBoxWithDetail(const wxString& message, const wxString& caption,
                             const wxString& detail, int flags, wxWindow* parent)
{
    if (!RealBoxInstalled())
        return ShowMessageBox(message.empty() ? detail : message + "\n" + detail, caption, flags);
    ExtMessageBox* box = new ExtMessageBox(caption, kMessageBoxStyle, parent);
    box->msDetail = detail;
    box->LayoutMessage(message, flags);
    return RunAndDestroy(box);
}

int ShowInvalidConfigBox(const wxArrayString& reasons)
{
    if (!RealBoxInstalled()) {
        wxString message = kInvalidConfigText;
        for (const wxString& reason : reasons)
            message += "\n" + reason;
        const int answer = ShowMessageBox(message, "Validation", wxYES_NO);
        // Yes becomes wxID_EXIT and any other answer wxID_CANCEL, the same ids the real box
        // returns.
        return answer == wxID_YES ? wxID_EXIT : wxID_CANCEL;
    }
    ExtMessageBox* box = new ExtMessageBox("Validation", kMessageBoxStyle, nullptr);
    box->LayoutInvalidConfig(reasons);
    return RunAndDestroy(box);
}
