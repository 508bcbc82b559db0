// The generator's cost grows with the length of the description, not with its square.
// Time would make a flaky measure, so the test counts the bytes the run allocates (every
// copy of a text allocates its length): a run over four times the description allocates
// about four times as much when the cost is linear, and about sixteen times when something
// copies what it has built at every line, as the layout once was at every case line.

#include "DescriptionFile.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "tools/pagegen/GeneratePageCode.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {
std::atomic<size_t> gnAllocatedBytes{0};
} // namespace

void* operator new(std::size_t size)
{
    gnAllocatedBytes += size;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

// A description of parts, each a case line and a box with one item.
std::string Description(int parts)
{
    std::string text = "Page\n";
    for (int i = 0; i < parts; ++i)
        text += "case " + std::to_string(i) + ":\nBox " + std::to_string(i) + "\n    W"
            + std::to_string(i) + "\n        Width\n        Number 1..8\n";
    return text + "End\n";
}

// The bytes that a whole run over the description allocates.
size_t AllocatedByARun(int parts)
{
    TempFolder folder;
    const PageCodePaths paths{WxToLatin1(folder.File("Page.Yaml")),
                              WxToLatin1(SourceDir() + "/Src/framework/TemplatePage.cpp"),
                              WxToLatin1(SourceDir() + "/Src/framework/TemplatePage.h"),
                              WxToLatin1(folder.File("TamselPage.cpp")),
                              WxToLatin1(folder.File("TamselPage.h"))};
    wxString error;
    EXPECT_TRUE(WriteFileWhole(folder.File("Page.Yaml"), Description(parts), error)) << error;
    const size_t before = gnAllocatedBytes;
    EXPECT_TRUE(GeneratePageCode(paths));
    return gnAllocatedBytes - before;
}

} // namespace

TEST(PageCodeScale, FourTimesTheCaseLinesCostAboutFourTimesAsMuch)
{
    const size_t small = AllocatedByARun(2000);
    const size_t large = AllocatedByARun(8000);
    const double ratio = double(large) / double(small);
    EXPECT_LT(ratio, 6.0) << small << " bytes for 2,000 parts, " << large << " for 8,000";
    EXPECT_GT(ratio, 3.0) << "the run should grow with its description at all";
}
