#pragma once
// The client through which the configurator talks to the host design suite over TGI
// (Tight Generator Interface, API version "1.4"). One virtual operation per standard TGI
// message (TgiOperations.def) and per vendor extension message (TgiExtensions.def); the one
// client lives behind gpTgiClient.
//
// No operation throws. A failed call or an empty or missing answer gives "", false,
// 0x7fffffff for an integer or an empty list; HostFailure tells whether a call that the run
// needs failed, the host being lost included.
// Strings are single-byte (ISO-8859-1) std::string; the shuttles convert at the seam.

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "tgi/TgiOperationArgs.h"

// An answer of ids. The handle does not own the items: they belong to the client that
// produced the list and stay valid until that client is deleted. Copying copies the
// pointer. Every item pointer between Begin and End points at a string (never null).
class TgiIdList
{
public:
    TgiIdList() = default;
    TgiIdList(std::string* const* ppItems, int nCount);

    std::string* const* Begin() const { return mppItems; }                    // null when empty
    std::string* const* End() const { return mppItems ? mppItems + mnCount : nullptr; }
    int Count() const { return mnCount; }
    bool IsEmpty() const { return mnCount == 0; }

private:
    std::string* const* mppItems = nullptr;
    int mnCount = 0;
};

// The answer of invokeGenerator.
struct TgiGeneratorResult
{
    int miSeverity = 1; // 1 plain answer, 2 warning, 3 error
    std::string msText;
};

// An IP-XACT vendor, library, name and version.
struct Vlnv
{
    std::string msVendor;
    std::string msLibrary;
    std::string msName;
    std::string msVersion;
};

using TgiStringList = std::vector<std::string>;
using TgiNameValuePairs = std::vector<std::pair<std::string, std::string>>;

#define TGI_RESULT_STRING std::string
#define TGI_RESULT_ENDIAN std::string
#define TGI_RESULT_INT int
#define TGI_RESULT_TWO int
#define TGI_RESULT_BOOL bool
#define TGI_RESULT_LIST TgiIdList
#define TGI_EXT_RESULT_TEXT std::string
#define TGI_EXT_RESULT_TRUE bool
#define TGI_EXT_RESULT_SENT bool
#define TGI_EXT_RESULT_IDS TgiIdList
#define TGI_EXT_RESULT_GENERATOR TgiGeneratorResult
#define TGI_EXT_RESULT_IGNORED int


class Tgiclient
{
public:
#define TGI_OP(kind, operation, answer, answerType, args) \
    virtual TGI_RESULT_##kind operation(TGI_ARGS_REST(_ TGI_WALK(PARAM, args))) = 0;
#include "tgi/TgiOperations.def"
#undef TGI_OP

#define TGI_EXT(kind, operation, answer, need, args) \
    virtual TGI_EXT_RESULT_##kind operation(TGI_ARGS_REST(_ TGI_WALK(PARAM, args))) = 0;
#include "tgi/TgiExtensions.def"
#undef TGI_EXT

    // "" while every call that the run needs succeeded; else one line naming the host, the
    // first failed call with the host's own words (its fault, or what was wrong with the
    // answer, or why the host can no longer be reached), and how many calls failed after
    // it. A client without a host never fails.
    virtual std::string HostFailure() const { return std::string(); }
    // Whether the host is lost: nothing more is sent to it. A client without a host never is.
    virtual bool IsHostLost() const { return false; }
    // The caller cannot use the last call's answer: that call counts as failed.
    virtual void RefuseLastAnswer(const std::string& sWhy) { (void)sWhy; }
    // A failure of the run that no single answer shows, as its one line: counted like a
    // failed call.
    virtual void RecordFailure(const std::string& sLine) { (void)sLine; }
    // Ends the session with the host (the TGI end message), when one is held; a host that
    // refuses end or does not answer it fails end like any call. Deleting ends it too.
    virtual void End() {}

    virtual ~Tgiclient() {}
};

// The one client; null until the first connect, and again after it is deleted.
extern Tgiclient* gpTgiClient;

// The integer of a TGI answer: 0x7fffffff for "", else the leading decimal integer after
// white space (LeadingInt: 0 when there are no digits; values beyond int are clamped).
int TgiStringToInt(std::string sText);

// Appends the pieces of text between separator characters; runs of separators are one
// boundary and no empty piece is appended. The list is not cleared first.
void SplitString(const std::string& sText, std::vector<std::string>& pieces, const std::string& sSeparators);

// Writes vendor:library:name:version: (every field followed by a colon, unescaped).
std::ostream& FormatVlnv(std::ostream& out, const Vlnv& vlnv);
