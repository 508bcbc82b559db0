#include "tgi/TgiclientGsoapImpl.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>
#include <utility>
#include <sys/socket.h>

#include "framework/Latin1.h" // before the SOAP header, whose platform macros wx would redefine
#include "TgiSoapH.h"

const char* const gsTgiApiVersion = "1.4";

namespace
{

// A list argument as a SOAP-encoded array in the context, its entries as UTF-8.
soapStringArrayType* NewSoapList(struct soap* pSoap, const TgiStringList& items)
{
    soapStringArrayType* pArray = soap_new_soapStringArrayType(pSoap);
    pArray->__size = static_cast<int>(items.size());
    pArray->__ptr = static_cast<std::string**>(soap_malloc(pSoap, sizeof(std::string*) * std::max<size_t>(1, items.size())));
    for (size_t i = 0; i < items.size(); ++i)
    {
        pArray->__ptr[i] = soap_new_std__string(pSoap);
        *pArray->__ptr[i] = Latin1ToUtf8(items[i]);
    }
    return pArray;
}

// An answered array as an id list of single-byte ids, held in pKept beyond the call. The
// list ends with the last item the host sent, whatever size the array announced; a nil item
// before it reads as "", so that callers can dereference every item.
TgiIdList ToIdList(struct soap* pKept, const soapStringArrayType& array)
{
    int nCount = array.__ptr ? array.__size : 0;
    while (nCount > 0 && !array.__ptr[nCount - 1])
        --nCount;
    if (nCount <= 0)
        return TgiIdList();
    auto** ppItems = static_cast<std::string**>(soap_malloc(pKept, sizeof(std::string*) * nCount));
    for (int i = 0; i < nCount; ++i)
    {
        ppItems[i] = soap_new_std__string(pKept);
        if (array.__ptr[i])
            *ppItems[i] = Utf8ToLatin1(*array.__ptr[i]);
    }
    return TgiIdList(ppItems, nCount);
}

// A call's first parameter when it is a text (the element the call is about), else null.
const std::string* FirstString(std::nullptr_t, const std::string* pFirst = nullptr)
{
    return pFirst;
}
template <class Other>
const std::string* FirstString(std::nullptr_t, const Other*)
{
    return nullptr;
}

// The namespace that the runtime's table gives a prefix.
std::string NamespaceOf(const struct soap* pSoap, const char* pPrefix)
{
    for (const Namespace* pEntry = pSoap->namespaces; pEntry && pEntry->id; ++pEntry)
        if (std::strcmp(pEntry->id, pPrefix) == 0)
            return pEntry->ns;
    return std::string();
}

// The answer pElement in the namespace of pPrefix ("ns2" for the standard messages, "ns4"
// for the extensions), with its one child pChild.
TgiAnswerForm AnswerForm(const struct soap* pSoap, const char* pPrefix, const std::string& sElement, const char* pChild,
                         bool bChildOptional)
{
    return {NamespaceOf(pSoap, "SOAP-ENV"), NamespaceOf(pSoap, pPrefix), sElement, pChild, bChildOptional};
}

bool StartsWith(const std::string& sText, const char* pPrefix)
{
    return sText.compare(0, std::char_traits<char>::length(pPrefix), pPrefix) == 0;
}

} // namespace

TgiclientGsoapImpl::TgiclientGsoapImpl(const std::string& sUrl, const TgiWaitBounds& bounds)
    : mpSoap(soap_new1(SOAP_C_UTFSTRING)), mpKept(soap_new()), msUrl(sUrl), mLink(mpSoap, sUrl, bounds)
{
    // A host that drops the connection must not end the program with SIGPIPE.
    mpSoap->socket_flags = MSG_NOSIGNAL;
    bool bStatus = false;
    if (mLink.BeginCall("init", AnswerForm(mpSoap, "ns2", "initResponse", "status", false), bounds.mInit))
        mLink.EndCall(soap_call_ns2__init(mpSoap, msUrl.c_str(), "", gsTgiApiVersion, ns3__apiFailureMode__fail, "", bStatus));
    ForgetCall();
}

