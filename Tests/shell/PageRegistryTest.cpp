// The page registry: bounded registration, removal of the page's own entry.
#include "framework/PageRegistry.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
// The registry only keeps pointers: distinct addresses stand in for pages.
char gSlots[kMaxPages + 2];
// Returns the address of slot n, which is never dereferenced; gSlots holds kMaxPages + 2 slots, so
// n may go up to kMaxPages + 1.
BasePage* Page(int n)
{
    return reinterpret_cast<BasePage*>(&gSlots[n]);
}

class PageRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each pass unregisters the last entry until gnPages is zero; TearDown reuses this so no
        // page stays registered after a test.
        while (gnPages > 0)
            UnregisterPage(gPages[gnPages - 1]);
    }
    void TearDown() override { SetUp(); }

    std::vector<BasePage*> Registered() const
    {
        // Copies the first gnPages entries in order, so a whole registry compares with one
        // EXPECT_EQ.
        return std::vector<BasePage*>(gPages, gPages + gnPages);
    }
};
} // namespace

TEST_F(PageRegistryTest, RegistersInOrderAndRefusesBeyondTheLimit)
{
    for (int i = 0; i < kMaxPages; ++i)
        ASSERT_TRUE(RegisterPage(Page(i))) << i;
    // Both pages past the limit are refused, and the count stays at kMaxPages.
    EXPECT_FALSE(RegisterPage(Page(kMaxPages)));
    EXPECT_FALSE(RegisterPage(Page(kMaxPages + 1)));
    EXPECT_EQ(kMaxPages, gnPages);
    EXPECT_EQ(Page(0), gPages[0]);
    EXPECT_EQ(Page(kMaxPages - 1), gPages[kMaxPages - 1]);
}

TEST_F(PageRegistryTest, RemovingAPageTakesOutItsOwnEntry)
{
    struct Case {
        const char* name;
        std::vector<int> removed;
        std::vector<int> left;
    };
    // Each case starts from pages 0 to 3; the remaining pages keep their order, an unknown page
    // changes nothing, and a second removal of page 1 removes nothing more.
    const Case cases[] = {
        {"first", {0}, {1, 2, 3}},
        {"middle", {2}, {0, 1, 3}},
        {"last", {3}, {0, 1, 2}},
        {"unknown page", {7}, {0, 1, 2, 3}},
        {"twice", {1, 1}, {0, 2, 3}},
        {"all", {3, 0, 2, 1}, {}},
    };
    for (const Case& c : cases) {
        // Empties the registry between cases, since each case starts from the same four pages.
        SetUp();
        for (int i = 0; i < 4; ++i)
            RegisterPage(Page(i));
        for (int n : c.removed)
            UnregisterPage(Page(n));
        std::vector<BasePage*> expected;
        for (int n : c.left)
            expected.push_back(Page(n));
        EXPECT_EQ(expected, Registered()) << c.name;
    }
}

TEST_F(PageRegistryTest, AFullRegistryTakesAPageAgainOnceOneIsGone)
{
    for (int i = 0; i < kMaxPages; ++i)
        RegisterPage(Page(i));
    // The removal moves page 11 down into entry 10 and frees the last entry, which the new page
    // then takes.
    UnregisterPage(Page(10));
    EXPECT_TRUE(RegisterPage(Page(kMaxPages)));
    EXPECT_EQ(Page(11), gPages[10]);
    EXPECT_EQ(Page(kMaxPages), gPages[kMaxPages - 1]);
}

TEST_F(PageRegistryTest, NullIsNeverRegistered)
{
    // Registering null fails and leaves the count at zero.
    EXPECT_FALSE(RegisterPage(nullptr));
    EXPECT_EQ(0, gnPages);
}
