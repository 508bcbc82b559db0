/*
 * Prints a wxString in quotes in GoogleTest failure messages, through ToStdString.
 */
#include "WxPrinting.h"

void PrintTo(const wxString& text, std::ostream* os)
{
    *os << '"' << text.ToStdString() << '"';
}
