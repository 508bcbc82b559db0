/*
 * A text editor drawn as a virtual list box of fixed-height lines. An editing model holds the
 * text, caret and selection, and calls the View methods back to resize, scroll, repaint and reach
 * the clipboard. This class turns wx key and mouse events into model calls. It paints each line
 * through a cached bitmap: background and gutter, styled pieces cut to the visible width, the
 * message marker and the caret. ModelX converts mouse x into the model's columns.
 */
#include "widgets/ExtEditCtrl.h"

#include "framework/BitmapManager.h"
#include "framework/MarkUp.h"
#include "widgets/ClipboardText.h"
#include "widgets/ExtEditPopUp.h"
#include "widgets/ExtEditToolTip.h"
#include "widgets/LineBitmapCache.h"
#include "widgets/NavigationKeys.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>

// Sent to the control's own handler after each key the model took.
wxDEFINE_EVENT(gEditCtrlEventType, wxCommandEvent);

namespace {

// Line layout: a grey gutter, the text from kTextLeft, the message marker in the last
// kMarkerWidth pixels at the right.
constexpr int kGutterWidth = 15;
// Clicks left of kTextLeft fall in the gutter and toggle marks.
constexpr int kTextLeft = 17;
constexpr int kMarkerWidth = 15;
// This count holds only until ViewLinesChanged sets the real one.
constexpr int kInitialLines = 80;

// Text and background of each style, normal and greyed.
struct StyleColours
{
    wxColour mText;
    wxColour mBack;
    wxColour mGreyText;
    wxColour mGreyBack;
};

const StyleColours& ColoursOf(int style)
{
    static const StyleColours table[] = {
        {{0, 0, 0}, {255, 255, 255}, {100, 100, 100}, {224, 224, 224}},       // normal
        {{200, 200, 200}, {50, 50, 50}, {100, 100, 100}, {192, 192, 192}},    // selection
        {{0, 0, 255}, {255, 255, 255}, {160, 160, 255}, {224, 224, 224}},     // token
        {{255, 0, 0}, {255, 255, 255}, {255, 160, 160}, {224, 224, 224}},     // error
        {{0, 150, 60}, {255, 255, 255}, {160, 255, 220}, {224, 224, 224}},    // comment
        {{150, 150, 150}, {255, 255, 255}, {150, 150, 150}, {224, 224, 224}}, // inactive
    };
    constexpr int count = sizeof table / sizeof table[0];
    // An unknown style, such as 6, falls back to the normal colours.
    return table[style >= 0 && style < count ? style : kStyleNormal];
}

const wxColour kGutterColour(215, 215, 215);
const wxColour kGreyBackground(224, 224, 224);
const wxColour kBelowLines(240, 240, 240);

// The keys the model knows by name; every other non-character key is EditKey::Other.
struct NamedKey
{
    int mCode;
    EditKey mKey;
};
const NamedKey kNamedKeys[] = {
    {WXK_LEFT, EditKey::Left},       {WXK_RIGHT, EditKey::Right},
    {WXK_UP, EditKey::Up},           {WXK_DOWN, EditKey::Down},
    {WXK_HOME, EditKey::Home},       {WXK_END, EditKey::End},
    {WXK_PAGEUP, EditKey::PageUp},   {WXK_PAGEDOWN, EditKey::PageDown},
    {WXK_DELETE, EditKey::Delete},   {WXK_BACK, EditKey::Back},
    {WXK_TAB, EditKey::Tab},         {WXK_RETURN, EditKey::Enter},
    {WXK_ESCAPE, EditKey::Escape},
};

// Both key codes and character codes are looked up here, so Tab, Enter, Escape, Back and Delete
// map to their named keys from either path.
bool FindNamedKey(int code, EditKey& key)
{
    for (const NamedKey& named : kNamedKeys) {
        if (named.mCode == code) {
            key = named.mKey;
            return true;
        }
    }
    return false;
}

} // namespace

wxBEGIN_EVENT_TABLE(ExtEditCtrl, ExtVListBox)
    EVT_CHAR(ExtEditCtrl::OnChar)
    EVT_LEFT_DOWN(ExtEditCtrl::OnLeftDown)
    EVT_LEFT_DCLICK(ExtEditCtrl::OnLeftDoubleClick)
    EVT_MOTION(ExtEditCtrl::OnMotion)
    EVT_LEFT_UP(ExtEditCtrl::OnLeftUp)
    EVT_RIGHT_DOWN(ExtEditCtrl::OnRightDown)
    EVT_MOUSEWHEEL(ExtEditCtrl::OnWheel)
    EVT_SIZE(ExtEditCtrl::OnSize)
    EVT_ERASE_BACKGROUND(ExtEditCtrl::OnEraseBackground)
