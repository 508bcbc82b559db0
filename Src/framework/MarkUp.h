#pragma once
// The interface of a source mark-up engine. The source editor hands the engine its whole
// text and turns the in-band style switches of the answer into coloured runs; it marks
// every line for which the engine holds a message. The editor knows nothing of the engine
// behind it (in this program the assembler), and the engine nothing of windows.

#include "framework/Latin1.h"

#include <string>
#include <string_view>
#include <wx/string.h>

// A style switch in a marked-up text is this character followed by one digit '0' to '5';
// the characters after it take that style up to the next switch. Apart from the switches
// (and upper-cased keywords) the marked-up text holds the input's characters in place.
constexpr wxUniChar::value_type kMarkUpSwitch = 0xAC;

// The styles that a switch selects.
enum MarkUpStyle
{
    kStyleNormal = 0,    // blanks and text that is not a token
    kStyleSelection = 1, // drawn by the editor itself; engines never emit it
    kStyleToken = 2,     // recognised token
    kStyleError = 3,     // from the point of an error
    kStyleComment = 4,   // comment line
    kStyleInactive = 5   // line in an inactive conditional region
};

// The number a user reads for the line with that index (the tip, the analysis, the
// generation's reasons): lines count from 1 wherever they are shown.
constexpr int ShownLineNumber(int line)
{
    return line + 1;
}

class MarkUp
{
public:
    // The message recorded for the line with that index (0 = the first line of the text)
    // in the last run; "" for a line without message.
    virtual wxString GetLineMessage(int line)
    {
        (void)line;
        return wxString();
    }

    // The text with style switches inserted, for pass 0 or pass 1 (pass 0 first: it lets
    // the engine collect names that pass 1 needs). The default leaves the text unchanged.
    virtual wxString MarkUpText(int pass, const wxString& text)
    {
        (void)pass;
        return text;
    }
    // The same on single-byte text, which the editor colours by: a long program's mark-up
    // need not be held at four bytes a character. The default goes through MarkUpText.
    virtual std::string MarkUpBytes(int pass, std::string_view text)
    {
        return WxToLatin1(MarkUpText(pass, Latin1ToWx(text.data(), text.size())));
    }

    virtual ~MarkUp() = default;

    // True after a run in which no line got a message; kept by the engine.
    bool mbNoLineMessage = false;
};

// The one engine of the program (the assembler installs itself here at program start).
inline MarkUp* gpMarkUp = nullptr;
