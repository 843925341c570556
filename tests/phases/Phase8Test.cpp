/*
 * Plays phase 8 through a Game with simulated touches and checks the pictures, animations and
 * sounds that its State reports. The fixture's helpers build on one another: eatLunch starts with
 * reachLunch, and reachTin runs eatLunch and then feedDucks, so a test begins at the stage it is
 * about. A State describes one moment, so the tests fetch a new one after they act. Positions are
 * screen points with y growing upwards.
 */
#include "tests/players/Players.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

namespace {

const std::string kTin = "phase8_fish_food_small.png";
const std::string kRing = "Indication2.png";
const std::string kHome = "Setting_menu.png";
const std::string kNext = "setting_next.png";
constexpr Vec2 kOverWater{330, 170};
constexpr Vec2 kInTheSky{560, 640};

std::string cap(int number)
{
    return "Ph8_Lunch_Box_Cap" + std::to_string(number) + ".png";
}

std::string fruit(int number)
{
    return "BusinnerView_Fruit" + std::to_string(number) + ".png";
}

// Where a finger holds a fruit to this kitten's mouth.
Vec2 underChin(const State& now, const std::string& kitten)
{
    // The point is 10 left of the kitten's centre and 20 above it: a centre of (300, 200) gives
    // (290, 220).
    return now.get(kitten).centre() + Vec2{-10, 20};
}

float distance(Vec2 from, Vec2 to)
{
    return (to - from).length();
}

class Phase8 : public testing::Test {
protected:
    void reachLunch()
    {
        game.openPhase(8);
        game.waitForSound("put sound.mp3", 5);
        game.step(0.2);
    }

    void eatLunch()
    {
        reachLunch();
        for (int box = 1; box <= 5; ++box)
            game.tap(cap(box));
        // Gives the fruits time to finish leaping out, so that the centres read below are where
        // they rest.
        game.step(1);
        // Fruits 6 and 7 are fed twice, which makes ten meals, as many as the "eating.mp3" sounds
        // that the full play-through expects. The state is read anew for each drag, so it starts
        // from where the fruit is by then.
        for (const int number : {1, 2, 3, 4, 5, 6, 7, 8, 6, 7}) {
            const State now = game.state();
            game.drag(now.get(fruit(number)).centre(), underChin(now, "Cat_3_Stand"));
            game.step(0.5);
        }
    }

    void feedDucks()
    {
        // The point is read once, from the whole bun, and serves for all three taps.
        const Vec2 bread = game.waitToSee("phase8_bun_1.png").centre();
        for (int taps = 0; taps < 3; ++taps) {
            // A tap made too soon after another is ignored; 0.7 seconds is the gap at which
            // EachDuckGetsOneCrumbHoweverFastTheTaps also expects the next one to count.
            game.step(0.7);
            game.tap(bread);
        }
    }

    // Returns while the kittens are still talking, when the tin cannot be picked up yet. A test
    // that needs the tin must first wait for the hand.
    void reachTin()
    {
        eatLunch();
        feedDucks();
        game.waitForSound("HEY SO MANY FISHES .mp3");
    }

    // For each animation, the kittens who are seen to play it in that time.
    std::map<std::string, std::set<std::string>> watchKittens(int seconds)
    {
        std::map<std::string, std::set<std::string>> players;
        // Looks twice a second, so 60 seconds make 120 looks, and an animation shorter than half a
        // second can slip between two of them. An animation that nobody was seen to play has no
        // entry.
        for (int look = 0; look < 2 * seconds; ++look) {
            game.step(0.5);
            for (const Thing& thing : game.state().nodes)
                if (thing.name.starts_with("Cat_"))
                    players[thing.animation].insert(thing.name);
        }
        return players;
    }

    // The finger must be down already. It goes to the point itself first and then swings between
    // there and 6 to the right: three moves end where the first one did.
    void shake(Vec2 point, int moves, int finger = 0)
    {
        for (int move = 0; move < moves; ++move)
            game.move(point + Vec2{move % 2 * 6, 0}, finger);
    }

