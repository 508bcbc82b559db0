#include "tools/pagegen/ByteText.h"

std::string FormatArg::Text() const
{
    return mbIsInt ? std::to_string(mInt) : mText;
}

std::string FormatBytes(const char* format, std::initializer_list<FormatArg> args)
{
    std::string out;
    auto next = args.begin();
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        const char* start = p++;
        if (*p == '%') {
            out += '%';
            continue;
        }
        const bool left = *p == '-';
        if (left)
            ++p;
        size_t width = 0;
        while (*p >= '0' && *p <= '9')
            width = width * 10 + size_t(*p++ - '0');
        if (*p != 's' && *p != 'i' && *p != 'd') {
            // Not a conversion of ours: keep it as written.
            out.append(start, size_t(p - start) + (*p ? 1 : 0));
            if (!*p)
                break;
            continue;
        }
        const std::string text = next != args.end() ? (next++)->Text() : std::string();
        const std::string pad(text.size() < width ? width - text.size() : 0, ' ');
        out += left ? text + pad : pad + text;
    }
    return out;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size()
        && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
