#include "framework/CommandLineStore.h"
#include "framework/EnvironmentVariables.h"
#include "framework/IntegerText.h"
#include "framework/Latin1.h"
#include "framework/OptionTexts.h"
#include "framework/TextUtils.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <wx/app.h>

namespace {
// The options whose values are numbers.
const char* const kNumberKeys[] = {"FamilyInteger"};
// The options whose values are paths, read with their %NAME% variables expanded.
const char* const kPathKeys[] = {"WorkDirectory"};

// What an option that the program reads does to the run when it is given without a value.
enum class WithoutValueEffect {
    NotGiven,         // counts as not given, which is a valid state
    InvalidAfterKey,  // not given when the value is missing, but a key after it makes the
                      // configuration invalid: the key was meant as its value ("-3")
    Refused,          // the run is refused
    InstanceUnknown,  // under a host, the instance cannot be identified; else not given
};
struct ValueOption {
    const char* key;
    WithoutValueEffect effect;
};
// "url" is not among them: without a value it is a host that cannot be reached, which the
// run tells as such.
const ValueOption kValueOptions[] = {
    {"DesignName", WithoutValueEffect::InstanceUnknown}, {"InstanceName", WithoutValueEffect::InstanceUnknown},
    {"GeneratorPhase", WithoutValueEffect::NotGiven},    {"HDL", WithoutValueEffect::NotGiven},
    {"UniqueName", WithoutValueEffect::Refused},         {"WorkDirectory", WithoutValueEffect::Refused},
    {"Family", WithoutValueEffect::NotGiven},            {"FamilyInteger", WithoutValueEffect::InvalidAfterKey},
    {"Die", WithoutValueEffect::NotGiven},
};

const ValueOption* FindValueOption(const wxString& key)
{
    for (const ValueOption& option : kValueOptions)
        if (key == option.key)
            return &option;
    return nullptr;
}

HostVlnvReader gHostVlnvReader = nullptr;
std::vector<std::string> gProgramArguments;
bool gbProgramArgumentsSet = false;

wxString UpperAscii(const wxString& text)
{
    wxString upper = text;
    for (auto it = upper.begin(); it != upper.end(); ++it) {
        const wxUniChar c = *it;
        if (c >= 'a' && c <= 'z')
            *it = wxUniChar(c.GetValue() - 'a' + 'A');
    }
    return upper;
}
} // namespace

void CommandLineStore::Parse(const wxArrayString& args)
{
    mKeys.clear();
    mValues.clear();
    mFollowedByKey.clear();
    mKeys.Add("Exe:");
    mValues.Add(args.empty() ? wxString() : args[0]);
    mFollowedByKey.push_back(false);
    for (size_t i = 1; i < args.size(); ++i) {
        const wxString& arg = args[i];
        if (arg.StartsWith("-")) {
            if (i > 1 && args[i - 1].StartsWith("-"))
                mFollowedByKey.back() = true; // the key before it gets no value
            mKeys.Add(arg.Mid(1));
            mValues.Add(wxString());
            mFollowedByKey.push_back(false);
        } else if (mValues.Last().empty()) {
            mValues.Last() = arg;
        }
    }
    mbHostUrlWithoutValue = Find("url") >= 0 && Param("url").empty();
    // Only an absent name takes the default: one given without a value stays empty, so that
    // the run refuses it rather than write under a name that was not given.
    if (Find("UniqueName") < 0)
        SetParam("UniqueName", "some_module_name_");
}

int CommandLineStore::Find(const wxString& key) const
{
    for (size_t i = 0; i < mKeys.size(); ++i)
        if (mKeys[i] == key)
            return static_cast<int>(i);
    return -1;
}

wxString CommandLineStore::Param(const wxString& key) const
{
    const int i = Find(key);
    return i < 0 ? wxString() : mValues[i];
}

void CommandLineStore::SetParam(const wxString& key, const wxString& value)
{
    const int i = Find(key);
    if (i < 0) {
        mKeys.Add(key);
        mValues.Add(value);
        mFollowedByKey.push_back(false);
    } else {
        mValues[i] = value;
        mFollowedByKey[i] = false;
    }
}

bool CommandLineStore::ProgramNameIs(const char* upperName) const
{
    wxString path = Param("Exe:");
    path.Replace("/", "\\");
    const wxString name = UpperAscii(path.AfterLast('\\'));
    const wxString wanted(upperName);
    return name == wanted || name == wanted + ".EXE";
}

bool CommandLineStore::IsGeneratorMode() const
{
    return Param("GeneratorPhase") == "Generator" || ProgramNameIs("TAMSELGENERATOR");
}

int CommandLineStore::WithoutValue(const wxString& key) const
{
    const int i = Find(key);
    return i >= 0 && mValues[i].empty() && FindValueOption(key) ? i : -1;
}

wxArrayString CommandLineStore::NoValueNotes() const
{
    wxArrayString notes;
    for (size_t i = 0; i < mKeys.size(); ++i) {
        const ValueOption* option = FindValueOption(mKeys[i]);
        if (!option || WithoutValue(mKeys[i]) != static_cast<int>(i))
            continue;
        const bool notGiven = option->effect == WithoutValueEffect::NotGiven ||
                              (option->effect == WithoutValueEffect::InvalidAfterKey && !mFollowedByKey[i]) ||
                              (option->effect == WithoutValueEffect::InstanceUnknown && !HasHostUrl());
        if (notGiven)
            notes.Add(NoValueNote(mKeys[i], mFollowedByKey[i]));
    }
    return notes;
}

