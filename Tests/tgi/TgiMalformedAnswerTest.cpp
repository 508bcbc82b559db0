// Answers that a well-behaved server would not give: the client keeps to its neutral
// values and never hands out an item it cannot read. The host answers init first.
#include <climits>
#include <functional>

#include <gtest/gtest.h>

#include "RawHttpResponder.h"
#include "tgi/TgiclientGsoapImpl.h"

namespace
{

// Renders a list as its item count, a colon, then each item in brackets, so one string comparison
// checks both count and items: items p0 and p1 give "2:[p0][p1]", an empty list gives "0:". Each
// element is dereferenced twice to reach its text.
std::string ListText(const TgiIdList& list)
{
    std::string sText = std::to_string(list.End() - list.Begin()) + ":";
    for (auto p = list.Begin(); p != list.End(); ++p)
        sText += "[" + **p + "]";
    return sText;
}

// Wraps sChildren in the call's SOAP-encoded ns2 response element, named after the operation plus
// "Response", and passes it to RawHttpResponder::SoapResponse, so each case writes only the
// answer's children.
std::string Rpc(const std::string& sOperation, const std::string& sChildren)
{
    return RawHttpResponder::SoapResponse("<ns2:" + sOperation + "Response SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">" +
                                          sChildren + "</ns2:" + sOperation + "Response>");
}

// The announced size is given apart from the items, so a case can announce three items and send
// only one.
std::string IdArray(const std::string& sSize, const std::string& sItems)
{
    return "<parameterIDs xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"xsd:string[" + sSize + "]\">" + sItems +
           "</parameterIDs>";
}

// A SOAP fault with the string "no such element"; the init-refusal test expects that string inside
// the client's failure message.
const std::string kFault = RawHttpResponder::SoapResponse(
    "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>no such element</faultstring></SOAP-ENV:Fault>");
// A bare HTTP 500 status with an empty body and no SOAP content at all.
const std::string kHttp500 = "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// One row of the table: a test name, the raw answer the host gives to the call after init, the
// call with its result turned into text, and the text expected.
struct MalformedCase
{
    const char* pWhat;
    std::string msResponse;
    std::function<std::string(Tgiclient&)> mCall;
    std::string msExpected;
    bool mbLost = false; // the answer cannot be read: the host is lost and hears no end
};

// Lets GoogleTest print a case by its name alone, instead of trying to print the raw answer and
// the std::function.
void PrintTo(const MalformedCase& c, std::ostream* pOut)
{
    *pOut << c.pWhat;
}

// Each call makes one client request and turns its result into text (booleans as "true" or
// "false", numbers through std::to_string, lists through ListText), so every case compares
// strings.
const auto kEndianness = [](Tgiclient& c) { return c.getAddressBlockEndianness("ab"); };
const auto kWidth = [](Tgiclient& c) { return std::to_string(c.getAddressSpaceWidth("as")); };
const auto kValue = [](Tgiclient& c) { return c.getValue("p0"); };
const auto kVolatility = [](Tgiclient& c) { return std::string(c.getAddressBlockVolatility("ab") ? "true" : "false"); };
const auto kIds = [](Tgiclient& c) { return ListText(c.getComponentModelParameterIDs("comp", "")); };
const auto kDataType = [](Tgiclient& c) { return std::to_string(c.getModelParameterDataType("p0")); };
const auto kControl = [](Tgiclient& c) { return std::string(c.GetInstanceControl("c", "t") ? "true" : "false"); };
const auto kRename = [](Tgiclient& c) { return std::string(c.RenameTopLevelPort("p", "n") ? "true" : "false"); };
const auto kSubsystems = [](Tgiclient& c) { return ListText(c.GetSubsystemInstanceIds("i")); };
const auto kInstanceId = [](Tgiclient& c) { return c.getComponentInstanceID("d", "i"); };
const auto kInstanceVlnv = [](Tgiclient& c) { return ListText(c.getComponentInstanceVLNV("i")); };
const auto kComponentId = [](Tgiclient& c) { return c.getComponentInstanceComponentID("i"); };
const auto kNameAttribute = [](Tgiclient& c) { return c.getValueAttribute("p0", "spirit:name"); };
const auto kSetValue = [](Tgiclient& c) { return std::string(c.setValue("p0", "1") ? "true" : "false"); };
const auto kInstanceName = [](Tgiclient& c) { return c.getComponentInstanceName("i"); };

class TgiMalformedAnswerTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(TgiMalformedAnswerTest, GivesTheNeutralOrReadableAnswer)
{
    // Two answers are queued, init's and then the case's, so the call under test meets the case's
    // answer.
    RawHttpResponder responder({{Rpc("init", "<status>true</status>")}, {GetParam().msResponse}});
    std::string sResult;
    {
        // The client lives in its own scope so that its destructor, and any end request it makes,
        // has run before the requests are counted.
        TgiclientGsoapImpl client(responder.Url());
        sResult = GetParam().mCall(client);
    }
    EXPECT_EQ(sResult, GetParam().msExpected);
    // A lost host gets no end request, so only init and the call reach the responder.
    EXPECT_EQ(responder.Requests().size(), GetParam().mbLost ? 2u : 3u); // init, the call, end
}

// The table pins the neutral values: a missing or empty integer gives INT_MAX, an unreadable
// string "", a list "0:". "TRUE" is not read as true for volatility and loses the host, while the
// instance-control call answers false and keeps it. The data type is 2 both for a value of 7 and
// for a fault. A SOAP fault keeps the host; an HTTP 500 or a non-XML body loses it. Rename reports
// true once answered, whatever pRetStatus says, and subsystem ids skip empty parts: "i1;i2;;i3;"
// gives three.
INSTANTIATE_TEST_SUITE_P(Answers, TgiMalformedAnswerTest, testing::Values(
    // The main road's answers, written by hand: each is read from its own answer element.
    MalformedCase{"instance id", Rpc("getComponentInstanceID", "<componentInstanceID>inst</componentInstanceID>"), kInstanceId, "inst"},
    MalformedCase{"instance vlnv", Rpc("getComponentInstanceVLNV", "<vlnvValue xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"xsd:string[4]\"><item>v</item><item>l</item><item>n</item><item>1.0</item></vlnvValue>"), kInstanceVlnv, "4:[v][l][n][1.0]"},
    MalformedCase{"component id", Rpc("getComponentInstanceComponentID", "<componentID>comp</componentID>"), kComponentId, "comp"},
    MalformedCase{"name attribute", Rpc("getValueAttribute", "<value>APB_DWIDTH</value>"), kNameAttribute, "APB_DWIDTH"},
    MalformedCase{"value", Rpc("getValue", "<value>32</value>"), kValue, "32"},
    MalformedCase{"value elsewhere", Rpc("getValue", "<name>32</name>"), kValue, "", true},
    MalformedCase{"set value", Rpc("setValue", "<status>true</status>"), kSetValue, "true"},
    MalformedCase{"set value refused", Rpc("setValue", "<status>false</status>"), kSetValue, "false"},
    MalformedCase{"instance name", Rpc("getComponentInstanceName", "<value>AnalogIf</value>"), kInstanceName, "AnalogIf"},
    MalformedCase{"endianness", Rpc("getAddressBlockEndianness", "<value>big</value>"), kEndianness, "big"},
    MalformedCase{"missing answer element", Rpc("getAddressBlockEndianness", ""), kEndianness, "", true},
    MalformedCase{"integer", Rpc("getAddressSpaceWidth", "<width>16</width>"), kWidth, "16"},
    MalformedCase{"empty integer", Rpc("getAddressSpaceWidth", "<width></width>"), kWidth, std::to_string(INT_MAX)},
    MalformedCase{"missing integer", Rpc("getAddressSpaceWidth", ""), kWidth, std::to_string(INT_MAX), true},
    MalformedCase{"data type", Rpc("getModelParameterDataType", "<value>7</value>"), kDataType, "2"},
    MalformedCase{"data type fault", kFault, kDataType, "2"},
    MalformedCase{"boolean true", Rpc("getAddressBlockVolatility", "<value>true</value>"), kVolatility, "true"},
    MalformedCase{"boolean TRUE", Rpc("getAddressBlockVolatility", "<value>TRUE</value>"), kVolatility, "false", true},
    MalformedCase{"SOAP fault", kFault, kValue, ""},
    MalformedCase{"HTTP 500", kHttp500, kValue, "", true},
    MalformedCase{"not XML", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello", kValue, "", true},
    MalformedCase{"ids", Rpc("getComponentModelParameterIDs", IdArray("2", "<item>p0</item><item>p1</item>")), kIds, "2:[p0][p1]"},
    MalformedCase{"zero-item array", Rpc("getComponentModelParameterIDs", IdArray("0", "")), kIds, "0:"},
    MalformedCase{"missing array", Rpc("getComponentModelParameterIDs", ""), kIds, "0:", true},
    MalformedCase{"nil item", Rpc("getComponentModelParameterIDs", IdArray("3", "<item>p0</item><item xsi:nil=\"true\"/><item>p2</item>")), kIds, "3:[p0][][p2]"},
    MalformedCase{"array announced longer", Rpc("getComponentModelParameterIDs", IdArray("3", "<item>p0</item>")), kIds, "0:", true},
    MalformedCase{"trailing nil item", Rpc("getComponentModelParameterIDs", IdArray("2", "<item>p0</item><item xsi:nil=\"true\"/>")), kIds, "2:[p0][]"},
    MalformedCase{"ids fault", kFault, kIds, "0:"},
    MalformedCase{"control TRUE", RawHttpResponder::SoapResponse("<ns4:nrvTGIExtGetInstanceControlResponse><pReturnValue>TRUE</pReturnValue></ns4:nrvTGIExtGetInstanceControlResponse>"), kControl, "false"},
    MalformedCase{"control true", RawHttpResponder::SoapResponse("<ns4:nrvTGIExtGetInstanceControlResponse><pReturnValue>true</pReturnValue></ns4:nrvTGIExtGetInstanceControlResponse>"), kControl, "true"},
    MalformedCase{"control missing", RawHttpResponder::SoapResponse("<ns4:nrvTGIExtGetInstanceControlResponse/>"), kControl, "false"},
    MalformedCase{"rename answered", RawHttpResponder::SoapResponse("<ns4:nrvTGIExtRenameTopLevelPortResponse><pRetStatus>false</pRetStatus></ns4:nrvTGIExtRenameTopLevelPortResponse>"), kRename, "true"},
    MalformedCase{"rename fault", kFault, kRename, "false"},
    MalformedCase{"rename HTTP 500", kHttp500, kRename, "false", true},
    MalformedCase{"subsystems", RawHttpResponder::SoapResponse("<ns4:nrvTGIExtGetSubsystemInstanceIdsResponse><pReturnValue>i1;i2;;i3;</pReturnValue></ns4:nrvTGIExtGetSubsystemInstanceIdsResponse>"), kSubsystems, "3:[i1][i2][i3]"},
    MalformedCase{"subsystems fault", kFault, kSubsystems, "0:"}),
    [](const testing::TestParamInfo<MalformedCase>& info) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes '_': "boolean TRUE" gives "boolean_TRUE". The unsigned char cast keeps negative
        // char values away from isalnum.
        std::string sName = info.param.pWhat;
        for (char& c : sName)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return sName;
    });

// A host that refuses init refuses the session: it is asked nothing more, end included, and
// the line names init with the host's own words.
TEST(TgiMalformedAnswerTest, AnInitRefusedWithAFaultEndsTheSessionThere)
{
    // The fault answers init itself; this responder is given one answer rather than a list.
    RawHttpResponder responder(kFault);
    {
        TgiclientGsoapImpl client(responder.Url());
        // The message quotes the URL and ends with the fault string and a full stop.
        EXPECT_EQ(client.HostFailure(), "The TGI host \"" + responder.Url() + "\" refused init: no such element.");
        EXPECT_TRUE(client.IsHostLost());
        // After the refusal, calls return "" and false without any request, as the single request
        // counted below shows; End sends nothing either.
        EXPECT_EQ(client.getValue("p0"), "");
        EXPECT_FALSE(client.setValue("p0", "1"));
        client.End();
    }
    const std::vector<std::string> requests = responder.Requests();
    // ASSERT, so that requests[0] is never read from an empty vector.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].find("<ns2:init"), std::string::npos);
}

} // namespace
