// The TGI parameter shuttle and the connection: which client Connect makes, what goes to
// a real TGI host on the loopback when parameters are read and written back, the offline
// road, and hosts that do not answer.
#include <chrono>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "RawHttpResponder.h"
#include "TgiTestHost.h"
#include "framework/CommandLineStore.h"
#include "framework/ModuleStep.h"
#include "tgi/ShuttleTgi.h"
#include "tgi/TgiClientTestImpl.h"
#include "tgi/TgiclientGsoapImpl.h"

namespace
{

using Options = std::map<wxString, wxString>;
// Wraps a fixed option map as the lookup that Connect takes. The map is captured by value, so the
// lambda stays valid after the caller's map is gone. An absent key reads as an empty wxString, so
// a missing "url" and an empty one look the same to whoever asks.
TgiOptionLookup Lookup(Options options)
{
    return [options](const wxString& key) {
        const auto found = options.find(key);
        return found == options.end() ? wxString() : found->second;
    };
}

using Rows = std::vector<std::vector<wxString>>; // name, value, id
// Zips the shuttle's three parallel vectors into rows of name, value and id. It walks by the
// length of mNames and indexes the other two with it, so it relies on mValues and mHostIds being
// at least as long.
Rows RowsOf(const ShuttleStrings& shuttle)
{
    Rows rows;
    for (size_t i = 0; i < shuttle.mNames.size(); ++i)
        rows.push_back({shuttle.mNames[i], shuttle.mValues[i], shuttle.mHostIds[i]});
    return rows;
}

// Fills a shuttle the way a page exchange does: with mbStoreInVariables false, each Exchange
// appends one row. The rows keep their order and any duplicates. Because mHostId is "-1", every
// collected row carries "-1" as its id, which ReadParametersAppendsAndKeepsDuplicates checks.
void Collect(ShuttleStrings& shuttle, const std::vector<std::pair<wxString, wxString>>& rows)
{
    shuttle.mbStoreInVariables = false;
    shuttle.mHostId = "-1";
    for (const auto& row : rows)
    {
        shuttle.mValueString = row.second;
        shuttle.Exchange(row.first);
    }
}

std::vector<std::string> Args(const TgiTestCall& call) { return call.mArgs; }

// The design served by the host tests: three parameters in this order. The tests expect the host
// to give them the ids p0, p1 and p2 in the same order.
TgiTestDesign Design()
{
    TgiTestDesign design;
    design.msDesignId = "TopDesign";
    design.msInstanceName = "tamsel_0";
    design.mParameters = {{"APB_DWIDTH", "32"}, {"TMSCODE", "LOOP: JUMP LOOP"}, {"FAMILY", "KESTA4"}};
    return design;
}

Options HostOptions(const TgiTestHost& host)
{
    return {{"url", host.Url()}, {"DesignName", "TopDesign"}, {"InstanceName", "tamsel_0"}};
}

class ShuttleTgiTest : public ::testing::Test
{
protected:
    // Each test starts with no client, freed test parameter ids and an empty offline table, since
    // InitialiseTgiData on an empty shuttle clears it. The installed data initialiser is swapped
    // for none, and the previous one is kept so TearDown can put it back.
    void SetUp() override
    {
        DeleteTgiClient();
        gTestParameterIds.Free();
        ShuttleTgi().InitialiseTgiData();
        mPrevious = SetTgiDataInitialiser(nullptr);
    }
    // Undoes SetUp, so a client, initialiser or table rows left by one test cannot reach the next.
    void TearDown() override
    {
        DeleteTgiClient();
        SetTgiDataInitialiser(mPrevious);
        gTestParameterIds.Free();
        ShuttleTgi().InitialiseTgiData();
    }
    TgiDataInitialiser mPrevious = nullptr;
};

// Each case deletes the client first, because a second Connect keeps any existing client (see
// ASecondConnectChangesNothing). A non-empty url gives the SOAP client with the names as given, or
// empty names when none are given. A missing or empty url gives the offline client, whose names
// are MyDesign and MyInstance whatever the options say.
TEST_F(ShuttleTgiTest, ConnectMakesTheSoapClientForAUrlAndTheOfflineClientOtherwise)
{
    TgiTestHost host;
    struct Case
    {
        const char* pTitle;
        Options options;
        bool bSoap;
        std::string sDesign, sInstance;
    };
    const Case cases[] = {
        {"host", HostOptions(host), true, "TopDesign", "tamsel_0"},
        {"host without names", {{"url", host.Url()}}, true, "", ""},
        {"no url", {{"DesignName", "TopDesign"}, {"InstanceName", "tamsel_0"}}, false, "MyDesign", "MyInstance"},
        {"empty url", {{"url", ""}, {"DesignName", "TopDesign"}}, false, "MyDesign", "MyInstance"},
    };
    for (const Case& c : cases)
    {
        DeleteTgiClient();
        ShuttleTgi::Connect(Lookup(c.options));
        ASSERT_NE(nullptr, gpTgiClient) << c.pTitle;
        // Both casts are checked, so each case must produce exactly one of the two client types,
        // not merely fail to be the other.
        EXPECT_EQ(c.bSoap, dynamic_cast<TgiclientGsoapImpl*>(gpTgiClient) != nullptr) << c.pTitle;
        EXPECT_EQ(!c.bSoap, dynamic_cast<TgiClientTestImpl*>(gpTgiClient) != nullptr) << c.pTitle;
        // The offline client's url is only required to differ from the host's; its value is not
        // pinned.
        EXPECT_EQ(c.sDesign, gsTgiDesignName) << c.pTitle;
        EXPECT_EQ(c.sInstance, gsTgiInstanceName) << c.pTitle;
        if (c.bSoap)
            EXPECT_EQ(host.Url(), gsTgiUrl) << c.pTitle;
        else
            EXPECT_NE(host.Url(), gsTgiUrl) << c.pTitle;
    }
    // Only the two SOAP cases reach the host, so the host sees two init and end pairs, each ended
    // by the DeleteTgiClient that follows it.
    DeleteTgiClient();
    // Two SOAP clients: each said hello once and goodbye once; the offline ones said nothing.
    EXPECT_EQ((std::vector<std::string>{"init", "end", "init", "end"}), host.Operations());
}

// "-url" followed by another option leaves the url empty, but HasHostUrl still holds. ReadHostVlnv
// therefore makes a SOAP client rather than the offline one, and its failure text names the empty
// address. VLNV_N is expected to read the first argument, "Tamsel".
TEST_F(ShuttleTgiTest, AHostNamedWithoutAUrlCannotBeReached)
{
    // "-url" without a value on the command line: a host, not the offline client.
    CommandLineStore store;
    const wxString args[] = {"Tamsel", "-url", "-DesignName", "TopDesign"};
    store.Parse(wxArrayString(4, args));
    ASSERT_TRUE(store.HasHostUrl());
    store.ReadHostVlnv();
    ASSERT_NE(nullptr, dynamic_cast<TgiclientGsoapImpl*>(gpTgiClient));
    EXPECT_EQ("", gsTgiUrl);
    EXPECT_EQ("Cannot reach the TGI host \"\": -url must be an http://host[:port]/ address (it has no value).",
              TgiHostFailure());
    EXPECT_EQ("Tamsel", store.Param("VLNV_N"));
}

// The second Connect passes options that would make an offline client for another design, and
// neither replaces the first client. The no-argument Connect must not read the command line
// either. The host sees one init only. The second DeleteTgiClient finds a null client and must
// send no second end.
TEST_F(ShuttleTgiTest, ASecondConnectChangesNothing)
{
    TgiTestHost host;
    ShuttleTgi::Connect(Lookup(HostOptions(host)));
    Tgiclient* const pFirst = gpTgiClient;
    ShuttleTgi::Connect(Lookup({{"url", ""}, {"DesignName", "Other"}}));
    ShuttleTgi::Connect(); // the command line is not consulted once a client exists
    EXPECT_EQ(pFirst, gpTgiClient);
    EXPECT_EQ("TopDesign", gsTgiDesignName);
    EXPECT_EQ(std::vector<std::string>{"init"}, host.Operations());

    DeleteTgiClient();
    EXPECT_EQ(nullptr, gpTgiClient);
    DeleteTgiClient(); // nothing left to delete
    EXPECT_EQ((std::vector<std::string>{"init", "end"}), host.Operations());
}

// The expected calls trace the path from the design and instance names to the instance id, its
// component id and the model parameter ids. Then, for each id, the name is asked before the value.
// So the rows come out in the host's order, each tagged with its host id.
TEST_F(ShuttleTgiTest, ReadFromTgiWalksTheInstancesParametersInTheHostsOrder)
{
    TgiTestHost host(Design());
    ShuttleTgi::Connect(Lookup(HostOptions(host)));
    ShuttleTgi shuttle;
    shuttle.ReadFromTgi();
    EXPECT_EQ((Rows{{"APB_DWIDTH", "32", "p0"}, {"TMSCODE", "LOOP: JUMP LOOP", "p1"}, {"FAMILY", "KESTA4", "p2"}}),
              RowsOf(shuttle));

    const std::vector<TgiTestCall> calls = host.Calls();
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"init", {}},
        {"getComponentInstanceID", {"TopDesign", "tamsel_0"}},
        {"getComponentInstanceComponentID", {"inst-core"}},
        {"getComponentModelParameterIDs", {"comp-core", ""}},
        {"getValueAttribute", {"p0", "spirit:name"}},
        {"getValue", {"p0"}},
        {"getValueAttribute", {"p1", "spirit:name"}},
        {"getValue", {"p1"}},
        {"getValueAttribute", {"p2", "spirit:name"}},
        {"getValue", {"p2"}},
    };
    // Sizes are compared fatally first, so the indexed loop cannot read past either vector.
    ASSERT_EQ(expected.size(), calls.size());
    for (size_t i = 1; i < calls.size(); ++i) // the init message's arguments are the client's own business
    {
        EXPECT_EQ(expected[i].first, calls[i].msOperation) << i;
        EXPECT_EQ(expected[i].second, Args(calls[i])) << i;
    }
}

