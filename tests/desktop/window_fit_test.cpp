// A requested window larger than the display is shrunk to fit it, keeping its shape.
#include <gtest/gtest.h>

#include "desktop/SdlWindow.h"

namespace {

using engine::desktop::SdlWindow;

TEST(WindowSize, ARequestBeyondTheDisplayShrinksToFitKeepingItsShape) {
    struct Case {
        int width, height, displayWidth, displayHeight;
        int fittedWidth, fittedHeight;
        bool shrunk;
    };
    // The smaller of the two ratios scales both sides, and fractions are cut off: 720 x 1280 on a
    // height of 1080 gives 720 * 1080 / 1280 = 607.5, so 607, and 16384 x 64 gives 7.5, so 7.
    const Case cases[] = {
        {16384, 16384, 720, 1280, 720, 720, true}, {720, 1280, 1920, 1080, 607, 1080, true},
        {720, 1280, 720, 1280, 720, 1280, false},  {400, 700, 1920, 1080, 400, 700, false},
        {16384, 64, 1920, 1080, 1920, 7, true},
    };
    for (const Case& c : cases) {
        int width = c.width, height = c.height;
        // Width and height are changed in place; an exact fit returns false.
        EXPECT_EQ(SdlWindow::FitToDisplay(width, height, c.displayWidth, c.displayHeight), c.shrunk)
            << c.width << " x " << c.height;
        EXPECT_EQ(width, c.fittedWidth) << c.width << " x " << c.height;
        EXPECT_EQ(height, c.fittedHeight) << c.width << " x " << c.height;
    }
}

}  // namespace
