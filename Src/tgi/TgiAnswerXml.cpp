#include "tgi/TgiAnswerXml.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string_view>
#include <strings.h>

#include <expat.h>

#include "framework/IntegerText.h"
#include "framework/XmlCharacters.h"
#include "tgi/TgiAnswerModel.h"

namespace
{
// Between a name's namespace and its local name: a character that no namespace name holds
// (expat refuses one that does).
constexpr char kSeparator = '\n';
constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view kEncodingNamespace = "http://schemas.xmlsoap.org/soap/encoding/";
// What an answer may hold, far above any real one, so that reading a hostile one costs
// little: nesting, and attributes on one element.
constexpr size_t kDeepest = 10000;
constexpr size_t kMostAttributes = 1000;
// Larger than any count of items; numbers are read no further.
constexpr long long kLargestNumber = 1LL << 40;
// The most that expat is given at once, unless a token it holds is longer: its buffer stays
// this small for any answer without a long token.
constexpr size_t kLargestPiece = 64 * 1024;

// The bytes before the unread ones that expat keeps in its buffer (XML_CONTEXT_BYTES).
constexpr size_t kKeptBeforeUnread = 1024;

class ExpatBlocks;

struct alignas(std::max_align_t) BlockHead
{
    size_t mnSize;
    size_t mnCounted; // what the budget counts for it
    ExpatBlocks* mpBlocks;
};

// What an expat block that holds nSize bytes costs: those, its head, and the heap's own.
size_t BlockCost(size_t nSize)
{
    return TgiHeapCost(sizeof(BlockHead) + nSize);
}

// expat's blocks of one reading, counted against its budget: each at its size, but expat's
// input buffer, which expat makes up to twice as large as it needs each time it grows it,
// at the bytes it has held (its pages past them are never touched). expat's memory
// functions take no context: a reading names its blocks for its thread while expat runs for
// it, and each block keeps them for its later frees.
class ExpatBlocks
{
public:
    explicit ExpatBlocks(TgiAnswerBudget& budget) : mBudget(budget) {}
    ExpatBlocks(const ExpatBlocks&) = delete;
    ExpatBlocks& operator=(const ExpatBlocks&) = delete;

    void* Malloc(size_t nSize)
    {
        // While expat makes room in its buffer, the block it asks for is the new buffer.
        const size_t nCounted = BlockCost(mnBufferNeed ? std::min(nSize, mnBufferNeed) : nSize);
        if (!mBudget.Take(nCounted))
            return nullptr;
        void* const pBlock = std::malloc(sizeof(BlockHead) + nSize);
        if (!pBlock)
        {
            mBudget.Give(nCounted);
            return nullptr;
        }
        BlockHead* const pHead = new (pBlock) BlockHead{nSize, nCounted, this};
        if (mnBufferNeed)
            mpBuffer = pHead;
        return pHead + 1;
    }

    void* Realloc(BlockHead* pHead, size_t nSize)
    {
        const size_t nOld = pHead->mnCounted;
        const size_t nNew = BlockCost(nSize);
        if (nNew > nOld && !mBudget.Take(nNew - nOld))
            return nullptr;
        BlockHead* const pMoved = static_cast<BlockHead*>(std::realloc(pHead, sizeof(BlockHead) + nSize));
        if (!pMoved)
        {
            if (nNew > nOld)
                mBudget.Give(nNew - nOld);
            return nullptr;
        }
        if (nNew < nOld)
            mBudget.Give(nOld - nNew);
        pMoved->mnSize = nSize;
        pMoved->mnCounted = nNew;
        return pMoved + 1;
    }

    void Free(BlockHead* pHead)
    {
        mBudget.Give(pHead->mnCounted);
        if (pHead == mpBuffer)
            mpBuffer = nullptr;
        std::free(pHead);
    }

