#pragma once
// Text escaping and small integer functions. Integers are 32-bit whatever the platform's
// long is: number texts and hashes must give the same results everywhere.

#include <functional>
#include <string>
#include <string_view>
#include <wx/string.h>

class TextUtils
{
public:
    // Appends text with '"', '&', '<' and '>' written as HTML entities.
    static void EscapeHtml(wxString& out, const wxString& text);
    static wxString EscapeHtml(const wxString& text);
    // Appends text with '%', '&', '<' and '>' written as %XX.
    static void EscapeUrlText(wxString& out, const wxString& text);
    static wxString EscapeUrlText(const wxString& text);
    // Sets out to text with blank, '%', '.' and ':' written as %XX.
    static void EscapeUrlPath(wxString& out, const wxString& text);

    static int CeilDiv(int a, int b); // a >= 0, b > 0
    static int ClampInt(int lo, int x, int hi);
    static float ClampFloat(float lo, float x, float hi);
    static int PositiveMod(int a, int b); // 0 to b - 1 for b > 0
    static int FloorDiv(int a, int b);    // the quotient towards minus infinity
    static float Lerp(float a, float b, float t);

    // Width in pixels of text in the toolkit's normal font (needs the display; built with
    // the windows).
    static int TextWidth(const wxString& text);

    // The text with line breaks that keep every line within width, as measure (a line's
    // width) has it, the text's own breaks kept. A line breaks at its last blank (which the
    // break takes the place of) or after its last '/' (a URL's or a path's parts; not between
    // the two of "//"), whichever lets the line hold more, and where it has neither, between the last two
    // characters that fit. A single character wider than width still takes a line.
    static wxString WrapToWidth(const wxString& text, int width,
                                const std::function<int(const wxString&)>& measure);

    // Decimal text with "," between groups of three digits: 1234567 -> "1,234,567".
    static wxString FormatThousands(int value);
    static int HashInt(int a);

    // Parses text as a 32-bit integer in base (0: "0x" and "0" prefixes), after removing
    // trailing white space and then one trailing ';'. The whole rest must be the number;
    // values beyond the 32-bit range are clamped to it. A positive value with bit signBit
    // set is sign-extended from that bit. False, with out untouched, when it does not parse.
    static bool ParseInt(int& out, const wxString& text, int base, int signBit);
    // value in base (2-36, digits 0-9 then A-Z), zero-padded on the left to minDigits.
    // Negative values: "-" and the magnitude in base 10; otherwise the two's complement of
    // the low signBit + 1 bits (all 32 bits for signBit 31 and above).
    static wxString FormatInt(int value, int base, int minDigits, int signBit);

    static int CompareNoCase(const wxString& a, const wxString& b); // as strcasecmp
    // text with each control character (the bytes below 0x20, DEL and 0x80 to 0x9F, the C1
    // controls of ISO-8859-1) as '?', so that a text taken from outside keeps a one-line
    // message on one line.
    static std::string OneLine(const std::string& text);
    static wxString OneLine(const wxString& text); // a character above 255 as '?' too
    // How many characters of a text from outside a message quotes at most.
    static constexpr size_t kQuotedLength = 200;
    // A text from outside as a message quotes it: OneLine of its first kQuotedLength
    // characters, followed, when the text is longer, by "... (N characters in all)".
    // Only that start is copied, however long the text is.
    static std::string Quoted(std::string_view text);
    static std::string Quoted(const std::string& text) { return Quoted(std::string_view(text)); }
    static wxString Quoted(const wxString& text);
    // Number of binary digits of a; 0 for 0 and when the top bit is set.
    static int BitsNeeded(unsigned a);
};
