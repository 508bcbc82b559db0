#pragma once
// Reader of a page description: a text that lists a page's parameters box by box, one
// property per line, structured by indentation. It looks like YAML but is not: a dash is
// only a mark to drop, tabs count as one column, and keys are matched by their beginning in
// a fixed order, so it is read by hand. Load splits it into lines with a level each; the
// cursor then lets the generator's walk read boxes, items, keys, types and entries in order.
// Line 0 (the header) and the last line (the closing line) are never read by the walk.

#include <array>
#include <string>
#include <vector>
#include <wx/string.h>

class Yaml
{
public:
    Yaml();
    virtual ~Yaml();

    // Reads and splits the file, then rewinds. A file that cannot be read is reported on
    // stderr; so, as "path:line: error: ..." with the line counted in the file, is a byte that
    // is no text (FindNonTextByte), an indentation that matches no open level, or one level
    // more than the indent stack holds. Each leaves the reader empty, so that no page code
    // comes of a partial description. False on failure; Error() then holds the message.
    bool Load(const wxString& path);
    const std::string& Error() const { return mError; }

    // Cursor on line 1, walk depth 1.
    void Rewind();
    // True while the cursor has not reached the last line.
    bool HasMore() const;
    // Passes over lines deeper than the walk depth, then tells whether the cursor line is of
    // the walk depth or deeper (and not the last line).
    bool HasChild();
    void Indent(int n) { miDepth += n; }
    // Passes over deeper lines, copies the cursor line into out and moves past it. The last
    // line is never read: there out is empty and the cursor stays.
    void NextLine(std::string& out);
    // Passes over deeper lines; when the cursor line begins with key, out is the text after
    // its first blank (empty without one), the cursor moves past it and the result is true.
    // Otherwise out is empty and the cursor stays; so also at the last line.
    bool GetValue(const std::string& key, std::string& out);
    bool BoxStretches() const { return false; }

    // Where the walk stands, for messages about the description: its path as given to Load
    // and the file's line number (blank lines counted) of the line last read by NextLine or
    // GetValue, 0 before the first.
    const std::string& Path() const { return mPath; }
    int LastReadLineNumber() const { return miLastRead; }
    // The file's line number of the closing line, 1 when nothing was loaded.
    int ClosingLineNumber() const { return mLineNumbers.empty() ? 1 : mLineNumbers.back(); }

    int LineCount() const { return int(mLines.size()); }
    const std::string& Line(int i) const { return mLines[size_t(i)]; }
    int Level(int i) const { return mDepths[size_t(i)]; }
    int Cursor() const { return miCursor; }
    int Depth() const { return miDepth; }

    // Levels 0 to 59.
    static constexpr int kStackSize = 60;

private:
    bool Split(const std::string& bytes);
    // Moves the cursor over lines deeper than the walk depth, never past the last line.
    void PassOverDeeper();
    bool Fail(const std::string& message);
    // Fails with "path:line: error: message".
    bool FailAt(int line, const std::string& message);

    int miCursor = 1;
    int miDepth = 1;
    int miTop = 0;
    std::array<int, kStackSize> miIndents{};
    std::vector<int> mDepths;
    std::vector<std::string> mLines;
    std::vector<int> mLineNumbers; // each loaded line's number in the file
    std::string mPath;
    int miLastRead = 0;
    std::string mError;
};
