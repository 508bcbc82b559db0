#include "tgi/TgiAnswerXml.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string_view>
#include <strings.h>

#include <expat.h>

namespace
{
// Between a name's namespace and its local name: a character that no namespace name holds
// (expat refuses one that does).
constexpr char kSeparator = '\n';
const char* const kXmlNamespace = "http://www.w3.org/XML/1998/namespace";
const char* const kEncodingNamespace = "http://schemas.xmlsoap.org/soap/encoding/";
// What an answer may hold, far above any real one, so that reading a hostile one costs
// little: nesting, and attributes on one element.
constexpr size_t kDeepest = 10000;
constexpr size_t kMostAttributes = 1000;
// A size, offset or position: not given, or not readable.
constexpr long long kNone = -1;
constexpr long long kBad = -2;
// Larger than any count of items; numbers are read no further.
constexpr long long kLargest = 1LL << 40;
constexpr size_t kNowhere = static_cast<size_t>(-1);

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsBlank(std::string_view sText)
{
    return std::all_of(sText.begin(), sText.end(), IsSpace);
}

std::string_view Trimmed(std::string_view sText)
{
    while (!sText.empty() && IsSpace(sText.front()))
        sText.remove_prefix(1);
    while (!sText.empty() && IsSpace(sText.back()))
        sText.remove_suffix(1);
    return sText;
}

// Any year's W3C schema namespace: "http://www.w3.org/2001/XMLSchema" for pLast "XMLSchema".
bool IsSchemaNamespace(const std::string& sNamespace, const char* pLast)
{
    const std::string_view start = "http://www.w3.org/";
    const std::string sEnd = std::string("/") + pLast;
    return sNamespace.size() > start.size() + sEnd.size() && sNamespace.compare(0, start.size(), start) == 0 &&
           sNamespace.compare(sNamespace.size() - sEnd.size(), sEnd.size(), sEnd) == 0;
}

struct Name
{
    std::string msNamespace;
    std::string msLocal;
};

Name Split(const XML_Char* pName)
{
    const char* const pSeparator = std::strchr(pName, kSeparator);
    return pSeparator ? Name{std::string(pName, pSeparator), pSeparator + 1} : Name{std::string(), pName};
}

// "[n]": n, or kBad.
long long Bracketed(std::string_view sText)
{
    if (sText.size() < 3 || sText.front() != '[' || sText.back() != ']')
        return kBad;
    long long nValue = 0;
    for (const char c : sText.substr(1, sText.size() - 2))
    {
        if (c < '0' || c > '9')
            return kBad;
        nValue = std::min(nValue * 10 + (c - '0'), kLargest);
    }
    return nValue;
}

bool IsTrue(std::string_view sValue)
{
    return sValue == "true" || sValue == "1";
}

// What a value's element says of it in its attributes.
struct Value
{
    bool mbNil = false;
    bool mbRefers = false;
    std::string msHref;             // the id it refers to
    bool mbElementInside = false;   // (an item) an element stands in it
    long long mnPosition = kNone;   // (an item) SOAP-ENC:position
};

// An array's item: its text lies in the reader's item texts, one after the other.
struct Item : Value
{
    size_t mnTextAt = 0;
    size_t mnTextLength = 0;
};

// An element that may stand for a value: the answer's child, the fault's string, or a child
// of the Body with an id. Its child elements are its items.
struct Node : Value
{
    std::string msText;
    std::vector<Item> mItems;
    long long mnSize = kNone;   // SOAP-ENC:arrayType's
    long long mnOffset = kNone; // SOAP-ENC:offset
};

// Where an id leads: a node, or one of its items.
struct Target
{
    size_t mnNode;
    size_t mnItem; // kNowhere for the node itself
};

// A value as its rules see it.
struct ValueView
{
    const Value& mValue;
    std::string_view mText;
    bool mbElementInside;
};
} // namespace

