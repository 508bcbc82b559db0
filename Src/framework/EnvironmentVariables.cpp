#include "framework/EnvironmentVariables.h"

#include "framework/Latin1.h"

#include <cstdlib>

bool GetEnvironmentValue(const wxString& name, wxString& value)
{
    const char* bytes = std::getenv(WxToLatin1(name).c_str());
    if (!bytes)
        return false;
    value = Latin1ToWx(bytes);
    return true;
}

namespace {

// The text with its %NAME%s expanded; firstEmpty, when given, gets the name of the first
// whose variable is set but empty.
wxString Expand(const wxString& text, wxString* firstEmpty)
{
    wxString result;
    size_t pos = 0;
    while (pos < text.length()) {
        const size_t open = text.find('%', pos);
        const size_t close = open == wxString::npos ? wxString::npos : text.find('%', open + 1);
        if (close == wxString::npos) {
            result += text.Mid(pos);
            break;
        }
        result += text.Mid(pos, open - pos);
        const wxString name = text.Mid(open + 1, close - open - 1);
        wxString value;
        if (!name.empty() && GetEnvironmentValue(name, value)) {
            if (value.empty() && firstEmpty && firstEmpty->empty())
                *firstEmpty = name;
            result += value;
            pos = close + 1;
        } else if (name.empty()) {
            // "%%" names nothing: keep the first sign, the second may open a name.
            result += '%';
            pos = close;
        } else {
            result += text.Mid(open, close - open + 1);
            pos = close + 1;
        }
    }
    return result;
}

} // namespace

wxString ExpandPercentVariables(const wxString& text)
{
    return Expand(text, nullptr);
}

wxString FirstEmptyPercentVariable(const wxString& text)
{
    wxString name;
    Expand(text, &name);
    return name;
}
