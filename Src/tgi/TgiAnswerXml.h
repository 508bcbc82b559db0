#pragma once
// A host's answer read in one parse, as XML 1.0 reads it, while its bytes arrive: whether it
// is an answer at all, and the one the call expects, and the values it gives. The parse is
// expat's; what is added here are the bounds, the refusals that expat leaves to its user (a
// DTD, another XML version or encoding) and the rules of a SOAP 1.1 answer and its values.

#include <memory>
#include <string>
#include <vector>

// What the answer's one child holds: a text, a boolean, or a SOAP-encoded array of texts.
enum class TgiAnswerKind
{
    kText,
    kBool,
    kList,
};

// A call's answer: its element in its namespace as the Body's first child inside a SOAP 1.1
// envelope, holding exactly one child element, unqualified, of the given name (or none
// when the child is optional). A SOAP fault in the Body is an answer too. Beside it the Body
// holds only elements with an id (values that it may refer to), none of them a fault or the
// answer's element again.
struct TgiAnswerForm
{
    std::string msEnvelopeNamespace;
    std::string msNamespace;
    std::string msElement;
    std::string msChild;
    bool mbChildOptional = false;
    TgiAnswerKind mKind = TgiAnswerKind::kText;
};

enum class TgiAnswerVerdict
{
    kAnswer,        // the call's answer
    kFault,         // a SOAP fault
    kNotSoap,       // not well-formed XML 1.0 in UTF-8, beyond the bounds of its shape, or its root is no Envelope
    kNotThisAnswer, // well-formed, but not the answer of this form
    kTooLarge,      // reading it would hold more than its budget allows (TgiAnswerBudget)
    kUncarried,     // not well-formed for a character, written or referenced, that XML 1.0 cannot carry
                    // (TgiAnswerReader::UncarriedCharacter)
};

// What an answer gives, in UTF-8: the child's text ("" when it is nil or left out; a boolean
// as "true" or "false", a nil one as "false"), or the array's items in their positions; for a
// fault, its string.
struct TgiAnswerValues
{
    std::string msText;
    std::vector<std::string> mItems;
};

// Reads one answer's body as it comes, piece by piece: an envelope walk (the zones of the
// envelope, and the bounds) over expat, and a model of the values (TgiAnswerModel.h).
//
// Well-formed means what XML 1.0 with namespaces says, without a DTD, with an XML declaration
// (if any) of version 1.0 and encoding UTF-8, elements nested at most 10,000 deep and at most
// 1,000 attributes on an element (namespace declarations counted); an answer beyond these
// bounds of its shape is refused as one that is not well-formed.
//
// Reading an answer holds at most 4 times the bytes read so far, and 1 MiB and 256 bytes for
// each level of its deepest nesting besides (TgiAnswerBudget: expat's blocks, what the model
// keeps, bytes that wait for expat, and the items given out, each at what it holds, a text
// repeated by references counted each time); an answer that needs more, or is larger than
// 256 MiB, is too large to read. expat is given the bytes as they come, at most 64 KiB at
// once, but those after a token it holds unfinished wait until as many have come: a long
// comment, processing instruction or tag is read again only each time it has doubled.
//
// Booleans are read as xsd:boolean reads them, white space around "true", "false", "1" or
// "0": the boolean answer, xsi:nil on a value and mustUnderstand on a header entry (one that
// is true is not understood). Any other text there refuses the answer.
//
// A value (the answer's child, an array's item, or an element that an href refers to) holds
// text only: character and entity references, CDATA, comments and processing instructions
// may make it up, an element may not. One that is nil (xsi:nil="true") is empty. One that
// refers (href="#id") is empty itself, and the element with that id, a child of the Body or
// an item, holds the value and refers no further. An array holds its items, with only
// white space, comments and processing instructions between them; it declares its type as
// xsd:string or SOAP-ENC:string, one dimension, and its size, when it gives one, is the
// number of its items; each item stands at its SOAP-ENC:position, or after the one before
// (from SOAP-ENC:offset), inside the array and alone there.
class TgiAnswerReader
{
public:
    explicit TgiAnswerReader(const TgiAnswerForm& form);
    ~TgiAnswerReader();
    TgiAnswerReader(const TgiAnswerReader&) = delete;
    TgiAnswerReader& operator=(const TgiAnswerReader&) = delete;

    void Add(const char* pData, size_t nLength);
    // The body has ended: the verdict, and for an answer or a fault its values.
    TgiAnswerVerdict Finish(TgiAnswerValues& values);
    // For kUncarried, the code of the character that XML 1.0 cannot carry.
    unsigned long UncarriedCharacter() const;

private:
    class Parse;
    std::unique_ptr<Parse> mpParse;
};