wxEND_EVENT_TABLE()

ExtEditCtrl::ExtEditCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         long style, const wxString& name)
    : ExtVListBox(parent, id, pos, size, kInitialLines, style | wxSUNKEN_BORDER | wxWANTS_CHARS,
                  name)
{
    mbExtraRoom = false;
    mFont = GetFont();
    mFont.SetFamily(wxFONTFAMILY_TELETYPE);
    mFont.SetFaceName("Monospace");
    SetFont(mFont);
    // Used only for the notice of an empty control.
    mBoldFont = mFont.Bold();
    mBoldFont.SetPointSize(12);
    wxScreenDC dc;
    dc.SetFont(mFont);
    const wxSize extent = dc.GetTextExtent("X");
    // Every character is taken to be as wide as "X"; the floor of 1 keeps widths and heights from
    // being zero.
    miCharWidth = std::max(extent.GetWidth(), 1);
    miCharHeight = std::max(extent.GetHeight(), 1);
    SetCount(kInitialLines);
    // Tab inserts a tab here, Page Up and Down scroll with Ctrl too: Ctrl+Tab leaves.
    PassNavigationKeys(this, kCtrlTabKeys);
}

// With 8-pixel characters, x = 25 gives 24, the model position of the second character.
int ExtEditCtrl::ModelX(int x) const
{
    // The model counts columns from 2 at the line start, whatever the font's width.
    return x - kTextLeft + 2 * miCharWidth;
}

// ---------------------------------------------------------------------------------
// What the model asks of the window

void ExtEditCtrl::ViewLinesChanged()
{
    SetCount(LineCount());
}

void ExtEditCtrl::ViewShowLine(int line)
{
    miHot = line;
    MakeVisible(line);
}

void ExtEditCtrl::ViewCaretPlaced(int line)
{
    miHot = line;
    SetFocus();
    SetCurrent(line);
    MakeVisible(line);
}

int ExtEditCtrl::ViewClientHeight() const
{
    return GetClientSize().GetHeight();
}

void ExtEditCtrl::ViewRepaint()
{
    // Erasing too lets OnEraseBackground fill the area below the last line.
    Refresh(true);
}

void ExtEditCtrl::ViewNotifyParent()
{
    wxWindow* parent = GetParent();
    if (!parent)
        return;
    // The parent gets a button command with kEditTextChangedId, separate from gEditCtrlEventType,
    // which key presses send to the control itself.
    wxCommandEvent event(wxEVT_BUTTON, kEditTextChangedId);
    event.SetEventObject(this);
    parent->GetEventHandler()->ProcessEvent(event);
}

bool ExtEditCtrl::ViewPutClipboard(const wxString& text)
{
    return PutClipboardText(text);
}

bool ExtEditCtrl::ViewGetClipboard(wxString& text)
{
    return GetClipboardText(text);
}

// ---------------------------------------------------------------------------------
// Painting

void ExtEditCtrl::OnSelect(wxCommandEvent& event)
{
    // A select event carrying -1 stops here.
    if (event.GetInt() != -1)
        ExtVListBox::OnSelect(event);
}

int ExtEditCtrl::ItemHeight(int /*index*/)
{
    return miCharHeight;
}

void ExtEditCtrl::DrawItemBackground(wxDC& /*dc*/, const wxRect& /*rect*/, int /*index*/)
{
    // The line painting covers its whole rectangle.
}

void ExtEditCtrl::DrawItem(wxDC& dc, const wxRect& rect, int index)
{
    // The line is drawn off screen into the shared cache bitmap and shown with one blit.
    wxMemoryDC memory;
    gLineBitmapCache.Prepare(rect.GetSize(), memory, GetBackgroundColour());
    DrawLine(memory, wxRect(0, 0, rect.width, rect.height), index);
    dc.Blit(rect.x, rect.y, rect.width, rect.height, &memory, 0, 0);
    // This frees the cache's bitmap for the next line.
    memory.SelectObject(wxNullBitmap);
}

void ExtEditCtrl::DrawLineBackground(wxDC& dc, const wxRect& rect, int /*line*/)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(mbGreyLook ? kGreyBackground : *wxWHITE));
    // The fill starts one pixel above the rectangle and is one pixel taller, so no seam shows
    // between rows.
    dc.DrawRectangle(rect.x + kGutterWidth, rect.y - 1, rect.width - kGutterWidth, rect.height + 1);
    DrawGutter(dc, rect);
}

void ExtEditCtrl::DrawGutter(wxDC& dc, const wxRect& rect)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(kGutterColour));
    dc.DrawRectangle(rect.x, rect.y - 1, kGutterWidth, rect.height + 1);
}

