#pragma once
// The SOAP client's link to the host. Every wait on the host is bounded, and once the
// transport has failed (no connection, no answer in time, a broken connection) the host is
// not waited for again: later calls give their neutral answers at once, so a dead host
// costs one bound and not one per call. The transport only ever uses a socket: an address
// that is not an http://host[:port]/ URL is refused before anything is sent, and nothing
// ever goes to standard input or output.

#include <chrono>
#include <string>

struct soap;

// The bounds of every wait on the host, in one place.
struct TgiWaitBounds
{
    std::chrono::milliseconds mConnect{10000}; // a connection to the host
    std::chrono::milliseconds mInit{10000};    // the answer to init, which a host gives at once
    std::chrono::milliseconds mAnswer{60000};  // any other answer, counted from the request's first byte
};

// Why sUrl cannot be the host's address; "" for an http://host[:port]/... address.
std::string TgiUrlProblem(const std::string& sUrl);

class TgiHostLink
{
public:
    // Takes over the context's transport; sUrl is checked here and named in the failure.
    TgiHostLink(struct soap* pSoap, const std::string& sUrl, const TgiWaitBounds& bounds);
    TgiHostLink(const TgiHostLink&) = delete;
    TgiHostLink& operator=(const TgiHostLink&) = delete;

    // Before a message, with the bound of its answer: false when the host is no longer
    // waited for, and the message is then not sent.
    bool BeginCall(std::chrono::milliseconds answerBound);
    // After it, with the call's return code: a failed transport ends the link. An answer
    // that arrived but was wrong (an HTTP error, a fault, bad XML) leaves it as it is.
    void EndCall(int nResult);

    // "" while the host is reached; else one line naming the URL and the cause.
    const std::string& Failure() const { return msFailure; }
    const TgiWaitBounds& Bounds() const { return mBounds; }

private:
    static int Send(struct soap* pSoap, const char* pData, size_t nLength);
    static size_t Receive(struct soap* pSoap, char* pBuffer, size_t nLength);
    // What is left of the answer's bound; the bound starts at the first use in a call.
    std::chrono::milliseconds Remaining();
    // Why the connection was not made.
    std::string ConnectionCause() const;
    void Fail(const std::string& sCause);

    struct soap* mpSoap;
    std::string msUrl;
    TgiWaitBounds mBounds;
    std::string msFailure;
    int (*mDefaultSend)(struct soap*, const char*, size_t) = nullptr;
    size_t (*mDefaultReceive)(struct soap*, char*, size_t) = nullptr;

    // The call under way.
    std::chrono::milliseconds mAnswerBound{0};
    std::chrono::steady_clock::time_point mDeadline;
    bool mbDeadlineSet = false;
    bool mbTimedOut = false;
    int mnSocketError = 0;
    size_t mnReceived = 0;
};
