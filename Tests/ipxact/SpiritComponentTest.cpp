// The component model's rules and the component file, checked against whole expected files
// in golden/ and by xmllint.
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "support/TestSupport.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "ipxact/SpiritComponent.h"

namespace
{

// Reads the whole file into a string. A failed read is recorded as a non-fatal failure that names
// the path, and the caller goes on with whatever the string holds.
std::string ReadBytes(const wxString& path)
{
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path, bytes)) << WxToLatin1(path);
    return bytes;
}

// Expected files are read from the source tree's Tests/ipxact/golden folder, so the comparison
// that follows covers every byte, line ends included.
std::string Golden(const char* pName)
{
    return ReadBytes(SourceDir() + "/Tests/ipxact/golden/" + pName);
}

// Runs xmllint with --noout, so only its exit status counts. The single quotes keep a path with
// blanks as one shell word. Any nonzero status, whatever its cause, gives false.
bool XmlLintAccepts(const wxString& path)
{
    const std::string sCommand = "xmllint --noout '" + WxToLatin1(path) + "'";
    return std::system(sCommand.c_str()) == 0;
}

// The shape of a generator run's component file: three views, each with its file set.
SpiritCxf GeneratorRunComponent()
{
    // The second argument is the directory that Write("") falls back to, as
    // WithoutAPathWritesIntoTheDirectoryUnderItsName shows; the name also sets that fallback
    // file's name.
    SpiritCxf cxf("MyCoreTamsel", "/work");
    // The views are added before any file set, because AddFileSet refuses a view name that is not
    // present yet (see AddFileSetNeedsAnExistingViewAndANewName).
    const char* const pairs[][2] = {{"HDL", "HDL_FILESET"}, {"OTHER", "OTHER_FILESET"}, {"Simulation", "ANY_SIMULATION_FILESET"}};
    // Every name here is new, so each AddView must return true; a repeated name would be refused.
    for (const auto& pair : pairs)
        EXPECT_TRUE(cxf.AddView(SpiritView(pair[0])));
    SpiritFileSet hdl("HDL_FILESET");
    hdl.AddFile(SpiritFileDescriptor("/work/rtl/vhdl/core/coreparameters_tgi.vhd", "VHDLPackage", "work"));
    hdl.AddFile(SpiritFileDescriptor("/work/rtl/vhdl/core/MyCoreTamsel_instructions.vhd", "VHDLSource", "work"));
    SpiritFileSet other("OTHER_FILESET");
    // Files outside the HDL set carry an empty logical name, and the golden file expects exactly
    // these five descriptors in this order.
    other.AddFile(SpiritFileDescriptor("/work/MyCoreTamselTAMSEL.sdc", "SDC", ""));
    other.AddFile(SpiritFileDescriptor("/work/Tamsel.log", "LOG", ""));
    SpiritFileSet simulation("ANY_SIMULATION_FILESET");
    simulation.AddFile(SpiritFileDescriptor("/work/MyCoreTamselRAM.mem", "MEM", ""));
    // Each call names a view added above and a set name not used yet, the two conditions under
    // which AddFileSet returns true.
    EXPECT_TRUE(cxf.AddFileSet(hdl, "HDL"));
    EXPECT_TRUE(cxf.AddFileSet(other, "OTHER"));
    EXPECT_TRUE(cxf.AddFileSet(simulation, "Simulation"));
    return cxf;
}