void ExtEditCtrl::ApplyStyle(wxDC& dc, int style) const
{
    const StyleColours& colours = ColoursOf(style);
    dc.SetTextForeground(mbGreyLook ? colours.mGreyText : colours.mText);
    dc.SetTextBackground(mbGreyLook ? colours.mGreyBack : colours.mBack);
}

void ExtEditCtrl::DrawLine(wxDC& dc, const wxRect& rect, int line)
{
    const int x0 = rect.x + 2;
    const int y0 = rect.y;
    DrawLineBackground(dc, rect, line);
    dc.SetTextForeground(*wxBLACK);
    // An empty control shows a notice and no text, whatever the line.
    if (mbEmpty) {
        dc.SetFont(mBoldFont);
        dc.DrawText("No Instructions", x0 + 2, y0 + 3);
        return;
    }
    if (line < 0 || line >= LineCount())
        return;
    StyledLine styled = ShownLine(line);
    dc.SetFont(mFont);
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    // Only what meets the rectangle is drawn, and a character's width beyond it (a glyph may
    // reach back into it): a line costs the width shown, whatever its length.
    const int limit = rect.GetRight() + 1 + miCharWidth;
    int x = rect.x + kTextLeft;
    styled.Begin();
    // Pieces beginning past the limit are never measured.
    while (x < limit && styled.Next()) {
        ApplyStyle(dc, styled.Style());
        x = DrawPiece(dc, styled, x, limit, rect);
    }
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    DrawMessageMarker(dc, rect, line);
    if (line == miCaretLine) {
        // Just before the character at the caret's column.
        const int x = rect.x + kTextLeft - 1 + miCaretX - 2 * miCharWidth;
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLine(x, y0, x, y0 + rect.height);
    }
}

int ExtEditCtrl::DrawPiece(wxDC& dc, const StyledLine& styled, int x, int limit, const wxRect& rect)
{
    const auto measure = [&dc](const wxString& text) { return dc.GetTextExtent(text).GetWidth(); };
    wxString text;
    for (int at = 0; x < limit && at < styled.PieceLength();) {
        // A mark character takes one character cell, whatever its glyph.
        if (IsDrawnAsMark(styled.PieceChar(at))) {
            DrawMark(dc, x, rect);
            x += miCharWidth;
            ++at;
            continue;
        }
        // ShownText fills text with as much of the piece from at as fits before the limit and
        // returns its width; at moves on by its length.
        const int width = styled.ShownText(at, limit - x, miCharWidth, measure, text);
        dc.DrawText(text, x, rect.y);
        x += width;
        at += static_cast<int>(text.length());
    }
    return x;
}

void ExtEditCtrl::DrawMark(wxDC& dc, int x, const wxRect& rect)
{
    // A box in the character's cell, in the colours of its style.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(dc.GetTextBackground()));
    dc.DrawRectangle(x, rect.y, miCharWidth, rect.height);
    dc.SetPen(wxPen(dc.GetTextForeground()));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // At least 3 pixels tall and 2 wide, so the box shows in small fonts too.
    const int height = std::max(rect.height / 2, 3);
    dc.DrawRectangle(x + 1, rect.y + (rect.height - height) / 2, std::max(miCharWidth - 2, 2), height);
}

void ExtEditCtrl::DrawMessageMarker(wxDC& dc, const wxRect& rect, int line)
{
    // No marker is drawn when the line has no message or the bitmap failed to load.
    if (GetLineMessage(line).empty() || !gBmpLineMarker.IsOk())
        return;
    dc.DrawBitmap(gBmpLineMarker, rect.x + rect.width - kMarkerWidth,
                  rect.y + rect.height - kMarkerWidth, true);
}

// ---------------------------------------------------------------------------------
// Keys

EditKeyPress ExtEditCtrl::KeyPressOf(const wxKeyEvent& event)
{
    EditKeyPress press;
    press.mbShift = event.ShiftDown();
    press.mbCtrl = event.ControlDown();
    press.mbAlt = event.AltDown();
    const int code = event.GetKeyCode();
    // Codes from WXK_START up are special keys; one not in the table becomes Other.
    if (code >= WXK_START) {
        if (!FindNamedKey(code, press.mKey))
            press.mKey = EditKey::Other;
        return press;
    }
    // A character: its Unicode value, so that one beyond Latin-1 is never taken as another.
    const int character = event.GetUnicodeKey() != WXK_NONE ? event.GetUnicodeKey() : code;
    if (character == WXK_NONE)
        press.mKey = EditKey::Other;
    else if (!FindNamedKey(character, press.mKey)) {
        press.mKey = EditKey::Char;
        press.mChar = character;
    }
    return press;
}

