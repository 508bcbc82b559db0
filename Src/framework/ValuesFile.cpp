/*
 * Writes a page's values as a section of "name=value" lines in single-byte text, and splits such
 * text back into values addressed to pages by their section heads, collecting the lines that reach
 * no page and every section line.
 */
#include "framework/ValuesFile.h"

#include "framework/Latin1.h"
#include "framework/Shuttle.h"

#include <algorithm>

wxString ValuesSectionHead(const wxString& pageName, const wxString& pageTag)
{
    return "[" + pageName + " " + pageTag + "]";
}

std::string FormatValuesSection(const wxString& head, const ShuttleStrings& rows)
{
    wxString text = "\n" + head + "\n";
    // Rows are paired by position; names or values without a partner are left out.
    const size_t n = std::min(rows.mNames.size(), rows.mValues.size());
    for (size_t i = 0; i < n; ++i)
        text += rows.mNames[i] + "=" + rows.mValues[i] + "\n";
    return WxToLatin1(text);
}

ValuesFileContent ReadValuesText(const std::string& bytes, const wxArrayString& heads)
{
    ValuesFileContent content;
    wxString section;           // the current section line, empty before the first
    int page = -1;              // its page, once looked up
    bool pageLookedUp = false;
    int lineNumber = 0;
    size_t start = 0;
    // The test is <= so the text after the last line feed is read too; for "a=1\n" the second pass
    // reads an empty line and ends, and empty input yields one empty line.
    while (start <= bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        ++lineNumber;
        const wxString line = Latin1ToWx(bytes.substr(start, end - start));
        start = end + 1;
        if (line.empty())
            continue;
        if (line.StartsWith("[")) {
            content.sections.Add(line);
            section = line;
            page = -1;
            pageLookedUp = false;
            continue;
        }
        const int equals = line.Find('=');
        if (equals == wxNOT_FOUND) {
            content.skipped.push_back({lineNumber, line, "no \"=\""});
            continue;
        }
        // The head is looked up once per section, on its first "=" line; before any section page
        // stays -1, which equals wxNOT_FOUND.
        if (!pageLookedUp && !section.empty()) {
            page = heads.Index(section, true);
            pageLookedUp = true;
        }
        if (page == wxNOT_FOUND) {
            content.skipped.push_back(
                {lineNumber, line, section.empty() ? "before any section" : "unknown section"});
            continue;
        }
        wxString value = line.Mid(equals + 1);
        // Every double quote in the value is removed, not only enclosing ones.
        value.Replace("\"", "");
        content.values.push_back({page, lineNumber, line.Left(equals), value});
    }
    return content;
}

wxString DescribeSkip(const ValuesFileSkip& skip)
{
    return wxString::Format("line %i: %s (%s)", skip.line, skip.text, skip.reason);
}