// Puts vendor extensions on every level that takes them: the view, a file, a file set and the
// component itself, one of them nested two deep. The return values go unchecked here, because the
// golden comparison already catches a refused add.
SpiritCxf VendorExtensionsComponent()
{
    SpiritCxf cxf("Ext", "");
    SpiritView view("HDL");
    view.AddVendorExtension("viewNote", "v");
    cxf.AddView(view);
    SpiritFileDescriptor file("core.v", "verilogSource", "");
    file.AddVendorExtension("fileNote", "f");
    SpiritFileSet fileSet("HDL_FILESET");
    fileSet.AddFile(file);
    fileSet.AddVendorExtension("setNote", "s");
    cxf.AddFileSet(fileSet, "HDL");
    // "release" gets the child "build", and "release" then becomes a child of "tool", so the
    // written file nests tool, release and build.
    SpiritVendorExtension release("release", "7");
    release.AddChild("build", "2");
    SpiritVendorExtension tool("tool", "maker");
    tool.AddChild(release);
    cxf.AddVendorExtension(tool);
    // The name-and-value overload sits beside the object overload above, so the golden file covers
    // both ways of adding at component level.
    cxf.AddVendorExtension("plain", "p");
    return cxf;
}

// Pairs a golden file name with a builder. The std::function lets each run build a fresh component
// rather than share one.
struct GoldenCase
{
    const char* pGolden;
    std::function<SpiritCxf()> mBuild;
};

// googletest calls this to print the parameter, so failures are labelled with the golden file name
// instead of the struct's raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* pOut)
{
    *pOut << c.pGolden;
}

class SpiritGoldenTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(SpiritGoldenTest, WritesTheExpectedFile)
{
    TempFolder folder;
    const wxString path = folder.File("out.cxf");
    // Write takes a Latin-1 path and reports success. Failing to write is checked before the byte
    // comparison, whose message would say less.
    EXPECT_TRUE(GetParam().mBuild().Write(WxToLatin1(path)));
    EXPECT_EQ(ReadBytes(path), Golden(GetParam().pGolden));
    // xmllint checks that the output is well-formed on its own terms, apart from whether the
    // golden file itself is right.
    EXPECT_TRUE(XmlLintAccepts(path));
}

INSTANTIATE_TEST_SUITE_P(Files, SpiritGoldenTest, testing::Values(
    GoldenCase{"GeneratorRun.cxf", GeneratorRunComponent},
    GoldenCase{"VendorExtensions.cxf", VendorExtensionsComponent}));

// The file must end with exactly "\n</component>", with no line feed after it, and hold no
// carriage return anywhere, so line ends are bare line feeds on every platform.
TEST(SpiritComponentTest, EveryLineButTheLastEndsWithALineFeed)
{
    TempFolder folder;
    ASSERT_TRUE(GeneratorRunComponent().Write(WxToLatin1(folder.File("c.cxf"))));
    const std::string sText = ReadBytes(folder.File("c.cxf"));
    const std::string sEnd = "\n</component>";
    // Stops the test before substr when the text is shorter than the expected ending; sText.size()
    // - sEnd.size() would otherwise wrap around, and substr would throw out_of_range.
    ASSERT_GE(sText.size(), sEnd.size());
    EXPECT_EQ(sText.substr(sText.size() - sEnd.size()), sEnd);
    EXPECT_EQ(sText.find('\r'), std::string::npos);
}

// With an empty path, Write joins the component's directory and name, so "Core7" in the folder is
// written as folder/Core7.cxf.
TEST(SpiritComponentTest, WithoutAPathWritesIntoTheDirectoryUnderItsName)
{
    TempFolder folder;
    SpiritCxf cxf("Core7", WxToLatin1(folder.Path()));
    EXPECT_TRUE(cxf.Write(""));
    EXPECT_NE(ReadBytes(folder.File("Core7.cxf")).find("<name>Core7</name>\n"), std::string::npos);
}

