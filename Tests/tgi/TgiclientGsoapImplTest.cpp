// The SOAP client against a real TGI server on the loopback: what goes on the wire for
// every operation, and what comes back.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "RawHttpResponder.h"
#include "TgiTestHost.h"
#include "tgi/TgiOperationArgs.h"
#include "tgi/TgiclientGsoapImpl.h"

namespace
{

// Overloads that turn every result type the client returns into one string, so a single table can
// compare them all: a bool becomes "true" or "false", and an int becomes its decimal digits.
std::string ResultText(const std::string& sText) { return sText; }
std::string ResultText(int nValue) { return std::to_string(nValue); }
std::string ResultText(bool bValue) { return bValue ? "true" : "false"; }
// Joins an id list with "|". Each position is dereferenced twice to reach its text, so ids p0, p1
// and p2 give "p0|p1|p2".
std::string ResultText(const TgiIdList& list)
{
    std::string sText;
    // The separator goes before every item but the first. An empty list therefore yields the empty
    // string, and a single item yields that item alone.
    for (auto p = list.Begin(); p != list.End(); ++p)
        sText += (p == list.Begin() ? "" : "|") + **p;
    return sText;
}
// Renders a sent argument the way the host records it. A list argument is joined with "|", so
// TgiStringList{"a-x", "b-x"} becomes "a-x|b-x".
std::string ArgText(const std::string& sText) { return sText; }
std::string ArgText(bool bValue) { return bValue ? "true" : "false"; }
std::string ArgText(const TgiStringList& items)
{
    std::string sText;
    for (size_t i = 0; i < items.size(); ++i)
        sText += (i ? "|" : "") + items[i];
    return sText;
}

// One row of the operation table, made callable: its argument names and the values the
// test sends, and the call itself.
struct OperationCase
{
    // Operation name as spelled in TgiOperations.def. It is also the expected request element
    // under the ns2 prefix and the name the host records.
    std::string msName;
    // Kind token from the table, which ExpectedResult uses to choose the answer: INT, TWO, BOOL,
    // LIST, or anything else, which means the name is echoed.
    std::string msKind;
    // Argument element names in request order, produced by the TAKE macros.
    std::vector<std::string> mArgNames;
    // Argument texts as the host should record them, each made by ArgText from the value the SEND
    // macros build.
    std::vector<std::string> mArgTexts;
    // Calls the operation on any Tgiclient with the SEND values and renders its result through the
    // matching ResultText overload.
    std::function<std::string(Tgiclient&)> mCall;
};

// The values sent: a string argument carries its own name, a bool true, a list two items.
#define TGI_SEND_S(name) std::string("v-" #name)
// N arguments also go out as text, prefixed "n-" rather than "v-". For an argument named width,
// the host sees "n-width".
#define TGI_SEND_N(name) std::string("n-" #name)
// Every bool argument is sent as true, which ArgText records as "true".
#define TGI_SEND_B(name) true
// For an argument named ids, this sends {"a-ids", "b-ids"}, which is recorded as "a-ids|b-ids".
#define TGI_SEND_L(name) TgiStringList{"a-" #name, "b-" #name}
// The TAKE forms ignore the type and stringize the name, so each expands to the element name the
// request should carry.
#define TGI_TAKE_S(name) #name
#define TGI_TAKE_N(name) #name
#define TGI_TAKE_B(name) #name
#define TGI_TAKE_L(name) #name
// A and B call each other by name. Because the preprocessor never re-expands a macro inside its
// own expansion, alternating between the two lets it step through a list of (type, name) pairs.
// Each step yields a comma followed by the ArgText of that argument's sent value.
#define TGI_WALK_TEXT_A(type, name) , ArgText(TGI_SEND_##type(name)) TGI_WALK_TEXT_B
#define TGI_WALK_TEXT_B(type, name) , ArgText(TGI_SEND_##type(name)) TGI_WALK_TEXT_A
#define TGI_WALK_TEXT_A_END
#define TGI_WALK_TEXT_B_END

// Builds one case per TGI_OP line of TgiOperations.def, with kind, name, argument names, argument
// texts and the call taken from that line. The answer and answerType columns are not used here.
const std::vector<OperationCase>& OperationCases()
{
    static const std::vector<OperationCase> cases = {
#define TGI_OP(kind, operation, answer, answerType, args)                                     \
    {#operation, #kind, {TGI_ARGS_REST(_ TGI_WALK(TAKE, args))},                              \
     {TGI_ARGS_REST(_ TGI_WALK(TEXT, args))},                                                 \
     [](Tgiclient& client) { return ResultText(client.operation(TGI_ARGS_REST(_ TGI_WALK(SEND, args)))); }},
#include "tgi/TgiOperations.def"
#undef TGI_OP
    };
    // The vector is a function-local static, built on the first call and shared by every later
    // one, so the reference stays valid for the whole run.
    return cases;
}

// Operations the test host answers from its design; with made-up ids they answer nothing.
bool AnsweredFromDesign(const std::string& sName)
{
    // A linear scan over eight names. Any name not listed falls through to false, and that
    // operation's expected result is then taken from its kind.
    for (const char* pName : {"getComponentInstanceID", "getComponentInstanceComponentID", "getComponentInstanceVLNV",
                              "getComponentInstanceName", "getComponentModelParameterIDs", "getValueAttribute",
                              "getValue", "setValue"})
        if (sName == pName)
            return true;
    return false;
}

// The answer the test host gives when it is sent the made-up argument values. For a LIST operation
// named foo the expected text is "foo|second"; an INT operation gives "16" and a TWO operation
// gives "2".
std::string ExpectedResult(const OperationCase& c)
{
    // The design-backed check comes first so that setValue, a BOOL operation, expects "false" for
    // its unknown id rather than the "true" other BOOL operations give.
    if (AnsweredFromDesign(c.msName))
        return c.msKind == "BOOL" ? "false" : "";
    if (c.msKind == "INT")
        return "16";
    if (c.msKind == "TWO")
        return "2";
    if (c.msKind == "BOOL")
        return "true";
    if (c.msKind == "LIST")
        return c.msName + "|second";
    return c.msName;
}

// A design with three model parameters and two subsystem instances, each subsystem carrying an id,
// a name and a four-part VLNV.
TgiTestDesign MainRoadDesign()
{
    TgiTestDesign design;
    // Order matters: later tests read these parameters as p0, p1 and p2, and index position 1
    // after writing p1.
    design.mParameters = {{"APB_DWIDTH", "32"}, {"TMSCODE", "HALT"}, {"FAMILY", "KESTA4"}};
    design.mSubsystems = {{"sub-a", "AnalogIf", {"maker", "ipLib", "ACE", "1.0"}},
                          {"sub-b", "Timer", {"maker", "ipLib", "TMR", "3.2"}}};
    return design;
}

// Expected in every standard (ns2) request. The extension requests must not carry encodingStyle at
// all.
const std::string kEncodingStyle = "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"";

TEST(TgiclientGsoapImplTest, AnnouncesItselfAtConstructionAndSaysGoodbyeAtDeletion)
{
    TgiTestHost host;
    // Construction alone reaches the host: init is its first and only call.
    auto pClient = std::make_unique<TgiclientGsoapImpl>(host.Url());
    ASSERT_EQ(host.Operations(), std::vector<std::string>{"init"});
    // Destroying the client sends end, so the calls are copied only afterwards.
    pClient.reset();
    const std::vector<TgiTestCall> calls = host.Calls();
    ASSERT_EQ(host.Operations(), (std::vector<std::string>{"init", "end"}));

    // init carries API version "1.4", failure mode "fail" and an empty message, in that order.
    EXPECT_EQ(calls[0].mArgs, (std::vector<std::string>{"1.4", "fail", ""}));
    const std::string& sInit = calls[0].msRaw;
    EXPECT_EQ(ChildElementNames(sInit, "ns2:init"), (std::vector<std::string>{"apiVersion", "failureMode", "message"}));
    EXPECT_EQ(ElementText(sInit, "apiVersion"), "1.4");
    EXPECT_EQ(ElementText(sInit, "failureMode"), "fail");
    // The SOAPAction header is present, with an empty quoted value.
    EXPECT_NE(sInit.find("SOAPAction: \"\""), std::string::npos);
    EXPECT_NE(sInit.find(kEncodingStyle), std::string::npos);
    // Each namespace declaration is checked on its own, and the declaration text is streamed into
    // the failure message so a miss names it.
    for (const char* pDeclaration :
         {"xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"",
          "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"",
          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"", "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"",
          "xmlns:ns3=\"http://www.spiritconsortium.org/XMLSchema/SPIRIT/1.4\"", "xmlns:ns2=\"urn:spirit:tgi\"",
          "xmlns:ns4=\"Nrvext\""})
        EXPECT_NE(sInit.find(pDeclaration), std::string::npos) << pDeclaration;

    // end sends an empty gen_status and an empty message.
    EXPECT_EQ(calls[1].mArgs, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(ChildElementNames(calls[1].msRaw, "ns2:end"), (std::vector<std::string>{"gen_status", "message"}));
    EXPECT_EQ(ElementText(calls[1].msRaw, "gen_status"), "");
}

TEST(TgiclientGsoapImplTest, EveryStandardOperationSendsItsArgumentsInOrderAndReadsItsAnswer)
{
    TgiTestHost host;
    TgiclientGsoapImpl client(host.Url());
    // The count is pinned, so adding a line to TgiOperations.def means changing this number too.
    ASSERT_EQ(OperationCases().size(), 122u);
    for (const OperationCase& c : OperationCases())
    {
        SCOPED_TRACE(c.msName);
        // The call runs before Calls().back() is read, so the last recorded call is the one this
        // case made.
        const std::string sResult = c.mCall(client);
        const TgiTestCall call = host.Calls().back();
        ASSERT_EQ(call.msOperation, c.msName);
        EXPECT_EQ(call.mArgs, c.mArgTexts);
        // Child element names under the ns2 request element must equal the stringized argument
        // names, in order.
        EXPECT_EQ(ChildElementNames(call.msRaw, "ns2:" + c.msName), c.mArgNames);
        EXPECT_NE(call.msRaw.find(kEncodingStyle), std::string::npos);
        EXPECT_NE(call.msRaw.find("SOAPAction: \"\""), std::string::npos);
        EXPECT_EQ(sResult, ExpectedResult(c));
    }
}

TEST(TgiclientGsoapImplTest, ReadsTheInstanceVlnvAndItsModelParameters)
{
    TgiTestHost host(MainRoadDesign());
    TgiclientGsoapImpl client(host.Url());

    // The host maps this design and instance name to the instance id "inst-core".
    const std::string sInstance = client.getComponentInstanceID("MyDesign", "MyInstance");
    EXPECT_EQ(sInstance, "inst-core");
    EXPECT_EQ(ResultText(client.getComponentInstanceVLNV(sInstance)), "maker|ipLib|Tamsel|2.1");
    const std::string sComponent = client.getComponentInstanceComponentID(sInstance);
    EXPECT_EQ(sComponent, "comp-core");
    // An empty usage type is still sent as an element, as the check on the recorded call below
    // confirms.
    const TgiIdList ids = client.getComponentModelParameterIDs(sComponent, "");
    std::vector<std::string> rows;
    // Each parameter id costs two calls, so three parameters add six calls to the host's list
    // below.
    for (auto p = ids.Begin(); p != ids.End(); ++p)
    {
        const std::string sName = client.getValueAttribute(**p, "spirit:name");
        rows.push_back(sName + "=" + client.getValue(**p));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"APB_DWIDTH=32", "TMSCODE=HALT", "FAMILY=KESTA4"}));