wxString CommandLineStore::NoValueProblem() const
{
    for (const ValueOption& option : kValueOptions) {
        const int i = WithoutValue(option.key);
        if (option.effect == WithoutValueEffect::InvalidAfterKey && i >= 0 && mFollowedByKey[i])
            return ::OptionWithoutValue(option.key, true) + ".";
    }
    return wxString();
}

wxString CommandLineStore::ValueProblem() const
{
    const wxString noValue = NoValueProblem();
    if (!noValue.empty())
        return noValue;
    for (const char* key : kNumberKeys) {
        const wxString value = Param(key);
        int number = 0;
        if (!value.empty() && !ReadWholeNumber(value, number))
            return "-" + wxString(key) + " " + TextUtils::Quoted(value) + " is not a whole number.";
    }
    return wxString();
}

wxString CommandLineStore::EmptyVariable(size_t i) const
{
    const bool path = std::find(std::begin(kPathKeys), std::end(kPathKeys), mKeys[i]) != std::end(kPathKeys);
    return path ? FirstEmptyPercentVariable(mValues[i]) : wxString();
}

wxString CommandLineStore::Refusal() const
{
    // In the order given, each key by its first entry.
    for (size_t i = 0; i < mKeys.size(); ++i) {
        const ValueOption* option = FindValueOption(mKeys[i]);
        if (!option || option->effect != WithoutValueEffect::Refused || Find(mKeys[i]) != static_cast<int>(i))
            continue;
        if (mValues[i].empty())
            return NoValueRefusal(mKeys[i], mFollowedByKey[i]);
        // A path with an empty variable names another folder than the one meant: "%E%/" the
        // root, "%E%sub/" a folder of the current one, "%E%" the root once its '/' is added.
        const wxString variable = EmptyVariable(i);
        if (!variable.empty())
            return EmptyVariableRefusal(mKeys[i], mValues[i], variable);
    }
    return wxString();
}

wxString CommandLineStore::OptionWithoutValue(const wxString& key) const
{
    const int i = WithoutValue(key);
    return i < 0 ? wxString() : ::OptionWithoutValue(key, mFollowedByKey[i]);
}

bool CommandLineStore::IsValidatorMode() const
{
    return ProgramNameIs("TAMSELVALIDATOR");
}

bool CommandLineStore::IsUnattended() const
{
    return IsGeneratorMode() || IsValidatorMode();
}

bool CommandLineStore::IsVhdl() const
{
    return Param("HDL") == "VHDL";
}

bool CommandLineStore::HasHostUrl() const
{
    return !Param("url").empty() || mbHostUrlWithoutValue;
}

void CommandLineStore::ReadHostVlnv()
{
    SetParam("VLNV_N", "Tamsel");
    if (!HasHostUrl() || !gHostVlnvReader)
        return;
    const std::vector<wxString> ids = gHostVlnvReader(*this);
    // A short answer sets nothing: only a whole quadruple is taken.
    if (ids.size() < 4)
        return;
    SetParam("VLNV_V", ids[0]);
    SetParam("VLNV_L", ids[1]);
    SetParam("VLNV_N", ids[2]);
    SetParam("VLNV_Ver", ids[3]);
}

HostVlnvReader SetHostVlnvReader(HostVlnvReader reader)
{
    const HostVlnvReader previous = gHostVlnvReader;
    gHostVlnvReader = reader;
    return previous;
}

void SetProgramArguments(int argc, char** argv)
{
    gProgramArguments.clear();
    for (int i = 0; i < argc && argv[i]; ++i)
        gProgramArguments.emplace_back(argv[i]);
    gbProgramArgumentsSet = true;
}

wxArrayString ProgramArguments()
{
    wxArrayString args;
    if (gbProgramArgumentsSet) {
        for (const std::string& arg : gProgramArguments)
            args.Add(Latin1ToWx(arg));
    } else if (wxAppConsole* app = wxAppConsole::GetInstance()) {
        args = app->argv.GetArguments();
    }
    return args;
}

std::vector<std::string> ToolkitArguments()
{
    std::vector<std::string> args = gProgramArguments;
    for (std::string& arg : args)
        for (char& c : arg)
            if (static_cast<unsigned char>(c) > 127)
                c = '?';
    return args;
}

CommandLineStore& TheCommandLineStore()
{
    static CommandLineStore* store = nullptr;
    if (!store) {
        store = new CommandLineStore; // lives to the end of the program
        store->Parse(ProgramArguments());
        // An unattended run tells each option that counts as not given at once, before the
        // host is asked anything; a window tells them with the reasons of its question.
        if (store->IsUnattended())
            for (const wxString& note : store->NoValueNotes())
                std::fprintf(stderr, "%s\n", WxToLatin1(note).c_str());
        store->ReadHostVlnv();
    }
    return *store;
}

ArgumentMap::ArgumentMap(int argc, char** argv)
{
    int i = 1;
    while (i < argc) {
        std::string key = argv[i++];
        key.erase(0, key.find_first_not_of('-'));
        if (i >= argc)
            break; // a key without a value is not stored
        std::string value = argv[i];
        if (!value.empty() && value[0] == '-')
            value.clear(); // read again as the next key
        else
            ++i;
        mValues.emplace(key, value); // the first occurrence wins
    }
}

std::string ArgumentMap::Get(const std::string& key) const
{
    const auto found = mValues.find(key);
    return found == mValues.end() ? std::string() : found->second;
}

int GetClientNumber()
{
    return 301;
}