// With no path and no directory, Write throws SpiritComponentExcept. The message includes the name
// and a blank only when the name is not empty: "C" gives "Component C Path", and "" gives
// "Component Path".
TEST(SpiritComponentTest, WithNeitherPathNorDirectoryThrows)
{
    const std::pair<const char*, const char*> cases[] = {
        {"C", "Cannot write Spirit Component C Path not specified."},
        {"", "Cannot write Spirit Component Path not specified."},
    };
    for (const auto& c : cases)
    {
        try
        {
            // If Write returns instead of throwing, ADD_FAILURE records it; an exception of any
            // other type leaves the test and fails it.
            SpiritCxf(c.first, "").Write("");
            ADD_FAILURE() << "no exception for \"" << c.first << "\"";
        }
        catch (const SpiritComponentExcept& e)
        {
            EXPECT_STREQ(e.what(), c.second);
        }
    }
}

// Two unwritable targets: a path under folders that do not exist, and a path that is already a
// directory. Write must return false for each rather than throw.
TEST(SpiritComponentTest, ReportsATargetItCannotWrite)
{
    TempFolder folder;
    ASSERT_TRUE(wxMkdir(folder.File("taken")));
    const wxString targets[] = {folder.File("missing/sub/c.cxf"), folder.File("taken")};
    for (const wxString& target : targets)
        EXPECT_FALSE(GeneratorRunComponent().Write(WxToLatin1(target))) << WxToLatin1(target);
    // The directory at the failed target is still there, so a failed write removes nothing that
    // was present.
    EXPECT_TRUE(wxDirExists(folder.File("taken")));
}

// Ampersand, less-than, greater-than and double quote are escaped both in element text and in the
// fileSetId attribute. A byte above 127 becomes a decimal character reference, as the first
// expected line shows.
TEST(SpiritComponentTest, EscapesTextsSoTheFileStaysWellFormed)
{
    TempFolder folder;
    SpiritCxf cxf("A&B <x> \"q\" caf\xe9", "");
    cxf.AddView(SpiritView("V&1"));
    SpiritFileSet fileSet("S\"1\" & <2>");
    fileSet.AddFile(SpiritFileDescriptor("dir/a&b<c>.vhd", "VHDLSource", "lib\"x\""));
    fileSet.AddVendorExtension("note", "1 < 2 & 3 > 2");
    // The view is found by its unescaped name; escaping happens only when the file is written.
    ASSERT_TRUE(cxf.AddFileSet(fileSet, "V&1"));
    const wxString path = folder.File("escaped.cxf");
    ASSERT_TRUE(cxf.Write(WxToLatin1(path)));
    const std::string sText = ReadBytes(path);
    // Each expected text ends in a line feed, so the whole line must match, not just a part of it.
    for (const char* pLine : {"<name>A&amp;B &lt;x&gt; &quot;q&quot; caf&#233;</name>\n",
                              "<name>V&amp;1</name>\n",
                              "<fileSetRef>S&quot;1&quot; &amp; &lt;2&gt;</fileSetRef>\n",
                              "<fileSet fileSetId=\"S&quot;1&quot; &amp; &lt;2&gt;\">\n",
                              "<name>dir/a&amp;b&lt;c&gt;.vhd</name>\n",
                              "<logicalName>lib&quot;x&quot;</logicalName>\n",
                              "<note>1 &lt; 2 &amp; 3 &gt; 2</note>\n"})
        EXPECT_NE(sText.find(pLine), std::string::npos) << pLine;
    EXPECT_TRUE(XmlLintAccepts(path));
}

