#include "platform/Raster.h"
#include <gtest/gtest.h>

using namespace bv;

TEST(BitBlt, CopiesOpaqueRectangle) {
    Surface src(4, 4, RGB(10, 20, 30));
    Surface dst(8, 8, kWhite);
    EXPECT_TRUE(BitBlt(dst, 2, 3, 4, 4, src, 0, 0));
    EXPECT_EQ(GetPixel(dst, 2, 3), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(dst, 1, 3), kWhite);
}
