/*
 * Stands between a client and a TGI host on a loopback port, passing each request through or
 * answering it badly as a TgiProxyPlan says. A thread runs Run, which accepts one connection at a
 * time; Serve reads the request, names its operation with OperationOf, records it under mMutex,
 * and either forwards it to the host over a new connection or sends a crafted or spoilt answer.
 * SeededChange builds reproducible one-change kEdited plans, using Changeable to keep edits off
 * value text. Setting mbStop in the destructor ends the loop, any waiting and every later Send.
 */
#include "TgiMisbehavingProxy.h"

#include <arpa/inet.h>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <unistd.h>

#include "RawHttpResponder.h"

namespace
{
// Poll timeout for Readable, so the accept loop and the kSilence wait notice mbStop within a few
// milliseconds.
constexpr int kPollMs = 5;
// Bound given to ReadHttpMessage both for the client's request and for the host's answer.
constexpr auto kReadLimit = std::chrono::seconds(10);

sockaddr_in Loopback(int nPort)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(nPort));
    return address;
}

// Which bytes of an HTTP answer a change may touch: the headers and the markup, not the
// text of an element that holds more than blanks, nor an attribute's value other than a
// namespace's.
std::vector<bool> Changeable(const std::string& sAnswer)
{
    // Offset just past the blank line that ends the headers; header bytes before it are never
    // visited and stay changeable.
    const size_t nBody = sAnswer.find("\r\n\r\n") + 4;
    // Everything starts changeable; only protected attribute values and non-blank text runs are
    // cleared below.
    std::vector<bool> changeable(sAnswer.size(), true);
    bool bInTag = false;
    // The quote character of the attribute value being read, or 0 outside a value.
    char quote = 0;
    bool bKeepValue = false;
    // The name read since the last space inside a tag, '=' left out: for xmlns:ns2="…" it is
    // "xmlns:ns2".
    std::string sAttribute;
    // Start of the text run after the last '>', and whether that run has shown a character other
    // than a blank.
    size_t nTextStart = nBody;
    bool bText = false;
    for (size_t i = nBody; i < sAnswer.size(); ++i)
    {
        const char c = sAnswer[i];
        if (quote)
        {
            // The closing quote itself stays changeable; only the bytes between the quotes may be
            // protected.
            if (c == quote)
                quote = 0;
            else
                changeable[i] = !bKeepValue;
        }
        else if (bInTag)
        {
            if (c == '"' || c == '\'')
            {
                quote = c;
                // A namespace value such as xmlns:SOAP-ENV stays changeable, while a value such as
                // xsi:type's is protected.
                bKeepValue = sAttribute.compare(0, 5, "xmlns") != 0;
            }
            else if (c == '>')
            {
                bInTag = false;
                nTextStart = i + 1;
                bText = false;
            }
            else if (c == ' ')
                sAttribute.clear();
            else if (c != '=')
                sAttribute += c;
        }
        else if (c == '<')
        {
            // At the next '<', a run that held any non-blank character is protected whole, blanks
            // included: in <value>32</value> the "32" is kept, while blanks between tags stay
            // changeable.
            for (size_t j = nTextStart; bText && j < i; ++j)
                changeable[j] = false;
            bInTag = true;
            sAttribute.clear();
        }
        else
            bText = bText || (c != ' ' && c != '\t' && c != '\r' && c != '\n');
    }
    return changeable;
}

// sHeaders must end each header line with CR LF; Content-Length is counted from the body so the
// answer is always well framed.
std::string Response(const std::string& sStatus, const std::string& sHeaders, const std::string& sBody)
{
    return "HTTP/1.1 " + sStatus + "\r\n" + sHeaders + "Content-Length: " + std::to_string(sBody.size()) +
           "\r\nConnection: close\r\n\r\n" + sBody;
}
} // namespace

TgiMisbehavingProxy::TgiMisbehavingProxy(const std::string& sHostUrl, TgiProxyPlan plan) : mPlan(std::move(plan))
{
    mnHostPort = std::atoi(sHostUrl.c_str() + sHostUrl.rfind(':') + 1);
    mnListener = ListenOnFreePort(mnPort);
    // Without a listener no thread starts; mThread stays unjoinable and the destructor skips the
    // join.
    if (mnListener < 0)
        return;
    mThread = std::thread([this] { Run(); });
}