// One collected row plus two reads of the three host parameters gives 1 + 3 + 3 = 7 rows. Reading
// twice appends rather than replaces, so rows 1 to 3 repeat as rows 4 to 6. When storing, Exchange
// takes the first APB_DWIDTH row, the collected "8", not the host's "32".
TEST_F(ShuttleTgiTest, ReadParametersAppendsAndKeepsDuplicates)
{
    TgiTestHost host(Design());
    ShuttleTgi::Connect(Lookup(HostOptions(host)));
    ShuttleTgi shuttle;
    Collect(shuttle, {{"APB_DWIDTH", "8"}});
    shuttle.ReadParameters("comp-core");
    shuttle.ReadParameters("comp-core");
    const Rows rows = RowsOf(shuttle);
    ASSERT_EQ(7u, rows.size());
    EXPECT_EQ((std::vector<wxString>{"APB_DWIDTH", "8", "-1"}), rows[0]);
    EXPECT_EQ(rows[1], rows[4]);
    EXPECT_EQ(rows[3], rows[6]);
    // Storing takes the first row of a name.
    shuttle.mbStoreInVariables = true;
    ASSERT_TRUE(shuttle.Exchange("APB_DWIDTH"));
    EXPECT_EQ("8", shuttle.mValueString);
    // A component the host does not know gives no rows.
    ShuttleTgi other;
    other.ReadParameters("comp-unknown");
    EXPECT_TRUE(RowsOf(other).empty());
}