// Bytes below 0x20 other than tab are written as '?'; tab and 0x7f are kept as they are, and a
// byte above 127 is still written as a character reference.
TEST(SpiritComponentTest, ControlCharactersThatXmlForbidsAreWrittenAsQuestionMarks)
{
    const struct
    {
        std::string sText;
        const char* pWritten;
    } cases[] = {
        {std::string("a\x01" "b"), "a?b"},
        {std::string("a\x00" "b", 3), "a?b"},
        {"\x08\x0b\x0c\x0e\x1f", "?????"},
        {"tab\tend", "tab\tend"},
        {"del\x7f" "caf\xe9", "del\x7f" "caf&#233;"},
    };
    for (const auto& c : cases)
    {
        // Labels every failure in this iteration with the text expected to be written.
        SCOPED_TRACE(c.pWritten);
        TempFolder folder;
        // The same suffix goes into every text field: the component name, the file set name, the
        // file name, the file type, the logical name and the extension value. Each field's writer
        // must therefore replace the bytes.
        SpiritCxf cxf("core" + c.sText, "");
        cxf.AddView(SpiritView("HDL"));
        SpiritFileSet fileSet("set" + c.sText);
        // A type with this suffix matches no known type, so it is written as userFileType, as the
        // expected line below shows.
        fileSet.AddFile(SpiritFileDescriptor("file" + c.sText, "type" + c.sText, "lib" + c.sText));
        fileSet.AddVendorExtension("note", "value" + c.sText);
        ASSERT_TRUE(cxf.AddFileSet(fileSet, "HDL"));
        const wxString path = folder.File("control.cxf");
        ASSERT_TRUE(cxf.Write(WxToLatin1(path)));
        const std::string sText = ReadBytes(path);
        const std::string sWritten = c.pWritten;
        for (const std::string& sLine :
             {"<name>core" + sWritten + "</name>\n", "<fileSet fileSetId=\"set" + sWritten + "\">\n",
              "<name>file" + sWritten + "</name>\n", "<userFileType>type" + sWritten + "</userFileType>\n",
              "<logicalName>lib" + sWritten + "</logicalName>\n", "<note>value" + sWritten + "</note>\n"})
            EXPECT_NE(sText.find(sLine), std::string::npos) << sLine;
        EXPECT_TRUE(XmlLintAccepts(path));
    }
}

// AddFileSet refuses three things: a view that does not exist, a set name already used anywhere in
// the component, and a name the target view already refers to. A refused add leaves both the sets
// and the view's references unchanged.
TEST(SpiritComponentTest, AddFileSetNeedsAnExistingViewAndANewName)
{
    SpiritCxf cxf("C", "");
    cxf.AddView(SpiritView("HDL"));
    // A second view of the same name is refused.
    EXPECT_FALSE(cxf.AddView(SpiritView("HDL")));
    EXPECT_FALSE(cxf.AddFileSet(SpiritFileSet("S"), "NoSuchView"));
    EXPECT_EQ(cxf.FindFileSet("S"), cxf.FileSetsEnd());
    // The failed add left no reference either: the begin and end iterators of HDL's references are
    // equal.
    EXPECT_EQ(cxf.FindView("HDL")->FileSetRefsBegin(), cxf.FindView("HDL")->FileSetRefsEnd());

    EXPECT_TRUE(cxf.AddFileSet(SpiritFileSet("S"), "HDL"));
    EXPECT_FALSE(cxf.AddFileSet(SpiritFileSet("S"), "HDL"));
    cxf.AddView(SpiritView("OTHER"));
    // The name "S" is refused in another view as well, so set names are unique across the whole
    // component, not just within one view.
    EXPECT_FALSE(cxf.AddFileSet(SpiritFileSet("S"), "OTHER"));
    // The iterator difference counts the sets: only the first "S" was kept.
    EXPECT_EQ(cxf.FileSetsEnd() - cxf.FileSetsBegin(), 1);

    // A view that already refers to the name refuses it, and nothing is added.
    cxf.FindView("OTHER")->AddFileSetRef("T");
    EXPECT_FALSE(cxf.AddFileSet(SpiritFileSet("T"), "OTHER"));
    EXPECT_EQ(cxf.FindFileSet("T"), cxf.FileSetsEnd());
}

