#pragma once
// Text to and from the clipboard through the program's single-byte seam: a character beyond
// ISO-8859-1 leaves and arrives as '?'.

#include <wx/string.h>

// False when the clipboard could not be opened or refused the text.
bool PutClipboardText(const wxString& text);
// False when the clipboard could not be opened or holds no text.
bool GetClipboardText(wxString& text);
