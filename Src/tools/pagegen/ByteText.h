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

bool StartsWith(const std::string& text, const std::string& prefix);
bool EndsWith(const std::string& text, const std::string& suffix);