    // One init, four lookups and three getValueAttribute/getValue pairs: eleven operations in all.
    EXPECT_EQ(host.Operations(), (std::vector<std::string>{
        "init", "getComponentInstanceID", "getComponentInstanceVLNV", "getComponentInstanceComponentID",
        "getComponentModelParameterIDs", "getValueAttribute", "getValue", "getValueAttribute", "getValue",
        "getValueAttribute", "getValue"}));
    // Index 0 is init, so 1 is getComponentInstanceID, 4 is getComponentModelParameterIDs and 5 is
    // the first getValueAttribute.
    const std::vector<TgiTestCall> calls = host.Calls();
    EXPECT_EQ(ChildElementNames(calls[1].msRaw, "ns2:getComponentInstanceID"),
              (std::vector<std::string>{"designID", "instanceName"}));
    EXPECT_EQ(ChildElementNames(calls[4].msRaw, "ns2:getComponentModelParameterIDs"),
              (std::vector<std::string>{"componentID", "usageType"}));
    EXPECT_EQ(ElementText(calls[4].msRaw, "usageType"), "");
    EXPECT_EQ(ChildElementNames(calls[5].msRaw, "ns2:getValueAttribute"), (std::vector<std::string>{"elementID", "attrName"}));
    EXPECT_EQ(ElementText(calls[5].msRaw, "attrName"), "spirit:name");
}

