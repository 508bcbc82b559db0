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

TEST(TgiWholeAnswer, AGoodAnswerSplitAtAnyByteIsTakenWhole)
{
    const size_t nSize = AnswerSize("getValue");
    ASSERT_GT(nSize, 300u);
    TgiTestHost host(Design());
    for (size_t nSplit = 1; nSplit < nSize; ++nSplit)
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
    if (session.msText.find("failure Cannot reach the TGI host \"" + session.msProxyUrl + "\": ", nFailure) != nFailure)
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

// A session that lost the host on sCall, for the cause given.
void ExpectLost(const ProxiedSession& session, const std::string& sCall, const std::string& sCause)
{
    EXPECT_TRUE(session.mbMisbehaved);
    EXPECT_TRUE(LostCleanly(session));
    EXPECT_EQ(session.msText.substr(session.msText.rfind("failure ")),
              "failure Cannot reach the TGI host \"" + session.msProxyUrl + "\": " + sCall + ": " + sCause + ".");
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
    return [sFrom, sTo](const std::string& sAnswer) {
        std::string sBody = sAnswer.substr(sAnswer.find("\r\n\r\n") + 4);
        size_t nFound = 0;
        for (size_t nAt = sBody.find(sFrom); nAt != std::string::npos; nAt = sBody.find(sFrom, nAt + sTo.size()), ++nFound)
            sBody.replace(nAt, sFrom.size(), sTo);
        return nFound == 0 ? std::string() : TgiMisbehavingProxy::WithBody(sAnswer, sBody);
    };
}

// " a0=\"\" a1=\"\" ...", nCount of them.
std::string Attributes(size_t nCount)
{
    std::string sOut;
    for (size_t i = 0; i < nCount; ++i)
        sOut += " a" + std::to_string(i) + "=\"\"";
    return sOut;
}

std::string Repeated(const std::string& sText, size_t nTimes)
{
    std::string sOut;
    for (size_t i = 0; i < nTimes; ++i)
        sOut += sText;
    return sOut;
}

const char* const kNotSoap = "the answer is not a SOAP answer";

TEST(TgiWholeAnswer, AnAnswerThatIsNotWellFormedXmlLosesTheHost)
{
    const SpoiltAnswerCase cases[] = {
        {"a NUL referenced in a value", "getValue", Replace("<value>16", "<value>1&#0;6"), kNotSoap},
        {"an undefined entity", "getValue", Replace("<value>16", "<value>16&bogus;"), kNotSoap},
        {"an entity declared in a DTD", "getValue", Replace("<SOAP-ENV:Envelope", "<!DOCTYPE SOAP-ENV:Envelope [<!ENTITY w \"16\">]><SOAP-ENV:Envelope"), kNotSoap},
        {"a control character referenced", "getValue", Replace("<value>16", "<value>16&#1;"), kNotSoap},
        {"a control character referenced in hex", "getValue", Replace("<value>16", "<value>16&#x1F;"), kNotSoap},
        {"a reference beyond Unicode", "getValue", Replace("<value>16", "<value>16&#x110000;"), kNotSoap},
        {"a raw control character", "getValue", Replace("<value>16", "<value>16\x01"), kNotSoap},
        {"a byte that is no UTF-8", "getValue", Replace("<value>16", "<value>16\xff"), kNotSoap},
        {"Latin-1 in place of UTF-8", "getValue", Replace("<value>16", "<value>16\xe9"), kNotSoap},
        {"an overlong UTF-8 form", "getValue", Replace("<value>16", "<value>16\xc0\xaf"), kNotSoap},
        {"a UTF-8 surrogate", "getValue", Replace("<value>16", "<value>16\xed\xa0\x80"), kNotSoap},
        {"a UTF-8 sequence cut short", "getValue", Replace("<value>16", "<value>16\xe2\x82"), kNotSoap},
        {"a damaged start tag of a name", "getValueAttribute", Replace("<value>APB_DWIDTH", "<valu6>APB_DWIDTH"), kNotSoap},
        {"a control character in a tag", "getValue", Replace("<value>16", "<value\x17" "16"), kNotSoap},
        {"a misspelt start tag", "getValue", Replace("<value>16", "<vaue>16"), kNotSoap},
        {"a damaged end tag", "getValue", Replace("16</value>", "16</valu>"), kNotSoap},
        {"a damaged item of the parameter ids", "getComponentModelParameterIDs", Replace("</item>", "</iem>"), kNotSoap},
        {"an item of the parameter ids left open", "getComponentModelParameterIDs", Replace("</item>", ""), kNotSoap},
        {"a damaged instance id", "getComponentInstanceID", Replace("</componentInstanceID>", "</componentInstanceD>"), kNotSoap},
        {"an instance id answer without its end", "getComponentInstanceID", Replace("</SOAP-ENV:Envelope>", ""), kNotSoap},
        {"a second root element", "getValue", Replace("</SOAP-ENV:Envelope>", "</SOAP-ENV:Envelope><x/>"), kNotSoap},
        {"text after the root", "getValue", Replace("</SOAP-ENV:Envelope>", "</SOAP-ENV:Envelope>16"), kNotSoap},
        {"an attribute without quotes", "getValue", Replace("<value", "<value a=1"), kNotSoap},
        {"an attribute twice", "getValue", Replace("<value", "<value a=\"1\" a=\"2\""), kNotSoap},
        {"a '<' in an attribute", "getValue", Replace("<value", "<value a=\"<\""), kNotSoap},
        {"']]>' in text", "getValue", Replace("<value>16", "<value>16]]>"), kNotSoap},
        {"a comment with '--'", "getValue", Replace("<value>16", "<value><!-- a--b -->16"), kNotSoap},
        {"another encoding declared", "getValue", Replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\""), kNotSoap},
        {"XML 1.1", "getValue", Replace("version=\"1.0\"", "version=\"1.1\""), kNotSoap},
        {"an undeclared prefix", "getValue", Replace(" xmlns:ns2=\"urn:spirit:tgi\"", ""), kNotSoap},
        {"a prefix bound to nothing", "getValue", Replace("xmlns:ns2=\"urn:spirit:tgi\"", "xmlns:ns2=\"\""), kNotSoap},
        {"not an envelope", "getValue", ReplaceAll("SOAP-ENV:Envelope", "SOAP-ENV:Letter"), kNotSoap},
        {"elements nested deeper than the library's limit", "getValue", Replace("<value>16", "<value>16" + Repeated("<x>", 10001) + Repeated("</x>", 10001)), kNotSoap},
        {"more than a thousand attributes", "getValue", Replace("<value", "<value" + Attributes(1001)), kNotSoap},
    };
    for (const SpoiltAnswerCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        TgiProxyPlan plan{c.pOperation, M::kEdited};
        plan.mEdit = c.mEdit;
        ExpectLost(SessionThrough(plan), c.pOperation, c.pCause);
    }
}

