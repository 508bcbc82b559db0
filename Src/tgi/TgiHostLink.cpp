/*
 * Connects to a TGI host over HTTP through gSOAP and turns each call's outcome into at most one
 * line of record. The link installs its own open and send callbacks, which find it through
 * soap->user. Open looks the name up on a thread bounded by the connect wait, and Send and
 * TakeAnswer share one deadline per call. A call runs BeginCall, then gSOAP's send, then EndCall,
 * which reads the answer in pieces of at most 64 KiB into TgiHttpAnswer, passes the bytes on to a
 * TgiAnswerReader, and picks the first cause that explains a failure. Lose keeps only the first
 * lasting failure, and once one is set every later BeginCall refuses.
 */
#include "tgi/TgiHostLink.h"

#include "framework/Latin1.h" // before the SOAP header, whose platform macros wx would redefine
#include "framework/OptionTexts.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <poll.h>
#include <sstream>
#include <strings.h>
#include <thread>

#include "stdsoap2.h"
#include "framework/TextUtils.h"
#include "framework/XmlCharacters.h"
#include "tgi/TgiAnswerHead.h"
#include "tgi/TgiAnswerModel.h"
#include "tgi/TgiAnswerXml.h"

namespace
{
const char* const kUrlForm = "-url must be an http://host[:port]/ address";

bool StartsWithNoCase(const std::string& sText, const char* pPrefix)
{
    // A case-insensitive prefix test; a text shorter than the prefix is no match.
    return sText.size() >= std::strlen(pPrefix) && strncasecmp(sText.c_str(), pPrefix, std::strlen(pPrefix)) == 0;
}

bool IsHostNameChar(char c) // "_" too: container service names hold it
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
}

bool IsAddressChar(char c) // inside the brackets of an IPv6 address
{
    return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
}

// The end of the host part that starts at nAt, or nAt when there is no host.
size_t HostEnd(const std::string& sUrl, size_t nAt)
{
    if (nAt < sUrl.size() && sUrl[nAt] == '[')
    {
        size_t nEnd = nAt + 1;
        while (nEnd < sUrl.size() && IsAddressChar(sUrl[nEnd]))
            ++nEnd;
        // The brackets need at least one address character and a closing ']': "[::1]" ends after
        // the ']', while "[]" or "[::1" give back nAt, which reads as no host.
        return nEnd > nAt + 1 && nEnd < sUrl.size() && sUrl[nEnd] == ']' ? nEnd + 1 : nAt;
    }
    size_t nEnd = nAt;
    while (nEnd < sUrl.size() && IsHostNameChar(sUrl[nEnd]))
        ++nEnd;
    return nEnd;
}

// The end of ":port" at nAt (1 to 65535), nAt when there is none, npos when it is wrong.
size_t PortEnd(const std::string& sUrl, size_t nAt)
{
    if (nAt >= sUrl.size() || sUrl[nAt] != ':')
        return nAt;
    size_t nEnd = nAt + 1;
    long nPort = 0;
    // At most five digits are taken: for ":123456" the loop stops after 12345, and TgiUrlProblem
    // then refuses the URL because a '6' follows; ":" or ":0" gives a port of 0 and so npos.
    while (nEnd < sUrl.size() && std::isdigit(static_cast<unsigned char>(sUrl[nEnd])) && nEnd - nAt <= 5)
        nPort = nPort * 10 + (sUrl[nEnd++] - '0');
    return nPort >= 1 && nPort <= 65535 ? nEnd : std::string::npos;
}

std::string SecondsText(std::chrono::milliseconds bound)
{
    std::ostringstream text;
    // For example, 2500 ms gives "2.5 s".
    text << bound.count() / 1000.0 << " s";
    return text.str();
}

// A wait as gSOAP takes it: negative microseconds, or positive seconds from 1000 s on;
// never 0, which would mean no bound at all.
int GsoapTimeout(std::chrono::milliseconds wait)
{
    const long long nMs = std::max<long long>(1, wait.count());
    // For example, 2500 ms gives -2500000 microseconds, 1,500,000 ms gives 1500 seconds, and 0 or
    // a negative wait becomes 1 ms, which is -1000.
    return nMs < 1000000 ? -static_cast<int>(nMs * 1000) : static_cast<int>(std::min<long long>(nMs / 1000, INT_MAX));
}

// The host's own words in a one-line message: single-byte, and not longer than a line should be.
std::string HostWords(const std::string& sUtf8)
{
    return TextUtils::Quoted(Utf8ToLatin1(sUtf8));
}

