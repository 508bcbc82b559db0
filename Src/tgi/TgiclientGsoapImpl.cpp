#include "tgi/TgiclientGsoapImpl.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <sstream>
#include <utility>
#include <sys/socket.h>

#include "framework/Latin1.h" // before the SOAP header, whose platform macros wx would redefine
#include "framework/XmlCharacters.h"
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
// for the extensions), with its one child pChild of the kind given.
TgiAnswerForm AnswerForm(const struct soap* pSoap, const char* pPrefix, const std::string& sElement, const char* pChild,
                         bool bChildOptional, TgiAnswerKind kind = TgiAnswerKind::kText)
{
    return {NamespaceOf(pSoap, "SOAP-ENV"), NamespaceOf(pSoap, pPrefix), sElement, pChild, bChildOptional, kind};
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

// An argument as the check before sending sees it: its name in the message, and the code of
// its first character that XML 1.0 cannot carry (-1 for none).
struct ArgumentCheck
{
    const char* mpName;
    long mnUncarried;
};

long Uncarried(const std::string& sText)
{
    const size_t nAt = FindXmlUncarried(sText);
    return nAt == std::string::npos ? -1 : static_cast<unsigned char>(sText[nAt]);
}
long Uncarried(bool)
{
    return -1;
}
long Uncarried(const TgiStringList& items)
{
    for (const std::string& sItem : items)
        if (const long nCode = Uncarried(sItem); nCode >= 0)
            return nCode;
    return -1;
}
long Uncarried(const Vlnv& vlnv)
{
    return Uncarried(VlnvText(vlnv));
}
long Uncarried(const TgiNameValuePairs& pairs)
{
    return Uncarried(PairsText(pairs));
}

// Why a message with these arguments cannot be sent: a character that XML 1.0 cannot carry,
// not even as a reference, would make the request one that no host can read, or one that a
// lenient host keeps and can never give back. "" when nothing keeps it back.
std::string UnsendableArguments(std::initializer_list<ArgumentCheck> arguments)
{
    for (const ArgumentCheck& argument : arguments)
        if (argument.mnUncarried >= 0)
            return std::string("its ") + argument.mpName + " holds the character " +
                   CharacterCodeText(static_cast<unsigned long>(argument.mnUncarried)) + ", which XML 1.0 cannot carry";
    return std::string();
}

// The checks of a column's arguments: TGI_WALK(CHECK, column).
#define TGI_WALK_CHECK_A(type, name) , ArgumentCheck{#name, Uncarried(name)} TGI_WALK_CHECK_B
#define TGI_WALK_CHECK_B(type, name) , ArgumentCheck{#name, Uncarried(name)} TGI_WALK_CHECK_A
#define TGI_WALK_CHECK_A_END
#define TGI_WALK_CHECK_B_END
#define TGI_UNSENDABLE(args) UnsendableArguments({TGI_ARGS_REST(_ TGI_WALK(CHECK, args))})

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

} // namespace

TgiclientGsoapImpl::TgiclientGsoapImpl(const std::string& sUrl, const TgiWaitBounds& bounds,
                                       const std::string& sRefusal)
    : mpSoap(soap_new1(SOAP_C_UTFSTRING)), msUrl(sUrl), mLink(mpSoap, sUrl, bounds)
{
    // A host that drops the connection must not end the program with SIGPIPE.
    mpSoap->socket_flags = MSG_NOSIGNAL;
    if (!sRefusal.empty())
        mLink.Lose(sRefusal);
    if (mLink.BeginCall("init", AnswerForm(mpSoap, "ns2", "initResponse", "status", false, TgiAnswerKind::kBool),
                        bounds.mInit))
        mLink.EndCall(soap_send_ns2__init(mpSoap, msUrl.c_str(), "", gsTgiApiVersion, ns3__apiFailureMode__fail, ""));
    ForgetCall();
}

void TgiclientGsoapImpl::End()
{
    if (mbEnded)
        return;
    mbEnded = true;
    // end is answered at once, like init; a host that does not answer is given up on.
    if (mLink.BeginCall("end", AnswerForm(mpSoap, "ns2", "endResponse", "de_status", false), mLink.Bounds().mInit))
        mLink.EndCall(soap_send_ns2__end(mpSoap, msUrl.c_str(), "", "", ""));
}

TgiclientGsoapImpl::~TgiclientGsoapImpl()
{
    End();
    soap_destroy(mpSoap);
    soap_end(mpSoap);
    soap_free(mpSoap);
}

TgiIdList TgiclientGsoapImpl::Keep(std::vector<std::string> ids)
{
    if (ids.empty())
        return TgiIdList();
    KeptList& kept = mKeptLists.emplace_back();
    kept.mIds = std::move(ids);
    kept.mPointers.reserve(kept.mIds.size());
    for (std::string& sId : kept.mIds)
        kept.mPointers.push_back(&sId);
    return TgiIdList(kept.mPointers.data(), static_cast<int>(kept.mPointers.size()));
}

TgiIdList TgiclientGsoapImpl::KeepItems(std::vector<std::string> items)
{
    for (std::string& sItem : items)
        sItem = Utf8ToLatin1(std::move(sItem));
    return Keep(std::move(items));
}

