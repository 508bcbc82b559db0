#include "tgi/ShuttleTgi.h"

#include <cstdio>
#include <map>

#include <wx/log.h>

#include "framework/CommandLineStore.h"
#include "framework/Latin1.h"
#include "framework/TextUtils.h"
#include "tgi/TgiClientTestImpl.h"
#include "tgi/TgiclientGsoapImpl.h"

std::string gsTgiUrl;
std::string gsTgiDesignName;
std::string gsTgiInstanceName;

namespace
{
// Where the offline client "connects"; it never contacts anything.
const char* const kOfflineEndpoint = "http://127.0.0.1:0/offline-tgi";

// Whether the current client's failure has been told.
bool gbTgiHostFailureTold = false;

// The name the current client's host gave each parameter id as its values were read: a
// write-back whose name look-up fails still names the parameter.
std::map<std::string, wxString> gTgiNamesRead;

// The command line asks the host for the instance's VLNV on its first use, before any
// window exists, so the reader is in place from start-up.
const HostVlnvReader gInstalledVlnvReader = SetHostVlnvReader(ReadHostVlnvFromTgi);

// The configured instance's component id; a host that answers none fails the call.
std::string ConfiguredComponentId()
{
    const std::string sInstance = TgiConfiguredInstanceId();
    const std::string sComponent = gpTgiClient->getComponentInstanceComponentID(sInstance);
    if (sComponent.empty())
        gpTgiClient->RefuseLastAnswer("it knows no component of the instance \"" + TextUtils::Quoted(sInstance) + "\"");
    return sComponent;
}

// "The instance "I" in the design "D" on the TGI host "U" " and why, as one sentence.
std::string ConfiguredInstanceLine(const std::string& sWhy)
{
    return "The instance \"" + TextUtils::Quoted(gsTgiInstanceName) + "\" in the design \"" +
           TextUtils::Quoted(gsTgiDesignName) + "\" on the TGI host \"" + TextUtils::Quoted(gsTgiUrl) + "\" " + sWhy +
           ".";
}

// Connects with the options of the command line: an option that names the configured
// instance and was given without a value leaves the instance unnamed.
void ConnectWith(const CommandLineStore& store)
{
    wxString unnamedBy = store.OptionWithoutValue("DesignName");
    if (unnamedBy.empty())
        unnamedBy = store.OptionWithoutValue("InstanceName");
    ShuttleTgi::Connect([&store](const wxString& key) { return store.Param(key); }, store.HasHostUrl(), unnamedBy);
}
} // namespace

std::string TgiConfiguredInstanceId()
{
    const std::string sInstance = gpTgiClient->getComponentInstanceID(gsTgiDesignName, gsTgiInstanceName);
    if (sInstance.empty())
        gpTgiClient->RefuseLastAnswer("it knows no instance \"" + TextUtils::Quoted(gsTgiInstanceName) +
                                      "\" in the design \"" + TextUtils::Quoted(gsTgiDesignName) + "\"");
    return sInstance;
}

void RefuseTgiConfiguredInstance(const std::string& sWhy)
{
    gpTgiClient->RecordFailure(ConfiguredInstanceLine(sWhy));
}

ShuttleTgi::~ShuttleTgi() = default;

void ShuttleTgi::Connect(const TgiOptionLookup& option, bool bHostNamed, const wxString& unnamedBy)
{
    if (gpTgiClient)
        return;
    gsTgiUrl = kOfflineEndpoint;
    gsTgiDesignName = "MyDesign";
    gsTgiInstanceName = "MyInstance";
    const wxString url = option("url");
    if (url.empty() && !bHostNamed)
    {
        gpTgiClient = CreateTgiClientTestImpl(gsTgiUrl);
        return;
    }
    gsTgiUrl = WxToLatin1(url);
    gsTgiDesignName = WxToLatin1(option("DesignName"));
    gsTgiInstanceName = WxToLatin1(option("InstanceName"));
    // Asked for, an instance without a name is one the host does not know: it is told so
    // before the host is asked anything, and the host is asked nothing.
    gpTgiClient = CreateTgiclientGsoapImpl(
        gsTgiUrl, unnamedBy.empty() ? std::string() : ConfiguredInstanceLine("is not looked for: " + WxToLatin1(unnamedBy)));
}

void ShuttleTgi::Connect()
{
    if (gpTgiClient)
        return; // the command line is not even looked at
    ConnectWith(TheCommandLineStore());
}

void ShuttleTgi::ReadFromTgi()
{
    Connect();
    if (!gpTgiClient)
        return;
    ReadParameters(ConfiguredComponentId());
}

