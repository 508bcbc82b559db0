#pragma once
// A proxy on 127.0.0.1 (a free port) in front of a TGI host that resets the connection of a
// chosen call instead of passing it on: a host lost part-way through a run. Every other
// request goes to the host and its answer back, unchanged; so do all requests after the
// reset (the run must not send any). It serves on its own thread and stops when destroyed.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ResettingProxy
{
public:
    // Resets the nOccurrence-th (from 1) request for sOperation (the SOAP body's element
    // name, e.g. "getValue" or "nrvTGIExtGetSubsystemInstanceIds").
    ResettingProxy(const std::string& sHostUrl, std::string sOperation, int nOccurrence = 1);
    ~ResettingProxy();
    ResettingProxy(const ResettingProxy&) = delete;
    ResettingProxy& operator=(const ResettingProxy&) = delete;

    std::string Url() const;
    bool HasReset() const { return mbReset; }
    // Requests that came after the reset.
    int RequestsAfterReset() const { return mnAfterReset; }

private:
    void Run();
    void Serve(int nConnection);
    bool IsTarget(const std::string& sRequest);

    int mnHostPort = 0;
    std::string msOperation;
    int mnOccurrence;
    int mnSeen = 0;
    std::atomic<bool> mbReset{false};
    std::atomic<int> mnAfterReset{0};
    int mnListener = -1;
    int mnPort = 0;
    std::atomic<bool> mbStop{false};
    std::thread mThread;
};
