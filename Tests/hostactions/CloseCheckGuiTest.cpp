// The core-parameter page's part in the running frame: the window stripped down under a
// host, OK with a valid and an invalid configuration (the question's answers, what reaches
// the host, a program the window cannot hold sent back as it came), OK without a host that
// can be reached, without a URL or after a failed host call, the AMB090 data-width note, the
// validator's verdict, and a host value that is none of its choice's entries.
#include <chrono>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>

#include "app/CommandLine.h"
#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "HostTestSupport.h"
#include "framework/CommandLineStore.h"
#include "framework/ExitStatus.h"
#include "framework/Latin1.h"
#include "framework/MessageBoxHook.h"
#include "framework/ValidationMark.h"
#include "tamsel/HostActions_ui.h"
#include "tamsel/AssemblerMarkUp.h"
#include "tamsel/TamselPage.h"
#include "tamsel/TamselProgramPage.h"
#include "tgi/RawHttpResponder.h"
#include "tgi/TgiMisbehavingProxy.h"
#include "tgi/ShuttleTgi.h"
#include "tgi/TgiTestHost.h"
#include "widgets/BookControls.h"
#include "widgets/ExtEditCtrl.h"

namespace
{
// What the host's box adds to its notice, told at start or at OK.
const char* const kGoesOnWithDefaults = "\nThe configurator goes on with the default values and writes nothing to the host.";
const char* const kValuesNotWritten = "\nThe values were not written to the host.";
const char* const kFirstUnconfirmed =
    "\nThe host was lost while INSMODE was written; whether it took it is not known. No other value was written.";

// The invalid-configuration question as the box records it, before the lines of its reasons.
const wxString kQuestion = "Validation|The configuration settings are invalid \nand cannot be saved. Do you want "
                           "to \ndiscard the configuration settings and \nclose the configurator?";

std::vector<wxString> gBoxes; // "caption|message" of every box shown
int gAnswer = wxID_NO;
int RecordBox(const wxString& message, const wxString& caption, int)
{
    gBoxes.push_back(caption + "|" + message);
    return gAnswer;
}

// The one store as it was when made, put back whole when it goes: a key that a test set is
// taken out again, as one left set with an empty value would be an option given without one.
class SavedCommandLine
{
public:
    SavedCommandLine() : mSaved(TheCommandLineStore()) {}
    ~SavedCommandLine() { TheCommandLineStore() = mSaved; }
    SavedCommandLine(const SavedCommandLine&) = delete;
    SavedCommandLine& operator=(const SavedCommandLine&) = delete;

private:
    const CommandLineStore mSaved;
};

class CloseCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DeleteTgiClient();
        CommandLine::SetParam("DesignName", "MyDesign");
        CommandLine::SetParam("InstanceName", "MyInstance");
        mPrevious = SetMessageBoxHandler(RecordBox);
        gBoxes.clear();
    }
    void TearDown() override
    {
        if (gpTheFrame)
        {
            gpTheFrame->Destroy();
            wxTheApp->ProcessIdle();
        }
        SetMessageBoxHandler(mPrevious);
        DeleteTgiClient();
    }
    static void Start()
    {
        CreateMainFrame();
        SetRunExitStatus(kExitDone);
    }
    // Presses OK; true when the frame went.
    static bool PressOk()
    {
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(gpTheFrame->FindWindow(wxID_OK));
        gpTheFrame->GetEventHandler()->ProcessEvent(click);
        wxTheApp->ProcessIdle();
        return gpTheFrame == nullptr;
    }
    // A host that failed at start: told once, with the consequence; OK then claims nothing.
    static void ExpectToldOnceAtStart(const wxString& notice)
    {
        const std::vector<wxString> expected = {"TGI Host|" + notice + kGoesOnWithDefaults};
        EXPECT_EQ(expected, gBoxes);
        EXPECT_TRUE(PressOk());
        EXPECT_EQ(expected, gBoxes); // told once
        EXPECT_EQ(kExitHostFailure, RunExitStatus());
    }
    static std::vector<wxString> PageTitles()
    {
        std::vector<wxString> titles;
        for (size_t i = 0; i < gpTheFrame->mpPageBook->GetPageCount(); ++i)
            titles.push_back(gpTheFrame->mpPageBook->GetPageText(i));
        return titles;
    }
    static size_t SetValueCalls(const TgiTestHost& host)
    {
        const std::vector<std::string> operations = host.Operations();
        return std::count(operations.begin(), operations.end(), "setValue");
    }
    static std::string HostValue(const TgiTestHost& host, const std::string& sName)
    {
        for (const auto& parameter : host.Design().mParameters)
            if (parameter.first == sName)
                return parameter.second;
        return "(none)";
    }

    const SavedCommandLine mCommandLine; // each test's command line, as a host starts the run with it
    MessageBoxHandler mPrevious = nullptr;
};

