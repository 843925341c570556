/*
 * Mashes the game with seeded random input and then checks that it still works: a phase must fall
 * quiet, be playable to its end and lead home, and a game mashed everywhere must still open its
 * first phase. The same seed goes to the game and to the monkey, so that a failing run can be
 * repeated.
 */
#include "tests/support/Monkey.h"
#include "tests/players/Players.h"

#include <gmock/gmock.h>

using testing::AnyOfArray;
using testing::Each;
using testing::IsEmpty;

namespace {

// MONKEY_SEED=7 tries another monkey; tools/soak tries many.
unsigned seed()
{
    const char* chosen = std::getenv("MONKEY_SEED");
    return chosen ? std::stoul(chosen) : 1;
}

class MashedPhase : public testing::TestWithParam<int> {};

TEST_P(MashedPhase, FallsQuietCanBeFinishedAndLeadsHome)
{
    const Phase& phase = kDay[GetParam() - 1];
    Game game({"--seed", std::to_string(seed())});
    game.send("draw 300");
    game.openPhase(GetParam());
    Monkey(game, seed(), Monkey::Reach::StayInPhase).mash(60);
    game.step(3);
    ASSERT_EQ(game.state().scene, phase.scene);
    // Loops that belong to the story and not to a finger.
    Names ambiences{"Morning ambiance.mp3", "outdoor ambiance.mp3", "Water Ambiance.mp3",
                    "Bus Inside sound.mp3", "Foot steps.mp3",       "Duck_Walk.mp3"};
    if (game.state().seen("setting_next.png"))
        ambiences.emplace_back("bus sound.mp3"); // a bus that is driving at the end drives on
    // An empty list passes too, so silence is as good as an ambience.
    EXPECT_THAT(game.sound().loops, Each(AnyOfArray(ambiences)));

    phase.play(game);
    game.tap("Setting_menu.png");
    EXPECT_THAT(game.waitForScene("LevelScreen").missing, IsEmpty());
    EXPECT_THAT(game.sound().loops, IsEmpty());
    std::printf("Played %.0f seconds.\n", game.state().time);
}

// Range leaves out its end, so the phases run from 1 to 11; the parameter is one above the phase's
// index in kDay.
INSTANTIATE_TEST_SUITE_P(Each, MashedPhase, testing::Range(1, 12), testing::PrintToStringParamName());

TEST(MashedGame, StillOpensAPhase)
{
    Game game({"--seed", std::to_string(seed())});
    game.send("draw 300");
    Monkey(game, seed(), Monkey::Reach::Anywhere).mash(600);
    game.send("banner 99");
    for (int presses = 0; presses < 5; ++presses) { // out of any phase, map and popup
        game.step(5);
        game.send("back");
    }
    game.openPhase(1);
    const State end = game.waitForScene(kDay[0].scene);
    EXPECT_THAT(end.missing, IsEmpty());
    std::printf("Played %.0f seconds.\n", end.time);
}

} // namespace
