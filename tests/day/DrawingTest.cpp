#include "tests/players/Players.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Every frame is drawn on what the frame before left, as in a window, and every fifth is compared pixel for
// pixel with the same frame drawn whole and in order into a picture of its own.
class Drawing : public testing::Test {
protected:
    Drawing() { game.send("check 5 " + testing::TempDir() + "drawing"); }

    void expectEveryFrameAsDrawnWhole()
    {
        const auto differences = nlohmann::json::parse(game.send("differences"));
        EXPECT_GT(differences["compared"].get<int>(), 100);
        EXPECT_EQ(differences["differing"].get<int>(), 0)
            << differences["first"].get<std::string>() << "; see " << testing::TempDir() << "drawing-*.png";
    }

    Game game;
};

TEST_F(Drawing, TheTitleAndTheMapComeBackWholeOnAHostThatLosesItsBackBufferAndItsContext)
{
    game.send("lose");
    game.openMap();
    game.send("context");
    game.step(1);
    game.send("back"); // a fade to the title
    game.waitForScene("MainScreen");
    game.step(1);
    game.send("context");
    game.step(2);
    expectEveryFrameAsDrawnWhole();
}

struct Stretch {
    int first;
    int last;
};

class DrawingTheDay : public Drawing, public testing::WithParamInterface<Stretch> {};

// From a fresh start through the title, the map and the iris into the first phase, and on from phase to
// phase.
TEST_P(DrawingTheDay, ShowsEachFrameAsItWouldBeDrawnWhole)
{
    const auto [first, last] = GetParam();
    game.openPhase(first);
    for (int number = first; number <= last; ++number) {
        game.waitForScene(kDay[number - 1].scene);
        kDay[number - 1].play(game);
        if (number < last)
            game.goToNextPhase();
    }
    if (last == std::ssize(kDay)) {
        game.tap("Setting_menu.png");
        game.waitForScene("LevelScreen");
    }
    expectEveryFrameAsDrawnWhole();
}

INSTANTIATE_TEST_SUITE_P(Phases, DrawingTheDay,
                         testing::Values(Stretch{1, 2}, Stretch{3, 4}, Stretch{5, 6}, Stretch{7, 7},
                                         Stretch{8, 8}, Stretch{9, 10}, Stretch{11, 11}),
                         [](const testing::TestParamInfo<Stretch>& stretch) {
                             return "From" + std::to_string(stretch.param.first) + "To" +
                                    std::to_string(stretch.param.last);
                         });

} // namespace
