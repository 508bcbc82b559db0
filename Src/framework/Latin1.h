#pragma once
// The one seam between single-byte text (files, clipboard, SOAP strings, the command line)
// and the toolkit's strings, and between single-byte text and UTF-8 (the SOAP wire). Every
// byte is one ISO-8859-1 character.

#include <string>
#include <wx/string.h>

// Each byte becomes the character of the same code.
wxString Latin1ToWx(const std::string& bytes);
wxString Latin1ToWx(const char* bytes, size_t length);

// Each character becomes one byte; a character above 255 becomes '?'.
std::string WxToLatin1(const wxString& text);

// Each byte as the UTF-8 encoding of its character.
std::string Latin1ToUtf8(const std::string& bytes);
// Each UTF-8 character as its byte; a character above 255, and a byte that does not belong
// to a well-formed UTF-8 sequence, becomes '?'. The text after it is kept. A text moved in is
// made single-byte where it stands.
std::string Utf8ToLatin1(std::string utf8);

// Paths are held as the file system names them, one character a byte, whatever their
// encoding. The toolkit's own file dialogs take and give file names decoded by its file-name
// conversion instead: a path to hand to one, and one it gave back as the program holds it
// ("" where the conversion cannot take it).
wxString PathToToolkit(const wxString& path);
wxString PathFromToolkit(const wxString& name);
