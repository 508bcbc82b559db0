/*
 * Checks that CreateBuiltInBitmaps fills each global built-in bitmap with a valid image of a fixed
 * size, with transparent top corners and an opaque centre. It has to run before any of the globals
 * are read.
 */
#include "framework/BitmapManager.h"

#include <gtest/gtest.h>
#include <wx/image.h>

TEST(BitmapManager, BuiltInBitmapsHaveTheirSizesAndTransparentCorners)
{
    BitmapManager::CreateBuiltInBitmaps();
    const struct {
        const char* name;
        const wxBitmap& bitmap;
        int width, height;
    } cases[] = {
        {"WarningSmall", gBmpWarningSmall, 20, 20}, {"MarkGrey", gBmpMarkGrey, 20, 20},
        {"Error", gBmpError, 41, 43},               {"Warning", gBmpWarning, 44, 43},
        {"Question", gBmpQuestion, 41, 43},         {"Information", gBmpInformation, 43, 41},
        {"LineMarker", gBmpLineMarker, 13, 13},
    };
    for (const auto& c : cases) {
        // ASSERT inside the loop stops the whole test at the first invalid bitmap, so
        // ConvertToImage is never tried on one.
        ASSERT_TRUE(c.bitmap.IsOk()) << c.name;
        EXPECT_EQ(c.width, c.bitmap.GetWidth()) << c.name;
        EXPECT_EQ(c.height, c.bitmap.GetHeight()) << c.name;
        const wxImage image = c.bitmap.ConvertToImage();
        // The subject sits on a transparent background: the top corners show through.
        EXPECT_TRUE(image.IsTransparent(0, 0)) << c.name;
        EXPECT_TRUE(image.IsTransparent(c.width - 1, 0)) << c.name;
        // The centre pixel must be opaque, so a bitmap that is transparent everywhere still fails.
        EXPECT_FALSE(image.IsTransparent(c.width / 2, c.height / 2)) << c.name;
    }
}