TEST_F(CloseCheckTest, UnderAHostTheWindowLosesGenerationCliAndTheMenus)
{
    CommandLine::SetParam("url", "");
    Start();
    const std::vector<wxString> standAlone = PageTitles();
    EXPECT_NE(nullptr, gpTheFrame->GetMenuBar());
    gpTheFrame->Destroy();
    wxTheApp->ProcessIdle();

    TgiTestHost host;
    CommandLine::SetParam("url", Latin1ToWx(host.Url()));
    Start();
    std::vector<wxString> expected;
    for (const wxString& title : standAlone)
        if (title != "CLI" && title != "Generation")
            expected.push_back(title);
    EXPECT_EQ(expected, PageTitles());
    EXPECT_EQ(nullptr, gpTheFrame->GetMenuBar());
    EXPECT_EQ(standAlone.size() - 2, expected.size());
}

// The command line as a host starts the run (the row's options after the host's own): an
// option whose absence is valid counts as not given when it has no value; what no page can
// mark is named under the question's text, each on a line of its own, with those options.
TEST_F(CloseCheckTest, OkWritesAValidConfigurationAndAsksAboutAnInvalidOne)
{
    CommandLineStore& store = TheCommandLineStore();
    using Values = std::vector<std::pair<std::string, std::string>>;
    struct Case
    {
        const char* pTitle;
        const char* pInsMode; // NVM fails outside Amberly devices
        int answer;
        bool bCloses;
        size_t nSetValues;
        size_t nBoxes;
        std::vector<wxString> options = {"-Family", "Kesta4"};
        Values hostValues = {}; // besides INSMODE and APB_DWIDTH
        const char* pReasons = ""; // the question's lines under its text, each after a line feed
    };
    const Case cases[] = {
        {"valid", "0", wxID_NO, true, 2, 0},
        {"invalid, stay", "2", wxID_NO, false, 0, 1},
        {"invalid, discard", "2", wxID_YES, true, 0, 1},
        {"-Die empty and -Family as the last argument", "0", wxID_NO, true, 2, 0, {"-Die", "", "-Family"}},
        // Tick boxes left alone go back in the host's own spelling, the greyed ones too.
        {"ticks spelled 1 and 0", "0", wxID_NO, true, 7, 0, {"-Family", "Kesta4"},
         {{"EN_AND", "1"}, {"DEBUG", "0"}, {"NRV_CALIBRATIONDATA", "0"}, {"EN_RAM", "1"}, {"EN_ACM", "0"}}},
        {"-FamilyInteger -3 and the host's ID 08", "0", wxID_NO, false, 0, 1,
         {"-Family", "Kesta4", "-FamilyInteger", "-3"}, {{"ID", "08"}},
         "\n-FamilyInteger has no value (a value never begins with \"-\").\nID 08 is not a whole number."},
        {"-UniqueName last, the host's TESTMODE 1x, -HDL without a value", "0", wxID_NO, false, 0, 1,
         {"-Family", "Kesta4", "-HDL", "-UniqueName"}, {{"TESTMODE", "1x"}},
         "\n-UniqueName \"\" is refused: it has no value.\nTESTMODE 1x is not a whole number."
         "\n-HDL has no value (a value never begins with \"-\"); it counts as not given."},
        {"-WorkDirectory whose variable is empty", "0", wxID_NO, false, 0, 1,
         {"-Family", "Kesta4", "-WorkDirectory", "%TAMSEL_CLOSE_EMPTY%/"}, {},
         "\n-WorkDirectory \"%TAMSEL_CLOSE_EMPTY%/\" is refused: the variable TAMSEL_CLOSE_EMPTY is empty."},
    };
    ::setenv("TAMSEL_CLOSE_EMPTY", "", 1);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pTitle);
        TgiTestDesign design;
        design.mParameters = {{"INSMODE", c.pInsMode}, {"APB_DWIDTH", "8"}};
        design.mParameters.insert(design.mParameters.end(), c.hostValues.begin(), c.hostValues.end());
        TgiTestHost host(design);
        wxArrayString args;
        for (const wxString& arg : {wxString("Tamsel"), wxString("-url"), Latin1ToWx(host.Url()), wxString("-DesignName"),
                                    wxString("MyDesign"), wxString("-InstanceName"), wxString("MyInstance")})
            args.Add(arg);
        for (const wxString& option : c.options)
            args.Add(option);
        store.Parse(args);
        Start();
        gBoxes.clear();
        gAnswer = c.answer;
        EXPECT_EQ(c.bCloses, PressOk());
        EXPECT_EQ(c.nSetValues, SetValueCalls(host));
        ASSERT_EQ(c.nBoxes, gBoxes.size());
        if (c.nBoxes)
        {
            EXPECT_EQ(kQuestion + c.pReasons, gBoxes[0]);
        }
        if (c.nSetValues)
        {
            EXPECT_EQ(design.mParameters, host.Design().mParameters); // each as it came
        }
        if (gpTheFrame)
        {
            gpTheFrame->Destroy();
            wxTheApp->ProcessIdle();
        }
        DeleteTgiClient();
    }
}

