// The memory-image step on an assembled program: the analysis recomputes the geometry from
// the parameters of the moment, and the files land on disk (or go) as the store asks.

#include "EncoderTestSupport.h"
#include "ImageTestSupport.h"
#include "support/TestSupport.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "tamsel/HexMaker.h"
#include "tamsel/MemoryImages.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

namespace {

// A program whose words differ from line to line.
std::string Program(int copies)
{
    std::string text = kEncodingPrologue;
    for (int i = 0; i < copies; ++i)
        for (const EncodingCase& c : EncodingCases())
            text += std::string(c.source) + "\n";
    return text;
}

std::vector<uint64_t> Words(const AnalysisRig& rig)
{
    std::vector<uint64_t> words;
    for (const std::string& word : HexTextWords(WxToLatin1(rig.mAnalysis.GetHexText())))
        words.push_back(HexDigitsValue(word));
    return words;
}

HostParameterLookup Lookup(const AnalysisRig& rig)
{
    return [&rig](const wxString& key) {
        const auto it = rig.mCommandLine.find(key);
        return it == rig.mCommandLine.end() ? wxString() : it->second;
    };
}

// Writes to disk as the generation run does, keeping what happened to each file.
class DiskWriter : public OutputFileWriter
{
public:
    void WriteOutputFile(const wxString& directory, const wxString& name, const wxString& text,
                         int flags) override
    {
        wxString error;
        mResults.push_back({name, WriteOrDeleteOutputFile(directory, name, text, error)});
        EXPECT_TRUE(error.empty()) << error << " (flags " << flags << ")";
    }
    void TellFileFailure(const wxString& name, bool, const wxString& reason) override
    {
        ADD_FAILURE() << name << ": " << reason;
    }
    std::vector<std::pair<wxString, OutputFileResult>> mResults;
};

} // namespace

TEST(MemoryImageStep, CutsTheAssembledWordsByTheCurrentGeometry)
{
    // 4 slots, 8 data and 8 address bits: 24-bit words in 3 columns; 512 instructions in
    // 256-word blocks: 2 block rows.
    AnalysisRig rig(4, 8, 8, 512);
    rig.mCommandLine = {{"Family", "QX"}, {"UniqueName", "U_"}, {"WorkDirectory", "w/"}};
    rig.mParameters.miINSMODE = kInsModeSoft;
    rig.mParameters.miTESTBENCH = 1;
    rig.Assemble(Program(8));
    const std::vector<uint64_t> words = Words(rig);
    ASSERT_GT(words.size(), 256u) << "the program reaches the second block row";

    RecordingWriter writer;
    ASSERT_TRUE(WriteMemoryImages(rig.mAnalysis, rig.mParameters, Lookup(rig), writer));
    ASSERT_EQ(writer.mFiles.size(), 6u + 2);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            std::string expected;
            for (size_t i = row * 256; i < (row + 1) * 256u; ++i)
                expected += i < words.size() ? BlockBits(words[i], column) : "000000000\n";
            const WrittenFile file = writer.File(wxString::Format("U_RAM_%i%i.mem", row, column));
            EXPECT_EQ(file.text, expected) << row << column;
            EXPECT_EQ(file.directory, "w/");
        }

    // The parameters changed since the assembly: the step follows them, not the last geometry.
    rig.mParameters.miINSMODE = kInsModeNvm;
    rig.mParameters.miTESTBENCH = 0;
    RecordingWriter nvm;
    ASSERT_TRUE(WriteMemoryImages(rig.mAnalysis, rig.mParameters, Lookup(rig), nvm));
    ASSERT_EQ(nvm.mFiles.size(), 2u);
    EXPECT_EQ(nvm.mFiles[0].name, "U_NVM.hex");
    EXPECT_EQ(nvm.mFiles[1].name, "U_Mem.c");
    EXPECT_EQ(nvm.mFiles[1].text.size(), words.size() * 12) << "one 32-bit line a word";
}

// The text did not change, the store's widths did: the images come from words packed for
// the new widths, as a fresh assembly under them packs them, whether or not a generation
// under the old widths made the texts in between.
TEST(MemoryImageStep, AfterAWidthChangeTheWordsArePackedForTheNewWidths)
{
    struct Geometry
    {
        int slots, dataBits, addrBits;
    };
    const struct
    {
        const char* title;
        Geometry before, after;
    } cases[] = {
        {"Data Bus Width", {4, 8, 8}, {4, 32, 8}},
        {"Number of APB Slots", {4, 8, 8}, {16, 8, 8}},
        {"APB Slot Size", {4, 16, 8}, {4, 16, 16}},
    };
    for (const auto& c : cases) {
        for (int insMode : {kInsModeSoft, kInsModeNvm}) {
            const auto images = [insMode](AnalysisRig& rig) {
                rig.mCommandLine = {{"UniqueName", "U_"}};
                rig.mParameters.miINSMODE = insMode;
                rig.mParameters.miTESTBENCH = 1;
                RecordingWriter writer;
                EXPECT_TRUE(WriteMemoryImages(rig.mAnalysis, rig.mParameters, Lookup(rig), writer));
                return writer.mFiles;
            };
            AnalysisRig fresh(c.after.slots, c.after.dataBits, c.after.addrBits, 512);
            fresh.Assemble(Program(2));
            const std::vector<WrittenFile> expected = images(fresh);

            for (bool generatedBefore : {false, true}) {
                const std::string title = std::string(c.title) + (generatedBefore ? ", generated before" : "");
                AnalysisRig changed(c.before.slots, c.before.dataBits, c.before.addrBits, 512);
                changed.Assemble(Program(2));
                if (generatedBefore)
                    images(changed);
                SelectGeometry(changed.mParameters, c.after.slots, c.after.dataBits, c.after.addrBits, 512);
                const std::vector<WrittenFile> files = images(changed);
                ASSERT_EQ(files.size(), expected.size()) << title;
                for (size_t i = 0; i < files.size(); ++i) {
                    EXPECT_EQ(files[i].name, expected[i].name) << title;
                    EXPECT_TRUE(files[i].text == expected[i].text) << title << " " << files[i].name;
                }
            }
        }
    }
}

TEST(MemoryImageStep, FilesWrittenThenDeletedWhenTheProgramEmpties)
{
    TempFolder folder;
    AnalysisRig rig(4, 8, 8, 256);
    rig.mCommandLine = {{"UniqueName", "core_"},
                        {"WorkDirectory", folder.File("out")}}; // no trailing '/', not there yet
    rig.mParameters.miINSMODE = kInsModeNvm;
    rig.mParameters.miTESTBENCH = 1;
    rig.Assemble(Program(1));

    DiskWriter writer;
    ASSERT_TRUE(WriteMemoryImages(rig.mAnalysis, rig.mParameters, Lookup(rig), writer));
    for (const char* name : {"core_NVM.hex", "core_NVM.mem", "core_Mem.c"}) {
        std::string bytes;
        EXPECT_TRUE(ReadFileBytes(folder.File("out/") + name, bytes)) << name;
        EXPECT_FALSE(bytes.empty()) << name;
    }

    rig.Assemble("");
    DiskWriter again;
    ASSERT_TRUE(WriteMemoryImages(rig.mAnalysis, rig.mParameters, Lookup(rig), again));
    ASSERT_EQ(again.mResults.size(), 3u);
    for (const auto& result : again.mResults) {
        EXPECT_EQ(result.second, OutputFileResult::Deleted) << result.first;
        EXPECT_FALSE(wxFileExists(folder.File("out/") + result.first)) << result.first;
    }
}
