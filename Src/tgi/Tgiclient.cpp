#include "tgi/Tgiclient.h"

#include <cctype>
#include <climits>
#include <ostream>

Tgiclient* gpTgiClient = nullptr;

TgiIdList::TgiIdList(std::string* const* ppItems, int nCount)
    : mppItems(nCount > 0 ? ppItems : nullptr), mnCount(nCount > 0 && ppItems ? nCount : 0)
{
}

int TgiStringToInt(std::string sText)
{
    if (sText.empty())
        return INT_MAX;
    size_t i = 0;
    while (i < sText.size() && std::isspace(static_cast<unsigned char>(sText[i])))
        ++i;
    bool bNegative = false;
    if (i < sText.size() && (sText[i] == '+' || sText[i] == '-'))
        bNegative = sText[i++] == '-';
    long long nValue = 0;
    for (; i < sText.size() && std::isdigit(static_cast<unsigned char>(sText[i])); ++i)
    {
        // Stop growing once past the int range; the sign and clamp below settle it.
        if (nValue <= static_cast<long long>(INT_MAX) + 1)
            nValue = nValue * 10 + (sText[i] - '0');
    }
    if (bNegative)
        nValue = -nValue;
    if (nValue > INT_MAX)
        return INT_MAX;
    if (nValue < INT_MIN)
        return INT_MIN;
    return static_cast<int>(nValue);
}

void SplitString(const std::string& sText, std::vector<std::string>& pieces, const std::string& sSeparators)
{
    std::string::size_type nPos = 0;
    while (true)
    {
        const std::string::size_type nStart = sText.find_first_not_of(sSeparators, nPos);
        if (nStart == std::string::npos)
            return;
        const std::string::size_type nEnd = sText.find_first_of(sSeparators, nStart);
        pieces.push_back(sText.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart));
        if (nEnd == std::string::npos)
            return;
        nPos = nEnd;
    }
}

std::ostream& FormatVlnv(std::ostream& out, const Vlnv& vlnv)
{
    return out << vlnv.msVendor << ":" << vlnv.msLibrary << ":" << vlnv.msName << ":" << vlnv.msVersion << ":";
}