TEST(TgiclientGsoapImplTest, WritesValuesBack)
{
    TgiTestHost host(MainRoadDesign());
    TgiclientGsoapImpl client(host.Url());
    // A newline inside the value reaches the host intact.
    EXPECT_TRUE(client.setValue("p1", "NOP\nHALT"));
    EXPECT_FALSE(client.setValue("p9", "x")); // the host has no such parameter
    // p1 is the second parameter, TMSCODE, at index 1.
    EXPECT_EQ(host.Design().mParameters[1].second, "NOP\nHALT");
    EXPECT_EQ(client.getValue("p1"), "NOP\nHALT");
    // Index 1 is setValue because index 0 is init.
    EXPECT_EQ(ChildElementNames(host.Calls()[1].msRaw, "ns2:setValue"), (std::vector<std::string>{"elementID", "value"}));
}

TEST(TgiclientGsoapImplTest, CarriesSingleByteTextBothWays)
{
    TgiTestDesign design;
    // Bytes above 0x7F and the markup characters <, &, > and " all make the round trip unchanged
    // in both directions.
    design.mParameters = {{"NAME", "caf\xe9 <&> \"q\""}};
    TgiTestHost host(design);
    TgiclientGsoapImpl client(host.Url());
    EXPECT_EQ(client.getValue("p0"), "caf\xe9 <&> \"q\"");
    EXPECT_TRUE(client.setValue("p0", "\xb5s & <b>"));
    EXPECT_EQ(host.Design().mParameters[0].second, "\xb5s & <b>");
}

