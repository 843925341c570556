/*
 * Tests the drive program from outside, by the lines sent to it and its answers: a seed must fix a
 * run completely, and a refused line must leave the game as it was.
 */
#include "tests/support/Game.h"
#include "tests/support/Monkey.h"

#include <gtest/gtest.h>

TEST(Drive, ASeedRepeatsARunExactly)
{
    const auto run = [](const std::string& seed) {
        Game game({"--seed", seed}, PEBBLECOVE_DRIVE);
        Monkey(game, 1, Monkey::Reach::Anywhere).mash(30);
        return game.send("state");
    };
    EXPECT_TRUE(run("5") == run("5"));
    EXPECT_FALSE(run("5") == run("6"));
}

TEST(Drive, BadCommandsAreAnsweredWithAnErrorAndChangeNothing)
{
    Game game({}, PEBBLECOVE_DRIVE);
    for (const char* line : {"", "dance", "step", "step -1", "step 1s", "down 1", "down nan 2",
                             "up 1 2 thumb", "shot /nowhere/shot.png"})
        EXPECT_THROW(game.send(line), std::runtime_error) << line;
    EXPECT_EQ(game.send("step 0"), R"({"ok":true})");
    // The clock stands at one frame; a refused step that still ran would have moved it on.
    EXPECT_NEAR(game.state().time, 1.0 / 60, 1e-9);
}
