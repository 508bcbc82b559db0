// Main of the random-program property test: the display-free test main, plus the option
// --seeds=FIRST-LAST (or --seeds=SEED), which adds a test of those seeds to the fixed ones.
// Being the program's main, it keeps the shared test main out of the link.
#include "RandomProgramHdlTest.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char kSeedsOption[] = "--seeds=";

// FIRST-LAST or one SEED, decimal; false for anything else.
bool ParseSeeds(const std::string& text, uint32_t& first, uint32_t& last)
{
    char* end = nullptr;
    const unsigned long low = std::strtoul(text.c_str(), &end, 10);
    unsigned long high = low;
    if (end == text.c_str())
        return false;
    if (*end == '-') {
        const char* from = end + 1;
        high = std::strtoul(from, &end, 10);
        if (end == from)
            return false;
    }
    if (*end != '\0' || high < low || high > 0xFFFFFFFFul)
        return false;
    first = static_cast<uint32_t>(low);
    last = static_cast<uint32_t>(high);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        uint32_t first = 0;
        uint32_t last = 0;
        if (arg.rfind(kSeedsOption, 0) != 0 ||
            !ParseSeeds(arg.substr(sizeof kSeedsOption - 1), first, last)) {
            std::fprintf(stderr, "unknown option %s (this program takes --seeds=FIRST-LAST)\n",
                         argv[i]);
            return 2;
        }
        RegisterSeedRange(first, last);
    }
    return RunDisplayFreeTests();
}
