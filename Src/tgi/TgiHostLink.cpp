#include "tgi/TgiHostLink.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <poll.h>
#include <sstream>
#include <strings.h>

#include "stdsoap2.h"

namespace
{
const char* const kUrlForm = "-url must be an http://host[:port]/ address";

bool StartsWithNoCase(const std::string& sText, const char* pPrefix)
{
    return sText.size() >= std::strlen(pPrefix) && strncasecmp(sText.c_str(), pPrefix, std::strlen(pPrefix)) == 0;
}

bool IsHostNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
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
    while (nEnd < sUrl.size() && std::isdigit(static_cast<unsigned char>(sUrl[nEnd])) && nEnd - nAt <= 5)
        nPort = nPort * 10 + (sUrl[nEnd++] - '0');
    return nPort >= 1 && nPort <= 65535 ? nEnd : std::string::npos;
}

std::string SecondsText(std::chrono::milliseconds bound)
{
    std::ostringstream text;
    text << bound.count() / 1000.0 << " s";
    return text.str();
}

// A wait as gSOAP takes it: negative microseconds, or positive seconds from 1000 s on;
// never 0, which would mean no bound at all.
int GsoapTimeout(std::chrono::milliseconds wait)
{
    const long long nMs = std::max<long long>(1, wait.count());
    return nMs < 1000000 ? -static_cast<int>(nMs * 1000) : static_cast<int>(std::min<long long>(nMs / 1000, INT_MAX));
}

// The URL as the one line of a message shows it.
std::string Printable(const std::string& sUrl)
{
    std::string sOut = sUrl;
    for (char& c : sOut)
        if (static_cast<unsigned char>(c) < 0x20)
            c = '?';
    return sOut;
}
} // namespace

std::string TgiUrlProblem(const std::string& sUrl)
{
    if (sUrl.empty())
        return kUrlForm + std::string(" (the value is missing)");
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
    mpSoap->user = this;
    mpSoap->connect_timeout = GsoapTimeout(mBounds.mConnect);
    mDefaultSend = mpSoap->fsend;
    mDefaultReceive = mpSoap->frecv;
    mpSoap->fsend = Send;
    mpSoap->frecv = Receive;
    const std::string sProblem = TgiUrlProblem(sUrl);
    if (!sProblem.empty())
        Fail(sProblem);
}

bool TgiHostLink::BeginCall(std::chrono::milliseconds answerBound)
{
    if (!msFailure.empty())
        return false;
    mAnswerBound = answerBound;
    mbDeadlineSet = false;
    mbTimedOut = false;
    mnSocketError = 0;
    mnReceived = 0;
    return true;
}

void TgiHostLink::EndCall(int nResult)
{
    if (nResult == SOAP_OK)
        return;
    if (mbTimedOut)
        Fail("no answer within " + SecondsText(mAnswerBound));
    else if (nResult == SOAP_TCP_ERROR)
        Fail(ConnectionCause());
    else if (mnSocketError)
        Fail(std::string("the connection broke (") + std::strerror(mnSocketError) + ")");
    else if (nResult == SOAP_EOF && mnReceived == 0)
        Fail("the host closed the connection without answering");
}

std::string TgiHostLink::ConnectionCause() const
{
    // The library names the cause (refused, name not found, ...), or reports its own bound.
    const char* const* ppText = soap_faultstring(mpSoap);
    const std::string sText = ppText && *ppText ? *ppText : "";
    if (mpSoap->errnum == 0 && (sText.empty() || sText == "Timeout"))
        return "no connection within " + SecondsText(mBounds.mConnect);
    return sText.empty() ? std::strerror(mpSoap->errnum) : sText;
}

std::chrono::milliseconds TgiHostLink::Remaining()
{
    const auto now = std::chrono::steady_clock::now();
    if (!mbDeadlineSet)
    {
        mDeadline = now + mAnswerBound;
        mbDeadlineSet = true;
    }
    return std::max(std::chrono::milliseconds(0),
                    std::chrono::duration_cast<std::chrono::milliseconds>(mDeadline - now));
}

void TgiHostLink::Fail(const std::string& sCause)
{
    if (msFailure.empty())
        msFailure = "Cannot reach the TGI host \"" + Printable(msUrl) + "\": " + sCause + ".";
}

int TgiHostLink::Send(struct soap* pSoap, const char* pData, size_t nLength)
{
    TgiHostLink& link = *static_cast<TgiHostLink*>(pSoap->user);
    if (!soap_valid_socket(pSoap->socket))
        return SOAP_EOF; // never standard output
    const std::chrono::milliseconds remaining = link.Remaining();
    if (remaining.count() == 0)
    {
        link.mbTimedOut = true;
        return SOAP_EOF;
    }
    pSoap->send_timeout = GsoapTimeout(remaining);
    const int nResult = link.mDefaultSend(pSoap, pData, nLength);
    if (nResult != SOAP_OK)
    {
        if (pSoap->errnum)
            link.mnSocketError = pSoap->errnum;
        else
            link.mbTimedOut = true;
    }
    return nResult;
}

size_t TgiHostLink::Receive(struct soap* pSoap, char* pBuffer, size_t nLength)
{
    TgiHostLink& link = *static_cast<TgiHostLink*>(pSoap->user);
    if (!soap_valid_socket(pSoap->socket))
        return 0; // never standard input
    pollfd entry{pSoap->socket, POLLIN, 0};
    int nReady = 0;
    do
        nReady = poll(&entry, 1, static_cast<int>(link.Remaining().count()));
    while (nReady < 0 && errno == EINTR);
    if (nReady == 0)
    {
        link.mbTimedOut = true;
        return 0;
    }
    // Any wait inside the library's own read stays within what is left, too.
    pSoap->recv_timeout = GsoapTimeout(link.Remaining());
    const size_t nRead = link.mDefaultReceive(pSoap, pBuffer, nLength);
    if (nRead == 0 && pSoap->errnum)
        link.mnSocketError = pSoap->errnum;
    link.mnReceived += nRead;
    return nRead;
}
