/*
 * Saves every registered page's values to one file and loads them back. Saving collects each
 * page's rows through a collecting shuttle plus the text of its WriteValues hook; loading parses
 * the file against the pages' heads and hands each value to its page through a GuiBuilder that
 * sets controls. A successful save or load makes the file the current path, adds it to the history
 * and titles the frame with its name. The load, save-as and save commands do nothing until
 * gsValuesPath is set.
 */
#include "framework/ValuesFile_ui.h"

#include "app/TheFrame.h"
#include "framework/BasePage.h"
#include "framework/FileIo.h"
#include "framework/GuiBuilder.h"
#include "framework/Latin1.h"
#include "framework/MessageBoxHook.h"
#include "framework/Shuttle.h"
#include "framework/ValuesFile.h"

#include <cstdio>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/log.h>

wxString gsValuesPath;
wxFileHistory gValuesFileHistory(9, 5051);
const char* const kDefaultValuesPath = "../Src/TamselParams.txt";

namespace {

// What the page's WriteValues hook writes, caught in memory so the file is still written
// in one piece.
std::string PageExtraText(BasePage& page)
{
    char* buffer = nullptr;
    size_t size = 0;
    // open_memstream is POSIX; buffer and size become valid once the stream is flushed or closed,
    // and the buffer is the caller's to free.
    FILE* stream = open_memstream(&buffer, &size);
    if (!stream)
        return std::string();
    {
        wxFFile file(stream);
        page.WriteValues(file);
        file.Flush();
        // Detached so that wxFFile's destructor does not close the stream, which fclose below
        // closes once.
        file.Detach();
    }
    std::fclose(stream);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

void FileUsed(const wxString& path)
{
    gsValuesPath = path;
    gValuesFileHistory.AddFileToHistory(path);
    if (gpTheFrame)
        gpTheFrame->SetTitle("Tamsel - " + path.AfterLast('/'));
}

wxString AskForPath(const wxString& message, long style)
{
    wxFileDialog dialog(nullptr, message, "", PathToToolkit(gsValuesPath), "*.txt", style,
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    // A cancelled dialog gives an empty path, which the commands treat as nothing to do.
    return dialog.ShowModal() == wxID_OK ? PathFromToolkit(dialog.GetPath()) : wxString();
}

} // namespace

bool SaveValues(const wxString& path)
{
    wxLogDebug("Writing to: %s", path);
    std::string text;
    // The whole text is built before anything is written, so the file is written in a single call.
    for (int i = 0; i < gnPages; ++i) {
        BasePage& page = *gPages[i];
        ShuttleStrings rows; // collecting
        page.ShuttleExchange(rows);
        text += FormatValuesSection(ValuesSectionHead(page.mPageName, page.mPageTag), rows);
        text += PageExtraText(page);
    }
    wxString error;
    if (!WriteFileWhole(path, text, error)) {
        TellNothingWritten("Save Values", error);
        return false;
    }
    FileUsed(path);
    return true;
}

bool LoadValues(const wxString& path)
{
    wxLogDebug("Reading From: %s", path);
    std::string bytes;
    if (!ReadFileBytes(path, bytes))
        return false;

    wxArrayString heads;
    // Heads are added in page order, so a value's page index addresses gPages directly.
    for (int i = 0; i < gnPages; ++i)
        heads.Add(ValuesSectionHead(gPages[i]->mPageName, gPages[i]->mPageTag));
    const ValuesFileContent content = ReadValuesText(bytes, heads);
    for (const wxString& section : content.sections)
        wxLogDebug("Section %s", section);
    for (const ValuesFileSkip& skip : content.skipped)
        wxLogDebug("Values file %s: %s", path, DescribeSkip(skip));

    // gbGuiReady stays false while values are set and each page's ValuesLoaded runs, and is set
    // again only after them.
    gbGuiReady = false;
    GuiBuilder S(gpTheFrame, bmSetToControls);
    for (const ValuesFileValue& value : content.values)
        gPages[value.page]->SetValueByName(S, value.name, value.value);
    for (int i = 0; i < gnPages; ++i)
        gPages[i]->ValuesLoaded();
    gbGuiReady = true;
    FileUsed(path);
    return true;
}

void LoadValuesCommand()
{
    if (gsValuesPath.empty())
        return;
    const wxString path =
        AskForPath("Load Values From...", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (!path.empty())
        LoadValues(path);
}

void SaveValuesAsCommand()
{
    if (gsValuesPath.empty())
        return;
    const wxString path = AskForPath("Save Values To...", wxFD_SAVE);
    if (!path.empty())
        SaveValues(path);
}

void SaveValuesCommand()
{
    if (!gsValuesPath.empty())
        SaveValues(gsValuesPath);
}

void LoadValuesFromHistory(int index)
{
    // An index beyond the history's count is ignored.
    if (index < 0 || static_cast<size_t>(index) >= gValuesFileHistory.GetCount())
        return;
    const wxString path = gValuesFileHistory.GetHistoryFile(index);
    if (!path.empty())
        LoadValues(path);
}
