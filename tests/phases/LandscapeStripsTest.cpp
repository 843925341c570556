/*
 * Draws the landscape strips off the screen and compares the pixels just before and just after a
 * wrap, which must be identical. A second test sets the positions by hand to pin down the limit.
 */
#include "Classes/phases/LandscapeStrips.h"

#include "engine/render/Renderer.h"
#include "tests/support/EngineTest.h"
#include "tools/drive/OffscreenContext.h"

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 192;

// The strips alone, over black, as narrow and as wide as they are during the lunch.
class Landscape : public EngineTest {
protected:
    Landscape()
    {
        My_ScreenSize = {1024, 768};
        running.setSurfaceSize(kWidth, kHeight);
        stage->setScaleX(0.8F);
        strips.emplace(stage, LandscapeSettings{.step = -15, .scaleX = 1.3F});
    }

    Image look()
    {
        running.draw();
        return Renderer::readPixels(kWidth, kHeight);
    }

    OffscreenContext context{kWidth, kHeight};
    std::optional<LandscapeStrips> strips;
};

TEST_F(Landscape, HasNoGapOverTwoMinutesAndNoWrapCanBeSeen)
{
    int wraps = 0;
    for (int tick = 1; tick <= 41; ++tick) {
        step(3);
        const float x = strips->first()->x();
        const Image before = look();
        strips->wrap();
        wraps += strips->first()->x() != x ? 1 : 0;
        ASSERT_TRUE(look().pixels == before.pixels) << "the view jumps at tick " << tick;
        // The strips are drawn over black, so a gap would show up as a column with hardly any
        // green.
        for (int column = 0; column < kWidth; ++column)
            ASSERT_GT(before.at(column, 80).g, 40) << "a gap in the meadow at tick " << tick;
    }
    EXPECT_EQ(wraps, 2);
}

// A strip at -5720 or beyond goes to 5720 right of the other: -6000 + 5720 = -280, and in the next
// call -280 + 5720 = 5440.
TEST_F(Landscape, OneStripWrapsAtATimeFromExactlyTheLimit)
{
    Node* first = strips->first();
    Node* second = stage->children().front().get();
    first->setX(-5720);
    second->setX(-6000);
    strips->wrap();
    EXPECT_EQ(first->x(), -280);
    EXPECT_EQ(second->x(), -6000);
    strips->wrap();
    EXPECT_EQ(second->x(), 5440);
}

} // namespace
