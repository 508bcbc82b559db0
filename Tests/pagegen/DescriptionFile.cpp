/*
 * Joins description lines with line feeds and writes them to Page.Yaml in a temporary folder,
 * which the Yaml reader then loads for the page generator's tests.
 */
#include "DescriptionFile.h"

#include "framework/FileIo.h"
#include "tools/pagegen/Yaml.h"

#include <gtest/gtest.h>

std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + "\n";
    return text;
}

bool LoadDescription(const TempFolder& folder, const std::string& bytes, Yaml& reader)
{
    wxString error;
    const wxString path = folder.File("Page.Yaml");
    EXPECT_TRUE(WriteFileWhole(path, bytes, error)) << error;
    return reader.Load(path);
}
