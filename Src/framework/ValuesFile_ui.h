#pragma once
// Saving and loading the values of every registered page, the current values-file path and
// its file history, and the commands that would offer them (no menu carries them in this
// program; the step hook only sets the default path at step 4).

#include <wx/filehistory.h>
#include <wx/string.h>

extern wxString gsValuesPath;            // "" until step 4, then the last file used
extern wxFileHistory gValuesFileHistory; // at most 9 files, menu ids from 5051

// The default path, relative to the working folder.
extern const char* const kDefaultValuesPath;

// Writes one section per registered page, in registration order, whole (temporary file
// renamed over the target). False, with nothing else changed, when it cannot be written;
// the user is told why in a "Save Values" box.
bool SaveValues(const wxString& path);
// Hands each line of the file to its page's SetValueByName; lines that reach no page are
// written to the debug log. False, with nothing else changed, when it cannot be read.
bool LoadValues(const wxString& path);

void LoadValuesCommand();
void SaveValuesAsCommand();
void SaveValuesCommand();
void LoadValuesFromHistory(int index);