std::string TgiclientGsoapImpl::End()
{
    if (mbEnded)
        return std::string();
    mbEnded = true;
    // end is answered at once, like init; a host that does not answer is given up on.
    xsd__integer sDeStatus;
    if (!mLink.BeginCall("end", AnswerForm(mpSoap, "ns2", "endResponse", "de_status", false), mLink.Bounds().mInit))
        return std::string();
    mLink.EndCall(soap_call_ns2__end(mpSoap, msUrl.c_str(), "", "", "", sDeStatus));
    return mLink.Failure();
}

TgiclientGsoapImpl::~TgiclientGsoapImpl()
{
    End();
    for (struct soap* pSoap : {mpSoap, mpKept})
    {
        soap_destroy(pSoap);
        soap_end(pSoap);
        soap_free(pSoap);
    }
}

void TgiclientGsoapImpl::ForgetCall()
{
    soap_destroy(mpSoap);
    soap_end(mpSoap);
}

template <class Request, class Response>
bool TgiclientGsoapImpl::SendExtension(int (*call)(struct soap*, const char*, const char*, Request*, Response&),
                                       Request& request, std::string* Response::*answerChild, std::string& answer,
                                       const char* pCall, const char* pAnswerElement, const char* pAnswerChild,
                                       bool bOptional)
{
    answer.clear();
    // The answer's one child is optional.
    if (!mLink.BeginCall(pCall, AnswerForm(mpSoap, "ns4", pAnswerElement, pAnswerChild, true), mLink.Bounds().mAnswer,
                         bOptional))
        return false;
    request.soap = mpSoap;
    Response response;
    response.soap = mpSoap;
    const bool bAnswered = mLink.EndCall(call(mpSoap, msUrl.c_str(), "", &request, response));
    if (bAnswered && response.*answerChild)
        answer = Utf8ToLatin1(*(response.*answerChild));
    ForgetCall();
    return bAnswered;
}

// Start values of the answer holders, and how each kind becomes its result. A call's
// return code is looked at only by the link: a failed call leaves the holder empty, and a
// call that is not sent because the host is no longer reached leaves its start value.
#define TGI_START_STRING {}
#define TGI_START_ENDIAN {"little"}
#define TGI_START_TWO {}
#define TGI_START_INT {}
#define TGI_START_BOOL {false}
#define TGI_START_LIST {}
// What is kept of a holder while the library's memory of the call is freed: the holder
// itself, or for a list, the id list made from it.
#define TGI_KEEP_STRING(holder) std::move(holder)
#define TGI_KEEP_ENDIAN(holder) std::move(holder)
#define TGI_KEEP_TWO(holder) std::move(holder)
#define TGI_KEEP_INT(holder) std::move(holder)
#define TGI_KEEP_BOOL(holder) holder
#define TGI_KEEP_LIST(holder) ToIdList(mpKept, holder)
#define TGI_CONVERT_STRING(kept) mHostTexts.View(pOperation, pElement, kept)
#define TGI_CONVERT_ENDIAN(kept) Utf8ToLatin1(kept)
#define TGI_CONVERT_TWO(kept) ((void)kept, 2)
#define TGI_CONVERT_INT(kept) TgiStringToInt(kept)
#define TGI_CONVERT_BOOL(kept) kept
#define TGI_CONVERT_LIST(kept) kept
#define TGI_SEND_S(name) mHostTexts.Wire(pOperation, pElement, name)
#define TGI_SEND_N(name) Latin1ToUtf8(name)
#define TGI_SEND_B(name) name
#define TGI_SEND_L(name) NewSoapList(mpSoap, name)