// A character that XML 1.0 cannot carry, not even as a reference, is never sent: the call
// fails with a line naming it, and the host is still asked the calls after it. Every other
// character goes to the host and comes back exactly.
TEST(TgiclientGsoapImplTest, NeverSendsACharacterThatXmlCannotCarry)
{
    TgiTestDesign design;
    design.mParameters = {{"TMSCODE", "HALT"}};
    // Each case uses a fresh host and client. Tab, CR and LF are the only control characters below
    // 0x20 that XML 1.0 allows, which is why they appear only in the case that is sent.
    const struct
    {
        std::string sValue;
        const char* pCode; // the character named, or null for a value that is sent
    } cases[] = {
        {std::string("a\0b", 3), "0x00"}, {"// \x01", "0x01"}, {"NOP\n// \x0C", "0x0C"}, {"\x1F", "0x1F"},
        {"// \t\r\n\x7F\x85\x9F\xAD\xFF", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.sValue);
        TgiTestHost host(design);
        TgiclientGsoapImpl client(host.Url());
        // setValue returns true only when the value was actually sent.
        EXPECT_EQ(c.pCode == nullptr, client.setValue("p0", c.sValue));
        // Refusing to send a character does not mark the host lost, unlike a refused answer.
        EXPECT_FALSE(client.IsHostLost());
        const std::vector<std::string> operations = host.Operations();
        // A refused value never reaches the host, so setValue is counted zero times.
        EXPECT_EQ(c.pCode ? 0 : 1, std::count(operations.begin(), operations.end(), "setValue"));
        if (c.pCode)
        {
            EXPECT_EQ("The TGI host \"" + host.Url() + "\" was not sent setValue for \"p0\": its value holds the character " +
                          c.pCode + ", which XML 1.0 cannot carry.",
                      client.HostFailure());
            // The host's parameter keeps its original "HALT".
            EXPECT_EQ("HALT", host.Design().mParameters[0].second);
        }
        else
        {
            EXPECT_EQ("", client.HostFailure());
            EXPECT_EQ(c.sValue, host.Design().mParameters[0].second);
        }
        // The calls after it are still sent.
        EXPECT_EQ(c.pCode ? "HALT" : c.sValue, client.getValue("p0"));
    }

    // An extension's argument, and a list's item.
    TgiTestHost host(design);
    // One host serves two clients in turn. Each inner scope ends its client, sending end before
    // the next one starts.
    const std::string sUrl = host.Url();
    {
        TgiclientGsoapImpl client(sUrl);
        // The failure line names the call by its first argument "core.cxf" and the offending
        // argument by its element name, filePath. On the wire the operation is nrvTGIExtaddFile.
        client.addFile("core.cxf", "/work/\x1B/core.cxf", "CXF");
        EXPECT_EQ("The TGI host \"" + sUrl + "\" was not sent addFile for \"core.cxf\": its filePath holds the character 0x1B, "
                  "which XML 1.0 cannot carry.",
                  client.HostFailure());
    }
    {
        TgiclientGsoapImpl client(sUrl);
        // A bad byte in one list item is reported against the whole list argument, vlnvValue.
        client.addComponentInstance("MyDesign", {"maker", "lib\x02", "Tamsel", "2.1"}, "i", "", "");
        EXPECT_EQ("The TGI host \"" + sUrl + "\" was not sent addComponentInstance for \"MyDesign\": its vlnvValue holds the "
                  "character 0x02, which XML 1.0 cannot carry.",
                  client.HostFailure());
    }
    // Neither refused request was recorded by the host.
    const std::vector<std::string> operations = host.Operations();
    EXPECT_EQ(0, std::count(operations.begin(), operations.end(), "nrvTGIExtaddFile"));
    EXPECT_EQ(0, std::count(operations.begin(), operations.end(), "addComponentInstance"));
}