// A new descriptor is refused when its name and type equal those of one already present, where a
// new VHDLPackage also counts as equal to a present VHDLSource. Names and types are compared with
// case, so "A.v" and "vhdlSource" are new.
TEST(SpiritFileSetTest, RefusesADescriptorEqualToOnePresent)
{
    struct Case
    {
        const char* pPresentName;
        const char* pPresentType;
        const char* pNewName;
        const char* pNewType;
        bool bAdded;
    };
    const Case cases[] = {
        {"a.vhd", "VHDLSource", "a.vhd", "VHDLSource", false},
        {"a.vhd", "VHDLSource", "a.vhd", "VHDLPackage", false}, // a package counts as source
        {"a.vhd", "VHDLPackage", "a.vhd", "VHDLSource", true},  // but not the other way round
        {"a.vhd", "VHDLPackage", "a.vhd", "VHDLPackage", true},
        {"a.vhd", "VHDLSource", "b.vhd", "VHDLSource", true},
        {"a.vhd", "VHDLSource", "a.vhd", "vhdlSource", true},
        {"a.v", "verilogSource", "A.v", "verilogSource", true},
    };
    for (const Case& c : cases)
    {
        SpiritFileSet fileSet("S");
        ASSERT_TRUE(fileSet.AddFile(SpiritFileDescriptor(c.pPresentName, c.pPresentType, "")));
        EXPECT_EQ(fileSet.AddFile(SpiritFileDescriptor(c.pNewName, c.pNewType, "")), c.bAdded)
            << c.pPresentName << " " << c.pPresentType << " then " << c.pNewName << " " << c.pNewType;
        // The set holds two files after an accepted add and one after a refused add.
        EXPECT_EQ(fileSet.FilesEnd() - fileSet.FilesBegin(), c.bAdded ? 2 : 1);
    }
}

// The descriptor starts with type "old" so each case shows that SetFileType replaced it.
// VHDLPackage maps to VHDLSource yet still counts as a user type, and SDC and the empty type are
// user types that map to themselves.
TEST(SpiritFileDescriptorTest, FileTypes)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"VHDLSource", "VHDLSource", false},
        {"VHDLPackage", "VHDLSource", true},
        {"verilogSource", "verilogSource", false},
        {"SDC", "SDC", true},
        {"", "", true},
    };
    for (const auto& [pType, pMapped, bUser] : cases)
    {
        SpiritFileDescriptor file("f", "old", "");
        file.SetFileType(pType);
        EXPECT_EQ(file.GetMappedFileType(), pMapped) << pType;
        EXPECT_EQ(file.IsUserFileType(), bUser) << pType;
    }
}

// Lists the extensions as "name=value" in iteration order, so comparing with a vector checks both
// the contents and the order.
std::vector<std::string> ExtensionNames(const SpiritBase& element)
{
    std::vector<std::string> names;
    for (auto e = element.VendorExtensionsBegin(); e != element.VendorExtensionsEnd(); ++e)
        names.push_back(e->GetName() + "=" + e->GetValue());
    return names;
}

// Adding under a name already present replaces the value and moves the entry to the end: a=1, b=2,
// then a=3 gives b=2, a=3. An empty name is refused both by add and by remove.
TEST(SpiritVendorExtensionTest, AddingUnderAPresentNameReplacesAndMovesToTheEnd)
{
    SpiritView view("V");
    EXPECT_TRUE(view.AddVendorExtension("a", "1"));
    EXPECT_TRUE(view.AddVendorExtension("b", "2"));
    EXPECT_TRUE(view.AddVendorExtension("a", "3"));
    EXPECT_FALSE(view.AddVendorExtension("", "4"));
    EXPECT_EQ(ExtensionNames(view), (std::vector<std::string>{"b=2", "a=3"}));

    EXPECT_FALSE(view.RemoveVendorExtension(""));
    EXPECT_FALSE(view.RemoveVendorExtension("c"));
    EXPECT_TRUE(view.RemoveVendorExtension("b"));
    EXPECT_EQ(ExtensionNames(view), (std::vector<std::string>{"a=3"}));
    view.ClearVendorExtensions();
    EXPECT_TRUE(ExtensionNames(view).empty());
}

