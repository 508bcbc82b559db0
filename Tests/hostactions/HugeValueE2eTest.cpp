// One huge value from the host, of each kind of parameter, and programs of the line shapes
// and of one long expression that cost the most a byte: a generator run ends as it did before
// values were bounded and tells the value in one line that quotes only its start, a validator
// run gives its verdict, and each peaks at no more than 30 times the value above the same run
// with a short value, within 30 s. The window, given a program that is one huge line, shows it
// on the Program page within the same bounds.
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ExitStatus.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"
#include "tgi/TgiTestHost.h"

namespace
{
constexpr size_t kHugeSize = 15 * 1024 * 1024;
// What the run may hold at its peak, in times the value, above the run with a short value.
constexpr double kMostPeakFactor = 30;
// What the run may take, well above what it needs (one to eight seconds; the sanitized build
// runs several times slower).
#ifdef __SANITIZE_ADDRESS__
constexpr std::chrono::seconds kMostTime(90);
#else
constexpr std::chrono::seconds kMostTime(30);
#endif

// The piece with each '@' replaced by its number in seven digits.
std::string Numbered(const std::string& sPiece, size_t nNumber)
{
    std::string sText;
    for (char c : sPiece)
    {
        if (c != '@')
        {
            sText += c;
            continue;
        }
        const std::string sDigits = std::to_string(nNumber);
        sText += std::string(sDigits.size() < 7 ? 7 - sDigits.size() : 0, '0') + sDigits;
    }
    return sText;
}

// The head, the numbered pieces one after another and the tail, as many pieces as fit in
// nSize bytes.
std::string Repeated(const std::string& sHead, const std::string& sPiece, const std::string& sTail,
                     size_t nSize = kHugeSize)
{
    std::string sText = sHead;
    sText.reserve(nSize);
    for (size_t n = 0;; ++n)
    {
        const std::string sNext = Numbered(sPiece, n);
        if (sText.size() + sNext.size() + sTail.size() > nSize)
            return sText + sTail;
        sText += sNext;
    }
}

// Runs the words (a program of the build, or a script and the program it starts) under a host
// whose instance holds the one value.
ProgramRun RunUnderHost(std::vector<std::string> words, const std::string& sName, const std::string& sValue,
                        const TempFolder& folder)
{
    TgiTestDesign design;
    design.mParameters = {{sName, sValue}};
    TgiTestHost host(design);
    RunOptions options;
    options.mBound = std::chrono::seconds(120);
    words.insert(words.end(), {"-url", host.Url(), "-DesignName", design.msDesignId, "-InstanceName",
                               design.msInstanceName, "-UniqueName", "d_core_0_", "-HDL", "VHDL", "-WorkDirectory",
                               WxToLatin1(folder.Path()) + "/out/"});
    return RunProgram(words, options);
}

ProgramRun RunWithValue(const char* pProgram, const std::string& sName, const std::string& sValue,
                        const TempFolder& folder)
{
    return RunUnderHost({BuiltProgram(pProgram)}, sName, sValue, folder);
}

// What the run held at its peak beyond the short run, in times the value.
double PeakFactor(const ProgramRun& run, const ProgramRun& shortRun, const std::string& sValue)
{
    return (run.mnMaxRssKiB - shortRun.mnMaxRssKiB) * 1024.0 / static_cast<double>(sValue.size());
}

struct HugeValueCase
{
    const char* pId;
    const char* pName;
    std::string msPiece;           // repeated to the huge value ('@': its number); number 0 alone, the short value
    int miStatus;                  // of the generator run with the huge value
    std::string msLine;            // its stderr
    bool mbInPackage;              // the parameter package holds the value whole
    std::string msHead = "";       // before the pieces, in the huge and the short value
    std::string msTail = "";       // after them
};

void PrintTo(const HugeValueCase& c, std::ostream* os)
{
    *os << c.pId;
}

std::vector<HugeValueCase> HugeValueCases()
{
    const std::string sStart(200, 'x');
    const std::string sInvalid = "Generation: written from an invalid configuration: ";
    return {
        {"Choice", "TESTBENCH", "x", kExitFailed,
         sInvalid + "TESTBENCH " + sStart + "... (15,728,640 characters in all) is not one of its choices.\n", true},
        {"Number", "ISRADDR", "1", kExitFailed,
         sInvalid + "ISRADDR " + std::string(200, '1') + "... (15,728,640 characters in all) is not a whole number.\n",
         true},
        {"UniqueStringWhichTheUniqueNameReplaces", "UNIQ_STRING", "u", kExitDone, "", false},
        {"NopLines", "TMSCODE", "NOP\n", kExitFailed, sInvalid + "the program needs 3932160 words; the store holds 256\n",
         false},
        {"CommentLines", "TMSCODE", "// a comment line\n", kExitDone, "", false},
        {"FaultyLines", "TMSCODE", "; not a line\n", kExitFailed,
         sInvalid + "the program has 1209895 assembly errors; line 1: Unexpected characters at end of line\n", false},
        {"DistinctLabels", "TMSCODE", "$L@\n", kExitDone, "", false},
        {"LabelsWithInstructions", "TMSCODE", "$L@ NOP\n", kExitFailed,
         sInvalid + "the program needs 1123474 words; the store holds 256\n", false},
        {"OneCharacterFaultyLines", "TMSCODE", "X\n", kExitFailed,
         sInvalid + "the program has 7864320 assembly errors; line 1: Unexpected characters at end of line\n", false},
        {"EmptyCommentLines", "TMSCODE", "//\n", kExitDone, "", false},
        // Names too long for the HDL tools, which all take short forms of the same beginning.
        {"LongLabelsThatBeginAlike", "TMSCODE", "$" + std::string(1100, 'b') + "@\n", kExitDone, "", false},
        // One long expression of one-character terms, the costliest a byte.
        {"ConditionOfNumbers", "TMSCODE", "+1", kExitDone, "", false, "#IF 1", "\nNOP\n#ENDIF\n"},
        {"SumOfNumbers", "TMSCODE", "+1", kExitFailed, sInvalid + "Code uses larger data.\n", false, "LOAD 1"},
        {"SumOfSymbols", "TMSCODE", "+A", kExitFailed, sInvalid + "Code uses larger data.\n", false, "DEF A 1\nLOAD A"},
        {"DefinitionOfNumbers", "TMSCODE", "+1", kExitDone, "", false, "DEF A 1"},
        {"SumOfParenthesised", "TMSCODE", "+(1)", kExitFailed, sInvalid + "Code uses larger data.\n", false, "LOAD (1)"},
        {"SumOfLabels", "TMSCODE", "+$a", kExitDone, "", false, "$a NOP\nLOAD $a"},
        {"MixedOperators", "TMSCODE", "*1+1-1|1^1/1==1!=1", kExitDone, "", false, "LOAD 1"},
        {"NegatedAndNested", "TMSCODE", "+-((1))", kExitDone, "", false, "LOAD -((1))"},
        {"UndefinedSymbolAtTheEnd", "TMSCODE", "+1", kExitFailed,
         sInvalid + "the program has 1 assembly error; line 1: Symbol FOO not defined\n", false, "LOAD 1", "+FOO"},
    };
}

class HugeValueRun : public testing::TestWithParam<HugeValueCase>
{
};

TEST_P(HugeValueRun, IsToldInOneLineAndPeaksAtABoundedMultipleInTheGeneratorAndTheValidator)
{
    const HugeValueCase& c = GetParam();
    const std::string sValue = Repeated(c.msHead, c.msPiece, c.msTail);
    for (const char* pProgram : {"TamselGenerator", "TamselValidator"})
    {
        SCOPED_TRACE(pProgram);
        const bool bGenerator = std::string(pProgram) == "TamselGenerator";
        const ProgramRun shortRun =
            RunWithValue(pProgram, c.pName, c.msHead + Numbered(c.msPiece, 0) + c.msTail, TempFolder());
        const TempFolder folder;
        const ProgramRun run = RunWithValue(pProgram, c.pName, sValue, folder);
        if (bGenerator)
        {
            EXPECT_EQ(c.miStatus, run.miStatus);
            EXPECT_EQ(c.msLine, run.msErr);
        }
        else
        {
            // The validator's verdict alone: the configuration is valid when the generator's
            // run found nothing to tell.
            EXPECT_EQ(c.miStatus == kExitDone ? kExitDone : kExitFailed, run.miStatus);
            EXPECT_EQ("", run.msErr);
        }
        if (bGenerator && c.mbInPackage)
        {
            std::string sPackage;
            ASSERT_TRUE(ReadFileBytes(folder.File("out/coreparameters_tgi.vhd"), sPackage));
            EXPECT_NE(std::string::npos, sPackage.find(sValue)) << "the value is written whole";
        }
        EXPECT_LE(run.mElapsed, kMostTime);
        const double factor = PeakFactor(run, shortRun, sValue);
        RecordProperty(std::string(pProgram) + " peak factor", std::to_string(factor));
        RecordProperty(std::string(pProgram) + " ms", std::to_string(run.mElapsed.count()));
#ifndef __SANITIZE_ADDRESS__
        // The sanitized build's allocator holds freed blocks back (up to 256 MiB), which its
        // peak counts; there the figure is only recorded.
        EXPECT_LE(factor, kMostPeakFactor) << run.mnMaxRssKiB << " KiB, against " << shortRun.mnMaxRssKiB << " KiB";
#endif
    }
}

INSTANTIATE_TEST_SUITE_P(Values, HugeValueRun, testing::ValuesIn(HugeValueCases()),
                         [](const testing::TestParamInfo<HugeValueCase>& info) { return std::string(info.param.pId); });

// A program that is one line: its start, then numbered pieces up to mnSize bytes in all, then
// its end.
struct HugeLineCase
{
    const char* pId;
    std::string msStart;
    std::string msPiece; // '@': its number; number 0 alone, the short program
    std::string msEnd;
    size_t mnSize = kHugeSize;

