#include "TgiTestHost.h"

#include <algorithm>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>

#include "TgiSoapH.h"
#include "tgi/TgiOperationArgs.h"

namespace
{
// Bounds that end the host by itself when a test forgets it or a client stalls: its time, and
// its requests beyond the few for each of its parameters that a run asks.
constexpr auto kLifetime = std::chrono::seconds(60);
constexpr size_t kMaxRequests = 5000;
constexpr size_t kRequestsForEachParameter = 4;

// Works only because the constructor stores the host in pSoap->user; every server function finds
// its host this way.
TgiTestHost& HostOf(struct soap* pSoap)
{
    return *static_cast<TgiTestHost*>(pSoap->user);
}

std::string ArgText(const std::string& sText)
{
    return sText;
}

std::string ArgText(bool bValue)
{
    return bValue ? "true" : "false";
}

// Items are joined by '|', a null item is written "<null>", and a null array gives "", so {"a",
// null, "b"} becomes "a|<null>|b".
std::string ArgText(const soapStringArrayType* pArray)
{
    std::string sText;
    for (int i = 0; pArray && i < pArray->__size; ++i)
        sText += (i ? "|" : "") + (pArray->__ptr[i] ? *pArray->__ptr[i] : std::string("<null>"));
    return sText;
}

// The pointer table and each string live in the soap context's memory, so the soap_destroy and
// soap_end after each request in Run release them.
soapStringArrayType NewArray(struct soap* pSoap, const std::vector<std::string>& items)
{
    soapStringArrayType array;
    array.__size = static_cast<int>(items.size());
    array.__ptr = static_cast<std::string**>(soap_malloc(pSoap, sizeof(std::string*) * (items.size() + 1)));
    for (size_t i = 0; i < items.size(); ++i)
    {
        array.__ptr[i] = soap_new_std__string(pSoap);
        *array.__ptr[i] = items[i];
    }
    return array;
}

// The context's own receive function, saved by the constructor so that the plain-function hook
// TgiTestHostRecv can forward to it.
size_t (*gDefaultRecv)(struct soap*, char*, size_t) = nullptr;

// The number below nCount whose id (TgiNumberedId) is sId; nCount for none.
size_t ParameterNumber(const std::string& sId, const std::string& sPrefix, size_t nLength, size_t nCount)
{
    // An id that does not start with sPrefix yields no digits and so no parameter.
    const std::string sDigits = sId.compare(0, sPrefix.size(), sPrefix) == 0 ? sId.substr(sPrefix.size()) : "";
    // At most 18 digits keeps std::stoull within its range; anything but digits is no number.
    if (sDigits.empty() || sDigits.size() > 18 || sDigits.find_first_not_of("0123456789") != std::string::npos)
        return nCount;
    const size_t n = std::stoull(sDigits);
    // Formatting the number again and comparing rejects other paddings: with prefix "p" and length
    // 4, "p007" gives 7, whereas "p7" and "p0007" give nCount.
    return n < nCount && TgiNumberedId(sPrefix, n, nLength) == sId ? n : nCount;
}
} // namespace

std::string TgiNumberedId(const std::string& sPrefix, size_t n, size_t nLength)
{
    const std::string sNumber = std::to_string(n);
    // The zeros fill the gap up to nLength, and there are none once prefix and number reach it:
    // ("p", 12, 5) gives "p0012", and ("p", 12, 0) gives "p12".
    const size_t nZeros = nLength > sPrefix.size() + sNumber.size() ? nLength - sPrefix.size() - sNumber.size() : 0;
    return sPrefix + std::string(nZeros, '0') + sNumber;
}

std::string TgiTestDesign::ParameterId(size_t n) const
{
    return TgiNumberedId(msIdPrefix, n, mnIdLength);
}

// Reads through the saved default function, then appends what was read to msCurrentRaw under the
// lock, so Record sees the request's bytes as far as they have come.
size_t TgiTestHostRecv(struct soap* pSoap, char* pBuffer, size_t nLength)
{
    const size_t nRead = gDefaultRecv(pSoap, pBuffer, nLength);
    TgiTestHost& host = HostOf(pSoap);
    std::lock_guard<std::mutex> lock(host.mMutex);
    host.msCurrentRaw.append(pBuffer, nRead);
    return nRead;
}