class TgiAnswerReader::Parse
{
public:
    explicit Parse(const TgiAnswerForm& form) : mForm(form), mParser(XML_ParserCreateNS("UTF-8", kSeparator))
    {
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
        if (!mbBroken && XML_Parse(mParser, pData, static_cast<int>(nLength), XML_FALSE) != XML_STATUS_OK)
            mbBroken = true;
    }

    TgiAnswerVerdict Finish(TgiAnswerValues& values)
    {
        if (!mbBroken && XML_Parse(mParser, nullptr, 0, XML_TRUE) != XML_STATUS_OK)
            mbBroken = true;
        if (mbBroken || !mbEnvelope)
            return TgiAnswerVerdict::kNotSoap;
        if (!mbFits || !mbBodySeen || mKind == Kind::kNone)
            return TgiAnswerVerdict::kNotThisAnswer;
        if (mKind == Kind::kFault)
            return mnFaultNode == kNowhere || TakeText(mnFaultNode, values.msText) ? TgiAnswerVerdict::kFault
                                                                                    : TgiAnswerVerdict::kNotThisAnswer;
        if (mnAnswerNode == kNowhere) // an optional child left out
            return TgiAnswerVerdict::kAnswer;
        const bool bRead = mForm.mKind == TgiAnswerKind::kList
                               ? ItemsOf(mnAnswerNode, values.mItems)
                               : TakeText(mnAnswerNode, values.msText) &&
                                     (mForm.mKind != TgiAnswerKind::kBool || ReadBool(values.msText));
        return bRead ? TgiAnswerVerdict::kAnswer : TgiAnswerVerdict::kNotThisAnswer;
    }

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
        kItem,   // an item of a value's element
        kFree,   // anything: a header entry, a fault's detail, an element the answer does not use
    };
    struct Open
    {
        Zone mZone = Zone::kFree;
        size_t mnNode = kNowhere; // kNode: the node; kItem: the node whose item it is
    };
    enum class Kind
    {
        kNone,
        kAnswer,
        kFault
    };
    struct Attributes
    {
        std::string msId;
        Value mValue;
        long long mnSize = kNone;
        long long mnOffset = kNone;
        bool mbMustUnderstand = false;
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
        parse.mPrefixes[pPrefix ? pPrefix : ""].push_back(pUri ? pUri : "");
    }
    static void XMLCALL OnNamespaceEnd(void* pParse, const XML_Char* pPrefix)
    {
        Parse& parse = *static_cast<Parse*>(pParse);
        const auto bound = parse.mPrefixes.find(pPrefix ? pPrefix : "");
        if (bound != parse.mPrefixes.end() && !bound->second.empty())
            bound->second.pop_back();
    }
    static void XMLCALL OnDeclaration(void* pParse, const XML_Char* pVersion, const XML_Char* pEncoding, int)
    {
        if (!pVersion || std::strcmp(pVersion, "1.0") != 0 || (pEncoding && strcasecmp(pEncoding, "UTF-8") != 0))
            static_cast<Parse*>(pParse)->Refuse();
    }
    static void XMLCALL OnDoctype(void* pParse, const XML_Char*, const XML_Char*, const XML_Char*, int)
    {
        static_cast<Parse*>(pParse)->Refuse();
    }

    // Not an answer XML can give: the parse stops.
    void Refuse()
    {
        mbBroken = true;
        XML_StopParser(mParser, XML_FALSE);
    }

    // The namespace of a prefix in a value (an array's type); false when none is bound.
    bool Resolve(const std::string& sPrefix, std::string& sNamespace) const
    {
        if (sPrefix == "xml")
        {
            sNamespace = kXmlNamespace;
            return true;
        }
        const auto bound = mPrefixes.find(sPrefix);
        sNamespace = bound == mPrefixes.end() || bound->second.empty() ? std::string() : bound->second.back();
        return !sNamespace.empty() || sPrefix.empty();
    }

    // "xsd:string[n]": n; kNone for "[]"; kBad for another type, a size that cannot be read
    // or more than one dimension.
    long long ArraySize(std::string_view sType) const
    {
        const size_t nOpen = sType.find('[');
        if (nOpen == std::string_view::npos)
            return kBad;
        const std::string_view name = sType.substr(0, nOpen);
        const size_t nColon = name.find(':');
        const std::string sPrefix(nColon == std::string_view::npos ? std::string_view() : name.substr(0, nColon));
        const std::string_view local = nColon == std::string_view::npos ? name : name.substr(nColon + 1);
        std::string sNamespace;
        if (!Resolve(sPrefix, sNamespace) || local != "string" ||
            !(IsSchemaNamespace(sNamespace, "XMLSchema") || sNamespace == kEncodingNamespace))
            return kBad;
        return sType.substr(nOpen) == "[]" ? kNone : Bracketed(sType.substr(nOpen));
    }

    Attributes ReadAttributes(const XML_Char** ppAttributes) const
    {
        Attributes attributes;
        Value& value = attributes.mValue;
        for (const XML_Char** pp = ppAttributes; *pp; pp += 2)
        {
            const Name name = Split(pp[0]);
            const std::string_view text = pp[1];
            if (name.msNamespace.empty() && name.msLocal == "id")
                attributes.msId = pp[1];
            else if (name.msNamespace.empty() && name.msLocal == "href")
            {
                value.mbRefers = true;
                value.msHref = text.substr(0, 1) == "#" ? std::string(text.substr(1)) : std::string(); // no id is ""
            }
            else if (IsSchemaNamespace(name.msNamespace, "XMLSchema-instance") &&
                     (name.msLocal == "nil" || name.msLocal == "null"))
                value.mbNil = IsTrue(text);
            else if (name.msNamespace == kEncodingNamespace && name.msLocal == "arrayType")
                attributes.mnSize = ArraySize(text);
            else if (name.msNamespace == kEncodingNamespace && name.msLocal == "offset")
                attributes.mnOffset = Bracketed(text);
            else if (name.msNamespace == kEncodingNamespace && name.msLocal == "position")
                value.mnPosition = Bracketed(text);
            else if (name.msNamespace == mForm.msEnvelopeNamespace && name.msLocal == "mustUnderstand")
                attributes.mbMustUnderstand = IsTrue(text);
        }
        return attributes;
    }

    // An id names one value only.
    void Identify(const std::string& sId, Target target)
    {
        if (!sId.empty() && !mIds.emplace(sId, target).second)
            mbFits = false;
    }

    Open NewNode(Attributes& attributes)
    {
        Node node;
        static_cast<Value&>(node) = std::move(attributes.mValue);
        node.mnSize = attributes.mnSize;
        node.mnOffset = attributes.mnOffset;
        mNodes.push_back(std::move(node));
        Identify(attributes.msId, {mNodes.size() - 1, kNowhere});
        return {Zone::kNode, mNodes.size() - 1};
    }

    Open NewItem(size_t nNode, Attributes& attributes)
    {
        Item item;
        static_cast<Value&>(item) = std::move(attributes.mValue);
        item.mnTextAt = mItemTexts.size();
        std::vector<Item>& items = mNodes[nNode].mItems;
        items.push_back(std::move(item));
        Identify(attributes.msId, {nNode, items.size() - 1});
        return {Zone::kItem, nNode};
    }

    // An optional Header first, then the Body, then other qualified elements.
    Zone EnvelopeChild(const Name& name)
    {
        const bool bOwn = name.msNamespace == mForm.msEnvelopeNamespace;
        if (bOwn && name.msLocal == "Header" && !mbHeaderSeen && !mbBodySeen)
        {
            mbHeaderSeen = true;
            return Zone::kHeader;
        }
        if (bOwn && name.msLocal == "Body" && !mbBodySeen)
        {
            mbBodySeen = true;
            return Zone::kBody;
        }
        if (!mbBodySeen || name.msNamespace.empty() || (bOwn && (name.msLocal == "Header" || name.msLocal == "Body")))
            mbFits = false;
        return Zone::kFree;
    }

    // The answer element or a fault first; after it, values that the answer may refer to.
    Open BodyChild(const Name& name, Attributes& attributes)
    {
        if (mKind != Kind::kNone)
            return attributes.msId.empty() ? Open{} : NewNode(attributes);
        if (name.msNamespace == mForm.msEnvelopeNamespace && name.msLocal == "Fault")
        {
            mKind = Kind::kFault;
            return {Zone::kFault};
        }
        mKind = Kind::kAnswer;
        mbFits = mbFits && name.msNamespace == mForm.msNamespace && name.msLocal == mForm.msElement;
        return {Zone::kAnswer};
    }

    void Start(const XML_Char* pName, const XML_Char** ppAttributes)
    {
        size_t nAttributes = 0;
        while (ppAttributes[2 * nAttributes])
            ++nAttributes;
        if (mOpen.size() == kDeepest || nAttributes + mnDeclarations > kMostAttributes)
        {
            Refuse();
            return;
        }
        mnDeclarations = 0;
        const Name name = Split(pName);
        Attributes attributes = ReadAttributes(ppAttributes);
        Open open;
        if (mOpen.empty())
        {
            mbEnvelope = name.msLocal == "Envelope";
            mbFits = name.msNamespace == mForm.msEnvelopeNamespace;
            open.mZone = Zone::kEnvelope;
        }
        else
        {
            const Open& parent = mOpen.back();
            switch (parent.mZone)
            {
            case Zone::kEnvelope:
                open.mZone = EnvelopeChild(name);
                break;
            case Zone::kHeader: // we understand no header entry
                mbFits = mbFits && !attributes.mbMustUnderstand;
                break;
            case Zone::kBody:
                open = BodyChild(name, attributes);
                break;
            case Zone::kAnswer:
                ++mnChildren;
                mbFits = mbFits && name.msNamespace.empty() && name.msLocal == mForm.msChild && mnChildren == 1;
                if (mbFits)
                {
                    open = NewNode(attributes);
                    mnAnswerNode = open.mnNode;
                }
                break;
            case Zone::kFault:
                if (name.msNamespace.empty() && name.msLocal == "faultstring" && mnFaultNode == kNowhere)
                {
                    open = NewNode(attributes);
                    mnFaultNode = open.mnNode;
                }
                break;
            case Zone::kNode:
                open = NewItem(parent.mnNode, attributes);
                break;
            case Zone::kItem:
                mNodes[parent.mnNode].mItems.back().mbElementInside = true;
                break;
            case Zone::kFree:
                break;
            }
        }
        mOpen.push_back(open);
    }

    void End()
    {
        if (mOpen.back().mZone == Zone::kAnswer && !(mnChildren == 1 || (mnChildren == 0 && mForm.mbChildOptional)))
            mbFits = false;
        mOpen.pop_back();
    }

    void Text(std::string_view text)
    {
        if (mOpen.empty())
            return;
        const Open& open = mOpen.back();
        switch (open.mZone)
        {
        case Zone::kEnvelope:
        case Zone::kBody:
        case Zone::kAnswer: // no text of their own
            mbFits = mbFits && IsBlank(text);
            break;
        case Zone::kNode:
            if (mbFits)
                mNodes[open.mnNode].msText.append(text);
            break;
        case Zone::kItem:
            if (mbFits)
            {
                mItemTexts.append(text);
                mNodes[open.mnNode].mItems.back().mnTextLength += text.size();
            }
            break;
        default:
            break;
        }
    }

    ValueView View(const Target& target) const
    {
        const Node& node = mNodes[target.mnNode];
        if (target.mnItem == kNowhere)
            return {node, node.msText, !node.mItems.empty()};
        const Item& item = node.mItems[target.mnItem];
        return {item, std::string_view(mItemTexts).substr(item.mnTextAt, item.mnTextLength), item.mbElementInside};
    }

    // Where a value that refers leads; null when it holds anything itself, is nil, or its id
    // names no value.
    const Target* Referent(const ValueView& view) const
    {
        const auto found = mIds.find(view.mValue.msHref);
        if (!view.mText.empty() || view.mbElementInside || view.mValue.mbNil || found == mIds.end())
            return nullptr;
        return &found->second;
    }

    // A text value's text: its own, or that of the value it refers to, which refers no further.
    bool TextOf(const ValueView& view, std::string_view& text, bool bReferred = false) const
    {
        if (view.mValue.mbRefers)
        {
            const Target* const pReferent = bReferred ? nullptr : Referent(view);
            return pReferent && TextOf(View(*pReferent), text, true);
        }
        if (view.mbElementInside || (view.mValue.mbNil && !view.mText.empty()))
            return false;
        text = view.mText;
        return true;
    }

    // A node's text into sText, moved when it is the node's own: a long value is not copied.
    bool TakeText(size_t nNode, std::string& sText)
    {
        std::string_view text;
        if (!TextOf(View({nNode, kNowhere}), text))
            return false;
        std::string& sOwn = mNodes[nNode].msText;
        if (text.data() == sOwn.data() && text.size() == sOwn.size())
            sText = std::move(sOwn);
        else
            sText.assign(text);
        return true;
    }

    // An XML Schema boolean as "true" or "false"; an empty one is false.
    static bool ReadBool(std::string& sText)
    {
        const std::string_view value = Trimmed(sText);
        if (value.empty() || value == "false" || value == "0")
            sText = "false";
        else if (IsTrue(value))
            sText = "true";
        else
            return false;
        return true;
    }

    // An array's items in their positions.
    bool ItemsOf(size_t nNode, std::vector<std::string>& items) const
    {
        size_t nArray = nNode;
        if (mNodes[nNode].mbRefers)
        {
            const Target* const pReferent = Referent(View({nNode, kNowhere}));
            if (!pReferent || pReferent->mnItem != kNowhere || mNodes[pReferent->mnNode].mbRefers)
                return false;
            nArray = pReferent->mnNode;
        }
        const Node& array = mNodes[nArray];
        if (array.mbNil)
            return array.msText.empty() && array.mItems.empty();
        if (!IsBlank(array.msText) || array.mnSize == kBad || array.mnOffset == kBad)
            return false;
        const size_t nSize = array.mnSize == kNone ? array.mItems.size() : static_cast<size_t>(array.mnSize);
        if (array.mItems.size() != nSize)
            return false;
        std::vector<std::string> placed(nSize);
        std::vector<bool> taken(nSize, false);
        long long nNext = array.mnOffset == kNone ? 0 : array.mnOffset;
        for (size_t nItem = 0; nItem < nSize; ++nItem)
        {
            const long long nPosition = array.mItems[nItem].mnPosition;
            const long long nAt = nPosition == kNone ? nNext : nPosition;
            std::string_view text;
            if (nAt < 0 || nAt >= static_cast<long long>(nSize) || taken[nAt] || !TextOf(View({nArray, nItem}), text))
                return false;
            taken[nAt] = true;
            placed[nAt].assign(text);
            nNext = nAt + 1;
        }
        items = std::move(placed);
        return true;
    }

    const TgiAnswerForm mForm;
    XML_Parser mParser;
    bool mbBroken = false; // not well-formed, or beyond the bounds
    bool mbEnvelope = false;
    bool mbFits = true;
    bool mbHeaderSeen = false;
    bool mbBodySeen = false;
    Kind mKind = Kind::kNone;
    int mnChildren = 0;
    size_t mnAnswerNode = kNowhere;
    size_t mnFaultNode = kNowhere;
    std::vector<Open> mOpen;
    std::vector<Node> mNodes;
    std::string mItemTexts;
    std::map<std::string, Target> mIds;
    std::map<std::string, std::vector<std::string>> mPrefixes; // by prefix, the innermost last
    size_t mnDeclarations = 0;                                 // on the element whose tag is read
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
