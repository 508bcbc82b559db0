/*
 * Breaks text to a pixel width by measuring each line with a client DC that carries the window's
 * font.
 */
#include "widgets/FitContent.h"
#include "framework/TextUtils.h"

#include <wx/dcclient.h>

wxString WrapToWidth(wxWindow* window, const wxString& text, int width)
{
    wxClientDC dc(window);
    dc.SetFont(window->GetFont());
    return TextUtils::WrapToWidth(text, width, [&dc](const wxString& line) { return dc.GetTextExtent(line).x; });
}
