#pragma once
// The connection to a loopback TGI host for the host-action tests: every test starts and
// ends without a client, and with the offline table empty.
#include <map>

#include <gtest/gtest.h>

#include "tgi/TgiTestHost.h"
#include "tgi/ShuttleTgi.h"
#include "tgi/TgiClientTestImpl.h"

class HostConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    // Connects to the host as the configured instance, by default the design's core.
    static void ConnectTo(const TgiTestHost& host, const std::string& sInstance = std::string())
    {
        const TgiTestDesign design = host.Design();
        std::map<wxString, wxString> options = {{"url", host.Url()},
                                                {"DesignName", design.msDesignId},
                                                {"InstanceName", sInstance.empty() ? design.msInstanceName : sInstance}};
        ShuttleTgi::Connect([options](const wxString& key) {
            const auto found = options.find(key);
            return found == options.end() ? wxString() : found->second;
        });
    }
    static void ConnectOffline()
    {
        ShuttleTgi::Connect([](const wxString&) { return wxString(); });
    }

private:
    static void Reset()
    {
        DeleteTgiClient();
        gTestParameterIds.Free();
        ShuttleTgi().InitialiseTgiData();
    }
};

// The host's operations without the connection's own init and end messages.
inline std::vector<std::string> HostCalls(const TgiTestHost& host)
{
    std::vector<std::string> calls;
    for (const std::string& sOperation : host.Operations())
        if (sOperation != "init" && sOperation != "end")
            calls.push_back(sOperation);
    return calls;
}

// A design whose core holds one parameter of its own, as a core's instance always does.
inline TgiTestDesign CoreDesign()
{
    TgiTestDesign design;
    design.mParameters = {{"APB_DWIDTH", "8"}};
    return design;
}

// A design whose Lumisk subsystem instance is the one the host holds parameters for: the
// test host answers the parameter ids of its component id only.
inline TgiTestDesign LumiskDesign(const std::vector<std::pair<std::string, std::string>>& parameters)
{
    TgiTestDesign design;
    design.mParameters = parameters;
    design.mSubsystems = {{"adc-1", "adc_0", {"maker", "lib", "ADC", "1.0"}},
                          {design.msComponentId, "lumisk_0", {"maker", "lib", "LUMISK", "2.0"}}};
    return design;
}

// The core with parameters of its own beside instances of other components: the Lumisk
// instance (its component holds Lumisk settings) and a RAM block. Neither is a core.
inline TgiTestDesign DesignWithOtherComponents()
{
    TgiTestDesign design = LumiskDesign({{"APB_DWIDTH", "16"}, {"TMSCODE", "HALT\n"}});
    design.mSubsystems[1].msComponentId = "comp-lumisk";
    design.mSubsystems[1].mParameters = {{"CFG_AV0", "1"}, {"CFG_RTC_COUNTER0", "300"}};
    design.mSubsystems.push_back({"ram-1", "ram_0", {"maker", "lib", "RAM", "1.0"}, "comp-ram", {{"DEPTH", "512"}}});
    return design;
}