// AddChild keeps the same rules through both of its overloads. Matches compares the name with
// case, so "p" matches and "P" does not.
TEST(SpiritVendorExtensionTest, ChildrenFollowTheSameRules)
{
    SpiritVendorExtension parent("p", "");
    EXPECT_TRUE(parent.AddChild("x", "1"));
    EXPECT_TRUE(parent.AddChild("y", "2"));
    EXPECT_TRUE(parent.AddChild(SpiritVendorExtension("x", "3")));
    EXPECT_FALSE(parent.AddChild("", "4"));
    std::vector<std::string> children;
    for (auto c = parent.ChildrenBegin(); c != parent.ChildrenEnd(); ++c)
        children.push_back(c->GetName() + "=" + c->GetValue());
    EXPECT_EQ(children, (std::vector<std::string>{"y=2", "x=3"}));
    EXPECT_FALSE(parent.RemoveChild(""));
    EXPECT_FALSE(parent.RemoveChild("z"));
    EXPECT_TRUE(parent.RemoveChild("y"));
    EXPECT_TRUE(parent.Matches("p"));
    EXPECT_FALSE(parent.Matches("P"));
}

// A name is taken only when it is an XML name without a colon: a letter or underscore first, then
// letters, digits, dots, dashes or underscores. Bytes above 127 and control bytes are refused, and
// all three ways of adding are checked.
TEST(SpiritVendorExtensionTest, OnlyXmlNamesAreTaken)
{
    const struct
    {
        std::string sName;
        bool bTaken;
    } cases[] = {
        {"isIncludeFile", true}, {"_x", true}, {"a.b-c_9", true}, {"Z", true},
        {"", false}, {"9a", false}, {"-a", false}, {".a", false}, {"a b", false}, {"a<b", false}, {"a&b", false},
        {"ns:tag", false}, {"caf\xe9", false}, {"a\x01", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.sName);
        SpiritView view("V");
        EXPECT_EQ(view.AddVendorExtension(c.sName, "1"), c.bTaken);
        // A refused name adds nothing, and a taken one adds exactly one entry.
        EXPECT_EQ(ExtensionNames(view).size(), c.bTaken ? 1u : 0u);
        SpiritVendorExtension parent("p", "");
        EXPECT_EQ(parent.AddChild(c.sName, "1"), c.bTaken);
        // Runs after the name-and-value add, so a taken name replaces that entry and still returns
        // true.
        EXPECT_EQ(view.AddVendorExtension(SpiritVendorExtension(c.sName, "2")), c.bTaken);
    }
}

// A reference is added once and removed once; each second try returns false. == compares names,
// with another view or set or with a plain string.
TEST(SpiritViewTest, FileSetReferencesAndComparisons)
{
    SpiritView view("HDL");
    EXPECT_TRUE(view.AddFileSetRef("A"));
    EXPECT_FALSE(view.AddFileSetRef("A"));
    EXPECT_TRUE(view.RemoveFileSetRef("A"));
    EXPECT_FALSE(view.RemoveFileSetRef("A"));
    EXPECT_TRUE(view == SpiritView("HDL"));
    EXPECT_TRUE(view == std::string("HDL"));
    EXPECT_FALSE(view == SpiritView("OTHER"));
    EXPECT_TRUE(SpiritFileSet("S") == SpiritFileSet("S"));
    EXPECT_FALSE(SpiritFileSet("S") == std::string("T"));
}

// The name is what follows the last slash or backslash, whichever comes later; without a separator
// the whole text is kept, and "dir/" gives an empty name.
TEST(SpiritComponentTest, FileNameOfPath)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a/b/c.vhd", "c.vhd"}, {"a\\b\\c.vhd", "c.vhd"}, {"a\\b/c", "c"}, {"a/b\\c", "c"},
        {"plain", "plain"},     {"", ""},                 {"dir/", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpiritComponent::GetFileNameOfPath(c.first), c.second) << c.first;
}

} // namespace
