#pragma once
// Helpers shared by every test binary.

#include <chrono>
#include <functional>
#include <map>
#include <pwd.h>
#include <string>
#include <vector>
#include <wx/string.h>

#include "framework/MessageBoxHook.h"

// How many times its one bounded buffer a test lets a run hold at its peak. The sanitized
// build's allocator pads every block and holds freed blocks back (up to 256 MiB) before it
// reuses them, so there a peak counts nearly every block a call allocated: a 15 MiB answer's
// copies reach about nine and a half times its size.
#ifdef __SANITIZE_ADDRESS__
constexpr long kPeakMemoryFactor = 10;
#else
constexpr long kPeakMemoryFactor = 4;
#endif

// A fresh, empty folder under the system's temporary folder, removed with the object.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const wxString& Path() const { return mPath; } // without a trailing '/'
    wxString File(const wxString& name) const { return mPath + "/" + name; }

private:
    wxString mPath;
};

// How a function run in a child process ended: the text it gave back, and the child's wait
// status (-1 when the child outlasted its bound and was killed).
struct ChildRun
{
    std::string mText;
    int mStatus = -1;
};
// Runs body in a forked child within the bound, as the user when one is given (its group and
// id set, so that the child keeps no privilege; the child ends with 2 when it cannot switch).
// The child sends back what body returns and ends with 0, unless body ends it first.
ChildRun RunInChild(const std::function<std::string()>& body, const passwd* user = nullptr,
                    std::chrono::seconds bound = std::chrono::seconds(60));
// The user "nobody", when this process may run a child as that user (it is the superuser);
// otherwise null, and why in reason.
const passwd* UnprivilegedUser(std::string& reason);

// Asks the condition every turn until it holds (true) or the bound has passed (false); for a
// test without the event loop (GuiTestSupport's WaitUntil runs it).
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds bound,
             std::chrono::milliseconds turn = std::chrono::milliseconds(2));

// Records every message box shown while it lives as "caption: message", each answered as its
// flags' default (DefaultMessageBoxAnswer); the handler before it comes back as it goes.
class MessageBoxRecorder
{
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    const std::vector<wxString>& Boxes() const;
    void Clear();

private:
    MessageBoxHandler mPrevious;
};

// Turns toolkit assertions into test failures.
void InstallFailingAssertHandler();

// The display-free test main's work after InitGoogleTest: starts the toolkit's base library,
// installs the failing assert handler and runs the tests; the program's exit code.
int RunDisplayFreeTests();

// The checkout's root and the build folder (set by the build).
wxString SourceDir();
wxString BinaryDir();

// Everything under a folder, by path relative to it: a file's bytes with its mode, or "<folder>"
// for a folder. Empty when the folder does not exist.
std::map<std::string, std::string> FolderContents(const std::string& sFolder);

// Golden cases: a folder of NAME.tms sources, each beside its NAME.expected output.
// The case names (the sources' names without ".tms"), sorted.
std::vector<std::string> GoldenCaseNames(const std::string& sFolder);
// A file's bytes; "" when it cannot be read.
std::string ReadTestBytes(const std::string& sPath);
// Compares sActual with the case's expected file byte for byte. A case without an expected
// file fails and writes what it got into sOutputFolder for review.
void ExpectGolden(const std::string& sFolder, const std::string& sName, const std::string& sActual,
                  const std::string& sOutputFolder);
