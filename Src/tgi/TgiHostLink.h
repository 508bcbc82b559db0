#pragma once
// The SOAP client's link to the host, and the record of its calls. The library writes and
// sends each request; the link takes the answer and reads it (TgiAnswerReader). Every wait on
// the host is bounded (the name lookup included), and once the host is lost the host is not
// waited for again: later calls give their neutral answers at once, so a dead host costs one
// bound and not one per call. The host is lost when the transport fails (no connection,
// no answer in time, a broken connection), when an answer cannot be read (cut short,
// larger than kTgiAnswerCap, an HTTP status other than 200 (or 500 with a fault), a
// Content-Encoding or Transfer-Encoding that cannot be undone, not a SOAP answer to the call,
// too large to read within 4 times its size, or holding a character that XML 1.0 cannot
// carry, which its line names), and when it refuses init. Any other SOAP fault fails its call
// only, and so does a call whose arguments hold such a character: it is never sent. The
// transport only ever uses a socket: an address that is not an http://host[:port]/ URL is
// refused before anything is sent, and nothing ever goes to standard input or output.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "tgi/TgiAnswerHead.h"
#include "tgi/TgiAnswerXml.h"

struct soap;

// The bounds of every wait on the host, in one place.
struct TgiWaitBounds
{
    std::chrono::milliseconds mConnect{10000}; // a connection to the host
    std::chrono::milliseconds mInit{10000};    // the answer to init, which a host gives at once
    std::chrono::milliseconds mAnswer{60000};  // any other answer, counted from the request's first byte
};

// The largest answer read: far above the largest real one (a program of 65,536 lines is
// about 2 MB), and small enough that holding one answer costs little. Reading an answer holds
// at most 4 times its size (and 1 MiB) besides, whatever it holds (TgiAnswerBudget); every
// answer that can be read within that is read, and one that cannot is refused as too large to
// read. Measured in a generator run given one 16 MiB answer, above the same run with the
// host's clean answer: the longest list of ids of 16 characters is taken at 2.9 times its
// size, one comment, processing instruction or attribute as long as the answer at 1.6 to 1.9
// times; the hardest answers that could be made, a long comment and then distinct names, at
// 3.85 times taken (just within the bound) and 3.9 times refused (just beyond it). The client
// holds a 15 MiB value at 2.1 times its size.
constexpr size_t kTgiAnswerCap = 16 * 1024 * 1024;

// Why sUrl cannot be the host's address; "" for an http://host[:port]/... address.
std::string TgiUrlProblem(const std::string& sUrl);

// A blocking name lookup: 0 and the numeric address, or a getaddrinfo error code.
using TgiResolver = std::function<int(const std::string& sHost, std::string& sAddress)>;
int TgiResolveWithSystem(const std::string& sHost, std::string& sAddress);
// The numeric address of sHost within the bound, or "" with the reason in sProblem. A
// lookup that outlives its bound is left to finish on its own.
std::string TgiLookUpAddress(const std::string& sHost, std::chrono::milliseconds bound, std::string& sProblem,
                             const TgiResolver& resolve = TgiResolveWithSystem);

class TgiHostLink
{
public:
    // Takes over the context's transport; sUrl is checked here and named in the failure.
    TgiHostLink(struct soap* pSoap, const std::string& sUrl, const TgiWaitBounds& bounds);
    TgiHostLink(const TgiHostLink&) = delete;
    TgiHostLink& operator=(const TgiHostLink&) = delete;

    // Before a message: the call's name as the user reads it, the form of its answer, the
    // bound of the answer, whether the run can do without the answer (its fault is then
    // not recorded), and the element the call is about, if any, which its lines name. False
    // when the host is no longer waited for, and the message is then not sent.
    bool BeginCall(const char* pCall, const TgiAnswerForm& form, std::chrono::milliseconds answerBound,
                   bool bOptional = false, const std::string* pElement = nullptr);
    // After BeginCall: true when the message may be sent. Else sUnsendable says what in it the
    // host could not read: the message is not sent and the call fails, and the calls after it
    // are still sent.
    bool MaySend(const std::string& sUnsendable);
    // After the library sent the message, with its return code: takes the answer off the
    // connection and reads it. True when the call succeeded. A fault fails the call; an
    // answer that is missing or cannot be read loses the host.
    bool EndCall(int nSent);
    // The values of the last call's answer, once, when the call succeeded; else none.
    TgiAnswerValues TakeValues();
    // The caller cannot use the last call's answer (sWhy says why): the call counts as
    // failed, unless it failed already.
    void RefuseLastAnswer(const std::string& sWhy);
    // A failure of the run that no single answer shows: its line is recorded like a failed call's.
    void RecordFailure(const std::string& sLine);

    // Loses the host with the failure's whole line: nothing more is sent. Also for a run that
    // cannot use the host at all, before the first message.
    void Lose(const std::string& sLine);

    // Whether the host is no longer waited for.
    bool IsLost() const { return !msFailure.empty(); }
    // "" while every call that the run needs succeeded; else one line naming the URL, the
    // first failed call with the host's own words, and how many calls failed after it.
    std::string HostFailure() const { return mRecord.Line(); }
    const TgiWaitBounds& Bounds() const { return mBounds; }

private:
    static int Send(struct soap* pSoap, const char* pData, size_t nLength);
    static int Open(struct soap* pSoap, const char* pEndpoint, const char* pHost, int nPort);
    // What is left of the answer's bound; the bound starts at the first use in a call.
    std::chrono::milliseconds Remaining();
    // Why the connection was not made.
    std::string ConnectionCause() const;
    // Waits within the bound until the host's bytes can be read; false when the bound ran out.
    bool WaitForBytes();
    // Takes the call's answer off the connection, whole, reading it as it comes.
    void TakeAnswer();
    // Why an answer that was taken is not one; "" when it is (its values are then read).
    std::string AnswerProblem();
    // Loses the host: sCause says why it cannot be reached.
    void Fail(const std::string& sCause);
    // The line of the current call refused, in sWords (single-byte, one line).
    std::string RefusalLine(const std::string& sWords) const;
    // The current call as a line names it: "getValue for "p3"", or "init".
    std::string CallText() const;

    struct soap* mpSoap;
    std::string msUrl;
    TgiWaitBounds mBounds;
    std::string msFailure;
    int (*mDefaultSend)(struct soap*, const char*, size_t) = nullptr;
    size_t (*mDefaultReceive)(struct soap*, char*, size_t) = nullptr;
    int (*mDefaultOpen)(struct soap*, const char*, const char*, int) = nullptr;
    std::string msAddress; // the host's numeric address, once looked up

    TgiCallRecord mRecord;

    // The call under way, or the last one.
    std::string msCall;
    std::string msElement; // the element the call is about, or ""
    bool mbOptional = false;
    bool mbLastFailed = false;
    std::chrono::milliseconds mAnswerBound{0};
    std::chrono::steady_clock::time_point mDeadline;
    bool mbDeadlineSet = false;
    bool mbTimedOut = false;
    int mnSocketError = 0;
    size_t mnReceived = 0;
    bool mbTooLarge = false;
    std::string msConnectProblem; // why the lookup failed
    std::unique_ptr<TgiAnswerReader> mpReader; // the answer's body, read as it comes
    TgiHttpAnswer mAnswer{kTgiAnswerCap, nullptr};
    std::string msAnswerProblem; // why the answer taken is none
    TgiAnswerVerdict mVerdict = TgiAnswerVerdict::kNotSoap;
    TgiAnswerValues mValues;
};