    // Room at the end of expat's buffer for nLength bytes, nUnread of those it holds not read
    // yet; null when there is none (the budget is then over, or expat stopped).
    char* BufferRoom(XML_Parser parser, size_t nLength, size_t nUnread)
    {
        mnBufferNeed = kKeptBeforeUnread + nUnread + nLength;
        char* const pRoom = static_cast<char*>(XML_GetBuffer(parser, static_cast<int>(nLength)));
        mnBufferNeed = 0;
        if (!pRoom || !mpBuffer)
            return pRoom;
        // Counted up to the room's end, or whole should the room lie elsewhere.
        const char* const pHeld = reinterpret_cast<const char*>(mpBuffer + 1);
        const bool bInside = pRoom >= pHeld && pRoom + nLength <= pHeld + mpBuffer->mnSize;
        const size_t nCost = BlockCost(bInside ? static_cast<size_t>(pRoom + nLength - pHeld) : mpBuffer->mnSize);
        if (nCost > mpBuffer->mnCounted)
        {
            if (!mBudget.Take(nCost - mpBuffer->mnCounted))
                return nullptr;
            mpBuffer->mnCounted = nCost;
        }
        return pRoom;
    }

private:
    TgiAnswerBudget& mBudget;
    BlockHead* mpBuffer = nullptr; // expat's input buffer
    size_t mnBufferNeed = 0;       // while expat makes room in it: the most a new buffer will hold
};

thread_local ExpatBlocks* tpBlocks = nullptr;

class BlocksScope
{
public:
    explicit BlocksScope(ExpatBlocks& blocks) : mpOuter(tpBlocks) { tpBlocks = &blocks; }
    ~BlocksScope() { tpBlocks = mpOuter; }
    BlocksScope(const BlocksScope&) = delete;
    BlocksScope& operator=(const BlocksScope&) = delete;

private:
    ExpatBlocks* mpOuter;
};

void* ExpatMalloc(size_t nSize)
{
    return tpBlocks ? tpBlocks->Malloc(nSize) : nullptr;
}

void ExpatFree(void* p)
{
    if (p)
    {
        BlockHead* const pHead = static_cast<BlockHead*>(p) - 1;
        pHead->mpBlocks->Free(pHead);
    }
}

void* ExpatRealloc(void* p, size_t nSize)
{
    if (!p)
        return ExpatMalloc(nSize);
    BlockHead* const pHead = static_cast<BlockHead*>(p) - 1;
    return pHead->mpBlocks->Realloc(pHead, nSize);
}

const XML_Memory_Handling_Suite kExpatMemory = {ExpatMalloc, ExpatRealloc, ExpatFree};

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && TgiIsXmlSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && TgiIsXmlSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// An xsd:boolean: its white space collapsed, "true" or "1", "false" or "0"; none for
// anything else.
std::optional<bool> SchemaBoolean(std::string_view text)
{
    const std::string_view value = Trimmed(text);
    if (value == "true" || value == "1")
        return true;
    if (value == "false" || value == "0")
        return false;
    return std::nullopt;
}

// Any year's W3C schema namespace: "http://www.w3.org/2001/XMLSchema" for last "XMLSchema".
bool IsSchemaNamespace(std::string_view ns, std::string_view last)
{
    constexpr std::string_view start = "http://www.w3.org/";
    return ns.size() > start.size() + last.size() + 1 && ns.substr(0, start.size()) == start &&
           ns[ns.size() - last.size() - 1] == '/' && ns.substr(ns.size() - last.size()) == last;
}

struct Name
{
    std::string_view mNamespace;
    std::string_view mLocal;
};

Name Split(const XML_Char* pName)
{
    const char* const pSeparator = std::strchr(pName, kSeparator);
    if (!pSeparator)
        return {std::string_view(), pName};
    return {std::string_view(pName, static_cast<size_t>(pSeparator - pName)), pSeparator + 1};
}

// The value of the attribute of this namespace and local name; nullptr for none.
const XML_Char* AttributeValue(const XML_Char** ppAttributes, std::string_view ns, std::string_view local)
{
    for (const XML_Char** pp = ppAttributes; *pp; pp += 2)
    {
        const Name name = Split(pp[0]);
        if (name.mNamespace == ns && name.mLocal == local)
            return pp[1];
    }
    return nullptr;
}

// "[n]": n, or unreadable.
long long Bracketed(std::string_view text)
{
    if (text.size() < 3 || text.front() != '[' || text.back() != ']')
        return kTgiUnreadable;
    long long nValue = 0;
    for (const char c : text.substr(1, text.size() - 2))
    {
        if (c < '0' || c > '9')
            return kTgiUnreadable;
        nValue = std::min(nValue * 10 + (c - '0'), kLargestNumber);
    }
    return nValue;
}

// The namespace declarations in scope, the innermost last, in one buffer: each prefix and
// namespace ends with a NUL, which neither holds.
class Bindings
{
public:
    // False when the buffer cannot grow within the budget: the declaration is then pushed as
    // refused, binding nothing, so that its end still pops one.
    bool Push(std::string_view prefix, std::string_view ns, TgiAnswerBudget& budget)
    {
        if (!budget.Reserve(mBytes, prefix.size() + ns.size() + 2))
        {
            mStarts.push_back(kRefused);
            return false;
        }
        mStarts.push_back(static_cast<uint32_t>(mBytes.size()));
        mBytes.append(prefix).push_back('\0');
        mBytes.append(ns).push_back('\0');
        return true;
    }
    void Pop()
    {
        if (mStarts.back() != kRefused)
            mBytes.resize(mStarts.back());
        mStarts.pop_back();
    }
    // The namespace of a prefix in a value (an array's type): none when it is not bound; for
    // no prefix, the default namespace, "" when there is none.
    std::optional<std::string_view> Find(std::string_view prefix) const
    {
        if (prefix == "xml")
            return kXmlNamespace;
        for (auto start = mStarts.rbegin(); start != mStarts.rend(); ++start)
        {
            if (*start == kRefused)
                continue;
            const char* const pPrefix = mBytes.data() + *start;
            if (std::string_view(pPrefix) == prefix)
                return std::string_view(pPrefix + prefix.size() + 1);
        }
        return prefix.empty() ? std::optional<std::string_view>("") : std::nullopt;
    }
    size_t Bytes() const { return mBytes.capacity() + mStarts.capacity() * sizeof(uint32_t); }

private:
    static constexpr uint32_t kRefused = UINT32_MAX;