    std::string HugeProgram() const
    {
        return Repeated(msStart, msPiece, msEnd, mnSize);
    }
    std::string ShortProgram() const { return msStart + Numbered(msPiece, 0) + msEnd; }
};

void PrintTo(const HugeLineCase& c, std::ostream* os)
{
    *os << c.pId;
}

std::vector<HugeLineCase> HugeLineCases()
{
    return {
        {"OneCommentLine", "//", " comment @", "\n"},
        {"OneLongExpression", "#IF 1", "+1", "\nNOP\n#ENDIF\n"},
        // Characters that the toolkit lays out as a line break or without width, or as boxes
        // wider than a cell, as a host may send them (XML takes no other C0 control). Each is
        // sent as a reference of five or six bytes ("&#xD;"), so that the program is as long
        // as its answer stays within the cap.
        {"OneCommentLineOfTextJoinedByCarriageReturns", "//", "ab\rcd", "\n", 8 << 20},
        {"OneCommentLineOfSoftHyphens", "//", "\xAD", "\n", 5 << 19},
        {"OneFaultyLineOfControlCharacters", "X", "\t\r\x7F\x80\x85\x9F", "\n", 5 << 19},
    };
}

class HugeLineWindow : public testing::TestWithParam<HugeLineCase>
{
};

// The window under the host turns to the Program page (Ctrl+Page Down from the Parameters page)
// once it shows, and is cancelled once the page's picture stands.
ProgramRun ShowProgramPage(const std::string& sProgram)
{
    return RunUnderHost({TAMSEL_CLOSE_SCRIPT, "--title", "^Configuring ", "--keys", "ctrl+Next", "--shown",
                         std::to_string(kMostTime.count()), BuiltProgram("Tamsel")},
                        "TMSCODE", sProgram, TempFolder());
}

TEST_P(HugeLineWindow, ShowsOnTheProgramPageAndPeaksAtABoundedMultiple)
{
    const HugeLineCase& c = GetParam();
    const std::string sProgram = c.HugeProgram();
    const ProgramRun shortRun = ShowProgramPage(c.ShortProgram());
    const ProgramRun run = ShowProgramPage(sProgram);
    for (const ProgramRun* pRun : {&shortRun, &run})
    {
        EXPECT_EQ("exit=" + std::to_string(kExitFailed) + "\n", pRun->msOut); // Cancel
        EXPECT_EQ("", pRun->msErr);
    }
    EXPECT_LE(run.mElapsed, kMostTime);
    const double factor = PeakFactor(run, shortRun, sProgram);
    RecordProperty("window peak factor", std::to_string(factor));
    RecordProperty("window ms", std::to_string(run.mElapsed.count()));
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LE(factor, kMostPeakFactor) << run.mnMaxRssKiB << " KiB, against " << shortRun.mnMaxRssKiB << " KiB";
#endif
}

INSTANTIATE_TEST_SUITE_P(Programs, HugeLineWindow, testing::ValuesIn(HugeLineCases()),
                         [](const testing::TestParamInfo<HugeLineCase>& info) { return std::string(info.param.pId); });
} // namespace
