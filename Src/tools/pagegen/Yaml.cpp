/*
 * Load reads the bytes, and Split turns each non-empty line into stripped text with a nesting
 * level taken from an indent stack, keeping its file line number in parallel vectors. Every
 * failure goes through Fail, which empties all three vectors, so no partial line list survives.
 * After Rewind the cursor methods walk the lines: PassOverDeeper skips lines nested below the walk
 * depth, which the caller moves with Indent.
 */
#include "tools/pagegen/Yaml.h"

#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "tools/pagegen/ByteText.h"

#include <algorithm>
#include <cstdio>

namespace {

bool IsWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Strips the line's white space and list marks; returns the indentation, counted as the
// characters removed at its start (a tab counts one, like a blank).
int StripLine(std::string& line)
{
    // Trailing white space goes first, so the leading scan stops at end and a blank-only line ends
    // empty.
    size_t end = line.size();
    while (end > 0 && IsWhite(line[end - 1]))
        --end;
    size_t start = 0;
    while (start < end && IsWhite(line[start]))
        ++start;
    line = line.substr(start, end - start);
    // Both checks run: "- -x" ends as "x", while "--x" loses only one dash. The dash never counts
    // toward the indent.
    if (StartsWith(line, "- "))
        line.erase(0, 2);
    if (StartsWith(line, "-"))
        line.erase(0, 1);
    return int(start);
}

} // namespace

Yaml::Yaml() = default;
Yaml::~Yaml() = default;

bool Yaml::Load(const wxString& path)
{
    mDepths.clear();
    mLines.clear();
    mLineNumbers.clear();
    mError.clear();
    mPath = WxToLatin1(path);
    std::string bytes;
    const bool ok = ReadFileBytes(path, bytes)
        ? Split(bytes)
        : Fail(FormatBytes("Cannot read page description \"%s\"", {WxToLatin1(path)}));
    Rewind();
    return ok;
}

bool Yaml::Split(const std::string& bytes)
{
    // The whole file is checked before any line is stored.
    const size_t nonText = FindNonTextByte(bytes);
    if (nonText != std::string::npos) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X",
                      unsigned(static_cast<unsigned char>(bytes[nonText])));
        // The line number is one more than the line feeds before the byte.
        const int line = 1 + int(std::count(bytes.begin(), bytes.begin() + long(nonText), '\n'));
        return FailAt(line, FormatBytes("byte %s is not text", {hex}));
    }
    // The stack starts afresh on each split, with level 0 at indent 0.
    miTop = 0;
    miIndents[0] = 0;
    int fileLineNumber = 0;
    size_t pos = 0;
    while (pos < bytes.size()) {
        ++fileLineNumber;
        size_t feed = bytes.find('\n', pos);
        if (feed == std::string::npos)
            feed = bytes.size();
        // A carriage return before the line feed goes, so a CRLF file reads as its LF form.
        size_t end = feed;
        if (end > pos && feed < bytes.size() && bytes[end - 1] == '\r')
            --end;
        std::string line = bytes.substr(pos, end - pos);
        pos = feed + 1;
        // Empty lines are dropped but still counted, so reported numbers match the file.
        if (line.empty())
            continue;

        const int indent = StripLine(line);
        // A deeper indent opens exactly one level, however much deeper it is. With open indents 0,
        // 2, 4, an indent of 2 returns to level 1, while 3 pops to indent 2 and then fails to
        // match.
        if (indent > miIndents[size_t(miTop)]) {
            if (miTop + 1 >= kStackSize)
                return FailAt(fileLineNumber, FormatBytes("Indent too deep \"%s\"", {line}));
            miIndents[size_t(++miTop)] = indent;
        } else {
            while (indent < miIndents[size_t(miTop)])
                --miTop;
            if (indent != miIndents[size_t(miTop)])
                return FailAt(fileLineNumber,
                              FormatBytes("Indent Failed to match \"%s\"", {line}));
        }
        mDepths.push_back(miTop);
        mLines.push_back(line);
        mLineNumbers.push_back(fileLineNumber);
    }
    return true;
}

bool Yaml::Fail(const std::string& message)
{
    mDepths.clear();
    mLines.clear();
    mLineNumbers.clear();
    mError = message;
    ReportLine(message);
    return false;
}

bool Yaml::FailAt(int line, const std::string& message)
{
    // For example "page.yaml:12: error: Indent too deep ...", with mPath as given to Load.
    return Fail(FormatBytes("%s:%i: error: %s", {mPath, line, message}));
}

void Yaml::Rewind()
{
    miCursor = 1;
    miDepth = 1;
    miLastRead = 0;
}

bool Yaml::HasMore() const
{
    // The last loaded line, the closing line, never counts as more, so no cursor method reads it.
    return miCursor + 1 < LineCount();
}

void Yaml::PassOverDeeper()
{
    while (HasMore() && mDepths[size_t(miCursor)] > miDepth)
        ++miCursor;
}

bool Yaml::HasChild()
{
    PassOverDeeper();
    // A line shallower than the walk depth ends the current children.
    return HasMore() && mDepths[size_t(miCursor)] >= miDepth;
}

void Yaml::NextLine(std::string& out)
{
    PassOverDeeper();
    if (HasMore()) {
        miLastRead = mLineNumbers[size_t(miCursor)];
        out = mLines[size_t(miCursor++)];
    } else {
        out.clear();
    }
}

bool Yaml::GetValue(const std::string& key, std::string& out)
{
    out.clear();
    PassOverDeeper();
    if (!HasMore() || !StartsWith(mLines[size_t(miCursor)], key))
        return false;
    miLastRead = mLineNumbers[size_t(miCursor)];
    const std::string& line = mLines[size_t(miCursor++)];
    // "Units: mV" gives "mV"; "Hidden:" gives empty text yet true, so the key's presence alone is
    // seen.
    const size_t blank = line.find(' ');
    if (blank != std::string::npos)
        out = line.substr(blank + 1);
    return true;
}
