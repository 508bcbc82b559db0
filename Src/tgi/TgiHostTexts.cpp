#include "tgi/TgiHostTexts.h"

#include "framework/Latin1.h"

std::string TgiHostTexts::View(const std::string& sUtf8)
{
    std::string sView = Utf8ToLatin1(sUtf8);
    // Every character lost became a '?': a view without one is the whole text.
    if (sView.find('?') != std::string::npos && Latin1ToUtf8(sView) != sUtf8)
    {
        const auto inserted = mHostTexts.emplace(sView, sUtf8);
        if (!inserted.second && inserted.first->second != sUtf8)
            inserted.first->second.clear();
    }
    return sView;
}

std::string TgiHostTexts::Wire(const std::string& sLatin1) const
{
    const auto found = mHostTexts.find(sLatin1);
    return found != mHostTexts.end() && !found->second.empty() ? found->second : Latin1ToUtf8(sLatin1);
}
