#pragma once
// A proxy on 127.0.0.1 (a free port) between the client and a TGI host (TgiTestHost): it
// passes every call on, except a chosen one, which it answers badly itself (or, for an
// answer cut short or reset, or changed, split or sent slowly, spoils the host's real answer). Once, or for that call and
// every call after it. It records the operations that reached it, serves on its own thread
// and stops when destroyed.

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

enum class TgiMisbehaviour
{
    kFault,       // HTTP 500 with a SOAP fault whose string is "refused by the proxy"
    kHttp500,     // HTTP 500 without a body
    kErrorPage,   // HTTP 501 with an HTML page, as a web server that is no TGI host
    kCut,         // the first half of the host's answer, then a clean close
    kGarbage,     // HTTP 200 with a body that is no XML
    kEmpty200,    // HTTP 200 without a body
    kRedirect,    // HTTP 307 to the host itself
    kBrokenChunk, // a chunked answer whose chunk size is no number
    kSilence,     // nothing, the connection held open
    kReset,       // the first half of the host's answer, then a reset
    kOversized,   // the call's answer, its "value" without end
    kEdited,      // the host's answer as mEdit leaves it, in the writes of mWriteEnds, then a clean close
    kTrickle,     // the host's answer a byte per write, mPause between them
};

struct TgiProxyPlan
{
    std::string msCall;          // the operation as the host names it ("getValue", "nrvTGIExtaddFile"); "*" any but init
    TgiMisbehaviour mHow = TgiMisbehaviour::kFault;
    bool mbFromThenOn = false;   // every later call too, not only the first match
    int mnOccurrence = 1;        // the match that misbehaves first: the n-th such call, from 1
    // kEdited: the whole HTTP answer (headers and body) changed; unchanged when empty.
    std::function<std::string(const std::string&)> mEdit{};
    // kEdited: where the writes end (offsets, rising; the last write takes the rest).
    std::vector<size_t> mWriteEnds{};
    size_t mnLateBytes = 0; // kEdited: the answer's last bytes, in a write of their own
    std::chrono::milliseconds mPause{2}; // between writes
};

class TgiMisbehavingProxy
{
public:
    TgiMisbehavingProxy(const std::string& sHostUrl, TgiProxyPlan plan);
    ~TgiMisbehavingProxy();
    TgiMisbehavingProxy(const TgiMisbehavingProxy&) = delete;
    TgiMisbehavingProxy& operator=(const TgiMisbehavingProxy&) = delete;

    std::string Url() const;
    std::vector<std::string> Operations() const; // every call that reached the proxy, in order
    bool HasMisbehaved() const;
    // Calls that reached the proxy after the one it first spoilt.
    int CallsAfterMisbehaving() const;

    // The first element inside the SOAP body of a request, without its prefix.
    static std::string OperationOf(const std::string& sRequest);
    // A plan that makes one single change, drawn from nSeed, to the first answer of one of
    // the calls: a bit flipped, or a byte inserted, deleted or repeated, in the headers or
    // the markup (never in a value's text, which a host may send as it likes); or the answer
    // cut, split, chunked, or given a wrong Content-Length; or in its body a line feed
    // written as CR LF or a lone CR, text after an array's item, or an element at the start
    // of an element's text.
    static TgiProxyPlan SeededChange(unsigned nSeed, const std::vector<std::string>& calls);
    // An HTTP answer with its body replaced and its Content-Length set to match.
    static std::string WithBody(const std::string& sAnswer, const std::string& sBody);
    // Makes the first sFrom in sText sTo (ReplaceEvery: every one); false when it holds none.
    static bool ReplaceFirst(std::string& sText, const std::string& sFrom, const std::string& sTo);
    static bool ReplaceEvery(std::string& sText, const std::string& sFrom, const std::string& sTo);
    // The answer with the first sFrom in its body made sTo, its Content-Length set to match;
    // "" (no answer at all) when the body holds no sFrom, so that a case that misses fails.
    static std::string ReplaceInBody(const std::string& sAnswer, const std::string& sFrom, const std::string& sTo);
    // The same for every sFrom in the body.
    static std::string ReplaceAllInBody(const std::string& sAnswer, const std::string& sFrom, const std::string& sTo);
    // Two edits, one after the other; a first that misses ("") is not edited further.
    static std::function<std::string(const std::string&)> Then(std::function<std::string(const std::string&)> first,
                                                               std::function<std::string(const std::string&)> second);

private:
    void Run();
    void Serve(int nConnection);
    std::string Forward(const std::string& sRequest) const;
    bool Send(int nConnection, const std::string& sBytes) const;
    // Sends the bytes in writes that end at the offsets given, pausing between them.
    void SendInWrites(int nConnection, const std::string& sBytes, const std::vector<size_t>& writeEnds) const;

    int mnHostPort = 0;
    TgiProxyPlan mPlan;
    bool mbTriggered = false;
    int mnMatches = 0;
    int mnTriggerIndex = -1; // in mOperations
    int mnListener = -1;
    int mnPort = 0;
    std::atomic<bool> mbStop{false};
    std::thread mThread;
    mutable std::mutex mMutex;
    std::vector<std::string> mOperations;
};