TEST_F(CloseCheckTest, OkSendsAnUnchangedProgramBackAsTheHostSentIt)
{
    // Greek letters and an emoji, which the window shows as '?'.
    const std::string sProgram = "// \xce\x91\xce\xb8\xce\xae\xce\xbd\xce\xb1 \xf0\x9f\x98\x80\nHALT\n";
    TgiTestDesign design;
    design.mbUtf8 = true;
    design.mParameters = {{"INSMODE", "0"}, {"APB_DWIDTH", "8"}, {"TMSCODE", sProgram}};
    TgiTestHost host(design);
    CommandLine::SetParam("url", Latin1ToWx(host.Url()));
    CommandLine::SetParam("Family", "Kesta4");
    Start();
    gBoxes.clear();
    EXPECT_TRUE(PressOk());
    EXPECT_TRUE(gBoxes.empty());
    EXPECT_EQ(3u, SetValueCalls(host));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"INSMODE", "0"}, {"APB_DWIDTH", "8"}, {"TMSCODE", sProgram}};
    EXPECT_EQ(expected, host.Design().mParameters);
}

// A line pasted into the program, holding one character: a C0 control that no host can
// store is marked on its line while the user types, named among the question's reasons, and
// nothing is written; every other character is written, and read back exactly.
TEST_F(CloseCheckTest, OkWritesNoCharacterThatAHostCannotStoreAndReadsBackEveryOther)
{
    const struct
    {
        char c;
        const char* pCode; // the code named, or null for a character a host can store
    } characters[] = {{'\x0C', "0x0C"}, {'\t', nullptr}, {'\r', nullptr}, {'\x7F', nullptr}, {'\x85', nullptr}, {'\xAD', nullptr}};
    const std::string placements[] = {"// a%b", "DATA '%'"};
    CommandLine::SetParam("Family", "Kesta4");
    gAnswer = wxID_NO; // stay
    for (const auto& character : characters)
        for (const std::string& sPlacement : placements)
        {
            std::string sLine = sPlacement;
            sLine[sLine.find('%')] = character.c;
            const std::string sProgram = "NOP\n" + sLine + "\nHALT\n";
            SCOPED_TRACE(sProgram);
            TgiTestDesign design;
            design.mParameters = {{"INSMODE", "0"}, {"APB_DWIDTH", "8"}, {"TMSCODE", "HALT\n"}};
            TgiTestHost host(design);
            CommandLine::SetParam("url", Latin1ToWx(host.Url()));
            Start();
            ASSERT_NE(nullptr, gTamselProgramPage);
            ExtEditCtrl* const pEditor = gTamselProgramPage->mpEditor;
            // As a paste leaves it, with the editor's notice of a changed text.
            pEditor->mText = Latin1ToWx(sProgram);
            pEditor->Reparse();
            wxCommandEvent notice(wxEVT_BUTTON, kEditTextChangedId);
            notice.SetEventObject(pEditor);
            gTamselProgramPage->GetEventHandler()->ProcessEvent(notice);
            const std::string sMessage = character.pCode ? std::string("Control character ") + character.pCode +
                                                               " cannot be sent to a host (XML 1.0 cannot carry it)"
                                                         : std::string();
            EXPECT_EQ(sMessage, WxToLatin1(gAssemblerMarkUp.GetLineMessage(1)));

            gBoxes.clear();
            EXPECT_EQ(character.pCode == nullptr, PressOk());
            if (character.pCode)
            {
                ASSERT_EQ(1u, gBoxes.size());
                EXPECT_EQ(WxToLatin1(kQuestion + "\nProgram line 2: " + Latin1ToWx(sMessage) + "."), WxToLatin1(gBoxes[0]));
                EXPECT_EQ(0u, SetValueCalls(host));
                EXPECT_EQ(design.mParameters, host.Design().mParameters);
                EXPECT_EQ(Latin1ToWx(sProgram), pEditor->mText); // kept as pasted
                gpTheFrame->Destroy();
                wxTheApp->ProcessIdle();
            }
            else
            {
                EXPECT_TRUE(gBoxes.empty());
                EXPECT_EQ(sProgram, HostValue(host, "TMSCODE"));
                // Read back by the next run under the host, exactly.
                DeleteTgiClient();
                Start();
                EXPECT_TRUE(gBoxes.empty());
                ASSERT_NE(nullptr, gTamselProgramPage);
                EXPECT_EQ(Latin1ToWx(sProgram), gTamselProgramPage->mpEditor->mText);
                gpTheFrame->Destroy();
                wxTheApp->ProcessIdle();
            }
            DeleteTgiClient();
        }
}