TgiMisbehavingProxy::~TgiMisbehavingProxy()
{
    // Set before the join: it stops Run's loop, a kSilence wait and the kOversized filler, each of
    // which checks mbStop.
    mbStop = true;
    if (mThread.joinable())
        mThread.join();
    // Closed only after the join, so the thread never polls a closed listener.
    close(mnListener);
}

std::string TgiMisbehavingProxy::Url() const
{
    return "http://127.0.0.1:" + std::to_string(mnPort) + "/";
}

std::vector<std::string> TgiMisbehavingProxy::Operations() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mOperations;
}

bool TgiMisbehavingProxy::HasMisbehaved() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mbTriggered;
}

int TgiMisbehavingProxy::CallsAfterMisbehaving() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    // Counts recorded operations after the trigger: with init, getValue, setValue, end and the
    // trigger at index 1 this gives 4 - 1 - 1 = 2.
    return mbTriggered ? static_cast<int>(mOperations.size()) - 1 - mnTriggerIndex : 0;
}

std::string TgiMisbehavingProxy::OperationOf(const std::string& sRequest)
{
    // Finds the body by ":Body" whatever its prefix, then the first tag after it; empty when
    // either is absent.
    const size_t nBody = sRequest.find(":Body");
    const size_t nOpen = nBody == std::string::npos ? nBody : sRequest.find('<', nBody);
    if (nOpen == std::string::npos)
        return std::string();
    const size_t nEnd = sRequest.find_first_of(" \t\r\n/>", nOpen);
    const std::string sName = sRequest.substr(nOpen + 1, nEnd - nOpen - 1);
    // Drops the namespace prefix: "<ns2:getValue>" gives "getValue"; with no ':', find gives npos
    // and npos + 1 wraps to 0, keeping the whole name.
    return sName.substr(sName.find(':') + 1);
}

// Connections are served one after another on this thread, so a kSilence answer holds back every
// later connection until the proxy stops.
void TgiMisbehavingProxy::Run()
{
    while (!mbStop)
    {
        if (!Readable(mnListener, kPollMs))
            continue;
        const int nConnection = accept(mnListener, nullptr, nullptr);
        if (nConnection < 0)
            continue;
        Serve(nConnection);
        close(nConnection);
    }
}

