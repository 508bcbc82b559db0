// Hosts that misbehave on the wire: every call ends within its bound with its neutral or
// readable answer, a host whose transport failed is not waited for again, texts come in as
// single-byte text, and an address that is not an http://host[:port]/ URL is never used.
#include <chrono>
#include <functional>

#include <gtest/gtest.h>

#include "RawHttpResponder.h"
#include "tgi/TgiclientGsoapImpl.h"

namespace
{
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Short bounds through the client's own seam, and the slack a loaded machine may add.
const TgiWaitBounds kShortBounds{milliseconds(800), milliseconds(800), milliseconds(800)};
constexpr milliseconds kSlack(700);
constexpr milliseconds kAtOnce(300); // a call that sends nothing

milliseconds Since(Clock::time_point start)
{
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}

std::string Rpc(const std::string& sOperation, const std::string& sChildren)
{
    return RawHttpResponder::SoapResponse("<ns2:" + sOperation + "Response>" + sChildren + "</ns2:" + sOperation +
                                          "Response>");
}

const RawReply kInitAnswer{Rpc("init", "<status>true</status>")};

std::string ValueAnswer(const std::string& sUtf8)
{
    return Rpc("getValue", "<value>" + sUtf8 + "</value>");
}

std::string ListText(const TgiIdList& list)
{
    std::string sText = std::to_string(list.Count()) + ":";
    for (auto p = list.Begin(); p != list.End(); ++p)
        sText += "[" + **p + "]";
    return sText;
}

const auto kValue = [](Tgiclient& c) { return c.getValue("p0"); };
const auto kIds = [](Tgiclient& c) { return ListText(c.getComponentModelParameterIDs("comp", "")); };
const auto kSubsystems = [](Tgiclient& c) { return ListText(c.GetSubsystemInstanceIds("inst")); };

struct HostileCase
{
    const char* pWhat;
    RawReply mReply; // to the call, after init was answered
    std::function<std::string(Tgiclient&)> mCall;
    std::string msExpected;
    const char* pFailure; // how the link's failure ends; "" while the host is reached
};

TEST(TgiHostileHostTest, EveryCallEndsWithinItsBound)
{
    const std::string sSlowAnswer = ValueAnswer("32");
    const HostileCase cases[] = {
        {"silent after accept", {"", RawDelivery::kSilent}, kValue, "", "no answer within 0.8 s."},
        {"one byte at a time", {sSlowAnswer, RawDelivery::kTrickle}, kValue, "", "no answer within 0.8 s."},
        {"reset mid-answer", {sSlowAnswer, RawDelivery::kReset}, kValue, "", "the connection broke (Connection reset by peer)."},
        {"closed without a word", {""}, kValue, "", "the host closed the connection without answering."},
        {"beyond Latin-1", {ValueAnswer("a\xce\xa9" "b")}, kValue, "a?b", ""},
        {"beyond the basic plane", {ValueAnswer("a\xf0\x9f\x98\x80" "c")}, kValue, "a?c", ""},
        {"character references", {ValueAnswer("a&#8212;b&#937;c&#233;")}, kValue, "a?b?c\xe9", ""},
        {"Latin-1", {ValueAnswer("caf\xc3\xa9 \xc2\xb5s")}, kValue, "caf\xe9 \xb5s", ""},
        {"Latin-1 bytes, not UTF-8", {ValueAnswer("caf\xe9!")}, kValue, "caf\xe9!", ""},
        {"ids beyond Latin-1", {Rpc("getComponentModelParameterIDs", "<parameterIDs xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"xsd:string[2]\"><item>p\xce\xa9</item><item>q\xc3\xa9</item></parameterIDs>")}, kIds, "2:[p?][q\xe9]", ""},
        {"extension answer beyond Latin-1", {RawHttpResponder::SoapResponse("<ns4:nrvTGIExtGetSubsystemInstanceIdsResponse><pReturnValue>i\xe2\x80\x94" "1;\xc3\xa9</pReturnValue></ns4:nrvTGIExtGetSubsystemInstanceIdsResponse>")}, kSubsystems, "2:[i?1][\xe9]", ""},
        {"ids shared by reference", {RawHttpResponder::SoapResponse("<ns2:getComponentModelParameterIDsResponse><parameterIDs xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"xsd:string[2]\"><item href=\"#i1\"/><item href=\"#i1\"/></parameterIDs></ns2:getComponentModelParameterIDsResponse><multiRef id=\"i1\" xsi:type=\"xsd:string\">caf\xc3\xa9</multiRef>")}, kIds, "2:[caf\xe9][caf\xe9]", ""},
        {"over-long array announcement", {Rpc("getComponentModelParameterIDs", "<parameterIDs xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"xsd:string[99999]\"><item>p0</item></parameterIDs>")}, kIds, "1:[p0]", ""},
    };
    for (const HostileCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        RawHttpResponder host({kInitAnswer, c.mReply});
        TgiclientGsoapImpl client(host.Url(), kShortBounds);
        ASSERT_EQ(client.LinkFailure(), "");

        const Clock::time_point start = Clock::now();
        EXPECT_EQ(c.mCall(client), c.msExpected);
        EXPECT_LE(Since(start), kShortBounds.mAnswer + kSlack);

        const std::string sFailure = client.LinkFailure();
        EXPECT_EQ(sFailure.empty() ? "" : sFailure.substr(sFailure.size() - std::string(c.pFailure).size()), c.pFailure);
        if (sFailure.empty())
            continue;
        // A host whose transport failed is not asked again: the next call answers at once.
        EXPECT_EQ(sFailure.find("Cannot reach the TGI host \"" + host.Url() + "\": "), 0u) << sFailure;
        const Clock::time_point again = Clock::now();
        EXPECT_EQ(client.getValue("p1"), "");
        EXPECT_LT(Since(again), kAtOnce);
        EXPECT_EQ(host.Requests().size(), 2u);
    }
}

TEST(TgiHostileHostTest, ADeadHostCostsOneBoundAndHearsNoMore)
{
    struct DeadHostCase
    {
        const char* pWhat;
        std::function<std::string()> mUrl;
        milliseconds mBound; // what the construction may take
        const char* pCause;
    };
    RawHttpResponder silent(std::vector<RawReply>{{"", RawDelivery::kSilent}});
    FullBacklogListener unaccepting;
    const DeadHostCase cases[] = {
        {"nothing listens", [] { return ClosedPortUrl(); }, milliseconds(0), "Connection refused."},
        {"connection never taken", [&] { return unaccepting.Url(); }, kShortBounds.mConnect, "no connection within 0.8 s."},
        {"init never answered", [&] { return silent.Url(); }, kShortBounds.mInit, "no answer within 0.8 s."},
    };
    for (const DeadHostCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        const std::string sUrl = c.mUrl();
        const Clock::time_point start = Clock::now();
        {
            TgiclientGsoapImpl client(sUrl, kShortBounds);
            EXPECT_LE(Since(start), c.mBound + kSlack);
            const std::string sFailure = client.LinkFailure();
            EXPECT_EQ(sFailure, "Cannot reach the TGI host \"" + sUrl + "\": " + c.pCause);
            for (int i = 0; i < 50; ++i)
            {
                EXPECT_EQ(client.getValue("p0"), "");
                EXPECT_TRUE(client.getComponentModelParameterIDs("comp", "").IsEmpty());
                EXPECT_FALSE(client.setValue("p0", "1"));
                EXPECT_EQ(client.addFile("CXF", "f.cxf", ""), 0);
            }
        } // no end message either
        EXPECT_LE(Since(start), c.mBound + kSlack);
    }
    EXPECT_EQ(silent.Requests().size(), 1u); // init only
}

TEST(TgiHostileHostTest, AHostThatNeverAnswersEndDoesNotHoldTheClose)
{
    RawHttpResponder host({kInitAnswer, {ValueAnswer("1")}, {"", RawDelivery::kSilent}});
    Clock::time_point start;
    {
        TgiclientGsoapImpl client(host.Url(), kShortBounds);
        EXPECT_EQ(client.getValue("p0"), "1");
        start = Clock::now();
    }
    EXPECT_LE(Since(start), kShortBounds.mAnswer + kSlack);
    ASSERT_EQ(host.Requests().size(), 3u);
    EXPECT_NE(host.Requests()[2].find("<ns2:end"), std::string::npos);
}

TEST(TgiHostileHostTest, AnAddressThatIsNotAnHttpUrlIsNeverUsed)
{
    const struct
    {
        const char* pUrl;
        const char* pProblem; // "" for an address that is used
    } cases[] = {
        {"http://127.0.0.1:8080/", ""},
        {"http://127.0.0.1:8080", ""},
        {"http://localhost/tgi?x=1", ""},
        {"HTTP://Host-1.example.com:65535/a/b", ""},
        {"http://[::1]:8080/", ""},
        {"http://:8080/", "-url must be an http://host[:port]/ address (the host is missing)"},
        {"http:///x", "-url must be an http://host[:port]/ address (the host is missing)"},
        {"http://", "-url must be an http://host[:port]/ address (the host is missing)"},
        {"", "-url must be an http://host[:port]/ address (the value is missing)"},
        {"/tmp/x", "-url must be an http://host[:port]/ address"},
        {"127.0.0.1:8080", "-url must be an http://host[:port]/ address"},
        {"ftp://host/", "-url must be an http://host[:port]/ address"},
        {"https://host/", "-url must be an http://host[:port]/ address (https is not supported)"},
        {"http://host:/", "-url must be an http://host[:port]/ address"},
        {"http://host:0/", "-url must be an http://host[:port]/ address"},
        {"http://host:65536/", "-url must be an http://host[:port]/ address"},
        {"http://host:80x/", "-url must be an http://host[:port]/ address"},
        {"http://user@host/", "-url must be an http://host[:port]/ address"},
        {"http://host/a b", "-url must be an http://host[:port]/ address"},
        {"http://host/a\r\nX: y", "-url must be an http://host[:port]/ address"},
        {"http://[::1/", "-url must be an http://host[:port]/ address (the host is missing)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pUrl);
        EXPECT_EQ(TgiUrlProblem(c.pUrl), c.pProblem);
        if (!*c.pProblem)
            continue;
        // Refused before anything is sent: nothing waits, on the network or on standard input.
        const Clock::time_point start = Clock::now();
        TgiclientGsoapImpl client(c.pUrl);
        EXPECT_EQ(client.getValue("p0"), "");
        EXPECT_LT(Since(start), kAtOnce);
        EXPECT_EQ(client.LinkFailure().find(std::string("Cannot reach the TGI host \"")), 0u);
        EXPECT_NE(client.LinkFailure().find(c.pProblem), std::string::npos);
    }
}

TEST(TgiHostileHostTest, TextGoesOutAsUtf8)
{
    RawHttpResponder host(Rpc("setValue", "<status>true</status>"));
    {
        TgiclientGsoapImpl client(host.Url(), kShortBounds);
        EXPECT_TRUE(client.setValue("p\xe9", "caf\xe9 \xb5s"));
        client.addFile("CXF", "/work/\xe9t\xe9.cxf", "");
    }
    const std::vector<std::string> requests = host.Requests();
    ASSERT_EQ(requests.size(), 4u); // init, setValue, addFile, end
    EXPECT_NE(requests[1].find("<elementID>p\xc3\xa9</elementID>"), std::string::npos) << requests[1];
    EXPECT_NE(requests[1].find("<value>caf\xc3\xa9 \xc2\xb5s</value>"), std::string::npos) << requests[1];
    EXPECT_NE(requests[2].find("<filePath>/work/\xc3\xa9t\xc3\xa9.cxf</filePath>"), std::string::npos) << requests[2];
}

} // namespace