#define TGI_OP(kind, operation, answer, answerType, args)                                  \
    TGI_RESULT_##kind TgiclientGsoapImpl::operation(TGI_ARGS_REST(_ TGI_WALK(PARAM, args))) \
    {                                                                                      \
        answerType holder TGI_START_##kind;                                                \
        const char* const pOperation = #operation;                                         \
        const std::string* const pElement = FirstString(nullptr TGI_WALK(FIRST, args));   \
        (void)pOperation, (void)pElement;                                                  \
        if (mLink.BeginCall(#operation, AnswerForm(mpSoap, "ns2", #operation "Response", #answer, false), \
                            mLink.Bounds().mAnswer) &&                                             \
            !mLink.EndCall(soap_call_ns2__##operation(mpSoap, msUrl.c_str(), "" TGI_WALK(SEND, args), holder))) \
            holder = answerType();                                                         \
        auto kept = TGI_KEEP_##kind(holder);                                               \
        ForgetCall();                                                                      \
        return TGI_CONVERT_##kind(kept);                                                   \
    }
#include "tgi/TgiOperations.def"
#undef TGI_OP

int TgiclientGsoapImpl::addFile(const std::string& sFileName, const std::string& sFilePath, const std::string& sFileSet)
{
    _ns4__nrvTGIExtaddFile request;
    request.fileName = Latin1ToUtf8(sFileName);
    request.filePath = Latin1ToUtf8(sFilePath);
    request.fileSet = Latin1ToUtf8(sFileSet);
    std::string sAnswer;
    SendExtension(soap_call___ns4__nrvTGIExtaddFile, request,
                  &_ns4__nrvTGIExtaddFileResponse::pReturnStatus, sAnswer, "addFile", "nrvTGIExtaddFileResponse", "pReturnStatus");
    return 0; // the host's answer is not looked at
}

TgiGeneratorResult TgiclientGsoapImpl::invokeGenerator(const Vlnv& vlnv, const TgiNameValuePairs& params)
{
    _ns4__nrvTGIExtinvokeGenerator request;
    std::ostringstream vlnvText;
    FormatVlnv(vlnvText, vlnv);
    request.vlnvID = Latin1ToUtf8(vlnvText.str());
    for (const auto& param : params)
        request.params += Latin1ToUtf8(param.first + ";" + param.second + ";");
    TgiGeneratorResult result;
    SendExtension(soap_call___ns4__nrvTGIExtinvokeGenerator, request,
                  &_ns4__nrvTGIExtinvokeGeneratorResponse::pStatus, result.msText, "invokeGenerator", "nrvTGIExtinvokeGeneratorResponse", "pStatus");
    std::string sLower = result.msText;
    std::transform(sLower.begin(), sLower.end(), sLower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (StartsWith(sLower, "warning"))
        result.miSeverity = 2;
    else if (StartsWith(sLower, "error"))
        result.miSeverity = 3;
    return result;
}

std::string TgiclientGsoapImpl::GetPortTiedAttribute(const std::string& sPortId)
{
    _ns4__nrvTGIExtGetPortTiedAttribute request;
    request.port_id = Latin1ToUtf8(sPortId);
    std::string sAnswer;
    SendExtension(soap_call___ns4__nrvTGIExtGetPortTiedAttribute, request,
                  &_ns4__nrvTGIExtGetPortTiedAttributeResponse::pRetAttribute, sAnswer, "GetPortTiedAttribute", "nrvTGIExtGetPortTiedAttributeResponse", "pRetAttribute");
    return sAnswer;
}

bool TgiclientGsoapImpl::RenameTopLevelPort(const std::string& sPortId, const std::string& sName)
{
    _ns4__nrvTGIExtRenameTopLevelPort request;
    request.port_id = Latin1ToUtf8(sPortId);
    request.sName = Latin1ToUtf8(sName);
    std::string sAnswer;
    return SendExtension(soap_call___ns4__nrvTGIExtRenameTopLevelPort, request,
                         &_ns4__nrvTGIExtRenameTopLevelPortResponse::pRetStatus, sAnswer, "RenameTopLevelPort", "nrvTGIExtRenameTopLevelPortResponse", "pRetStatus");
}

bool TgiclientGsoapImpl::RemoveTopLevelPort(const std::string& sPortId)
{
    _ns4__nrvTGIExtRemoveTopLevelPort request;
    request.port_id = Latin1ToUtf8(sPortId);
    std::string sAnswer;
    return SendExtension(soap_call___ns4__nrvTGIExtRemoveTopLevelPort, request,
                         &_ns4__nrvTGIExtRemoveTopLevelPortResponse::pReturnValue, sAnswer, "RemoveTopLevelPort", "nrvTGIExtRemoveTopLevelPortResponse", "pReturnValue");
}

std::string TgiclientGsoapImpl::GetConnAdHocConnectionId(const std::string& sPortId)
{
    _ns4__nrvTGIExtGetConnAdHocConnectionId request;
    request.port_id = Latin1ToUtf8(sPortId);
    std::string sAnswer;
    SendExtension(soap_call___ns4__nrvTGIExtGetConnAdHocConnectionId, request,
                  &_ns4__nrvTGIExtGetConnAdHocConnectionIdResponse::pReturnValue, sAnswer, "GetConnAdHocConnectionId", "nrvTGIExtGetConnAdHocConnectionIdResponse", "pReturnValue");
    return sAnswer;
}

bool TgiclientGsoapImpl::GetInstanceControl(const std::string& sComponentId, const std::string& sControlType)
{
    _ns4__nrvTGIExtGetInstanceControl request;
    request.component_id = Latin1ToUtf8(sComponentId);
    request.sControlType = Latin1ToUtf8(sControlType);
    std::string sAnswer;
    SendExtension(soap_call___ns4__nrvTGIExtGetInstanceControl, request,
                  &_ns4__nrvTGIExtGetInstanceControlResponse::pReturnValue, sAnswer, "GetInstanceControl", "nrvTGIExtGetInstanceControlResponse", "pReturnValue");
    return sAnswer == "true";
}

bool TgiclientGsoapImpl::SetInstanceControl(const std::string& sComponentId, const std::string& sControlType, bool bValue)
{
    _ns4__nrvTGIExtSetInstanceControl request;
    request.component_id = Latin1ToUtf8(sComponentId);
    request.sControlType = Latin1ToUtf8(sControlType);
    request.bValue = bValue;
    std::string sAnswer;
    SendExtension(soap_call___ns4__nrvTGIExtSetInstanceControl, request,
                  &_ns4__nrvTGIExtSetInstanceControlResponse::pReturnValue, sAnswer, "SetInstanceControl", "nrvTGIExtSetInstanceControlResponse", "pReturnValue");
    return sAnswer == "true";
}

TgiIdList TgiclientGsoapImpl::GetSubsystemInstanceIds(const std::string& sInstanceId)
{
    _ns4__nrvTGIExtGetSubsystemInstanceIds request;
    request.instance_id = Latin1ToUtf8(sInstanceId);
    std::string sAnswer;
    SendExtension(soap_call___ns4__nrvTGIExtGetSubsystemInstanceIds, request,
                  &_ns4__nrvTGIExtGetSubsystemInstanceIdsResponse::pReturnValue, sAnswer, "GetSubsystemInstanceIds", "nrvTGIExtGetSubsystemInstanceIdsResponse", "pReturnValue", true);
    TgiStringList pieces;
    SplitString(sAnswer, pieces, ";");
    return ToIdList(mpKept, *NewSoapList(mpSoap, pieces));
}

bool TgiclientGsoapImpl::ReconcileInstance(const std::string& sInstanceId)
{
    _ns4__nrvTGIExtReconcileInstance request;
    request.instance_id = Latin1ToUtf8(sInstanceId);
    std::string sAnswer;
    SendExtension(soap_call___ns4__nrvTGIExtReconcileInstance, request,
                  &_ns4__nrvTGIExtReconcileInstanceResponse::pReturnValue, sAnswer, "ReconcileInstance", "nrvTGIExtReconcileInstanceResponse", "pReturnValue");
    return sAnswer == "true";
}

Tgiclient* CreateTgiclientGsoapImpl(const std::string& sUrl)
{
    return new TgiclientGsoapImpl(sUrl);
}