// A host that kept such a character answers it as a reference, which XML 1.0 does not allow:
// the answer is refused, and its line names the call, its element and the character.
TEST(TgiclientGsoapImplTest, AnAnswerHoldingACharacterThatXmlCannotCarryIsToldByIt)
{
    TgiTestDesign design;
    design.mParameters = {{"APB_DWIDTH", "16"}, {"TMSCODE", "NOP\n// \x0C\nHALT"}};
    TgiTestHost host(design);
    TgiclientGsoapImpl client(host.Url());
    // The first parameter holds plain text and comes back normally.
    EXPECT_EQ("16", client.getValue("p0"));
    // The refused answer yields the neutral empty string and marks the host lost, so HostFailure
    // holds the line naming getValue, its id and the character.
    EXPECT_EQ("", client.getValue("p1"));
    EXPECT_TRUE(client.IsHostLost());
    EXPECT_EQ("The TGI host \"" + host.Url() + "\" answered getValue for \"p1\": it holds the character 0x0C, which XML 1.0 "
              "cannot carry.",
              client.HostFailure());
}

TEST(TgiclientGsoapImplTest, TextThisSideCannotHoldGoesBackAsItCameUntilItIsChanged)
{
    const std::string sGreek = "; \xce\x95\xce\xbb\xce\xbb\xce\xb7\xce\xbd\xce\xb9\xce\xba\xce\xac \xf0\x9f\x98\x80\nHALT";
    TgiTestDesign design;
    // In UTF-8 mode the host keeps UTF-8 bytes, while the client holds single-byte text. Each
    // character it cannot hold reads back as one "?", whatever its encoded length.
    design.mbUtf8 = true;
    design.mParameters = {{"TMSCODE", sGreek}, {"A", "\xce\xb1"}, {"B", "\xce\xb2"}, {"C", "caf\xc3\xa9"}};
    TgiTestHost host(design);
    TgiclientGsoapImpl client(host.Url());
    EXPECT_EQ("; ???????? ?\nHALT", client.getValue("p0"));
    EXPECT_EQ("?", client.getValue("p1"));
    EXPECT_EQ("?", client.getValue("p2"));
    // A character that fits in one byte is converted rather than replaced: "caf\xc3\xa9" arrives
    // as "caf\xe9".
    EXPECT_EQ("caf\xe9", client.getValue("p3"));
    // Sending back exactly the text a given id last read restores that id's own original bytes;
    // any other text is converted and stored as sent.
    struct Case
    {
        const char* pId;
        std::string sSent;     // single-byte
        std::string sReceived; // what the host then holds, UTF-8
    } cases[] = {
        {"p0", "; ???????? ?\nHALT", sGreek},                    // unchanged: the host's own bytes
        {"p0", "; ???????? ?\nHALT\n", "; ???????? ?\nHALT\n"}, // changed: converted
        {"p2", "?", "\xce\xb2"},                                 // the same view as p1's: each its own
        {"p1", "?", "\xce\xb1"},
        {"p3", "; ???????? ?\nHALT", "; ???????? ?\nHALT"},       // p0's view is no text of p3's
        {"p3", "caf\xe9", "caf\xc3\xa9"},
        {"p3", "\xb5", "\xc2\xb5"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.sSent);
        EXPECT_TRUE(client.setValue(c.pId, c.sSent));
        const std::vector<std::pair<std::string, std::string>> parameters = host.Design().mParameters;
        // The digits after "p" index the parameter, so "p3" gives std::atoi("3"), which is 3.
        EXPECT_EQ(c.sReceived, parameters[std::atoi(c.pId + 1)].second);
    }
}

TEST(TgiclientGsoapImplTest, ListsTheSubsystemInstancesWithTheirNamesAndVlnvs)
{
    TgiTestHost host(MainRoadDesign());
    TgiclientGsoapImpl client(host.Url());
    // The ids come from the extension call on the instance returned by getComponentInstanceID.
    const TgiIdList ids = client.GetSubsystemInstanceIds(client.getComponentInstanceID("MyDesign", "MyInstance"));
    std::vector<std::string> rows;
    for (auto p = ids.Begin(); p != ids.End(); ++p)
    {
        const std::string sName = client.getComponentInstanceName(**p);
        rows.push_back(sName + ":" + ResultText(client.getComponentInstanceVLNV(**p)));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"AnalogIf:maker|ipLib|ACE|1.0", "Timer:maker|ipLib|TMR|3.2"}));
    // Index 0 is init and 1 is getComponentInstanceID, so 2 is the extension call.
    const TgiTestCall call = host.Calls()[2];
    ASSERT_EQ(call.msOperation, "nrvTGIExtGetSubsystemInstanceIds");
    // The extension request sits under the ns4 prefix with the single child instance-id.
    EXPECT_EQ(ChildElementNames(call.msRaw, "ns4:nrvTGIExtGetSubsystemInstanceIds"), (std::vector<std::string>{"instance-id"}));
}

