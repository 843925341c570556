/*
 * Plays a game of hide and seek by looking for what a child would see and tapping there. The
 * helpers follow the stages of the game: the seeker is tapped under the hand, the countdown leads
 * to the search, and then the pupil shown in the bubble is tapped when she peeks, until four are
 * found. Each helper waits for its own stage, so they have to be called in that order.
 */
#include "tests/players/Phase10Player.h"
#include "tests/players/Players.h"

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string kSeeker = "Cat_3_Stand";
const std::string kCheer = "Ca1_Front Cat_Happy.mp3";
const std::string kSearch = "YOU NEED TO SEARCH YOUR FRIENDS.mp3";
const std::string kFound = "Character tap sparkle.mp3";
const std::string kAllFound = "AW I FOUND THEM .mp3";
const std::string kRustle = "tree tap.mp3";
const Names kHiders = {"Cat_1_Stand", "Cat_2_Stand", "Cat_4_Stand", "Cat_5_Stand"};

// Returns the time of the tap.
double tapSeeker(Game& game)
{
    const State ready =
        game.waitUntil("the hand", [](const State& now) { return now.fingertip().has_value(); });
    game.tap(ready.fingertip().value_or(Vec2{}));
    return ready.time;
}

void reachSearch(Game& game)
{
    game.openPhase(10);
    tapSeeker(game);
    game.waitForSound(kSearch);
}

// Returns who it was.
std::string findWanted(Game& game)
{
    // Lives outside the condition so that the tap uses the name from the very state in which she
    // peeked.
    std::string wanted;
    const State peek = game.waitUntil("the wanted pupil to peek", [&](const State& now) {
        wanted = wantedPupil(now).value_or("nobody");
        return peekingFace(now, wanted).has_value();
    });
    game.tap(peekingFace(peek, wanted).value_or(Vec2{}));
    return wanted;
}

TEST(Phase10, PlaysFromTheMapToTheNextPhase)
{
    Game game;
    game.openPhase(10);
    const double start = tapSeeker(game);
    for (const std::string text : {"3", "2", "1", "GO"}) {
        game.waitForSound((text == "GO" ? "Go" : text) + ".mp3");
        game.step(0.6);
        EXPECT_GT(game.state().get(text).box.height, 200);
    }
    // The search is due 14.5 + 6.7 = 21.2 s after the tap on the seeker.
    EXPECT_NEAR(game.waitForSound(kSearch).time - start, 14.5 + 6.7, 0.25);
    playPhase10(game);

    const State end = game.state();
    EXPECT_THAT(end.heardOf({"LET'S PLAY A NICE GAME .mp3", kCheer, "3.mp3", "2.mp3", "1.mp3", "Go.mp3",
                             kSearch, kFound, kAllFound, "particle 2.mp3"}),
                ElementsAre("LET'S PLAY A NICE GAME .mp3", kCheer, kCheer, "3.mp3", "2.mp3", "1.mp3",
                            "Go.mp3", kSearch, kFound, kFound, kFound, kFound, kAllFound, "particle 2.mp3"));
    // One of the two lines is spoken, not both; which one is left open.
    EXPECT_EQ(end.heardOf({"LET'S US ALL PLAY HIDE AND SEEK .mp3", "TIME TO PLAY HIDE AND SEEK.mp3"}).size(),
              1);
    EXPECT_EQ(end.timesHeard("are you hidding.mp3"), 1);
    EXPECT_EQ(end.timesHeard("IT'S SO MUCH FUN PLAYING HERE .mp3"), 1);
    EXPECT_THAT(end.missing, IsEmpty());

    // This point is on a tree top that rustles earlier in the phase; after the end it must be
    // silent.
    game.tap(Vec2{500, 700});
    EXPECT_EQ(game.state().timesHeard(kRustle), 0);
    game.goToNextPhase();
    EXPECT_EQ(game.state().scene, "Phase11_Rhymes");
}

