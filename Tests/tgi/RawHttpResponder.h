#pragma once
// A bare HTTP server on 127.0.0.1 (a free port) that answers requests with fixed
// responses, byte for byte: for the answers a SOAP server cannot make (missing or empty
// answer elements, odd booleans, faults, HTTP errors, short arrays, nil items, texts in any
// encoding), and for hosts that misbehave on the wire (silent, slow, cut off). It keeps the
// raw requests, serves on its own thread and stops when destroyed, or by itself after its
// time or request budget.

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// How a response goes out once the request has been read.
enum class RawDelivery
{
    kWhole,   // at once, then the connection is closed
    kSilent,  // never: the connection stays open and nothing is sent
    kHeld,    // at once, then the connection stays open and nothing more is sent
    kTrickle, // one byte every 100 ms
    kReset,   // the first half, then the connection is reset
    kCut,     // the first half, then the connection is closed cleanly
    kFlood,   // the whole response, then 'x' without end, until the client goes
};

struct RawReply
{
    std::string msResponse; // the whole HTTP response (status line, headers, body)
    RawDelivery mDelivery = RawDelivery::kWhole;
};

class RawHttpResponder
{
public:
    // Every request gets sResponse, whole.
    explicit RawHttpResponder(std::string sResponse);
    // The n-th request gets the n-th reply; the last reply serves every later request.
    explicit RawHttpResponder(std::vector<RawReply> replies);
    ~RawHttpResponder();
    RawHttpResponder(const RawHttpResponder&) = delete;
    RawHttpResponder& operator=(const RawHttpResponder&) = delete;

    std::string Url() const;
    std::vector<std::string> Requests() const;

    // An HTTP 200 response carrying a SOAP envelope with sBody inside its Body.
    static std::string SoapResponse(const std::string& sBody);

private:
    void Run();
    void Serve(int nConnection, const RawReply& reply);
    // Sends the bytes; false when the responder stops or the client has gone.
    bool SendBytes(int nConnection, const char* pData, size_t nLength);
    // Waits, unless the responder stops first; false when it stops.
    bool Wait(std::chrono::milliseconds duration);

    std::vector<RawReply> mReplies;
    int mnListener = -1;
    int mnPort = 0;
    std::atomic<bool> mbStop{false};
    std::thread mThread;
    mutable std::mutex mMutex;
    std::vector<std::string> mRequests;
};

// A listening socket on 127.0.0.1 at a free port (set in nPort); -1 when none could be made.
int ListenOnFreePort(int& nPort, int nBacklog = 16);
// Waits, at most nTimeoutMs, until the socket can be read.
bool Readable(int nSocket, int nTimeoutMs);
// One HTTP message, read within the limit: the headers, then as many body bytes as
// Content-Length announces; when there is none, no body (a request) or everything up to the
// close (bUntilClose, an answer).
std::string ReadHttpMessage(int nSocket, bool bUntilClose, std::chrono::milliseconds limit);

// A URL on 127.0.0.1 where nothing listens.
std::string ClosedPortUrl();

// A listener on 127.0.0.1 whose queue of connections is full and never taken: a connection
// to it is neither made nor refused, for as long as the object lives.
class FullBacklogListener
{
public:
    FullBacklogListener();
    ~FullBacklogListener();
    FullBacklogListener(const FullBacklogListener&) = delete;
    FullBacklogListener& operator=(const FullBacklogListener&) = delete;

    std::string Url() const;

private:
    int mnListener = -1;
    int mnFiller = -1; // the one connection that fills the queue
    int mnPort = 0;
};