void ExtEditCtrl::OnChar(wxKeyEvent& event)
{
    // A key the model refuses is skipped, so the parents can use it.
    if (!OnKey(KeyPressOf(event))) {
        event.Skip();
        return;
    }
    wxCommandEvent changed(gEditCtrlEventType, GetId());
    changed.SetEventObject(this);
    GetEventHandler()->ProcessEvent(changed);
}

// ---------------------------------------------------------------------------------
// Mouse

void ExtEditCtrl::OnLeftDown(wxMouseEvent& event)
{
    const int x = event.GetX();
    const int line = LineAtY(x, event.GetY() + GetViewStart().y);
    if (line < 0)
        return;
    // The gutter toggles the line's mark, and the right strip shows its message; neither moves the
    // caret.
    if (x < kTextLeft) {
        ToggleMark(line);
        return;
    }
    if (x > GetClientSize().GetWidth() - kMarkerWidth) {
        const wxPoint screen = ClientToScreen(event.GetPosition());
        ShowLineMessage(line, screen.x, screen.y);
        return;
    }
    // A drag starts only from the text area.
    mbDragging = true;
    if (event.ShiftDown()) {
        SelectTo(ModelX(x), line);
        return;
    }
    miHot = line;
    miCaretX = ModelX(x);
    PlaceCaret(line, false);
    // The column is the caret's offset within its line.
    miColumn = miCaret - mLineStarts[miCaretLine];
    if (event.ControlDown())
        SelectWord();
}

void ExtEditCtrl::OnLeftDoubleClick(wxMouseEvent& /*event*/)
{
    SelectWord();
}

void ExtEditCtrl::OnMotion(wxMouseEvent& event)
{
    if (!mbDragging)
        return;
    if (!event.LeftIsDown()) {
        mbDragging = false;
        return;
    }
    const int x = event.GetX();
    const int line = LineAtY(x, event.GetY() + GetViewStart().y);
    // Motion outside the text area is ignored, but the drag goes on.
    if (line >= 0 && x > kGutterWidth - 1 && x <= GetClientSize().GetWidth() - kMarkerWidth)
        SelectTo(ModelX(x), line);
}

void ExtEditCtrl::OnLeftUp(wxMouseEvent& event)
{
    mbDragging = false;
    event.Skip();
}

void ExtEditCtrl::OnRightDown(wxMouseEvent& event)
{
    const int x = event.GetX();
    // The menu opens only over the text area.
    if (x <= kGutterWidth - 1 || x > GetClientSize().GetWidth() - kMarkerWidth)
        return;
    ExtEditPopUp menu(this);
    PopupMenu(&menu, event.GetPosition());
}

void ExtEditCtrl::OnWheel(wxMouseEvent& event)
{
    if (event.GetWheelDelta() == 0)
        return;
    // The wheel turned up (a positive rotation) goes to earlier lines.
    const int notches = -event.GetWheelRotation() / event.GetWheelDelta();
    if (!HasFocus()) {
        // Without the focus the wheel only scrolls, a wheel action's lines a notch, as it
        // scrolls every other view: the caret stays where the user left it.
        Scroll(0, std::max(0, GetViewStart().y + notches * event.GetLinesPerAction() * miCharHeight));
        return;
    }
    // With it, the caret moves a line a notch.
    MoveLines(notches, event.ShiftDown());
}

void ExtEditCtrl::OnSize(wxSizeEvent& event)
{
    Refresh(false);
    event.Skip();
}

void ExtEditCtrl::OnEraseBackground(wxEraseEvent& event)
{
    // Only the part below the last line: the lines paint their own rectangles.
    const wxSize client = GetClientSize();
    // The blank area starts where the lines end in view; 0 when the view has scrolled past them.
    const int top = std::max(miTotalHeight - GetViewStart().y, 0);
    if (top >= client.GetHeight())
        return;
    const auto fill = [&](wxDC& dc) {
        dc.SetBrush(wxBrush(kBelowLines));
        dc.SetPen(wxPen(kBelowLines));
        dc.DrawRectangle(0, top, client.GetWidth(), client.GetHeight() - top);
    };
    // The event may carry no DC; a client DC is used then.
    if (event.GetDC()) {
        fill(*event.GetDC());
    } else {
        wxClientDC dc(this);
        fill(dc);
    }
}

void ExtEditCtrl::ShowLineMessage(int line, int x, int y)
{
    const wxString message = GetLineMessage(line);
    if (message.empty())
        return;
    ExtEditToolTip tip;
    // The number shown is the line's ShownLineNumber, not its index.
    tip.ShowAt(this, wxString::Format("   Line %i: %s", ShownLineNumber(line), message), x, y);
    SetFocus();
}