TEST(TgiclientGsoapImplTest, ListsStayReadableAfterLaterCalls)
{
    TgiTestHost host(MainRoadDesign());
    TgiclientGsoapImpl client(host.Url());
    // Three lists are taken before twenty rounds of further list-returning calls. They must keep
    // their contents, so results cannot share storage with later answers.
    const TgiIdList vlnv = client.getComponentInstanceVLNV("inst-core");
    const TgiIdList ids = client.getComponentModelParameterIDs("comp-core", "");
    const TgiIdList subsystems = client.GetSubsystemInstanceIds("inst-core");
    for (int i = 0; i < 20; ++i)
    {
        client.getComponentInstanceVLNV("sub-a");
        client.getValue("p0");
        client.GetSubsystemInstanceIds("inst-core");
    }
    EXPECT_EQ(ResultText(vlnv), "maker|ipLib|Tamsel|2.1");
    // The three parameters of MainRoadDesign, in design order.
    EXPECT_EQ(ResultText(ids), "p0|p1|p2");
    EXPECT_EQ(ResultText(subsystems), "sub-a|sub-b");
}

TEST(TgiclientGsoapImplTest, SendsListArgumentsAsItemArrays)
{
    TgiTestHost host;
    TgiclientGsoapImpl client(host.Url());
    // Four items are sent as four item elements, with the array type declaring string[4].
    client.getXMLForVLNV({"v", "l", "n", "1.0"});
    // An empty list is still sent as an array of zero items with string[0], and the host records
    // it as "".
    client.getXMLForVLNV({});
    const std::vector<TgiTestCall> calls = host.Calls();
    EXPECT_EQ(calls[1].mArgs, std::vector<std::string>{"v|l|n|1.0"});
    EXPECT_EQ(ChildElementNames(calls[1].msRaw, "vlnvValue"), (std::vector<std::string>{"item", "item", "item", "item"}));
    EXPECT_NE(calls[1].msRaw.find("SOAP-ENC:arrayType=\"xsd:string[4]\""), std::string::npos);
    EXPECT_EQ(calls[2].mArgs, std::vector<std::string>{""});
    EXPECT_EQ(ChildElementNames(calls[2].msRaw, "vlnvValue"), std::vector<std::string>{});
    EXPECT_NE(calls[2].msRaw.find("SOAP-ENC:arrayType=\"xsd:string[0]\""), std::string::npos);
}

// The extension messages: document/literal, one request element in the body.
struct ExtensionCase
{
    // The request element's name without prefix; the checks below expect it under ns4.
    std::string msElement;
    std::vector<std::string> mChildren;
    // Argument texts as the host records them, in the same order as the children.
    std::vector<std::string> mArgs;
    std::function<std::string(Tgiclient&)> mCall;
};

