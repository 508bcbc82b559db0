// The one text utility that needs the display.
#include "framework/TextUtils.h"

#include <wx/dcscreen.h>
#include <wx/gdicmn.h>

int TextUtils::TextWidth(const wxString& text)
{
    wxScreenDC dc;
    dc.SetFont(*wxNORMAL_FONT);
    return dc.GetTextExtent(text).GetWidth();
}
