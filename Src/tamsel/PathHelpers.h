#pragma once
// The program's base path (the folder of the program file) and the paths built from it,
// plus the creation of output folders. Folders are joined with '/'. Paths are held as the
// file system names them, one character a byte (framework/Latin1.h), whatever their
// encoding: none passes through a conversion that depends on the locale.

#include <functional>
#include <string>
#include <wx/arrstr.h>
#include <wx/string.h>

extern wxString gsBasePath; // "." until SetBasePath runs at start-up

// Sets the base path from the program's path as the command line gives it (argument 0).
// When that has no folder (the program was found on PATH), the program file's own full
// path is used instead.
void SetBasePath(const wxString& programPath);
wxString GetBasePath();
wxString GetHelpDir();        // base + "/"; the help display appends topic and ".htm"
wxString GetHelpIndexPath();  // base + "/"
wxString GetSourceDir();      // the base's parent + "/Src"
wxString GetImageCaptureDir();
wxString GetImageCaptureFile(const wxString& name); // capture folder + "/" + name + ".png"
void AssignFilePath(wxString& target, const wxString& path);    // as given
void AssignSrcFilePath(wxString& target, const wxString& name); // base + "/" + name
wxString CopyPath(const wxString& path);

// The user's home folder: HOME, or where HOME is unset or empty the user's entry in the
// password file; "" when neither names one.
wxString GetHomeDir();

// The path with %NAME% variables expanded (ExpandPercentVariables; a relative path stays
// relative), after creating every missing folder of it.
wxString ExpandPathAndCreateFolders(const wxString& path);
// The name as one file-name component: every '/', '\\' and control character (0 to 31, 127
// to 159) becomes '_', and a name of dots alone ("." or "..") becomes as many '_', so that
// it can neither climb nor descend a folder. Other names come back unchanged.
wxString SafeFileNameComponent(const wxString& name);
// The longest file name, in bytes, that the file system holding the folder takes
// (pathconf's _PC_NAME_MAX), asked of the folder or, while it does not exist, of its nearest
// existing ancestor (the current folder for a relative path none of whose folders exist);
// 255 where it cannot be asked. The folder's %NAME% variables are expanded first.
long FileNameLimit(const wxString& folder);
constexpr long kDefaultFileNameLimit = 255;
// Creates the folder and every missing parent, outermost first, as "mkdir -p" does: a level
// that another makes meanwhile (mkdir then finds a folder there) is taken as it stands. True
// when the folder exists afterwards; otherwise the levels it made are removed again and error
// says why. beforeMaking is called with each missing level (bytes) just before its mkdir.
bool MakeDirectories(const wxString& folder, wxString& error,
                     const std::function<void(const std::string& level)>& beforeMaking = {});
bool MakeDirectories(const wxString& folder);
// "%APPDATA%/Norvale/KuvoConfigurator/KuvoConfig.txt" with its folders created, or
// "./KuvoConfig.txt" when APPDATA is not set.
wxString GetConfigFilePath();

// A name-and-value list that can be cleared once.
class AllFilenames
{
public:
    virtual ~AllFilenames() = default;
    // Empties both lists the first time only.
    virtual void Clear();
    void Add(const wxString& a, const wxString& b); // b to the first list, a to the second

    bool mbCleared = false;
    wxArrayString mFirst;
    wxArrayString mSecond;
};

extern AllFilenames gAllFilenames;