// The host has four parameters. The shuttle knows FAMILY, APB_DWIDTH twice, EXTRA and a lower-case
// debug. WriteToTgi asks each host id for its name, with no getValue, and calls setValue only
// after the names it knows. So p0 gets 16 from the first APB_DWIDTH and p2 gets SX. TMSCODE (p1)
// and DEBUG (p3) keep their values, and EXTRA never reaches the host.
TEST_F(ShuttleTgiTest, WriteToTgiSendsOnlyTheNamesTheShuttleKnows)
{
    TgiTestDesign design = Design();
    design.mParameters.push_back({"DEBUG", "0"});
    TgiTestHost host(design);
    ShuttleTgi::Connect(Lookup(HostOptions(host)));
    ShuttleTgi shuttle;
    // No TMSCODE row; an extra row the host does not have; a duplicate whose first row wins;
    // names are case-sensitive.
    Collect(shuttle, {{"FAMILY", "SX"}, {"APB_DWIDTH", "16"}, {"EXTRA", "1"}, {"APB_DWIDTH", "99"}, {"debug", "1"}});
    shuttle.mbStoreInVariables = true;
    shuttle.WriteToTgi();

    std::vector<std::pair<std::string, std::vector<std::string>>> sets;
    std::vector<std::string> operations;
    // Two views of one call log: every operation in order, and the setValue calls with their
    // arguments.
    for (const TgiTestCall& call : host.Calls())
    {
        operations.push_back(call.msOperation);
        if (call.msOperation == "setValue")
            sets.push_back({call.msOperation, call.mArgs});
    }
    EXPECT_EQ((std::vector<std::string>{"init", "getComponentInstanceID", "getComponentInstanceComponentID",
                                        "getComponentModelParameterIDs", "getValueAttribute", "setValue",
                                        "getValueAttribute", "getValueAttribute", "setValue", "getValueAttribute"}),
              operations);
    EXPECT_EQ((std::vector<std::pair<std::string, std::vector<std::string>>>{{"setValue", {"p0", "16"}},
                                                                              {"setValue", {"p2", "SX"}}}),
              sets);
    const TgiTestDesign after = host.Design();
    EXPECT_EQ("16", after.mParameters[0].second);
    EXPECT_EQ("LOOP: JUMP LOOP", after.mParameters[1].second);
    EXPECT_EQ("SX", after.mParameters[2].second);
    EXPECT_EQ("0", after.mParameters[3].second);
}