    std::string mBytes;
    std::vector<uint32_t> mStarts;
};
} // namespace

// The envelope's walk: which element is the answer, what may stand where, and the bounds.
// What may hold a value goes to the model. Every start pushes one element, refused or not,
// and every end pops one: expat ends an element that it started (a refused <e/> too), so
// that no handler finds the stack other than the bytes describe it.
class TgiAnswerReader::Parse
{
public:
    explicit Parse(const TgiAnswerForm& form) : mForm(form)
    {
        BlocksScope scope(mBlocks);
        mParser = XML_ParserCreate_MM("UTF-8", &kExpatMemory, &kSeparator);
        if (!mParser)
        {
            Stop(TgiAnswerVerdict::kNotSoap);
            return;
        }
        XML_SetUserData(mParser, this);
        XML_SetElementHandler(mParser, OnStart, OnEnd);
        XML_SetCharacterDataHandler(mParser, OnText);
        XML_SetNamespaceDeclHandler(mParser, OnNamespaceStart, OnNamespaceEnd);
        XML_SetXmlDeclHandler(mParser, OnDeclaration);
        XML_SetStartDoctypeDeclHandler(mParser, OnDoctype);
    }
    ~Parse() { XML_ParserFree(mParser); }
    Parse(const Parse&) = delete;
    Parse& operator=(const Parse&) = delete;

