// Template filling and the whole run, from description and template files into real page
// files in temporary folders.

#include "DescriptionFile.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "framework/StopSignals.h"
#include "support/TestSupport.h"
#include "tools/pagegen/GenInterface.h"
#include "tools/pagegen/GenInterfaceStep.h"
#include "tools/pagegen/GeneratePageCode.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <dirent.h>
#include <functional>
#include <random>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The run's paths are bytes; so are the tests', and every file is reached by its bytes.
std::string In(const TempFolder& folder, const std::string& name)
{
    // Joins the folder's path, as Latin-1 bytes, and the name with one slash: a folder at /tmp/a
    // and "Page.Yaml" give "/tmp/a/Page.Yaml".
    return WxToLatin1(folder.Path()) + "/" + name;
}

// ASSERT_TRUE in a void helper ends only this call on failure, not the calling test; the failure
// is still recorded, with the error text WriteFileWhole filled in.
void Write(const std::string& path, const std::string& bytes)
{
    wxString error;
    ASSERT_TRUE(WriteFileWhole(Latin1ToWx(path), bytes, error)) << error;
}

// EXPECT_TRUE lets the test go on after a failed read, so the caller's comparison also reports
// what came back; the path is printed to tell which file failed.
std::string Read(const std::string& path)
{
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(Latin1ToWx(path), bytes)) << path;
    return bytes;
}