TgiTestHost::TgiTestHost(TgiTestDesign design) : mDesign(std::move(design))
{
    // With SOAP_C_UTFSTRING gSOAP keeps strings as UTF-8 bytes; otherwise the default mode is
    // used.
    mpSoap = soap_new1(mDesign.mbUtf8 ? SOAP_C_UTFSTRING : SOAP_IO_DEFAULT);
    mpSoap->user = this;
    mpSoap->socket_flags = MSG_NOSIGNAL;
    mpSoap->bind_flags = SO_REUSEADDR;
    mpSoap->accept_timeout = -20000; // 20 ms, so that the loop sees its stop flag
    // Receive and send time out after 5 seconds, so a stalled client cannot hold the single
    // serving thread.
    mpSoap->recv_timeout = 5;
    mpSoap->send_timeout = 5;
    // Port 0 lets the system pick a free port. If binding fails, no thread starts and mnPort stays
    // 0, so Url names port 0 and the destructor has nothing to join.
    if (!soap_valid_socket(soap_bind(mpSoap, "127.0.0.1", 0, 16)))
        return;
    sockaddr_in address{};
    socklen_t nSize = sizeof(address);
    // getsockname reads back the port that the system picked.
    getsockname(mpSoap->master, reinterpret_cast<sockaddr*>(&address), &nSize);
    mnPort = ntohs(address.sin_port);
    // Saved before the thread starts, so the hook that Run installs always has a function to
    // forward to.
    gDefaultRecv = mpSoap->frecv;
    mThread = std::thread([this] { Run(); });
}

TgiTestHost::~TgiTestHost()
{
    // Run sees the flag within one accept timeout, or once the request being served ends.
    mbStop = true;
    if (mThread.joinable())
        mThread.join();
    // The context is freed only after the thread has ended, because Run uses it until then.
    soap_destroy(mpSoap);
    soap_end(mpSoap);
    soap_free(mpSoap);
}

void TgiTestHost::Run()
{
    const auto end = std::chrono::steady_clock::now() + kLifetime;
    // With two parameters the budget is 5000 + 4 * 2 = 5008 accepted connections.
    const size_t nMaxRequests = kMaxRequests + kRequestsForEachParameter * mDesign.mParameters.size();
    for (size_t nRequests = 0; !mbStop && nRequests < nMaxRequests && std::chrono::steady_clock::now() < end;)
    {
        if (!soap_valid_socket(soap_accept(mpSoap)))
            continue; // accept timed out: look at the stop flag again
        ++nRequests;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            // Cleared before serving, so each request's calls record only that request's bytes.
            msCurrentRaw.clear();
        }
        mpSoap->frecv = TgiTestHostRecv;
        soap_serve(mpSoap);
        // These free what the request decoded and what NewArray allocated, so memory does not grow
        // from one request to the next.
        soap_destroy(mpSoap);
        soap_end(mpSoap);
    }
}

std::string TgiTestHost::Url() const
{
    return "http://127.0.0.1:" + std::to_string(mnPort);
}

// Returns a copy taken under the lock, so callers never touch mCalls while the host thread appends
// to it.
std::vector<TgiTestCall> TgiTestHost::Calls() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mCalls;
}

std::vector<std::string> TgiTestHost::Operations() const
{
    std::vector<std::string> operations;
    for (const TgiTestCall& call : Calls())
        operations.push_back(call.msOperation);
    return operations;
}

TgiTestDesign TgiTestHost::Design() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mDesign;
}

// nullopt is stored as well; ServeExtension then returns it, and the response leaves out its
// answer child.
void TgiTestHost::SetExtensionAnswer(const std::string& sOperation, std::optional<std::string> answer)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mExtensionAnswers[sOperation] = std::move(answer);
}

void TgiTestHost::Record(const std::string& sOperation, const std::vector<std::string>& args)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mCalls.push_back({sOperation, args, msCurrentRaw});
}

