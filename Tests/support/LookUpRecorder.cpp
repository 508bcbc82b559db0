#include "support/LookUpRecorder.h"

#include "framework/Latin1.h"

#include <cstdlib>
#include <sstream>

namespace {

std::string LogPath(const TempFolder& folder)
{
    return WxToLatin1(folder.File("lookups.log"));
}

} // namespace

LookUpRecording::LookUpRecording(const std::string& folder)
    : mVariables{"LD_PRELOAD=" TAMSEL_LOOKUP_RECORDER, "TAMSEL_LOOKUP_FOLDER=" + folder,
                 "TAMSEL_LOOKUP_LOG=" + LogPath(mLogFolder)}
{
    // A sanitized program wants its runtime first among the libraries: the recorder comes
    // before it, and only passes the calls on.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    mVariables.push_back(std::string("ASAN_OPTIONS=verify_asan_link_order=0:") + (sanitizer ? sanitizer : ""));
}

void LookUpRecording::FailWithIoError(const std::string& name)
{
    mVariables.push_back("TAMSEL_LOOKUP_EIO=" + name);
}

void LookUpRecording::RefuseListing(const std::string& folder)
{
    mVariables.push_back("TAMSEL_LOOKUP_UNLISTED=" + folder);
}

RunOptions LookUpRecording::Options() const
{
    RunOptions options;
    options.mSetVariables = mVariables;
    return options;
}

std::vector<LookUp> LookUpRecording::LookUps() const
{
    std::vector<LookUp> lookUps;
    std::istringstream lines(ReadTestBytes(LogPath(mLogFolder)));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        LookUp lookUp;
        fields >> lookUp.msCall >> lookUp.miError;
        fields.get(); // the blank before the path, which may hold blanks of its own
        std::getline(fields, lookUp.msPath);
        lookUps.push_back(lookUp);
    }
    return lookUps;
}

std::vector<LookUp> LookUpRecording::Failed() const
{
    std::vector<LookUp> failed;
    for (const LookUp& lookUp : LookUps())
        if (lookUp.miError != 0)
            failed.push_back(lookUp);
    return failed;
}