TEST(TgiclientGsoapImplTest, ExtensionRequestsCarryTheirChildrenInOrder)
{
    const ExtensionCase cases[] = {
        {"nrvTGIExtaddFile", {"fileName", "filePath", "fileSet"}, {"CXF", "/work/u_Tamsel.cxf", ""},
         [](Tgiclient& c) { return ResultText(c.addFile("CXF", "/work/u_Tamsel.cxf", "")); }},
        {"nrvTGIExtinvokeGenerator", {"vlnvID", "params"}, {"v:l:n:1.0:", "A;1;B;2;"},
         [](Tgiclient& c) { return c.invokeGenerator({"v", "l", "n", "1.0"}, {{"A", "1"}, {"B", "2"}}).msText; }},
        {"nrvTGIExtinvokeGenerator", {"vlnvID", "params"}, {"::::", ""},
         [](Tgiclient& c) { return c.invokeGenerator(Vlnv(), {}).msText; }},
        {"nrvTGIExtGetPortTiedAttribute", {"port-id"}, {"port7"},
         [](Tgiclient& c) { return c.GetPortTiedAttribute("port7"); }},
        {"nrvTGIExtRenameTopLevelPort", {"port-id", "sName"}, {"port7", "CLK"},
         [](Tgiclient& c) { return ResultText(c.RenameTopLevelPort("port7", "CLK")); }},
        {"nrvTGIExtRemoveTopLevelPort", {"port-id"}, {"port7"},
         [](Tgiclient& c) { return ResultText(c.RemoveTopLevelPort("port7")); }},
        {"nrvTGIExtGetConnAdHocConnectionId", {"port-id"}, {"port7"},
         [](Tgiclient& c) { return c.GetConnAdHocConnectionId("port7"); }},
        {"nrvTGIExtGetInstanceControl", {"component-id", "sControlType"}, {"comp", "lock"},
         [](Tgiclient& c) { return ResultText(c.GetInstanceControl("comp", "lock")); }},
        {"nrvTGIExtSetInstanceControl", {"component-id", "sControlType", "bValue"}, {"comp", "lock", "false"},
         [](Tgiclient& c) { return ResultText(c.SetInstanceControl("comp", "lock", false)); }},
        {"nrvTGIExtSetInstanceControl", {"component-id", "sControlType", "bValue"}, {"comp", "lock", "true"},
         [](Tgiclient& c) { return ResultText(c.SetInstanceControl("comp", "lock", true)); }},
        {"nrvTGIExtGetSubsystemInstanceIds", {"instance-id"}, {"inst"},
         [](Tgiclient& c) { return ResultText(c.GetSubsystemInstanceIds("inst")); }},
        {"nrvTGIExtReconcileInstance", {"instance-id"}, {"inst"},
         [](Tgiclient& c) { return ResultText(c.ReconcileInstance("inst")); }},
    };
    TgiTestHost host;
    TgiclientGsoapImpl client(host.Url());
    for (const ExtensionCase& c : cases)
    {
        SCOPED_TRACE(c.msElement);
        c.mCall(client);
        const TgiTestCall call = host.Calls().back();
        ASSERT_EQ(call.msOperation, c.msElement);
        EXPECT_EQ(call.mArgs, c.mArgs);
        // The body holds exactly one element, the request.
        EXPECT_EQ(ChildElementNames(call.msRaw, "SOAP-ENV:Body"), std::vector<std::string>{"ns4:" + c.msElement});
        EXPECT_EQ(ChildElementNames(call.msRaw, "ns4:" + c.msElement), c.mChildren);
        // Extension requests are document/literal, so no encodingStyle attribute appears anywhere
        // in them.
        EXPECT_EQ(call.msRaw.find("encodingStyle"), std::string::npos);
        EXPECT_NE(call.msRaw.find("SOAPAction: \"\""), std::string::npos);
    }
}

// Extension answers: each operation derives its result from one optional answer text.
struct ExtensionAnswerCase
{
    const char* pOperation;
    // std::nullopt means the host answers with no text at all.
    std::optional<std::string> answer;
    std::function<std::string(Tgiclient&)> mCall;
    std::string msExpected;
};

// The severity number followed by the text, for example severity 2 with "x" gives "2:x".
std::string GeneratorResultText(const TgiGeneratorResult& result)
{
    return std::to_string(result.miSeverity) + ":" + result.msText;
}

