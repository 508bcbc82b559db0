#include "tgi/TgiAnswerXml.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace
{
const char* const kXmlNamespace = "http://www.w3.org/XML/1998/namespace";
// What an answer may hold, far above any real one, so that checking a hostile one costs
// little: the library's own nesting limit, and attributes on one element.
constexpr size_t kDeepest = 10000;
constexpr size_t kMostAttributes = 1000;

bool IsXmlChar(uint32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

bool IsSpace(uint32_t c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A name's first character, without the colon that only separates a prefix.
bool IsNameStart(uint32_t c)
{
    static const std::pair<uint32_t, uint32_t> kRanges[] = {
        {'A', 'Z'},       {'_', '_'},       {'a', 'z'},       {0xC0, 0xD6},     {0xD8, 0xF6},
        {0xF8, 0x2FF},    {0x370, 0x37D},   {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F},
        {0x2C00, 0x2FEF}, {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF}};
    for (const auto& range : kRanges)
        if (c >= range.first && c <= range.second)
            return true;
    return false;
}

bool IsNameChar(uint32_t c)
{
    return IsNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// What the document tells as it is read; depth 0 is the root element.
class XmlListener
{
public:
    virtual ~XmlListener() = default;
    virtual void Start(size_t nDepth, const std::string& sNamespace, const std::string& sLocal) = 0;
    virtual void End(size_t nDepth) = 0;
    // Text other than white space inside the element at nDepth.
    virtual void Text(size_t nDepth) = 0;
};

// A namespace-aware check of well-formed XML 1.0 in UTF-8 that tells its elements as it
// goes. Open elements are kept on a stack of its own, never the call stack.
class XmlChecker
{
public:
    XmlChecker(const TgiAnswerBody& text, XmlListener& listener) : mText(text), mListener(listener) {}

    bool Document()
    {
        Skip("\xEF\xBB\xBF");
        if (At("<?xml") && mnAt + 5 < mText.Size() && (IsSpace(Byte(mnAt + 5)) || Byte(mnAt + 5) == '?') &&
            !XmlDeclaration())
            return false;
        if (!Misc() || !At("<") || !StartTag())
            return false;
        while (!mOpen.empty())
        {
            if (mnAt >= mText.Size())
                return false;
            bool bGood = true;
            if (At("</"))
                bGood = EndTag();
            else if (Skip("<!--"))
                bGood = Comment();
            else if (Skip("<![CDATA["))
                bGood = CData();
            else if (Skip("<?"))
                bGood = ProcessingInstruction();
            else if (At("<"))
                bGood = StartTag();
            else
                bGood = CharData();
            if (!bGood)
                return false;
        }
        return Misc() && mnAt == mText.Size();
    }

private:
    struct OpenElement
    {
        std::string msQName;
        size_t mnBindings; // how many namespace bindings were made outside it
    };
    struct Attribute
    {
        std::string msPrefix;
        std::string msLocal;
        std::string msValue;
    };

    unsigned char Byte(size_t nAt) const { return static_cast<unsigned char>(mText[nAt]); }
    bool At(const char* pLiteral) const { return mText.Holds(mnAt, pLiteral, std::strlen(pLiteral)); }
    bool Skip(const char* pLiteral)
    {
        if (!At(pLiteral))
            return false;
        mnAt += std::strlen(pLiteral);
        return true;
    }

    // The character at nAt and its length in bytes; 0 when the bytes there are no UTF-8
    // sequence of a character XML allows (or the text has ended).
    size_t Decode(size_t nAt, uint32_t& c) const
    {
        if (nAt >= mText.Size())
            return 0;
        const unsigned char first = Byte(nAt);
        size_t nLength = 1;
        uint32_t nLeast = 0;
        if (first < 0x80)
            c = first;
        else if (first >= 0xC2 && first <= 0xDF)
            c = first & 0x1F, nLength = 2, nLeast = 0x80;
        else if (first >= 0xE0 && first <= 0xEF)
            c = first & 0x0F, nLength = 3, nLeast = 0x800;
        else if (first >= 0xF0 && first <= 0xF4)
            c = first & 0x07, nLength = 4, nLeast = 0x10000;
        else
            return 0;
        if (nAt + nLength > mText.Size())
            return 0;
        for (size_t i = 1; i < nLength; ++i)
        {
            const unsigned char next = Byte(nAt + i);
            if ((next & 0xC0) != 0x80)
                return 0;
            c = (c << 6) | (next & 0x3F);
        }
        return c >= nLeast && IsXmlChar(c) ? nLength : 0; // no overlong form, no surrogate
    }

    // Takes the next character; false when there is none that XML allows.
    bool Take(uint32_t& c)
    {
        const size_t nLength = Decode(mnAt, c);
        mnAt += nLength;
        return nLength != 0;
    }

    bool SkipSpace()
    {
        const size_t nStart = mnAt;
        while (mnAt < mText.Size() && IsSpace(Byte(mnAt)))
            ++mnAt;
        return mnAt != nStart;
    }

    // A name without colons.
    bool NcName(std::string& sName)
    {
        const size_t nStart = mnAt;
        uint32_t c = 0;
        size_t nLength = Decode(mnAt, c);
        if (nLength == 0 || !IsNameStart(c))
            return false;
        do
            mnAt += nLength;
        while ((nLength = Decode(mnAt, c)) != 0 && IsNameChar(c));
        sName = mText.Text(nStart, mnAt - nStart);
        return true;
    }

    bool QName(std::string& sPrefix, std::string& sLocal)
    {
        sPrefix.clear();
        if (!NcName(sLocal))
            return false;
        if (!Skip(":"))
            return true;
        sPrefix = std::move(sLocal);
        return NcName(sLocal);
    }

    // After '&': a character reference to a character XML allows, or one of the five
    // predefined entities; its text is appended to sOut.
    bool Reference(std::string& sOut)
    {
        if (Skip("#"))
        {
            const bool bHex = Skip("x");
            uint32_t nValue = 0;
            size_t nDigits = 0;
            for (; mnAt < mText.Size(); ++mnAt, ++nDigits)
            {
                const unsigned char digit = Byte(mnAt);
                uint32_t nDigit = 0;
                if (digit >= '0' && digit <= '9')
                    nDigit = digit - '0';
                else if (bHex && digit >= 'a' && digit <= 'f')
                    nDigit = digit - 'a' + 10;
                else if (bHex && digit >= 'A' && digit <= 'F')
                    nDigit = digit - 'A' + 10;
                else
                    break;
                nValue = nValue * (bHex ? 16 : 10) + nDigit;
                if (nValue > 0x10FFFF)
                    return false;
            }
            if (nDigits == 0 || !Skip(";") || !IsXmlChar(nValue))
                return false;
            AppendUtf8(sOut, nValue);
            return true;
        }
        static const std::pair<const char*, char> kEntities[] = {
            {"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"apos;", '\''}, {"quot;", '"'}};
        for (const auto& entity : kEntities)
            if (Skip(entity.first))
            {
                sOut += entity.second;
                return true;
            }
        return false;
    }

    static void AppendUtf8(std::string& sOut, uint32_t c)
    {
        if (c < 0x80)
            sOut += static_cast<char>(c);
        else if (c < 0x800)
            sOut += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        else if (c < 0x10000)
            sOut += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (c & 0x3F))};
        else
            sOut += {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                     static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    }

    // Characters up to sEnd, which closes them (a comment's, a CDATA section's, ...).
    bool CharsUntil(const char* pEnd)
    {
        uint32_t c = 0;
        while (!Skip(pEnd))
            if (!Take(c))
                return false;
        return true;
    }

    // After "<!--": no "--" inside.
    bool Comment()
    {
        uint32_t c = 0;
        while (!Skip("--"))
            if (!Take(c))
                return false;
        return Skip(">");
    }

    bool CData()
    {
        const size_t nStart = mnAt;
        if (!CharsUntil("]]>"))
            return false;
        for (size_t i = nStart; i + 3 < mnAt; ++i)
            if (!IsSpace(Byte(i)))
            {
                mListener.Text(mOpen.size() - 1);
                break;
            }
        return true;
    }

    // After "<?": a target other than "xml" in any case, then its text.
    bool ProcessingInstruction()
    {
        std::string sTarget;
        if (!NcName(sTarget))
            return false;
        if (sTarget.size() == 3 && (sTarget[0] | 0x20) == 'x' && (sTarget[1] | 0x20) == 'm' && (sTarget[2] | 0x20) == 'l')
            return false;
        if (Skip("?>"))
            return true;
        return SkipSpace() && CharsUntil("?>");
    }

    // White space, comments and processing instructions, outside the root element.
    bool Misc()
    {
        for (;;)
        {
            SkipSpace();
            if (Skip("<!--"))
            {
                if (!Comment())
                    return false;
            }
            else if (Skip("<?"))
            {
                if (!ProcessingInstruction())
                    return false;
            }
            else
                return true;
        }
    }

    // The text of an attribute value in quotes, references resolved.
    bool AttributeValue(std::string& sValue)
    {
        if (mnAt >= mText.Size() || (Byte(mnAt) != '"' && Byte(mnAt) != '\''))
            return false;
        const char quote = mText[mnAt++];
        uint32_t c = 0;
        while (mnAt < mText.Size() && mText[mnAt] != quote)
        {
            if (mText[mnAt] == '<')
                return false;
            if (Skip("&"))
            {
                if (!Reference(sValue))
                    return false;
                continue;
            }
            const size_t nStart = mnAt;
            if (!Take(c))
                return false;
            sValue += mText.Text(nStart, mnAt - nStart);
        }
        return Skip(quote == '"' ? "\"" : "'");
    }

    bool Equals()
    {
        SkipSpace();
        const bool bEquals = Skip("=");
        SkipSpace();
        return bEquals;
    }

    // "version", "encoding" and "standalone", in that order, the first one needed.
    bool XmlDeclaration()
    {
        mnAt += 5;
        std::string sName;
        std::string sValue;
        if (!SkipSpace() || !NcName(sName) || sName != "version" || !Equals() || !AttributeValue(sValue) ||
            sValue != "1.0")
            return false;
        for (const char* pName : {"encoding", "standalone"})
        {
            const size_t nBefore = mnAt;
            sName.clear();
            sValue.clear();
            if (!SkipSpace() || !NcName(sName) || sName != pName)
            {
                mnAt = nBefore;
                continue;
            }
            if (!Equals() || !AttributeValue(sValue))
                return false;
            if (sName == "encoding" && !(sValue.size() == 5 && (sValue[0] | 0x20) == 'u' && (sValue[1] | 0x20) == 't' &&
                                         (sValue[2] | 0x20) == 'f' && sValue.compare(3, 2, "-8") == 0))
                return false;
            if (sName == "standalone" && sValue != "yes" && sValue != "no")
                return false;
        }
        SkipSpace();
        return Skip("?>");
    }

    // The namespace bound to sPrefix where the text is; false when none is.
    bool Resolve(const std::string& sPrefix, std::string& sNamespace) const
    {
        const auto found = mBound.find(sPrefix);
        if (found != mBound.end())
        {
            sNamespace = found->second.back();
            return true;
        }
        sNamespace.clear();
        return sPrefix.empty(); // no default namespace: none
    }

    // Ends the bindings made after the first nKept.
    void Unbind(size_t nKept)
    {
        while (mBindings.size() > nKept)
        {
            const auto bound = mBound.find(mBindings.back());
            bound->second.pop_back();
            if (bound->second.empty())
                mBound.erase(bound);
            mBindings.pop_back();
        }
    }

    // Binds the namespace declarations among the attributes; false for one that XML's
    // namespaces forbid.
    bool Bind(const std::vector<Attribute>& attributes)
    {
        for (const Attribute& attribute : attributes)
        {
            const bool bDefault = attribute.msPrefix.empty() && attribute.msLocal == "xmlns";
            if (!bDefault && attribute.msPrefix != "xmlns")
                continue;
            if (!bDefault && (attribute.msLocal == "xmlns" || attribute.msValue.empty() ||
                              (attribute.msLocal == "xml") != (attribute.msValue == kXmlNamespace)))
                return false;
            const std::string sPrefix = bDefault ? std::string() : attribute.msLocal;
            mBound[sPrefix].push_back(attribute.msValue);
            mBindings.push_back(sPrefix);
        }
        return true;
    }

    bool StartTag()
    {
        ++mnAt;
        const size_t nNameStart = mnAt;
        std::string sPrefix;
        std::string sLocal;
        if (!QName(sPrefix, sLocal))
            return false;
        OpenElement element{mText.Text(nNameStart, mnAt - nNameStart), mBindings.size()};
        std::vector<Attribute> attributes;
        for (;;)
        {
            const bool bSpace = SkipSpace();
            if (At(">") || At("/>"))
                break;
            Attribute attribute;
            if (!bSpace || attributes.size() == kMostAttributes || !QName(attribute.msPrefix, attribute.msLocal) ||
                !Equals() || !AttributeValue(attribute.msValue))
                return false;
            attributes.push_back(std::move(attribute));
        }
        if (!Bind(attributes))
            return false;
        std::string sNamespace;
        if (!Resolve(sPrefix, sNamespace))
            return false;
        // Each attribute once, by its name as written and by its namespace and local name.
        std::set<std::pair<std::string, std::string>> names;
        for (const Attribute& attribute : attributes)
        {
            std::string sAttributeNamespace;
            if (attribute.msPrefix == "xmlns" || (attribute.msPrefix.empty() && attribute.msLocal == "xmlns"))
                sAttributeNamespace = "xmlns:";
            else if (!attribute.msPrefix.empty() && !Resolve(attribute.msPrefix, sAttributeNamespace))
                return false;
            if (!names.emplace(sAttributeNamespace, attribute.msLocal).second)
                return false;
        }
        mListener.Start(mOpen.size(), sNamespace, sLocal);
        if (Skip("/>"))
        {
            mListener.End(mOpen.size());
            Unbind(element.mnBindings);
            return true;
        }
        ++mnAt; // '>'
        if (mOpen.size() == kDeepest)
            return false;
        mOpen.push_back(std::move(element));
        return true;
    }

    bool EndTag()
    {
        mnAt += 2;
        const std::string& sName = mOpen.back().msQName;
        if (!Skip(sName.c_str()))
            return false;
        SkipSpace();
        if (!Skip(">"))
            return false;
        Unbind(mOpen.back().mnBindings);
        mOpen.pop_back();
        mListener.End(mOpen.size());
        return true;
    }

    // Text up to the next '<': characters XML allows, references, and no "]]>".
    bool CharData()
    {
        bool bText = false;
        std::string sReferenced;
        uint32_t c = 0;
        while (mnAt < mText.Size() && mText[mnAt] != '<')
        {
            if (Skip("&"))
            {
                sReferenced.clear();
                if (!Reference(sReferenced))
                    return false;
                bText = bText || sReferenced.size() != 1 || !IsSpace(static_cast<unsigned char>(sReferenced[0]));
                continue;
            }
            if ((mText[mnAt] == ']' && At("]]>")) || !Take(c))
                return false;
            bText = bText || !IsSpace(c);
        }
        if (bText)
            mListener.Text(mOpen.size() - 1);
        return true;
    }

    const TgiAnswerBody& mText;
    XmlListener& mListener;
    size_t mnAt = 0;
    std::vector<OpenElement> mOpen;
    std::map<std::string, std::vector<std::string>> mBound{{"xml", {kXmlNamespace}}}; // by prefix, the innermost last
    std::vector<std::string> mBindings; // the prefixes bound, in order
};

// Follows the elements of a well-formed body and tells whether they are the answer's form.
class AnswerShape : public XmlListener
{
public:
    explicit AnswerShape(const TgiAnswerForm& form) : mForm(form) {}

    void Start(size_t nDepth, const std::string& sNamespace, const std::string& sLocal) override
    {
        if (nDepth == 0)
        {
            mbEnvelope = sLocal == "Envelope";
            mbFits = sNamespace == mForm.msEnvelopeNamespace;
        }
        else if (nDepth == 1 && !mbBodySeen)
        {
            const bool bOwn = sNamespace == mForm.msEnvelopeNamespace;
            mbInBody = mbBodySeen = bOwn && sLocal == "Body";
            // An optional Header, then the Body.
            mbFits = mbFits && (mbInBody || (bOwn && sLocal == "Header" && !mbHeaderSeen));
            mbHeaderSeen = true;
        }
        else if (nDepth == 2 && mbInBody && mKind == Kind::kNone)
        {
            if (sNamespace == mForm.msEnvelopeNamespace && sLocal == "Fault")
                mKind = Kind::kFault;
            else
            {
                mKind = Kind::kAnswer;
                mbInAnswer = true;
                mbFits = mbFits && sNamespace == mForm.msNamespace && sLocal == mForm.msElement;
            }
        }
        else if (nDepth == 3 && mbInAnswer)
        {
            ++mnChildren;
            mbFits = mbFits && sNamespace.empty() && sLocal == mForm.msChild;
        }
    }

    void End(size_t nDepth) override
    {
        if (nDepth == 1)
            mbInBody = false;
        else if (nDepth == 2 && mbInAnswer)
        {
            mbInAnswer = false;
            mbFits = mbFits && (mnChildren == 1 || (mnChildren == 0 && mForm.mbChildOptional));
        }
    }

    void Text(size_t nDepth) override
    {
        // No text of its own in the envelope, its Body or the answer.
        if (nDepth == 0 || (nDepth == 1 && mbInBody) || (nDepth == 2 && mbInAnswer))
            mbFits = false;
    }

    TgiAnswerVerdict Verdict() const
    {
        if (!mbEnvelope)
            return TgiAnswerVerdict::kNotSoap;
        if (!mbFits || !mbBodySeen || mKind == Kind::kNone)
            return TgiAnswerVerdict::kNotThisAnswer;
        return mKind == Kind::kFault ? TgiAnswerVerdict::kFault : TgiAnswerVerdict::kAnswer;
    }

private:
    enum class Kind
    {
        kNone,
        kAnswer,
        kFault
    };
    const TgiAnswerForm& mForm;
    bool mbEnvelope = false;
    bool mbFits = true;
    bool mbHeaderSeen = false;
    bool mbBodySeen = false;
    bool mbInBody = false;
    bool mbInAnswer = false;
    Kind mKind = Kind::kNone;
    int mnChildren = 0;
};

} // namespace

TgiAnswerVerdict TgiJudgeAnswer(const TgiAnswerBody& body, const TgiAnswerForm& form)
{
    AnswerShape shape(form);
    XmlChecker checker(body, shape);
    if (!checker.Document())
        return TgiAnswerVerdict::kNotSoap;
    return shape.Verdict();
}