TEST_F(CloseCheckTest, AHostThatCannotBeReachedIsToldOnceAndOkClaimsNothing)
{
    const struct
    {
        std::string sUrl;
        const char* pCause;
    } cases[] = {
        {ClosedPortUrl(), "Connection refused."},
        {"http://:8080/", "-url must be an http://host[:port]/ address (the host is missing)."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.sUrl);
        CommandLine::SetParam("url", Latin1ToWx(c.sUrl));
        Start();
        ASSERT_NE(nullptr, gpTheFrame);
        EXPECT_TRUE(gpTheFrame->IsShown()); // the run goes on, with the defaults
        ExpectToldOnceAtStart("Cannot reach the TGI host \"" + Latin1ToWx(c.sUrl) + "\": " + c.pCause);
        DeleteTgiClient();
        gBoxes.clear();
    }
}

TEST_F(CloseCheckTest, AUrlWithoutAValueIsToldLikeAHostThatCannotBeReached)
{
    // The command line as a host started the run with it: "-url" and no value.
    CommandLineStore& store = TheCommandLineStore();
    const wxString args[] = {"Tamsel", "-url", "-DesignName", "MyDesign", "-InstanceName", "MyInstance"};
    store.Parse(wxArrayString(6, args));
    Start();
    ASSERT_NE(nullptr, gpTheFrame);
    EXPECT_TRUE(gpTheFrame->IsShown());
    ExpectToldOnceAtStart("Cannot reach the TGI host \"\": -url must be an http://host[:port]/ address (it has no "
                          "value).");
}

TEST_F(CloseCheckTest, AHostLostBeforeOkIsToldThenAndOkClaimsNothing)
{
    TgiTestDesign design;
    design.mParameters = {{"APB_DWIDTH", "8"}};
    auto host = std::make_unique<TgiTestHost>(design);
    const wxString url = Latin1ToWx(host->Url());
    CommandLine::SetParam("url", url);
    Start();
    EXPECT_TRUE(gBoxes.empty());
    host.reset(); // nothing listens there any more
    EXPECT_TRUE(PressOk());
    EXPECT_EQ((std::vector<wxString>{"TGI Host|Cannot reach the TGI host \"" + url +
                                     "\": getComponentInstanceID: Connection refused." + kValuesNotWritten}),
              gBoxes);
    EXPECT_EQ(kExitHostFailure, RunExitStatus());
}