    void Add(const char* pData, size_t nLength)
    {
        if (mStopped)
            return;
        mBudget.Read(nLength);
        if (mBudget.BytesRead() > TgiAnswerModel::kLargest)
        {
            Stop(TgiAnswerVerdict::kTooLarge);
            return;
        }
        // expat reads a token that it holds unfinished again from its start with each piece it
        // is given: what comes after it waits until as many bytes have come as it holds, so
        // that a long token is read again only each time it has doubled.
        while (nLength > 0 && !mStopped)
        {
            if (mPending.size() + nLength < mnUnfinished)
            {
                if (mPending.empty())
                    mPending.reserve(mnUnfinished);
                mPending.append(pData, nLength);
                Account();
                return;
            }
            if (!mPending.empty())
            {
                FeedPending();
                continue;
            }
            const size_t nPiece = std::min(nLength, std::max(kLargestPiece, mnUnfinished));
            char* const pBuffer = ExpatBuffer(nPiece);
            if (!pBuffer)
                return;
            std::memcpy(pBuffer, pData, nPiece);
            ParseBuffered(nPiece);
            pData += nPiece;
            nLength -= nPiece;
        }
    }

    TgiAnswerVerdict Finish(TgiAnswerValues& values)
    {
        if (!mStopped && !mPending.empty())
            FeedPending();
        if (!mStopped)
        {
            BlocksScope scope(mBlocks);
            if (XML_Parse(mParser, nullptr, 0, XML_TRUE) != XML_STATUS_OK)
                StopOnError();
        }
        if (mStopped)
            return *mStopped;
        if (!mbEnvelope)
            return TgiAnswerVerdict::kNotSoap;
        if (!mbFits || !mbBodySeen || mKind == Kind::kNone || !mModel.Settle())
            return TgiAnswerVerdict::kNotThisAnswer;
        if (!mModel.HasRoot()) // a fault without its string, or an optional child left out
            return mKind == Kind::kFault ? TgiAnswerVerdict::kFault : TgiAnswerVerdict::kAnswer;
        bool bNil = false;
        if (mKind == Kind::kFault)
            return mModel.TakeRootText(values.msText, bNil) ? TgiAnswerVerdict::kFault : TgiAnswerVerdict::kNotThisAnswer;
        if (mForm.mKind == TgiAnswerKind::kList)
        {
            switch (mModel.ReadItems(values.mItems))
            {
            case TgiAnswerModel::Reading::kRead:
                return TgiAnswerVerdict::kAnswer;
            case TgiAnswerModel::Reading::kTooLarge:
                return TgiAnswerVerdict::kTooLarge;
            default:
                return TgiAnswerVerdict::kNotThisAnswer;
            }
        }
        const bool bRead = mModel.TakeRootText(values.msText, bNil) &&
                           (mForm.mKind != TgiAnswerKind::kBool || ReadBool(values.msText, bNil));
        return bRead ? TgiAnswerVerdict::kAnswer : TgiAnswerVerdict::kNotThisAnswer;
    }

    unsigned long UncarriedCharacter() const { return mnUncarried; }

private:
    // Where an element stands, for what its content may be.
    enum class Zone
    {
        kEnvelope,
        kHeader,
        kBody,
        kAnswer, // the answer element
        kFault,
        kNode,   // a value's element
        kItem,   // a child element of a value's element
        kFree,   // anything: a header entry, a fault's detail, what is inside an item
    };
    struct Open
    {
        Zone mZone = Zone::kFree;
        TgiAnswerModel::Index mnValue = TgiAnswerModel::kNoValue; // kNode, kItem: the model's value
    };
    enum class Kind
    {
        kNone,
        kAnswer,
        kFault
    };