    Game game;
};

TEST_F(Phase8, PlaysFromTheMapToTheNextPhase)
{
    game.openPhase(8);
    playPhase8(game);
    game.step(9);

    const Names story = {"AW IT'S FUN TIME .mp3",
                         "IT'S LUNCH TIME NOW.mp3",
                         "OPEN YOUR TIFFINE BOXES .mp3",
                         "Duck_Walk.mp3",
                         "AWW LOOK THERE ARE SMALL DUCKS .mp3",
                         "DO YOU WANT SOME BREAD .mp3",
                         "AW THEY ARE ENJOYING THE BREAD.mp3",
                         "HEY SO MANY FISHES .mp3",
                         "LET'S GIVE SOME FOOD TO THEM .mp3",
                         "fish food pick.mp3",
                         "particle 2.mp3"};
    const State end = game.state();
    Names heard = end.heardOf(story);
    // Only neighbouring repeats are dropped, so a line out of its turn still fails: A, A, B
    // becomes A, B, but A, B, A stays.
    heard.erase(std::unique(heard.begin(), heard.end()), heard.end()); // the tin may be picked up twice
    EXPECT_EQ(heard, story);
    // These two lines are checked by count alone, which leaves open when in the story they are
    // spoken.
    EXPECT_EQ(end.timesHeard("THEY ARE SO CUTE .mp3"), 1);
    EXPECT_EQ(end.timesHeard("WOW THE POND IS SO BEAUTIFUL .mp3"), 1);
    EXPECT_EQ(end.timesHeard("eating.mp3"), 10);
    EXPECT_THAT(end.missing, IsEmpty());
    // The water loop must be running twice at once; the matcher counts duplicates, so a single one
    // would fail.
    EXPECT_THAT(game.sound().loops,
                UnorderedElementsAre("Water Ambiance.mp3", "Water Ambiance.mp3", "Morning ambiance.mp3"));

    game.goToNextPhase();
    EXPECT_EQ(game.state().scene, "Phase9_BusReturnView");
}

TEST_F(Phase8, PlaysWithoutTheLayoutOffsetAndUnderABanner)
{
    game.openPhase(4);
    game.step(3);
    game.send("back");
    game.waitForScene("LevelScreen");
    game.send("banner 89");
    game.step(3);
    game.openPhase(8);
    // Pins the home button to an x from 164 to 168, so the test fails if the set-up leads to
    // another layout, even when the play-through works.
    EXPECT_NEAR(game.state().get(kHome).centre().x, 166, 2);
    playPhase8(game);
    EXPECT_THAT(game.state().missing, IsEmpty());
}

TEST_F(Phase8, GroundFillsTheScreenAtBothEndsOfThePans)
{
    // A box that holds two opposite corners holds everything between them, so two points prove the
    // whole area is covered.
    const auto expectGround = [&] {
        const Rect ground = game.state().get("Phase8_grass2.png").box;
        EXPECT_TRUE(ground.contains({0, 0.5}) && ground.contains({1024, 450}));
    };
    reachTin();
    expectGround();
    game.send("back");
    game.waitForScene("LevelScreen");
    game.step(3);
    game.openPhase(8);
    expectGround();
}

TEST_F(Phase8, BoxesOpenOnceAndAFruitLetGoComesBack)
{
    reachLunch();
    const Vec2 box = game.state().get(cap(2)).centre();
    EXPECT_THAT(game.sound().loops, ElementsAre("Morning ambiance.mp3"));
    game.tap(kInTheSky);
    EXPECT_FALSE(game.state().fingertip());

    game.tap(box);
    game.step(1.25); // the hand starts its second slide
    State now = game.state();
    const Thing home = now.get(fruit(3));
    EXPECT_FALSE(now.seen(cap(2)));
    // Five boxes less the opened one leave four rings.
    EXPECT_EQ(std::ranges::count_if(now.all(kRing), &Thing::isSeen), 4);
    // Without a hand, value_or falls back to a default point, so the check can fail without
    // throwing.
    EXPECT_TRUE(home.box.contains(now.fingertip().value_or(Vec2{})));

    game.down(home.centre());
    game.move({40, 200});
    game.down(kInTheSky, 1);
    game.move(underChin(now, "Cat_5_Stand"), 1);
    game.up(kInTheSky, 1);
    now = game.state();
    // The held fruit hangs 8 right of the finger and 70 above it: (40, 200) gives (48, 270). The
    // second finger has just been to a kitten's mouth and lifted, which must neither move the
    // fruit nor feed it.
    EXPECT_LT(distance(now.get(fruit(3)).centre(), {48, 270}), 2) << "a second finger must leave it alone";
    EXPECT_FALSE(now.fingertip());

    // The first finger lets go away from the kittens, so the fruit belongs back at its resting
    // place, uneaten, with the hand and the home button on show again.
    game.up({40, 200});
    now = game.state();
    EXPECT_LT(distance(now.get(fruit(3)).centre(), home.centre()), 1);
    EXPECT_EQ(now.timesHeard("eating.mp3"), 0);
    EXPECT_TRUE(now.fingertip());
    EXPECT_TRUE(now.seen(kHome));
}

TEST_F(Phase8, AFruitCaughtInMidLeapIsEatenWhole)
{
    reachLunch();
    const Vec2 mouth = underChin(game.state(), "Cat_5_Stand");
    game.tap(cap(2));
    // So short a wait catches the fruit while it is still leaping out of the box.
    game.step(0.05);
    game.down(game.state().get(fruit(3)).centre());
    game.move(mouth);
    game.up(mouth);
    // Gives a leap that is still running the time to bring the fruit back into sight or to cause a
    // second meal.
    game.step(1);
    EXPECT_EQ(game.state().timesHeard("eating.mp3"), 1);
    EXPECT_FALSE(game.state().seen(fruit(3)));
}

TEST_F(Phase8, TheKittenUnderTheFruitEatsIt)
{
    reachLunch();
    for (int box = 1; box <= 3; ++box)
        game.tap(cap(box));
    game.step(1);
    for (int number = 1; number <= 5; ++number) {
        const std::string kitten = "Cat_" + std::to_string(number) + "_Stand";
        const State now = game.state();
        const Vec2 mouth = underChin(now, kitten);
        game.down(now.get(fruit(number)).centre());
        // The home button is hidden as long as a fruit is held.
        EXPECT_FALSE(game.state().seen(kHome));
        game.slide(mouth - Vec2{0, 100}, mouth, 0.2);
        game.step(1.3); // the idle picker must not cut the meal short
        EXPECT_EQ(game.state().get(kitten).animation, "Eat") << kitten;
        // The finger stays down through the whole meal, so the kitten eats from the hand and not
        // because the fruit was dropped.
        game.up(mouth);
        EXPECT_FALSE(game.state().fingertip());
    }
}

TEST_F(Phase8, EveryKittenLooksAboutWhileLunchWaits)
{
    reachLunch();
    auto players = watchKittens(60);
    std::set<std::string> lookers;
    for (const char* glance : {"Left", "Left_Down", "Right_Down", "Left_Up", "Right"}) {
        EXPECT_FALSE(players[glance].empty()) << glance;
        // merge moves names out of players[glance], so the check for emptiness has to come first.
        // Names already among the lookers stay behind, and five different ones are needed at the
        // end.
        lookers.merge(players[glance]);
    }
    EXPECT_EQ(lookers.size(), 5);
}

TEST_F(Phase8, TheKittensChatAtBothPondsButNotOnTheWay)
{
    const Names quacks = {"Duck 1.mp3", "Duck 3.mp3"};
    eatLunch();
    game.waitToSee("phase8_bun_1.png");
    auto atDucks = watchKittens(60);
    // A std::set is sorted, so ElementsAre can list the names in order.
    EXPECT_THAT(atDucks["Speach"], ElementsAre("Cat_3_Side", "Cat_4_Side", "Cat_5_Side"));
    EXPECT_THAT(atDucks["Clap"], ElementsAre("Cat_2_Side", "Cat_3_Side", "Cat_4_Side", "Cat_5_Side"));

    feedDucks();
    // Keeps the quacks heard up to the end of the feeding. The same list is expected at the end of
    // the test, so one more quack at the second pond would fail it.
    const Names quacked = game.state().heardOf(quacks);
    EXPECT_THAT(quacked, IsSupersetOf(quacks));
    game.step(2);
    // The map may hold the one key "Walk": in 16 looks no kitten is seen doing anything else.
    EXPECT_THAT(watchKittens(8), ElementsAre(testing::Key("Walk")));

    // Mike's turn, which made a hungry duck quack, is now his chance to clap.
    EXPECT_THAT(watchKittens(60)["Clap"], Contains("Cat_1_Side"));
    EXPECT_EQ(game.state().heardOf(quacks), quacked);
}

TEST_F(Phase8, EachDuckGetsOneCrumbHoweverFastTheTaps)
{
    eatLunch();
    game.waitForSound("AWW LOOK THERE ARE SMALL DUCKS .mp3");
    EXPECT_THAT(game.sound().loops, IsEmpty());
    // Written out as numbers because the bread is tapped before it has appeared.
    const Vec2 bread{530, 320};
    game.tap(bread);
    EXPECT_EQ(game.state().timesHeard("Bread Break.mp3"), 0) << "it is not there yet";
    game.step(3.3);
    EXPECT_LT(distance(game.state().get(kRing).centre(), bread), 2);
    game.tap(kInTheSky);

    for (int duck = 0; duck < 3; ++duck) {
        game.tap("phase8_bun_" + std::to_string(duck + 1) + ".png");
        // This tap follows the first at once and must not break off another piece, so the count
        // rises by one a round.
        game.tap(bread);
        game.step(0.4);
        const State now = game.state();
        // The ducks share one name, so the index tells them apart; the crumbs go to them in that
        // order.
        const Thing eater = now.all("Duck_1").at(duck);
        EXPECT_EQ(now.timesHeard("Bread Break.mp3"), duck + 1);
        EXPECT_EQ(eater.animation, "Eat");
        EXPECT_TRUE(eater.box.intersects(now.get("phase8_bun_tukdo.png").box));
        game.step(0.3);
    }
    game.tap(bread);
    EXPECT_EQ(game.state().timesHeard("Bread Break.mp3"), 3);
    EXPECT_FALSE(game.state().seen(kRing));
}

TEST_F(Phase8, FortyShakesOverTheWaterFeedTheFish)
{
    reachTin();
    const Thing tin = game.state().get(kTin);
    game.tap(tin.centre());
    EXPECT_EQ(game.state().timesHeard("fish food pick.mp3"), 0) << "the kittens are still talking";
    // The hand is the sign that the tin can now be picked up.
    const State offer =
        game.waitUntil("the hand", [](const State& now) { return now.fingertip().has_value(); });
    EXPECT_TRUE(tin.box.contains(offer.fingertip().value_or(Vec2{})));
    game.step(12);
    State now = game.state();
    for (const char* fish : {"Fish_1", "Fish_2", "Fish_3", "Fish_4"})
        EXPECT_TRUE(now.get("Phase8_water.png").box.contains(now.get(fish).centre())) << fish;

    // Moves in the air and over the path do not count; those over the water add up from one pick to the next.
    game.down(tin.centre());
    // Only moves over the water count: these 90 add nothing, the 30 at the far fish and the 9 of
    // the second pick make 39, and one more makes 40.
    shake(kInTheSky, 45);
    shake({700, 170}, 45);
    const Vec2 farFish = now.get("Fish_2").centre();
    shake(farFish, 30);
    now = game.state();
    // Only the fish near the tin eats; the other swims on.
    EXPECT_EQ(now.get("Fish_2").animation, "Eat");
    EXPECT_EQ(now.get("Fish_1").animation, "Swim_EB");
    EXPECT_EQ(now.timesHeard("fish food come out in tin.mp3"), 2);
    game.up(farFish);
    EXPECT_EQ(game.state().get(kTin).box, tin.box);
    EXPECT_TRUE(game.state().fingertip());

    game.down(tin.centre(), 1);
    shake(kOverWater, 9, 1);
    EXPECT_FALSE(game.state().get(kTin).box.intersects(tin.box)) << "it is still in the hand";
    // The nine moves ended on kOverWater itself, so the shift of 20 makes the fortieth a real
    // change of place.
    shake(kOverWater + Vec2{20, 0}, 1, 1);
    EXPECT_TRUE(game.state().seen(kNext)) << "with the finger still down";
    game.up(kOverWater, 1);
    // Once the feeding is done the tin stays put, and a further drag must not set off the burst
    // again.
    game.drag(tin.centre(), kOverWater);
    now = game.state();
    EXPECT_EQ(now.get(kTin).box, tin.box);
    EXPECT_EQ(now.timesHeard("particle 2.mp3"), 1);
    EXPECT_NEAR(now.get("PhaseCompleteParticle.plist").centre().x, 512, 60);
}

} // namespace
