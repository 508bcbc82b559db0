#include "tgi/TgiAnswerHead.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace
{
// The start of the answer as its HTTP body: the chunks of a chunked answer joined.
std::string BodyStart(const std::string& sHead)
{
    const size_t nHeaderEnd = sHead.find("\r\n\r\n");
    if (nHeaderEnd == std::string::npos)
        return std::string();
    std::string sHeaders = sHead.substr(0, nHeaderEnd);
    std::transform(sHeaders.begin(), sHeaders.end(), sHeaders.begin(), [](char c) { return std::tolower(static_cast<unsigned char>(c)); });
    std::string sBody = sHead.substr(nHeaderEnd + 4);
    if (sHeaders.find("transfer-encoding: chunked") == std::string::npos)
        return sBody;
    std::string sJoined;
    for (size_t nAt = 0; nAt < sBody.size();)
    {
        const size_t nLineEnd = sBody.find("\r\n", nAt);
        if (nLineEnd == std::string::npos)
            break;
        const size_t nSize = std::strtoul(sBody.c_str() + nAt, nullptr, 16);
        if (nSize == 0)
            break;
        sJoined += sBody.substr(nLineEnd + 2, nSize);
        nAt = nLineEnd + 2 + nSize + 2;
    }
    return sJoined;
}

// The local name of the element that opens at nAt ("<prefix:name ..."), "" when the text
// ends before its name does.
std::string LocalNameAt(const std::string& sText, size_t nAt)
{
    const size_t nEnd = sText.find_first_of(" \t\r\n/>", nAt + 1);
    if (nEnd == std::string::npos)
        return std::string();
    const std::string sName = sText.substr(nAt + 1, nEnd - nAt - 1);
    const size_t nColon = sName.find(':');
    return nColon == std::string::npos ? sName : sName.substr(nColon + 1);
}

// The next element that opens at or after nAt, past comments; npos when there is none.
size_t NextElement(const std::string& sText, size_t nAt)
{
    nAt = sText.find('<', nAt);
    while (nAt != std::string::npos && sText.compare(nAt, 4, "<!--") == 0)
    {
        const size_t nCommentEnd = sText.find("-->", nAt);
        nAt = nCommentEnd == std::string::npos ? nCommentEnd : sText.find('<', nCommentEnd);
    }
    return nAt;
}

// The local name of the first element inside the SOAP body, "" when the start holds none.
std::string FirstElementInBody(const std::string& sBody)
{
    for (size_t nAt = NextElement(sBody, 0); nAt != std::string::npos; nAt = NextElement(sBody, nAt + 1))
    {
        if (LocalNameAt(sBody, nAt) != "Body")
            continue;
        const size_t nOpenEnd = sBody.find('>', nAt);
        const size_t nChild = nOpenEnd == std::string::npos ? nOpenEnd : NextElement(sBody, nOpenEnd);
        if (nChild == std::string::npos || sBody.compare(nChild, 2, "</") == 0)
            return std::string();
        return LocalNameAt(sBody, nChild);
    }
    return std::string();
}

} // namespace

std::string TgiFirstBodyElement(const std::string& sHead)
{
    return FirstElementInBody(BodyStart(sHead));
}

void TgiCallRecord::Add(const std::string& sLine)
{
    if (msFirst.empty())
        msFirst = sLine;
    else
        ++mnFurther;
}

std::string TgiCallRecord::Line() const
{
    if (msFirst.empty() || mnFurther == 0)
        return msFirst;
    return msFirst + " " + std::to_string(mnFurther) + (mnFurther == 1 ? " further call failed." : " further calls failed.");
}
