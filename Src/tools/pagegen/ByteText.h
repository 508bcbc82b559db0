#pragma once
// Single-byte text helpers for the page-code generator. Descriptions, sections and the
// page files are bytes from end to end, so padding and matching count bytes, never
// characters of some multibyte encoding.

#include <initializer_list>
#include <string>

// One argument of FormatBytes: a text or an integer.
class FormatArg
{
public:
    FormatArg(std::string text) : mText(std::move(text)) {}
    FormatArg(const char* text) : mText(text) {}
    FormatArg(int value) : mInt(value), mbIsInt(true) {}

    std::string Text() const;

private:
    std::string mText;
    int mInt = 0;
    bool mbIsInt = false;
};

// printf-style formatting for the conversions the generator's texts use: %s, %i, %d with an
// optional '-' and field width, and %% for one percent sign. Widths count bytes; texts are
// copied whole, NUL bytes included. A conversion without its argument gives the empty text.
std::string FormatBytes(const char* format, std::initializer_list<FormatArg> args);

// The C++ expression of a single-byte text: a string literal in which a double quote, a
// backslash, a line feed and a carriage return are escaped. A text with bytes above 127
// escapes them in octal and goes through the Latin-1 seam, Latin1ToWx("..."): handed to the
// toolkit as a plain literal they would be read as UTF-8, which they are not, and vanish.
std::string CppLiteral(const std::string& text);

// The text with every '%' doubled, for a place inside a printf-style format.
std::string EscapePercent(const std::string& text);

// Whether text is a C++ identifier; the tail form also lets it begin with a digit, as the
// part after a prefix such as "mi" may.
bool IsIdentifier(const std::string& text);
bool IsIdentifierTail(const std::string& text);

// The first byte of bytes that is no text, npos when there is none. Text is ISO-8859-1 whose
// only control bytes are tab, line feed and carriage return; the bytes from 0xA0 up are text.
// No page description needs NUL, the other C0 controls, DEL or the C1 controls 0x80 to 0x9F:
// in the page code's literals they would cut the text short (NUL), hide in it, or show as a
// box on the page (a quotation mark of another code page, 0x92, among them).
size_t FindNonTextByte(const std::string& bytes);

// Writes the message and a line end to stderr, byte for byte, at once.
void ReportLine(const std::string& message);

bool StartsWith(const std::string& text, const std::string& prefix);
bool EndsWith(const std::string& text, const std::string& suffix);
