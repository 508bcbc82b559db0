// The host's real answers, through a proxy that splits, slows or changes one of them: an
// answer is taken whole however its bytes come, only its first Content-Length bytes are its
// body, and only well-formed XML holding the call's own answer is read. Anything else loses
// the host, and the call gives its neutral answer.
#include <chrono>
#include <functional>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include "RawHttpResponder.h"
#include "TgiMisbehavingProxy.h"
#include "TgiTestHost.h"
#include "support/TestSupport.h"
#include "tgi/TgiclientGsoapImpl.h"

namespace
{
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using M = TgiMisbehaviour;

// Bounds that a good answer sent slowly stays well within.
const TgiWaitBounds kBounds{milliseconds(5000), milliseconds(5000), milliseconds(20000)};

TgiTestDesign Design()
{
    TgiTestDesign design;
    design.mParameters = {{"APB_DWIDTH", "16"}, {"TMSCODE", "NOP\nHALT\n"}};
    return design;
}

// What the calls that a run makes give, one line each, then the client's failure.
std::string Session(const std::string& sUrl)
{
    TgiclientGsoapImpl client(sUrl, kBounds);
    std::string sText = "instance " + client.getComponentInstanceID("MyDesign", "MyInstance") + "\n";
    sText += "component " + client.getComponentInstanceComponentID("inst-core") + "\n";
    const TgiIdList ids = client.getComponentModelParameterIDs("comp-core", "");
    for (auto p = ids.Begin(); p != ids.End(); ++p)
    {
        const std::string sName = client.getValueAttribute(**p, "spirit:name"); // the name first, as a run asks
        sText += **p + " " + sName + "=" + client.getValue(**p) + "\n";
    }
    sText += "subsystems " + std::to_string(client.GetSubsystemInstanceIds("inst-core").Count()) + "\n";
    return sText + "failure " + client.HostFailure();
}

const std::string& CleanSession()
{
    static const std::string sClean = [] {
        TgiTestHost host(Design());
        return Session(host.Url());
    }();
    return sClean;
}

// A session through a proxy that misbehaves as planned before the design's host.
struct ProxiedSession
{
    std::string msText;
    std::string msProxyUrl;
    bool mbMisbehaved = false;
};

ProxiedSession SessionThrough(const TgiProxyPlan& plan)
{
    TgiTestHost host(Design());
    TgiMisbehavingProxy proxy(host.Url(), plan);
    ProxiedSession session;
    session.msText = Session(proxy.Url());
    session.msProxyUrl = proxy.Url();
    session.mbMisbehaved = proxy.HasMisbehaved();
    return session;
}

// The size of the host's answer to the first call of sOperation.
size_t AnswerSize(const std::string& sOperation)
{
    size_t nSize = 0;
    TgiProxyPlan plan{sOperation, M::kEdited};
    plan.mEdit = [&nSize](const std::string& sAnswer) {
        nSize = sAnswer.size();
        return sAnswer;
    };
    EXPECT_EQ(SessionThrough(plan).msText, CleanSession());
    return nSize;
}

// The reader takes an answer split at every byte (TgiAnswerReaderTest); here the link hands
// it the pieces as they come: in the status line, at the head's end, inside a tag and a value.
TEST(TgiWholeAnswer, AGoodAnswerSplitAnywhereIsTakenWhole)
{
    const size_t nSize = AnswerSize("getValue");
    ASSERT_GT(nSize, 300u);
    TgiTestHost host(Design());
    for (const size_t nSplit : {size_t(1), size_t(9), size_t(100), nSize / 2, nSize - 20, nSize - 1})
    {
        SCOPED_TRACE("split after byte " + std::to_string(nSplit));
        TgiProxyPlan plan{"getValue", M::kEdited};
        plan.mWriteEnds = {nSplit};
        TgiMisbehavingProxy proxy(host.Url(), plan);
        TgiclientGsoapImpl client(proxy.Url(), kBounds);
        ASSERT_EQ(client.getValue("p0"), "16");
        ASSERT_TRUE(proxy.HasMisbehaved());
        ASSERT_EQ(client.HostFailure(), "");
    }
}

TEST(TgiWholeAnswer, AGoodAnswerSentAByteAtATimeGivesTheSameSession)
{
    for (const char* pOperation : {"init", "getValue", "getComponentModelParameterIDs", "nrvTGIExtGetSubsystemInstanceIds"})
    {
        SCOPED_TRACE(pOperation);
        TgiProxyPlan plan{pOperation, M::kTrickle};
        const ProxiedSession session = SessionThrough(plan);
        EXPECT_TRUE(session.mbMisbehaved);
        EXPECT_EQ(session.msText, CleanSession());
    }
}

// Whether a session lost the host, and gives no value that the clean session does not
// give, other than the neutral "".
testing::AssertionResult LostCleanly(const ProxiedSession& session)
{
    const std::string& sClean = CleanSession();
    const size_t nFailure = session.msText.rfind("failure ");
    const bool bLost =
        session.msText.find("failure Cannot reach the TGI host \"" + session.msProxyUrl + "\": ", nFailure) == nFailure ||
        session.msText.find("failure The TGI host \"" + session.msProxyUrl + "\" answered ", nFailure) == nFailure;
    if (!bLost)
        return testing::AssertionFailure() << "the host is not lost:\n" << session.msText;
    for (size_t nAt = 0, nEnd = 0; nAt < nFailure; nAt = nEnd + 1)
    {
        nEnd = session.msText.find('\n', nAt);
        const std::string sLine = session.msText.substr(nAt, nEnd - nAt);
        const bool bNeutral = sLine.back() == '=' || sLine.back() == ' ' || sLine == "subsystems 0";
        if (!bNeutral && sClean.find(sLine + "\n") == std::string::npos)
            return testing::AssertionFailure() << "a value the host did not hold: " << sLine;
    }
    return testing::AssertionSuccess();
}

// A session that lost the host on sCall, for the cause given; a cause that begins with '"' is
// the rest of a line that names the host first, after its address.
void ExpectLost(const ProxiedSession& session, const std::string& sCall, const std::string& sCause)
{
    EXPECT_TRUE(session.mbMisbehaved);
    EXPECT_TRUE(LostCleanly(session));
    const std::string sLine = sCause.rfind('"', 0) == 0
                                  ? "The TGI host \"" + session.msProxyUrl + sCause
                                  : "Cannot reach the TGI host \"" + session.msProxyUrl + "\": " + sCall + ": " + sCause + ".";
    EXPECT_EQ(session.msText.substr(session.msText.rfind("failure ")), "failure " + sLine);
}

struct SpoiltAnswerCase
{
    const char* pWhat;
    const char* pOperation;
    std::function<std::string(const std::string&)> mEdit;
    const char* pCause;
};

std::function<std::string(const std::string&)> Replace(const std::string& sFrom, const std::string& sTo)
{
    return [sFrom, sTo](const std::string& sAnswer) { return TgiMisbehavingProxy::ReplaceInBody(sAnswer, sFrom, sTo); };
}

// Every sFrom in the body made sTo.
std::function<std::string(const std::string&)> ReplaceAll(const std::string& sFrom, const std::string& sTo)
{
    return [sFrom, sTo](const std::string& sAnswer) { return TgiMisbehavingProxy::ReplaceAllInBody(sAnswer, sFrom, sTo); };
}

// The answer with sLine among its headers, after the status line.
std::function<std::string(const std::string&)> WithHeader(const std::string& sLine)
{
    return [sLine](const std::string& sAnswer) {
        const size_t nHeaders = sAnswer.find("\r\n") + 2;
        return sAnswer.substr(0, nHeaders) + sLine + "\r\n" + sAnswer.substr(nHeaders);
    };
}

// What the reader makes of each answer is tested on the reader itself (TgiAnswerReaderTest);
// here, that its verdicts reach the link: the host is lost, with the line of the verdict.
TEST(TgiWholeAnswer, AnAnswerThatIsNotTheCallsLosesTheHost)
{
    const SpoiltAnswerCase cases[] = {
        {"a NUL referenced in a value", "getValue", Replace("<value>16", "<value>1&#0;6"),
         "\" answered getValue for \"p0\": it holds the character 0x00, which XML 1.0 cannot carry."},
        {"garbage", "getValue", [](const std::string& sAnswer) { return TgiMisbehavingProxy::WithBody(sAnswer, "\x01garbage"); },
         "the answer is not a SOAP answer"},
        {"an entity declared in a DTD", "getValue", Replace("<SOAP-ENV:Envelope", "<!DOCTYPE SOAP-ENV:Envelope [<!ENTITY w \"16\">]><SOAP-ENV:Envelope"), "the answer is not a SOAP answer"},
        {"the answer in a foreign namespace", "getValue", Replace("xmlns:ns2=\"urn:spirit:tgi\"", "xmlns:ns2=\"urn:not:tgi\""), "the answer is not an answer to getValue"},
        {"text between items", "getComponentModelParameterIDs", Replace("</item><item>", "</item>junk<item>"), "the answer is not an answer to getComponentModelParameterIDs"},
        // A body whose coding cannot be undone is not read as it is.
        {"a gzip coding", "getValue", WithHeader("Content-Encoding: gzip"), "the answer's Content-Encoding \"gzip\" cannot be read"},
        {"a coding after identity", "getValue", WithHeader("Content-Encoding: identity, X-Compress"), "the answer's Content-Encoding \"X-Compress\" cannot be read"},
        // A header folded onto the next line is read as one line.
        {"a gzip coding on the line after its header's", "getValue", WithHeader("Content-Encoding:\r\n gzip"), "the answer's Content-Encoding \"gzip\" cannot be read"},
        {"a transfer coding on the line after chunked", "getValue", WithHeader("Transfer-Encoding: chunked,\r\n\tgzip"), "the answer's Transfer-Encoding \"gzip\" cannot be read"},
    };
    for (const SpoiltAnswerCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        TgiProxyPlan plan{c.pOperation, M::kEdited};
        plan.mEdit = c.mEdit;
        ExpectLost(SessionThrough(plan), c.pOperation, c.pCause);
    }
}

TEST(TgiWholeAnswer, AnAnswerWrittenOtherwiseGivesTheSameSession)
{
    const std::function<std::string(const std::string&)> edits[] = {
        Replace("<SOAP-ENV:Body", "<!-- a comment --><SOAP-ENV:Header></SOAP-ENV:Header>\r\n<SOAP-ENV:Body"),
        Replace("<value>16</value>", "<value><![CDATA[1]]>&#x0000036;</value>"),
        Replace("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "\xEF\xBB\xBF<?xml version='1.0'?><?note for people?>"),
        WithHeader("Content-Encoding: Identity , identity"),
        WithHeader("Content-Encoding:\r\n\tidentity,\r\n identity"),
    };
    for (const auto& edit : edits)
    {
        TgiProxyPlan plan{"getValue", M::kEdited};
        plan.mEdit = edit;
        const ProxiedSession session = SessionThrough(plan);
        EXPECT_TRUE(session.mbMisbehaved);
        EXPECT_EQ(session.msText, CleanSession());
    }
    // A program whose line ends are CR LF or lone CRs is the program with line feeds.
    for (const char* pLineEnd : {"\r\n", "\r"})
    {
        TgiProxyPlan plan{"getValue", M::kEdited, false, 2, ReplaceAll("\n", pLineEnd)};
        const ProxiedSession session = SessionThrough(plan);
        EXPECT_TRUE(session.mbMisbehaved);
        EXPECT_EQ(session.msText, CleanSession());
    }
}

// The answer's Content-Length set to end where sEnd ends in its body (the whole body when
// sEnd is ""), and sMore sent after the body.
std::function<std::string(const std::string&)> LengthTo(const std::string& sEnd, const std::string& sMore = "")
{
    return [sEnd, sMore](const std::string& sAnswer) {
        const size_t nBody = sAnswer.find("\r\n\r\n") + 4;
        const size_t nLength = sEnd.empty() ? sAnswer.size() - nBody : sAnswer.find(sEnd) + sEnd.size() - nBody;
        const std::string sWithLength = TgiMisbehavingProxy::WithBody(sAnswer, sAnswer.substr(nBody, nLength));
        return sWithLength + sAnswer.substr(nBody + nLength) + sMore;
    };
}

TEST(TgiWholeAnswer, TheBodyIsTheFirstContentLengthBytes)
{
    // Bytes past the length are not read, whether they would complete the answer or spoil it.
    TgiProxyPlan shorter{"getValue", M::kEdited};
    shorter.mEdit = LengthTo("<value>1");
    ExpectLost(SessionThrough(shorter), "getValue", "the answer is not a SOAP answer");

    TgiProxyPlan more{"getValue", M::kEdited};
    more.mEdit = LengthTo("", "<x>17</x>garbage\x01");
    const ProxiedSession session = SessionThrough(more);
    EXPECT_TRUE(session.mbMisbehaved);
    EXPECT_EQ(session.msText, CleanSession());

    TgiProxyPlan longer{"getValue", M::kEdited};
    longer.mEdit = [](const std::string& sAnswer) {
        const std::string sAnnounced = TgiMisbehavingProxy::WithBody(sAnswer, sAnswer.substr(sAnswer.find("\r\n\r\n") + 4) + " ");
        return sAnnounced.substr(0, sAnnounced.size() - 1); // one byte fewer than announced
    };
    ExpectLost(SessionThrough(longer), "getValue", "the answer was cut short");
}

const RawReply kInitAnswer{RawHttpResponder::SoapResponse("<ns2:initResponse><status>true</status></ns2:initResponse>")};

TEST(TgiWholeAnswer, AnAnswerOverTheCapIsToldAtOnce)
{
    // Each host stops without closing: one byte over the cap, a length over it, a chunk over
    // it, and a chunk size that would wrap a size_t.
    const std::string sHead = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n";
    const std::string sOpen = sHead + "\r\n";
    const std::string cases[] = {
        sOpen + std::string(kTgiAnswerCap + 1 - sOpen.size(), ' '),
        sHead + "Content-Length: " + std::to_string(kTgiAnswerCap) + "\r\n\r\n<",
        sHead + "Content-Length: 99999999999999999999999999\r\n\r\n<",
        sHead + "Transfer-Encoding: chunked\r\n\r\n1000001\r\n<",
        sHead + "Transfer-Encoding: chunked\r\n\r\n10\r\n<SOAP-ENV:Envelo\r\nffffffffffffffffffffffffffffffff1\r\n<",
    };
    const TgiWaitBounds bounds{milliseconds(5000), milliseconds(5000), milliseconds(30000)};
    for (const std::string& sAnswer : cases)
    {
        SCOPED_TRACE(sAnswer.substr(0, 120));
        RawHttpResponder host({kInitAnswer, {sAnswer, RawDelivery::kHeld}});
        TgiclientGsoapImpl client(host.Url(), bounds);
        const Clock::time_point start = Clock::now();
        EXPECT_EQ(client.getValue("p0"), "");
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
        EXPECT_TRUE(client.IsHostLost());
        EXPECT_EQ(client.HostFailure(), "Cannot reach the TGI host \"" + host.Url() + "\": getValue: the answer is larger than 16 MiB.");
    }
}

// A value answer of nValueSize bytes, made without a large temporary: freeing one would
// move the allocator's threshold for large blocks, and with it what the client's own
// blocks cost in resident memory.
std::string LargeValueAnswer(size_t nValueSize)
{
    const std::string sEmpty = RawHttpResponder::SoapResponse("<ns2:getValueResponse><value></value></ns2:getValueResponse>");
    const size_t nBody = sEmpty.find("\r\n\r\n") + 4;
    const size_t nValue = sEmpty.find("</value>");
    std::string sHead = sEmpty.substr(0, nBody);
    const size_t nLength = sHead.find("Content-Length: ") + 16;
    sHead.replace(nLength, sHead.find("\r\n", nLength) - nLength, std::to_string(sEmpty.size() - nBody + nValueSize));
    std::string sAnswer;
    sAnswer.reserve(sHead.size() + sEmpty.size() - nBody + nValueSize);
    sAnswer.append(sHead).append(sEmpty, nBody, nValue - nBody).append(nValueSize, 'x').append(sEmpty, nValue, std::string::npos);
    return sAnswer;
}

TEST(TgiWholeAnswer, OneLargeAnswerCostsAboutTwiceItsSize)
{
    constexpr size_t kValueSize = 15 * 1024 * 1024;
    std::string sAnswer = LargeValueAnswer(kValueSize);
    const double nAnswerSize = static_cast<double>(sAnswer.size());
    std::vector<RawReply> replies = {kInitAnswer};
    replies.push_back({std::move(sAnswer)});
    RawHttpResponder host(std::move(replies));
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    size_t nValueSize = 0;
    {
        TgiclientGsoapImpl client(host.Url(), kBounds);
        nValueSize = client.getValue("p0").size();
        EXPECT_EQ(client.HostFailure(), "");
    }
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_EQ(nValueSize, kValueSize);
    // ru_maxrss is in KiB. The answer's bytes are not kept: the reader holds the value's text
    // as it comes, and the client takes it in single bytes, so that one answer costs about
    // twice its size (each test runs in a process of its own, whose peak this is).
    const double factor = (after.ru_maxrss - before.ru_maxrss) * 1024.0 / nAnswerSize;
    RecordProperty("PeakOverAnswerSize", std::to_string(factor));
#ifdef __SANITIZE_ADDRESS__
    EXPECT_LT(factor, kPeakMemoryFactor + 0.5) << (after.ru_maxrss - before.ru_maxrss) << " KiB";
#else
    EXPECT_LT(factor, 2.5) << (after.ru_maxrss - before.ru_maxrss) << " KiB";
#endif
}

// A few hundred single changes to the host's real answers, each drawn from a fixed seed: a
// session either is the clean one, byte for byte, or has lost the host without taking a
// spoilt value.
class TgiChangedAnswer : public testing::TestWithParam<unsigned> {};

TEST_P(TgiChangedAnswer, EitherGivesTheCleanSessionOrLosesTheHost)
{
    const std::vector<std::string> calls = {"init", "getComponentInstanceID", "getComponentInstanceComponentID",
                                            "getComponentModelParameterIDs", "getValueAttribute", "getValue",
                                            "nrvTGIExtGetSubsystemInstanceIds"};
    constexpr unsigned kSeedsEach = 100;
    for (unsigned nSeed = GetParam() * kSeedsEach; nSeed < (GetParam() + 1) * kSeedsEach; ++nSeed)
    {
        SCOPED_TRACE("seed " + std::to_string(nSeed));
        const ProxiedSession session = SessionThrough(TgiMisbehavingProxy::SeededChange(nSeed, calls));
        ASSERT_TRUE(session.mbMisbehaved);
        if (session.msText != CleanSession())
        {
            ASSERT_TRUE(LostCleanly(session));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TgiChangedAnswer, testing::Values(0u, 1u, 2u));

} // namespace
