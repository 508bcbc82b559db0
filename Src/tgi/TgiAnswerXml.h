#pragma once
// Whether the body of a host's answer is an answer at all, and the one the call expects,
// before the SOAP library reads a value from it. The library is lenient: it reads values
// from damaged tags, stops at a NUL, takes undefined entities and foreign namespaces, and
// skips an element it does not know, which leaves a value empty. So the body is checked
// whole first.

#include <string>

#include "tgi/TgiAnswerHead.h"

// A call's answer: its element in its namespace as the Body's first child inside a SOAP 1.1
// envelope, holding exactly one child element, unqualified, of the given name (or none
// when the child is optional). A SOAP fault in the Body is an answer too.
struct TgiAnswerForm
{
    std::string msEnvelopeNamespace;
    std::string msNamespace;
    std::string msElement;
    std::string msChild;
    bool mbChildOptional = false;
};

enum class TgiAnswerVerdict
{
    kAnswer,        // the call's answer
    kFault,         // a SOAP fault
    kNotSoap,       // not well-formed XML 1.0 in UTF-8, or its root is no Envelope
    kNotThisAnswer, // well-formed, but not the answer of this form
};

// Well-formed means: UTF-8 without a byte sequence that is not one, an XML declaration (if
// any) of version 1.0 in UTF-8, no DTD, only the five predefined entities, every character
// (raw or referenced) one that XML 1.0 allows, names that are XML names, every tag closed
// by its own end tag, one root element, and every prefix declared.
TgiAnswerVerdict TgiJudgeAnswer(const TgiAnswerBody& body, const TgiAnswerForm& form);