TgiIdList TgiclientGsoapImpl::KeepSplit(const std::string& sIds)
{
    TgiStringList pieces;
    SplitString(sIds, pieces, ";");
    return Keep(std::move(pieces));
}

void TgiclientGsoapImpl::ForgetCall()
{
    soap_destroy(mpSoap);
    soap_end(mpSoap);
}

template <class Request>
bool TgiclientGsoapImpl::SendExtension(int (*send)(struct soap*, const char*, const char*, Request*), Request& request,
                                       std::string& answer, const char* pCall, const char* pAnswerElement,
                                       const char* pAnswerChild, bool bOptional, const std::string* pElement,
                                       const std::string& sUnsendable)
{
    answer.clear();
    // The answer's one child is optional.
    if (!mLink.BeginCall(pCall, AnswerForm(mpSoap, "ns4", pAnswerElement, pAnswerChild, true), mLink.Bounds().mAnswer,
                         bOptional, pElement) ||
        !mLink.MaySend(sUnsendable))
        return false;
    request.soap = mpSoap;
    const bool bAnswered = mLink.EndCall(send(mpSoap, msUrl.c_str(), "", &request));
    answer = Utf8ToLatin1(mLink.TakeValues().msText);
    ForgetCall();
    return bAnswered;
}

// How each kind is asked for and becomes its result, from whether the request was sent and
// the answer's values (none when the call failed).
#define TGI_FORM_STRING TgiAnswerKind::kText
#define TGI_FORM_ENDIAN TgiAnswerKind::kText
#define TGI_FORM_TWO TgiAnswerKind::kText
#define TGI_FORM_INT TgiAnswerKind::kText
#define TGI_FORM_BOOL TgiAnswerKind::kBool
#define TGI_FORM_LIST TgiAnswerKind::kList
#define TGI_CONVERT_STRING(bSent, values) mHostTexts.View(pOperation, pElement, values.msText)
#define TGI_CONVERT_ENDIAN(bSent, values) (bSent ? Utf8ToLatin1(values.msText) : std::string("little"))
#define TGI_CONVERT_TWO(bSent, values) 2
#define TGI_CONVERT_INT(bSent, values) TgiStringToInt(values.msText)
#define TGI_CONVERT_BOOL(bSent, values) (values.msText == "true")
#define TGI_CONVERT_LIST(bSent, values) KeepItems(std::move(values.mItems))
#define TGI_SEND_S(name) mHostTexts.Wire(pOperation, pElement, name)
#define TGI_SEND_N(name) Latin1ToUtf8(name)
#define TGI_SEND_B(name) name
#define TGI_SEND_L(name) NewSoapList(mpSoap, name)

#define TGI_OP(kind, operation, answer, answerType, args)                                                          \
    TGI_RESULT_##kind TgiclientGsoapImpl::operation(TGI_ARGS_REST(_ TGI_WALK(PARAM, args)))                         \
    {                                                                                                              \
        const char* const pOperation = #operation;                                                                 \
        const std::string* const pElement = FirstString(nullptr TGI_WALK(FIRST, args));                           \
        (void)pOperation, (void)pElement;                                                                          \
        const bool bSent =                                                                                         \
            mLink.BeginCall(#operation,                                                                            \
                            AnswerForm(mpSoap, "ns2", #operation "Response", #answer, false, TGI_FORM_##kind),     \
                            mLink.Bounds().mAnswer, false, pElement) &&                                            \
            mLink.MaySend(TGI_UNSENDABLE(args));                                                                   \
        TgiAnswerValues values =                                                                                   \
            bSent && mLink.EndCall(soap_send_ns2__##operation(mpSoap, msUrl.c_str(), "" TGI_WALK(SEND, args)))      \
                ? mLink.TakeValues()                                                                               \
                : TgiAnswerValues();                                                                               \
        ForgetCall();                                                                                              \
        return TGI_CONVERT_##kind(bSent, values);                                                                  \
    }
#include "tgi/TgiOperations.def"
#undef TGI_OP

// How each extension kind becomes its result, from whether the call succeeded and its answer.
#define TGI_EXT_CONVERT_TEXT(bAnswered, sAnswer) sAnswer
#define TGI_EXT_CONVERT_TRUE(bAnswered, sAnswer) (sAnswer == "true")
#define TGI_EXT_CONVERT_SENT(bAnswered, sAnswer) bAnswered
#define TGI_EXT_CONVERT_IDS(bAnswered, sAnswer) KeepSplit(sAnswer)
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
            SendExtension(soap_send___ns4__nrvTGIExt##operation, request, sAnswer, #operation,                     \
                          "nrvTGIExt" #operation "Response", #answer, TGI_OPTIONAL_##need,                        \
                          FirstString(nullptr TGI_WALK(FIRST, args)), TGI_UNSENDABLE(args));                      \
        (void)bAnswered;                                                                                          \
        return TGI_EXT_CONVERT_##kind(bAnswered, sAnswer);                                                        \
    }
#include "tgi/TgiExtensions.def"
#undef TGI_EXT

Tgiclient* CreateTgiclientGsoapImpl(const std::string& sUrl, const std::string& sRefusal)
{
    return new TgiclientGsoapImpl(sUrl, TgiWaitBounds(), sRefusal);
}