    static void XMLCALL OnStart(void* pParse, const XML_Char* pName, const XML_Char** ppAttributes)
    {
        static_cast<Parse*>(pParse)->Start(pName, ppAttributes);
    }
    static void XMLCALL OnEnd(void* pParse, const XML_Char*) { static_cast<Parse*>(pParse)->End(); }
    static void XMLCALL OnText(void* pParse, const XML_Char* pText, int nLength)
    {
        static_cast<Parse*>(pParse)->Text(std::string_view(pText, static_cast<size_t>(nLength)));
    }
    static void XMLCALL OnNamespaceStart(void* pParse, const XML_Char* pPrefix, const XML_Char* pUri)
    {
        Parse& parse = *static_cast<Parse*>(pParse);
        ++parse.mnDeclarations;
        if (parse.mBindings.Push(pPrefix ? pPrefix : "", pUri ? pUri : "", parse.mBudget))
            parse.Account();
        else
            parse.Stop(TgiAnswerVerdict::kTooLarge);
    }
    static void XMLCALL OnNamespaceEnd(void* pParse, const XML_Char*) { static_cast<Parse*>(pParse)->mBindings.Pop(); }
    static void XMLCALL OnDeclaration(void* pParse, const XML_Char* pVersion, const XML_Char* pEncoding, int)
    {
        if (!pVersion || std::strcmp(pVersion, "1.0") != 0 || (pEncoding && strcasecmp(pEncoding, "UTF-8") != 0))
            static_cast<Parse*>(pParse)->Stop(TgiAnswerVerdict::kNotSoap);
    }
    static void XMLCALL OnDoctype(void* pParse, const XML_Char*, const XML_Char*, const XML_Char*, int)
    {
        static_cast<Parse*>(pParse)->Stop(TgiAnswerVerdict::kNotSoap);
    }

    // The answer is not read further: it is not one that XML can give, or beyond the bounds
    // (kNotSoap), or reading it would hold more than the budget (kTooLarge). The first reason
    // stands.
    void Stop(TgiAnswerVerdict why)
    {
        if (mStopped)
            return;
        mStopped = why;
        mModel.Stop();
        std::string().swap(mPending);
        if (mParser)
            XML_StopParser(mParser, XML_FALSE);
    }

    // expat refused the bytes or a block: over the budget, or not well-formed, which a
    // character that XML cannot carry is told by.
    void StopOnError()
    {
        if (mStopped)
            return; // a handler stopped it, for its own reason
        if (mBudget.IsOver())
        {
            Stop(TgiAnswerVerdict::kTooLarge);
            return;
        }
        const std::optional<unsigned long> uncarried = UncarriedAtError();
        mnUncarried = uncarried.value_or(0);
        Stop(uncarried ? TgiAnswerVerdict::kUncarried : TgiAnswerVerdict::kNotSoap);
    }

    // The character that XML 1.0 cannot carry where expat stopped inside the root element,
    // if that is why: a character reference to one (expat stops at its "&"), or one written
    // as it is (expat stops at it; in UTF-8 U+FFFE and U+FFFF are three bytes, the others
    // one). Outside the root, bytes that XML refuses are no answer at all.
    std::optional<unsigned long> UncarriedAtError() const
    {
        if (mOpen.empty())
            return std::nullopt;
        const XML_Error error = XML_GetErrorCode(mParser);
        int nOffset = 0;
        int nSize = 0;
        const char* const pContext = XML_GetInputContext(mParser, &nOffset, &nSize);
        if (!pContext || nOffset < 0 || nOffset >= nSize)
            return std::nullopt;
        const std::string_view at(pContext + nOffset, static_cast<size_t>(nSize - nOffset));
        std::optional<unsigned long> code;
        if (error == XML_ERROR_BAD_CHAR_REF)
            code = ReferencedCode(at);
        else if (error == XML_ERROR_INVALID_TOKEN)
            code = WrittenCode(at);
        return code && XmlCannotCarry(*code) ? code : std::nullopt;
    }

    // The code of the reference "&#NNN;" or "&#xHHH;" at the text's start (as expat has read
    // it: digits, then ";"), within Unicode.
    static std::optional<unsigned long> ReferencedCode(std::string_view text)
    {
        const bool bHex = text.substr(0, 3) == "&#x";
        if (!bHex && text.substr(0, 2) != "&#")
            return std::nullopt;
        const IntegerScan scan = ScanInteger(text.substr(bHex ? 3 : 2), bHex ? 16 : 10);
        if (!scan.HasDigits() || scan.mMagnitude > 0x10FFFF)
            return std::nullopt; // no character at all
        return static_cast<unsigned long>(scan.mMagnitude);
    }

