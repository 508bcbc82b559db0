#pragma once
// The one seam between single-byte text (files, clipboard, SOAP strings, the command line)
// and the toolkit's strings. Every byte is one ISO-8859-1 character.

#include <string>
#include <wx/string.h>

// Each byte becomes the character of the same code.
wxString Latin1ToWx(const std::string& bytes);
wxString Latin1ToWx(const char* bytes, size_t length);

// Each character becomes one byte; a character above 255 becomes '?'.
std::string WxToLatin1(const wxString& text);
