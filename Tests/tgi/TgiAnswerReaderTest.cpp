// The answer reader on its own: the bytes of an answer's body in, the verdict and the values
// out. The answers are the real host's, taken once through a proxy, then changed by each case;
// every case is read whole, 7 bytes at a time and a byte at a time, and each call's real
// answer split at every byte, and each reading must give the same.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RawHttpResponder.h"
#include "TgiMisbehavingProxy.h"
#include "TgiTestHost.h"
#include "framework/XmlCharacters.h"
#include "tgi/TgiclientGsoapImpl.h"

namespace
{
// The SOAP 1.1 envelope namespace, which every form below names first.
const char* const kEnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
// The unit for the long-token cases, which run at 3 and 15 MiB.
constexpr size_t kMiB = 1024 * 1024;

// The calls that the cases read, by a short name: the form of each answer.
const std::map<std::string, TgiAnswerForm>& Forms()
{
    // Each form names the envelope namespace, the answer's namespace, the answer element, its one
    // child, a flag and the kind. The kind decides how Outcome prints the values. "value" and
    // "program" share one form and differ only in which real body they are paired with.
    static const std::map<std::string, TgiAnswerForm> forms = {
        {"value", {kEnvelopeNamespace, "urn:spirit:tgi", "getValueResponse", "value", false, TgiAnswerKind::kText}},
        {"program", {kEnvelopeNamespace, "urn:spirit:tgi", "getValueResponse", "value", false, TgiAnswerKind::kText}},
        {"name", {kEnvelopeNamespace, "urn:spirit:tgi", "getValueAttributeResponse", "value", false, TgiAnswerKind::kText}},
        {"instance", {kEnvelopeNamespace, "urn:spirit:tgi", "getComponentInstanceIDResponse", "componentInstanceID", false, TgiAnswerKind::kText}},
        {"ids", {kEnvelopeNamespace, "urn:spirit:tgi", "getComponentModelParameterIDsResponse", "parameterIDs", false, TgiAnswerKind::kList}},
        {"status", {kEnvelopeNamespace, "urn:spirit:tgi", "setValueResponse", "status", false, TgiAnswerKind::kBool}},
        {"subsystems", {kEnvelopeNamespace, "Nrvext", "nrvTGIExtGetSubsystemInstanceIdsResponse", "pReturnValue", true, TgiAnswerKind::kText}},
        {"end", {kEnvelopeNamespace, "urn:spirit:tgi", "endResponse", "de_status", false, TgiAnswerKind::kText}},
    };
    return forms;
}

// A text with line ends, stored as TMSCODE, so the line-end cases have real newlines in the answer
// to rewrite.
const char* const kProgram = "// boot\nNOP\nHALT\n";

// The bodies of the real host's answers, by the short name of their call.
const std::map<std::string, std::string>& RealBodies()
{
    // Built once, on first use. The client's calls go to a real TgiTestHost through a proxy whose
    // edit records each answer's body and passes the answer on unchanged. The body is what follows
    // the blank line that ends the headers. Seven calls plus the end sent when the client is
    // destroyed give eight answers, named in that order.
    static const std::map<std::string, std::string> bodies = [] {
        TgiTestDesign design;
        design.mParameters = {{"APB_DWIDTH", "16"}, {"TMSCODE", kProgram}};
        design.mSubsystems = {{design.msComponentId, "lumisk_0", {"maker", "lib", "LUMISK", "2.0"}}};
        TgiTestHost host(design);
        std::vector<std::string> answers;
        TgiProxyPlan plan{"*", TgiMisbehaviour::kEdited, true};
        plan.mEdit = [&answers](const std::string& sAnswer) {
            answers.push_back(sAnswer.substr(sAnswer.find("\r\n\r\n") + 4));
            return sAnswer;
        };
        {
            TgiMisbehavingProxy proxy(host.Url(), plan);
            TgiclientGsoapImpl client(proxy.Url());
            client.getComponentInstanceID("MyDesign", "MyInstance");
            client.getComponentModelParameterIDs("comp-core", "");
            client.getValueAttribute("p0", "spirit:name");
            client.getValue("p0");
            client.getValue("p1");
            client.setValue("p0", "16");
            client.GetSubsystemInstanceIds("inst-core");
            EXPECT_EQ(client.HostFailure(), "");
        }
        const char* const names[] = {"instance", "ids", "name", "value", "program", "status", "subsystems", "end"};
        std::map<std::string, std::string> byName;
        // A count that differs fails the test, but the loop still names as many answers as both
        // lists allow.
        EXPECT_EQ(answers.size(), std::size(names));
        for (size_t i = 0; i < answers.size() && i < std::size(names); ++i)
            byName[names[i]] = answers[i];
        return byName;
    }();
    return bodies;
}

// What a reading gives, as one text.
std::string Outcome(const TgiAnswerReader& reader, TgiAnswerVerdict verdict, const TgiAnswerValues& values,
                    TgiAnswerKind kind)
{
    // Folds a reading into one comparable string. Each refusal prints as its own word, an
    // uncarried character as its code, and a fault as its text. Otherwise the answer's text is
    // printed, or, for a list, the count and each item in brackets; two ids p0 and p1 read as
    // "answer: 2 [p0] [p1]".
    switch (verdict)
    {
    case TgiAnswerVerdict::kUncarried:
        return "holds " + CharacterCodeText(reader.UncarriedCharacter());
    case TgiAnswerVerdict::kNotSoap:
        return "not SOAP";
    case TgiAnswerVerdict::kNotThisAnswer:
        return "not this answer";
    case TgiAnswerVerdict::kTooLarge:
        return "too large";
    case TgiAnswerVerdict::kFault:
        return "fault: " + values.msText;
    default:
        break;
    }
    // Booleans come out through msText too, as "true" or "false".
    if (kind != TgiAnswerKind::kList)
        return "answer: " + values.msText;
    std::string sText = "answer: " + std::to_string(values.mItems.size());
    for (const std::string& sItem : values.mItems)
        sText += " [" + sItem + "]";
    return sText;
}

// The body read in pieces: the first nFirst bytes, then nPiece bytes at a time (the last
// piece takes what is left).
std::string Read(const TgiAnswerForm& form, const std::string& sBody, size_t nFirst, size_t nPiece)
{
    // Feeds the body as nFirst bytes, then nPiece bytes at a time, with min clipping the last
    // piece. For example, a 20-byte body read 7 at a time goes in as 7, 7 and 6 bytes. With nFirst
    // equal to the size there is one Add. An empty body gets no Add at all, only Finish.
    TgiAnswerReader reader(form);
    for (size_t nAt = 0, nLength = nFirst; nAt < sBody.size(); nAt += nLength, nLength = nPiece)
    {
        nLength = std::min(nLength, sBody.size() - nAt);
        reader.Add(sBody.data() + nAt, nLength);
    }
    TgiAnswerValues values;
    const TgiAnswerVerdict verdict = reader.Finish(values);
    return Outcome(reader, verdict, values, form.mKind);
}

// Read whole, 7 bytes at a time and a byte at a time: the same outcome.
std::string ReadEveryWay(const TgiAnswerForm& form, const std::string& sBody)
{
    // The whole reading is the reference. A piecewise reading that differs is a non-fatal failure,
    // and the whole outcome is still returned for the case to compare.
    const std::string sWhole = Read(form, sBody, sBody.size(), sBody.size());
    EXPECT_EQ(Read(form, sBody, 7, 7), sWhole) << "read 7 bytes at a time";
    EXPECT_EQ(Read(form, sBody, 1, 1), sWhole) << "read a byte at a time";
    return sWhole;
}

using Edit = std::function<std::string(const std::string&)>;

// A replacement's outcome: the body it made, or "" when it found nothing, which fails the case.
std::string Replaced(bool bFound, const std::string& sBody, const std::string& sFrom)
{
    // An edit that finds nothing is a recorded failure, and it yields "" so the case still runs to
    // its end.
    if (!bFound)
        ADD_FAILURE() << "the case finds no \"" << sFrom << "\" to change";
    return bFound ? sBody : std::string();
}

// The first sFrom made sTo.
Edit Replace(const std::string& sFrom, const std::string& sTo)
{
    // The body is taken by value, so the copy can be edited in place and returned.
    return [sFrom, sTo](std::string sBody) {
        const bool bFound = TgiMisbehavingProxy::ReplaceFirst(sBody, sFrom, sTo);
        return Replaced(bFound, sBody, sFrom);
    };
}

Edit ReplaceAll(const std::string& sFrom, const std::string& sTo)
{
    return [sFrom, sTo](std::string sBody) {
        const bool bFound = TgiMisbehavingProxy::ReplaceEvery(sBody, sFrom, sTo);
        return Replaced(bFound, sBody, sFrom);
    };
}

constexpr auto Then = &TgiMisbehavingProxy::Then;

// The body in place of the real one.
Edit Body(const std::string& sBody)
{
    // Ignores the real body and gives a fixed one, for answers built by hand.
    return [sBody](const std::string&) { return sBody; };
}

std::string Repeated(const std::string& sText, size_t nTimes)
{
    std::string sOut;
    for (size_t i = 0; i < nTimes; ++i)
        sOut += sText;
    return sOut;
}

// " a0=\"\" a1=\"\" ...", nCount of them.
std::string Attributes(size_t nCount)
{
    std::string sOut;
    for (size_t i = 0; i < nCount; ++i)
        sOut += " a" + std::to_string(i) + "=\"\"";
    return sOut;
}

// " xmlns:a0=\"urn:a\" xmlns:a1=\"urn:a\" ...", nCount of them.
std::string Declarations(size_t nCount)
{
    std::string sOut;
    for (size_t i = 0; i < nCount; ++i)
        sOut += " xmlns:a" + std::to_string(i) + "=\"urn:a\"";
    return sOut;
}

// A Header before the Body whose one entry says mustUnderstand="sValue".
Edit HeaderEntry(const std::string& sMustUnderstand)
{
    // Cases expect a mustUnderstand of "0" or " false\t" to be passed over. "1", " 1", "true ",
    // "TRUE" and "yes" are each expected to make the answer not this call's.
    return Replace("<SOAP-ENV:Body", "<SOAP-ENV:Header><t:x xmlns:t=\"urn:t\" SOAP-ENV:mustUnderstand=\"" + sMustUnderstand +
                                         "\">1</t:x></SOAP-ENV:Header><SOAP-ENV:Body");
}

// sElement in the Body after the answer.
Edit AfterAnswer(const std::string& sElement)
{
    return Replace("</SOAP-ENV:Body>", sElement + "</SOAP-ENV:Body>");
}

const std::string kValueAnswer = "<ns2:getValueResponse><value>16</value></ns2:getValueResponse>";
const std::string kFaultElement = "<SOAP-ENV:Fault><faultcode>c</faultcode><faultstring>f</faultstring></SOAP-ENV:Fault>";

// A hand-made body whose Body holds sInBody.
std::string SoapBody(const std::string& sInBody)
{
    // Keeps only what follows the blank line after the headers of RawHttpResponder's response, so
    // hand-made bodies match the real ones recorded.
    const std::string sAnswer = RawHttpResponder::SoapResponse(sInBody);
    return sAnswer.substr(sAnswer.find("\r\n\r\n") + 4);
}

// A hand-made body of the parameter ids: the array's attributes and its items as given, and
// what follows the answer element in the Body.
std::string IdsBody(const std::string& sArrayAttributes, const std::string& sItems, const std::string& sAfter = "")
{
    // A third argument lets references sit in the Body beside the answer element.
    return SoapBody("<ns2:getComponentModelParameterIDsResponse><parameterIDs xsi:type=\"SOAP-ENC:Array\"" +
                    sArrayAttributes + ">" + sItems + "</parameterIDs></ns2:getComponentModelParameterIDsResponse>" + sAfter);
}

std::string Items(std::initializer_list<const char*> texts)
{
    std::string sOut;
    for (const char* pText : texts)
        sOut += std::string("<item>") + pText + "</item>";
    return sOut;
}

const std::string kNotSoap = "not SOAP";
const std::string kNotThis = "not this answer";
const std::string kTooLarge = "too large";
// Empty, so it marks cases whose expected outcome is the unedited real body's.
const std::string kClean; // as the real answer reads

struct ReaderCase
{
    std::string msWhat;
    const char* pCall; // a name of Forms()
    Edit mEdit;        // of the real answer's body
    std::string msOutcome;
};

// An answer of nCount ids of nLength characters, as a host gives them (made when the case is
// read), and what reading it gives.
ReaderCase IdListCase(size_t nCount, size_t nLength)
{
    // The expected text is built from the same TgiNumberedId calls as the body, so the case checks
    // that every id comes back whole and in order. The body is built only when the edit runs, not
    // when the case list is made.
    std::string sOutcome = "answer: " + std::to_string(nCount);
    for (size_t i = 0; i < nCount; ++i)
        sOutcome += " [" + TgiNumberedId("i", i, nLength) + "]";
    const Edit list = [nCount, nLength](const std::string&) {
        std::string sItems;
        for (size_t i = 0; i < nCount; ++i)
            sItems += "<item>" + TgiNumberedId("i", i, nLength) + "</item>";
        return IdsBody(" SOAP-ENC:arrayType=\"xsd:string[" + std::to_string(nCount) + "]\"", sItems);
    };
    return {std::to_string(nCount) + " ids of " + std::to_string(nLength) + " characters", "ids", list, sOutcome};
}

// The counts of ids of nLength characters, up to nMost, at which the reader's buffer of their
// texts grows (twice as large), and just under them. The buffer holds 15 bytes in itself; its
// first block holds twice that, or the first id, and each block after it twice the last.
std::vector<size_t> GrowthCounts(size_t nLength, size_t nMost)
{
    // Starts at 30 held bytes, or at one id when that is longer, and doubles until the ids that
    // fit reach nMost. For 16-byte ids this gives 30, 60, 120 and so on bytes, hence counts 1 and
    // 2, then 3 and 4, then 7 and 8. For 200-byte ids it starts at 200 bytes, giving counts 1 and
    // 2, then 2 and 3.
    std::vector<size_t> counts;
    for (size_t nHeld = std::max<size_t>(30, nLength); nHeld / nLength < nMost; nHeld *= 2)
    {
        counts.push_back(nHeld / nLength);
        counts.push_back(nHeld / nLength + 1);
    }
    return counts;
}

// One token of nLength bytes (sOpen, that many 't', sClose) put right after the first sAt.
Edit LongToken(const std::string& sAt, const std::string& sOpen, size_t nLength, const std::string& sClose)
{
    // Inserts right after the first sAt; for example "<!--", 3 MiB of 't' and "-->" go after
    // "16</value>". When sAt is absent, the case fails through Replaced.
    return [=](std::string sBody) {
        const size_t nAt = sBody.find(sAt);
        if (nAt == std::string::npos)
            return Replaced(false, sBody, sAt);
        std::string sToken = sOpen;
        sToken.append(nLength, 't').append(sClose);
        return sBody.insert(nAt + sAt.size(), sToken);
    };
}

// Each real answer must read the same every way and be an answer. It is then split once at each
// inner byte. ASSERT stops at the first split that differs, which avoids thousands of repeated
// failures. The last three checks pin the values the real host sent.
TEST(TgiAnswerReader, EachCallsRealAnswerSplitAtAnyByteReadsTheSame)
{
    for (const auto& [sCall, sBody] : RealBodies())
    {
        SCOPED_TRACE(sCall);
        const TgiAnswerForm& form = Forms().at(sCall);
        const std::string sWhole = ReadEveryWay(form, sBody);
        // rfind at position 0 tests that the outcome starts with "answer: ".
        EXPECT_EQ(sWhole.rfind("answer: ", 0), 0u) << sWhole;
        for (size_t nSplit = 1; nSplit < sBody.size(); ++nSplit)
            ASSERT_EQ(Read(form, sBody, nSplit, sBody.size()), sWhole) << "split after byte " << nSplit;
    }
    EXPECT_EQ(ReadEveryWay(Forms().at("value"), RealBodies().at("value")), "answer: 16");
    EXPECT_EQ(ReadEveryWay(Forms().at("program"), RealBodies().at("program")), std::string("answer: ") + kProgram);
    EXPECT_EQ(ReadEveryWay(Forms().at("ids"), RealBodies().at("ids")), "answer: 2 [p0] [p1]");
}

TEST(TgiAnswerReader, ReadsWhatXmlReadsAndRefusesTheRest)
{
    // Both are 1,101 characters and share the first 1,100; the neighbour ends in 'j'. The cases
    // that use them need ids compared beyond 1,100 characters.
    const std::string sLongId(1101, 'i');
    const std::string sNeighbourId = sLongId.substr(0, 1100) + "j";
    // Each case names a call, an edit of that call's real body and the expected outcome. Groups
    // run in order: answers read the same as the real one, characters XML cannot carry, bodies
    // that are not well-formed, too much to hold, and well-formed bodies that are not this call's
    // answer.
    std::vector<ReaderCase> cases = {
        // Written otherwise: taken as the real answer.
        {"other prefixes", "value", Then(Then(ReplaceAll("SOAP-ENV:", "e:"), ReplaceAll("ns2:", "t:")), Then(ReplaceAll("xmlns:SOAP-ENV=", "xmlns:e="), ReplaceAll("xmlns:ns2=", "xmlns:t="))), kClean},
        {"a default namespace", "value", Then(Then(Replace("<ns2:getValueResponse>", "<getValueResponse xmlns=\"urn:spirit:tgi\">"), Replace("</ns2:getValueResponse>", "</getValueResponse>")), Replace("<value>", "<value xmlns=\"\">")), kClean},
        {"the envelope in a default namespace", "value", Then(Then(ReplaceAll("SOAP-ENV:", ""), Replace("xmlns:SOAP-ENV=", "xmlns=")), Replace("<value>", "<value xmlns=\"\">")), kClean},
        {"xsi:type on the value", "value", Replace("<value>", "<value xsi:type=\"xsd:string\">"), kClean},
        {"a byte-order mark", "value", [](const std::string& sBody) { return "\xEF\xBB\xBF" + sBody; }, kClean},
        {"an XML declaration in single quotes, without encoding", "value", Replace("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<?xml version='1.0'?>"), kClean},
        {"an encoding in small letters", "value", Replace("encoding=\"UTF-8\"", "encoding=\"utf-8\""), kClean},
        {"CDATA", "value", Replace("<value>16</value>", "<value><![CDATA[1]]>6</value>"), kClean},
        {"character references", "value", Replace("<value>16</value>", "<value>&#49;&#x36;</value>"), kClean},
        {"a character reference with leading zeros", "value", Replace("<value>16</value>", "<value>&#x0000000031;&#000000054;</value>"), kClean},
        {"comments and processing instructions in the value", "value", Replace("<value>16</value>", "<value><!-- a -->1<?note b?>6<!---->" "</value>"), kClean},
        {"comments and processing instructions between elements", "value", Then(Replace("<SOAP-ENV:Body", "<!-- a --><?note b?><SOAP-ENV:Body"), Replace("<ns2:getValueResponse>", "<!-- c --><ns2:getValueResponse><?d?>")), kClean},
        {"white space and line ends between elements", "value", Then(Replace("<SOAP-ENV:Body", "\r\n\t<SOAP-ENV:Body"), Replace("<ns2:getValueResponse>", "\r \n<ns2:getValueResponse>\r\n")), kClean},
        {"blanks in tags", "value", Replace("<value>16</value>", "<value >16</value >"), kClean},
        {"a Header that need not be understood", "value", HeaderEntry("0"), kClean},
        {"a Header that need not be understood, in blanks", "value", HeaderEntry(" false\t"), kClean},
        {"an empty Header", "value", Replace("<SOAP-ENV:Body", "<SOAP-ENV:Header></SOAP-ENV:Header>\n<SOAP-ENV:Body"), kClean},
        {"a qualified element after the Body", "value", Replace("</SOAP-ENV:Body>", "</SOAP-ENV:Body><t:x xmlns:t=\"urn:t\">y</t:x>"), kClean},
        {"a comment after the root", "value", Replace("</SOAP-ENV:Envelope>", "</SOAP-ENV:Envelope>\n<!-- done -->\n"), kClean},
        {"a value by reference", "value", Then(Replace("<value>16</value>", "<value href=\"#v1\"/>"), Replace("</SOAP-ENV:Body>", "<multiRef id=\"v1\" xsi:type=\"xsd:string\">16</multiRef></SOAP-ENV:Body>")), kClean},
        {"a thousand attributes", "value", Replace("<value", "<value" + Attributes(1000)), kClean},
        {"elements nested ten thousand deep, the shortest", "value", Replace("<SOAP-ENV:Body", "<SOAP-ENV:Header><t:x xmlns:t=\"urn:t\">" + Repeated("<x>", 9996) + "<x/>" + Repeated("</x>", 9996) + "</t:x></SOAP-ENV:Header><SOAP-ENV:Body"), kClean},
        {"a value by reference to an item of another element", "value", Then(Replace("<value>16</value>", "<value href=\"#x\"/>"), AfterAnswer("<m id=\"m\"><i>1</i><i id=\"x\">16</i></m>")), kClean},
        {"an element of items beside the answer", "value", AfterAnswer("<m id=\"m\" SOAP-ENC:arrayType=\"xsd:string[1]\"><i/><i>x</i></m>"), kClean},
        {"a value marked not nil", "value", Replace("<value>", "<value xsi:nil=\" 0\">"), kClean},
        {"an empty value", "value", Replace("<value>16</value>", "<value/>"), "answer: "},
        {"a nil value", "value", Replace("<value>16</value>", "<value xsi:nil=\"true\"/>"), "answer: "},
        {"a nil value marked in blanks", "value", Replace("<value>16</value>", "<value xsi:nil=\"\ttrue \"/>"), "answer: "},
        {"an entity reference", "value", Replace("<value>16</value>", "<value>&lt;&amp;&gt;&apos;&quot;</value>"), "answer: <&>'\""},
        {"a character beyond the basic plane", "value", Replace("<value>16</value>", "<value>&#x1F600;\xF0\x9F\x98\x80</value>"), "answer: \xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
        {"a referenced carriage return stays one", "value", Replace("<value>16</value>", "<value>1&#13;6&#xD;&#10;</value>"), "answer: 1\r6\r\n"},
        {"a program with CR LF line ends", "program", ReplaceAll("\n", "\r\n"), kClean},
        {"a program with lone CR line ends", "program", ReplaceAll("\n", "\r"), kClean},
        {"a program with CR LF line ends in CDATA", "program", Replace(kProgram, "<![CDATA[// boot\r\nNOP\r\nHALT\r\n]]>"), kClean},
        {"a line feed written with leading zeros", "program", Replace("NOP\nHALT", "NOP&#x000000A;HALT"), kClean},
        {"an item by its character references", "ids", Replace("p1</item>", "&#x00070;&#x00031;</item>"), kClean},
        {"a SOAP-ENC:string array", "ids", Replace("\"xsd:string[2]\"", "\"SOAP-ENC:string[2]\""), kClean},
        {"the array's size as a reference", "ids", Replace("\"xsd:string[2]\"", "\"xsd:string[&#x00032;]\""), kClean},
        {"an array without a size", "ids", Replace("\"xsd:string[2]\"", "\"xsd:string[]\""), kClean},
        {"items with white space, comments and processing instructions between them", "ids", Replace("</item><item>", "</item>\r\n <!-- x --><?y?>\t<item>"), kClean},
        {"items in their positions", "ids", Body(IdsBody(" SOAP-ENC:arrayType=\"xsd:string[3]\"", "<item SOAP-ENC:position=\"[2]\">c</item><item SOAP-ENC:position=\"[0]\">a</item><item>b</item>")), "answer: 3 [a] [b] [c]"},
        {"items after an offset", "ids", Body(IdsBody(" SOAP-ENC:arrayType=\"xsd:string[3]\" SOAP-ENC:offset=\"[1]\"", "<item>b</item><item>c</item><item SOAP-ENC:position=\"[0]\">a</item>")), "answer: 3 [a] [b] [c]"},
        {"a nil item", "ids", Body(IdsBody(" SOAP-ENC:arrayType=\"xsd:string[3]\"", "<item>p0</item><item xsi:nil=\"true\"/><item>p2</item>")), "answer: 3 [p0] [] [p2]"},
        {"a nil item last", "ids", Body(IdsBody(" SOAP-ENC:arrayType=\"xsd:string[2]\"", "<item>p0</item><item xsi:nil=\"true\"/>")), "answer: 2 [p0] []"},
        {"an empty array", "ids", Body(IdsBody(" SOAP-ENC:arrayType=\"xsd:string[0]\"", "")), "answer: 0"},
        {"items shared by reference", "ids", Body(IdsBody(" SOAP-ENC:arrayType=\"xsd:string[2]\"", "<item href=\"#i1\"/><item href=\"#i1\"/>", "<multiRef id=\"i1\">caf\xc3\xa9</multiRef>")), "answer: 2 [caf\xc3\xa9] [caf\xc3\xa9]"},
        {"an item referring to another item", "ids", Body(IdsBody(" SOAP-ENC:arrayType=\"xsd:string[2]\"", "<item id=\"a\">x</item><item href=\"#a\"/>")), "answer: 2 [x] [x]"},
        {"a nil array", "ids", Body(IdsBody(" xsi:nil=\"1\"", "")), "answer: 0"},
        {"an item of the array by reference referring to a value before it", "ids", Body(SoapBody("<ns2:getComponentModelParameterIDsResponse><parameterIDs href=\"#a\"/></ns2:getComponentModelParameterIDsResponse><multiRef id=\"i\">p</multiRef><multiRef id=\"a\" SOAP-ENC:arrayType=\"xsd:string[2]\"><item href=\"#i\"/><item>q</item></multiRef>")), "answer: 2 [p] [q]"},
        {"the array by reference", "ids", Body(SoapBody("<ns2:getComponentModelParameterIDsResponse><parameterIDs href=\"#a\"/></ns2:getComponentModelParameterIDsResponse><multiRef id=\"a\" SOAP-ENC:arrayType=\"xsd:string[1]\"><item>q</item></multiRef>")), "answer: 1 [q]"},
        {"ids that differ only after 1,100 characters", "ids", Body(IdsBody(" SOAP-ENC:arrayType=\"xsd:string[2]\"", "<item href=\"#" + sLongId + "\"/><item href=\"#" + sNeighbourId + "\"/>", "<multiRef id=\"" + sLongId + "\">a</multiRef><multiRef id=\"" + sNeighbourId + "\">b</multiRef>")), "answer: 2 [a] [b]"},
        {"a boolean with blanks", "status", Replace(">true<", "> true\n<"), "answer: true"},
        {"a boolean as 0", "status", Replace(">true<", ">0<"), "answer: false"},
        {"a nil boolean", "status", Replace(">true<", " xsi:nil=\"true\"><"), "answer: false"},
        {"an extension answer left out", "subsystems", Body(SoapBody("<ns4:nrvTGIExtGetSubsystemInstanceIdsResponse/>")), "answer: "},
        {"an extension answer in a foreign namespace", "subsystems", Body(SoapBody("<ns2:nrvTGIExtGetSubsystemInstanceIdsResponse/>")), kNotThis},
        {"a fault whose string is a value beside it", "value", Then(Replace(kValueAnswer, "<SOAP-ENV:Fault><faultcode>c</faultcode><faultstring href=\"#f\"/></SOAP-ENV:Fault>"), AfterAnswer("<multiRef id=\"f\">gone</multiRef>")), "fault: gone"},
        {"a fault", "value", Replace(kValueAnswer, "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>no &amp; such<!-- -->\r\nelement</faultstring><detail><x/></detail></SOAP-ENV:Fault>"), "fault: no & such\nelement"},
        // Lists as long as a host gives them (more at the sizes where the reader's buffer grows,
        // below), and one long token beside the value, which expat holds whole.
        IdListCase(30000, 16),
        IdListCase(31500, 16),
        IdListCase(30000, 40),
        IdListCase(31500, 40),
        IdListCase(5013, 200),
        IdListCase(8000, 200),
        IdListCase(9000, 200),
        IdListCase(12000, 200),
        IdListCase(16000, 200),
        IdListCase(20000, 200),
        {"a comment of 3 MiB beside the value", "value", LongToken("16</value>", "<!--", 3 * kMiB, "-->"), kClean},
        {"a comment of 15 MiB beside the value", "value", LongToken("16</value>", "<!--", 15 * kMiB, "-->"), kClean},
        {"a processing instruction of 3 MiB beside the value", "value", LongToken("16</value>", "<?t ", 3 * kMiB, "?>"), kClean},
        {"a processing instruction of 15 MiB beside the value", "value", LongToken("16</value>", "<?t ", 15 * kMiB, "?>"), kClean},
        {"an attribute of 3 MiB beside the value", "value", LongToken("<ns2:getValueResponse", " t=\"", 3 * kMiB, "\""), kClean},
        {"an attribute of 15 MiB beside the value", "value", LongToken("<ns2:getValueResponse", " t=\"", 15 * kMiB, "\""), kClean},

        // A character that XML 1.0 cannot carry, written or referenced: told by its code.
        {"a form feed referenced in a value", "value", Replace("<value>16", "<value>1&#xC;6"), "holds 0x0C"},
        {"a NUL referenced in a value", "value", Replace("<value>16", "<value>1&#0;6"), "holds 0x00"},
        {"a NUL referenced with leading zeros", "value", Replace("<value>16", "<value>1&#x0000000;6"), "holds 0x00"},
        {"a control character referenced", "value", Replace("<value>16", "<value>16&#1;"), "holds 0x01"},
        {"a control character referenced in hex", "value", Replace("<value>16", "<value>16&#x1F;"), "holds 0x1F"},
        {"a control character referenced in an item", "ids", Replace("p1</item>", "p&#x1;</item>"), "holds 0x01"},
        {"a control character referenced in a fault's string", "value", Replace(kValueAnswer, "<SOAP-ENV:Fault><faultcode>c</faultcode><faultstring>a&#x0B;b</faultstring></SOAP-ENV:Fault>"), "holds 0x0B"},
        {"a control character referenced in an attribute", "value", Replace("<value", "<value a=\"&#x2;\""), "holds 0x02"},
        {"a surrogate referenced", "value", Replace("<value>16", "<value>16&#xD800;"), "holds 0xD800"},
        {"U+FFFE referenced", "value", Replace("<value>16", "<value>16&#65534;"), "holds 0xFFFE"},
        {"a raw control character", "value", Replace("<value>16", "<value>16\x01"), "holds 0x01"},
        {"a raw form feed after a long value", "value", Replace("<value>16", "<value>" + std::string(100000, 'x') + "\x0C"), "holds 0x0C"},
        {"a raw U+FFFF", "value", Replace("<value>16", "<value>16\xEF\xBF\xBF"), "holds 0xFFFF"},
        {"a control character in a tag", "value", Replace("<value>16", "<value\x17" "16"), "holds 0x17"},
        {"a control character in a comment", "value", Replace("<value>16", "<value><!-- \x1B -->16"), "holds 0x1B"},
        // Outside the root element such bytes are no answer at all.
        {"a control character before the root", "value", [](const std::string& sBody) { return "\x01" + sBody; }, kNotSoap},
        {"a control character after the root", "value", Replace("</SOAP-ENV:Envelope>", "</SOAP-ENV:Envelope>\x0C"), kNotSoap},

        // Not well-formed XML 1.0 in UTF-8, or beyond its bounds.
        {"an undefined entity", "value", Replace("<value>16", "<value>16&bogus;"), kNotSoap},
        {"an entity declared in a DTD", "value", Replace("<SOAP-ENV:Envelope", "<!DOCTYPE SOAP-ENV:Envelope [<!ENTITY w \"16\">]><SOAP-ENV:Envelope"), kNotSoap},
        {"a DTD without declarations", "value", Replace("<SOAP-ENV:Envelope", "<!DOCTYPE SOAP-ENV:Envelope><SOAP-ENV:Envelope"), kNotSoap},
        {"a reference beyond Unicode", "value", Replace("<value>16", "<value>16&#x110000;"), kNotSoap},
        {"a byte that is no UTF-8", "value", Replace("<value>16", "<value>16\xff"), kNotSoap},
        {"Latin-1 in place of UTF-8", "value", Replace("<value>16", "<value>16\xe9"), kNotSoap},
        {"an overlong UTF-8 form", "value", Replace("<value>16", "<value>16\xc0\xaf"), kNotSoap},
        {"a UTF-8 surrogate", "value", Replace("<value>16", "<value>16\xed\xa0\x80"), kNotSoap},
        {"a UTF-8 sequence cut short", "value", Replace("<value>16", "<value>16\xe2\x82"), kNotSoap},
        {"a UTF-16 byte-order mark", "value", [](const std::string& sBody) { return "\xFF\xFE" + sBody; }, kNotSoap},
        {"a damaged start tag of a name", "name", Replace("<value>APB_DWIDTH", "<valu6>APB_DWIDTH"), kNotSoap},
        {"a misspelt start tag", "value", Replace("<value>16", "<vaue>16"), kNotSoap},
        {"a damaged end tag", "value", Replace("16</value>", "16</valu>"), kNotSoap},
        {"a damaged item of the parameter ids", "ids", Replace("</item>", "</iem>"), kNotSoap},
        {"an item of the parameter ids left open", "ids", Replace("</item>", ""), kNotSoap},
        {"a damaged instance id", "instance", Replace("</componentInstanceID>", "</componentInstanceD>"), kNotSoap},
        {"an answer without its end", "instance", Replace("</SOAP-ENV:Envelope>", ""), kNotSoap},
        {"an empty body", "value", Body(""), kNotSoap},
        {"a second root element", "value", Replace("</SOAP-ENV:Envelope>", "</SOAP-ENV:Envelope><x/>"), kNotSoap},
        {"text after the root", "value", Replace("</SOAP-ENV:Envelope>", "</SOAP-ENV:Envelope>16"), kNotSoap},
        {"an attribute without quotes", "value", Replace("<value", "<value a=1"), kNotSoap},
        {"an attribute twice", "value", Replace("<value", "<value a=\"1\" a=\"2\""), kNotSoap},
        {"an attribute twice by its namespace", "value", Replace("<value", "<value xsi:a=\"1\" xsd:a=\"2\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema-instance\""), kNotSoap},
        {"a '<' in an attribute", "value", Replace("<value", "<value a=\"<\""), kNotSoap},
        {"']]>' in text", "value", Replace("<value>16", "<value>16]]>"), kNotSoap},
        {"a comment with '--'", "value", Replace("<value>16", "<value><!-- a--b -->16"), kNotSoap},
        {"another encoding declared", "value", Replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\""), kNotSoap},
        {"XML 1.1", "value", Replace("version=\"1.0\"", "version=\"1.1\""), kNotSoap},
        {"an undeclared prefix", "value", Replace(" xmlns:ns2=\"urn:spirit:tgi\"", ""), kNotSoap},
        {"a prefix bound to nothing", "value", Replace("xmlns:ns2=\"urn:spirit:tgi\"", "xmlns:ns2=\"\""), kNotSoap},
        {"a prefix bound to the namespace of namespaces", "value", Replace("<value", "<value xmlns:p=\"http://www.w3.org/2000/xmlns/\""), kNotSoap},
        {"the prefix xmlns declared", "value", Replace("<value", "<value xmlns:xmlns=\"urn:x\""), kNotSoap},
        {"not an envelope", "value", ReplaceAll("SOAP-ENV:Envelope", "SOAP-ENV:Letter"), kNotSoap},
        {"elements nested deeper than ten thousand", "value", Replace("<value>16", "<value>16" + Repeated("<x>", 10001) + Repeated("</x>", 10001)), kNotSoap},
        {"more than a thousand attributes", "value", Replace("<value", "<value" + Attributes(1001)), kNotSoap},
        {"a thousand attributes and a namespace declaration", "value", Replace("<value", "<value xmlns:q=\"urn:q\"" + Attributes(1000)), kNotSoap},
        {"a root of one element with 1,001 attributes", "value", Body("<E" + Attributes(1001) + "/>"), kNotSoap},
        {"a root of one element with 1,001 namespace declarations", "value", Body("<E" + Declarations(1001) + "/>"), kNotSoap},
        {"an empty answer element with 1,001 attributes", "value", Replace(kValueAnswer, "<ns2:getValueResponse" + Attributes(1001) + "/>"), kNotSoap},
        {"an empty answer element with 1,001 namespace declarations", "value", Replace(kValueAnswer, "<ns2:getValueResponse" + Declarations(1001) + "/>"), kNotSoap},
        {"an empty value with 1,001 attributes", "value", Replace("<value>16</value>", "<value" + Attributes(1001) + "/>"), kNotSoap},
        {"an empty value with 1,001 namespace declarations", "value", Replace("<value>16</value>", "<value" + Declarations(1001) + "/>"), kNotSoap},
        {"an empty element ten thousand and one deep", "value", Replace("<value>16", "<value>16" + Repeated("<x>", 9996) + "<x/>" + Repeated("</x>", 9996)), kNotSoap},

        // More than the reading may hold.
        {"items that repeat a text by reference to more than the answer can hold", "ids", Body(IdsBody(" SOAP-ENC:arrayType=\"xsd:string[]\"", Repeated("<item href=\"#a\"/>", 1000), "<multiRef id=\"a\">" + std::string(2000, 't') + "</multiRef>")), kTooLarge},

        // Well-formed, but not the call's answer.
        {"the answer in a foreign namespace", "value", Then(Replace("<ns2:getValueResponse", "<ns9:getValueResponse xmlns:ns9=\"urn:not:tgi\""), Replace("</ns2:getValueResponse>", "</ns9:getValueResponse>")), kNotThis},
        {"the TGI prefix bound to another namespace", "value", Replace("xmlns:ns2=\"urn:spirit:tgi\"", "xmlns:ns2=\"urn:spirit:tgi2\""), kNotThis},
        {"a SOAP 1.2 envelope", "value", Replace("http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/2003/05/soap-envelope"), kNotThis},
        {"another call's answer", "value", Body(RealBodies().at("name")), kNotThis},
        {"a misnamed child", "value", ReplaceAll("value>", "name>"), kNotThis},
        {"a qualified child", "value", ReplaceAll("value>", "ns2:value>"), kNotThis},
        {"no child", "value", Replace("<value>16</value>", ""), kNotThis},
        {"a second child", "value", Replace("16</value>", "16</value><value>17</value>"), kNotThis},
        {"text beside the child", "value", Replace("<value>16", "17<value>16"), kNotThis},
        {"text in the Body", "value", Replace("<ns2:getValueResponse>", "x<ns2:getValueResponse>"), kNotThis},
        {"text in the envelope", "value", Replace("<SOAP-ENV:Body", "x<SOAP-ENV:Body"), kNotThis},
        {"an element before the Body", "value", Replace("<SOAP-ENV:Body", "<x/><SOAP-ENV:Body"), kNotThis},
        {"an empty Body", "value", Then(Replace("<ns2:getValueResponse", "<!--"), Replace("</ns2:getValueResponse>", "-->")), kNotThis},
        {"no Body", "value", Then(Replace("<SOAP-ENV:Body", "<SOAP-ENV:Header"), Replace("</SOAP-ENV:Body>", "</SOAP-ENV:Header>")), kNotThis},
        {"a second Body", "value", Replace("</SOAP-ENV:Body>", "</SOAP-ENV:Body><SOAP-ENV:Body/>"), kNotThis},
        {"a Header after the Body", "value", Replace("</SOAP-ENV:Body>", "</SOAP-ENV:Body><SOAP-ENV:Header/>"), kNotThis},
        {"two Headers", "value", Replace("<SOAP-ENV:Body", "<SOAP-ENV:Header/><SOAP-ENV:Header/><SOAP-ENV:Body"), kNotThis},
        {"an unqualified element after the Body", "value", Replace("</SOAP-ENV:Body>", "</SOAP-ENV:Body><x/>"), kNotThis},
        {"a Header that must be understood", "value", HeaderEntry("1"), kNotThis},
        {"a Header that must be understood, after a blank", "value", HeaderEntry(" 1"), kNotThis},
        {"a Header that must be understood, before a blank", "value", HeaderEntry("true "), kNotThis},
        {"a Header whose mustUnderstand is in capitals", "value", HeaderEntry("TRUE"), kNotThis},
        {"a Header whose mustUnderstand is no boolean", "value", HeaderEntry("yes"), kNotThis},
        {"an element in a value", "program", Replace("NOP", "N<b/>OP"), kNotThis},
        {"an element in a value's CDATA neighbour", "value", Replace("<value>16", "<value><![CDATA[1]]><b>6</b>"), kNotThis},
        {"a nil value with text", "value", Replace("<value>16", "<value xsi:nil=\"true\">16"), kNotThis},
        {"a nil value with text, marked after a blank", "value", Replace("<value>16", "<value xsi:nil=\" true\">16"), kNotThis},
        {"a value marked nil in capitals", "value", Replace("<value>", "<value xsi:nil=\"TRUE\">"), kNotThis},
        {"a value whose nil is no boolean", "value", Replace("<value>16</value>", "<value xsi:nil=\"yes\"/>"), kNotThis},
        {"an item whose nil is no boolean", "ids", Replace("<item>p1", "<item xsi:nil=\"yes\">p1"), kNotThis},
        {"a nil value with a blank", "value", Replace("<value>16</value>", "<value xsi:nil=\"true\"> </value>"), kNotThis},
        {"a value that refers and holds text", "value", Then(Replace("<value>16</value>", "<value href=\"#v1\">16</value>"), Replace("</SOAP-ENV:Body>", "<multiRef id=\"v1\">16</multiRef></SOAP-ENV:Body>")), kNotThis},
        {"a value that refers to an element", "name", Then(Replace("<value>APB_DWIDTH</value>", "<value href=\"#v1\"/>"), Replace("</SOAP-ENV:Body>", "<multiRef id=\"v1\">APB_<b/>DWIDTH</multiRef></SOAP-ENV:Body>")), kNotThis},
        {"a value that refers to nothing", "value", Replace("<value>16</value>", "<value href=\"#v1\"/>"), kNotThis},
        {"a value that refers outside the answer", "value", Replace("<value>16</value>", "<value href=\"http://example.org/v\"/>"), kNotThis},
        {"a value that refers twice over", "value", Then(Replace("<value>16</value>", "<value href=\"#v1\"/>"), Replace("</SOAP-ENV:Body>", "<multiRef id=\"v1\" href=\"#v2\"/><multiRef id=\"v2\">16</multiRef></SOAP-ENV:Body>")), kNotThis},
        {"a Fault after the answer", "value", AfterAnswer(kFaultElement), kNotThis},
        {"a second answer after the answer", "value", AfterAnswer(kValueAnswer), kNotThis},
        {"a second answer with an id after the answer", "value", AfterAnswer("<ns2:getValueResponse id=\"a\"><value>17</value></ns2:getValueResponse>"), kNotThis},
        {"a Fault with an id after the answer", "value", AfterAnswer("<SOAP-ENV:Fault id=\"a\"><faultstring>f</faultstring></SOAP-ENV:Fault>"), kNotThis},
        {"the answer after a Fault", "value", Replace(kValueAnswer, kFaultElement + kValueAnswer), kNotThis},
        {"an element without an id after the answer", "value", AfterAnswer("<multiRef>16</multiRef>"), kNotThis},
        {"one id twice", "value", Then(Replace("<value>16</value>", "<value href=\"#v1\"/>"), Replace("</SOAP-ENV:Body>", "<multiRef id=\"v1\">16</multiRef><multiRef id=\"v1\">17</multiRef></SOAP-ENV:Body>")), kNotThis},
        {"a reference to an id that differs after 1,100 characters", "ids", Body(IdsBody(" SOAP-ENC:arrayType=\"xsd:string[1]\"", "<item href=\"#" + sNeighbourId + "\"/>", "<multiRef id=\"" + sLongId + "\">a</multiRef>")), kNotThis},
        {"text between items", "ids", Replace("</item><item>", "</item>junk<item>"), kNotThis},
        {"text before the first item", "ids", Replace("<item>", "junk<item>"), kNotThis},
        {"text as the whole array", "ids", Body(IdsBody(" SOAP-ENC:arrayType=\"xsd:string[0]\"", "p0")), kNotThis},
        {"an element in an item", "ids", Replace("<item>p1</item>", "<item><x>p1</x></item>"), kNotThis},
        {"a nil item with text", "ids", Replace("<item>p1", "<item xsi:nil=\"true\">p1"), kNotThis},
        {"fewer items than declared", "ids", Replace("\"xsd:string[2]\"", "\"xsd:string[3]\""), kNotThis},
        {"more items than the array by reference declares", "ids", Body(SoapBody("<ns2:getComponentModelParameterIDsResponse><parameterIDs href=\"#a\"/></ns2:getComponentModelParameterIDsResponse><multiRef id=\"a\" SOAP-ENC:arrayType=\"xsd:string[1]\"><item>q</item><item>r</item></multiRef>")), kNotThis},
        {"a nil array with an item", "ids", Replace("SOAP-ENC:arrayType=", "xsi:nil=\"true\" SOAP-ENC:arrayType="), kNotThis},
        {"more items than declared", "ids", Replace("\"xsd:string[2]\"", "\"xsd:string[1]\""), kNotThis},
        {"far more declared", "ids", Replace("\"xsd:string[2]\"", "\"xsd:string[99999999999999999999]\""), kNotThis},
        {"an array of another type", "ids", Replace("\"xsd:string[2]\"", "\"xsd:int[2]\""), kNotThis},
        {"an array of two dimensions", "ids", Replace("\"xsd:string[2]\"", "\"xsd:string[1,2]\""), kNotThis},
        {"an array of arrays", "ids", Replace("\"xsd:string[2]\"", "\"xsd:string[][2]\""), kNotThis},
        {"an array type whose prefix is not bound", "ids", Replace("\"xsd:string[2]\"", "\"q:string[2]\""), kNotThis},
        {"an item's position taken twice", "ids", Body(IdsBody(" SOAP-ENC:arrayType=\"xsd:string[3]\"", "<item SOAP-ENC:position=\"[1]\">a</item><item>b</item><item SOAP-ENC:position=\"[1]\">c</item>")), kNotThis},
        {"positions given to some items only, one lost", "ids", Body(IdsBody(" SOAP-ENC:arrayType=\"xsd:string[3]\"", "<item>a</item><item SOAP-ENC:position=\"[0]\">b</item><item>c</item>")), kNotThis},
        {"a position outside the array", "ids", Body(IdsBody(" SOAP-ENC:arrayType=\"xsd:string[2]\"", "<item>a</item><item SOAP-ENC:position=\"[2]\">b</item>")), kNotThis},
        {"an offset that pushes an item out", "ids", Body(IdsBody(" SOAP-ENC:arrayType=\"xsd:string[2]\" SOAP-ENC:offset=\"[1]\"", Items({"a", "b"}))), kNotThis},
        {"a position that cannot be read", "ids", Body(IdsBody(" SOAP-ENC:arrayType=\"xsd:string[1]\"", "<item SOAP-ENC:position=\"1\">a</item>")), kNotThis},
        {"an item that refers to an element", "ids", Body(IdsBody(" SOAP-ENC:arrayType=\"xsd:string[1]\"", "<item href=\"#i1\"/>", "<multiRef id=\"i1\">mp_<b/>apb_dwidth</multiRef>")), kNotThis},
        {"a string where the ids stand", "ids", Body(SoapBody("<ns2:getComponentModelParameterIDsResponse><parameterIDs>p0</parameterIDs></ns2:getComponentModelParameterIDsResponse>")), kNotThis},
        {"a boolean that is none", "status", Replace(">true<", ">TRUE<"), kNotThis},
        {"a boolean that is a word", "status", Replace(">true<", ">yes<"), kNotThis},
        {"an empty boolean", "status", Replace(">true<", "><"), kNotThis},
        {"an element in a fault's string", "value", Replace(kValueAnswer, "<SOAP-ENV:Fault><faultcode>c</faultcode><faultstring>a<b/></faultstring></SOAP-ENV:Fault>"), kNotThis},
    };
    // Adds the list cases at the counts where the buffer doubles and one past each, for 16, 40 and
    // 200 character ids.
    for (const auto& [nLength, nMost] : {std::pair<size_t, size_t>{16, 31500}, {40, 31500}, {200, 20000}})
        for (const size_t nCount : GrowthCounts(nLength, nMost))
            cases.push_back(IdListCase(nCount, nLength));
    for (const ReaderCase& c : cases)
    {
        SCOPED_TRACE(c.msWhat);
        // at() throws for a call name missing from RealBodies, and the test reports that as a
        // failure.
        const std::string& sReal = RealBodies().at(c.pCall);
        const std::string sBody = c.mEdit(sReal);
        // An edit that leaves the body unchanged would pass trivially, so it is flagged.
        EXPECT_NE(sBody, sReal) << "the case changes nothing";
        const TgiAnswerForm& form = Forms().at(c.pCall);
        // For kClean, the expectation is the real body's own reading, so it follows whatever the
        // recorded host answered.
        EXPECT_EQ(ReadEveryWay(form, sBody), c.msOutcome == kClean ? ReadEveryWay(form, sReal) : c.msOutcome);
    }
}

} // namespace
