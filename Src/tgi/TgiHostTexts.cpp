#include "tgi/TgiHostTexts.h"

#include <cstring>

#include "framework/Latin1.h"

std::string TgiHostTexts::View(const char* pOperation, const std::string* pElement, const std::string& sUtf8)
{
    std::string sView = Utf8ToLatin1(sUtf8);
    if (!pElement || std::strcmp(pOperation, "getValue") != 0)
        return sView;
    // Every character lost became a '?': a view without one is the whole text.
    if (sView.find('?') != std::string::npos && Latin1ToUtf8(sView) != sUtf8)
        mValues[*pElement] = {sView, sUtf8};
    else
        mValues.erase(*pElement);
    return sView;
}

std::string TgiHostTexts::Wire(const char* pOperation, const std::string* pElement, const std::string& sArgument) const
{
    // The element's own id goes as it is; only the value sent for it can be the host's text.
    if (pElement && &sArgument != pElement && std::strcmp(pOperation, "setValue") == 0)
    {
        const auto found = mValues.find(*pElement);
        if (found != mValues.end() && found->second.msView == sArgument)
            return found->second.msHostText;
    }
    return Latin1ToUtf8(sArgument);
}