TEST(Phase10, EndsInTheSameRowWhoeverIsAskedForFirst)
{
    const std::pair<std::string, float> row[] = {
        {"Cat_1", 300}, {"Cat_3", 430}, {"Cat_5", 557}, {"Cat_2", 670}, {"Cat_4", 846}};
    std::set<std::string> foundLast;
    // Tries seeds until each of the four has been the last one found, and gives up after 30.
    for (int seed = 1; seed <= 30 && foundLast.size() < kHiders.size(); ++seed) {
        SCOPED_TRACE(seed);
        Game game({"--seed", std::to_string(seed)});
        reachSearch(game);
        std::string last;
        while (game.state().timesHeard(kFound) < 4)
            last = findWanted(game);
        foundLast.insert(last);

        game.step(14); // long enough for a stray peek or bubble
        const State end = game.state();
        EXPECT_TRUE(end.seen("setting_next.png"));
        EXPECT_FALSE(wantedPupil(end));
        for (const auto& [pupil, x] : row) {
            const Thing back = end.get(pupil + "_Back");
            EXPECT_NEAR(back.centre().x, x, 15) << pupil;
            EXPECT_NEAR(back.box.y, 25, 10) << pupil;
            EXPECT_FALSE(end.seen(pupil + "_Stand") || end.seen(pupil + "_Side")) << pupil;
        }
    }
    EXPECT_EQ(foundLast.size(), kHiders.size());
}

TEST(Phase10, StartsOnlyOnceAndOnlyByATapOnTheWaitingSeeker)
{
    Game game;
    game.openPhase(10);
    // The first tap comes before the seeker is waiting, the second lands on another pupil. Neither
    // may start the game.
    game.tap(Vec2{425, 300});
    game.waitToSee(kSeeker);
    game.tap("Cat_1_Stand");
    game.step(3);
    EXPECT_EQ(game.state().timesHeard(kCheer), 0);

    tapSeeker(game);
    game.step(1);
    game.tap(kSeeker);
    game.step(4);
    // One start brings two cheers, so a second start would be heard as more.
    EXPECT_EQ(game.state().timesHeard(kCheer), 2);
    EXPECT_FALSE(game.state().fingertip());
}

TEST(Phase10, OnlyTheWantedPupilIsFoundAndOnlyWhileSheAndHerPictureShow)
{
    Game game;
    reachSearch(game);
    // With true it taps a hider who is not the one in the bubble; with false it taps the one last
    // asked for, after her bubble has closed.
    const auto tapAtPeeks = [&](bool bubbleOpen) {
        Vec2 face;
        std::string lastWanted;
        game.waitUntil(
            "a peek that does not count",
            [&](const State& now) {
                const auto wanted = wantedPupil(now);
                // Kept because the name can no longer be read once the bubble is shut.
                lastWanted = wanted.value_or(lastWanted);
                if (wanted.has_value() != bubbleOpen || (wanted && now.seen(*wanted)))
                    return false;
                // The bubble is still good while it shrinks.
                if (!bubbleOpen && std::ranges::any_of(now.nodes, [](const Thing& thing) {
                        return thing.name.starts_with("phase10_popup") && thing.isSeen();
                    }))
                    return false;
                return std::ranges::any_of(bubbleOpen ? kHiders : Names{lastWanted},
                                           [&](const std::string& hider) {
                                               // The zero point stands for no face.
                                               face = peekingFace(now, hider).value_or(Vec2{});
                                               return face != Vec2{};
                                           });
            },
            200);
        game.tap(face);
    };
    tapAtPeeks(true);
    tapAtPeeks(false);

    // Where she has just been.
    std::string wanted;
    Vec2 place;
    game.waitUntil(
        "the wanted pupil to duck back",
        [&](const State& now) {
            // Asks about the pupil wanted in the state before, as the name is renewed only further
            // down. The place is thus where her face was a moment ago, and she counts as gone only
            // if the bubble still asks for her.
            const auto face = peekingFace(now, wanted);
            const bool gone = !now.seen(wanted) && place != Vec2{} && wantedPupil(now) == wanted;
            if (!gone)
                place = face.value_or(Vec2{});
            wanted = wantedPupil(now).value_or("nobody");
            return gone;
        },
        200);
    game.tap(place);
    // None of the three taps may have counted.
    EXPECT_EQ(game.state().timesHeard(kFound), 0);

    findWanted(game);
    game.step(0.4);
    const State found = game.state();
    EXPECT_EQ(found.timesHeard(kFound), 1);
    EXPECT_EQ(found.get(kSeeker).animation, "Clap");
    EXPECT_FALSE(wantedPupil(found));
}

TEST(Phase10, TreeTopsRustleOneAtATime)
{
    Game game;
    game.openPhase(10);
    game.tap(Vec2{800, 600});
    EXPECT_EQ(game.state().timesHeard(kRustle), 0);
    game.tap(Vec2{500, 700});
    // Another tree, but the first is still rustling, so this tap is silent. After 0.7 s the same
    // tap is heard.
    game.tap(Vec2{950, 600});
    EXPECT_EQ(game.state().timesHeard(kRustle), 1);
    game.step(0.7);
    game.tap(Vec2{950, 600});
    EXPECT_EQ(game.state().timesHeard(kRustle), 2);
}

} // namespace
