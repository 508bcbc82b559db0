/*
 * Turns a page description read through Yaml into C++ source fragments, gathered in the texts of
 * mSections (ids, change cases and layout code in msPopEx). DoBoxes drives the walk: for each box
 * it writes the static-box opening and closing around DoBox. DoBox calls DoItems, which hands each
 * item line to DoColumns or DoParameter, and DoParameter builds a PageItem, registers it with
 * mCheck and dispatches on its family. miColumns tracks the open multi-column layout, so
 * SetColumns can close one before opening the next. A case line ends a part, clearing all sections
 * except the layout.
 */
#include "tools/pagegen/GenInterface.h"

#include "framework/Latin1.h"
#include "tools/pagegen/ByteText.h"
#include "tools/pagegen/PageItem.h"
#include "tools/pagegen/Yaml.h"

#include <climits>
#include <cstdlib>
#include <wx/log.h>

namespace {

// The decimal integer that text begins with (leading white space and a sign allowed), 0
// when there is none; clamped to the int range.
int LeadingInt(const std::string& text)
{
    // strtoll stops at the first non-digit, so " 3 wide" gives 3 and text without digits gives 0.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

} // namespace

std::string FormatThousands(const std::string& number)
{
    std::string text = number;
    std::string suffix;
    // Only trailing groups of "000" are split off: "1000000" gives "1,000,000", while "1500" is
    // unchanged.
    while (EndsWith(text, "000")) {
        suffix = ",000" + suffix;
        text.resize(text.size() - 3);
    }
    return text + suffix;
}

GenInterface::GenInterface()
{
    Reset();
}

GenInterface::~GenInterface() = default;

void GenInterface::Reset()
{
    // Each section entry names a text member of mSections; -1 columns means no multi-column layout
    // is open.
    for (const PageSectionInfo& section : gPageSections)
        (mSections.*section.mText).clear();
    miColumns = -1;
}

void GenInterface::AddLine(std::string& section, const std::string& line)
{
    msLastLine = line;
    section += "   " + line + "\n";
}

void GenInterface::SetColumns(int n)
{
    if (n == miColumns)
        return;
    // Only counts above 1 opened a StartMultiColumn, so only those are closed: 3 then 2 closes the
    // three-column layout and opens a two-column one, and -1 just closes.
    if (miColumns > 1)
        AddLine(mSections.msPopEx, "S.EndMultiColumn();");
    if (n > 1)
        AddLine(mSections.msPopEx, FormatBytes("S.Prop(1).StartMultiColumn(%i,wxEXPAND);", {n}));
    miColumns = n;
}

void GenInterface::EnsureColumns(int n)
{
    // Only widens: with 3 open, 2 does nothing and 4 reopens the layout with 4.
    if (n >= miColumns)
        SetColumns(n);
}

void GenInterface::WrapCondition(std::string& code, const std::string& condition)
{
    if (condition.empty())
        return;
    // "mode=fast" compares the parameter with "fast"; "mode" or "mode=" tests that the parameter
    // is empty.
    const size_t equals = condition.find('=');
    const std::string name = condition.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : condition.substr(equals + 1);
    code = value.empty()
        ? FormatBytes("if( CommandLine::Param(%s).IsEmpty() )\n{%s\n}\n",
                      {CppLiteral(name), code})
        : FormatBytes("if( CommandLine::Param(%s) == %s )\n{%s\n}\n",
                      {CppLiteral(name), CppLiteral(value), code});
}

void GenInterface::DoBoxes(Yaml& reader)
{
    std::string& popEx = mSections.msPopEx;
    mCheck.SetSource(reader.Path());
    while (reader.HasMore()) {
        std::string line;
        reader.NextLine(line);
        if (StartsWith(line, "case")) {
            // Each case of the page keeps only the layout of the parts before it. The layout
            // is moved aside and back, never copied: a copy at every case line made the walk
            // take time in the square of the description's length.
            std::string layout = std::move(popEx);
            mCheck.EndPart();
            Reset();
            popEx = std::move(layout);
            // The break ends the code of the previous case before the new case line.
            popEx += "   break;\n";
            popEx += line;
            popEx += '\n';
            // The line after a case line is that box's title.
            reader.NextLine(line);
        }
        // A NOBOX title gives an empty fixed text instead of a static box, so no EndStatic
        // follows.
        const bool boxed = line != "NOBOX";
        if (boxed) {
            AddLine(popEx, FormatBytes("S.StartStatic( %s, %i );",
                                       {CppLiteral(line), reader.BoxStretches() ? 1 : 0}));
            // A new box starts with no layout open, so the next SetColumns opens one inside it
            // even when its count matches the previous box's.
            miColumns = -1;
        } else {
            AddLine(popEx, "S.AddFixedText( \"\" );");
        }
        DoBox(reader);
        if (boxed)
            AddLine(popEx, "S.EndStatic();");
    }
    mCheck.EndDescription(reader.ClosingLineNumber());
}

void GenInterface::DoBox(Yaml& reader)
{
    while (reader.HasChild())
        DoItems(reader);
    // Closes any multi-column layout still open, so it ends before the box's EndStatic.
    SetColumns(-1);
}

void GenInterface::DoItems(Yaml& reader)
{
    while (reader.HasChild()) {
        // msItem keeps the item line for DoColumns and DoParameter; the indent is raised around
        // the item's child lines.
        reader.NextLine(msItem);
        reader.Indent(+1);
        if (StartsWith(msItem, "Col:"))
            DoColumns(reader);
        else
            DoParameter(reader);
        reader.Indent(-1);
    }
}

void GenInterface::DoColumns(Yaml& reader)
{
    AddLine(mSections.msPopEx, "//Start 3");
    // "Col: 3" yields " 3" after its last ':', giving 3 columns; the "Col:" prefix guarantees a
    // ':' exists.
    SetColumns(LeadingInt(msItem.substr(msItem.rfind(':') + 1)));
    DoItems(reader);
    SetColumns(-1);
    AddLine(mSections.msPopEx, "//End 3");
}

void GenInterface::DoParameter(Yaml& reader)
{
    ItemPlaces places;
    places.mItem = reader.LastReadLineNumber(); // the item line, just read by the caller
    std::string promptLine;
    std::string typeLine;
    ItemKeyValues keys;
    reader.NextLine(promptLine);
    // Every key is optional; its line is stored only when the key was found, so places points
    // where each key was written.
    for (int k = 0; k < kItemKeyCount; ++k)
        if (reader.GetValue(gItemKeys[k], keys[size_t(k)]))
            places.mKeys[size_t(k)] = reader.LastReadLineNumber();
    reader.NextLine(typeLine);
    places.mType = reader.LastReadLineNumber();
    wxLogTrace(kTraceMask, "Name:%s Default:%s Type:%s", Latin1ToWx(promptLine),
               Latin1ToWx(keys[size_t(ItemKey::Default)]), Latin1ToWx(typeLine));

    PageItem item(msItem, promptLine, keys, typeLine);
    item.mPlaces = places;
    mCheck.AddItem(item);
    AddLine(mSections.msIds, FormatBytes("id%s,", {item.mId}));
    // A smart item gets a second id, and its layout code is wrapped by switching S.mbSmartPrompts
    // on here and off after the dispatch.
    if (item.mbSmart)
        AddLine(mSections.msIds, FormatBytes("id%sSmartPrompt,", {item.mId}));
    AddLine(mSections.msAcceptChange, FormatBytes("case id%s:", {item.mId}));
    if (item.mbSmart)
        AddLine(mSections.msPopEx, "S.mbSmartPrompts = true;");
    switch (FamilyOf(item.mType)) {
    case ItemFamily::Number:
        DoNumber(item);
        break;
    case ItemFamily::String:
        DoString(item);
        break;
    case ItemFamily::Tickbox:
        DoTickbox(item, false);
        break;
    case ItemFamily::Tickbit:
        DoTickbox(item, true);
        break;
    case ItemFamily::Choice:
        DoChoice(reader, item, false);
        break;
    case ItemFamily::Radio:
        DoChoice(reader, item, true);
        break;
    case ItemFamily::Button:
        DoButton(item);
        break;
    case ItemFamily::Text:
        DoText(item);
        break;
    case ItemFamily::Unknown:
        // An unknown type writes a marker line naming the type into the layout code.
        AddLine(mSections.msPopEx, FormatBytes("---Unknown type %s---", {item.mType}));
        break;
    }
    if (item.mbSmart)
        AddLine(mSections.msPopEx, "S.mbSmartPrompts = false;");
}