    // The code of the character written at the text's start, in UTF-8, when it is one that
    // XML cannot carry.
    static std::optional<unsigned long> WrittenCode(std::string_view text)
    {
        const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
        if (byte(0) < 0x80)
            return byte(0);
        if (text.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBF && (byte(2) == 0xBE || byte(2) == 0xBF))
            return 0xFFFEul + (byte(2) - 0xBE);
        return std::nullopt;
    }

    // Room at the end of expat's buffer for nLength bytes; null when there is none.
    char* ExpatBuffer(size_t nLength)
    {
        BlocksScope scope(mBlocks);
        char* const pBuffer = mBlocks.BufferRoom(mParser, nLength, mnUnfinished);
        if (!pBuffer)
            StopOnError();
        return pBuffer;
    }

    // expat reads the nLength bytes put at the end of its buffer. What it leaves unfinished
    // is the token that begins at its last event.
    void ParseBuffered(size_t nLength)
    {
        BlocksScope scope(mBlocks);
        if (XML_ParseBuffer(mParser, static_cast<int>(nLength), XML_FALSE) != XML_STATUS_OK)
        {
            StopOnError();
            return;
        }
        mnFed += nLength;
        const XML_Index nAt = XML_GetCurrentByteIndex(mParser);
        mnUnfinished = nAt < 0 ? 0 : mnFed - std::min(mnFed, static_cast<size_t>(nAt));
    }

    // The bytes that waited go to expat, and are let go once it holds them.
    void FeedPending()
    {
        const size_t nLength = mPending.size();
        char* const pBuffer = ExpatBuffer(nLength);
        if (!pBuffer)
            return;
        std::memcpy(pBuffer, mPending.data(), nLength);
        std::string().swap(mPending);
        Account();
        if (!mStopped)
            ParseBuffered(nLength);
    }

    // Well-formed, but not the call's answer: nothing more is kept.
    void Misfit()
    {
        mbFits = false;
        mModel.Stop();
    }

    // What the reading keeps now, against its budget.
    void Account()
    {
        mBudget.Keep(mModel.Bytes() + mBindings.Bytes() + mOpen.capacity() * sizeof(Open) + mPending.size());
        if (mBudget.IsOver())
            Stop(TgiAnswerVerdict::kTooLarge);
    }

    // "xsd:string[n]": n; not given for "[]"; unreadable for another type, a size that
    // cannot be read or more than one dimension.
    long long ArraySize(std::string_view type) const
    {
        const size_t nOpen = type.find('[');
        if (nOpen == std::string_view::npos)
            return kTgiUnreadable;
        const std::string_view name = type.substr(0, nOpen);
        const size_t nColon = name.find(':');
        const std::string_view prefix = nColon == std::string_view::npos ? std::string_view() : name.substr(0, nColon);
        const std::string_view local = nColon == std::string_view::npos ? name : name.substr(nColon + 1);
        const std::optional<std::string_view> ns = mBindings.Find(prefix);
        if (!ns || local != "string" || !(IsSchemaNamespace(*ns, "XMLSchema") || *ns == kEncodingNamespace))
            return kTgiUnreadable;
        return type.substr(nOpen) == "[]" ? kTgiNotGiven : Bracketed(type.substr(nOpen));
    }

    // An array's size, from its SOAP-ENC:arrayType.
    long long ArraySizeOf(const XML_Char** ppAttributes) const
    {
        const XML_Char* const pType = AttributeValue(ppAttributes, kEncodingNamespace, "arrayType");
        return pType ? ArraySize(pType) : kTgiNotGiven;
    }

