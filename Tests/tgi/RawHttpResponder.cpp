/*
 * A loopback HTTP server for tests that answers each accepted connection with a scripted reply in
 * a chosen delivery mode, records each raw request, and adds helpers for a port with nothing
 * listening and a listener whose backlog is held. The constructor binds a free port and starts a
 * thread in Run, which accepts connections one at a time for up to 60 seconds or 1000 requests.
 * Serve reads each request with ReadHttpMessage, stores it under mMutex for Requests(), then sends
 * the reply as its mode says. Replies are used in order, and the last one repeats. The destructor
 * sets mbStop, which SendBytes and Wait check, so held or flooding replies end before the join.
 */
#include "RawHttpResponder.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
constexpr auto kLifetime = std::chrono::seconds(60);
constexpr int kMaxRequests = 1000;
constexpr int kPollMs = 20;

} // namespace

// Port 0 lets the system pick a free port, which getsockname then reads back. On a bind or listen
// failure it returns -1 and leaves nPort as it was.
int ListenOnFreePort(int& nPort, int nBacklog)
{
    const int nSocket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t nSize = sizeof(address);
    if (bind(nSocket, reinterpret_cast<sockaddr*>(&address), nSize) != 0 || listen(nSocket, nBacklog) != 0)
    {
        close(nSocket);
        return -1;
    }
    getsockname(nSocket, reinterpret_cast<sockaddr*>(&address), &nSize);
    nPort = ntohs(address.sin_port);
    return nSocket;
}

bool Readable(int nSocket, int nTimeoutMs)
{
    pollfd entry{nSocket, POLLIN, 0};
    // A count above 0 means the socket has data or a pending connection (or a hangup or error); a
    // timeout gives false.
    return poll(&entry, 1, nTimeoutMs) > 0;
}

// Reads until a Content-Length body is complete, or until the header's end when bUntilClose is
// false, or until the peer closes, a read fails, or limit passes. With \r\n\r\n found at offset
// 100 and "Content-Length: 5", nWanted is 100 + 4 + 5 = 109; 15 skips "Content-Length:". That name
// is matched case-sensitively and only inside the header.
std::string ReadHttpMessage(int nSocket, bool bUntilClose, std::chrono::milliseconds limit)
{
    std::string sMessage;
    char buffer[65536];
    size_t nWanted = std::string::npos;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (sMessage.size() < nWanted && std::chrono::steady_clock::now() < end)
    {
        // Polling in 20 ms steps lets the loop recheck the deadline while no data arrives.
        if (!Readable(nSocket, kPollMs))
            continue;
        const ssize_t nRead = recv(nSocket, buffer, sizeof(buffer), 0);
        if (nRead <= 0)
            break;
        sMessage.append(buffer, static_cast<size_t>(nRead));
        const size_t nHeaderEnd = sMessage.find("\r\n\r\n");
        if (nWanted == std::string::npos && nHeaderEnd != std::string::npos)
        {
            const size_t nLength = sMessage.find("Content-Length:");
            if (nLength != std::string::npos && nLength < nHeaderEnd)
                nWanted = nHeaderEnd + 4 + std::strtoul(sMessage.c_str() + nLength + 15, nullptr, 10);
            else if (!bUntilClose)
                nWanted = nHeaderEnd + 4;
        }
    }
    return sMessage;
}

RawHttpResponder::RawHttpResponder(std::string sResponse)
    : RawHttpResponder(std::vector<RawReply>{{std::move(sResponse), RawDelivery::kWhole}})
{
}

RawHttpResponder::RawHttpResponder(std::vector<RawReply> replies) : mReplies(std::move(replies))
{
    if (mReplies.empty())
        mReplies.emplace_back(); // closes every connection without a word
    mnListener = ListenOnFreePort(mnPort);
    if (mnListener >= 0)
        mThread = std::thread([this] { Run(); });
}

RawHttpResponder::~RawHttpResponder()
{
    // The stop flag is set first so that Run, Wait and SendBytes return within a few milliseconds;
    // the join comes before closing the listener, since Run polls it.
    mbStop = true;
    if (mThread.joinable())
        mThread.join();
    if (mnListener >= 0)
        close(mnListener);
}

std::string RawHttpResponder::Url() const
{
    return "http://127.0.0.1:" + std::to_string(mnPort);
}

std::vector<std::string> RawHttpResponder::Requests() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mRequests;
}

