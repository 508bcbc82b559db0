#pragma once
// The TGI client that sends every operation to the host's TGI server over SOAP 1.1 and
// HTTP. Construction sends the TGI init message, destruction the end message. The library
// writes each request; its answer is read by the link (TgiHostLink). What the library made
// for a call is freed once the call is over; the id lists handed out live until the client
// is deleted.
// Every wait is bounded (TgiHostLink); once the host could not be reached, no message is
// sent any more. Texts travel as UTF-8 and are single-byte (ISO-8859-1) on this side; a
// host's value that this side cannot hold goes back to its element as it came while it is
// not changed.

#include <deque>
#include <string>
#include <vector>

#include "tgi/TgiHostLink.h"
#include "tgi/TgiHostTexts.h"
#include "tgi/Tgiclient.h"

struct soap;

class TgiclientGsoapImpl : public Tgiclient
{
public:
    // A refusal (the whole line of why the run cannot use the host) loses the host before
    // init: nothing is ever sent, and the refusal is the client's failure.
    explicit TgiclientGsoapImpl(const std::string& sUrl, const TgiWaitBounds& bounds = TgiWaitBounds(),
                                const std::string& sRefusal = std::string());
    ~TgiclientGsoapImpl() override;
    TgiclientGsoapImpl(const TgiclientGsoapImpl&) = delete;
    TgiclientGsoapImpl& operator=(const TgiclientGsoapImpl&) = delete;

#define TGI_OP(kind, operation, answer, answerType, args) \
    TGI_RESULT_##kind operation(TGI_ARGS_REST(_ TGI_WALK(PARAM, args))) override;
#include "tgi/TgiOperations.def"
#undef TGI_OP

#define TGI_EXT(kind, operation, answer, need, args) \
    TGI_EXT_RESULT_##kind operation(TGI_ARGS_REST(_ TGI_WALK(PARAM, args))) override;
#include "tgi/TgiExtensions.def"
#undef TGI_EXT

    std::string HostFailure() const override { return mLink.HostFailure(); }
    bool IsHostLost() const override { return mLink.IsLost(); }
    void RefuseLastAnswer(const std::string& sWhy) override { mLink.RefuseLastAnswer(sWhy); }
    void RecordFailure(const std::string& sLine) override { mLink.RecordFailure(sLine); }
    void End() override;

private:
    // Sends one extension message (pCall, answered by pAnswerElement); answer is its answer
    // child pAnswerChild, "" when absent. True when the call succeeded. An optional call's
    // fault is not recorded: the run does without its answer. pElement is the element the call
    // is about, if any; the message is not sent when sUnsendable says why.
    template <class Request>
    bool SendExtension(int (*send)(struct soap*, const char*, const char*, Request*), Request& request,
                       std::string& answer, const char* pCall, const char* pAnswerElement, const char* pAnswerChild,
                       bool bOptional, const std::string* pElement, const std::string& sUnsendable);

    // Frees what the library made for the last call (its request's lists), once it is over.
    void ForgetCall();

    // An id list handed out, kept as long as the client lives: its single-byte ids, the
    // items of an answered array (a nil item as "") made single-byte where they stand, or the
    // ids of a ";"-separated answer.
    TgiIdList Keep(std::vector<std::string> ids);
    TgiIdList KeepItems(std::vector<std::string> items);
    TgiIdList KeepSplit(const std::string& sIds);

    // An id list handed out: its ids, and the pointers to them that the list gives.
    struct KeptList
    {
        std::vector<std::string> mIds;
        std::vector<std::string*> mPointers;
    };

    struct soap* mpSoap = nullptr;
    std::deque<KeptList> mKeptLists; // the id lists handed out, which live as long as the client
    std::string msUrl;
    TgiHostLink mLink;
    TgiHostTexts mHostTexts; // the values that go back as the host sent them
    bool mbEnded = false;
};

// The TGI API version announced in the init message.
extern const char* const gsTgiApiVersion;

Tgiclient* CreateTgiclientGsoapImpl(const std::string& sUrl, const std::string& sRefusal = std::string());
