// The offline TGI client: the fixed answer of every operation, and the parameter
// operations on the offline host's table.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "tgi/TgiClientTestImpl.h"

namespace
{

// The AnswerText overloads turn each answer type into one comparable string: text in double
// quotes, numbers in decimal and bools as true or false. This lets kFixedAnswers hold every
// operation's answer as a plain string.
std::string AnswerText(const std::string& sText) { return "\"" + sText + "\""; }
std::string AnswerText(int nValue) { return std::to_string(nValue); }
std::string AnswerText(bool bValue) { return bValue ? "true" : "false"; }
// Each item is followed by a comma inside the brackets. An empty list gives "[]" and a one-item
// list {"Id0"} would give "[Id0,]". Only the empty form appears in kFixedAnswers.
std::string AnswerText(const TgiIdList& list)
{
    std::string sText = "[";
    for (const std::string& sItem : TgiIdListToStrings(list))
        sText += sItem + ",";
    return sText + "]";
}
// The numeric severity comes before the quoted text. For example, severity 1 with empty text gives
// "severity 1 \"\"", which is the invokeGenerator entry below.
std::string AnswerText(const TgiGeneratorResult& result)
{
    return "severity " + std::to_string(result.miSeverity) + " " + AnswerText(result.msText);
}

// Every operation of the client by name, called with arguments the client must ignore.
#define TGI_SEND_S(name) std::string("Id0")
// Each of these macros yields one fixed argument value, whatever the operation. The fixed-answer
// test then shows that no answer depends on what was sent.
#define TGI_SEND_N(name) std::string("7")
#define TGI_SEND_B(name) true
#define TGI_SEND_L(name) TgiStringList{"Id0"}
using OfflineCall = std::function<std::string(Tgiclient&)>;
// Builds, on first use, one shared map from each operation name to a lambda that calls it on a
// client and renders its answer with AnswerText. The TGI_OP expansion adds one entry per line of
// TgiOperations.def. The entries after it are written by hand with explicit arguments.
const std::map<std::string, OfflineCall>& AllOperations()
{
    static const std::map<std::string, OfflineCall> operations = {
#define TGI_OP(kind, operation, answer, answerType, args) \
    {#operation, [](Tgiclient& c) { return AnswerText(c.operation(TGI_ARGS_REST(_ TGI_WALK(SEND, args)))); }},
#include "tgi/TgiOperations.def"
#undef TGI_OP
        {"addFile", [](Tgiclient& c) { return AnswerText(c.addFile("CXF", "/w/x.cxf", "")); }},
        {"invokeGenerator", [](Tgiclient& c) { return AnswerText(c.invokeGenerator(Vlnv{"v", "l", "n", "1"}, {{"a", "b"}})); }},
        {"GetPortTiedAttribute", [](Tgiclient& c) { return AnswerText(c.GetPortTiedAttribute("Id0")); }},
        {"RenameTopLevelPort", [](Tgiclient& c) { return AnswerText(c.RenameTopLevelPort("Id0", "p")); }},
        {"RemoveTopLevelPort", [](Tgiclient& c) { return AnswerText(c.RemoveTopLevelPort("Id0")); }},
        {"GetConnAdHocConnectionId", [](Tgiclient& c) { return AnswerText(c.GetConnAdHocConnectionId("Id0")); }},
        {"GetInstanceControl", [](Tgiclient& c) { return AnswerText(c.GetInstanceControl("Id0", "x")); }},
        {"SetInstanceControl", [](Tgiclient& c) { return AnswerText(c.SetInstanceControl("Id0", "x", true)); }},
        {"GetSubsystemInstanceIds", [](Tgiclient& c) { return AnswerText(c.GetSubsystemInstanceIds("Id0")); }},
        {"ReconcileInstance", [](Tgiclient& c) { return AnswerText(c.ReconcileInstance("Id0")); }},
    };
    return operations;
}

// The offline host's answers, by answer.
struct FixedAnswer
{
    // The rendered answer, exactly as AnswerText produces it, e.g. "999" or "[]".
    std::string msAnswer;
    // Names of the operations that must give msAnswer.
    std::vector<std::string> mOperations;
};
// Groups the operations answered outside the table by their answer. The first test requires each
// name to appear once across these groups and kTableOperations, and to be a key of AllOperations.
const std::vector<FixedAnswer> kFixedAnswers = {
    {"\"address\"", {"getAddressSpaceRange"}},
    {"999", {"getAddressSpaceWidth", "getAddressSpaceAddressUnitBits", "getAddressBlockWidth",
             "getMemoryMapAddressUnitBits", "getMemoryMapBitsInLAU", "getWarningCount", "setVendorAttribute",
             "addFile"}},
    {"1", {"getModelParameterDataType"}},
    {"\"\"",
     {"getAddressBlockBaseAddress", "getAddressBlockRange", "getAddressBlockEndianness", "getAddressBlockUsage",
      "getAddressBlockAccess", "getAddressBlockRegisterIDs", "getMemoryMapElementType", "getMemoryRemapStateID",
      "getSubspaceMapMasterID", "getSubspaceMapBaseAddress", "getBusInterfaceMasterAddressSpaceID",
      "getBusInterfaceMasterBaseAddress", "getBusInterfaceSlaveMemoryMapID", "getBridgeMasterID",
      "getRemapAddressValue", "getRemapAddressRemapStateID", "getBusInterfaceMirroredSlaveRange",
      "getBusInterfaceMonitorInterfaceMode", "getBusInterfaceBitSteering", "getComponentInstanceName",
      "getComponentInstanceComponentID", "getComponentElementType", "getDesignID", "getComponentInstanceID",
      "getAdHocConnectionTiedValue", "addComponentInstance", "addInterconnection", "addHierConnection",
      "addAdHocConnection", "addAdHocInternalPortReference", "addAdHocExternalPortReference", "getFileName",
      "getFileLogicalName", "getInterfaceMode", "getVendorExtensions", "getVendorAttribute",
      "getModelParameterUsageType", "getName", "getDescription", "getDisplayName", "getChoiceName",
      "getChoiceEnumerationValue", "getChoiceEnumerationText", "getChoiceEnumerationHelp", "getXMLForVLNV",
      "getGeneratorContextComponentInstanceID", "getErrorMessage", "getPortStyle", "getPortDirection",
      "getPortMaxAllowedConnections", "getPortMinAllowedConnections", "getRemapStatePortPortIndex",
      "getRemapStatePortPortValue", "getViewLanguage", "GetPortTiedAttribute", "GetConnAdHocConnectionId"}},
    {"false",
     {"getAddressBlockVolatility", "getBridgeIsOpaque", "getBusInterfaceConnectionRequired",
      "removeComponentInstance", "replaceComponentInstance", "removeInterconnection", "removeHierConnection",
      "removeAdHocInternalPortReference", "removeAdHocExternalPortReference", "getFileIsIncludeFile",
      "getFileLogicalNameDefault", "message", "setVendorExtensions", "RenameTopLevelPort", "RemoveTopLevelPort",
      "GetInstanceControl", "SetInstanceControl", "ReconcileInstance"}},
    {"[]",
     {"getMemoryMapElementIDs", "getMemoryMapRemapElementIDs", "getBusInterfaceSlaveBridgeIDs",
      "getBusInterfaceMirroredSlaveRemapAddressIDs", "getComponentInstanceVLNV",
      "getComponentInstanceConfigurableElementIDs", "getComponentVLNV", "getChannelBusInterfaceIDs",
      "getComponentAddressSpaceIDs", "getComponentRemapStateIDs", "getComponentBusInterfaceIDs",
      "getComponentChannelIDs", "getComponentPortIDs", "getComponentGeneratorIDs", "getComponentChoiceIDs",
      "getComponentFileSetIDs", "getComponentCpuIDs", "getCpuAddressSpaceIDs", "getComponentOtherClockDriverIDs",
      "getComponentMemoryMapIDs", "getDesignVLNV", "getDesignComponentInstanceIDs", "getDesignInterconnectionIDs",
      "getInterconnectionActiveInterfaces", "getDesignInterconnectionAbstractorInstanceIDs",
      "getDesignMonitorInterconnectionIDs", "getMonitorInterconnectionInterfaces", "getDesignAdHocConnectionIDs",
      "getAdHocConnectionInternalPortReferenceIDs", "getAdHocConnectionInternalPortReferenceDetails",
      "getAdHocConnectionExternalPortReferenceIDs", "getAdHocConnectionExternalPortDetails",
      "getDesignHierConnectionIDs", "getHierConnectionDetails", "getFileSetFileIDs", "getFileType",
      "getParameterIDs", "getChoiceEnumerationIDs", "getConfigurableElementDetails", "getRemapStatePortIDs",
      "getViewEnvIdentifiers", "getViewFileSetIDs", "GetSubsystemInstanceIds"}},
    {"severity 1 \"\"", {"invokeGenerator"}},
};
// Answered from the offline host's table.
const std::vector<std::string> kTableOperations = {"getComponentModelParameterIDs", "getValue", "getValueAttribute",
                                                   "setValue"};

// Rows as the pages would give them: name, value.
using Rows = std::vector<std::pair<wxString, wxString>>;
// The rows InitialiseFromPages feeds into the table. SetUp resets them to three rows before each
// test, and tests change them to alter what the next initialisation installs.
Rows gPageRows;
// Lets a test tell whether the client ran the initialiser on its own or only when the test called
// it.
int gnInitialiserRuns = 0;

// mbStoreInVariables is set to false once, before any row is exchanged.
void FillRows(ShuttleStrings& shuttle, const Rows& rows)
{
    shuttle.mbStoreInVariables = false;
    for (const auto& row : rows)
    {
        // The value must be placed in mValueString before Exchange, which is given only the row's
        // name.
        shuttle.mValueString = row.second;
        shuttle.Exchange(row.first);
    }
}

// What the host actions install: the pages' values into the offline table.
void InitialiseFromPages()
{
    // Counted before any work, so a run that installs no rows still counts.
    ++gnInitialiserRuns;
    ShuttleTgi shuttle;
    FillRows(shuttle, gPageRows);
    // Must come after FillRows, so the install sees every exchanged row.
    shuttle.InitialiseTgiData();
}

class OfflineClientTest : public ::testing::Test
{
protected:
    // Clears the parameter ids and installs an empty table through a shuttle that exchanged
    // nothing, so no test sees rows left by another. The rows and counter are reset before
    // InitialiseFromPages becomes the initialiser. The previous initialiser is kept for TearDown.
    void SetUp() override
    {
        gTestParameterIds.Free();
        ShuttleTgi().InitialiseTgiData();
        gPageRows = {{"APB_DWIDTH", "16"}, {"FAMILY", "KESTA4"}, {"TMSCODE", "HALT"}};
        gnInitialiserRuns = 0;
        mPrevious = SetTgiDataInitialiser(InitialiseFromPages);
    }
    // Restores the earlier initialiser, then empties the ids and the table again, so tests outside
    // this fixture start from an empty table.
    void TearDown() override
    {
        SetTgiDataInitialiser(mPrevious);
        gTestParameterIds.Free();
        ShuttleTgi().InitialiseTgiData();
    }

    // Asks with empty arguments and converts the returned list to strings for comparison.
    std::vector<std::string> Ids() { return TgiIdListToStrings(mpClient->getComponentModelParameterIDs("", "")); }

    std::unique_ptr<Tgiclient> mpClient{CreateTgiClientTestImpl("http://ignored")};
    TgiDataInitialiser mPrevious = nullptr;
};

TEST_F(OfflineClientTest, EveryOperationOutsideTheTableGivesItsFixedAnswer)
{
    // Counts, per name, how often it is listed in kFixedAnswers or kTableOperations.
    std::map<std::string, int> listed;
    for (const FixedAnswer& group : kFixedAnswers)
        for (const std::string& sOperation : group.mOperations)
        {
            ++listed[sOperation];
            const auto call = AllOperations().find(sOperation);
            // Stops this test before `call` is dereferenced when a listed name is not an operation
            // of the client.
            ASSERT_NE(AllOperations().end(), call) << sOperation;
            EXPECT_EQ(group.msAnswer, call->second(*mpClient)) << sOperation;
        }
    // Table operations are only counted here, since their answers depend on the table's rows.
    for (const std::string& sOperation : kTableOperations)
        ++listed[sOperation];
    // Every operation of the client has exactly one answer above.
    for (const auto& operation : AllOperations())
        EXPECT_EQ(1, listed[operation.first]) << operation.first;
    // The loop above inserts a zero for any operation not listed. So the sizes differ only when a
    // listed name is not an operation, such as a misspelt table operation.
    EXPECT_EQ(AllOperations().size(), listed.size());
}

TEST(OfflineClientNumber, IsTheFixedTestNumber)
{
    EXPECT_EQ(1234, TgiTestNumber());
}

TEST_F(OfflineClientTest, FirstIdRequestTakesThePagesValuesAndNamesTheRowsInOrder)
{
    // The first id request runs the initialiser once. It names the three page rows Id0, Id1 and
    // Id2 in page order.
    EXPECT_EQ((std::vector<std::string>{"Id0", "Id1", "Id2"}), Ids());
    EXPECT_EQ(1, gnInitialiserRuns);
    struct Case
    {
        std::string msId, msName, msValue;
    };
    // Past the last row (Id3), a different case (id0), an extra digit (Id00) and the empty id all
    // give an empty value and name. A known row gives its name for any attribute asked.
    for (const Case& c : {Case{"Id0", "APB_DWIDTH", "16"}, Case{"Id1", "FAMILY", "KESTA4"},
                          Case{"Id2", "TMSCODE", "HALT"}, Case{"Id3", "", ""}, Case{"id0", "", ""},
                          Case{"Id00", "", ""}, Case{"", "", ""}})
    {
        EXPECT_EQ(c.msValue, mpClient->getValue(c.msId)) << c.msId;
        EXPECT_EQ(c.msName, mpClient->getValueAttribute(c.msId, "spirit:name")) << c.msId;
        EXPECT_EQ(c.msName, mpClient->getValueAttribute(c.msId, "spirit:other")) << c.msId;
    }
}

TEST_F(OfflineClientTest, TheIdListIsFixedByTheFirstRequestWhileValuesStayLive)
{
    // The list is taken with the three SetUp rows.
    const std::vector<std::string> first = Ids();
    gPageRows.push_back({"DEBUG", "1"});
    InitialiseFromPages(); // "Do: Initialise Tgi" later: more rows, new values
    // The table now has four rows, yet the list still holds three ids.
    EXPECT_EQ(first, Ids());
    EXPECT_EQ(2, gnInitialiserRuns); // the second request did not run it again
    // The fourth row's value is readable by id even though the list does not name it.
    EXPECT_EQ("1", mpClient->getValue("Id3"));
}

TEST_F(OfflineClientTest, AnIdListOfNoEntriesIsKeptToo)
{
    gPageRows.clear();
    // The first request finds no rows, so the kept list is empty.
    EXPECT_TRUE(Ids().empty());
    gPageRows = {{"APB_DWIDTH", "8"}};
    InitialiseFromPages();
    // The later one-row initialisation fills the table but leaves the empty list in place. Id0
    // still reads "8".
    EXPECT_TRUE(Ids().empty());
    EXPECT_EQ("8", mpClient->getValue("Id0"));
}

TEST_F(OfflineClientTest, WithoutAnInitialiserTheTableKeepsItsRows)
{
    // Fills the table once while the initialiser is still set. The rows are then cleared and the
    // initialiser removed, so only rows already in the table can answer.
    InitialiseFromPages();
    SetTgiDataInitialiser(nullptr);
    gPageRows.clear();
    EXPECT_EQ((std::vector<std::string>{"Id0", "Id1", "Id2"}), Ids());
    EXPECT_EQ("KESTA4", mpClient->getValue("Id1"));
}

TEST_F(OfflineClientTest, SetValueChangesAKnownRowOnly)
{
    // Called only to make the first request, which fills the table.
    Ids();
    EXPECT_TRUE(mpClient->setValue("Id0", "32"));
    EXPECT_EQ("32", mpClient->getValue("Id0"));
    // The change goes through to the table's value at the row's index.
    EXPECT_EQ("32", gTgiDataTable.mValues[0]);
    // Id3 is past the rows and ID1 differs from Id1 in case. Both are refused and change nothing,
    // as the full value check below shows.
    EXPECT_FALSE(mpClient->setValue("Id3", "8"));
    EXPECT_FALSE(mpClient->setValue("ID1", "8"));
    EXPECT_EQ((std::vector<wxString>{"32", "KESTA4", "HALT"}),
              std::vector<wxString>(gTgiDataTable.mValues.begin(), gTgiDataTable.mValues.end()));
    EXPECT_EQ(3u, gTgiDataTable.mNames.size());
}

TEST_F(OfflineClientTest, SingleByteTextCrossesTheTableUnchanged)
{
    // The page text is built from UTF-8. getValue must give it back with one byte per character.
    gPageRows = {{"TMSCODE", wxString::FromUTF8("caf\xc3\xa9 \xc3\xbf")}};
    Ids();
    EXPECT_EQ("caf\xe9 \xff", mpClient->getValue("Id0"));
    // The other way round: single-byte text from setValue must be stored as the wxString built
    // from the matching UTF-8.
    EXPECT_TRUE(mpClient->setValue("Id0", "na\xefve"));
    EXPECT_EQ(wxString::FromUTF8("na\xc3\xafve"), gTgiDataTable.mValues[0]);
}

TEST_F(OfflineClientTest, IdListsOutliveTheClient)
{
    // The list is taken while the client exists. It must still read Id0 to Id2 after the client is
    // destroyed, so its strings cannot live only in the client.
    const TgiIdList list = mpClient->getComponentModelParameterIDs("", "");
    mpClient.reset();
    EXPECT_EQ((std::vector<std::string>{"Id0", "Id1", "Id2"}), TgiIdListToStrings(list));
}

TEST(TgiStringArrayTest, NoArrayAndAnEmptyArrayAreTwoStates)
{
    // A new array has no array at all: its list is empty and begins at a null pointer.
    TgiStringArray array;
    EXPECT_FALSE(array.HasArray());
    EXPECT_TRUE(array.List().IsEmpty());
    EXPECT_EQ(nullptr, array.List().Begin());
    // Assigning an empty set makes an array exist with no items. This state differs from having no
    // array.
    array.Assign({});
    EXPECT_TRUE(array.HasArray());
    EXPECT_TRUE(array.List().IsEmpty());
    array.Assign({"a", "b"});
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), TgiIdListToStrings(array.List()));
    // Free returns to the no-array state, not to an empty array.
    array.Free();
    EXPECT_FALSE(array.HasArray());
    EXPECT_TRUE(array.List().IsEmpty());
}

TEST(TgiIdListTest, EmptyListsYieldNothing)
{
    EXPECT_TRUE(TgiIdListToStrings(MakeEmptyTgiIdList()).empty());
    // Two separately made empty lists compare equal at Begin and End.
    EXPECT_EQ(MakeEmptyTgiIdList().Begin(), MakeEmptyTgiIdList().End());
    std::string items[] = {"x", "y", "z"};
    std::string* pointers[] = {&items[0], &items[1], &items[2]};
    // A list over an array of string pointers and a count reads the pointed-to strings in order.
    EXPECT_EQ((std::vector<std::string>{"x", "y", "z"}), TgiIdListToStrings(TgiIdList(pointers, 3)));
    // A count of 0 yields nothing even though the pointers are valid.
    EXPECT_TRUE(TgiIdListToStrings(TgiIdList(pointers, 0)).empty());
}

} // namespace