// The host holds a value with a single non-ASCII byte. The shuttle is expected to hold it as the
// wxString decoded from the UTF-8 literal given. A one-character value written back is expected to
// reach the host as a single byte again.
TEST_F(ShuttleTgiTest, SingleByteTextCrossesTheHostUnchanged)
{
    TgiTestDesign design;
    design.mParameters = {{"TMSCODE", "; caf\xe9\n  HALT"}};
    TgiTestHost host(design);
    ShuttleTgi::Connect(Lookup({{"url", host.Url()}, {"DesignName", "MyDesign"}, {"InstanceName", "MyInstance"}}));
    ShuttleTgi shuttle;
    shuttle.ReadFromTgi();
    ASSERT_EQ(1u, shuttle.mValues.size());
    EXPECT_EQ(wxString::FromUTF8("; caf\xc3\xa9\n  HALT"), shuttle.mValues[0]);

    shuttle.mValues[0] = wxString::FromUTF8("\xc3\xbf");
    shuttle.mbStoreInVariables = true;
    shuttle.WriteToTgi();
    EXPECT_EQ("\xff", host.Design().mParameters[0].second);
}

// On a UTF-8 host, the characters that the single-byte conversion cannot carry read back as '?'.
// TMSCODE is left untouched, so it must go back as the exact bytes the host sent, not as the '?'
// text. NAME is changed, so it goes through the conversion.
TEST_F(ShuttleTgiTest, AValueNotChangedGoesBackAsTheHostSentIt)
{
    const std::string sGreek = "; \xce\xb1\xce\xb2\xce\xb3 \xf0\x9f\x98\x80\n  HALT"; // Greek letters, an emoji
    TgiTestDesign design;
    design.mbUtf8 = true;
    design.mParameters = {{"TMSCODE", sGreek}, {"NAME", "\xce\xa9"}};
    TgiTestHost host(design);
    ShuttleTgi::Connect(Lookup({{"url", host.Url()}, {"DesignName", "MyDesign"}, {"InstanceName", "MyInstance"}}));
    ShuttleTgi shuttle;
    shuttle.ReadFromTgi();
    ASSERT_EQ(2u, shuttle.mValues.size());
    EXPECT_EQ("; ??? ?\n  HALT", shuttle.mValues[0]);

    shuttle.mValues[1] = "?!"; // changed: through the single-byte conversion
    shuttle.mbStoreInVariables = true;
    shuttle.WriteToTgi();
    const std::vector<std::pair<std::string, std::string>> expected = {{"TMSCODE", sGreek}, {"NAME", "?!"}};
    EXPECT_EQ(expected, host.Design().mParameters);
}

