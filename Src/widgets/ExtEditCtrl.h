#pragma once
// The source editor: a fixed-pitch editor drawn line by line on the virtual list box, one
// item per line. The text model (EditorModel) holds the text, caret, selection and colour
// runs; this window draws them, turns key and mouse events into model operations and
// answers the model's requests (scrolling, focus, repaint, the clipboard, the change
// notice to the parent: a button-click command with id 2100).

#include "framework/EditorModel.h"
#include "widgets/ExtVListBox.h"

#include <wx/font.h>

// After every key that changed something the editor processes a command event of this
// type (its id, itself as the object); it travels up through the parents.
wxDECLARE_EVENT(gEditCtrlEventType, wxCommandEvent);

// The id of the command that tells the parent the text changed.
constexpr int kEditTextChangedId = 2100;

class ExtEditCtrl : public ExtVListBox, public EditorModel
{
public:
    ExtEditCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0,
                const wxString& name = "ExtEditCtrl");

    using EditorModel::ScrollLines;
    using EditorModel::SetCaret;

    virtual void DrawLineBackground(wxDC& dc, const wxRect& rect, int line);
    virtual void DrawLine(wxDC& dc, const wxRect& rect, int line);

    void OnSelect(wxCommandEvent& event) override;
    void DrawItem(wxDC& dc, const wxRect& rect, int index) override;
    int ItemHeight(int index) override;
    void DrawItemBackground(wxDC& dc, const wxRect& rect, int index) override;

    // Shows the line's message in a tip at the screen position; nothing without one.
    void ShowLineMessage(int line, int x, int y);
    // The x of the model's caret arithmetic for a window x (column 2 at the text's left).
    int ModelX(int x) const;
    // A key event as the model's key table reads it.
    static EditKeyPress KeyPressOf(const wxKeyEvent& event);

    wxFont mFont;
    wxFont mBoldFont;
    bool mbDragging = false;

protected:
    void ViewLinesChanged() override;
    void ViewShowLine(int line) override;
    void ViewCaretPlaced(int line) override;
    int ViewClientHeight() const override;
    void ViewRepaint() override;
    void ViewNotifyParent() override;
    bool ViewPutClipboard(const wxString& text) override;
    bool ViewGetClipboard(wxString& text) override;

private:
    void DrawGutter(wxDC& dc, const wxRect& rect);
    // Draws the current piece of the line from x, in the dc's colours, up to limit or its end:
    // its text, and a mark in a cell of its own for each character drawn as one. Gives the x
    // after what it drew. rect is the line's.
    int DrawPiece(wxDC& dc, const StyledLine& styled, int x, int limit, const wxRect& rect);
    void DrawMark(wxDC& dc, int x, const wxRect& rect);
    void DrawMessageMarker(wxDC& dc, const wxRect& rect, int line);
    void ApplyStyle(wxDC& dc, int style) const;

    void OnChar(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    wxDECLARE_EVENT_TABLE();
};
