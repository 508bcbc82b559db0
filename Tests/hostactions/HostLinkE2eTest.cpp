// A generator run and a validator run of the built program whose host cannot be reached (or
// whose -url has no value), or fails a call on the way (through a proxy that misbehaves on a
// chosen call): each ends within its bound with status 3, one line on stderr naming the URL
// and the cause, nothing on standard output, nothing read from standard input, and the work
// folder untouched. A well-behaved host sees the calls it always saw.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "HostTestSupport.h"
#include "framework/ExitStatus.h"
#include "framework/Latin1.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"
#include "tgi/RawHttpResponder.h"
#include "tgi/TgiHostLink.h"
#include "tgi/TgiMisbehavingProxy.h"
#include "tgi/TgiTestHost.h"

namespace
{
using std::chrono::milliseconds;
using std::chrono::seconds;

// What a start of the program may add to a bound on a loaded machine.
constexpr milliseconds kStartSlack = seconds(15);

std::string SecondsText(milliseconds bound)
{
    return std::to_string(bound.count() / 1000) + " s";
}

struct UnreachableCase
{
    const char* pWhat;
    std::function<std::string()> mUrl;
    milliseconds mBound; // what the host may cost the run
    std::string msCause;
};

TEST(HostLinkRun, AHostThatCannotBeReachedEndsTheRunWithStatus3AndWritesNothing)
{
    const TgiWaitBounds bounds;
    const UnreachableCase cases[] = {
        {"nothing listens", [] { return ClosedPortUrl() + "/"; }, milliseconds(0), "Connection refused."},
        {"a silent host", nullptr, bounds.mInit, "no answer within " + SecondsText(bounds.mInit) + "."},
        {"a URL without a host", [] { return std::string("http://:8080/"); }, milliseconds(0),
         "-url must be an http://host[:port]/ address (the host is missing)."},
        {"a file path", [] { return std::string("/tmp/x"); }, milliseconds(0),
         "-url must be an http://host[:port]/ address."},
    };
    for (const char* pProgram : {"TamselGenerator", "TamselValidator"})
        for (const UnreachableCase& c : cases)
        {
            SCOPED_TRACE(std::string(pProgram) + ", " + c.pWhat);
            RawHttpResponder silent(std::vector<RawReply>{{"", RawDelivery::kSilent}});
            const std::string sUrl = c.mUrl ? c.mUrl() : silent.Url() + "/";
            TempFolder folder;
            const std::string sWork = WxToLatin1(folder.File("work"));
            const ProgramRun run =
                RunProgram({BuiltProgram(pProgram), "-url", sUrl, "-UniqueName", "d_core_0_", "-WorkDirectory", sWork + "/"});

            EXPECT_EQ(kExitHostFailure, run.miStatus);
            EXPECT_LE(run.mElapsed, c.mBound + kStartSlack);
            EXPECT_EQ("TGI Host: Cannot reach the TGI host \"" + sUrl + "\": " + c.msCause + "\n", run.msErr);
            EXPECT_EQ("", run.msOut);
            EXPECT_FALSE(wxDirExists(Latin1ToWx(sWork))); // not even a folder
            EXPECT_EQ(silent.Requests().size(), c.mUrl ? 0u : 1u); // init, once
        }
}

TEST(HostLinkRun, AUrlWithoutAValueEndsTheRunWithStatus3AndWritesNothing)
{
    // An empty value, and a value left out (the next argument is a key: values never begin with "-").
    const std::vector<std::string> urlArguments[] = {{"-url", ""}, {"-url"}};
    for (const char* pProgram : {"TamselGenerator", "TamselValidator"})
        for (const std::vector<std::string>& url : urlArguments)
        {
            SCOPED_TRACE(std::string(pProgram) + ", " + std::to_string(url.size()) + " argument(s)");
            TempFolder folder;
            const std::string sWork = WxToLatin1(folder.File("work"));
            std::vector<std::string> args = {BuiltProgram(pProgram)};
            args.insert(args.end(), url.begin(), url.end());
            args.insert(args.end(), {"-UniqueName", "d_core_0_", "-WorkDirectory", sWork + "/"});
            const ProgramRun run = RunProgram(args);

            EXPECT_EQ(kExitHostFailure, run.miStatus);
            EXPECT_EQ("TGI Host: Cannot reach the TGI host \"\": -url must be an http://host[:port]/ address (it has "
                      "no value).\n",
                      run.msErr);
            EXPECT_EQ("", run.msOut);
            EXPECT_FALSE(wxDirExists(Latin1ToWx(sWork)));
        }
}

// The design of the failure runs: a few parameters and a Lumisk subsystem instance, so that a
// generator run makes every kind of call.
TgiTestDesign FailureDesign()
{
    TgiTestDesign design;
    design.mParameters = {{"APB_DWIDTH", "16"}, {"TMSCODE", "HALT\n"}, {"CFG_AV0", "1"}};
    design.mSubsystems = {{design.msComponentId, "lumisk_0", {"maker", "lib", "LUMISK", "2.0"}}};
    return design;
}

std::vector<std::string> RunArguments(const char* pProgram, const std::string& sUrl, const std::string& sWork,
                                      const char* pInstance = "MyInstance")
{
    return {BuiltProgram(pProgram), "-url", sUrl, "-DesignName", "MyDesign", "-InstanceName", pInstance,
            "-UniqueName", "d_core_0_", "-WorkDirectory", sWork + "/", "-HDL", "VHDL"};
}

// A good earlier generation, made once, that every failure run starts from.
const std::string& EarlierGeneration()
{
    static TempFolder folder;
    static std::string sWork;
    if (sWork.empty())
    {
        // Other values than the failure runs', so that any file they rewrite differs.
        TgiTestDesign design = FailureDesign();
        design.mParameters = {{"APB_DWIDTH", "32"}, {"TMSCODE", "NOP\nHALT\n"}, {"CFG_AV0", "2"}};
        TgiTestHost host(design);
        sWork = WxToLatin1(folder.File("work"));
        const ProgramRun run = RunProgram(RunArguments("TamselGenerator", host.Url() + "/", sWork));
        EXPECT_EQ(kExitDone, run.miStatus) << run.msErr;
    }
    return sWork;
}

std::function<std::string(const std::string&)> Replace(const std::string& sFrom, const std::string& sTo)
{
    return [sFrom, sTo](const std::string& sAnswer) { return TgiMisbehavingProxy::ReplaceInBody(sAnswer, sFrom, sTo); };
}

constexpr auto Then = &TgiMisbehavingProxy::Then;

// The n-th answer to sCall changed by the edit (unchanged when null), its last nLate bytes
// in a later write.
TgiProxyPlan Edited(const char* pCall, int nOccurrence, std::function<std::string(const std::string&)> edit,
                    size_t nLate = 0)
{
    TgiProxyPlan plan{pCall, TgiMisbehaviour::kEdited, false, nOccurrence, std::move(edit)};
    plan.mnLateBytes = nLate;
    return plan;
}

// The line ends (after the host's address) of a call whose answer the reader refused.
std::string NotSoap(const std::string& sCall)
{
    return "\": " + sCall + ": the answer is not a SOAP answer.";
}

// The line end of a call whose answer holds a character that XML 1.0 cannot carry.
std::string Uncarried(const std::string& sCall, const char* pCode)
{
    return "\" answered " + sCall + ": it holds the character " + pCode + ", which XML 1.0 cannot carry.";
}

std::string NotItsAnswer(const std::string& sCall)
{
    return "\": " + sCall + ": the answer is not an answer to " + sCall + ".";
}

struct FailureCase
{
    const char* pWhat;
    TgiProxyPlan mPlan;
    const char* pInstance;
    std::string msLine;        // after "TGI Host: " and the host's address; "" for a run that succeeds
    bool mbGeneratorOnly;      // a call that only a generator run makes
};

const std::vector<FailureCase>& FailureCases()
{
    using M = TgiMisbehaviour;
    static const std::vector<FailureCase> cases = {
        {"every call after init refused", {"*", M::kFault, true}, "MyInstance",
         "\" refused getComponentInstanceID: refused by the proxy. 5 further calls failed.", false},
        {"init answered by a web server", {"init", M::kErrorPage}, "MyInstance", "\": HTTP 501 Not Implemented.", false},
        {"init answered with HTTP 500", {"init", M::kHttp500}, "MyInstance", "\": HTTP 500 Internal Server Error.", false},
        {"one value refused", {"getValue", M::kFault}, "MyInstance", "\" refused getValue: refused by the proxy.", false},
        {"a value cut short", {"getValue", M::kCut}, "MyInstance", "\": getValue: the answer was cut short.", false},
        {"a value reset", {"getValue", M::kReset}, "MyInstance",
         "\": getValue: the connection broke (Connection reset by peer).", false},
        {"an oversized value", {"getValue", M::kOversized}, "MyInstance", "\": getValue: the answer is larger than 16 MiB.", false},
        {"garbage for the ids", {"getComponentModelParameterIDs", M::kGarbage}, "MyInstance",
         NotSoap("getComponentModelParameterIDs"), false},
        {"an empty 200 for a name", {"getValueAttribute", M::kEmpty200}, "MyInstance",
         NotSoap("getValueAttribute"), false},
        {"a redirect for the VLNV", {"getComponentInstanceVLNV", M::kRedirect}, "MyInstance",
         "\": getComponentInstanceVLNV: HTTP 307 Temporary Redirect.", false},
        {"a broken chunk for the component", {"getComponentInstanceComponentID", M::kBrokenChunk}, "MyInstance",
         NotSoap("getComponentInstanceComponentID"), false},
        {"an unknown instance", {"none"}, "Nobody",
         "\" refused getComponentInstanceID: it knows no instance \"Nobody\" in the design \"MyDesign\". 2 further calls failed.", false},
        {"an unknown instance whose name holds a line feed and a C1 control", {"none"}, "No\nbody\x85",
         "\" refused getComponentInstanceID: it knows no instance \"No?body?\" in the design \"MyDesign\". 2 further calls failed.", false},
        {"no subsystem extension", {"nrvTGIExtGetSubsystemInstanceIds", M::kFault}, "MyInstance", "", true},
        {"a value whose line end comes late", Edited("getValue", 1, nullptr, 2), "MyInstance", "", false},
        {"the ids a byte at a time", {"getComponentModelParameterIDs", M::kTrickle}, "MyInstance", "", false},
        {"the component file's answer a byte at a time", {"nrvTGIExtaddFile", M::kTrickle}, "MyInstance", "", true},
        {"a NUL referenced in the program", Edited("getValue", 2, Replace("<value>HALT", "<value>HA&#0;LT")), "MyInstance",
         Uncarried("getValue for \"p1\"", "0x00"), false},
        {"a form feed referenced in the program", Edited("getValue", 2, Replace("<value>HALT", "<value>HA&#xC;LT")),
         "MyInstance", Uncarried("getValue for \"p1\"", "0x0C"), false},
        {"a control character referenced in the parameter ids", Edited("getComponentModelParameterIDs", 1, Replace("p1</item>", "p&#1;</item>")),
         "MyInstance", Uncarried("getComponentModelParameterIDs for \"comp-core\"", "0x01"), false},
        {"an instance name holding a control character", {"none"}, "My\x01Instance",
         "\" was not sent getComponentInstanceID for \"MyDesign\": its instanceName holds the character 0x01, which XML 1.0 "
         "cannot carry. 2 further calls failed.", false},
        {"an undefined entity in a value", Edited("getValue", 1, Replace("<value>16", "<value>16&bogus;")), "MyInstance",
         NotSoap("getValue"), false},
        {"a raw control character in a value", Edited("getValue", 1, Replace("<value>16", "<value>16\x01")), "MyInstance",
         Uncarried("getValue for \"p0\"", "0x01"), false},
        {"a damaged tag of a name", Edited("getValueAttribute", 1, Replace("<value>APB_DWIDTH", "<valu6>APB_DWIDTH")),
         "MyInstance", NotSoap("getValueAttribute"), false},
        {"a damaged parameter id list", Edited("getComponentModelParameterIDs", 1, Replace("</item>", "</iem>")),
         "MyInstance", NotSoap("getComponentModelParameterIDs"), false},
        {"a damaged instance id", Edited("getComponentInstanceID", 1, Replace("</componentInstanceID>", "</componentInstanceD>")),
         "MyInstance", NotSoap("getComponentInstanceID"), false},
        {"a length that ends inside a value", Edited("getValue", 1, [](const std::string& sAnswer) {
             const size_t nBody = sAnswer.find("\r\n\r\n") + 4;
             const size_t nEnd = sAnswer.find("<value>1") + 8;
             return TgiMisbehavingProxy::WithBody(sAnswer, sAnswer.substr(nBody, nEnd - nBody)) + sAnswer.substr(nEnd);
         }), "MyInstance", NotSoap("getValue"), false},
        {"a value in a foreign namespace", Edited("getValue", 1, Replace("xmlns:ns2=\"urn:spirit:tgi\"", "xmlns:ns2=\"urn:not:tgi\"")),
         "MyInstance", NotItsAnswer("getValue"), false},
        {"a value in a SOAP 1.2 envelope", Edited("getValue", 1, Replace("http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/2003/05/soap-envelope")),
         "MyInstance", NotItsAnswer("getValue"), false},
        {"text between the parameter ids", Edited("getComponentModelParameterIDs", 1, Replace("</item><item>", "</item>junk<item>")),
         "MyInstance", NotItsAnswer("getComponentModelParameterIDs"), false},
        {"text before the first parameter id", Edited("getComponentModelParameterIDs", 1, Replace("<item>", "junk<item>")),
         "MyInstance", NotItsAnswer("getComponentModelParameterIDs"), false},
        {"an element in a parameter id", Edited("getComponentModelParameterIDs", 1, Replace("<item>p0</item>", "<item><x>p0</x></item>")),
         "MyInstance", NotItsAnswer("getComponentModelParameterIDs"), false},
        {"a nil parameter id with text", Edited("getComponentModelParameterIDs", 1, Replace("<item>p0", "<item xsi:nil=\"true\">p0")),
         "MyInstance", NotItsAnswer("getComponentModelParameterIDs"), false},
        {"fewer parameter ids than declared", Edited("getComponentModelParameterIDs", 1, Replace("xsd:string[3]", "xsd:string[2]")),
         "MyInstance", NotItsAnswer("getComponentModelParameterIDs"), false},
        {"two parameter ids in one position", Edited("getComponentModelParameterIDs", 1, Replace("<item>p1", "<item SOAP-ENC:position=\"[0]\">p1")),
         "MyInstance", NotItsAnswer("getComponentModelParameterIDs"), false},
        {"a parameter id by reference to an element", Edited("getComponentModelParameterIDs", 1, Then(Replace("<item>p0</item>", "<item href=\"#m\"/>"), Replace("</SOAP-ENV:Body>", "<multiRef id=\"m\">p<b/>0</multiRef></SOAP-ENV:Body>"))),
         "MyInstance", NotItsAnswer("getComponentModelParameterIDs"), false},
        {"an element in the program", Edited("getValue", 2, Replace("HALT", "HA<b/>LT")), "MyInstance",
         NotItsAnswer("getValue"), false},
        {"a second Body", Edited("getValue", 1, Replace("</SOAP-ENV:Body>", "</SOAP-ENV:Body><SOAP-ENV:Body/>")), "MyInstance",
         NotItsAnswer("getValue"), false},
        {"a root of one element with 1,001 attributes", Edited("getValue", 1, [](const std::string& sAnswer) {
             std::string sRoot = "<E";
             for (int i = 0; i <= 1000; ++i)
                 sRoot += " a" + std::to_string(i) + "=\"x\"";
             return TgiMisbehavingProxy::WithBody(sAnswer, sRoot + "/>");
         }), "MyInstance", NotSoap("getValue"), false},
        {"a prefix bound to the namespace of namespaces", Edited("getValue", 1, Replace("<value>", "<value xmlns:p=\"http://www.w3.org/2000/xmlns/\">")),
         "MyInstance", NotSoap("getValue"), false},
        {"a status line of HTTP/7.3", Edited("getValue", 1, [](const std::string& sAnswer) { return "HTTP/7.3" + sAnswer.substr(8); }),
         "MyInstance", NotSoap("getValue"), false},
        {"a transfer coding that only holds the word chunked", Edited("getValue", 1, [](const std::string& sAnswer) {
             // Chunks sent to the close under "xchunkedx", a coding that cannot be undone: not read.
             const size_t nLength = sAnswer.find("Content-Length: ");
             const size_t nBody = sAnswer.find("\r\n\r\n") + 4;
             char size[16];
             std::snprintf(size, sizeof(size), "%zx\r\n", sAnswer.size() - nBody);
             return sAnswer.substr(0, nLength) + "Transfer-Encoding: xchunkedx" +
                    sAnswer.substr(sAnswer.find("\r\n", nLength), nBody - sAnswer.find("\r\n", nLength)) + size +
                    sAnswer.substr(nBody) + "\r\n0\r\n\r\n";
         }), "MyInstance", "\": getValue: the answer's Transfer-Encoding \"xchunkedx\" cannot be read.", false},
    };
    return cases;
}

std::string ExpectedLine(const FailureCase& c, const std::string& sUrl)
{
    // A line that tells what the host did, or what it was not sent, names the host first; one
    // that tells why it could not be reached, after it.
    const bool bHostFirst = c.msLine.rfind("\" ", 0) == 0;
    return "TGI Host: " + std::string(bHostFirst ? "The TGI host \"" : "Cannot reach the TGI host \"") + sUrl + c.msLine + "\n";
}

// A failure case's run, in a copy of the earlier generation, through the proxy before the host.
struct FailureRun
{
    ProgramRun mRun;
    std::string msExpectedLine; // what the case's stderr line must be
    bool mbFolderKept;          // the copy is byte for byte as it was
    std::map<std::string, std::string> mFolder; // the copy after the run
    std::vector<std::string> mProxyCalls; // every call that reached the proxy
};

FailureRun RunFromEarlierGeneration(const char* pProgram, const FailureCase& c)
{
    TgiTestHost host(FailureDesign());
    TgiMisbehavingProxy proxy(host.Url(), c.mPlan);
    TempFolder folder;
    const std::string sWork = WxToLatin1(folder.File("work"));
    std::filesystem::copy(EarlierGeneration(), sWork, std::filesystem::copy_options::recursive);
    const auto before = FolderContents(sWork);
    FailureRun result;
    result.mRun = RunProgram(RunArguments(pProgram, proxy.Url(), sWork, c.pInstance));
    result.msExpectedLine = ExpectedLine(c, proxy.Url());
    result.mFolder = FolderContents(sWork);
    result.mbFolderKept = before == result.mFolder;
    result.mProxyCalls = proxy.Operations();
    return result;
}

TEST(HostLinkRun, AFailedHostCallEndsTheRunWithStatus3OneLineAndTheFolderUntouched)
{
    ASSERT_FALSE(FolderContents(EarlierGeneration()).empty());
    for (const char* pProgram : {"TamselGenerator", "TamselValidator"})
    {
        long nQuickFailureRssKiB = 0;
        for (const FailureCase& c : FailureCases())
        {
            if (c.mbGeneratorOnly && std::string(pProgram) != "TamselGenerator")
                continue;
            SCOPED_TRACE(std::string(pProgram) + ", " + c.pWhat);
            const FailureRun failure = RunFromEarlierGeneration(pProgram, c);
            const ProgramRun& run = failure.mRun;

            EXPECT_LE(run.mElapsed, kStartSlack);
            EXPECT_EQ("", run.msOut);
            if (c.msLine.empty())
            {
                EXPECT_EQ(kExitDone, run.miStatus);
                EXPECT_EQ("", run.msErr);
                continue;
            }
            EXPECT_EQ(kExitHostFailure, run.miStatus);
            EXPECT_EQ(failure.msExpectedLine, run.msErr);
            EXPECT_TRUE(failure.mbFolderKept);
            // A call that the run did not send never reached the host.
            const std::string sUnsent = "\" was not sent ";
            if (c.msLine.rfind(sUnsent, 0) == 0)
            {
                const std::string sCall = c.msLine.substr(sUnsent.size(), c.msLine.find(' ', sUnsent.size()) - sUnsent.size());
                EXPECT_EQ(0, std::count(failure.mProxyCalls.begin(), failure.mProxyCalls.end(), sCall)) << sCall;
            }
            // An answer without end costs a few times the answer cap at most, over what a run
            // that failed at once holds.
            if (nQuickFailureRssKiB == 0)
                nQuickFailureRssKiB = run.mnMaxRssKiB;
            EXPECT_LE(run.mnMaxRssKiB, nQuickFailureRssKiB + kPeakMemoryFactor * static_cast<long>(kTgiAnswerCap / 1024))
                << run.mnMaxRssKiB << " KiB, against " << nQuickFailureRssKiB << " KiB";
        }
    }
}

// Failures of the calls that only generation makes: the run ends with 3 and one line. The ACM
// table's calls come before the first file, so the earlier generation stays as it was; the
// component file is announced after the files it lists are written, so those stand.
TEST(HostLinkRun, AFailureDuringTheGenerationEndsTheRunWith3AndOneLine)
{
    using M = TgiMisbehaviour;
    const struct
    {
        FailureCase mCase;
        bool mbBeforeFirstFile;
    } cases[] = {
        {{"the subsystem list reset", {"nrvTGIExtGetSubsystemInstanceIds", M::kReset}, "MyInstance",
          "\": GetSubsystemInstanceIds: the connection broke (Connection reset by peer).", true},
         true},
        {{"a subsystem's name refused", {"getComponentInstanceName", M::kFault}, "MyInstance",
          "\" refused getComponentInstanceName: refused by the proxy.", true},
         true},
        {{"the component file refused", {"nrvTGIExtaddFile", M::kFault}, "MyInstance",
          "\" refused addFile: refused by the proxy.", true},
         false},
        {{"the component file answered by a web server", {"nrvTGIExtaddFile", M::kErrorPage}, "MyInstance",
          "\": addFile: HTTP 501 Not Implemented.", true},
         false},
    };
    for (const auto& [c, bBeforeFirstFile] : cases)
    {
        SCOPED_TRACE(c.pWhat);
        const FailureRun failure = RunFromEarlierGeneration("TamselGenerator", c);
        EXPECT_EQ(kExitHostFailure, failure.mRun.miStatus);
        EXPECT_EQ(failure.msExpectedLine, failure.mRun.msErr);
        EXPECT_EQ(bBeforeFirstFile, failure.mbFolderKept);
    }
}

// Single changes to the host's real answers before the first file, each drawn from a fixed
// seed: a run either is the clean run, byte for byte, or ends with 3 and one line, the work
// folder as it was.
TEST(HostLinkRun, AChangedAnswerGivesTheCleanRunOrEndsWith3AndOneLine)
{
    const std::vector<std::string> calls = {"init", "getComponentInstanceID", "getComponentInstanceVLNV",
                                            "getComponentModelParameterIDs", "getValueAttribute", "getValue",
                                            "nrvTGIExtGetSubsystemInstanceIds", "getComponentInstanceName"};
    const FailureRun clean = RunFromEarlierGeneration("TamselGenerator", {"clean", {"none"}, "MyInstance", "", true});
    ASSERT_EQ(kExitDone, clean.mRun.miStatus) << clean.mRun.msErr;
    for (unsigned nSeed = 7000; nSeed < 7024; ++nSeed)
    {
        SCOPED_TRACE("seed " + std::to_string(nSeed));
        const FailureRun run = RunFromEarlierGeneration(
            "TamselGenerator", {"changed", TgiMisbehavingProxy::SeededChange(nSeed, calls), "MyInstance", "", true});
        if (run.mRun.miStatus == kExitDone)
        {
            EXPECT_EQ(clean.mRun.msOut + clean.mRun.msErr, run.mRun.msOut + run.mRun.msErr);
            EXPECT_TRUE(clean.mFolder == run.mFolder);
            continue;
        }
        EXPECT_EQ(kExitHostFailure, run.mRun.miStatus);
        EXPECT_EQ(run.mRun.msErr.rfind("TGI Host: ", 0), 0u) << run.mRun.msErr;
        EXPECT_EQ(run.mRun.msErr.find('\n'), run.mRun.msErr.size() - 1) << run.mRun.msErr;
        EXPECT_TRUE(run.mbFolderKept);
    }
}

// A program sent with CR LF or lone-CR line ends, in its text or in CDATA, gives the run that
// the program with line feeds gives, file by file.
TEST(HostLinkRun, AProgramsLineEndsAreReadAsXmlReadsThem)
{
    TgiTestDesign design = FailureDesign();
    design.mParameters[1].second = "// boot\nNOP\nHALT\n";
    struct Generation
    {
        ProgramRun mRun;
        std::map<std::string, std::string> mFolder;
    };
    const auto generate = [&design](const TgiProxyPlan& plan) {
        TgiTestHost host(design);
        TgiMisbehavingProxy proxy(host.Url(), plan);
        TempFolder folder;
        const std::string sWork = WxToLatin1(folder.File("work"));
        Generation generation{RunProgram(RunArguments("TamselGenerator", proxy.Url(), sWork)), {}};
        generation.mFolder = FolderContents(sWork);
        return generation;
    };
    const Generation lineFeeds = generate({"none"});
    ASSERT_EQ(kExitDone, lineFeeds.mRun.miStatus) << lineFeeds.mRun.msErr;
    ASSERT_NE(lineFeeds.mFolder.size(), 0u);
    const std::function<std::string(const std::string&)> edits[] = {
        [](const std::string& sAnswer) { return TgiMisbehavingProxy::ReplaceAllInBody(sAnswer, "\n", "\r\n"); },
        [](const std::string& sAnswer) { return TgiMisbehavingProxy::ReplaceAllInBody(sAnswer, "\n", "\r"); },
        Replace("// boot\nNOP\nHALT\n", "<![CDATA[// boot\r\nNOP\r\nHALT\r\n]]>"),
    };
    for (const auto& edit : edits)
    {
        const Generation changed = generate(Edited("getValue", 2, edit));
        EXPECT_EQ(kExitDone, changed.mRun.miStatus);
        EXPECT_EQ(lineFeeds.mRun.msOut + lineFeeds.mRun.msErr, changed.mRun.msOut + changed.mRun.msErr);
        for (const auto& [sFile, sContent] : lineFeeds.mFolder)
        {
            const auto found = changed.mFolder.find(sFile);
            EXPECT_TRUE(found != changed.mFolder.end() && found->second == sContent) << sFile;
        }
        EXPECT_EQ(lineFeeds.mFolder.size(), changed.mFolder.size());
    }
}

// The peak memory of a generator run given one 15 MiB value, and of one given a 15 MiB
// program, above what the same run needs without it, in times that size; each run is a
// process of its own, so that its peak is its own.
TEST(HostLinkRun, A15MiBValueOrProgramCostsABoundedMultipleOfItsSize)
{
    constexpr size_t kSize = 15 * 1024 * 1024;
    const auto peakKiB = [](const TgiTestDesign& design) {
        TgiTestHost host(design);
        TempFolder folder;
        RunOptions options;
        options.mBound = seconds(240);
        const ProgramRun run = RunProgram(RunArguments("TamselGenerator", host.Url() + "/", WxToLatin1(folder.File("work"))), options);
        EXPECT_NE(run.miStatus, kRunTimedOut);
        EXPECT_EQ(run.msOut, "");
        return run.mnMaxRssKiB;
    };
    peakKiB(FailureDesign()); // the first program on a display holds more than those after it
    const long nWithoutKiB = peakKiB(FailureDesign());
    TgiTestDesign value = FailureDesign();
    value.mParameters[2].second = std::string(kSize, '7');
    // The longest program, 65,536 lines, each a NOP and a comment.
    TgiTestDesign program = FailureDesign();
    const std::string sLine = "NOP // " + std::string(kSize / 65536 - 8, 'c') + "\n";
    program.mParameters[1].second.clear();
    for (size_t i = 0; i < 65536; ++i)
        program.mParameters[1].second += sLine;
    // What the run holds of the value: as the answer's text, in single bytes, as text of four
    // bytes a character, and what the pages and generators make of it.
    const struct
    {
        const char* pWhat;
        const TgiTestDesign& mDesign;
        double mnMostFactor;
    } cases[] = {{"one value", value, 15}, {"a program", program, 28}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        const double factor = (peakKiB(c.mDesign) - nWithoutKiB) * 1024.0 / kSize;
        RecordProperty(std::string("PeakOverSize ") + c.pWhat, std::to_string(factor));
        std::printf("%s: %.2f times its size\n", c.pWhat, factor);
#ifdef __SANITIZE_ADDRESS__
        EXPECT_LT(factor, 3 * c.mnMostFactor); // the sanitized allocator holds freed blocks back
#else
        EXPECT_LT(factor, c.mnMostFactor);
#endif
    }
}

// n as a name of its own: "0" to "9", "a" to "z", "A" to "Z", then "10", ...
std::string Base62(size_t n)
{
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string sName;
    do
        sName.insert(sName.begin(), digits[n % 62]);
    while ((n /= 62) != 0);
    return sName;
}

// The units that unit(i) makes, one after the other, as many as fit in nRoom bytes.
std::string Units(size_t nRoom, const std::function<std::string(size_t)>& unit)
{
    std::string sOut;
    sOut.reserve(nRoom);
    for (size_t i = 0;; ++i)
    {
        const std::string sUnit = unit(i);
        if (sOut.size() + sUnit.size() > nRoom)
            return sOut;
        sOut += sUnit;
    }
}

// The body with sBefore inserted before the first sAt.
std::string Inserted(std::string sBody, const std::string& sAt, const std::string& sBefore)
{
    return sBody.insert(sBody.find(sAt), sBefore);
}

// Nesting just within the 10,000 levels that the reader takes.
constexpr size_t kHostileDepth = 9990;

// sOpen nLevels times, then sClose as often: elements nested nLevels deep.
std::string Nested(const std::string& sOpen, const std::string& sClose, size_t nLevels)
{
    std::string sNested;
    sNested.reserve(nLevels * (sOpen.size() + sClose.size()));
    for (size_t i = 0; i < nLevels; ++i)
        sNested += sOpen;
    for (size_t i = 0; i < nLevels; ++i)
        sNested += sClose;
    return sNested;
}

// The body with a Header whose one entry holds sContent.
std::string WithHeaderEntry(const std::string& sBody, const std::string& sContent)
{
    return Inserted(sBody, "<SOAP-ENV:Body", "<SOAP-ENV:Header><t:x xmlns:t=\"urn:t\">" + sContent + "</t:x></SOAP-ENV:Header>");
}

// An answer as large as the cap allows: one whose bulk is what the reader finds hardest, or
// the largest that a host could honestly give; the real answer's body given the shape's bulk,
// in nRoom bytes.
struct CapShape
{
    const char* pWhat;
    const char* pCall; // whose first answer it is
    std::function<std::string(const std::string& sBody, size_t nRoom)> mShape;
    std::string msFailure; // how the run's one line ends; "" for a run that succeeds
    // The host answers nothing after it, so that a run that took a long list is not kept
    // asking about each of its items: the next call ends the run.
    bool mbLastAnswer = false;
};

std::string TooLarge(const std::string& sCall)
{
    return sCall + ": the answer is too large to read within 4 times its size.";
}

// The peak memory of a generator run whose host gives one answer of 16 MiB, above the same
// run with the host's clean answer, in times the answer's size: taken or refused, at most
// kPeakMemoryFactor. Honest answers that large are taken; hostile ones are taken or refused
// for the bound. Each run is a process of its own.
TEST(HostLinkRun, A16MiBAnswerCostsAtMostFourTimesItsSize)
{
    const auto run = [](const TgiProxyPlan& plan) {
        TgiTestHost host(FailureDesign());
        TgiMisbehavingProxy proxy(host.Url(), plan);
        TempFolder folder;
        RunOptions options;
        options.mBound = seconds(120);
        ProgramRun result = RunProgram(RunArguments("TamselGenerator", proxy.Url(), WxToLatin1(folder.File("work"))), options);
        EXPECT_TRUE(plan.msCall == "none" || proxy.HasMisbehaved());
        EXPECT_EQ(result.msOut, "");
        return result;
    };
    run({"none"}); // the first program on a display holds more than those after it
    const ProgramRun clean = run({"none"});
    ASSERT_EQ(kExitDone, clean.miStatus) << clean.msErr;
    const auto beside = [](const std::function<std::string(size_t)>& unit) {
        return [unit](const std::string& sBody, size_t nRoom) { return Inserted(sBody, "</SOAP-ENV:Body>", Units(nRoom, unit)); };
    };
    const auto besideOne = [](const std::string& sOpen, const std::string& sClose) {
        return [sOpen, sClose](const std::string& sBody, size_t nRoom) {
            return Inserted(sBody, "</SOAP-ENV:Body>", sOpen + std::string(nRoom - sOpen.size() - sClose.size(), 't') + sClose);
        };
    };
    const CapShape shapes[] = {
        // Honest: taken.
        {"the longest list of ids of 16 characters", "getComponentModelParameterIDs", [](const std::string& sBody, size_t nRoom) {
             const std::string sItems = Units(nRoom - 20, [](size_t i) { return "<item>" + TgiNumberedId("p", i, 16) + "</item>"; });
             std::string sList = Inserted(sBody, "</parameterIDs>", sItems);
             TgiMisbehavingProxy::ReplaceFirst(sList, "xsd:string[3]", "xsd:string[" + std::to_string(3 + sItems.size() / 29) + "]");
             return sList;
         }, "getValueAttribute: the host closed the connection without answering.", true},
        {"one long comment", "getValue", besideOne("<!--", "-->"), ""},
        {"one long processing instruction", "getValue", besideOne("<?t ", "?>"), ""},
        {"one long attribute", "getValue", besideOne("<a id=\"a\" t=\"", "\"/>"), ""},
        // Hostile: taken, or refused for the bound.
        {"many ids", "getValue", beside([](size_t i) { return "<a id=\"" + Base62(i) + "\"/>"; }), ""},
        {"many items that the answer does not use", "getValue", [](const std::string& sBody, size_t nRoom) {
             return Inserted(sBody, "</SOAP-ENV:Body>", "<m id=\"m\">" + Units(nRoom - 20, [](size_t) { return "<i/>"; }) + "</m>");
         }, ""},
        {"many items in the answer's array", "getComponentModelParameterIDs", [](const std::string& sBody, size_t nRoom) {
             std::string sItems = Inserted(sBody, "</parameterIDs>", Units(nRoom - 20, [](size_t) { return "<i/>"; }));
             TgiMisbehavingProxy::ReplaceFirst(sItems, "xsd:string[3]", "xsd:string[]");
             return sItems;
         }, TooLarge("getComponentModelParameterIDs")},
        {"many items in the answer's array, then text", "getComponentModelParameterIDs", [](const std::string& sBody, size_t nRoom) {
             std::string sOpen = Inserted(sBody, "</parameterIDs>", Units(nRoom - 20, [](size_t) { return "<i/>"; }) + "x");
             TgiMisbehavingProxy::ReplaceFirst(sOpen, "xsd:string[3]", "xsd:string[]");
             return sOpen;
         }, NotItsAnswer("getComponentModelParameterIDs").substr(3)},
        {"items repeating one text by reference", "getComponentModelParameterIDs", [](const std::string& sBody, size_t nRoom) {
             const std::string sText = "<multiRef id=\"t\">" + std::string(1024 * 1024, 't') + "</multiRef>";
             std::string sItems = Inserted(sBody, "</parameterIDs>", Units(nRoom - sText.size() - 20, [](size_t) { return "<i href=\"#t\"/>"; }));
             TgiMisbehavingProxy::ReplaceFirst(sItems, "xsd:string[3]", "xsd:string[]");
             return Inserted(sItems, "</SOAP-ENV:Body>", sText);
         }, TooLarge("getComponentModelParameterIDs")},
        {"long ids", "getValue", beside([](size_t i) { return "<a id=\"" + Base62(i) + std::string(64 * 1024, 'i') + "\"/>"; }), ""},
        {"one id as long as the answer", "getValue", besideOne("<a id=\"", "\"/>"), ""},
        {"one namespace declaration as long as the answer", "getValue", besideOne("<a id=\"q\" xmlns:q=\"", "\"/>"), ""},
        {"deep nesting of long names", "getValue", [](const std::string& sBody, size_t nRoom) {
             const std::string sName(nRoom / kHostileDepth / 2 - 3, 'e');
             return WithHeaderEntry(sBody, Nested("<" + sName + ">", "</" + sName + ">", kHostileDepth));
         }, ""},
        {"deep nesting of text", "getValue", [](const std::string& sBody, size_t nRoom) {
             return WithHeaderEntry(sBody, Nested("<e>" + std::string(nRoom / kHostileDepth - 8, 't'), "</e>", kHostileDepth));
         }, ""},
        {"distinct names", "getValue", [](const std::string& sBody, size_t nRoom) {
             return WithHeaderEntry(sBody, Units(nRoom - 100, [](size_t i) { return "<n" + Base62(i) + "/>"; }));
         }, TooLarge("getValue")},
        {"namespace declarations in scope", "getValue", [](const std::string& sBody, size_t nRoom) {
             std::string sLevel = "<e";
             for (int i = 0; i < 999; ++i)
                 sLevel += " xmlns:p" + std::to_string(i) + "=\"u\"";
             sLevel += ">";
             return WithHeaderEntry(sBody, Nested(sLevel, "</e>", (nRoom - 100) / (sLevel.size() + 4)));
         }, TooLarge("getValue")},
    };
    for (const CapShape& shape : shapes)
    {
        SCOPED_TRACE(shape.pWhat);
        size_t nAnswerSize = 0;
        TgiProxyPlan plan{shape.pCall, TgiMisbehaviour::kEdited, shape.mbLastAnswer};
        plan.mEdit = [&shape, &nAnswerSize](const std::string& sAnswer) {
            if (sAnswer.find(std::string(shape.pCall) + "Response") == std::string::npos)
                return std::string(); // a later call's
            const size_t nBody = sAnswer.find("\r\n\r\n") + 4;
            const std::string sBody = shape.mShape(sAnswer.substr(nBody), kTgiAnswerCap - sAnswer.size() - 400);
            const std::string sLarge = TgiMisbehavingProxy::WithBody(sAnswer, sBody);
            nAnswerSize = sLarge.size();
            return sLarge;
        };
        const ProgramRun large = run(plan);
        if (shape.msFailure.empty())
        {
            EXPECT_EQ(kExitDone, large.miStatus) << large.msErr;
            EXPECT_EQ("", large.msErr);
        }
        else
        {
            EXPECT_EQ(kExitHostFailure, large.miStatus);
            EXPECT_EQ(shape.msFailure + "\n", large.msErr.substr(large.msErr.find("\": ") + 3)) << large.msErr;
        }
        EXPECT_LE(nAnswerSize, kTgiAnswerCap);
        EXPECT_GT(nAnswerSize, kTgiAnswerCap - 80 * 1024);
        const double factor = (large.mnMaxRssKiB - clean.mnMaxRssKiB) * 1024.0 / static_cast<double>(nAnswerSize);
        RecordProperty(std::string("PeakOverAnswerSize ") + shape.pWhat, std::to_string(factor));
        std::printf("%s: %.2f times the answer's size, in %.1f s\n", shape.pWhat, factor, large.mElapsed.count() / 1000.0);
#ifndef __SANITIZE_ADDRESS__
        // The sanitized build's allocator holds freed blocks back (up to 256 MiB), which its
        // peak counts; there the figure is only recorded.
        EXPECT_LE(factor, kPeakMemoryFactor);
#endif
    }
}

// A design whose core holds tens of thousands of parameters besides the configurator's own,
// their ids of 16 characters, as a large design's may: the validator reads every one and
// judges the configuration as without them.
TEST(HostLinkRun, ADesignWith31500FurtherParametersValidates)
{
    TgiTestDesign design = FailureDesign();
    design.msIdPrefix = "core_param_";
    design.mnIdLength = 16;
    for (size_t i = 0; i < 31500; ++i)
        design.mParameters.push_back({"FURTHER_" + std::to_string(i), std::to_string(i)});
    TgiTestHost host(design);
    TempFolder folder;
    RunOptions options;
    options.mBound = seconds(120);
    const ProgramRun run = RunProgram(RunArguments("TamselValidator", host.Url() + "/", WxToLatin1(folder.File("work"))), options);
    EXPECT_EQ(kExitDone, run.miStatus);
    EXPECT_EQ("", run.msErr);
    const std::vector<std::string> operations = host.Operations();
    EXPECT_EQ(31503, std::count(operations.begin(), operations.end(), "getValue"));
}

// A refused init ends the run there, with nothing more asked; a refused end is told in its
// line and leaves the run's status as it was.
TEST(HostLinkRun, ARefusedInitEndsTheRunThereAndARefusedEndIsTold)
{
    using M = TgiMisbehaviour;
    const FailureCase init{"init refused", {"init", M::kFault}, "MyInstance", "\" refused init: refused by the proxy.", false};
    const FailureCase end{"end refused", {"end", M::kFault}, "MyInstance", "\" refused end: refused by the proxy.", false};
    for (const char* pProgram : {"TamselGenerator", "TamselValidator"})
    {
        SCOPED_TRACE(pProgram);
        const FailureRun refusedInit = RunFromEarlierGeneration(pProgram, init);
        EXPECT_EQ(kExitHostFailure, refusedInit.mRun.miStatus);
        EXPECT_EQ(refusedInit.msExpectedLine, refusedInit.mRun.msErr);
        EXPECT_TRUE(refusedInit.mbFolderKept);
        EXPECT_EQ(std::vector<std::string>{"init"}, refusedInit.mProxyCalls);

        const FailureRun refusedEnd = RunFromEarlierGeneration(pProgram, end);
        EXPECT_EQ(0, refusedEnd.mRun.miStatus);
        EXPECT_EQ(refusedEnd.msExpectedLine, refusedEnd.mRun.msErr);
        ASSERT_FALSE(refusedEnd.mProxyCalls.empty());
        EXPECT_EQ("end", refusedEnd.mProxyCalls.back());
    }
}

// An instance of another component of the design (the Lumisk, a RAM block) ends the run
// with 3 and one line naming the instance and the design, before anything is written.
TEST(HostLinkRun, AnInstanceOfAnotherComponentEndsTheRunWithStatus3AndWritesNothing)
{
    for (const char* pProgram : {"TamselGenerator", "TamselValidator"})
        for (const std::string sInstance : {"lumisk_0", "ram_0"})
        {
            SCOPED_TRACE(std::string(pProgram) + ", " + sInstance);
            TgiTestHost host(DesignWithOtherComponents());
            TempFolder folder;
            const std::string sWork = WxToLatin1(folder.File("work"));
            const std::string sUrl = host.Url() + "/";
            const ProgramRun run = RunProgram(RunArguments(pProgram, sUrl, sWork, sInstance.c_str()));
            EXPECT_EQ(kExitHostFailure, run.miStatus);
            EXPECT_EQ("TGI Host: The instance \"" + sInstance + "\" in the design \"MyDesign\" on the TGI host \"" + sUrl +
                          "\" has none of the core's parameters.\n",
                      run.msErr);
            EXPECT_EQ("", run.msOut);
            EXPECT_FALSE(wxDirExists(Latin1ToWx(sWork)));
        }
}

TEST(HostLinkRun, AWellBehavedHostSeesTheCallsItAlwaysSaw)
{
    const std::vector<std::string> sRead = {"getComponentInstanceID", "getComponentInstanceComponentID",
                                            "getComponentModelParameterIDs",
                                            "getValueAttribute", "getValue", "getValueAttribute", "getValue",
                                            "getValueAttribute", "getValue"};
    std::vector<std::string> validator = {"init", "getComponentInstanceID", "getComponentInstanceVLNV"};
    validator.insert(validator.end(), sRead.begin(), sRead.end());
    validator.push_back("end");
    std::vector<std::string> generator(validator.begin(), validator.end() - 1);
    for (const char* pCall : {"getComponentInstanceID", "nrvTGIExtGetSubsystemInstanceIds", "getComponentInstanceName",
                              "getComponentInstanceVLNV", "getComponentModelParameterIDs", "getValueAttribute",
                              "getValue", "getValueAttribute", "getValue", "getValueAttribute", "getValue",
                              "nrvTGIExtaddFile", "end"})
        generator.push_back(pCall);
    for (const auto& expected : {std::make_pair("TamselGenerator", generator), std::make_pair("TamselValidator", validator)})
    {
        SCOPED_TRACE(expected.first);
        TgiTestHost host(FailureDesign());
        TempFolder folder;
        const ProgramRun run =
            RunProgram(RunArguments(expected.first, host.Url() + "/", WxToLatin1(folder.File("work"))));
        EXPECT_EQ(kExitDone, run.miStatus);
        EXPECT_EQ("", run.msErr);
        EXPECT_EQ(expected.second, host.Operations());
    }
}
} // namespace
