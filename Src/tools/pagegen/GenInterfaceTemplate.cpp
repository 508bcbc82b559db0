// Filling the template page's source and header with the sections and writing the page
// class's files.

#include "tools/pagegen/GenInterface.h"

#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "tamsel/PathHelpers.h"
#include "tools/pagegen/ByteText.h"
#include "tools/pagegen/GeneratePageCode.h"

#include <iterator>

namespace {

// The markers in the order they are filled: a section's text may hold a later marker,
// which then receives that section too.
const char* const kSourceMarkers[] = {
    "Ids",         "Dispatch",      "ChoiceInits",  "VarInits",         "VarDeriv",
    "PopEx",       "AcceptChange",  "FunctionDefs", "VerilogGenerics",  "Validations",
    "VhdlGenerics", "ValueSetters", "ShuttleExchanges", "ShuttleExchangesDerived", "Params",
};
const char* const kHeaderMarkers[] = {"Ids", "ChoiceDeclares", "VarDeclares", "FunctionDeclares"};

// The template's bytes with a carriage return before each line feed dropped, so that
// markers of a CRLF template match as well.
bool ReadTemplate(const std::string& path, std::string& text)
{
    std::string bytes;
    if (!ReadFileBytes(Latin1ToWx(path), bytes)) {
        ReportLine(FormatBytes("Cannot read page template \"%s\"", {path}));
        return false;
    }
    text.clear();
    for (size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            text += bytes[i];
    return true;
}

// Creates the missing folders of the page file at path.
bool MakeFolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    if (folder.empty() || MakeDirectories(Latin1ToWx(folder)))
        return true;
    ReportLine(FormatBytes("Cannot create the folder \"%s\"", {folder}));
    return false;
}

} // namespace

int GenInterface::ReplaceInTemplate(const std::string& marker, const std::string& text)
{
    int count = 0;
    if (marker.empty())
        return count;
    // Built afresh rather than replaced in place, so that a text holding many markers is
    // filled in time linear in its length.
    std::string filled;
    size_t from = 0;
    for (size_t at = msTemplate.find(marker); at != std::string::npos;
         at = msTemplate.find(marker, from)) {
        filled.append(msTemplate, from, at - from);
        filled += text;
        from = at + marker.size();
        ++count;
    }
    if (count == 0)
        return count;
    filled.append(msTemplate, from, std::string::npos);
    msTemplate = std::move(filled);
    return count;
}

void GenInterface::FillMarkers(const char* const* names, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        for (const PageSectionInfo& section : gPageSections)
            if (std::string(section.mName) == names[i])
                ReplaceInTemplate(FormatBytes("//<%s>\n", {names[i]}), mSections.*section.mText);
}

bool GenInterface::WriteFiles(const PageCodePaths& paths)
{
    // Both templates are read and filled before anything is written, and the two page
    // files are written together, so that a run never leaves a new source beside an old
    // header.
    std::string header;
    if (!ReadTemplate(paths.mTemplateCpp, msTemplate) || !ReadTemplate(paths.mTemplateH, header))
        return false;

    FillMarkers(kSourceMarkers, std::size(kSourceMarkers));
    ReplaceInTemplate("TemplatePage", "TamselPage");
    const std::string source = msTemplate;

    msTemplate = header;
    FillMarkers(kHeaderMarkers, std::size(kHeaderMarkers));
    ReplaceInTemplate("DO_TEMPLATE_PAGE_REGISTRATIONS", "DO_Tamsel_REGISTRATIONS");
    ReplaceInTemplate("TemplatePage", "TamselPage");

    if (!MakeFolderOf(paths.mPageCpp) || !MakeFolderOf(paths.mPageH))
        return false;
    wxString error;
    if (WriteFilesWhole({{Latin1ToWx(paths.mPageCpp), source}, {Latin1ToWx(paths.mPageH), msTemplate}},
                        error))
        return true;
    ReportLine(WxToLatin1(error));
    return false;
}