    // What a value's element says of itself. An xsi:nil that is no boolean misfits.
    TgiValueMarks ReadMarks(const XML_Char** ppAttributes)
    {
        TgiValueMarks marks;
        for (const XML_Char** pp = ppAttributes; *pp; pp += 2)
        {
            const Name name = Split(pp[0]);
            const std::string_view text = pp[1];
            if (name.mNamespace.empty() && name.mLocal == "id")
                marks.mId = text;
            else if (name.mNamespace.empty() && name.mLocal == "href")
            {
                marks.mbRefers = true;
                marks.mHref = text.substr(0, 1) == "#" ? text.substr(1) : std::string_view(); // no id is ""
            }
            else if (IsSchemaNamespace(name.mNamespace, "XMLSchema-instance") && (name.mLocal == "nil" || name.mLocal == "null"))
            {
                const std::optional<bool> nil = SchemaBoolean(text);
                if (!nil)
                    Misfit();
                marks.mbNil = nil.value_or(false);
            }
            else if (name.mNamespace == kEncodingNamespace && name.mLocal == "offset")
                marks.mnOffset = Bracketed(text);
            else if (name.mNamespace == kEncodingNamespace && name.mLocal == "position")
                marks.mnPosition = Bracketed(text);
        }
        return marks;
    }

    // Whether a header entry must be understood; one whose mustUnderstand is no boolean too.
    bool MustUnderstand(const XML_Char** ppAttributes) const
    {
        const XML_Char* const pValue = AttributeValue(ppAttributes, mForm.msEnvelopeNamespace, "mustUnderstand");
        return pValue && SchemaBoolean(pValue).value_or(true);
    }

    // An optional Header first, then the Body, then other qualified elements.
    Zone EnvelopeChild(const Name& name)
    {
        const bool bOwn = name.mNamespace == mForm.msEnvelopeNamespace;
        if (bOwn && name.mLocal == "Header" && !mbHeaderSeen && !mbBodySeen)
        {
            mbHeaderSeen = true;
            return Zone::kHeader;
        }
        if (bOwn && name.mLocal == "Body" && !mbBodySeen)
        {
            mbBodySeen = true;
            return Zone::kBody;
        }
        if (!mbBodySeen || name.mNamespace.empty() || (bOwn && (name.mLocal == "Header" || name.mLocal == "Body")))
            Misfit();
        return Zone::kFree;
    }

    // The answer element or a fault first; beside it, only values with an id, which it may
    // refer to.
    Open BodyChild(const Name& name, const XML_Char** ppAttributes)
    {
        const bool bFault = name.mNamespace == mForm.msEnvelopeNamespace && name.mLocal == "Fault";
        const bool bAnswer = name.mNamespace == mForm.msNamespace && name.mLocal == mForm.msElement;
        if (mKind == Kind::kNone)
        {
            mKind = bFault ? Kind::kFault : Kind::kAnswer;
            if (!bFault && !bAnswer)
                Misfit();
            return {bFault ? Zone::kFault : Zone::kAnswer};
        }
        TgiValueMarks marks = ReadMarks(ppAttributes);
        if (bFault || bAnswer || marks.mId.empty())
        {
            Misfit();
            return {};
        }
        if (mModel.IsReferredArray(marks.mId))
            marks.mnSize = ArraySizeOf(ppAttributes);
        return {Zone::kNode, mModel.NewBodyValue(marks)};
    }

    // The answer's one child, unqualified, of the call's name.
    Open AnswerChild(const Name& name, const XML_Char** ppAttributes)
    {
        if (++mnChildren > 1 || !name.mNamespace.empty() || name.mLocal != mForm.msChild)
        {
            Misfit();
            return {};
        }
        TgiValueMarks marks = ReadMarks(ppAttributes);
        const bool bArray = mForm.mKind == TgiAnswerKind::kList;
        if (bArray)
            marks.mnSize = ArraySizeOf(ppAttributes);
        return {Zone::kNode, mModel.NewRoot(marks, bArray)};
    }