TEST_F(CloseCheckTest, AFailedHostCallIsToldOnceAndOkClaimsNothing)
{
    using M = TgiMisbehaviour;
    const struct
    {
        const char* pWhat;
        TgiProxyPlan mPlan;
        const char* pInstance;
        std::string msBox;    // after the host's address
        bool bAtStart;        // told at start (the host's values are then left alone), else at OK
        size_t nSetValues;    // that reached the host
        const char* pConsequence = kGoesOnWithDefaults; // the box's second line
    } cases[] = {
        {"every call after init refused", {"*", M::kFault, true}, "MyInstance",
         "\" refused getComponentInstanceID: refused by the proxy. 2 further calls failed.", true, 0},
        {"a value refused at start", {"getValue", M::kFault}, "MyInstance", "\" refused getValue: refused by the proxy.", true, 0},
        {"garbage for a value at start", {"getValue", M::kGarbage}, "MyInstance",
         "\": getValue: the answer is not a SOAP answer.", true, 0},
        {"a control character in a value at start",
         {"getValue", M::kEdited, false, 1,
          [](const std::string& sAnswer) { return TgiMisbehavingProxy::ReplaceInBody(sAnswer, "<value>0", "<value>0&#xC;"); }},
         "MyInstance", "\" answered getValue for \"p0\": it holds the character 0x0C, which XML 1.0 cannot carry.", true, 0},
        {"an unknown instance", {"none"}, "Nobody",
         "\" refused getComponentInstanceID: it knows no instance \"Nobody\" in the design \"MyDesign\". 1 further call failed.", true, 0},
        {"init refused", {"init", M::kFault}, "MyInstance", "\" refused init: refused by the proxy.", true, 0},
        {"a value refused at OK", {"setValue", M::kFault}, "MyInstance", "\" refused setValue: refused by the proxy.", false, 1,
         "\nNot written to the host: INSMODE. The other values were written."},
        {"a write cut short at OK", {"setValue", M::kCut}, "MyInstance", "\": setValue: the answer was cut short.", false, 1,
         kFirstUnconfirmed},
        // The name the host gave the parameter at start, not its element id.
        {"a name look-up refused at OK", {"getValueAttribute", M::kFault, false, 3}, "MyInstance",
         "\" refused getValueAttribute: refused by the proxy.", false, 1,
         "\nNot written to the host: INSMODE. The other values were written."},
        {"writes answered by a web server at OK", {"setValue", M::kErrorPage}, "MyInstance",
         "\": setValue: HTTP 501 Not Implemented.", false, 0, kFirstUnconfirmed},
    };
    TgiTestDesign design;
    design.mParameters = {{"INSMODE", "0"}, {"APB_DWIDTH", "8"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        TgiTestHost host(design);
        TgiMisbehavingProxy proxy(host.Url(), c.mPlan);
        const wxString url = Latin1ToWx(proxy.Url());
        CommandLine::SetParam("url", url);
        CommandLine::SetParam("InstanceName", c.pInstance);
        CommandLine::SetParam("Family", "Kesta4");
        const auto start = std::chrono::steady_clock::now();
        Start();
        const bool bHostFirst = c.msBox.rfind("\" ", 0) == 0; // what the host did, not why it was not reached
        const wxString box = "TGI Host|" + wxString(bHostFirst ? "The TGI host \"" : "Cannot reach the TGI host \"") + url +
                             Latin1ToWx(c.msBox) + c.pConsequence;
        EXPECT_EQ(c.bAtStart ? std::vector<wxString>{box} : std::vector<wxString>{}, gBoxes)
            << (gBoxes.empty() ? std::string() : WxToLatin1(gBoxes[0]));
        EXPECT_TRUE(PressOk());
        EXPECT_EQ(std::vector<wxString>{box}, gBoxes); // told once
        EXPECT_EQ(kExitHostFailure, RunExitStatus());
        EXPECT_EQ(c.nSetValues, SetValueCalls(host));
        if (c.bAtStart)
        {
            EXPECT_EQ(design.mParameters, host.Design().mParameters); // nothing written over the host's values
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        DeleteTgiClient();
        gBoxes.clear();
    }
}

// An instance of another component is told at start, as an unknown one is; OK writes nothing.
TEST_F(CloseCheckTest, AnInstanceOfAnotherComponentIsToldOnceAndOkWritesNothing)
{
    const TgiTestDesign design = DesignWithOtherComponents();
    TgiTestHost host(design);
    const wxString url = Latin1ToWx(host.Url());
    CommandLine::SetParam("url", url);
    CommandLine::SetParam("InstanceName", "ram_0");
    Start();
    ExpectToldOnceAtStart("The instance \"ram_0\" in the design \"MyDesign\" on the TGI host \"" + url +
                          "\" has none of the core's parameters.");
    EXPECT_EQ(0u, SetValueCalls(host));
}

// A value refused at OK, the first or the fifth: the others still reach the host, and the box
// names the refused one and says that the others were written.
TEST_F(CloseCheckTest, AValueRefusedAtOkIsNamedAndTheOthersAreWritten)
{
    // The values that OK derives from the command line differ from the host's, so that each
    // write shows in what the host holds.
    TgiTestDesign design;
    design.mParameters = {{"UNIQ_STRING", "old"}, {"INSMODE", "0"}, {"APB_DWIDTH", "8"},
                          {"MAX_NVMDWIDTH", "0"}, {"UNIQ_STRING_LENGTH", "0"}, {"ZRWIDTH", "0"}};
    CommandLine::SetParam("Family", "Kesta4");
    CommandLine::SetParam("UniqueName", "d_core_0_");
    std::vector<std::pair<std::string, std::string>> written; // by a host that takes every value
    {
        TgiTestHost host(design);
        CommandLine::SetParam("url", Latin1ToWx(host.Url()));
        Start();
        ASSERT_TRUE(PressOk());
        written = host.Design().mParameters;
        DeleteTgiClient();
    }
    for (const int nRefused : {1, 5})
    {
        SCOPED_TRACE(nRefused);
        const auto& refused = design.mParameters[nRefused - 1];
        ASSERT_NE(refused, written[nRefused - 1]);
        TgiTestHost host(design);
        TgiMisbehavingProxy proxy(host.Url(), {"setValue", TgiMisbehaviour::kFault, false, nRefused});
        const wxString url = Latin1ToWx(proxy.Url());
        CommandLine::SetParam("url", url);
        Start();
        gBoxes.clear();
        EXPECT_TRUE(PressOk());
        EXPECT_EQ(std::vector<wxString>{"TGI Host|The TGI host \"" + url + "\" refused setValue: refused by the proxy.\n"
                                        "Not written to the host: " + refused.first + ". The other values were written."},
                  gBoxes);
        EXPECT_EQ(kExitHostFailure, RunExitStatus());
        std::vector<std::pair<std::string, std::string>> expected = written;
        expected[nRefused - 1] = refused;
        EXPECT_EQ(expected, host.Design().mParameters);
        DeleteTgiClient();
    }
}

TEST_F(CloseCheckTest, TheDataWidthNoteComesBeforeTheValuesGoToTheHost)
{
    struct Case
    {
        const char* pDie;
        const char* pAccess;
        bool bNote;
    };
    // The access by its host value: 0 "None", 1 "Read Only", 2 "Read/Write".
    const Case cases[] = {{"AMB090x", "1", true}, {"AMB090x", "2", true}, {"AMB090x", "0", false}, {"OTHER", "2", false}};
    for (const Case& c : cases)
    {
        TgiTestDesign design;
        design.mParameters = {{"INSMODE", "2"}, {"APB_DWIDTH", "32"}, {"IMEM_APB_ACCESS", c.pAccess}};
        TgiTestHost host(design);
        CommandLine::SetParam("url", Latin1ToWx(host.Url()));
        CommandLine::SetParam("Family", "Amberly");
        CommandLine::SetParam("Die", c.pDie);
        Start();
        gBoxes.clear();
        EXPECT_TRUE(PressOk()) << c.pDie << " " << c.pAccess;
        EXPECT_EQ(c.bNote ? 1u : 0u, gBoxes.size()) << c.pDie << " " << c.pAccess;
        if (c.bNote && !gBoxes.empty())
        {
            EXPECT_TRUE(gBoxes[0].StartsWith("Note:|<h3><font color=blue>AMB090 Data Width")) << gBoxes[0];
        }
        EXPECT_EQ(3u, SetValueCalls(host));
        DeleteTgiClient();
    }
}

TEST_F(CloseCheckTest, TheValidatorsVerdictFollowsTheRules)
{
    TgiTestDesign design;
    design.mParameters = {{"INSMODE", "1"}, {"INITWIDTH", "16"}}; // soft mode: only hard mode suits Deltara2
    for (const auto& c : {std::make_pair("Amberly", true), std::make_pair("Deltara2", false)})
    {
        TgiTestHost host(design);
        CommandLine::SetParam("url", Latin1ToWx(host.Url()));
        CommandLine::SetParam("Family", c.first);
        Start();
        ASSERT_NE(nullptr, gpTheFrame->mpValidityCheck);
        EXPECT_EQ(c.second, gpTheFrame->mpValidityCheck()) << c.first;
        EXPECT_EQ(0u, SetValueCalls(host)); // judging writes nothing
        gpTheFrame->Destroy();
        wxTheApp->ProcessIdle();
        DeleteTgiClient();
    }
}
TEST_F(CloseCheckTest, AHostValueOutsideTheEntriesIsMarkedJudgedInvalidAndKept)
{
    const struct
    {
        const char* pName;
        const char* pValue;
        int id;
    } cases[] = {
        {"ZRWIDTH", "99", 2205},   // index choices: the index
        {"EN_INT", "5", 2219},
        {"INSMODE", "7", 2211},
        {"APB_DWIDTH", "99", 2201}, // by display text
        {"STWIDTH", "16", 2209},    // by value: 16 is a display text only
        {"TESTBENCH", "user", 2241},
        // An index choice takes no text but an index's own as a number.
        {"EN_DATAM", "two", 2218},
        {"ZRWIDTH", "+8", 2205},
        {"INSMODE", "1x", 2211},
        {"EN_MULT", "0x1", 2233},
        {"EN_INT", "", 2219},
    };
    // A host value that is none of its choice's entries: the choice shows no entry, its mark
    // names the value, the configuration is invalid, and the value goes back as it came.
    CommandLine::SetParam("Family", "Amberly");
    gAnswer = wxID_NO; // stay
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pName);
        TgiTestDesign design;
        design.mParameters = {{c.pName, c.pValue}};
        TgiTestHost host(design);
        CommandLine::SetParam("url", Latin1ToWx(host.Url()));
        CreateMainFrame();
        SetRunExitStatus(kExitDone);
        ASSERT_NE(nullptr, gTamselPage);

        auto* choice = dynamic_cast<wxChoice*>(gTamselPage->FindWindow(c.id));
        ASSERT_NE(nullptr, choice);
        EXPECT_EQ(wxNOT_FOUND, choice->GetSelection());
        auto* mark = dynamic_cast<ValidationMark*>(gTamselPage->FindWindow(c.id + 999));
        ASSERT_NE(nullptr, mark);
        EXPECT_TRUE(mark->IsEnabled());
        const wxString named = *c.pValue ? wxString(c.pValue) : wxString("\"\"");
        EXPECT_EQ(wxString(c.pName) + " " + named + " is not one of its choices.", mark->GetToolTipText());

        EXPECT_FALSE(gpTheFrame->mpValidityCheck());
        EXPECT_FALSE(PressOk()); // asked, and the answer was to stay
        ASSERT_EQ(1u, gBoxes.size());
        EXPECT_TRUE(gBoxes[0].StartsWith("Validation|The configuration settings are invalid")) << gBoxes[0];
        gBoxes.clear();

        // Written back by the developer command: as it came, never an entry in its place.
        GuiToTgi();
        EXPECT_EQ(1u, SetValueCalls(host)); // sent, not merely left on the host
        EXPECT_EQ(c.pValue, HostValue(host, c.pName));

        // Choosing an entry makes the configuration valid again.
        choice->SetSelection(1);
        wxCommandEvent pick(wxEVT_CHOICE, c.id);
        pick.SetEventObject(choice);
        choice->GetEventHandler()->ProcessEvent(pick);
        EXPECT_FALSE(mark->IsEnabled());
        EXPECT_EQ("", mark->GetToolTipText());

        gpTheFrame->Destroy();
        wxTheApp->ProcessIdle();
        DeleteTgiClient();
    }
}
} // namespace