void TgiMisbehavingProxy::Serve(int nConnection)
{
    const std::string sRequest = ReadHttpMessage(nConnection, false, kReadLimit);
    const std::string sOperation = OperationOf(sRequest);
    // A match is counted only before the trigger and only for the planned operation, or for any
    // but init under "*"; the short circuit keeps mnMatches from advancing otherwise. With
    // mnOccurrence 2, the first getValue is forwarded and the second misbehaves.
    const bool bMatch = !mbTriggered && (mPlan.msCall == sOperation || (mPlan.msCall == "*" && sOperation != "init")) &&
                        ++mnMatches == mPlan.mnOccurrence;
    // With mbFromThenOn, every call after the trigger misbehaves too, whatever its operation, init
    // and end included.
    const bool bMisbehave = bMatch || (mbTriggered && mPlan.mbFromThenOn);
    {
        // Every operation is recorded before it is answered, so Operations keeps the order even
        // while an answer is being held back.
        std::lock_guard<std::mutex> lock(mMutex);
        mOperations.push_back(sOperation);
        if (bMatch)
        {
            mbTriggered = true;
            mnTriggerIndex = static_cast<int>(mOperations.size()) - 1;
        }
    }
    if (!bMisbehave)
    {
        Send(nConnection, Forward(sRequest));
        return;
    }
    switch (mPlan.mHow)
    {
    case TgiMisbehaviour::kFault:
    {
        std::string sFault = RawHttpResponder::SoapResponse(
            "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>refused by the proxy</faultstring>"
            "</SOAP-ENV:Fault>");
        // Keeps SoapResponse's text from its first line break on and puts a 500 status line before
        // it.
        Send(nConnection, "HTTP/1.1 500 Internal Server Error" + sFault.substr(sFault.find("\r\n")));
        break;
    }
    case TgiMisbehaviour::kHttp500:
        Send(nConnection, Response("500 Internal Server Error", "", ""));
        break;
    case TgiMisbehaviour::kErrorPage:
        Send(nConnection, Response("501 Not Implemented", "Content-Type: text/html\r\n",
                                   "<html><body><h1>501 Not Implemented</h1></body></html>"));
        break;
    case TgiMisbehaviour::kGarbage:
        Send(nConnection, Response("200 OK", "Content-Type: text/xml\r\n", "\x01garbage, not XML\x02"));
        break;
    case TgiMisbehaviour::kEmpty200:
        Send(nConnection, Response("200 OK", "", ""));
        break;
    case TgiMisbehaviour::kRedirect:
        // Points back at the host itself, so a client that followed the redirect would reach the
        // real host.
        Send(nConnection, Response("307 Temporary Redirect",
                                   "Location: http://127.0.0.1:" + std::to_string(mnHostPort) + "/\r\n", ""));
        break;
    case TgiMisbehaviour::kBrokenChunk:
        // "zz" is not a hexadecimal chunk size.
        Send(nConnection, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\nzz\r\n<a/>\r\n0\r\n\r\n");
        break;
    case TgiMisbehaviour::kSilence:
        // Holds the connection open without answering until the proxy stops.
        while (!mbStop)
            Readable(nConnection, kPollMs);
        break;
    case TgiMisbehaviour::kCut:
    case TgiMisbehaviour::kReset:
    {
        const std::string sAnswer = Forward(sRequest);
        // Half the real answer, rounded down: 301 bytes give 150.
        Send(nConnection, sAnswer.substr(0, sAnswer.size() / 2));
        if (mPlan.mHow == TgiMisbehaviour::kCut)
            shutdown(nConnection, SHUT_WR);
        else
        {
            // SO_LINGER on with a zero timeout makes the close in Run send a reset instead of an
            // orderly close.
            const linger reset{1, 0}; // closing now resets the connection
            setsockopt(nConnection, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
        }
        break;
    }
    case TgiMisbehaviour::kEdited:
    {
        // An unset mEdit leaves the answer unchanged; an edit that returns "" sends no bytes, so
        // the client meets a closed connection with no answer.
        const std::string sAnswer = mPlan.mEdit ? mPlan.mEdit(Forward(sRequest)) : Forward(sRequest);
        std::vector<size_t> writeEnds = mPlan.mWriteEnds;
        // The late bytes get a write end of their own, added after mWriteEnds: a 500-byte answer
        // with mnLateBytes 3 ends a write at 497. SendInWrites skips it when an earlier end
        // already lies at or beyond it.
        if (mPlan.mnLateBytes > 0 && mPlan.mnLateBytes < sAnswer.size())
            writeEnds.push_back(sAnswer.size() - mPlan.mnLateBytes);
        SendInWrites(nConnection, sAnswer, writeEnds);
        shutdown(nConnection, SHUT_WR);
        break;
    }
    case TgiMisbehaviour::kTrickle:
    {
        const std::string sAnswer = Forward(sRequest);
        std::vector<size_t> writeEnds;
        // Write ends at every offset make each byte its own write; with the default 2 ms pause a
        // 400-byte answer takes about 0.8 s.
        for (size_t i = 1; i < sAnswer.size(); ++i)
            writeEnds.push_back(i);
        SendInWrites(nConnection, sAnswer, writeEnds);
        break;
    }
    case TgiMisbehaviour::kOversized:
    {
        const std::string sFiller(64 * 1024, 'x');
        // The call's own answer, whose value never ends.
        if (Send(nConnection, "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n<SOAP-ENV:Envelope "
                              "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:ns2=\"urn:spirit:tgi\">"
                              "<SOAP-ENV:Body><ns2:" + sOperation + "Response><value>"))
            while (Send(nConnection, sFiller))
            {
            }
        break;
    }
    }
}

std::string TgiMisbehavingProxy::Forward(const std::string& sRequest) const
{
    const int nHost = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(mnHostPort);
    std::string sAnswer;
    // Each request gets a new connection to the host; a failed connect or send gives an empty
    // answer.
    if (connect(nHost, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 && Send(nHost, sRequest))
        sAnswer = ReadHttpMessage(nHost, true, kReadLimit);
    close(nHost);
    return sAnswer;
}

void TgiMisbehavingProxy::SendInWrites(int nConnection, const std::string& sBytes,
                                       const std::vector<size_t>& writeEnds) const
{
    size_t nAt = 0;
    for (const size_t nEnd : writeEnds)
    {
        // An end is skipped unless it lies past the last one written and inside the bytes, or when
        // its write fails; for 10 bytes and ends {4, 2, 12}, the writes are [0,4) and then [4,10).
        if (nEnd <= nAt || nEnd >= sBytes.size() || !Send(nConnection, sBytes.substr(nAt, nEnd - nAt)))
            continue;
        nAt = nEnd;
        std::this_thread::sleep_for(mPlan.mPause); // the writes reach the client apart
    }
    Send(nConnection, sBytes.substr(nAt));
}

TgiProxyPlan TgiMisbehavingProxy::SeededChange(unsigned nSeed, const std::vector<std::string>& calls)
{
    // The same seed always gives the same plan, since mt19937 is deterministic; calls must not be
    // empty.
    std::mt19937 random(nSeed);
    TgiProxyPlan plan{calls[random() % calls.size()], TgiMisbehaviour::kEdited};
    enum Kind { kFlip, kInsert, kDelete, kRepeat, kCut, kSplit, kChunk, kLength, kLineEnd, kTextBetweenItems, kElementInText, kKinds };
    const unsigned nKind = random() % kKinds;
    const unsigned nDraw = random();
    const unsigned nDraw2 = random();
    // Split ends are drawn after nDraw and nDraw2, so they do not shift the draws of any other
    // kind.
    if (nKind == kSplit)
        for (unsigned i = 0; i <= nDraw2 % 3; ++i)
            plan.mWriteEnds.push_back(1 + random() % 1000); // those past the answer are left out
    // The edit keeps only the drawn numbers and picks its byte or place by taking them modulo the
    // candidates found in the real answer.
    plan.mEdit = [nKind, nDraw, nDraw2](const std::string& sAnswer) {
        const std::vector<bool> changeable = Changeable(sAnswer);
        std::vector<size_t> bytes;     // bytes that may change
        std::vector<size_t> positions; // places where a byte may go in
        for (size_t i = 0; i <= sAnswer.size(); ++i)
        {
            if (i < sAnswer.size() && changeable[i])
                bytes.push_back(i);
            // A place counts only when the bytes on both sides may change, so an insert never
            // touches protected text: between '>' and '3' in <value>32 there is none.
            if ((i == 0 || changeable[i - 1]) && (i == sAnswer.size() || changeable[i]))
                positions.push_back(i);
        }
        const size_t nByte = bytes[nDraw % bytes.size()];
        const size_t nPosition = positions[nDraw % positions.size()];
        const size_t nBody = sAnswer.find("\r\n\r\n") + 4;
        std::string sChanged = sAnswer;
        switch (nKind)
        {
        case kFlip:
            sChanged[nByte] = static_cast<char>(sChanged[nByte] ^ (1 << (nDraw2 % 8)));
            break;
        case kInsert:
            sChanged.insert(nPosition, 1, static_cast<char>(nDraw2 % 256));
            break;
        case kDelete:
            sChanged.erase(nByte, 1);
            break;
        case kRepeat:
            // At offset 0 there is no byte to repeat, and the answer stays as it is.
            if (nPosition > 0)
                sChanged.insert(nPosition, 1, sChanged[nPosition - 1]);
            break;
        case kCut:
            // The length is always shorter than the answer, from 0 to its size minus one.
            sChanged.resize(nDraw % sAnswer.size());
            break;
        case kChunk:
        {
            // A generator of its own, seeded from nDraw, makes the chunk sizes reproducible.
            std::mt19937 sizes(nDraw);
            const size_t nLength = sAnswer.find("Content-Length: ");
            // The Content-Length line becomes a Transfer-Encoding line, and the other headers up
            // to the body are kept.
            sChanged = sAnswer.substr(0, nLength) + "Transfer-Encoding: chunked" +
                       sAnswer.substr(sAnswer.find("\r\n", nLength), nBody - sAnswer.find("\r\n", nLength));
            for (size_t nAt = nBody; nAt < sAnswer.size();)
            {
                // Chunks of 1 to 64 bytes, the last clipped to what remains; their sizes are
                // written in hexadecimal, 47 as "2f".
                const size_t nSize = std::min<size_t>(1 + sizes() % 64, sAnswer.size() - nAt);
                char line[16];
                std::snprintf(line, sizeof(line), "%zx\r\n", nSize);
                sChanged += line + sAnswer.substr(nAt, nSize) + "\r\n";
                nAt += nSize;
            }
            sChanged += "0\r\n\r\n";
            break;
        }
        case kLineEnd: // a line feed written as CR LF or as a lone CR, which XML reads as a line feed
        case kTextBetweenItems:
        case kElementInText:
        {
            std::vector<size_t> places;
            const char* const pFind = nKind == kLineEnd ? "\n" : nKind == kTextBetweenItems ? "</item>" : ">";
            for (size_t nAt = sAnswer.find(pFind, nBody); nAt != std::string::npos; nAt = sAnswer.find(pFind, nAt + 1))
                if (nKind != kElementInText || (nAt + 1 < sAnswer.size() && sAnswer[nAt + 1] != '<' && !std::isspace(static_cast<unsigned char>(sAnswer[nAt + 1]))))
                    places.push_back(nAt);
            if (places.empty())
                break; // nothing of the kind: the answer as it is
            const size_t nAt = places[nDraw % places.size()];
            std::string sBody = sAnswer.substr(nBody);
            if (nKind == kLineEnd)
                sBody.replace(nAt - nBody, 1, nDraw2 % 2 ? "\r\n" : "\r");
            else
                sBody.insert(nAt - nBody + (nKind == kTextBetweenItems ? 7 : 1), nKind == kTextBetweenItems ? "x" : "<b/>");
            sChanged = WithBody(sAnswer, sBody);
            break;
        }
        case kLength:
        {
            // The length is off by -20 to +20 from the true body length, never below 0; a 300-byte
            // body with nDraw2 % 41 == 5 gives 285, and 20 leaves it right.
            const long nWrong = std::max<long>(0, static_cast<long>(sAnswer.size() - nBody) + static_cast<long>(nDraw2 % 41) - 20);
            const size_t nAt = sAnswer.find("Content-Length: ") + 16;
            sChanged.replace(nAt, sAnswer.find("\r\n", nAt) - nAt, std::to_string(nWrong));
            break;
        }
        default: // a split: the answer as it is
            break;
        }
        return sChanged;
    };
    return plan;
}

std::string TgiMisbehavingProxy::WithBody(const std::string& sAnswer, const std::string& sBody)
{
    // The head runs up to and including the blank line; only the digits after "Content-Length: "
    // are replaced.
    const size_t nHeadEnd = sAnswer.find("\r\n\r\n") + 4;
    std::string sHead = sAnswer.substr(0, nHeadEnd);
    const size_t nLength = sHead.find("Content-Length: ") + 16;
    sHead.replace(nLength, sHead.find("\r\n", nLength) - nLength, std::to_string(sBody.size()));
    return sHead + sBody;
}

bool TgiMisbehavingProxy::ReplaceFirst(std::string& sText, const std::string& sFrom, const std::string& sTo)
{
    const size_t nAt = sText.find(sFrom);
    if (nAt == std::string::npos)
        return false;
    sText.replace(nAt, sFrom.size(), sTo);
    return true;
}

bool TgiMisbehavingProxy::ReplaceEvery(std::string& sText, const std::string& sFrom, const std::string& sTo)
{
    size_t nFound = 0;
    // Searching resumes past the inserted text, so an sTo that contains sFrom is never replaced
    // again: "a" becomes "aa" once.
    for (size_t nAt = sText.find(sFrom); nAt != std::string::npos; nAt = sText.find(sFrom, nAt + sTo.size()), ++nFound)
        sText.replace(nAt, sFrom.size(), sTo);
    return nFound > 0;
}

std::string TgiMisbehavingProxy::ReplaceInBody(const std::string& sAnswer, const std::string& sFrom, const std::string& sTo)
{
    std::string sBody = sAnswer.substr(sAnswer.find("\r\n\r\n") + 4);
    // Only the body is searched; headers are left as they are, except the Content-Length that
    // WithBody sets.
    return ReplaceFirst(sBody, sFrom, sTo) ? WithBody(sAnswer, sBody) : std::string();
}

std::string TgiMisbehavingProxy::ReplaceAllInBody(const std::string& sAnswer, const std::string& sFrom,
                                                  const std::string& sTo)
{
    std::string sBody = sAnswer.substr(sAnswer.find("\r\n\r\n") + 4);
    return ReplaceEvery(sBody, sFrom, sTo) ? WithBody(sAnswer, sBody) : std::string();
}

std::function<std::string(const std::string&)> TgiMisbehavingProxy::Then(std::function<std::string(const std::string&)> first,
                                                                         std::function<std::string(const std::string&)> second)
{
    return [first, second](const std::string& sText) {
        const std::string sFirst = first(sText);
        // An empty first result is passed on as it is, so a missed first edit still sends no
        // answer.
        return sFirst.empty() ? sFirst : second(sFirst);
    };
}

bool TgiMisbehavingProxy::Send(int nConnection, const std::string& sBytes) const
{
    // A single send whose short write counts as failure; MSG_NOSIGNAL makes writing to a closed
    // client return an error instead of raising SIGPIPE.
    return !mbStop && send(nConnection, sBytes.data(), sBytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(sBytes.size());
}
