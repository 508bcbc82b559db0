#include "tamsel/PathHelpers.h"
#include "framework/Latin1.h"
#include "support/TestSupport.h"

#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace {
// Runs the test body in a temporary folder, so relative paths land there.
class InTempFolder
{
public:
    InTempFolder() : mOld(wxGetCwd()) { wxSetWorkingDirectory(mFolder.Path()); }
    ~InTempFolder() { wxSetWorkingDirectory(mOld); }
    const TempFolder& Folder() const { return mFolder; }

private:
    TempFolder mFolder;
    wxString mOld;
};
} // namespace

TEST(PathHelpers, BasePathAndThePathsBuiltOnIt)
{
    struct Case {
        const char* program;
        const char* base, *help, *source, *capture, *src;
    };
    const Case cases[] = {
        {"/opt/tamsel/bin/Tamsel", "/opt/tamsel/bin", "/opt/tamsel/bin/", "/opt/tamsel/Src",
         "/opt/tamsel/bin/ImageCapture/shot.png", "/opt/tamsel/bin/a.cpp"},
        {"build/Tamsel", "build", "build/", "/Src", "build/ImageCapture/shot.png", "build/a.cpp"},
        {"./TamselGenerator", ".", "./", "/Src", "./ImageCapture/shot.png", "./a.cpp"},
        {"/Tamsel", "", "/", "/Src", "/ImageCapture/shot.png", "/a.cpp"},
        {"c:/tools/cfg/prog.exe", "c:/tools/cfg", "c:/tools/cfg/", "c:/tools/Src",
         "c:/tools/cfg/ImageCapture/shot.png", "c:/tools/cfg/a.cpp"},
    };
    for (const Case& c : cases) {
        SetBasePath(c.program);
        EXPECT_EQ(c.base, GetBasePath()) << c.program;
        EXPECT_EQ(c.help, GetHelpDir()) << c.program;
        EXPECT_EQ(c.help, GetHelpIndexPath()) << c.program;
        EXPECT_EQ(c.source, GetSourceDir()) << c.program;
        EXPECT_EQ(c.capture, GetImageCaptureFile("shot")) << c.program;
        wxString target = "old";
        AssignSrcFilePath(target, "a.cpp");
        EXPECT_EQ(c.src, target) << c.program;
        AssignFilePath(target, "rel/x.vhd");
        EXPECT_EQ("rel/x.vhd", target);
    }
}

TEST(PathHelpers, ProgramFoundOnThePathUsesItsOwnFile)
{
    const wxString own = wxStandardPaths::Get().GetExecutablePath();
    ASSERT_TRUE(own.StartsWith("/")) << own;
    for (const char* program : {"Tamsel", "c:\\tools\\cfg\\prog.exe", ""}) {
        SetBasePath(program);
        EXPECT_EQ(own.BeforeLast('/'), GetBasePath()) << program;
    }
}

TEST(PathHelpers, TheHomeFolderIsTakenAsItsBytes)
{
    const bool bHomeSet = std::getenv("HOME") != nullptr;
    const std::string saved = bHomeSet ? std::getenv("HOME") : "";
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(nullptr, user);
    const wxString own = Latin1ToWx(user->pw_dir);
    ::setenv("HOME", "/home/d\xC3\xA9j\xC3\xA0", 1);
    const wxString named = GetHomeDir();
    ::unsetenv("HOME"); // then the user's own entry
    const wxString unset = GetHomeDir();
    if (bHomeSet)
        ::setenv("HOME", saved.c_str(), 1);
    EXPECT_EQ(Latin1ToWx("/home/d\xC3\xA9j\xC3\xA0"), named);
    EXPECT_EQ(own, unset);
}

// As "mkdir -p": a level that another (a run into the same folder, or into a sibling under
// the same new parent) makes between this call's look and its mkdir is taken as it stands; a
// file made there fails the call.
TEST(PathHelpers, MakeDirectoriesCreatesEveryMissingLevel)
{
    InTempFolder here;
    const wxString root = here.Folder().Path();
    struct Case {
        wxString folder;
        bool ok;
        const char* meanwhile = ""; // a level, under the root, that another makes just before this call's mkdir
        bool meanwhileFile = false; // another makes a file there, not a folder
    };
    wxFFile(root + "/plain", "w").Write("x");
    const Case cases[] = {
        {root + "/a/b/c", true},     // one-character levels
        {root + "/a/b/c", true},     // already there
        {root + "/deep/er/st/", true},
        {"x/y", true},               // relative, below the working folder
        {"z", true},
        {root + "/plain/sub", false}, // a file stands in the way
        {"", false},
        {root + "/one", true, "one"},                // two runs make one new folder
        {root + "/new/sibling", true, "new"},        // two runs make siblings under a new parent
        {root + "/filed/sub", false, "filed", true}, // a file made there meanwhile
    };
    for (const Case& c : cases) {
        const std::string meanwhile = WxToLatin1(root) + "/" + c.meanwhile;
        wxString error;
        bool raced = false;
        EXPECT_EQ(c.ok, MakeDirectories(c.folder, error, [&](const std::string& level) {
            if (!*c.meanwhile || level != meanwhile)
                return;
            raced = true;
            ASSERT_EQ(0, c.meanwhileFile ? ::close(::creat(level.c_str(), 0644)) : ::mkdir(level.c_str(), 0755));
        })) << c.folder;
        EXPECT_EQ(c.ok, wxDirExists(c.folder)) << c.folder;
        EXPECT_EQ(c.ok, error.empty()) << c.folder << ": " << error;
        EXPECT_EQ(*c.meanwhile != 0, raced) << c.folder;
    }
    EXPECT_TRUE(wxDirExists(root + "/x/y"));
    EXPECT_TRUE(wxDirExists(root + "/new"));
    EXPECT_TRUE(MakeDirectories("/"));
}

