#pragma once
// The component file (".cxf") of a generation run: the files the run wrote, sorted into
// three views with one file set each, written whole and announced to the host.

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>

class SpiritComponent;

// What the component file is made of: the run's options and its written files.
struct ComponentFileInputs
{
    wxString msUniqueName;    // "UniqueName"
    wxString msWorkDirectory; // "WorkDirectory"
    wxString msVlnvName;      // "VLNV_N"
    bool mbVhdl = false;
    wxArrayString mWrittenFiles; // relative to the work directory
    wxArrayInt mWrittenFlags;    // file-set flags, same index
};

// A file's flag bit that marks a VHDL include file.
constexpr int kIncludeFileFlag = 0x10;

// Adds the view and the file set of one file-set flag (2 HDL, 4 OTHER, anything else
// Simulation) with every written file that has a bit of the flag.
void AddCxfFileSets(SpiritComponent& component, int flag, const ComponentFileInputs& inputs);

// Unique name + "VLNV_N" + ".cxf", the name made one safe file-name component
// (SafeFileNameComponent).
wxString ComponentFileName(const ComponentFileInputs& inputs);
// The work directory + ComponentFileName.
wxString ComponentFilePath(const ComponentFileInputs& inputs);

// Writes the component file with its three views; on success announces it to the host
// (addFile "CXF", its path, no file set; the answer is not looked at). A file that could not
// be written is not announced: false, with the reason in error.
bool WriteCxf(const ComponentFileInputs& inputs, wxString& error);
