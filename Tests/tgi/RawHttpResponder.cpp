#include "RawHttpResponder.h"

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

int ListenOnFreePort(int& nPort)
{
    const int nSocket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t nSize = sizeof(address);
    if (bind(nSocket, reinterpret_cast<sockaddr*>(&address), nSize) != 0 || listen(nSocket, 16) != 0)
    {
        close(nSocket);
        return -1;
    }
    getsockname(nSocket, reinterpret_cast<sockaddr*>(&address), &nSize);
    nPort = ntohs(address.sin_port);
    return nSocket;
}

// Waits (briefly) until the socket can be read.
bool Readable(int nSocket, int nTimeoutMs)
{
    pollfd entry{nSocket, POLLIN, 0};
    return poll(&entry, 1, nTimeoutMs) > 0;
}
} // namespace

RawHttpResponder::RawHttpResponder(std::string sResponse) : msResponse(std::move(sResponse))
{
    mnListener = ListenOnFreePort(mnPort);
    if (mnListener >= 0)
        mThread = std::thread([this] { Run(); });
}

RawHttpResponder::~RawHttpResponder()
{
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
        ++nRequests;
        Serve(nConnection);
        close(nConnection);
    }
}

void RawHttpResponder::Serve(int nConnection)
{
    // Read the headers, then as many body bytes as Content-Length announces.
    std::string sRequest;
    char buffer[4096];
    size_t nWanted = std::string::npos;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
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
            const size_t nLength = sRequest.find("Content-Length:");
            nWanted = nHeaderEnd + 4 +
                      (nLength != std::string::npos && nLength < nHeaderEnd ? std::strtoul(sRequest.c_str() + nLength + 15, nullptr, 10) : 0);
        }
    }
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mRequests.push_back(sRequest);
    }
    send(nConnection, msResponse.data(), msResponse.size(), MSG_NOSIGNAL);
    shutdown(nConnection, SHUT_WR);
}

std::string ClosedPortUrl()
{
    int nPort = 0;
    const int nSocket = ListenOnFreePort(nPort);
    close(nSocket); // nothing listens there any more
    return "http://127.0.0.1:" + std::to_string(nPort);
}