// Two edits, one after the other.
std::function<std::string(const std::string&)> Then(std::function<std::string(const std::string&)> first,
                                                     std::function<std::string(const std::string&)> second)
{
    return [first, second](const std::string& sAnswer) { return second(first(sAnswer)); };
}

TEST(TgiWholeAnswer, AnAnswerOfAnotherFormIsNotTheCallsAnswer)
{
    const char* const kNotIt = "the answer is not an answer to getValue";
    const SpoiltAnswerCase cases[] = {
        {"the answer in a foreign namespace", "getValue", Then(Replace("<ns2:getValueResponse", "<ns9:getValueResponse xmlns:ns9=\"urn:not:tgi\""), Replace("</ns2:getValueResponse>", "</ns9:getValueResponse>")), kNotIt},
        {"the TGI prefix bound to another namespace", "getValue", Replace("xmlns:ns2=\"urn:spirit:tgi\"", "xmlns:ns2=\"urn:spirit:tgi2\""), kNotIt},
        {"a SOAP 1.2 envelope", "getValue", Replace("http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/2003/05/soap-envelope"), kNotIt},
        {"a misnamed child", "getValue", ReplaceAll("value>", "name>"), kNotIt},
        {"a qualified child", "getValue", ReplaceAll("value>", "ns2:value>"), kNotIt},
        {"no child", "getValue", Replace("<value>16</value>", ""), kNotIt},
        {"a second child", "getValue", Replace("16</value>", "16</value><value>17</value>"), kNotIt},
        {"text beside the child", "getValue", Replace("<value>16", "17<value>16"), kNotIt},
        {"an element before the Body", "getValue", Replace("<SOAP-ENV:Body", "<x/><SOAP-ENV:Body"), kNotIt},
        {"an empty Body", "getValue", Then(Replace("<ns2:getValueResponse", "<!--"), Replace("</ns2:getValueResponse>", "-->")), kNotIt},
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
        Replace("<SOAP-ENV:Body", "<!-- a comment --><SOAP-ENV:Header></SOAP-ENV:Header>\n<SOAP-ENV:Body"),
        Replace("<value>16</value>", "<value><![CDATA[16]]></value>"),
        Replace("<value>16</value>", "<value>&#49;&#x36;</value>"),
        Replace("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "\xEF\xBB\xBF<?xml version='1.0'?><?note for people?>"),
        Replace("<value>16</value>", "<value >16</value >"),
        Replace("</SOAP-ENV:Envelope>", "</SOAP-ENV:Envelope>\n<!-- done -->\n"),
        Replace("<value", "<value" + Attributes(1000)),
    };
    for (const auto& edit : edits)
    {
        TgiProxyPlan plan{"getValue", M::kEdited};
        plan.mEdit = edit;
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
    ExpectLost(SessionThrough(shorter), "getValue", kNotSoap);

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

TEST(TgiWholeAnswer, OneLargeAnswerCostsAboutFourTimesItsSize)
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
    // ru_maxrss is in KiB. The SOAP library holds a long value three times over as it ends
    // its read, and its call copies it once more into the client's: one answer costs just
    // over four times its size, the body the client took being freed as the library reads it.
    const double factor = (after.ru_maxrss - before.ru_maxrss) * 1024.0 / nAnswerSize;
    RecordProperty("PeakOverAnswerSize", std::to_string(factor));
    EXPECT_LT(factor, kPeakMemoryFactor + 0.5) << (after.ru_maxrss - before.ru_maxrss) << " KiB";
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