// stat follows links, so a link to a regular file counts as a file; a missing path or any stat
// failure gives false.
bool IsFile(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// As in IsFile, a link to a folder counts as a folder; the tests use this to tell where an earlier
// pair can be written.
bool IsFolder(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Cuts at the last slash: "/tmp/a/src/TamselPage.cpp" gives "/tmp/a/src". A path without a slash
// comes back whole, since substr up to npos takes everything; the tests' paths always hold one.
std::string FolderOf(const std::string& path)
{
    return path.substr(0, path.rfind('/'));
}

// Every source marker in its place, with the names the run replaces around them.
const std::string kTemplateCpp = Lines({
    "#include \"TemplatePage.h\"",
    "BEGIN_EVENT_TABLE(TemplatePage, BasePage)",
    "//<Dispatch>",
    "END_EVENT_TABLE()",
    "TemplatePage::TemplatePage()",
    "{",
    "//<ChoiceInits>",
    "//<VarInits>",
    "//<Params>",
    "}",
    "void TemplatePage::DeriveValues()",
    "{",
    "//<VarDeriv>",
    "}",
    "void TemplatePage::PopEx(GuiBuilder& S)",
    "{",
    "//<PopEx>",
    "}",
    "void TemplatePage::AcceptChange(GuiBuilder& S, int id)",
    "{",
    "   switch( id ){",
    "//<AcceptChange>",
    "   }",
    "}",
    "//<FunctionDefs>",
    "void TemplatePage::DoValidations()",
    "{",
    "//<Validations>",
    "}",
    "wxString TemplatePage::VerilogParameterText()",
    "{",
    "   return",
    "//<VerilogGenerics>",
    "   \"\\n\";",
    "}",
    "wxString TemplatePage::VhdlParameterText()",
    "{",
    "   return",
    "//<VhdlGenerics>",
    "   \"\\n\";",
    "}",
    "void TemplatePage::SetValueByName(GuiBuilder& S, wxString Name, wxString Value)",
    "{",
    "//<ValueSetters>",
    "}",
    "void TemplatePage::ShuttleExchange(Shuttle& S)",
    "{",
    "//<ShuttleExchanges>",
    "}",
    "void TemplatePage::ShuttleExchangeDerived(Shuttle& S)",
    "{",
    "//<ShuttleExchangesDerived>",
    "}",
});

// The header template holds the four header markers inside the enum and the class, and
// DO_TEMPLATE_PAGE_REGISTRATIONS, which the whole run's expected header shows as
// DO_Tamsel_REGISTRATIONS.
const std::string kTemplateH = Lines({
    "#ifndef DO_TEMPLATE_PAGE_REGISTRATIONS",
    "enum {",
    "//<Ids>",
    "};",
    "class TemplatePage : public BasePage",
    "{",
    "//<ChoiceDeclares>",
    "//<VarDeclares>",
    "//<FunctionDeclares>",
    "};",
    "#endif",
});

// A two-item page: B, a button labelled Browse that names RunIt, and W, a number limited to
// 1..1000; the expected files of the whole-run test show what each item yields in every section.
const std::string kDescription = Lines({
    "Page",
    "NOBOX",
    "    B",
    "        Browse",
    "        Button RunIt",
    "    W",
    "        Width 'bits",
    "        Number 1..1000",
    "End",
});

// The files of one run inside folder; the templates written, the page files not.
PageCodePaths Paths(const TempFolder& folder)
{
    // The page files are named TamselPage where the templates say TemplatePage, matching the
    // renaming the runs apply to the contents; all five files lie directly in folder.
    return {In(folder, "Page.Yaml"), In(folder, "TemplatePage.cpp"),
            In(folder, "TemplatePage.h"), In(folder, "TamselPage.cpp"),
            In(folder, "TamselPage.h")};
}

// The defaults give every test the full templates; tests of filling alone pass their own. A failed
// Write stops only that Write, so the later ones are still tried.
void WriteInputs(const PageCodePaths& paths, const std::string& description,
                 const std::string& templateCpp = kTemplateCpp,
                 const std::string& templateH = kTemplateH)
{
    Write(paths.mDescription, description);
    Write(paths.mTemplateCpp, templateCpp);
    Write(paths.mTemplateH, templateH);
}

} // namespace

// Both page files are compared whole, so any change in spacing, order or wording of a section
// shows. The expectation pins down that only W, not the button, gets a parameter, a validation,
// generics and transfers; that //<VarDeriv> leaves an empty body; and that the button's handler,
// with an extern declaration of RunIt, stands where //<FunctionDefs> was.
TEST(PageCode, AWholeRunWritesTheFilledSourceAndHeader)
{
    TempFolder folder;
    const PageCodePaths paths = Paths(folder);
    WriteInputs(paths, kDescription);
    ASSERT_TRUE(GeneratePageCode(paths));

    // The plain and the derived exchange take the same line for W, so it is built once and spliced
    // in twice below.
    const std::string transfer =
        "   S.TransferInt(   \"W\"                 , miW                      , 0         );\n";
    EXPECT_EQ(Lines({
                  "#include \"TamselPage.h\"",
                  "BEGIN_EVENT_TABLE(TamselPage, BasePage)",
                  "   EVT_BUTTON(idB, TamselPage::DoB)",
                  "END_EVENT_TABLE()",
                  "TamselPage::TamselPage()",
                  "{",
                  "   msB=\"\";",
                  "   miW                      = 0;",
                  "   mParamNames.Add( \"W\" );mParamIds.Add( idW );",
                  "}",
                  "void TamselPage::DeriveValues()",
                  "{",
                  "}",
                  "void TamselPage::PopEx(GuiBuilder& S)",
                  "{",
                  "   S.AddFixedText( \"\" );",
                  "   //S.Id( idB ).TieFindFile(  \"Browse\", msB );",
                  "   S.Id( idB ).AddButton(  \"Browse\");",
                  "   S.Prop(1).StartMultiColumn(3,wxEXPAND);",
                  "   S.Id( idW ).TieTextBox( \"Width  :\", miW );",
                  "   S.AddValidation( 0 );",
                  "   S.EndMultiColumn();",
                  "}",
                  "void TamselPage::AcceptChange(GuiBuilder& S, int id)",
                  "{",
                  "   switch( id ){",
                  "   case idB:",
                  "      S.Id( idB ).AddButton(  \"Browse\");",
                  "      break;",
                  "   case idW:",
                  "      S.Id( idW ).TieTextBox( \"Width  :\", miW );",
                  "      break;",
                  "   }",
                  "}",
                  "   ",
                  "extern void RunIt();",
                  "void TamselPage::DoB( wxCommandEvent & Evt )",
                  "{",
                  "   RunIt();",
                  "}",
                  "",
                  "void TamselPage::DoValidations()",
                  "{",
                  "   SetValidation( (1<=miW) && (miW<=1000), idW, \"'Width ' must be between 1 "
                  "and 1,000\");",
                  "}",
                  "wxString TamselPage::VerilogParameterText()",
                  "{",
                  "   return",
                  "      wxString::Format(\"  parameter W                    = %d;\\n\",miW)+",
                  "   \"\\n\";",
                  "}",
                  "wxString TamselPage::VhdlParameterText()",
                  "{",
                  "   return",
                  "      wxString::Format(\"  constant W                    : integer := "
                  "%d;\\n\",miW)+",
                  "   \"\\n\";",
                  "}",
                  "void TamselPage::SetValueByName(GuiBuilder& S, wxString Name, wxString Value)",
                  "{",
                  "   if( Name == \"W\"                  ) {                      miW = atoi( "
                  "Value.c_str() );}",
                  "}",
                  "void TamselPage::ShuttleExchange(Shuttle& S)",
                  "{",
              })
                  + transfer
                  + Lines({"}", "void TamselPage::ShuttleExchangeDerived(Shuttle& S)", "{"})
                  + transfer + "}\n",
              Read(paths.mPageCpp));
    // Ids come in item order, B then W, and the class declares msB, miW and the handler DoB.
    EXPECT_EQ(Lines({
                  "#ifndef DO_Tamsel_REGISTRATIONS",
                  "enum {",
                  "   idB,",
                  "   idW,",
                  "};",
                  "class TamselPage : public BasePage",
                  "{",
                  "   wxString msB;",
                  "   int miW;",
                  "   void DoB( wxCommandEvent & Evt );",
                  "};",
                  "#endif",
              }),
              Read(paths.mPageH));
    // The templates are only read.
    EXPECT_EQ(kTemplateCpp, Read(paths.mTemplateCpp));
    EXPECT_EQ(kTemplateH, Read(paths.mTemplateH));
}

// WriteFiles on a GenInterface that walked no description has nothing to insert, so the rows see
// only marker removal and renaming. The same template goes into both page files, so the source and
// header columns differ only in which markers and names each file takes: in the first row the
// source empties //<Ids> and //<PopEx> but keeps DO_TEMPLATE_PAGE_REGISTRATIONS, while the header
// empties //<Ids> and //<VarDeclares> and renames that guard.
TEST(PageCode, EmptySectionsRemoveTheMarkerLines)
{
    // A marker is matched together with its line end: "a\n//<Ids>" has none and stays, while "x
    // //<Ids>\ny\n" loses just the marker and its line end, so y joins the x line as "x y\n". A
    // CRLF template comes out with LF line ends.
    const struct
    {
        const char* mName;
        std::string mTemplate;
        std::string mSource; // written from the template as the source
        std::string mHeader; // written from the template as the header
    } cases[] = {
        {"marker lines go, names change",
         "class TemplatePage\n//<Ids>\n//<PopEx>\n//<VarDeclares>\n#if DO_TEMPLATE_PAGE_REGISTRATIONS\n",
         "class TamselPage\n//<VarDeclares>\n#if DO_TEMPLATE_PAGE_REGISTRATIONS\n",
         "class TamselPage\n//<PopEx>\n#if DO_Tamsel_REGISTRATIONS\n"},
        {"a marker without its line end stays", "a\n//<Ids>", "a\n//<Ids>", "a\n//<Ids>"},
        {"text before a marker stays", "x //<Ids>\ny\n", "x y\n", "x y\n"},
        {"a marker twice goes twice", "//<Params>\n//<Params>\nz\n", "z\n", "//<Params>\n//<Params>\nz\n"},
        {"a CRLF template is filled as its LF form",
         "class TemplatePage\r\n//<Ids>\r\nend\r\n", "class TamselPage\nend\n",
         "class TamselPage\nend\n"},
        {"a marker of another file stays", "//<Dispatch>\n//<ChoiceDeclares>\n",
         "//<ChoiceDeclares>\n", "//<Dispatch>\n"},
        {"the empty template", "", "", ""},
    };
    // Each row gets its own folder, so no page file of one row can be read as another's.
    for (const auto& c : cases) {
        TempFolder folder;
        const PageCodePaths paths = Paths(folder);
        WriteInputs(paths, "", c.mTemplate, c.mTemplate);
        // No walk: a description without items is refused before the templates are read.
        GenInterface gen;
        ASSERT_TRUE(gen.WriteFiles(paths)) << c.mName;
        EXPECT_EQ(c.mSource, Read(paths.mPageCpp)) << c.mName;
        EXPECT_EQ(c.mHeader, Read(paths.mPageH)) << c.mName;
    }
}

// ReplaceInTemplate edits the held template and returns how many replacements it made. The "MM"
// row shows the search resumes after each inserted text: replacing M by MM in "MM" gives "MMMM"
// and 2, where a search from the start of the insertion would keep finding a new M. In the indent
// row the template's two spaces before the marker stay and the text's three follow, giving five.
TEST(PageCode, ReplaceSearchesOnAfterEachInsertion)
{
    const struct
    {
        const char* mName;
        std::string mTemplate, mMarker, mText, mResult;
        int mCount;
    } cases[] = {
        {"every occurrence", "a//<M>\nb//<M>\n", "//<M>\n", "X\n", "aX\nbX\n", 2},
        {"none", "abc", "//<M>\n", "X", "abc", 0},
        {"inserted text is not searched again", "MM", "M", "MM", "MMMM", 2},
        {"an indented marker keeps its indent", "  //<Ids>\n", "//<Ids>\n", "   idA,\n",
         "     idA,\n", 1},
        {"the empty text removes", "a//<M>\nb", "//<M>\n", "", "ab", 1},
        {"the empty marker replaces nothing", "abc", "", "X", "abc", 0},
    };
    for (const auto& c : cases) {
        // A fresh GenInterface per row, so no row sees a template an earlier one left.
        GenInterface gen;
        gen.SetTemplate(c.mTemplate);
        // The empty-marker row expects 0 and the text unchanged, although std::string::find would
        // match an empty string at every position.
        EXPECT_EQ(c.mCount, gen.ReplaceInTemplate(c.mMarker, c.mText)) << c.mName;
        EXPECT_EQ(c.mResult, gen.Template()) << c.mName;
    }
}

// The description's free line "case 1: //<Params>" is copied into the layout section with its
// marker, so when //<Params> is filled the parameter list lands both there and at the template's
// own marker. The item named TemplatePageV shows description text taking the same TemplatePage to
// TamselPage renaming as the templates.
TEST(PageCode, DescriptionTextReachesLaterMarkersAndIsRenamed)
{
    TempFolder folder;
    const PageCodePaths paths = Paths(folder);
    // The case line lands in the layout section, before the parameter lists are filled.
    WriteInputs(paths,
                Lines({"Page", "NOBOX", "    A", "        A", "        Hidden: y", "        Text",
                       "case 1: //<Params>", "NOBOX", "    TemplatePageV", "        V",
                       "        Number", "End"}),
                "//<PopEx>\n--\n//<Params>\n", "//<Ids>\n");
    ASSERT_TRUE(GeneratePageCode(paths));
    // Both the quoted name and the id carry the renamed item name.
    const std::string params = "   mParamNames.Add( \"TamselPageV\" );mParamIds.Add( idTamselPageV );\n";
    const std::string source = Read(paths.mPageCpp);
    // The copy filled into the description's line follows a "   break;" line, and the text before
    // the marker, "case 1: ", is kept.
    EXPECT_NE(std::string::npos, source.find("   break;\ncase 1: " + params)) << source;
    // The last copy ends the file: the template's own //<Params> was its last line, so its filling
    // is the final text.
    EXPECT_EQ(source.size() - params.size(), source.rfind(params)) << source;
    // Only the number gets an id; A, a hidden text item, adds nothing to //<Ids>.
    EXPECT_EQ("   idTamselPageV,\n", Read(paths.mPageH));
}

TEST(PageCode, FailuresAreReportedAndWriteNothing)
{
    const struct
    {
        const char* mName;
        std::string mDescription;
        bool mbSourceTemplate, mbHeaderTemplate;
        const char* mMessage;
    } cases[] = {
        {"description that does not load", "Page\nBox\n    A\n  B\nEnd\n", true, true,
         "Page.Yaml:4: error: Indent Failed to match \"B\"\n"},
        {"unreadable source template", kDescription, false, true, "Cannot read page template"},
        {"unreadable header template", kDescription, true, false, "Cannot read page template"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const PageCodePaths paths = Paths(folder);
        Write(paths.mDescription, c.mDescription);
        if (c.mbSourceTemplate)
            Write(paths.mTemplateCpp, kTemplateCpp);
        if (c.mbHeaderTemplate)
            Write(paths.mTemplateH, kTemplateH);
        Write(paths.mPageCpp, "old source\n");
        Write(paths.mPageH, "old header\n");
        // Capture starts before the run and GetCapturedStderr ends it, so each row sees only its
        // own messages.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(GeneratePageCode(paths)) << c.mName;
        EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find(c.mMessage))
            << c.mName;
        EXPECT_EQ("old source\n", Read(paths.mPageCpp)) << c.mName;
        EXPECT_EQ("old header\n", Read(paths.mPageH)) << c.mName;
    }

    // A description that does not exist, with no page files beforehand: the run fails and creates
    // neither page file.
    TempFolder folder;
    PageCodePaths paths = Paths(folder);
    paths.mDescription = In(folder, "missing.Yaml");
    Write(paths.mTemplateCpp, kTemplateCpp);
    Write(paths.mTemplateH, kTemplateH);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(GeneratePageCode(paths));
    EXPECT_NE(std::string::npos,
              testing::internal::GetCapturedStderr().find("Cannot read page description"));
    EXPECT_FALSE(IsFile(paths.mPageCpp));
    EXPECT_FALSE(IsFile(paths.mPageH));
}

namespace {

// The names in folder, sorted, without "." and "..".
std::vector<std::string> Listing(const std::string& folder)
{
    // A folder that cannot be opened lists as empty. Sorting makes the list independent of
    // readdir's order, so two listings of the same contents compare equal.
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir))
        if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
            names.push_back(entry->d_name);
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Listing(const TempFolder& folder)
{
    return Listing(WxToLatin1(folder.Path()));
}

// The file inside keeps the folder from being empty, so rmdir cannot remove it; a rename of a file
// onto a folder fails as well.
void MakeFolderWithAFile(const std::string& path)
{
    ASSERT_EQ(0, ::mkdir(path.c_str(), 0777)) << path;
    Write(path + "/inside", "x");
}

// What stands at the path: a file, a link, a folder (the type bits of its mode); 0 for nothing.
mode_t Kind(const std::string& path)
{
    struct stat info;
    // lstat does not follow links, so a link reports S_IFLNK and not the kind of what it points
    // at; any lstat failure, a missing path included, gives 0.
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

} // namespace

// Each row breaks the paths so that the run must fail partway, then checks that the folder's
// names, the kinds at both page paths and the contents of any page file there are as they were
// before the run. A folder at the header's path makes its rename fail after the source is already
// in place, so the source must be put back; a folder at the source's path is caught before any
// rename.
TEST(PageCode, BothPageFilesAreWrittenOrNeither)
{
    const struct
    {
        const char* mName;
        bool mbOldPair;                        // an earlier run's pair stands
        std::function<void(PageCodePaths&, const TempFolder&)> mBreak;
        const char* mMessage;
    } cases[] = {
        {"the header's target is a folder: the new source is taken back", true,
         [](PageCodePaths& paths, const TempFolder&) { MakeFolderWithAFile(paths.mPageH); },
         "Could not replace"},
        {"the source's target is a folder: found before anything is replaced", true,
         [](PageCodePaths& paths, const TempFolder&) { MakeFolderWithAFile(paths.mPageCpp); },
         "Could not keep the old contents of"},
        {"no earlier pair, the header's target a folder: no source is left", false,
         [](PageCodePaths& paths, const TempFolder&) { MakeFolderWithAFile(paths.mPageH); },
         "Could not replace"},
        {"the source a link, the header's target a folder: the link comes back", false,
         [](PageCodePaths& paths, const TempFolder& folder) {
             // The page source path becomes a relative link to real.cpp in the same folder, which
             // holds the old source; the run must leave the link a link, not a regular file.
             Write(In(folder, "real.cpp"), "old source\n");
             ASSERT_EQ(0, ::symlink("real.cpp", paths.mPageCpp.c_str()));
             MakeFolderWithAFile(paths.mPageH);
         },
         "Could not replace"},
        {"the header's folder cannot be made", true,
         [](PageCodePaths& paths, const TempFolder& folder) {
             // A regular file named plain stands where the header's folder would have to be made,
             // so that folder cannot be created.
             Write(In(folder, "plain"), "a file where a folder should be");
             paths.mPageH = In(folder, "plain/TamselPage.h");
         },
         "Cannot create the folder"},
        {"one file for both, the header's path through a link to its folder", false,
         [](PageCodePaths& paths, const TempFolder& folder) {
             // here links to the folder itself, so "here/./TamselPage.cpp" names the page source's
             // file through a different string; the run must notice that the two paths meet.
             ASSERT_EQ(0, ::symlink(".", In(folder, "here").c_str()));
             paths.mPageH = In(folder, "here/./TamselPage.cpp");
         },
         "Cannot write the page source and header to one file \""},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        PageCodePaths paths = Paths(folder);
        WriteInputs(paths, kDescription);
        // Breaking comes first, so the earlier pair below is written only where the broken paths
        // still allow: not onto a folder standing at a page path, and not under plain, which is no
        // folder.
        c.mBreak(paths, folder);
        // The earlier pair, where the broken paths leave room for it.
        for (const auto& [path, old] : {std::pair{paths.mPageCpp, "old source\n"},
                                        std::pair{paths.mPageH, "old header\n"}})
            if (c.mbOldPair && IsFolder(FolderOf(path)) && !IsFolder(path))
                Write(path, old);
        // In the link row the source path is S_IFLNK before the run and must still be after it.
        const std::vector<std::string> before = Listing(folder);
        const std::vector<mode_t> kinds = {Kind(paths.mPageCpp), Kind(paths.mPageH)};
        testing::internal::CaptureStderr();
        EXPECT_FALSE(GeneratePageCode(paths)) << c.mName;
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(std::string::npos, message.find(c.mMessage)) << c.mName << ": " << message;
        // Nothing new, nothing left over, and what stood at the paths as it was.
        EXPECT_EQ(before, Listing(folder)) << c.mName;
        EXPECT_EQ(kinds, (std::vector<mode_t>{Kind(paths.mPageCpp), Kind(paths.mPageH)})) << c.mName;
        // IsFile follows the link, so in the link row the source's check reads real.cpp and finds
        // "old source\n"; a folder at a page path, or a missing file, is skipped.
        for (const auto& [path, old] : {std::pair{paths.mPageCpp, "old source\n"},
                                        std::pair{paths.mPageH, "old header\n"}})
            if (IsFile(path)) {
                EXPECT_EQ(old, Read(path)) << c.mName << ": " << path;
            }
    }
}

namespace {

// Where a stop row sends its signal: at the rename of its target, raised on the writing thread
// (then the second signal, if any), or sent to the process while another thread stands by to
// take it.
struct RenameStop
{
    // The path handed to the observer that triggers the stop; a rename of any other path goes
    // through untouched.
    std::string mTarget;
    int mSignal = 0;
    // 0 means no second signal.
    int mSecond = 0;
    bool mbOtherThread = false;
};
// Global, because StopAtRename receives only the target and must find the row's signals here; the
// child sets it before the run.
RenameStop gRenameStop;

// Whether the signal waits for a thread of the process to take it.
bool PendingInTheProcess(int signal)
{
    // On Linux, the ShdPnd line of /proc/self/status gives, in hex, the signals pending for the
    // whole process rather than for one thread; signal n is bit n-1, so SIGTERM, 15, is bit 14.
    // stoull skips the whitespace after the label. A missing line counts as not pending.
    const std::string status = ReadTestBytes("/proc/self/status");
    const size_t at = status.find("ShdPnd:");
    return at != std::string::npos && (std::stoull(status.substr(at + 7), nullptr, 16) & (1ull << (signal - 1)));
}

void StopAtRename(const std::string& target)
{
    // Only the chosen target's rename stops; the run's other rename passes unchanged.
    if (target != gRenameStop.mTarget)
        return;
    // raise sends the signal to the calling thread, the one doing the rename, so the run's
    // handlers see it in the middle of that rename; the second, if any, follows the first, and the
    // row expects the child to end by the first.
    if (!gRenameStop.mbOtherThread) {
        for (const int signal : {gRenameStop.mSignal, gRenameStop.mSecond})
            if (signal)
                ::raise(signal);
        return;
    }
    // A slow rename: it goes on once the other thread has taken the signal (this one holds it
    // back meanwhile, so that the other is the one to take it). Should the other not take it,
    // the run ends without the signal, which the row does not pass: this thread would take it
    // as it lets it through, and the row would not show the other thread's.
    sigset_t just, previous;
    // Blocking here before kill leaves the pausing thread, which does not block the signal, as the
    // only one able to take the process-directed signal.
    sigemptyset(&just);
    sigaddset(&just, gRenameStop.mSignal);
    ::pthread_sigmask(SIG_BLOCK, &just, &previous);
    ::kill(::getpid(), gRenameStop.mSignal);
    // Polls every millisecond, for up to five seconds, until the signal has left the process's
    // pending set, which happens once the other thread takes it; the previous mask is then
    // restored.
    if (!WaitFor([] { return !PendingInTheProcess(gRenameStop.mSignal); }, std::chrono::seconds(5),
                 std::chrono::milliseconds(1)))
        ::_exit(1);
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

} // namespace

// A stop signal in either rename of a run (in a child process, which it ends): the run goes on
// to the end of the renames, so that both page files are new, or, when the header's rename
// fails, both old; no temporary file stays, one line tells where the run stopped, and the run
// ends by the signal, the first that came when two did.
TEST(PageCode, AStopSignalInARenameLeavesBothPageFilesOldOrBothNew)
{
    const struct
    {
        const char* mName;
        bool mbAtHeader; // else at the source
        int mSignal;
        bool mbOtherThread;
        bool mbHeaderAFolder; // its rename fails
        int mSecond = 0;      // raised after the first, in the same rename
    } cases[] = {
        {"SIGTERM in the source's rename", false, SIGTERM, false, false},
        {"SIGINT in the header's rename", true, SIGINT, false, false},
        {"SIGHUP in the header's rename, which fails", true, SIGHUP, false, true},
        {"SIGTERM in a slow rename of the source, taken by another thread", false, SIGTERM, true, false},
        {"SIGTERM, then SIGINT, in the source's rename", false, SIGTERM, false, false, SIGINT},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const PageCodePaths paths = Paths(folder);
        WriteInputs(paths, kDescription);
        // Both page files exist beforehand, so old and new can be told apart after the child ends;
        // in the failing row a non-empty folder stands at the header's path.
        Write(paths.mPageCpp, "old source\n");
        if (c.mbHeaderAFolder)
            MakeFolderWithAFile(paths.mPageH);
        else
            Write(paths.mPageH, "old header\n");
        const std::vector<std::string> before = Listing(folder);
        // The messages file lives in a separate folder so that it does not show in the listing of
        // the run's folder.
        const TempFolder streams;
        const std::string messages = In(streams, "stderr");
        // The run happens in a child because the row expects the signal to end the process; the
        // parent sees only the child's status and returned text.
        const ChildRun run = RunInChild([&] {
            // Handlers are installed before the observer, so a signal sent during a rename reaches
            // them and not the default action.
            InstallStopSignalHandlers();
            gRenameStop = {c.mbAtHeader ? paths.mPageH : paths.mPageCpp, c.mSignal, c.mSecond, c.mbOtherThread};
            SetRenameObserver(StopAtRename);
            // A detached thread that only waits in pause, looping because pause returns after each
            // handled signal; it is there to take the process-directed signal.
            if (c.mbOtherThread)
                std::thread([] {
                    for (;;)
                        ::pause();
                }).detach();
            // stderr goes to the file so the stop line can be compared exactly after the child is
            // gone.
            if (!std::freopen(messages.c_str(), "w", stderr))
                return std::string("no messages file");
            // The child returns only if the signal did not end it; the text then shows in the
            // failure message of the status check.
            return std::string(GeneratePageCode(paths) ? "written" : "not written") + ", not stopped";
        });
        // The child must end by the row's first signal, not exit; in the two-signal row SIGTERM
        // must win over the later SIGINT.
        EXPECT_TRUE(WIFSIGNALED(run.mStatus) && WTERMSIG(run.mStatus) == c.mSignal)
            << c.mName << ": " << run.mStatus << " " << run.mText;
        // The same names as before the child: neither rename left a temporary file behind.
        EXPECT_EQ(before, Listing(folder)) << c.mName;
        if (c.mbHeaderAFolder) {
            EXPECT_EQ("old source\n", Read(paths.mPageCpp)) << c.mName;
            // "while writing" names the header whose rename failed, and the source still holds its
            // old text.
            EXPECT_EQ("Stopped by SIGHUP while writing \"" + paths.mPageH + "\", which was left as it was.\n",
                      ReadTestBytes(messages))
                << c.mName;
        } else {
            EXPECT_NE(std::string::npos, Read(paths.mPageCpp).find("TamselPage::DoB")) << c.mName;
            EXPECT_NE(std::string::npos, Read(paths.mPageH).find("int miW;")) << c.mName;
            // Only SIGTERM and SIGINT rows reach this branch; the stop line says the run ended
            // after writing the header, the last rename.
            const char* name = c.mSignal == SIGTERM ? "SIGTERM" : "SIGINT";
            EXPECT_EQ("Stopped by " + std::string(name) + " after writing \"" + paths.mPageH + "\".\n",
                      ReadTestBytes(messages))
                << c.mName;
        }
    }
}

// Each row's messages are expected on stderr exactly, each prefixed by the description's path and
// a colon, and the run succeeds only when there are none; a refused description leaves the old
// page files as they were.
TEST(PageCode, RefusedDescriptionsAreNamedByLineAndWriteNothing)
{
    using namespace std::string_literals;
    // The NUL row uses a std::string literal (the s suffix), so the byte 0 stays in the text
    // instead of ending it. Bytes 0x00, 0x07 and 0x85 are refused, while tab indents, CRLF ends
    // and bytes from 0xA0 up pass.
    const struct
    {
        const char* mName;
        std::string mDescription;
        std::vector<std::string> mMessages; // after "path:"; none: the description is accepted
    } cases[] = {
        {"an empty file", "", {"1: error: the description holds no item"}},
        {"line feeds only", "\n\n\n", {"1: error: the description holds no item"}},
        {"header and closing line", "Page\nEnd\n", {"2: error: the description holds no item"}},
        {"boxes without items", Lines({"Page", "NOBOX", "Box", "End"}),
         {"4: error: the description holds no item"}},
        {"a NUL in a prompt", "Page\nNOBOX\n    W\n        Wid\0th\n        Number\nEnd\n"s,
         {"4: error: byte 0x00 is not text"}},
        {"a bell in a title", "Page\nBox\a\n    W\n        Width\n        Number\nEnd\n",
         {"2: error: byte 0x07 is not text"}},
        {"an item name that makes no C++ name, among sound items (one with a dash), beside a warning",
         Lines({"Page", "NOBOX", "    B", "        Browse", "        Button", "    9bad name",
                "        Width", "        Number", "    W", "        Width", "        Number",
                "    Bus-Width", "        Width", "        Number", "End"}),
         {"5: warning: button \"B\" names no function to call; it gets no handler",
          "6: error: item name \"9bad name\" makes no C++ name"}},
        {"a choice with one entry twice and one whose value holds a double quote",
         Lines({"Page", "NOBOX", "    C", "        Mode", "        Choice", "            a",
                "            a", "            say \"hi\"", "    W", "        Width",
                "        Number", "End"}),
         {"7: error: \"C\" has the entry \"a\" of line 6 again",
          "8: error: the value \"say \"hi\"\" of \"C\" holds a double quote, which a values "
          "file does not keep"}},
        {"text bytes: tab indents, CRLF ends, bytes from 0xA0 up",
         "Page\r\nBox \xE9\xA0\xFF\r\n\tW\r\n\t\tWidth\xE9 \t\r\n\t\tNumber\r\nEnd\r\n", {}},
        {"a C1 control in a prompt", "Page\nNOBOX\n    W\n        Width\x85\n        Number\nEnd\n",
         {"4: error: byte 0x85 is not text"}},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const PageCodePaths paths = Paths(folder);
        WriteInputs(paths, c.mDescription);
        Write(paths.mPageCpp, "old source\n");
        Write(paths.mPageH, "old header\n");
        std::string expected;
        for (const std::string& message : c.mMessages)
            expected += paths.mDescription + ":" + message + "\n";
        testing::internal::CaptureStderr();
        // The run's success must match the absence of messages: true for the accepted row, false
        // for every other.
        EXPECT_EQ(c.mMessages.empty(), GeneratePageCode(paths)) << c.mName;
        EXPECT_EQ(expected, testing::internal::GetCapturedStderr()) << c.mName;
        if (c.mMessages.empty()) {
            // In the accepted row the prompt byte 0xE9 reaches the source as the octal escape
            // \351, wrapped in Latin1ToWx.
            EXPECT_NE(std::string::npos,
                      Read(paths.mPageCpp).find("TieTextBox( Latin1ToWx(\"Width\\351 :\"), miW )"))
                << c.mName;
        } else {
            EXPECT_EQ("old source\n", Read(paths.mPageCpp)) << c.mName;
            EXPECT_EQ("old header\n", Read(paths.mPageH)) << c.mName;
        }
    }
}

TEST(PageCode, DescriptionsOfRandomBytesAreRefused)
{
    // A fixed seed gives the same twenty 2000-byte descriptions on every run, so a failure
    // repeats. random() >> 24 keeps the top eight of mt19937's 32 bits as one byte.
    std::mt19937 random(23);
    for (int run = 0; run < 20; ++run) {
        std::string bytes(2000, '\0');
        for (char& byte : bytes)
            byte = char(random() >> 24);
        TempFolder folder;
        const PageCodePaths paths = Paths(folder);
        WriteInputs(paths, bytes);
        const std::vector<std::string> before = Listing(folder);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(GeneratePageCode(paths)) << run;
        const std::string message = testing::internal::GetCapturedStderr();
        const std::string& path = paths.mDescription;
        // The first message starts with the description's path, and at least one error names a
        // byte that is not text.
        EXPECT_EQ(path + ":", message.substr(0, path.size() + 1)) << run;
        EXPECT_NE(std::string::npos, message.find(": error: byte 0x")) << message;
        // A refused description creates nothing in the folder.
        EXPECT_EQ(before, Listing(folder)) << run;
    }
}

// Paths are the file system's bytes, whatever their encoding; missing folders are made.
TEST(PageCode, ThePageFilesGoWhereTheirPathsSay)
{
    // The first row needs two page folders made at different depths, the second puts every file
    // under a folder whose name has UTF-8 bytes, and the third has the run make a folder whose
    // name is a single-byte encoding.
    const struct
    {
        const char* mName;
        std::string mInputs;          // the folder of the description and templates, made first
        std::string mPageCpp, mPageH; // within the temporary folder
    } cases[] = {
        {"missing folders of each page file", "", "src/pages/TamselPage.cpp",
         "include/TamselPage.h"},
        {"every file in a folder named in UTF-8", "d\xC3\xA9j\xC3\xA0",
         "d\xC3\xA9j\xC3\xA0/TamselPage.cpp", "d\xC3\xA9j\xC3\xA0/TamselPage.h"},
        {"the page files in a missing folder named in ISO-8859-1", "",
         "\xE9t\xE9/TamselPage.cpp", "\xE9t\xE9/TamselPage.h"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        // The inputs sit in the temporary folder itself, or in a subfolder made here when the row
        // names one, so only the page files' folders are left for the run to create.
        std::string inputs = WxToLatin1(folder.Path());
        if (!c.mInputs.empty()) {
            inputs += "/" + c.mInputs;
            ASSERT_EQ(0, ::mkdir(inputs.c_str(), 0777)) << c.mName;
        }
        PageCodePaths paths{inputs + "/Page.Yaml", inputs + "/TemplatePage.cpp",
                            inputs + "/TemplatePage.h", In(folder, c.mPageCpp),
                            In(folder, c.mPageH)};
        WriteInputs(paths, kDescription);
        ASSERT_TRUE(GeneratePageCode(paths)) << c.mName;
        EXPECT_NE(std::string::npos, Read(paths.mPageCpp).find("TamselPage::DoB")) << c.mName;
        EXPECT_NE(std::string::npos, Read(paths.mPageH).find("int miW;")) << c.mName;
        // Nothing beside them, a temporary file least of all.
        for (const std::string* page : {&paths.mPageCpp, &paths.mPageH}) {
            // The expected listing of a page file's folder is every file of the run that shares
            // that folder: all five in the UTF-8 row, just the one page file under src/pages. It
            // is sorted and deduplicated to compare with Listing.
            std::vector<std::string> expected;
            for (const std::string* other : {&paths.mDescription, &paths.mTemplateCpp,
                                             &paths.mTemplateH, &paths.mPageCpp, &paths.mPageH})
                if (FolderOf(*other) == FolderOf(*page))
                    expected.push_back(other->substr(other->rfind('/') + 1));
            std::sort(expected.begin(), expected.end());
            expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
            EXPECT_EQ(expected, Listing(FolderOf(*page))) << c.mName;
        }
    }
}

// GeneratePageCode without arguments takes its paths from the five gs...Path globals, so the test
// sets all of them, then clears them right after the run so that no later test finds this folder's
// paths there.
TEST(PageCode, TheRunWithoutArgumentsUsesTheStepHooksPaths)
{
    TempFolder folder;
    const PageCodePaths paths = Paths(folder);
    WriteInputs(paths, kDescription);
    gsYamlPath = Latin1ToWx(paths.mDescription);
    gsTemplateCppPath = Latin1ToWx(paths.mTemplateCpp);
    gsTemplateHPath = Latin1ToWx(paths.mTemplateH);
    gsPageCppPath = Latin1ToWx(paths.mPageCpp);
    gsPageHPath = Latin1ToWx(paths.mPageH);
    EXPECT_TRUE(GeneratePageCode());
    for (wxString* path :
         {&gsYamlPath, &gsTemplateCppPath, &gsTemplateHPath, &gsPageCppPath, &gsPageHPath})
        path->clear();
    EXPECT_NE(std::string::npos, Read(paths.mPageCpp).find("TamselPage::DoB"));
    EXPECT_NE(std::string::npos, Read(paths.mPageH).find("int miW;"));
}

// Checks the real templates of the source tree: each source marker stands once, at the start of a
// line, in the source template and nowhere in the header, and the reverse for the header's four.
TEST(PageCode, TheTemplatePageHoldsEachMarkerOnceAndFillsCleanly)
{
    const std::string cpp = WxToLatin1(SourceDir()) + "/Src/framework/TemplatePage.cpp";
    const std::string h = WxToLatin1(SourceDir()) + "/Src/framework/TemplatePage.h";
    const std::string source = Read(cpp);
    const std::string header = Read(h);
    // Counts overlapping matches too, as each search resumes one byte past the last match.
    const auto count = [](const std::string& text, const std::string& marker) {
        int n = 0;
        for (size_t at = text.find(marker); at != std::string::npos;
             at = text.find(marker, at + 1))
            ++n;
        return n;
    };
    // The ids live in the class, so the header alone carries their marker.
    for (const char* name : {"Dispatch", "ChoiceInits", "VarInits", "VarDeriv", "PopEx",
                             "AcceptChange", "FunctionDefs", "VerilogGenerics", "Validations",
                             "VhdlGenerics", "ValueSetters", "ShuttleExchanges",
                             "ShuttleExchangesDerived", "Params"}) {
        const std::string marker = std::string("//<") + name + ">\n";
        // The leading line feed makes a marker count only where it begins a line.
        EXPECT_EQ(1, count(source, "\n" + marker)) << name;
        EXPECT_EQ(0, count(header, marker)) << name;
    }
    for (const char* name : {"Ids", "ChoiceDeclares", "VarDeclares", "FunctionDeclares"}) {
        const std::string marker = std::string("//<") + name + ">\n";
        EXPECT_EQ(1, count(header, "\n" + marker)) << name;
        EXPECT_EQ(0, count(source, marker)) << name;
    }

    TempFolder folder;
    PageCodePaths paths = Paths(folder);
    paths.mTemplateCpp = cpp;
    paths.mTemplateH = h;
    // A GenInterface that walked nothing has nothing to insert, so the written files show whether
    // the real templates fill without a stray marker or a leftover template name.
    GenInterface gen;
    ASSERT_TRUE(gen.WriteFiles(paths));
    for (const std::string& written : {paths.mPageCpp, paths.mPageH}) {
        const std::string text = Read(written);
        EXPECT_EQ(std::string::npos, text.find("//<")) << written;
        // No TemplatePage may survive in either file, nor the template's registration guard, while
        // TamselPage must appear.
        EXPECT_EQ(std::string::npos, text.find("TemplatePage")) << written;
        EXPECT_EQ(std::string::npos, text.find("DO_TEMPLATE_PAGE_REGISTRATIONS")) << written;
        EXPECT_NE(std::string::npos, text.find("TamselPage")) << written;
    }
    EXPECT_NE(std::string::npos, Read(paths.mPageH).find("#ifndef DO_Tamsel_REGISTRATIONS"));
}