// Record takes the lock itself and std::mutex is not recursive, so the lock here must come after
// it.
TgiTestHost::Answer TgiTestHost::Serve(const std::string& sOperation, const std::vector<std::string>& args)
{
    Record(sOperation, args);
    std::lock_guard<std::mutex> lock(mMutex);
    const TgiTestDesign& d = mDesign;
    // Core ids are matched first, with the design's prefix and length; then each subsystem's ids
    // COMPONENT.pN, unpadded. The pointer points into mDesign, so a setValue is seen by later
    // getValue calls and by Design().
    auto parameter = [&](const std::string& sId) -> std::pair<std::string, std::string>* {
        const size_t nCore = ParameterNumber(sId, d.msIdPrefix, d.mnIdLength, d.mParameters.size());
        if (nCore < d.mParameters.size())
            return &mDesign.mParameters[nCore];
        for (auto& subsystem : mDesign.mSubsystems)
        {
            const size_t n = ParameterNumber(sId, subsystem.msComponentId + ".p", 0, subsystem.mParameters.size());
            if (n < subsystem.mParameters.size())
                return &subsystem.mParameters[n];
        }
        return nullptr;
    };
    Answer answer;
    if (sOperation == "getComponentInstanceID")
    {
        // Only the design's own id gives an answer; a later match overrides an earlier one, and no
        // match gives "".
        if (args[0] == d.msDesignId)
        {
            if (args[1] == d.msInstanceName)
                answer.msText = d.msInstanceId;
            for (const auto& subsystem : d.mSubsystems)
                if (args[1] == subsystem.msName)
                    answer.msText = subsystem.msId;
        }
    }
    else if (sOperation == "getComponentInstanceComponentID")
    {
        // A subsystem with an empty component id never overrides the core's answer.
        if (args[0] == d.msInstanceId)
            answer.msText = d.msComponentId;
        for (const auto& subsystem : d.mSubsystems)
            if (args[0] == subsystem.msId && !subsystem.msComponentId.empty())
                answer.msText = subsystem.msComponentId;
    }
    else if (sOperation == "getComponentInstanceVLNV")
    {
        if (args[0] == d.msInstanceId)
            answer.mList = d.mVlnv;
        for (const auto& subsystem : d.mSubsystems)
            if (args[0] == subsystem.msId)
                answer.mList = subsystem.mVlnv;
    }
    else if (sOperation == "getComponentInstanceName")
    {
        for (const auto& subsystem : d.mSubsystems)
            if (args[0] == subsystem.msId)
                answer.msText = subsystem.msName;
    }
    else if (sOperation == "getComponentModelParameterIDs")
    {
        if (args[0] == d.msComponentId)
            for (size_t i = 0; i < d.mParameters.size(); ++i)
                answer.mList.push_back(d.ParameterId(i));
        // A subsystem adds its ids only when its component differs from the core's, so the core's
        // ids are not listed twice.
        for (const auto& subsystem : d.mSubsystems)
            if (args[0] == subsystem.msComponentId && args[0] != d.msComponentId)
                for (size_t i = 0; i < subsystem.mParameters.size(); ++i)
                    answer.mList.push_back(subsystem.msComponentId + ".p" + std::to_string(i));
    }
    else if (sOperation == "getValueAttribute")
        answer.msText = parameter(args[0]) && args[1] == "spirit:name" ? parameter(args[0])->first : "";
    else if (sOperation == "getValue")
        answer.msText = parameter(args[0]) ? parameter(args[0])->second : "";
    else if (sOperation == "setValue")
    {
        // true only when the id names a parameter; an unknown id changes nothing and answers
        // false.
        if (auto* pParameter = parameter(args[0]))
        {
            pParameter->second = args[1];
            answer.mbValue = true;
        }
    }
    else
    {
        // Every other operation answers something that names it, so a test can tell the
        // answers apart: its name, true, "16" for integers, a two-item list.
        answer.msText = sOperation;
        answer.mbValue = true;
        answer.mList = {sOperation, "second"};
    }
    return answer;
}

