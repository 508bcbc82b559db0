// Re-indenting of the program text ("Format" on the program page).
#include "tamsel/AssemblerMarkUp.h"

namespace {

const wxString kIndent = "    ";

wxString WithoutLeadingSpaces(const wxString& text)
{
    size_t first = 0;
    while (first < text.length() && text[first] == ' ')
        ++first;
    return text.Mid(first);
}

// One line, without its line end; the answer may hold a line end of its own (a split label).
wxString FormatLine(const wxString& raw)
{
    const wxString line = WithoutLeadingSpaces(raw); // commas and tabs stay
    if (line.StartsWith("//") || line.StartsWith("#") || line.Left(3).IsSameAs("DEF", false))
        return line;
    if (line.StartsWith("$")) {
        const int space = line.Find(' ');
        if (space == wxNOT_FOUND)
            return line; // a label alone, or one followed by a comma
        return line.Left(space) + "\n" + kIndent + WithoutLeadingSpaces(line.Mid(space + 1));
    }
    return kIndent + line;
}

} // namespace

wxString AssemblerMarkUp::FormatSource(const wxString& text)
{
    wxString formatted;
    formatted.reserve(text.length() + text.length() / 4 + kIndent.length());
    const wxString source = text + "\n";
    size_t start = 0;
    for (size_t end = source.find('\n'); end != wxString::npos; end = source.find('\n', start)) {
        formatted += FormatLine(source.Mid(start, end - start));
        formatted += "\n";
        start = end + 1;
    }
    formatted.RemoveLast(); // the line end added above
    return formatted;
}
