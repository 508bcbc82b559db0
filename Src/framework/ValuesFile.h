#pragma once
// The parameter-values file's text, display-free. Per page an empty line, the section head
// "[name tag]" and one "name=value" line per parameter; read back by the same heads. The
// window side (ValuesFile_ui.h) collects the rows from the pages and hands the read lines
// to them.

#include <string>
#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

class ShuttleStrings;

// A page's section head: "[" name " " tag "]" (the blank stays when the tag is empty).
wxString ValuesSectionHead(const wxString& pageName, const wxString& pageTag);

// An empty line, the head, and one "name=value" line per row in row order; single-byte text.
std::string FormatValuesSection(const wxString& head, const ShuttleStrings& rows);

// A line that reaches a page: the page's index among the heads, the name before the first
// "=", the value after it without its double quotes.
struct ValuesFileValue
{
    int page;
    int line; // from 1, counting every line of the file
    wxString name;
    wxString value;
};

// A line that reaches no page, and why.
struct ValuesFileSkip
{
    int line;
    wxString text;
    wxString reason;
};

struct ValuesFileContent
{
    std::vector<ValuesFileValue> values;
    std::vector<ValuesFileSkip> skipped;
    wxArrayString sections; // every section line, in file order
};

// Splits the file's bytes at line feeds (empty lines are passed over). A line beginning
// with "[" opens a section, served by the first head equal to the whole line; a carriage
// return is part of a line, so such a line matches no head.
ValuesFileContent ReadValuesText(const std::string& bytes, const wxArrayString& heads);

// "line N: text (reason)" for the debug log.
wxString DescribeSkip(const ValuesFileSkip& skip);
