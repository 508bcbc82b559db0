#pragma once
// A bare HTTP server on 127.0.0.1 (a free port) that answers every request with one fixed
// response, byte for byte: for the answers a SOAP server cannot make (missing or empty
// answer elements, odd booleans, faults, HTTP errors, short arrays, nil items). It keeps
// the raw requests, serves on its own thread and stops when destroyed, or by itself after
// its time or request budget.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class RawHttpResponder
{
public:
    // sResponse is the whole HTTP response (status line, headers, body).
    explicit RawHttpResponder(std::string sResponse);
    ~RawHttpResponder();
    RawHttpResponder(const RawHttpResponder&) = delete;
    RawHttpResponder& operator=(const RawHttpResponder&) = delete;

    std::string Url() const;
    std::vector<std::string> Requests() const;

    // An HTTP 200 response carrying a SOAP envelope with sBody inside its Body.
    static std::string SoapResponse(const std::string& sBody);

private:
    void Run();
    void Serve(int nConnection);

    std::string msResponse;
    int mnListener = -1;
    int mnPort = 0;
    std::atomic<bool> mbStop{false};
    std::thread mThread;
    mutable std::mutex mMutex;
    std::vector<std::string> mRequests;
};

// A URL on 127.0.0.1 where nothing listens.
std::string ClosedPortUrl();
