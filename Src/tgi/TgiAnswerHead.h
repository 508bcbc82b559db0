#pragma once
// What the host link reads from an answer besides the library, and what it keeps of the
// calls that failed.

#include <string>

// The local name of the first element inside the SOAP body of an answer, from the answer's
// first bytes as they came (HTTP headers included, chunks joined); "" when they hold none.
std::string TgiFirstBodyElement(const std::string& sHead);

// The record of a client's failed calls: the first one's line, and how many failed after it.
class TgiCallRecord
{
public:
    void Add(const std::string& sLine);
    // "" when no call failed; else the first failure's line, then "N further calls failed."
    std::string Line() const;

private:
    std::string msFirst;
    int mnFurther = 0;
};
