#pragma once
// The parameter shuttle whose rows are exchanged with the host over TGI. Rows are the
// ShuttleStrings columns: parameter name, value text, and the parameter's TGI element id
// (mHostId is the id of the row being exchanged). The pages fill it or take their values
// from it through their shuttle exchange.
//
// This file also owns the connection: the one client gpTgiClient, created once by Connect
// (the SOAP client for option "url", else the offline client), and deleted by
// DeleteTgiClient when the frame goes. A failed call gives no rows, or a row with an empty
// name or value, and is recorded by the client (TgiHostFailure): the run then does not use
// what it read.

#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "framework/Shuttle.h"
#include "tgi/Tgiclient.h"

class CommandLineStore;

// What became of the values that WriteToTgi sent, by the host's parameter names.
struct TgiWriteOutcome
{
    wxArrayString mWritten;  // the host took them
    wxArrayString mRefused;  // the host refused them (a parameter whose name it did not give now by the
                             // name it gave when the values were read, else by its id)
    wxString msUnconfirmed;  // the value whose call the host was lost in: it may have taken it
    bool mbHostLost = false; // the host was lost on the way: nothing after that was sent
};

// A command-line option by key, "" when absent: "url", "DesignName", "InstanceName".
using TgiOptionLookup = std::function<wxString(const wxString& key)>;

class ShuttleTgi : public ShuttleStrings
{
public:
    ~ShuttleTgi() override;

    // Creates gpTgiClient when there is none, from the options given: the SOAP client when
    // "url" has a value or bHostNamed tells that the run names a host without one (which then
    // cannot be reached), else the offline client. unnamedBy tells an option that names the
    // configured instance given without a value ("-DesignName has no value"): the SOAP client
    // then asks the host nothing and fails the run as for an instance the host does not
    // know. Once a client exists the client and the connection settings never change.
    static void Connect(const TgiOptionLookup& option, bool bHostNamed = false, const wxString& unnamedBy = wxString());
    // The same with the program's command line (CommandLineStore::HasHostUrl,
    // CommandLineStore::OptionWithoutValue).
    static void Connect();

    // Appends the configured instance's parameters as rows.
    void ReadFromTgi();
    // Appends the parameters of one component as rows; nothing is cleared. Once the host is
    // lost, the ids left give none.
    void ReadParameters(const std::string& sComponentId);
    // Sends the value of every host parameter whose name has a row; the host's own list
    // drives it, so rows the host lacks are not sent. A refused value does not stop the
    // others; a lost host does.
    TgiWriteOutcome WriteToTgi();
    // Replaces the offline host's table (gTgiDataTable) with these rows, ids Id0 onward.
    void InitialiseTgiData();
    // The component's VLNV fields, each followed by a backslash.
    wxString GetVlnvPath();
};

// Connection settings; set by the first Connect.
extern std::string gsTgiUrl;          // the host's endpoint, or a placeholder never contacted
extern std::string gsTgiDesignName;   // "MyDesign" without a host
extern std::string gsTgiInstanceName; // "MyInstance" without a host

// Deletes gpTgiClient (the SOAP client sends the end message) and sets it to null. A failure
// not told yet (TakeUntoldTgiHostFailure) is told in one line on stderr, counting end's own;
// a failure of end alone leaves the run's outcome as it is.
void DeleteTgiClient();

// The configured instance's id (getComponentInstanceID); a host that answers none does not
// know the design or instance, and the call counts as failed (so does an empty component id
// of the instance when the parameters are read or written).
std::string TgiConfiguredInstanceId();

// The configured instance cannot be used (sWhy completes "The instance ... in the design
// ... on the TGI host ..."): the run fails as after a failed call.
void RefuseTgiConfiguredInstance(const std::string& sWhy);

// Whether the host failed the run: "" while every call that the run needs succeeded; else
// one line naming the address, the first failed call with the host's own words, and how
// many calls failed after it. "" without a client or a host.
std::string TgiHostFailure();
// The same, but only the first time it is asked for after the failure, so that the user
// is told once; "" afterwards, until a new client is made.
std::string TakeUntoldTgiHostFailure();

// A copy of every id of the list, in list order.
std::vector<std::string> TgiIdListToStrings(const TgiIdList& list);

// The command line's host reader: connects with the store's options and answers the
// configured instance's VLNV ids (vendor, library, name, version), or an empty list.
// Installed in the command line at start-up.
std::vector<wxString> ReadHostVlnvFromTgi(const CommandLineStore& params);