// Against a url where nothing listens, every shuttle call must return with no rows and no VLNV
// path. ReadHostVlnv then leaves VLNV_N as the first argument and VLNV_Ver empty. The client
// object still exists until DeleteTgiClient.
TEST_F(ShuttleTgiTest, AHostThatDoesNotAnswerGivesNoRowsAndNoHarm)
{
    ShuttleTgi::Connect(Lookup({{"url", ClosedPortUrl()}, {"DesignName", "d"}, {"InstanceName", "i"}}));
    ASSERT_NE(nullptr, dynamic_cast<TgiclientGsoapImpl*>(gpTgiClient));
    ShuttleTgi shuttle;
    shuttle.ReadFromTgi();
    shuttle.ReadParameters("comp-core");
    EXPECT_TRUE(RowsOf(shuttle).empty());
    Collect(shuttle, {{"APB_DWIDTH", "8"}});
    shuttle.mbStoreInVariables = true;
    shuttle.WriteToTgi();
    EXPECT_EQ(wxString(), shuttle.GetVlnvPath());
    CommandLineStore store;
    const wxString args[] = {"Tamsel", "-url", ClosedPortUrl()};
    store.Parse(wxArrayString(3, args));
    store.ReadHostVlnv();
    EXPECT_EQ("Tamsel", store.Param("VLNV_N"));
    EXPECT_EQ("", store.Param("VLNV_Ver"));
    DeleteTgiClient();
    EXPECT_EQ(nullptr, gpTgiClient);
}

// The rows are copied into gTgiDataTable with ids renumbered by position (Id0, Id1, Id2),
// duplicates kept, and the row's own "p7" dropped. Run on the table itself, the rows must survive
// rather than be emptied by the copy. An empty shuttle empties the table.
TEST_F(ShuttleTgiTest, InitialiseTgiDataNumbersTheRowsFromId0)
{
    ShuttleTgi three;
    Collect(three, {{"A", "1"}, {"B", ""}, {"A", "3"}});
    three.mHostIds[1] = "p7"; // a row's own id is not carried over
    three.InitialiseTgiData();
    EXPECT_EQ((Rows{{"A", "1", "Id0"}, {"B", "", "Id1"}, {"A", "3", "Id2"}}), RowsOf(gTgiDataTable));
    // From the table itself: the rows survive.
    gTgiDataTable.InitialiseTgiData();
    EXPECT_EQ((Rows{{"A", "1", "Id0"}, {"B", "", "Id1"}, {"A", "3", "Id2"}}), RowsOf(gTgiDataTable));
    ShuttleTgi().InitialiseTgiData();
    EXPECT_TRUE(RowsOf(gTgiDataTable).empty());
}

// What the host actions install: the pages' values (here three rows) into the offline table.
std::vector<std::pair<wxString, wxString>> gPageValues;
// Installed as the data initialiser. The stand-alone test expects the offline Connect to have
// filled the table from gPageValues this way before ReadFromTgi runs.
void InitialiseFromPages()
{
    ShuttleTgi shuttle;
    Collect(shuttle, gPageValues);
    shuttle.InitialiseTgiData();
}

// The offline client reads the table back with its Id numbers. Writing back updates TMSCODE and
// APB_DWIDTH in place and keeps FAMILY. NEW is dropped because the table has no such row, and the
// table's order stays the pages' order, not the write's.
TEST_F(ShuttleTgiTest, StandAloneThePagesReadBackTheirOwnValues)
{
    gPageValues = {{"APB_DWIDTH", "16"}, {"FAMILY", "KESTA4"}, {"TMSCODE", "HALT"}};
    SetTgiDataInitialiser(InitialiseFromPages);
    ShuttleTgi::Connect(Lookup({}));
    EXPECT_EQ("MyDesign", gsTgiDesignName);
    EXPECT_EQ("MyInstance", gsTgiInstanceName);

    ShuttleTgi read;
    read.ReadFromTgi();
    EXPECT_EQ((Rows{{"APB_DWIDTH", "16", "Id0"}, {"FAMILY", "KESTA4", "Id1"}, {"TMSCODE", "HALT", "Id2"}}),
              RowsOf(read));

    // Writing back: only the names the pages know reach the offline host's table.
    ShuttleTgi write;
    Collect(write, {{"TMSCODE", "NOP"}, {"APB_DWIDTH", "8"}, {"NEW", "x"}});
    write.mbStoreInVariables = true;
    write.WriteToTgi();
    EXPECT_EQ((Rows{{"APB_DWIDTH", "8", "Id0"}, {"FAMILY", "KESTA4", "Id1"}, {"TMSCODE", "NOP", "Id2"}}),
              RowsOf(gTgiDataTable));
    EXPECT_EQ(wxString(), read.GetVlnvPath()); // the offline host has no VLNV
}