void ShuttleTgi::ReadParameters(const std::string& sComponentId)
{
    Connect();
    if (!gpTgiClient)
        return;
    // The ids are the client's, which lives while they are read (a list may be long: it is
    // not copied). A lost host answers nothing more: its later ids give no rows.
    const TgiIdList ids = gpTgiClient->getComponentModelParameterIDs(sComponentId, "");
    for (auto pId = ids.Begin(); pId != ids.End() && !gpTgiClient->IsHostLost(); ++pId)
    {
        const std::string& sId = **pId;
        mbStoreInVariables = false;
        mHostId = Latin1ToWx(sId);
        const wxString name = Latin1ToWx(gpTgiClient->getValueAttribute(sId, "spirit:name"));
        mValueString = Latin1ToWx(gpTgiClient->getValue(sId));
        if (!name.empty())
            gTgiNamesRead[sId] = name;
        Exchange(name);
    }
}

TgiWriteOutcome ShuttleTgi::WriteToTgi()
{
    TgiWriteOutcome outcome;
    Connect();
    if (!gpTgiClient)
        return outcome;
    const TgiIdList ids = gpTgiClient->getComponentModelParameterIDs(ConfiguredComponentId(), "");
    for (auto pId = ids.Begin(); pId != ids.End() && !gpTgiClient->IsHostLost(); ++pId)
    {
        const std::string& sId = **pId;
        mbStoreInVariables = true;
        mHostId = Latin1ToWx(sId);
        const wxString name = Latin1ToWx(gpTgiClient->getValueAttribute(sId, "spirit:name"));
        if (!Exchange(name))
        {
            wxLogDebug("No Value for [%s]", name);
            if (name.empty() && !gpTgiClient->IsHostLost())
            {
                const auto read = gTgiNamesRead.find(sId);
                outcome.mRefused.Add(read != gTgiNamesRead.end() ? read->second : mHostId);
            }
            continue;
        }
        if (gpTgiClient->setValue(sId, WxToLatin1(mValueString)))
            outcome.mWritten.Add(name);
        else if (gpTgiClient->IsHostLost())
            outcome.msUnconfirmed = name;
        else
            outcome.mRefused.Add(name);
    }
    outcome.mbHostLost = gpTgiClient->IsHostLost();
    return outcome;
}

void ShuttleTgi::InitialiseTgiData()
{
    // Taken before the table is emptied, so that the table can be initialised from itself.
    const wxArrayString names = mNames;
    const wxArrayString values = mValues;
    gTgiDataTable.mNames.clear();
    gTgiDataTable.mValues.clear();
    gTgiDataTable.mHostIds.clear();
    for (size_t i = 0; i < names.size(); ++i)
    {
        gTgiDataTable.mNames.Add(names[i]);
        gTgiDataTable.mValues.Add(values[i]);
        gTgiDataTable.mHostIds.Add(wxString::Format("Id%i", static_cast<int>(i)));
    }
}

wxString ShuttleTgi::GetVlnvPath()
{
    Connect();
    if (!gpTgiClient)
        return wxString();
    wxString path;
    for (const std::string& sField : TgiIdListToStrings(gpTgiClient->getComponentVLNV(ConfiguredComponentId())))
        path += Latin1ToWx(sField) + "\\";
    return path;
}

void DeleteTgiClient()
{
    if (gpTgiClient)
    {
        // Finished work stands; a failure is told once, and a failure still untold here (an
        // unattended run's, or end's) is told with every failed call counted, end's included.
        gpTgiClient->End();
        const std::string sUntold = TakeUntoldTgiHostFailure();
        if (!sUntold.empty())
            std::fprintf(stderr, "TGI Host: %s\n", sUntold.c_str());
    }
    delete gpTgiClient;
    gpTgiClient = nullptr;
    gbTgiHostFailureTold = false;
    gTgiNamesRead.clear();
}

std::string TgiHostFailure()
{
    return gpTgiClient ? gpTgiClient->HostFailure() : std::string();
}

std::string TakeUntoldTgiHostFailure()
{
    const std::string sFailure = TgiHostFailure();
    if (sFailure.empty() || gbTgiHostFailureTold)
        return std::string();
    gbTgiHostFailureTold = true;
    return sFailure;
}

std::vector<std::string> TgiIdListToStrings(const TgiIdList& list)
{
    std::vector<std::string> items;
    for (auto pItem = list.Begin(); pItem != list.End(); ++pItem)
        items.push_back(**pItem);
    return items;
}

std::vector<wxString> ReadHostVlnvFromTgi(const CommandLineStore& params)
{
    ConnectWith(params);
    std::vector<wxString> ids;
    if (!gpTgiClient)
        return ids;
    const std::string sInstance = TgiConfiguredInstanceId();
    for (const std::string& sId : TgiIdListToStrings(gpTgiClient->getComponentInstanceVLNV(sInstance)))
        ids.push_back(Latin1ToWx(sId));
    return ids;
}
