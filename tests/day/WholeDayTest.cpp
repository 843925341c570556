#include "tests/players/Players.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using testing::IsEmpty;

TEST(WholeDay, IsPlayedFromTheTitleToTheLastRhymeWithNothingMissing)
{
    Game game;
    game.send("draw 120"); // so that every picture is decoded too
    playTheDay(game);
    const State end = game.state();
    EXPECT_THAT(end.missing, IsEmpty());
    EXPECT_EQ(end.timesHeard("particle 2.mp3"), std::ssize(kDay)) << "each phase is celebrated once";
    EXPECT_THAT(game.sound().loops, IsEmpty());
}

// A day does not meet every file: some belong to other languages, or to chance.
TEST(WholeDay, EveryFileTheGameNamesIsBaked)
{
    std::ifstream list(PEBBLECOVE_TEST_SOURCES "/day/game-files.txt");
    Names absent;
    int listed = 0;
    for (std::string name; std::getline(list, name); ++listed) {
        if (!std::filesystem::exists(std::filesystem::path(PEBBLECOVE_BUILT_ASSETS) / name))
            absent.push_back(name);
    }
    EXPECT_GT(listed, 700);
    EXPECT_THAT(absent, IsEmpty());
}
