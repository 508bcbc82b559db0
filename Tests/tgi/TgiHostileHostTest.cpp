// Hosts that misbehave on the wire: every call ends within its bound with its neutral or
// readable answer, a host whose transport failed or whose answer cannot be read is not
// waited for again, a fault fails its call only, every failure is recorded, texts come in
// as single-byte text, and an address that is not an http://host[:port]/ URL is never used.
#include <chrono>
#include <functional>
#include <sys/resource.h>
#include <thread>

#include <gtest/gtest.h>

#include "RawHttpResponder.h"
#include "support/TestSupport.h"
#include "tgi/TgiclientGsoapImpl.h"

namespace
{
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Short bounds through the client's own seam, and the slack a loaded machine may add.
const TgiWaitBounds kShortBounds{milliseconds(800), milliseconds(800), milliseconds(800)};
// Each timing check allows its bound plus kSlack. For example, a call bounded by 800 ms passes up
// to 1500 ms.
constexpr milliseconds kSlack(700);
// Well under every 800 ms bound, so a call that waited on the network at all would exceed it.
constexpr milliseconds kAtOnce(300); // a call that sends nothing

// Uses the steady clock, so changes to the wall clock cannot alter the measured time.
milliseconds Since(Clock::time_point start)
{
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}

// Wraps the children in an ns2:<operation>Response element, and SoapResponse builds the whole HTTP
// answer around it. For example, Rpc("init", "<status>true</status>") puts the status inside
// <ns2:initResponse>.
std::string Rpc(const std::string& sOperation, const std::string& sChildren)
{
    return RawHttpResponder::SoapResponse("<ns2:" + sOperation + "Response>" + sChildren + "</ns2:" + sOperation +
                                          "Response>");
}

// Every responder answers init with this first. Construction then succeeds, and each case's reply
// goes to the call under test.
const RawReply kInitAnswer{Rpc("init", "<status>true</status>")};

std::string ValueAnswer(const std::string& sUtf8)
{
    // The value's bytes go out exactly as given, whether valid UTF-8 or not.
    return Rpc("getValue", "<value>" + sUtf8 + "</value>");
}

// The start of a value's answer up to its "<value>", without a length: what follows is the value.
std::string OpenValueAnswer()
{
    // A complete answer is built first, so the headers match a real getValue answer.
    const std::string sAnswer = ValueAnswer("x");
    const size_t nLength = sAnswer.find("Content-Length: ");
    const size_t nLengthEnd = sAnswer.find("\r\n", nLength) + 2;
    // Keeps everything before the Content-Length line, drops that line with its CRLF, and resumes
    // after it through the seven characters of "<value>". With no length, the answer's size is set
    // only by what the responder sends after it.
    return sAnswer.substr(0, nLength) + sAnswer.substr(nLengthEnd, sAnswer.find("<value>") + 7 - nLengthEnd);
}

std::string ListText(const TgiIdList& list)
{
    // Writes the count the list reports, then each item in brackets, so both are checked. Items p
    // and q give "2:[p][q]", and an empty list gives "0:".
    std::string sText = std::to_string(list.Count()) + ":";
    for (auto p = list.Begin(); p != list.End(); ++p)
        sText += "[" + **p + "]";
    return sText;
}

// The three calls the cases use. Each returns one string, so a case compares one expected value.
const auto kValue = [](Tgiclient& c) { return c.getValue("p0"); };
const auto kIds = [](Tgiclient& c) { return ListText(c.getComponentModelParameterIDs("comp", "")); };
const auto kSubsystems = [](Tgiclient& c) { return ListText(c.GetSubsystemInstanceIds("inst")); };

struct HostileCase
{
    const char* pWhat;
    // The first entry of the responder's script is always kInitAnswer, so this reply answers the
    // call.
    RawReply mReply; // to the call, after init was answered
    std::function<std::string(Tgiclient&)> mCall;
    std::string msExpected;
    // Compared with the end of HostFailure, since its start carries the host URL and the
    // operation.
    const char* pFailure; // how the link's failure ends; "" while the host is reached
};

TEST(TgiHostileHostTest, EveryCallEndsWithinItsBound)
{
    // One complete answer serves the trickle, reset and cut deliveries. Their failures therefore
    // come from how it is delivered, not from its content.
    const std::string sSlowAnswer = ValueAnswer("32");
    const HostileCase cases[] = {
        {"silent after accept", {"", RawDelivery::kSilent}, kValue, "", "no answer within 0.8 s."},
        {"one byte at a time", {sSlowAnswer, RawDelivery::kTrickle}, kValue, "", "no answer within 0.8 s."},
        {"reset mid-answer", {sSlowAnswer, RawDelivery::kReset}, kValue, "", "the connection broke (Connection reset by peer)."},
        {"closed without a word", {""}, kValue, "", "the host closed the connection without answering."},
        {"cut short", {sSlowAnswer, RawDelivery::kCut}, kValue, "", "the answer was cut short."},
        {"beyond Latin-1", {ValueAnswer("a\xce\xa9" "b")}, kValue, "a?b", ""},
        {"beyond the basic plane", {ValueAnswer("a\xf0\x9f\x98\x80" "c")}, kValue, "a?c", ""},
        {"character references", {ValueAnswer("a&#8212;b&#937;c&#233;")}, kValue, "a?b?c\xe9", ""},
        {"Latin-1", {ValueAnswer("caf\xc3\xa9 \xc2\xb5s")}, kValue, "caf\xe9 \xb5s", ""},
        {"Latin-1 bytes, not UTF-8", {ValueAnswer("caf\xe9!")}, kValue, "", "the answer is not a SOAP answer."},
        {"ids beyond Latin-1", {Rpc("getComponentModelParameterIDs", "<parameterIDs xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"xsd:string[2]\"><item>p\xce\xa9</item><item>q\xc3\xa9</item></parameterIDs>")}, kIds, "2:[p?][q\xe9]", ""},
        {"extension answer beyond Latin-1", {RawHttpResponder::SoapResponse("<ns4:nrvTGIExtGetSubsystemInstanceIdsResponse><pReturnValue>i\xe2\x80\x94" "1;\xc3\xa9</pReturnValue></ns4:nrvTGIExtGetSubsystemInstanceIdsResponse>")}, kSubsystems, "2:[i?1][\xe9]", ""},
        {"ids shared by reference", {RawHttpResponder::SoapResponse("<ns2:getComponentModelParameterIDsResponse><parameterIDs xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"xsd:string[2]\"><item href=\"#i1\"/><item href=\"#i1\"/></parameterIDs></ns2:getComponentModelParameterIDsResponse><multiRef id=\"i1\" xsi:type=\"xsd:string\">caf\xc3\xa9</multiRef>")}, kIds, "2:[caf\xe9][caf\xe9]", ""},
        {"over-long array announcement", {Rpc("getComponentModelParameterIDs", "<parameterIDs xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"xsd:string[99999]\"><item>p0</item></parameterIDs>")}, kIds, "0:", "the answer is not an answer to getComponentModelParameterIDs."},
    };
    for (const HostileCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        // A fresh host and client per case, so no case inherits a lost host or a counted failure.
        RawHttpResponder host({kInitAnswer, c.mReply});
        TgiclientGsoapImpl client(host.Url(), kShortBounds);
        // Init was answered, so any failure recorded after the call belongs to the call itself.
        ASSERT_EQ(client.HostFailure(), "");

        const Clock::time_point start = Clock::now();
        EXPECT_EQ(c.mCall(client), c.msExpected);
        // The call is bounded by mAnswer, 0.8 s here, so up to 1.5 s passes with kSlack.
        EXPECT_LE(Since(start), kShortBounds.mAnswer + kSlack);

        const std::string sFailure = client.HostFailure();
        // An empty pFailure requires no failure at all. Otherwise only the last pFailure.size()
        // characters are compared.
        EXPECT_EQ(sFailure.empty() ? "" : sFailure.substr(sFailure.size() - std::string(c.pFailure).size()), c.pFailure);
        if (sFailure.empty())
            continue;
        // A host whose transport failed is not asked again: the next call answers at once.
        EXPECT_EQ(sFailure.find("Cannot reach the TGI host \"" + host.Url() + "\": "), 0u) << sFailure;
        const Clock::time_point again = Clock::now();
        EXPECT_EQ(client.getValue("p1"), "");
        EXPECT_LT(Since(again), kAtOnce);
        // Init and the failed call only: the follow-up getValue sent nothing.
        EXPECT_EQ(host.Requests().size(), 2u);
    }
}

// Keeps headers and body from the first CRLF on. With "500 Internal Server Error" the answer
// starts "HTTP/1.1 500 Internal Server Error\r\n".
std::string WithStatus(const std::string& sResponse, const std::string& sStatus)
{
    return "HTTP/1.1 " + sStatus + sResponse.substr(sResponse.find("\r\n"));
}

// 16 is the length of "Content-Length: ". Only the number changes while the body stays, so a
// larger number announces bytes that never arrive.
std::string WithLength(const std::string& sResponse, const std::string& sLength)
{
    const size_t nAt = sResponse.find("Content-Length: ") + 16;
    return sResponse.substr(0, nAt) + sLength + sResponse.substr(sResponse.find("\r\n", nAt));
}

// The newline in its faultstring comes back as '?' in the recorded failure, as the expected words
// below show.
const std::string kFault = RawHttpResponder::SoapResponse(
    "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>no such\nelement</faultstring></SOAP-ENV:Fault>");

// A call after init that fails: a fault fails that call only, an answer that cannot be read
// loses the host. The first failure is recorded with the host's own words, and every later
// one is counted.
TEST(TgiHostileHostTest, AFaultFailsItsCallAndAnUnreadableAnswerLosesTheHost)
{
    const std::string sValue = ValueAnswer("32");
    // The body of a good answer, after the blank line that ends the headers.
    const std::string sEnvelope = sValue.substr(sValue.find("\r\n\r\n") + 4);
    char chunkSize[16];
    // The body's length in hex followed by CRLF, to send the whole body as one chunk. A 300-byte
    // body gives "12c\r\n".
    std::snprintf(chunkSize, sizeof(chunkSize), "%zx\r\n", sEnvelope.size());
    // Refusals keep the host, while HTTP errors, redirects, unreadable codings, cut answers, a
    // wrong operation's answer and oversized answers lose it. A fault text over 200 characters is
    // shortened to its first 200 plus its full length.
    const struct
    {
        const char* pWhat;
        RawReply mReply;
        // Starts with " refused" for a SOAP fault, otherwise with ": " and the operation.
        std::string msWords; // after the host's address; a fault when it starts with " refused"
    } cases[] = {
        {"a SOAP fault", {kFault}, " refused getValue: no such?element."},
        {"a SOAP fault with HTTP 500", {WithStatus(kFault, "500 Internal Server Error")}, " refused getValue: no such?element."},
        {"a fault in UTF-8", {RawHttpResponder::SoapResponse("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Client</faultcode><faultstring>caf\xc3\xa9 \xce\xa9</faultstring></SOAP-ENV:Fault>")}, " refused getValue: caf\xe9 ?."},
        {"a fault with DEL and a C1 control", {RawHttpResponder::SoapResponse("<SOAP-ENV:Fault><faultcode>x</faultcode><faultstring>del\x7F c1\xc2\x85</faultstring></SOAP-ENV:Fault>")}, " refused getValue: del? c1?."},
        {"a long fault", {RawHttpResponder::SoapResponse("<SOAP-ENV:Fault><faultcode>x</faultcode><faultstring>" + std::string(300, 'w') + "</faultstring></SOAP-ENV:Fault>")}, " refused getValue: " + std::string(200, 'w') + "... (300 characters in all)."},
        {"HTTP 500 without a fault", {"HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"}, ": getValue: HTTP 500 Internal Server Error."},
        {"an HTTP error page", {"HTTP/1.1 501 Not Implemented\r\nContent-Type: text/html\r\nContent-Length: 17\r\nConnection: close\r\n\r\n<html>nope</html>"}, ": getValue: HTTP 501 Not Implemented."},
        {"a redirect", {"HTTP/1.1 307 Temporary Redirect\r\nLocation: http://127.0.0.1:1/\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"}, ": getValue: HTTP 307 Temporary Redirect."},
        {"garbage", {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello"}, ": getValue: the answer is not a SOAP answer."},
        {"not even HTTP", {"hello\r\n\r\n"}, ": getValue: the answer is not a SOAP answer."},
        {"an HTTP version that is not 1.x", {"HTTP/7.3" + sValue.substr(8)}, ": getValue: the answer is not a SOAP answer."},
        {"chunks under a coding that only holds the word", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: xchunkedx\r\nConnection: close\r\n\r\n4\r\n<a/>\r\n0\r\n\r\n"}, ": getValue: the answer's Transfer-Encoding \"xchunkedx\" cannot be read."},
        // A body in a transfer coding that cannot be undone is not read as it is, plain or not.
        {"a plain body under a gzip transfer coding", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\nConnection: close\r\n\r\n" + sEnvelope}, ": getValue: the answer's Transfer-Encoding \"gzip\" cannot be read."},
        {"plain chunks under a transfer coding before chunked", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: identity , Deflate,chunked\r\nConnection: close\r\n\r\n" + std::string(chunkSize) + sEnvelope + "\r\n0\r\n\r\n"}, ": getValue: the answer's Transfer-Encoding \"Deflate\" cannot be read."},
        {"an empty 200", {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"}, ": getValue: the answer is not a SOAP answer."},
        {"a line folded onto the status line", {"HTTP/1.1 200 OK\r\n X-Folded: no header" + sValue.substr(sValue.find("\r\n"))}, ": getValue: the answer is not a SOAP answer."},
        {"a broken chunk size", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\nzz\r\n<a/>\r\n0\r\n\r\n"}, ": getValue: the answer is not a SOAP answer."},
        {"cut short", {sValue, RawDelivery::kCut}, ": getValue: the answer was cut short."},
        {"whole envelope, body cut short", {WithLength(sValue, "99999")}, ": getValue: the answer was cut short."},
        {"another call's answer", {Rpc("setValue", "<status>true</status>")}, ": getValue: the answer is not an answer to getValue."},
        {"larger than the cap", {OpenValueAnswer(), RawDelivery::kFlood}, ": getValue: the answer is larger than 16 MiB."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        RawHttpResponder host({kInitAnswer, c.mReply});
        TgiclientGsoapImpl client(host.Url(), kShortBounds);
        // Every case fails the call with an empty answer. Only the recorded wording differs.
        EXPECT_EQ(client.getValue("p0"), "");
        // rfind from position 0 tests whether msWords starts with " refused".
        const bool bFault = c.msWords.rfind(" refused", 0) == 0;
        const std::string sFirst = (bFault ? "The TGI host \"" : "Cannot reach the TGI host \"") + host.Url() + "\"" + c.msWords;
        EXPECT_EQ(client.HostFailure(), sFirst);
        // Only a failure that is not a fault loses the host.
        EXPECT_EQ(client.IsHostLost(), !bFault);
        // Later calls still go out after a fault, and each failure is counted; a lost host
        // hears nothing more.
        EXPECT_EQ(client.getValue("p1"), "");
        EXPECT_EQ(client.getValue("p2"), "");
        // After a fault, both later calls reach the host (init plus three getValue calls). After a
        // loss, only init and the first call were sent.
        EXPECT_EQ(host.Requests().size(), bFault ? 4u : 2u);
        // Later failures are only counted after the first recorded line, so the host's words stay
        // as first given.
        EXPECT_EQ(client.HostFailure(), bFault ? sFirst + " 2 further calls failed." : sFirst);
    }
}

TEST(TgiHostileHostTest, AWellFormedAnswerIsNoFailure)
{
    const std::string sChunked = [] {
        const std::string sWhole = ValueAnswer("32");
        const std::string sEnvelope = sWhole.substr(sWhole.find("\r\n\r\n") + 4);
        std::string sOut = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
        // The last piece may be shorter than 7 bytes, so each size is taken from the piece itself.
        for (size_t i = 0; i < sEnvelope.size(); i += 7) // chunks that split the element names
        {
            char size[16];
            std::snprintf(size, sizeof(size), "%zx\r\n", sEnvelope.substr(i, 7).size());
            sOut += size + sEnvelope.substr(i, 7) + "\r\n";
        }
        // The zero-size chunk and its empty line end the body.
        return sOut + "0\r\n\r\n";
    }();
    // HTTP/1.0, and "chunked" as the last of two codings, in capitals; and on the line after
    // its header's.
    const std::string sOlderChunked =
        "HTTP/1.0 200 OK\r\nTransfer-Encoding: identity, Chunked" + sChunked.substr(sChunked.find("\r\nConnection"));
    // The header's value is empty on its own line, and "chunked" comes on an indented continuation
    // line.
    const std::string sFoldedChunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding:\r\n  chunked" + sChunked.substr(sChunked.find("\r\nConnection"));
    // Each of the four forms must give "32" with no failure recorded.
    for (const std::string& sAnswer : {ValueAnswer("32"), sChunked, sOlderChunked, sFoldedChunked})
    {
        RawHttpResponder host({kInitAnswer, {sAnswer}});
        TgiclientGsoapImpl client(host.Url(), kShortBounds);
        EXPECT_EQ(client.getValue("p0"), "32");
        EXPECT_EQ(client.HostFailure(), "");
    }
}

TEST(TgiHostileHostTest, AnOptionalCallsFaultAndAnUnusableAnswerAreTold)
{
    // The host answers init, then a fault to the subsystem call, then an empty
    // componentInstanceID.
    RawHttpResponder host({kInitAnswer, {kFault}, {Rpc("getComponentInstanceID", "<componentInstanceID></componentInstanceID>")}});
    TgiclientGsoapImpl client(host.Url(), kShortBounds);
    // A host without the subsystem extension: its list is empty, and no call failed.
    EXPECT_TRUE(client.GetSubsystemInstanceIds("inst").IsEmpty());
    EXPECT_EQ(client.HostFailure(), "");
    // An answer that the caller cannot use counts as that call's failure, once.
    EXPECT_EQ(client.getComponentInstanceID("d", "i"), "");
    // The caller's reason is recorded against the last call as a refusal. The second reason for
    // the same call is dropped, as the expected text shows.
    client.RefuseLastAnswer("it knows no instance \"i\"");
    client.RefuseLastAnswer("twice");
    EXPECT_EQ(client.HostFailure(),
              "The TGI host \"" + host.Url() + "\" refused getComponentInstanceID: it knows no instance \"i\".");
}

TEST(TgiHostileHostTest, AnOversizedAnswerKeepsMemoryBounded)
{
    // The value never ends, so reading must stop at the cap rather than keep growing.
    RawHttpResponder host({kInitAnswer, {OpenValueAnswer(), RawDelivery::kFlood}});
    TgiclientGsoapImpl client(host.Url(), kShortBounds);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(client.getValue("p0"), "");
    // Stopping at the cap must also finish within the answer bound.
    EXPECT_LE(Since(start), kShortBounds.mAnswer + kSlack);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // ru_maxrss is in KiB: one answer at the cap costs a few times the cap at most.
    EXPECT_LE((after.ru_maxrss - before.ru_maxrss) * 1024, kPeakMemoryFactor * static_cast<long>(kTgiAnswerCap))
        << after.ru_maxrss - before.ru_maxrss << " KiB";
    EXPECT_NE(client.HostFailure().find("larger than 16 MiB"), std::string::npos) << client.HostFailure();
}

TEST(TgiHostileHostTest, TheNameLookupIsWithinTheConnectionsBound)
{
    // A resolver that hangs, as one does with a dead name server: the lookup gives up in time.
    const auto hanging = [](const std::string&, std::string& sAddress) {
        // Sleeps 3 s, far past the 200 ms bound, so only a bounded lookup returns in time.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        sAddress = "127.0.0.1";
        return 0;
    };
    std::string sProblem;
    Clock::time_point start = Clock::now();
    // The lookup gives up with an empty address and names the bound in seconds.
    EXPECT_EQ(TgiLookUpAddress("tgi_host", milliseconds(200), sProblem, hanging), "");
    EXPECT_LE(Since(start), milliseconds(200) + kSlack);
    EXPECT_EQ(sProblem, "the name \"tgi_host\" was not found within 0.2 s");

    sProblem.clear();
    EXPECT_EQ(TgiLookUpAddress("localhost", milliseconds(5000), sProblem).rfind("127.", 0) == 0 ||
                  TgiLookUpAddress("localhost", milliseconds(5000), sProblem) == "::1",
              true);
    EXPECT_EQ(sProblem, "");
    // Names under .invalid never resolve. The problem starts with the name and an opening
    // parenthesis, and the resolver's own reason follows.
    EXPECT_EQ(TgiLookUpAddress("no-such-host.invalid", milliseconds(5000), sProblem), "");
    EXPECT_EQ(sProblem.rfind("the name \"no-such-host.invalid\" was not found (", 0), 0u) << sProblem;
}

TEST(TgiHostileHostTest, ADeadHostCostsOneBoundAndHearsNoMore)
{
    struct DeadHostCase
    {
        const char* pWhat;
        std::function<std::string()> mUrl;
        // A closed port is refused at once (0 plus slack). An unaccepting listener costs the
        // connect bound, and a silent host costs the init bound.
        milliseconds mBound; // what the construction may take
        const char* pCause;
    };
    // Accepts and never answers, so init is sent and then waited on.
    RawHttpResponder silent(std::vector<RawReply>{{"", RawDelivery::kSilent}});
    // Its backlog is full, so connections are never taken.
    FullBacklogListener unaccepting;
    const DeadHostCase cases[] = {
        {"nothing listens", [] { return ClosedPortUrl(); }, milliseconds(0), "Connection refused."},
        {"connection never taken", [&] { return unaccepting.Url(); }, kShortBounds.mConnect, "no connection within 0.8 s."},
        {"init never answered", [&] { return silent.Url(); }, kShortBounds.mInit, "no answer within 0.8 s."},
    };
    for (const DeadHostCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        // Read inside the loop, when each case runs.
        const std::string sUrl = c.mUrl();
        const Clock::time_point start = Clock::now();
        {
            TgiclientGsoapImpl client(sUrl, kShortBounds);
            EXPECT_LE(Since(start), c.mBound + kSlack);
            const std::string sFailure = client.HostFailure();
            EXPECT_EQ(sFailure, "Cannot reach the TGI host \"" + sUrl + "\": " + c.pCause);
            // Fifty rounds of four calls all give their neutral answers. The timing check after
            // the block covers them too, so none of them waited on the network.
            for (int i = 0; i < 50; ++i)
            {
                EXPECT_EQ(client.getValue("p0"), "");
                EXPECT_TRUE(client.getComponentModelParameterIDs("comp", "").IsEmpty());
                EXPECT_FALSE(client.setValue("p0", "1"));
                EXPECT_EQ(client.addFile("CXF", "f.cxf", ""), 0);
            }
        } // no end message either
        // Includes the destructor, which sends no end to a lost host.
        EXPECT_LE(Since(start), c.mBound + kSlack);
    }
    // Init is the only request the silent host ever saw.
    EXPECT_EQ(silent.Requests().size(), 1u); // init only
}

// A refused end fails end like any call: its own line, or counted after an earlier failure.
TEST(TgiHostileHostTest, ARefusedEndIsRecordedLikeAnyFailedCall)
{
    for (const bool bFailedBefore : {false, true})
    {
        SCOPED_TRACE(bFailedBefore);
        // The replies are init, then a fault or a value for getValue, then a fault for end.
        RawHttpResponder host({kInitAnswer, {bFailedBefore ? kFault : ValueAnswer("1")}, {kFault}});
        TgiclientGsoapImpl client(host.Url(), kShortBounds);
        EXPECT_EQ(client.getValue("p0"), bFailedBefore ? "" : "1");
        const std::string sEnd = "The TGI host \"" + host.Url() + "\" refused end: no such?element.";
        // The refusal of end is recorded like any call's. It is a line of its own when first, and
        // a counted call after an earlier failure.
        client.End();
        EXPECT_EQ(client.HostFailure(),
                  bFailedBefore ? "The TGI host \"" + host.Url() + "\" refused getValue: no such?element. 1 further call failed."
                                : sEnd);
        // A refused end does not lose the host.
        EXPECT_FALSE(client.IsHostLost());
        // Init, getValue and end.
        EXPECT_EQ(host.Requests().size(), 3u);
    }
}

TEST(TgiHostileHostTest, AHostThatNeverAnswersEndDoesNotHoldTheClose)
{
    RawHttpResponder host({kInitAnswer, {ValueAnswer("1")}, {"", RawDelivery::kSilent}});
    // Only the third bound is long, 5 s. End must still give up after 0.8 s, as its failure text
    // and the timing after the block show.
    const TgiWaitBounds bounds{milliseconds(800), milliseconds(800), milliseconds(5000)};
    Clock::time_point start;
    {
        TgiclientGsoapImpl client(host.Url(), bounds);
        EXPECT_EQ(client.getValue("p0"), "1");
        // Timing starts at end, so only end and the close are measured.
        start = Clock::now();
        // end is bounded like init, its silence is recorded, and it is sent once.
        client.End();
        EXPECT_EQ(client.HostFailure(), "Cannot reach the TGI host \"" + host.Url() + "\": end: no answer within 0.8 s.");
        // End was already sent, so this call and the destructor send nothing more.
        client.End();
    }
    EXPECT_LE(Since(start), bounds.mInit + kSlack);
    ASSERT_EQ(host.Requests().size(), 3u);
    // The third request is the end message itself.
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
        {"http://tgi_host:8080/", ""},
        {"http://:8080/", "-url must be an http://host[:port]/ address (the host is missing)"},
        {"http:///x", "-url must be an http://host[:port]/ address (the host is missing)"},
        {"http://", "-url must be an http://host[:port]/ address (the host is missing)"},
        {"", "-url must be an http://host[:port]/ address (it has no value)"},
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
        // The problem text is checked on its own, without building a client.
        EXPECT_EQ(TgiUrlProblem(c.pUrl), c.pProblem);
        // Only refused addresses go on to the client checks.
        if (!*c.pProblem)
            continue;
        // Refused before anything is sent: nothing waits, on the network or on standard input.
        const Clock::time_point start = Clock::now();
        // Built with default bounds. It must still fail under kAtOnce, so nothing was sent or
        // waited for.
        TgiclientGsoapImpl client(c.pUrl);
        EXPECT_EQ(client.getValue("p0"), "");
        EXPECT_LT(Since(start), kAtOnce);
        EXPECT_EQ(client.HostFailure().find(std::string("Cannot reach the TGI host \"")), 0u);
        // The refusal text is carried inside the client's recorded failure.
        EXPECT_NE(client.HostFailure().find(c.pProblem), std::string::npos);
    }
}

TEST(TgiHostileHostTest, TextGoesOutAsUtf8)
{
    // The host answers init, setValue and the extension's addFile. End, sent from the destructor,
    // is the fourth request.
    RawHttpResponder host({kInitAnswer, {Rpc("setValue", "<status>true</status>")},
                           {RawHttpResponder::SoapResponse("<ns4:nrvTGIExtaddFileResponse/>")}});
    {
        TgiclientGsoapImpl client(host.Url(), kShortBounds);
        // Both the id and the value contain single-byte characters beyond ASCII.
        EXPECT_TRUE(client.setValue("p\xe9", "caf\xe9 \xb5s"));
        client.addFile("CXF", "/work/\xe9t\xe9.cxf", "");
    }
    const std::vector<std::string> requests = host.Requests();
    // The destructor sends end after the block, so four requests have arrived.
    ASSERT_EQ(requests.size(), 4u); // init, setValue, addFile, end
    // Each single-byte character goes out as its two-byte UTF-8 form, in the element id, the value
    // and the file path.
    EXPECT_NE(requests[1].find("<elementID>p\xc3\xa9</elementID>"), std::string::npos) << requests[1];
    EXPECT_NE(requests[1].find("<value>caf\xc3\xa9 \xc2\xb5s</value>"), std::string::npos) << requests[1];
    EXPECT_NE(requests[2].find("<filePath>/work/\xc3\xa9t\xc3\xa9.cxf</filePath>"), std::string::npos) << requests[2];
}

} // namespace