TEST(PathHelpers, ExpandPathAndCreateFoldersPreparesTheFolderOnly)
{
    InTempFolder here;
    const wxString root = here.Folder().Path();
    wxSetEnv("TAMSEL_T_OUT", root + "/out");
    wxUnsetEnv("TAMSEL_T_UNSET");
    const char* const cases[][3] = {
        // path, result (relative to the temporary folder unless absolute), folder made
        {"%TAMSEL_T_OUT%/rtl/vhdl/core/x.vhd", "", "out/rtl/vhdl/core"},
        {"rel/a/f.txt", "rel/a/f.txt", "rel/a"},
        {"plain.txt", "plain.txt", ""},
        {"%TAMSEL_T_UNSET%/f.txt", "%TAMSEL_T_UNSET%/f.txt", "%TAMSEL_T_UNSET%"},
    };
    for (const auto& c : cases) {
        const wxString expected = *c[1] ? wxString(c[1]) : root + "/out/rtl/vhdl/core/x.vhd";
        const wxString result = ExpandPathAndCreateFolders(c[0]);
        EXPECT_EQ(expected, result) << c[0];
        EXPECT_FALSE(wxFileExists(result)) << "the file itself is not created";
        if (*c[2]) {
            EXPECT_TRUE(wxDirExists(root + "/" + c[2])) << c[0];
        }
    }
}

TEST(PathHelpers, ConfigFilePathNeedsAppData)
{
    InTempFolder here;
    wxUnsetEnv("APPDATA");
    EXPECT_EQ("./KuvoConfig.txt", GetConfigFilePath());
    wxSetEnv("APPDATA", here.Folder().Path());
    EXPECT_EQ(here.Folder().Path() + "/Norvale/KuvoConfigurator/KuvoConfig.txt", GetConfigFilePath());
    EXPECT_TRUE(wxDirExists(here.Folder().Path() + "/Norvale/KuvoConfigurator"));
    wxUnsetEnv("APPDATA");
}

TEST(PathHelpers, AllFilenamesClearsOnce)
{
    AllFilenames list;
    list.Add("name", "value");
    EXPECT_EQ("value", list.mFirst[0]);
    EXPECT_EQ("name", list.mSecond[0]);
    list.Clear();
    EXPECT_TRUE(list.mFirst.empty());
    EXPECT_TRUE(list.mSecond.empty());
    list.Add("n2", "v2");
    list.Clear();
    EXPECT_EQ(1u, list.mFirst.size());
    EXPECT_EQ(1u, list.mSecond.size());
}

TEST(PathHelpers, SafeFileNameComponentKeepsANameInItsFolder)
{
    struct Case {
        const char* name; // ISO-8859-1 bytes
        const char* safe;
    };
    const Case cases[] = {
        {"Tamsel", "Tamsel"},
        {"", ""},
        {"core.v2..old", "core.v2..old"},        // dots inside a name climb nowhere
        {"Caf\xE9 ~$%&", "Caf\xE9 ~$%&"},        // printable bytes stay as they are
        {"x/../../../trav_escaped", "x_.._.._.._trav_escaped"},
        {"/etc/passwd", "_etc_passwd"},
        {"..\\..\\up", ".._.._up"},
        {".", "_"},
        {"..", "__"},
        {"...", "___"},
        {"Tam\x01sel\x1b", "Tam_sel_"},
        {"a\tb\nc\rd\x7f" "e\x80" "f\x9f" "g\xA0", "a_b_c_d_e_f_g\xA0"}, // C0, DEL, C1; no-break space stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(Latin1ToWx(c.safe), SafeFileNameComponent(Latin1ToWx(c.name))) << c.name;
    const char nul[] = {'a', '\0', 'b'};
    EXPECT_EQ("a_b", SafeFileNameComponent(Latin1ToWx(std::string(nul, sizeof nul))));
}
