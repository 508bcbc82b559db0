#pragma once
// A text built into the program at build time (see cmake/EmbedText.cmake).

#include <cstddef>

struct EmbeddedText
{
    const char* bytes;
    size_t length;
};
