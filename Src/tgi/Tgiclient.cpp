/*
 * Holds the one client pointer, the id-list handle's constructor and the small text helpers that
 * turn answers into integers, pieces and VLNV text.
 */
#include "tgi/Tgiclient.h"

#include "framework/IntegerText.h"

#include <climits>
#include <ostream>

Tgiclient* gpTgiClient = nullptr;

// A count of zero or less, or null items with a positive count, gives an empty list with null
// items and count 0.
TgiIdList::TgiIdList(std::string* const* ppItems, int nCount)
    : mppItems(nCount > 0 ? ppItems : nullptr), mnCount(nCount > 0 && ppItems ? nCount : 0)
{
}

int TgiStringToInt(std::string sText)
{
    // An empty answer is the neutral integer INT_MAX.
    return sText.empty() ? INT_MAX : LeadingInt(sText);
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
        // The next search skips the whole run of separators: "a;;b" with ";" appends "a" and "b".
        nPos = nEnd;
    }
}

std::ostream& FormatVlnv(std::ostream& out, const Vlnv& vlnv)
{
    return out << vlnv.msVendor << ":" << vlnv.msLibrary << ":" << vlnv.msName << ":" << vlnv.msVersion << ":";
}
