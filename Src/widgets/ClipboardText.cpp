/*
 * Text in both directions passes through WxToLatin1 and back, so only characters Latin-1 can hold
 * survive. wxClipboardLocker keeps the clipboard open just for the call.
 */
#include "widgets/ClipboardText.h"
#include "framework/Latin1.h"

#include <wx/clipbrd.h>

bool PutClipboardText(const wxString& text)
{
    wxClipboardLocker locker;
    if (!locker)
        return false;
    // SetData takes ownership of the new data object.
    return wxTheClipboard->SetData(new wxTextDataObject(Latin1ToWx(WxToLatin1(text))));
}

bool GetClipboardText(wxString& text)
{
    wxClipboardLocker locker;
    // Only Unicode text is accepted, so another format returns false.
    if (!locker || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT))
        return false;
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data))
        return false;
    text = Latin1ToWx(WxToLatin1(data.GetText()));
    return true;
}
