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

std::string VlnvText(const Vlnv& vlnv)
{
    std::ostringstream text;
    FormatVlnv(text, vlnv);
    return text.str();
}

std::string PairsText(const TgiNameValuePairs& pairs)
{
    std::string sText;
    for (const auto& pair : pairs)
        sText += pair.first + ";" + pair.second + ";";
    return sText;
}

// A generator's answer: its severity from how the text begins.
TgiGeneratorResult GeneratorResult(const std::string& sText)
{
    TgiGeneratorResult result;
    result.msText = sText;
    std::string sLower = sText;
    std::transform(sLower.begin(), sLower.end(), sLower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (StartsWith(sLower, "warning"))
        result.miSeverity = 2;
    else if (StartsWith(sLower, "error"))
        result.miSeverity = 3;
    return result;
}

// The ids of a ";"-separated answer as an id list held in pKept.
TgiIdList SplitIdList(struct soap* pSoap, struct soap* pKept, const std::string& sIds)
{
    TgiStringList pieces;
    SplitString(sIds, pieces, ";");
    return ToIdList(pKept, *NewSoapList(pSoap, pieces));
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

void TgiclientGsoapImpl::End()
{
    if (mbEnded)
        return;
    mbEnded = true;
    // end is answered at once, like init; a host that does not answer is given up on.
    xsd__integer sDeStatus;
    if (mLink.BeginCall("end", AnswerForm(mpSoap, "ns2", "endResponse", "de_status", false), mLink.Bounds().mInit))
        mLink.EndCall(soap_call_ns2__end(mpSoap, msUrl.c_str(), "", "", "", sDeStatus));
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

// How each extension kind becomes its result, from whether the call succeeded and its answer.
#define TGI_EXT_CONVERT_TEXT(bAnswered, sAnswer) sAnswer
#define TGI_EXT_CONVERT_TRUE(bAnswered, sAnswer) (sAnswer == "true")
#define TGI_EXT_CONVERT_SENT(bAnswered, sAnswer) bAnswered
#define TGI_EXT_CONVERT_IDS(bAnswered, sAnswer) SplitIdList(mpSoap, mpKept, sAnswer)
#define TGI_EXT_CONVERT_GENERATOR(bAnswered, sAnswer) GeneratorResult(sAnswer)
#define TGI_EXT_CONVERT_IGNORED(bAnswered, sAnswer) 0
#define TGI_OPTIONAL_NEEDED false
#define TGI_OPTIONAL_OPTIONAL true
#define TGI_WIRE_S(name) Latin1ToUtf8(name)
#define TGI_WIRE_B(name) name
#define TGI_WIRE_V(name) Latin1ToUtf8(VlnvText(name))
#define TGI_WIRE_P(name) Latin1ToUtf8(PairsText(name))
// The request's children from the arguments: TGI_WALK(FILL, column).
#define TGI_WALK_FILL_A(type, name) request.name = TGI_WIRE_##type(name); TGI_WALK_FILL_B
#define TGI_WALK_FILL_B(type, name) request.name = TGI_WIRE_##type(name); TGI_WALK_FILL_A
#define TGI_WALK_FILL_A_END
#define TGI_WALK_FILL_B_END

#define TGI_EXT(kind, operation, answer, need, args)                                                              \
    TGI_EXT_RESULT_##kind TgiclientGsoapImpl::operation(TGI_ARGS_REST(_ TGI_WALK(PARAM, args)))                  \
    {                                                                                                             \
        _ns4__nrvTGIExt##operation request;                                                                       \
        TGI_WALK(FILL, args)                                                                                      \
        std::string sAnswer;                                                                                      \
        const bool bAnswered =                                                                                    \
            SendExtension(soap_call___ns4__nrvTGIExt##operation, request, &_ns4__nrvTGIExt##operation##Response::answer, \
                          sAnswer, #operation, "nrvTGIExt" #operation "Response", #answer, TGI_OPTIONAL_##need); \
        (void)bAnswered;                                                                                          \
        return TGI_EXT_CONVERT_##kind(bAnswered, sAnswer);                                                        \
    }
#include "tgi/TgiExtensions.def"
#undef TGI_EXT

Tgiclient* CreateTgiclientGsoapImpl(const std::string& sUrl)
{
    return new TgiclientGsoapImpl(sUrl);
}
