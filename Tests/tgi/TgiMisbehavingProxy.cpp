#include "TgiMisbehavingProxy.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "RawHttpResponder.h"

namespace
{
constexpr int kPollMs = 20;
constexpr auto kReadLimit = std::chrono::seconds(10);

sockaddr_in Loopback(int nPort)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(nPort));
    return address;
}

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
    if (mnListener < 0)
        return;
    mThread = std::thread([this] { Run(); });
}

TgiMisbehavingProxy::~TgiMisbehavingProxy()
{
    mbStop = true;
    if (mThread.joinable())
        mThread.join();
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
    return mbTriggered ? static_cast<int>(mOperations.size()) - 1 - mnTriggerIndex : 0;
}

std::string TgiMisbehavingProxy::OperationOf(const std::string& sRequest)
{
    const size_t nBody = sRequest.find(":Body");
    const size_t nOpen = nBody == std::string::npos ? nBody : sRequest.find('<', nBody);
    if (nOpen == std::string::npos)
        return std::string();
    const size_t nEnd = sRequest.find_first_of(" \t\r\n/>", nOpen);
    const std::string sName = sRequest.substr(nOpen + 1, nEnd - nOpen - 1);
    return sName.substr(sName.find(':') + 1);
}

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
    const bool bMatch = !mbTriggered && (mPlan.msCall == sOperation || (mPlan.msCall == "*" && sOperation != "init")) &&
                        ++mnMatches == mPlan.mnOccurrence;
    const bool bMisbehave = bMatch || (mbTriggered && mPlan.mbFromThenOn);
    {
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
        Send(nConnection, Response("307 Temporary Redirect",
                                   "Location: http://127.0.0.1:" + std::to_string(mnHostPort) + "/\r\n", ""));
        break;
    case TgiMisbehaviour::kBrokenChunk:
        Send(nConnection, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\nzz\r\n<a/>\r\n0\r\n\r\n");
        break;
    case TgiMisbehaviour::kSilence:
        while (!mbStop)
            Readable(nConnection, kPollMs);
        break;
    case TgiMisbehaviour::kCut:
    case TgiMisbehaviour::kReset:
    {
        const std::string sAnswer = Forward(sRequest);
        Send(nConnection, sAnswer.substr(0, sAnswer.size() / 2));
        if (mPlan.mHow == TgiMisbehaviour::kCut)
            shutdown(nConnection, SHUT_WR);
        else
        {
            const linger reset{1, 0}; // closing now resets the connection
            setsockopt(nConnection, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
        }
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
    if (connect(nHost, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 && Send(nHost, sRequest))
        sAnswer = ReadHttpMessage(nHost, true, kReadLimit);
    close(nHost);
    return sAnswer;
}

bool TgiMisbehavingProxy::Send(int nConnection, const std::string& sBytes) const
{
    return !mbStop && send(nConnection, sBytes.data(), sBytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(sBytes.size());
}