TEST(TgiclientGsoapImplTest, ExtensionResultsComeFromTheAnswerText)
{
    const auto invoke = [](Tgiclient& c) { return GeneratorResultText(c.invokeGenerator(Vlnv(), {})); };
    const auto subsystems = [](Tgiclient& c) { return ResultText(c.GetSubsystemInstanceIds("inst")); };
    const auto getControl = [](Tgiclient& c) { return ResultText(c.GetInstanceControl("comp", "lock")); };
    const auto setControl = [](Tgiclient& c) { return ResultText(c.SetInstanceControl("comp", "lock", true)); };
    const auto reconcile = [](Tgiclient& c) { return ResultText(c.ReconcileInstance("inst")); };
    // invokeGenerator gives severity 2 for "Warning: port CLK unused", 3 for "ERROR" and "errors",
    // 1 for "warn", "done" or no answer. The subsystem list splits on ";" and drops empty pieces,
    // so "i1;i2;;i3;" gives i1, i2 and i3. The control and reconcile answers are true only for the
    // exact text "true", never for "TRUE", "1" or "yes".
    const ExtensionAnswerCase cases[] = {
        {"nrvTGIExtinvokeGenerator", "Warning: port CLK unused", invoke, "2:Warning: port CLK unused"},
        {"nrvTGIExtinvokeGenerator", "ERROR", invoke, "3:ERROR"},
        {"nrvTGIExtinvokeGenerator", "errors", invoke, "3:errors"},
        {"nrvTGIExtinvokeGenerator", "warn", invoke, "1:warn"},
        {"nrvTGIExtinvokeGenerator", "done", invoke, "1:done"},
        {"nrvTGIExtinvokeGenerator", std::nullopt, invoke, "1:"},
        {"nrvTGIExtGetSubsystemInstanceIds", "i1;i2;;i3;", subsystems, "i1|i2|i3"},
        {"nrvTGIExtGetSubsystemInstanceIds", ";;", subsystems, ""},
        {"nrvTGIExtGetSubsystemInstanceIds", "", subsystems, ""},
        {"nrvTGIExtGetSubsystemInstanceIds", std::nullopt, subsystems, ""},
        {"nrvTGIExtGetInstanceControl", "true", getControl, "true"},
        {"nrvTGIExtGetInstanceControl", "TRUE", getControl, "false"},
        {"nrvTGIExtGetInstanceControl", "1", getControl, "false"},
        {"nrvTGIExtGetInstanceControl", std::nullopt, getControl, "false"},
        {"nrvTGIExtSetInstanceControl", "true", setControl, "true"},
        {"nrvTGIExtSetInstanceControl", "TRUE", setControl, "false"},
        {"nrvTGIExtReconcileInstance", "true", reconcile, "true"},
        {"nrvTGIExtReconcileInstance", "yes", reconcile, "false"},
        {"nrvTGIExtRenameTopLevelPort", "false", [](Tgiclient& c) { return ResultText(c.RenameTopLevelPort("p", "n")); }, "true"},
        {"nrvTGIExtRemoveTopLevelPort", "false", [](Tgiclient& c) { return ResultText(c.RemoveTopLevelPort("p")); }, "true"},
        {"nrvTGIExtGetPortTiedAttribute", "tied:1", [](Tgiclient& c) { return c.GetPortTiedAttribute("p"); }, "tied:1"},
        {"nrvTGIExtGetPortTiedAttribute", std::nullopt, [](Tgiclient& c) { return c.GetPortTiedAttribute("p"); }, ""},
        {"nrvTGIExtGetConnAdHocConnectionId", "adhoc-3", [](Tgiclient& c) { return c.GetConnAdHocConnectionId("p"); }, "adhoc-3"},
        {"nrvTGIExtGetConnAdHocConnectionId", std::nullopt, [](Tgiclient& c) { return c.GetConnAdHocConnectionId("p"); }, ""},
        {"nrvTGIExtaddFile", "refused", [](Tgiclient& c) { return ResultText(c.addFile("CXF", "f", "")); }, "0"},
    };
    TgiTestHost host;
    TgiclientGsoapImpl client(host.Url());
    for (const ExtensionAnswerCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.pOperation) + " answering " + c.answer.value_or("(nothing)"));
        // One host and client serve every case, so the answer is replaced before each call.
        host.SetExtensionAnswer(c.pOperation, c.answer);
        EXPECT_EQ(c.mCall(client), c.msExpected);
    }
}

TEST(TgiclientGsoapImplTest, WithNothingListeningEveryCallGivesItsNeutralAnswer)
{
    // No server is listening at this URL, so every call fails and returns its neutral value.
    TgiclientGsoapImpl client(ClosedPortUrl());
    EXPECT_EQ(client.getValue("p0"), "");
    EXPECT_FALSE(client.setValue("p0", "1"));
    EXPECT_TRUE(client.getComponentModelParameterIDs("comp", "").IsEmpty());
    // The empty list's Begin() compares equal to nullptr.
    EXPECT_EQ(client.getComponentModelParameterIDs("comp", "").Begin(), nullptr);
    // The neutral values are not all zero: INT_MAX for the width, "little" for endianness and 2
    // for the data type.
    EXPECT_EQ(client.getAddressSpaceWidth("as"), INT_MAX);
    EXPECT_EQ(client.getAddressBlockEndianness("ab"), "little");
    EXPECT_EQ(client.getModelParameterDataType("p0"), 2);
    EXPECT_FALSE(client.getFileIsIncludeFile("f"));
    EXPECT_FALSE(client.getFileLogicalNameDefault("f"));
    EXPECT_FALSE(client.message("1", "hello"));
    EXPECT_EQ(client.addFile("CXF", "f.cxf", ""), 0);
    // The generator result falls back to severity 1 with empty text, the same as when a host gives
    // no answer text.
    EXPECT_EQ(GeneratorResultText(client.invokeGenerator(Vlnv(), {{"A", "1"}})), "1:");
    EXPECT_FALSE(client.RenameTopLevelPort("p", "n"));
    EXPECT_FALSE(client.RemoveTopLevelPort("p"));
    EXPECT_FALSE(client.GetInstanceControl("c", "t"));
    EXPECT_FALSE(client.ReconcileInstance("i"));
    EXPECT_EQ(client.GetPortTiedAttribute("p"), "");
    EXPECT_TRUE(client.GetSubsystemInstanceIds("i").IsEmpty());
}

} // namespace