std::string RawHttpResponder::SoapResponse(const std::string& sBody)
{
    const std::string sEnvelope =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\""
        " xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\""
        " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
        " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
        " xmlns:ns2=\"urn:spirit:tgi\" xmlns:ns4=\"Nrvext\">"
        "<SOAP-ENV:Body>" + sBody + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
           std::to_string(sEnvelope.size()) + "\r\nConnection: close\r\n\r\n" + sEnvelope;
}

void RawHttpResponder::Run()
{
    const auto end = std::chrono::steady_clock::now() + kLifetime;
    for (int nRequests = 0; !mbStop && nRequests < kMaxRequests && std::chrono::steady_clock::now() < end;)
    {
        if (!Readable(mnListener, kPollMs))
            continue;
        const int nConnection = accept(mnListener, nullptr, nullptr);
        if (nConnection < 0)
            continue;
        // The index clamps to the last reply: with two replies, the third and later connections
        // all get the second.
        Serve(nConnection, mReplies[std::min<size_t>(nRequests, mReplies.size() - 1)]);
        ++nRequests;
        close(nConnection);
    }
}

void RawHttpResponder::Serve(int nConnection, const RawReply& reply)
{
    const std::string sRequest = ReadHttpMessage(nConnection, false, std::chrono::seconds(5));
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mRequests.push_back(sRequest);
    }
    const std::string& sResponse = reply.msResponse;
    switch (reply.mDelivery)
    {
    case RawDelivery::kWhole:
        SendBytes(nConnection, sResponse.data(), sResponse.size());
        // Closing the write side after the whole reply marks its end for a client that reads until
        // close.
        shutdown(nConnection, SHUT_WR);
        break;
    case RawDelivery::kSilent:
        // Keeps the connection open without a byte until stop or the lifetime.
        Wait(kLifetime);
        break;
    case RawDelivery::kHeld:
        if (SendBytes(nConnection, sResponse.data(), sResponse.size()))
            Wait(kLifetime);
        break;
    case RawDelivery::kTrickle:
        // Sends one byte every 100 ms and ends early once a send fails or a stop arrives.
        for (const char& c : sResponse)
            if (!SendBytes(nConnection, &c, 1) || !Wait(std::chrono::milliseconds(100)))
                break;
        break;
    case RawDelivery::kCut:
        // Only the first half is sent before the write side closes.
        SendBytes(nConnection, sResponse.data(), sResponse.size() / 2);
        shutdown(nConnection, SHUT_WR);
        break;
    case RawDelivery::kFlood:
    {
        // Sends the reply, then 64 KiB blocks of filler until a send fails or a stop arrives.
        const std::string sFiller(64 * 1024, 'x');
        if (SendBytes(nConnection, sResponse.data(), sResponse.size()))
            while (SendBytes(nConnection, sFiller.data(), sFiller.size()))
            {
            }
        break;
    }
    case RawDelivery::kReset:
    {
        SendBytes(nConnection, sResponse.data(), sResponse.size() / 2);
        const linger reset{1, 0}; // closing now resets the connection
        setsockopt(nConnection, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
        break;
    }
    }
}

bool RawHttpResponder::SendBytes(int nConnection, const char* pData, size_t nLength)
{
    // MSG_NOSIGNAL turns a write to a closed peer into a failed send instead of a SIGPIPE; a short
    // send also counts as failure.
    return !mbStop && send(nConnection, pData, nLength, MSG_NOSIGNAL) == static_cast<ssize_t>(nLength);
}

bool RawHttpResponder::Wait(std::chrono::milliseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    while (!mbStop && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // False when the wait ended by a stop rather than by its duration.
    return !mbStop;
}

std::string ClosedPortUrl()
{
    int nPort = 0;
    const int nSocket = ListenOnFreePort(nPort);
    close(nSocket); // nothing listens there any more
    return "http://127.0.0.1:" + std::to_string(nPort);
}

FullBacklogListener::FullBacklogListener()
{
    // Asks for a backlog of 0; the filler connection below is never accepted, so it stays in the
    // listener's queue.
    mnListener = ListenOnFreePort(mnPort, 0);
    mnFiller = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(mnPort));
    connect(mnFiller, reinterpret_cast<sockaddr*>(&address), sizeof(address));
}

FullBacklogListener::~FullBacklogListener()
{
    close(mnFiller);
    close(mnListener);
}

std::string FullBacklogListener::Url() const
{
    return "http://127.0.0.1:" + std::to_string(mnPort) + "/";
}
