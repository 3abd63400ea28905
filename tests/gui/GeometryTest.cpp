/*
 * Checks the two-thirds scaling of single lengths and of whole rectangles.
 */
#include "gui/Geometry.h"

#include <gtest/gtest.h>

TEST(Geometry, DesignUnitsAreTwoThirdsOfALogicalPixelWithEdgesRounded)
{
    EXPECT_EQ(gui::unitsToPixels(598), 399);
    // The right edge 593 becomes 395, so the width is 395 - 240 = 155.
    EXPECT_EQ(gui::unitsToPixels(360, 8, 233, 28), QRect(240, 5, 155, 19));
    // Neighbours share their edge whatever the rounding.
    const QRect left = gui::unitsToPixels(400, 88, 33, 28);
    const QRect right = gui::unitsToPixels(433, 88, 7, 28);
    EXPECT_EQ(left.right() + 1, right.left());
}