// An answer set with SetExtensionAnswer comes first; then the core instance's subsystem ids, each
// followed by ';' (subsystems "s1" and "s2" give "s1;s2;"); otherwise "<operation>-answer".
std::optional<std::string> TgiTestHost::ServeExtension(const std::string& sOperation, const std::vector<std::string>& args)
{
    Record(sOperation, args);
    std::lock_guard<std::mutex> lock(mMutex);
    const auto found = mExtensionAnswers.find(sOperation);
    if (found != mExtensionAnswers.end())
        return found->second;
    if (sOperation == "nrvTGIExtGetSubsystemInstanceIds" && !args.empty() && args[0] == mDesign.msInstanceId)
    {
        std::string sIds;
        for (const auto& subsystem : mDesign.mSubsystems)
            sIds += subsystem.msId + ";";
        return sIds;
    }
    return sOperation + "-answer";
}

// The server functions of the standard messages, one per row of the operation table.
#define TGI_SOAP_S(name) std::string name
#define TGI_SOAP_N(name) ns3__spiritNumberType name
#define TGI_SOAP_B(name) bool name
#define TGI_SOAP_L(name) soapStringArrayType* name
#define TGI_TAKE_S(name) ArgText(name)
#define TGI_TAKE_N(name) ArgText(name)
#define TGI_TAKE_B(name) ArgText(name)
#define TGI_TAKE_L(name) ArgText(name)
#define TGI_FILL_STRING(holder, answer) holder = answer.msText
#define TGI_FILL_ENDIAN(holder, answer) holder = answer.msText
#define TGI_FILL_TWO(holder, answer) holder = answer.msText
#define TGI_FILL_INT(holder, answer) holder = "16"
#define TGI_FILL_BOOL(holder, answer) holder = answer.mbValue
#define TGI_FILL_LIST(holder, answer) holder = NewArray(pSoap, answer.mList)
// Each row's arguments are expanded once as typed parameters and once as ArgText calls; the FILL
// macro for the row's kind picks what part of the Answer goes into the response.
#define TGI_OP(kind, operation, answer, answerType, args)                                                    \
    int ns2__##operation(TGI_ARGS_REST(_, struct soap* pSoap TGI_WALK(SOAP, args), answerType& answer))      \
    {                                                                                                        \
        const TgiTestHost::Answer hostAnswer =                                                               \
            HostOf(pSoap).Serve(#operation, std::vector<std::string>{TGI_ARGS_REST(_ TGI_WALK(TAKE, args))}); \
        TGI_FILL_##kind(answer, hostAnswer);                                                                 \
        return SOAP_OK;                                                                                      \
    }
#include "tgi/TgiOperations.def"
#undef TGI_OP

int ns2__init(struct soap* pSoap, std::string apiVersion, enum ns3__apiFailureMode failureMode, std::string message,
              bool& status)
{
    // The failure mode enum is passed on as its text, through the generated converter.
    HostOf(pSoap).Serve("init", {apiVersion, soap_ns3__apiFailureMode2s(pSoap, failureMode), message});
    status = true;
    return SOAP_OK;
}

int ns2__end(struct soap* pSoap, std::string gen_USCOREstatus, std::string message, std::string& de_USCOREstatus)
{
    HostOf(pSoap).Serve("end", {gen_USCOREstatus, message});
    de_USCOREstatus = "0";
    return SOAP_OK;
}

namespace
{
// The pointer to member selects the response's answer child: null leaves it out of the message,
// and a value is copied into a string allocated in the soap context.
template <class Response>
void SetExtensionAnswer(struct soap* pSoap, Response& response, std::string* Response::*child,
                        const std::optional<std::string>& answer)
{
    response.*child = nullptr;
    if (answer)
    {
        response.*child = soap_new_std__string(pSoap);
        *(response.*child) = *answer;
    }
}
} // namespace

// The server functions of the extension messages, one per row of the extension table.
#define TGI_WALK_FIELD_A(type, name) , ArgText(r.name) TGI_WALK_FIELD_B
// The two names expand each other in turn, so a sequence of (type, name) pairs gives one ArgText
// per field of the request r; the _END forms stop the walk.
#define TGI_WALK_FIELD_B(type, name) , ArgText(r.name) TGI_WALK_FIELD_A
#define TGI_WALK_FIELD_A_END
#define TGI_WALK_FIELD_B_END
#define TGI_EXT(kind, operation, answer, need, args)                                                          \
    int __ns4__nrvTGIExt##operation(struct soap* pSoap, _ns4__nrvTGIExt##operation* pRequest,                 \
                                    _ns4__nrvTGIExt##operation##Response& response)                            \
    {                                                                                                         \
        const _ns4__nrvTGIExt##operation& r = *pRequest;                                                      \
        SetExtensionAnswer(pSoap, response, &_ns4__nrvTGIExt##operation##Response::answer,                   \
                           HostOf(pSoap).ServeExtension("nrvTGIExt" #operation,                                \
                                                        {TGI_ARGS_REST(_ TGI_WALK(FIELD, args))}));            \
        return SOAP_OK;                                                                                       \
    }
#include "tgi/TgiExtensions.def"
#undef TGI_EXT

namespace
{
// The position of the first start tag named sElement, or npos.
size_t FindStartTag(const std::string& sXml, const std::string& sElement)
{
    // The character after the name must end it, so when looking for "value", "<valueList>" is
    // skipped while "<value>" and "<value/>" match.
    for (size_t nPos = sXml.find("<" + sElement); nPos != std::string::npos; nPos = sXml.find("<" + sElement, nPos + 1))
    {
        const char cNext = nPos + 1 + sElement.size() < sXml.size() ? sXml[nPos + 1 + sElement.size()] : '\0';
        if (cNext == '>' || cNext == '/' || cNext == ' ' || cNext == '\n' || cNext == '\t' || cNext == '\r')
            return nPos;
    }
    return std::string::npos;
}
} // namespace

std::vector<std::string> ChildElementNames(const std::string& sXml, const std::string& sElement)
{
    std::vector<std::string> names;
    const size_t nStart = FindStartTag(sXml, sElement);
    if (nStart == std::string::npos)
        return names;
    size_t nPos = sXml.find('>', nStart);
    // A start tag that closes itself with "/>" has no children.
    if (nPos == std::string::npos || sXml[nPos - 1] == '/')
        return names;
    int nDepth = 0;
    // nDepth counts the open tags inside the element, and a closing tag at depth 0 is the
    // element's own end. For "<a><b/><c><d/></c></a>" and element "a": b is taken, c is taken and
    // raises the depth to 1, d is skipped, </c> brings it back to 0, and </a> stops the scan,
    // giving {b, c}.
    while ((nPos = sXml.find('<', nPos + 1)) != std::string::npos)
    {
        const size_t nClose = sXml.find('>', nPos);
        if (nClose == std::string::npos)
            break;
        if (sXml[nPos + 1] == '/')
        {
            if (nDepth-- == 0)
                break;
            continue;
        }
        // Declarations, comments and processing instructions are neither children nor depth
        // changes.
        if (sXml[nPos + 1] == '?' || sXml[nPos + 1] == '!')
            continue;
        const size_t nNameEnd = sXml.find_first_of(" \t\r\n/>", nPos + 1);
        if (nDepth == 0)
            names.push_back(sXml.substr(nPos + 1, nNameEnd - nPos - 1));
        if (sXml[nClose - 1] != '/')
            ++nDepth;
    }
    return names;
}

// Gives the raw text between the start tag and the first "</name>" after it, with markup and
// entities left as they are.
std::string ElementText(const std::string& sXml, const std::string& sElement)
{
    const size_t nStart = FindStartTag(sXml, sElement);
    if (nStart == std::string::npos)
        return "";
    const size_t nOpenEnd = sXml.find('>', nStart);
    if (nOpenEnd == std::string::npos || sXml[nOpenEnd - 1] == '/')
        return "";
    const size_t nEnd = sXml.find("</" + sElement + ">", nOpenEnd);
    return nEnd == std::string::npos ? "" : sXml.substr(nOpenEnd + 1, nEnd - nOpenEnd - 1);
}
