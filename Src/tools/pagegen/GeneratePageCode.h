#pragma once
// The page-code generator's entry: reads a page description, walks it into the page
// sections and writes the page class's source and header from the template page's.

#include <string>

// The files of one run, as the file system names them: bytes, whatever their encoding (a
// command line's arguments are taken as they come, never converted by the locale).
struct PageCodePaths
{
    std::string mDescription; // the page description
    std::string mTemplateCpp; // the template page's source and header, read
    std::string mTemplateH;
    std::string mPageCpp;     // the page class's source and header, written
    std::string mPageH;
};

// The whole run. Page files that are one file (the same path once links, "." and ".." are
// resolved), a description that does not load or that the walk refuses (no item, an item name
// that is no C++ name), a template that cannot be read or a page file that cannot be written is
// reported on stderr; false then. Nothing is written unless the description loaded
// and was accepted and both templates were read, and then both page files or neither (their
// missing folders are created). Lesser faults of the description are warned of on stderr,
// naming their lines; the run goes on.
bool GeneratePageCode(const PageCodePaths& paths);

// The run over the paths that the generator's step hook set at start-up.
bool GeneratePageCode();