    // Where a started element stands, below its parent.
    Open Place(const Name& name, const XML_Char** ppAttributes)
    {
        if (mOpen.empty())
        {
            mbEnvelope = name.mLocal == "Envelope";
            if (name.mNamespace != mForm.msEnvelopeNamespace)
                Misfit();
            return {Zone::kEnvelope};
        }
        const Open parent = mOpen.back();
        switch (parent.mZone)
        {
        case Zone::kEnvelope:
            return {EnvelopeChild(name)};
        case Zone::kHeader: // we understand no header entry
            if (MustUnderstand(ppAttributes))
                Misfit();
            return {};
        case Zone::kBody:
            return BodyChild(name, ppAttributes);
        case Zone::kAnswer:
            return AnswerChild(name, ppAttributes);
        case Zone::kFault:
            if (name.mNamespace.empty() && name.mLocal == "faultstring" && !mModel.HasRoot())
                return {Zone::kNode, mModel.NewRoot(ReadMarks(ppAttributes), false)};
            return {};
        case Zone::kNode:
            return {Zone::kItem, mModel.NewItem(parent.mnValue, ReadMarks(ppAttributes))};
        case Zone::kItem:
            mModel.ElementInside(parent.mnValue);
            return {};
        case Zone::kFree:
            break;
        }
        return {};
    }

    void Start(const XML_Char* pName, const XML_Char** ppAttributes)
    {
        size_t nAttributes = 0;
        while (ppAttributes[2 * nAttributes])
            ++nAttributes;
        const size_t nDeclarations = mnDeclarations;
        mnDeclarations = 0;
        Open open;
        if (mOpen.size() >= kDeepest || nAttributes + nDeclarations > kMostAttributes)
            Stop(TgiAnswerVerdict::kNotSoap);
        else if (!mStopped)
            open = Place(Split(pName), ppAttributes);
        mOpen.push_back(open);
        mBudget.Nest(mOpen.size());
        Account();
    }

    void End()
    {
        const Open open = mOpen.back();
        mOpen.pop_back();
        if (!mStopped && open.mZone == Zone::kAnswer && !(mnChildren == 1 || (mnChildren == 0 && mForm.mbChildOptional)))
            Misfit();
    }

    void Text(std::string_view text)
    {
        if (mStopped || mOpen.empty())
            return;
        const Open& open = mOpen.back();
        switch (open.mZone)
        {
        case Zone::kEnvelope:
        case Zone::kBody:
        case Zone::kAnswer: // no text of their own
            if (!TgiIsXmlBlank(text))
                Misfit();
            break;
        case Zone::kNode:
        case Zone::kItem:
            mModel.AddText(open.mnValue, text);
            Account();
            break;
        default:
            break;
        }
    }

    // An xsd:boolean as "true" or "false"; a nil one is false.
    static bool ReadBool(std::string& sText, bool bNil)
    {
        const std::optional<bool> value = bNil ? std::optional<bool>(false) : SchemaBoolean(sText);
        if (value)
            sText = *value ? "true" : "false";
        return value.has_value();
    }

    const TgiAnswerForm mForm;
    TgiAnswerBudget mBudget; // before the parser, whose blocks it counts to the last
    ExpatBlocks mBlocks{mBudget};
    XML_Parser mParser = nullptr;
    TgiAnswerModel mModel{mBudget};
    Bindings mBindings;
    std::vector<Open> mOpen;
    std::optional<TgiAnswerVerdict> mStopped; // why the answer is not read further
    unsigned long mnUncarried = 0;            // for kUncarried, the character
    std::string mPending; // bytes that wait for expat (see Add)
    size_t mnFed = 0;       // the bytes expat was given
    size_t mnUnfinished = 0; // of them, those of the token it holds unfinished
    bool mbEnvelope = false;
    bool mbFits = true;
    bool mbHeaderSeen = false;
    bool mbBodySeen = false;
    Kind mKind = Kind::kNone;
    int mnChildren = 0;
    size_t mnDeclarations = 0; // on the element whose tag is read
};

TgiAnswerReader::TgiAnswerReader(const TgiAnswerForm& form) : mpParse(std::make_unique<Parse>(form)) {}

TgiAnswerReader::~TgiAnswerReader() = default;

void TgiAnswerReader::Add(const char* pData, size_t nLength)
{
    mpParse->Add(pData, nLength);
}

TgiAnswerVerdict TgiAnswerReader::Finish(TgiAnswerValues& values)
{
    return mpParse->Finish(values);
}

unsigned long TgiAnswerReader::UncarriedCharacter() const
{
    return mpParse->UncarriedCharacter();
}