// A client whose component has a VLNV.
class VlnvClient : public TgiClientTestImpl
{
public:
    // The pointers are taken only after mFields has been moved in whole, and mFields is never
    // resized afterwards, so each pointer keeps addressing its own field.
    explicit VlnvClient(std::vector<std::string> fields) : mFields(std::move(fields))
    {
        for (std::string& sField : mFields)
            mPointers.push_back(&sField);
    }
    // Joins design and instance with '/', so the component id seen later shows which names reached
    // the query.
    std::string getComponentInstanceID(const std::string& sDesign, const std::string& sInstance) override
    {
        return sDesign + "/" + sInstance;
    }
    std::string getComponentInstanceComponentID(const std::string& sInstance) override { return "c:" + sInstance; }
    // Records which component was asked for, then hands back the fields as a TgiIdList built over
    // mPointers.
    TgiIdList getComponentVLNV(const std::string& sComponent) override
    {
        msAskedComponent = sComponent;
        return TgiIdList(mPointers.data(), static_cast<int>(mPointers.size()));
    }
    std::vector<std::string> mFields;
    std::vector<std::string*> mPointers;
    std::string msAskedComponent;
};

// Connecting with no url sets the offline names MyDesign and MyInstance. The client is then
// deleted and replaced by a VlnvClient placed in gpTgiClient directly. Every field is followed by
// a backslash: four fields give "v\l\n\1.0\", one gives "x\", and none gives "". msAskedComponent
// proves the component came from the instance id of those names.
TEST_F(ShuttleTgiTest, GetVlnvPathEndsEveryFieldWithABackslash)
{
    ShuttleTgi::Connect(Lookup({}));
    DeleteTgiClient();
    struct Case
    {
        std::vector<std::string> fields;
        const char* pPath;
    };
    for (const Case& c : {Case{{"v", "l", "n", "1.0"}, "v\\l\\n\\1.0\\"}, Case{{"x"}, "x\\"}, Case{{}, ""}})
    {
        auto* pClient = new VlnvClient(c.fields);
        gpTgiClient = pClient;
        EXPECT_EQ(wxString(c.pPath), ShuttleTgi().GetVlnvPath());
        EXPECT_EQ("c:MyDesign/MyInstance", pClient->msAskedComponent);
        DeleteTgiClient();
    }
}

// With a url on the command line, ReadHostVlnv connects a SOAP client and asks only for the
// instance id and then the instance's VLNV, with no component query. The four fields returned land
// in VLNV_V, VLNV_L, VLNV_N and VLNV_Ver.
TEST_F(ShuttleTgiTest, TheCommandLineReadsTheInstancesVlnvThroughTheClient)
{
    TgiTestHost host(Design());
    CommandLineStore store;
    const wxString args[] = {"Tamsel", "-url", host.Url(), "-DesignName", "TopDesign", "-InstanceName", "tamsel_0"};
    store.Parse(wxArrayString(7, args));
    store.ReadHostVlnv();
    EXPECT_EQ("maker", store.Param("VLNV_V"));
    EXPECT_EQ("ipLib", store.Param("VLNV_L"));
    EXPECT_EQ("Tamsel", store.Param("VLNV_N"));
    EXPECT_EQ("2.1", store.Param("VLNV_Ver"));
    EXPECT_EQ((std::vector<std::string>{"init", "getComponentInstanceID", "getComponentInstanceVLNV"}),
              host.Operations());
    EXPECT_EQ((std::vector<std::string>{"TopDesign", "tamsel_0"}), host.Calls()[1].mArgs);
    EXPECT_EQ(std::vector<std::string>{"inst-core"}, host.Calls()[2].mArgs);
    ASSERT_NE(nullptr, dynamic_cast<TgiclientGsoapImpl*>(gpTgiClient));
}

