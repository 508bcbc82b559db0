#pragma once
// A TGI host for the tests: a real SOAP server on 127.0.0.1 (a free port), built from the
// server side of the client's own message header. It answers from a small in-memory design
// and records every call with its arguments and the raw request bytes. It serves on its own
// thread and stops when destroyed, or by itself after its time or request budget.

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct soap;

// sPrefix and n, with zeros before n so that the id is at least nLength long.
std::string TgiNumberedId(const std::string& sPrefix, size_t n, size_t nLength = 0);

struct TgiTestCall
{
    std::string msOperation;          // "getValue", "init", "nrvTGIExtaddFile", ...
    std::vector<std::string> mArgs;   // argument texts in order; a list as its items joined by '|'
    std::string msRaw;                // the whole HTTP request as received
};

struct TgiTestDesign
{
    std::string msDesignId = "MyDesign";
    std::string msInstanceName = "MyInstance";
    std::string msInstanceId = "inst-core";
    std::string msComponentId = "comp-core";
    std::vector<std::string> mVlnv = {"maker", "ipLib", "Tamsel", "2.1"};
    std::vector<std::pair<std::string, std::string>> mParameters; // name, value; ids ParameterId(0), ...
    std::string msIdPrefix = "p"; // the core's parameters' ids: this, then their number (p0, p1, ...)
    size_t mnIdLength = 0;        // with zeros before the number, so that each is at least this long
    // An instance of another component in the design, found by its name too; its component's
    // parameters have the ids COMPONENT.p0, COMPONENT.p1, ...
    struct Subsystem
    {
        std::string msId, msName;
        std::vector<std::string> mVlnv;
        std::string msComponentId = {};
        std::vector<std::pair<std::string, std::string>> mParameters = {};
    };
    std::vector<Subsystem> mSubsystems;
    // Texts (values, arguments) as UTF-8 bytes, so that the host holds any character; else
    // ISO-8859-1, one byte a character.
    bool mbUtf8 = false;

    // The id of the core's parameter n.
    std::string ParameterId(size_t n) const;
};

class TgiTestHost
{
public:
    explicit TgiTestHost(TgiTestDesign design = TgiTestDesign());
    ~TgiTestHost();
    TgiTestHost(const TgiTestHost&) = delete;
    TgiTestHost& operator=(const TgiTestHost&) = delete;

    std::string Url() const;
    std::vector<TgiTestCall> Calls() const;
    std::vector<std::string> Operations() const; // the operation names of Calls(), in order
    TgiTestDesign Design() const;

    // The answer child of an extension message; nullopt leaves it out.
    void SetExtensionAnswer(const std::string& sOperation, std::optional<std::string> answer);

    // Used by the server functions (on the host's thread).
    struct Answer
    {
        std::string msText;
        bool mbValue = false;
        std::vector<std::string> mList;
    };
    Answer Serve(const std::string& sOperation, const std::vector<std::string>& args);
    std::optional<std::string> ServeExtension(const std::string& sOperation, const std::vector<std::string>& args);

private:
    void Run();
    void Record(const std::string& sOperation, const std::vector<std::string>& args);

    struct soap* mpSoap = nullptr;
    int mnPort = 0;
    std::atomic<bool> mbStop{false};
    std::thread mThread;
    mutable std::mutex mMutex;
    TgiTestDesign mDesign;
    std::vector<TgiTestCall> mCalls;
    std::string msCurrentRaw;
    std::map<std::string, std::optional<std::string>> mExtensionAnswers;

    friend size_t TgiTestHostRecv(struct soap*, char*, size_t);
};

// The names of the child elements of the first element named sElement in sXml, in order.
std::vector<std::string> ChildElementNames(const std::string& sXml, const std::string& sElement);
// The text content of the first element named sElement ("" when absent or empty).
std::string ElementText(const std::string& sXml, const std::string& sElement);