std::string CapText()
{
    return std::to_string(kTgiAnswerCap / (1024 * 1024)) + " MiB";
}
} // namespace

int TgiResolveWithSystem(const std::string& sHost, std::string& sAddress)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* pFound = nullptr;
    // SOCK_STREAM asks only for addresses a TCP connection can use; only the first result is
    // taken.
    const int nResult = getaddrinfo(sHost.c_str(), nullptr, &hints, &pFound);
    if (nResult != 0)
        return nResult;
    char address[NI_MAXHOST] = "";
    // The address is turned into numeric form so that connecting needs no second lookup;
    // getnameinfo's code is returned, and it is an EAI code just like getaddrinfo's, read by
    // gai_strerror.
    const int nNamed = getnameinfo(pFound->ai_addr, pFound->ai_addrlen, address, sizeof(address), nullptr, 0, NI_NUMERICHOST);
    freeaddrinfo(pFound);
    sAddress = address;
    return nNamed;
}

std::string TgiLookUpAddress(const std::string& sHost, std::chrono::milliseconds bound, std::string& sProblem,
                             const TgiResolver& resolve)
{
    // The lookup runs on its own thread, which may outlive this call: it shares nothing
    // with the caller but this state.
    struct Lookup
    {
        std::mutex mMutex;
        std::condition_variable mDone;
        bool mbDone = false;
        int mnResult = 0;
        std::string msAddress;
    };
    // Shared ownership lets a lookup that outlasts its wait still write into live state; sHost and
    // resolve are captured by value for the same reason.
    const auto pLookup = std::make_shared<Lookup>();
    std::thread([pLookup, sHost, resolve] {
        std::string sAddress;
        const int nResult = resolve(sHost, sAddress);
        std::lock_guard<std::mutex> lock(pLookup->mMutex);
        pLookup->mnResult = nResult;
        pLookup->msAddress = sAddress;
        pLookup->mbDone = true;
        pLookup->mDone.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(pLookup->mMutex);
    // The predicate covers spurious wakeups and a result that was set before the wait began.
    if (!pLookup->mDone.wait_for(lock, bound, [&] { return pLookup->mbDone; }))
    {
        // On a timeout the thread keeps running and its later answer is dropped.
        sProblem = "the name \"" + TextUtils::Quoted(sHost) + "\" was not found within " + SecondsText(bound);
        return std::string();
    }
    if (pLookup->mnResult != 0)
        sProblem = "the name \"" + TextUtils::Quoted(sHost) + "\" was not found (" + gai_strerror(pLookup->mnResult) + ")";
    return pLookup->mnResult == 0 ? pLookup->msAddress : std::string();
}

std::string TgiUrlProblem(const std::string& sUrl)
{
    // The checks run from the scheme to the port, so the first wrong part decides the message.
    if (sUrl.empty())
        return kUrlForm + (" (" + WxToLatin1(NoValueReason(false)) + ")");
    if (StartsWithNoCase(sUrl, "https://"))
        return std::string(kUrlForm) + " (https is not supported)";
    if (!StartsWithNoCase(sUrl, "http://"))
        return kUrlForm;
    for (const char c : sUrl)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F)
            return kUrlForm; // a blank or control character would break the HTTP request line
    const size_t nHost = std::strlen("http://");
    const size_t nHostEnd = HostEnd(sUrl, nHost);
    if (nHostEnd == nHost)
        return kUrlForm + std::string(" (the host is missing)");
    const size_t nPortEnd = PortEnd(sUrl, nHostEnd);
    if (nPortEnd == std::string::npos || (nPortEnd < sUrl.size() && sUrl[nPortEnd] != '/'))
        return kUrlForm;
    return std::string();
}

TgiHostLink::TgiHostLink(struct soap* pSoap, const std::string& sUrl, const TgiWaitBounds& bounds)
    : mpSoap(pSoap), msUrl(sUrl), mBounds(bounds)
{
    // The static callbacks find the link through user, so the link must outlive every gSOAP call
    // made on this soap.
    mpSoap->user = this;
    mpSoap->connect_timeout = GsoapTimeout(mBounds.mConnect);
    // Set before the first connection, so that it never blocks: init's request is bounded too.
    mpSoap->send_timeout = GsoapTimeout(mBounds.mInit);
    mpSoap->recv_timeout = GsoapTimeout(mBounds.mInit);
    // The defaults are saved so the wrappers can call through to them; receive is not replaced,
    // and TakeAnswer calls it directly.
    mDefaultSend = mpSoap->fsend;
    mDefaultReceive = mpSoap->frecv;
    mDefaultOpen = mpSoap->fopen;
    mpSoap->fsend = Send;
    mpSoap->fopen = Open;
    const std::string sProblem = TgiUrlProblem(sUrl);
    // A wrong URL fails the link at once, so every BeginCall refuses.
    if (!sProblem.empty())
        Fail(sProblem);
}

bool TgiHostLink::BeginCall(const char* pCall, const TgiAnswerForm& form, std::chrono::milliseconds answerBound,
                            bool bOptional, const std::string* pElement)
{
    msCall = pCall;
    msElement = pElement ? *pElement : std::string();
    mbOptional = bOptional;
    mbLastFailed = true; // a call that is not sent has failed too
    if (!msFailure.empty())
        return false;
    mAnswerBound = answerBound;
    // Clearing this makes the answer bound restart at this call's first send or wait.
    mbDeadlineSet = false;
    mbTimedOut = false;
    mnSocketError = 0;
    mnReceived = 0;
    mbTooLarge = false;
    msConnectProblem.clear();
    mpReader = std::make_unique<TgiAnswerReader>(form);
    // TgiHttpAnswer hands the answer's bytes to this call's reader, and kTgiAnswerCap bounds what
    // it takes.
    mAnswer = TgiHttpAnswer(kTgiAnswerCap, [this](const char* pData, size_t nLength) { mpReader->Add(pData, nLength); });
    msAnswerProblem.clear();
    // kNotSoap stands until Finish gives a verdict, so an answer that was never parsed counts as
    // none.
    mVerdict = TgiAnswerVerdict::kNotSoap;
    mValues = TgiAnswerValues();
    return true;
}

bool TgiHostLink::EndCall(int nSent)
{
    if (nSent == SOAP_OK)
    {
        // The answer is read only when the request went out, and the socket is closed after each
        // such call.
        TakeAnswer();
        soap_closesock(mpSoap);
    }
    mpReader.reset();
    // The cause as the line tells it: init is the connection itself, every later call is named.
    const std::string sCall = msCall == "init" ? std::string() : msCall + ": ";
    // Causes are tried from the transport upward: a timeout or an oversized answer explains a
    // later failure, so each is checked before the send result and before the answer's own
    // problems.
    if (mbTimedOut)
        Fail(sCall + "no answer within " + SecondsText(mAnswerBound));
    else if (mbTooLarge)
        Fail(sCall + "the answer is larger than " + CapText());
    else if (nSent == SOAP_TCP_ERROR)
        Fail(sCall + ConnectionCause());
    else if (mnSocketError)
        Fail(sCall + "the connection broke (" + std::strerror(mnSocketError) + ")");
    else if (nSent != SOAP_OK)
        Fail(sCall + "the request could not be sent");
    else if (mnReceived == 0)
        Fail(sCall + "the host closed the connection without answering");
    else if (mVerdict == TgiAnswerVerdict::kUncarried)
        Lose("The TGI host \"" + TextUtils::Quoted(msUrl) + "\" answered " + CallText() + ": " + msAnswerProblem + ".");
    else if (!msAnswerProblem.empty())
        Fail(sCall + msAnswerProblem);
    else if (mVerdict == TgiAnswerVerdict::kFault)
    {
        // An empty fault string is reported as "a SOAP fault".
        const std::string sLine = RefusalLine(HostWords(mValues.msText.empty() ? "a SOAP fault" : mValues.msText));
        mValues = TgiAnswerValues();
        mbLastFailed = true;
        if (msCall == "init")
            Lose(sLine); // a host that refuses the session is asked nothing more
        else if (!mbOptional)
            mRecord.Add(sLine);
        return false;
    }
    // A call with no failure line keeps its values for TakeValues.
    mbLastFailed = !msFailure.empty();
    if (mbLastFailed)
        mValues = TgiAnswerValues();
    return !mbLastFailed;
}

TgiAnswerValues TgiHostLink::TakeValues()
{
    // The values are moved out and reset, so a second take gets empty values.
    TgiAnswerValues values = std::move(mValues);
    mValues = TgiAnswerValues();
    return values;
}

void TgiHostLink::RefuseLastAnswer(const std::string& sWhy)
{
    // At most one refusal is recorded per call, and none for a call that already failed; unlike
    // Lose, this leaves the link usable.
    if (mbLastFailed)
        return;
    mbLastFailed = true;
    mRecord.Add(RefusalLine(TextUtils::OneLine(sWhy)));
}

bool TgiHostLink::MaySend(const std::string& sUnsendable)
{
    if (sUnsendable.empty())
        return true;
    mbLastFailed = true;
    // An optional call is refused without a line.
    if (!mbOptional)
        mRecord.Add("The TGI host \"" + TextUtils::Quoted(msUrl) + "\" was not sent " + CallText() + ": " + sUnsendable +
                    ".");
    return false;
}

std::string TgiHostLink::RefusalLine(const std::string& sWords) const
{
    return "The TGI host \"" + TextUtils::Quoted(msUrl) + "\" refused " + msCall + ": " + sWords + ".";
}

std::string TgiHostLink::CallText() const
{
    return msElement.empty() ? msCall : msCall + " for \"" + TextUtils::Quoted(msElement) + "\"";
}

void TgiHostLink::RecordFailure(const std::string& sLine)
{
    mRecord.Add(TextUtils::OneLine(sLine));
}

void TgiHostLink::TakeAnswer()
{
    if (!soap_valid_socket(mpSoap->socket))
        return; // never standard input
    char chunk[64 * 1024];
    while (mAnswer.GetState() == TgiHttpAnswer::State::kPartial)
    {
        // The poll waits within the call's deadline; running out marks a timeout, which EndCall
        // checks first.
        if (!WaitForBytes())
        {
            mbTimedOut = true;
            return;
        }
        // Any wait inside the library's own read stays within what is left, too.
        mpSoap->recv_timeout = GsoapTimeout(Remaining());
        // Never a byte past the cap: one over it is enough to know.
        const size_t nRead = mDefaultReceive(mpSoap, chunk, std::min(sizeof(chunk), kTgiAnswerCap + 1 - mAnswer.Received()));
        if (nRead == 0)
        {
            // A read of nothing is a socket error when errnum is set; otherwise the host closed
            // the connection, and Close marks the end of the stream for the answer.
            if (mpSoap->errnum)
                mnSocketError = mpSoap->errnum;
            else
                mAnswer.Close();
            break;
        }
        mAnswer.Add(chunk, nRead);
    }
    mnReceived = mAnswer.Received();
    mbTooLarge = mAnswer.GetState() == TgiHttpAnswer::State::kTooLarge;
    // Only an answer that came through the transport is judged here; the other cases get their own
    // message in EndCall.
    if (mbTooLarge || mnSocketError || mnReceived == 0)
        return;
    msAnswerProblem = AnswerProblem();
}

std::string TgiHostLink::AnswerProblem()
{
    // An incomplete or unparsable HTTP answer is reported before any status is looked at.
    switch (mAnswer.GetState())
    {
    case TgiHttpAnswer::State::kPartial:
        return "the answer was cut short";
    case TgiHttpAnswer::State::kBroken:
        return "the answer is not a SOAP answer";
    default:
        break;
    }
    const std::string sStatus = "HTTP " + HostWords(mAnswer.StatusText());
    // Only 200 and 500 may carry SOAP, and a 500 must carry a fault.
    if (mAnswer.Status() != 200 && mAnswer.Status() != 500)
        return sStatus;
    // A content coding means the reader saw encoded bytes, so no verdict is asked for.
    if (!mAnswer.Coding().empty())
        return "the answer's " + mAnswer.CodingHeader() + " \"" + HostWords(mAnswer.Coding()) + "\" cannot be read";
    mVerdict = mpReader->Finish(mValues);
    // This is checked before the status so that a 500 holding such a character still names it.
    if (mVerdict == TgiAnswerVerdict::kUncarried)
        return "it holds the character " + CharacterCodeText(mpReader->UncarriedCharacter()) +
               ", which XML 1.0 cannot carry";
    // A 200 holding a fault is taken as a fault, while a 500 without one reports its status.
    if (mAnswer.Status() == 500 && mVerdict != TgiAnswerVerdict::kFault)
        return sStatus;
    if (mVerdict == TgiAnswerVerdict::kNotSoap)
        return "the answer is not a SOAP answer";
    if (mVerdict == TgiAnswerVerdict::kTooLarge)
        return "the answer is too large to read within " + std::to_string(TgiAnswerBudget::kFactor) + " times its size";
    if (mVerdict == TgiAnswerVerdict::kNotThisAnswer)
        return "the answer is not an answer to " + msCall;
    // kAnswer and kFault give no problem here; EndCall tells them apart.
    return std::string();
}

std::string TgiHostLink::ConnectionCause() const
{
    if (!msConnectProblem.empty())
        return msConnectProblem;
    // The library names the cause (refused, name not found, ...), or reports its own bound.
    const char* const* ppText = soap_faultstring(mpSoap);
    const std::string sText = ppText && *ppText ? *ppText : "";
    // No errno and either no text or gSOAP's own "Timeout" text means the connect bound ran out.
    if (mpSoap->errnum == 0 && (sText.empty() || sText == "Timeout"))
        return "no connection within " + SecondsText(mBounds.mConnect);
    return sText.empty() ? std::strerror(mpSoap->errnum) : sText;
}

std::chrono::milliseconds TgiHostLink::Remaining()
{
    const auto now = std::chrono::steady_clock::now();
    // The deadline starts at the call's first Send or wait, not at BeginCall: with a 5000 ms bound
    // and a send at time t, every later wait gets t + 5 s minus now.
    if (!mbDeadlineSet)
    {
        mDeadline = now + mAnswerBound;
        mbDeadlineSet = true;
    }
    // Past the deadline this answers 0, which Send treats as a timeout and poll treats as no wait.
    return std::max(std::chrono::milliseconds(0),
                    std::chrono::duration_cast<std::chrono::milliseconds>(mDeadline - now));
}

void TgiHostLink::Fail(const std::string& sCause)
{
    Lose("Cannot reach the TGI host \"" + TextUtils::Quoted(msUrl) + "\": " + sCause + ".");
}

void TgiHostLink::Lose(const std::string& sLine)
{
    // Only the first lasting failure is kept and recorded; later ones are dropped.
    if (!msFailure.empty())
        return;
    msFailure = sLine;
    mRecord.Add(sLine);
}

int TgiHostLink::Open(struct soap* pSoap, const char* pEndpoint, const char* pHost, int nPort)
{
    // The name is looked up here, within the connection's bound, which the connection then
    // gets what is left of.
    TgiHostLink& link = *static_cast<TgiHostLink*>(pSoap->user);
    const auto start = std::chrono::steady_clock::now();
    // The name is looked up once per link, and later connections reuse the address.
    if (link.msAddress.empty())
        link.msAddress = TgiLookUpAddress(pHost, link.mBounds.mConnect, link.msConnectProblem);
    if (link.msAddress.empty())
    {
        pSoap->error = SOAP_TCP_ERROR;
        // SOAP_TCP_ERROR leads EndCall to ConnectionCause, which then gives msConnectProblem.
        return SOAP_INVALID_SOCKET;
    }
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // For example, a 5000 ms bound and a 1200 ms lookup leave 3800 ms for the connection.
    pSoap->connect_timeout = GsoapTimeout(link.mBounds.mConnect - spent);
    return link.mDefaultOpen(pSoap, pEndpoint, link.msAddress.c_str(), nPort);
}

int TgiHostLink::Send(struct soap* pSoap, const char* pData, size_t nLength)
{
    TgiHostLink& link = *static_cast<TgiHostLink*>(pSoap->user);
    if (!soap_valid_socket(pSoap->socket))
        return SOAP_EOF; // never standard output
    const std::chrono::milliseconds remaining = link.Remaining();
    // A spent deadline fails the send at once, without writing anything.
    if (remaining.count() == 0)
    {
        link.mbTimedOut = true;
        return SOAP_EOF;
    }
    pSoap->send_timeout = GsoapTimeout(remaining);
    const int nResult = link.mDefaultSend(pSoap, pData, nLength);
    if (nResult != SOAP_OK)
    {
        // A failure without an errno is read as the send bound running out.
        if (pSoap->errnum)
            link.mnSocketError = pSoap->errnum;
        else
            link.mbTimedOut = true;
    }
    return nResult;
}

bool TgiHostLink::WaitForBytes()
{
    pollfd entry{mpSoap->socket, POLLIN, 0};
    int nReady = 0;
    do
        nReady = poll(&entry, 1, static_cast<int>(Remaining().count()));
    while (nReady < 0 && errno == EINTR);
    // Only 0, the wait running out, gives false; a poll error other than EINTR also gives true and
    // leaves the outcome to the read that follows.
    return nReady != 0;
}