// Steps other than 5 leave the client in place and send nothing after init. Step 5 deletes it, so
// the host sees end. A second step 5, with no client left, must pass without error.
TEST_F(ShuttleTgiTest, TheClientGoesAtStep5Only)
{
    TgiTestHost host;
    ShuttleTgi::Connect(Lookup({{"url", host.Url()}}));
    for (int step : {4, 0, 1, 2, 3, 6, 7})
        ShuttleTgiStep(nullptr, step);
    EXPECT_NE(nullptr, gpTgiClient);
    EXPECT_EQ(std::vector<std::string>{"init"}, host.Operations());
    ShuttleTgiStep(nullptr, 5);
    EXPECT_EQ(nullptr, gpTgiClient);
    EXPECT_EQ((std::vector<std::string>{"init", "end"}), host.Operations());
    ShuttleTgiStep(nullptr, 5);
}

} // namespace

namespace
{
// A host that answers everything but end, silent on it or refusing it: the close is bounded
// like init, and the run's failure is told in one line, end's own or an earlier untold one
// with end counted after it; a failure told already (in the box) is not told again.
TEST_F(ShuttleTgiTest, AHostThatFailsEndIsToldInOneLineWithinInitsBound)
{
    using std::chrono::milliseconds;
    // The delete is timed against mInit. The 0.8 s in the silent case's expected line matches
    // these 800 ms bounds.
    const TgiWaitBounds bounds{milliseconds(800), milliseconds(800), milliseconds(5000)};
    const std::string sInit = RawHttpResponder::SoapResponse("<ns2:initResponse><status>true</status></ns2:initResponse>");
    const std::string sFault = RawHttpResponder::SoapResponse(
        "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>no</faultstring></SOAP-ENV:Fault>");
    const struct
    {
        const char* pWhat;
        RawReply mEnd;
        std::string msLine; // after the host's address
    } ends[] = {
        {"silent", {"", RawDelivery::kSilent}, "\": end: no answer within 0.8 s."},
        {"refused", {sFault}, "\" refused end: no."},
    };
    // What happens before end: nothing failed, getValue failed and is still untold, or getValue
    // failed and was already taken as told.
    enum class Before { kNothing, kUntoldFailure, kToldFailure };
    for (const auto& end : ends)
        for (const Before before : {Before::kNothing, Before::kUntoldFailure, Before::kToldFailure})
        {
            SCOPED_TRACE(std::string(end.pWhat) + " " + std::to_string(static_cast<int>(before)));
            const bool bFailedBefore = before != Before::kNothing;
            // Replies in request order: init, then getValue (a SOAP fault whenever a failure comes
            // first), then end as the case gives it. The last reply would serve any later request,
            // but exactly three requests are expected.
            RawHttpResponder host(
                {{sInit}, {bFailedBefore ? sFault : RawHttpResponder::SoapResponse("<ns2:getValueResponse><value>1</value></ns2:getValueResponse>")}, end.mEnd});
            // Built directly rather than through Connect, so that the short bounds can be passed
            // in.
            gpTgiClient = new TgiclientGsoapImpl(host.Url(), bounds);
            gpTgiClient->getValue("p0");
            if (before == Before::kToldFailure)
            {
                // Taking the untold failure here counts it as told, so the delete must print
                // nothing at all.
                EXPECT_NE("", TakeUntoldTgiHostFailure());
            }
            // Failure lines go to stderr, so it is captured around the delete only.
            testing::internal::CaptureStderr();
            const auto start = std::chrono::steady_clock::now();
            DeleteTgiClient();
            // Even when end gets no answer, the delete must finish within init's bound plus 700 ms
            // of slack.
            EXPECT_LT(std::chrono::steady_clock::now() - start, bounds.mInit + milliseconds(700));
            // rfind at position 0 tests for a prefix. A refused end starts with "\" refused" and
            // takes the "The TGI host" opening; a silent one takes "Cannot reach the TGI host".
            const bool bRefused = end.msLine.rfind("\" refused", 0) == 0;
            const std::string sEndLine = "TGI Host: " +
                                         std::string(bRefused ? "The TGI host \"" : "Cannot reach the TGI host \"") +
                                         host.Url() + end.msLine + "\n";
            // An earlier untold failure is printed instead of end's, with end's failure counted as
            // one further call, all on one line.
            const std::string sCountedLine =
                "TGI Host: The TGI host \"" + host.Url() + "\" refused getValue: no. 1 further call failed.\n";
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      before == Before::kNothing ? sEndLine : before == Before::kUntoldFailure ? sCountedLine : "");
            EXPECT_EQ(host.Requests().size(), 3u);
        }
}
} // namespace
