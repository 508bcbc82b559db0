/*
 * Relays each HTTP request, one connection at a time, to the TGI host on loopback and sends back
 * the host's whole answer, except the chosen occurrence of one SOAP operation, whose connection is
 * closed so that the client sees a reset. The constructor binds a listener to a free loopback port
 * and starts Run on its own thread. Run polls the listener so that it notices mbStop, and hands
 * each accepted connection to Serve. Serve reads one request, asks IsTarget, then either resets
 * the connection or forwards the request to the host over a fresh connection.
 */
#include "ResettingProxy.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Short poll waits let every loop check mbStop or its deadline between waits.
constexpr int kPollMs = 20;
// Caps how long reading one request or one answer may take, so a silent peer cannot hold the proxy
// thread indefinitely.
constexpr auto kExchangeBound = std::chrono::seconds(10);

bool Readable(int nSocket, int nTimeoutMs)
{
    pollfd entry{nSocket, POLLIN, 0};
    return poll(&entry, 1, nTimeoutMs) > 0;
}

bool SendAll(int nSocket, const std::string& sBytes)
{
    size_t nDone = 0;
    while (nDone < sBytes.size())
    {
        // MSG_NOSIGNAL turns a send to a closed peer into an error return instead of SIGPIPE, and
        // SendAll then gives up with false.
        const ssize_t nSent = send(nSocket, sBytes.data() + nDone, sBytes.size() - nDone, MSG_NOSIGNAL);
        if (nSent <= 0)
            return false;
        nDone += static_cast<size_t>(nSent);
    }
    return true;
}

// One HTTP request: the headers, then as many body bytes as Content-Length announces.
std::string ReadRequest(int nConnection)
{
    std::string sRequest;
    char buffer[4096];
    // Stays npos until the blank line is seen. For example, a blank line found at offset 100 with
    // Content-Length 50 gives 100 + 4 + 50 = 154 bytes.
    size_t nWanted = std::string::npos;
    const auto end = std::chrono::steady_clock::now() + kExchangeBound;
    while (sRequest.size() < nWanted && std::chrono::steady_clock::now() < end)
    {
        if (!Readable(nConnection, kPollMs))
            continue;
        const ssize_t nRead = recv(nConnection, buffer, sizeof(buffer), 0);
        if (nRead <= 0)
            break;
        sRequest.append(buffer, static_cast<size_t>(nRead));
        const size_t nHeaderEnd = sRequest.find("\r\n\r\n");
        if (nWanted == std::string::npos && nHeaderEnd != std::string::npos)
        {
            // Only a Content-Length before the blank line counts; 15 skips "Content-Length:" and
            // strtoul skips the spaces after it. Without one, the request ends with its headers.
            const size_t nLength = sRequest.find("Content-Length:");
            nWanted = nHeaderEnd + 4 +
                      (nLength != std::string::npos && nLength < nHeaderEnd
                           ? std::strtoul(sRequest.c_str() + nLength + 15, nullptr, 10)
                           : 0);
        }
    }
    return sRequest;
}

// The host's whole answer to the request: everything it sends until it closes.
std::string AskHost(int nPort, const std::string& sRequest)
{
    const int nHost = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(nPort));
    std::string sAnswer;
    if (connect(nHost, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 && SendAll(nHost, sRequest))
    {
        // Closing the write side tells the host the request is complete; its answer is then read
        // until it closes or the bound passes.
        shutdown(nHost, SHUT_WR);
        char buffer[4096];
        const auto end = std::chrono::steady_clock::now() + kExchangeBound;
        while (std::chrono::steady_clock::now() < end)
        {
            if (!Readable(nHost, kPollMs))
                continue;
            const ssize_t nRead = recv(nHost, buffer, sizeof(buffer), 0);
            if (nRead <= 0)
                break;
            sAnswer.append(buffer, static_cast<size_t>(nRead));
        }
    }
    close(nHost);
    return sAnswer;
}
} // namespace

ResettingProxy::ResettingProxy(const std::string& sHostUrl, std::string sOperation, int nOccurrence)
    : msOperation(std::move(sOperation)), mnOccurrence(nOccurrence)
{
    const size_t nColon = sHostUrl.rfind(':');
    mnHostPort = std::atoi(sHostUrl.c_str() + nColon + 1);
    mnListener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The address leaves the port at zero, so bind picks a free one, which getsockname reads back.
    socklen_t nSize = sizeof(address);
    if (bind(mnListener, reinterpret_cast<sockaddr*>(&address), nSize) != 0 || listen(mnListener, 16) != 0)
        return;
    getsockname(mnListener, reinterpret_cast<sockaddr*>(&address), &nSize);
    mnPort = ntohs(address.sin_port);
    mThread = std::thread([this] { Run(); });
}

ResettingProxy::~ResettingProxy()
{
    // Run sees the flag within one poll period, so join returns.
    mbStop = true;
    if (mThread.joinable())
        mThread.join();
    close(mnListener);
}

std::string ResettingProxy::Url() const
{
    return "http://127.0.0.1:" + std::to_string(mnPort) + "/";
}

void ResettingProxy::Run()
{
    while (!mbStop)
    {
        if (!Readable(mnListener, kPollMs))
            continue;
        const int nConnection = accept(mnListener, nullptr, nullptr);
        if (nConnection >= 0)
            Serve(nConnection);
    }
}

bool ResettingProxy::IsTarget(const std::string& sRequest)
{
    // The operation's element: a namespace prefix, the name, then the end of the tag.
    for (size_t nAt = sRequest.find(":" + msOperation); nAt != std::string::npos;
         nAt = sRequest.find(":" + msOperation, nAt + 1))
    {
        // The name must be followed by the end of the tag, so "getValue" does not match
        // "getValues".
        const char cNext = sRequest[nAt + 1 + msOperation.size()];
        // A preceding '/' marks a closing tag, which is skipped so that each element counts once.
        // Only the nOccurrence-th matching request returns true.
        if (nAt > 0 && sRequest[nAt - 1] != '/' && (cNext == '>' || cNext == ' ' || cNext == '/'))
            return ++mnSeen == mnOccurrence;
    }
    return false;
}

void ResettingProxy::Serve(int nConnection)
{
    const std::string sRequest = ReadRequest(nConnection);
    // Only requests after the reset are counted, not the one that was reset.
    if (mbReset)
        ++mnAfterReset;
    if (!mbReset && IsTarget(sRequest))
    {
        mbReset = true;
        // With linger on and a zero timeout, close sends a reset instead of a normal close, and
        // the request never reaches the host.
        const linger reset{1, 0}; // closing now resets the connection
        setsockopt(nConnection, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
    }
    else
        SendAll(nConnection, AskHost(mnHostPort, sRequest));
    close(nConnection);
}
