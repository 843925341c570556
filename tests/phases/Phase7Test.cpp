/*
 * Plays the stop at the mountain: the kittens line up, are sent off one by one, and then shout
 * from the lookout and hear their echoes. A kitten is known throughout by its index in kKittens,
 * which also picks its echo; the line-up is tapped in kLineUpOrder, while the shouting turns run
 * from 0 to 4. sendOffLineUp takes a test past the first part. Timing is checked by
 * expectTimelineFromTap, which looks at the game just before and just after each listed moment.
 * The remaining tests watch drawing order, sizes and scenery from one state to the next.
 */
#include "tests/players/Players.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

const std::string kHand = "Common_Indication_Hand.png";
const std::string kNext = "setting_next.png";
const std::string kBurst = "particle 1.mp3";
const std::string kClap = "Ca2_Front Cat_Clap.mp3";
const std::string kSummitTile = "ph7_Bg9.png";
constexpr double kFrame = 1.0 / 60;
// Mini, Sweety, Mike, Poko and Pinki.
const Names kKittens = {"Cat_4_Stand", "Cat_5_Stand", "Cat_1_Stand", "Cat_2_Stand", "Cat_3_Stand"};
// In the same order as the kittens, so kEchoes[i] is the answer to kKittens[i].
const Names kEchoes = {"Girl 1 Echo Sound.mp3", "Girl 2  Echo Sound.mp3", "Boy 1 Echo Sound.mp3",
                       "Boy 2  Echo Sound.mp3", "Girl 3  Echo Sound.mp3"};
// Indices into kKittens, giving Mike, Poko, Pinki, Mini and Sweety. It differs from the order of
// the shouting turns.
constexpr int kLineUpOrder[] = {2, 3, 4, 0, 1};

// 1 close up, 0.155 right out.
float zoom(const State& now)
{
    // The summit picture is 1536 high when close up, so a drawn height of about 238 means 0.155.
    return now.all(kSummitTile).at(0).box.height / 1536;
}

bool zoomIs(const State& now, float scale)
{
    return std::abs(zoom(now) - scale) < 0.0005F;
}

// Something that must become true `time` seconds after a tap. `holds` has to be false shortly
// before, so a condition that was true all along will not do.
struct Moment {
    double time;
    const char* what;
    std::function<bool(const State&)> holds;
};

// The name is copied into the returned function, which is used after this call has ended. Once the
// sound has been heard the condition stays true.
auto heard(const std::string& sound)
{
    return [sound](const State& now) { return now.timesHeard(sound) > 0; };
}

auto seen(const std::string& name)
{
    return [name](const State& now) { return now.seen(name).has_value(); };
}

class Phase7 : public testing::Test {
protected:
    void tapKitten(int kitten) { game.tap(kKittens[kitten]); }

    // Returns just after the fifth tap.
    void sendOffLineUp()
    {
        game.openPhase(7);
        // The hand has to be waited for once; the other taps of the line-up may follow one another
        // without a pause.
        game.waitToSee(kHand);
        for (const int kitten : kLineUpOrder)
            tapKitten(kitten);
    }

    void expectHandOnFaceOf(int kitten)
    {
        const State now = game.state();
        const Rect box = now.get(kKittens[kitten]).box;
        // The face is taken as a band from 40 to 85 percent of the height: for a box from 100 to
        // 300 that is 180 to 270.
        const Rect face{box.x, box.y + 0.4F * box.height, box.width, 0.45F * box.height};
        // With no hand or two of them there is nothing sensible to compare, so the helper stops
        // here. Only the helper ends; the test goes on.
        ASSERT_EQ(now.all(kHand).size(), 1U);
        EXPECT_TRUE(face.contains(now.fingertip().value_or(Vec2{}))) << kKittens[kitten];
    }

    // Taps the kitten; each moment must come no more than two frames early or late.
    void expectTimelineFromTap(int kitten, const std::vector<Moment>& moments)
    {
        // Times count from before the tap, so whatever time the tap takes is part of the wait.
        const State before = game.state();
        tapKitten(kitten);
        for (const Moment& moment : moments) {
            // Stops three frames before the moment, and the five frames further down end two
            // frames after it. For a moment at 0.8 seconds the looks come at 0.75 and about 0.833.
            const double wait = before.time + moment.time - 3 * kFrame - game.state().time;
            // Moments must be listed in order of time. For a second one at the same time the early
            // look is already past, so the wait is negative and only the late check is made.
            if (wait > 0) {
                game.step(wait);
                EXPECT_FALSE(moment.holds(game.state())) << "too early: " << moment.what;
                game.step(5 * kFrame);
            }
            EXPECT_TRUE(moment.holds(game.state())) << "too late: " << moment.what;
        }
    }

    Game game;
};

TEST_F(Phase7, PlaysToItsEndWithEachKittensOwnEchoAndLeadsToThePonds)
{
    sendOffLineUp();
    // The shouting turns come in index order, and the next button must hold back until the last of
    // them has been taken.
    for (int kitten = 0; kitten < 5; ++kitten) {
        game.waitToSee(kHand);
        expectHandOnFaceOf(kitten);
        EXPECT_FALSE(game.state().seen(kNext));
        tapKitten(kitten);
    }
    game.waitToSee(kNext);

    const Names script = {"WE REACH THE MOUNTAIN .mp3",
                          "TIME TO GET DOWN.mp3",
                          "Door open-close.mp3",
                          "IT LIIKS SO BEAUTIFUL FROM HERE .mp3",
                          "SHOUT AND SEE .mp3",
                          "its your turn mini.mp3",
                          kEchoes[0],
                          "its your turn sweet.mp3",
                          kEchoes[1],
                          "MIKE IT'S YOUR TURN .mp3",
                          kEchoes[2],
                          "POKO IT'S YOUR TURN .mp3",
                          kEchoes[3],
                          "its your turn pinki.mp3",
                          kEchoes[4],
                          "DO YOU KNOW WHAT'S AN ACHO .mp3",
                          "IT'S THE VOICE THAT'S THE COME BACK WHEN YOU SPEAK ON THE HILL.mp3",
                          "HOPE YOU ARE HAVING FUN.mp3",
                          "particle 2.mp3"};
    const State end = game.state();
    EXPECT_THAT(end.heardOf(script), ElementsAreArray(script));
    EXPECT_EQ(end.timesHeard(kClap), 20);
    // One picture of each figure: a walking view that was not cleared away under the same name
    // would make two.
    EXPECT_EQ(end.all("Teacher_Cross").size(), 1U);
    for (const std::string& kitten : kKittens)
        EXPECT_EQ(end.all(kitten).size(), 1U) << kitten;
    EXPECT_THAT(end.missing, IsEmpty());
    EXPECT_THAT(game.sound().loops, ElementsAre("outdoor ambiance.mp3"));

    game.goToNextPhase();
    EXPECT_EQ(game.state().scene, "Phase8_new");
}

TEST_F(Phase7, KittensReachTheLineInTurnAndLeaveItOnlyUnderTheHand)
{
    game.openPhase(7);
    const double doorOpened = game.waitForSound("Door open-close.mp3").time;
    // The standing picture is also the one that walks up to the line, so being seen is not enough;
    // the walk must have ended too.
    const auto inLine = [&](int kitten) {
        const auto figure = game.state().seen(kKittens[kitten]);
        return figure && figure->animation != "Walk";
    };
    // Kitten and seconds after the door opened, in order of arrival, as the steps below can only
    // go forward.
    const std::pair<int, double> arrivals[] = {{1, 7.5}, {4, 9}, {0, 11}, {3, 11.5}, {2, 15}};
    for (const auto& [kitten, time] : arrivals) {
        // Looks 0.15 seconds before and after the arrival: for 7.5 that is 7.35 and 7.65.
        game.step(doorOpened + time - 0.15 - game.state().time);
        EXPECT_FALSE(inLine(kitten)) << kitten;
        game.step(0.3);
        EXPECT_TRUE(inLine(kitten)) << kitten;
    }

    const State lined = game.state();
    // Gives a position in the drawing order, where smaller means further back. The positions point
    // into `lined` and can be compared because they share that one list.
    const auto depth = [&](int kitten) {
        return std::ranges::find(lined.nodes, kKittens[kitten], &Thing::name);
    };
    for (const int behind : {1, 2, 4})
        EXPECT_TRUE(depth(behind) < depth(0) && depth(behind) < depth(3))
            << "hides the front row: " << behind;

    const int bursts = game.state().timesHeard(kBurst);
    tapKitten(2); // before the hand has come
    game.waitToSee(kHand);
    game.step(12); // all have stopped jumping
    // Kept now, because his standing picture is gone once he has been sent off.
    const Vec2 mike = game.state().get(kKittens[2]).centre();
    for (const int kitten : kLineUpOrder) {
        expectHandOnFaceOf(kitten);
        game.tap(Vec2{900, 600});
        // Sweety is last in the line, so a tap on her is out of turn until the hand comes to her.
        if (kitten != 1)
            tapKitten(1);
        if (kitten == 0)
            game.tap(mike);       // who has had his turn
        game.tap(Vec2{778, 200}); // where Mini will stand at the lookout
        // The hand has not moved, so none of the wrong taps was accepted.
        expectHandOnFaceOf(kitten);
        tapKitten(kitten);
        game.step(0.1);
        EXPECT_FALSE(game.state().seen(kKittens[kitten]));
    }
    EXPECT_FALSE(game.state().seen(kHand));
    // One burst for each kitten sent off. The early tap and the wrong ones made none.
    EXPECT_EQ(game.state().timesHeard(kBurst), bursts + 5);
}

TEST_F(Phase7, TheWalkAndTheTurnsKeepTheirTime)
{
    game.openPhase(7);
    game.waitToSee(kHand);
    // Four of the five go first, so that the tap on Sweety, which starts the walk, is the zero of
    // the timeline.
    for (const int kitten : {2, 3, 4, 0})
        tapKitten(kitten);
    const auto rightOut = [](const State& now) { return zoomIs(now, 0.155F); };
    const auto closeUp = [](const State& now) { return zoomIs(now, 1); };
    expectTimelineFromTap(1, {{0.8, "the walk", seen("Teacher_side")},
                              {5.8, "the arrival", seen(kKittens[0])},
                              {10.8, "the panorama", rightOut},
                              {17.8, "the close view", closeUp},
                              {19.2, "the invitation", heard("SHOUT AND SEE .mp3")},
                              {22.8, "the hand", seen(kHand)}});

    const auto clapping = [](const State& now) { return now.get(kKittens[3]).animation == "Clap"; };
    const auto backInPlace = [](const State& now) { return !now.seen("Cat_4_Side"); };
    // std::not_fn turns a state into the moment it ends: the close view still holds just before
    // 4.1666 and no longer just after. Of the three entries at 17 seconds, the first alone gets
    // the early look.
    expectTimelineFromTap(0, {{2, "the shout", heard(kEchoes[0])},
                              {4.1666, "the zoom out", std::not_fn(closeUp)},
                              {9.1666, "the panorama", rightOut},
                              {12, "the zoom back", std::not_fn(rightOut)},
                              {17, "the applause", clapping},
                              {17, "the close view", closeUp},
                              {17, "facing the others", seen(kKittens[0])},
                              {18.33, "the walk back", seen("Cat_4_Side")},
                              {20.33, "the next call", heard("its your turn sweet.mp3")},
                              {20.33, "the return", backInPlace},
                              {22.93, "the next hand", seen(kHand)}});

    // The middle turns are played untimed, just to reach the last one.
    for (const int kitten : {1, 2, 3}) {
        tapKitten(kitten);
        game.waitToSee(kHand);
    }
    // The last turn has no call for another kitten. The closing lines begin at 18.33, when the
    // first kitten was walking back.
    expectTimelineFromTap(4, {{18.33, "the closing lines", heard("DO YOU KNOW WHAT'S AN ACHO .mp3")},
                              {26.33, "the burst", heard("particle 2.mp3")},
                              {26.83, "the next button", seen(kNext)}});
}

// She is seen through the windows while she waits in the bus, and in front of its side from the moment she
// reaches the open door.
TEST_F(Phase7, TheBusSideHidesTheTeacherUntilSheStepsOutOfTheDoor)
{
    const auto inFrontOfTheSide = [](const State& now) {
        const auto depth = [&](const std::string& name) {
            const auto found = std::ranges::find(now.nodes, name, &Thing::name);
            // A figure that is missing would give the end of the list and pass for the one in
            // front of everything, so it is reported here.
            EXPECT_NE(found, now.nodes.end()) << name;
            return found - now.nodes.begin();
        };
        return depth("Teacher_Cross") > depth("School_Bus_Front.png");
    };
    game.openPhase(7);
    while (game.state().timesHeard("Door open-close.mp3") == 0) {
        ASSERT_FALSE(inFrontOfTheSide(game.state())) << game.state().time;
        game.step(0.25);
    }
    // The first look after the sound, so up to a quarter of a second later than the sound itself.
    // The times below count from here.
    const double doorOpened = game.state().time;
    game.step(0.4);
    EXPECT_FALSE(inFrontOfTheSide(game.state())) << "before she goes to the door";
    for (const double sinceDoor : {0.6, 1.0, 1.5, 2.0, 4.0}) {
        game.step(doorOpened + sinceDoor - game.state().time);
        EXPECT_TRUE(inFrontOfTheSide(game.state())) << sinceDoor << " s after the door opened";
    }
    const Thing teacher = game.state().get("Teacher_Cross");
    // Her feet are lower on the screen than the bottom of the bus.
    EXPECT_LT(teacher.box.y, game.state().get("School_Bus_Front.png").box.y) << "on the grass";
}

// From her seat to the grass she grows to twice her size in the bus, but a little at a time.
TEST_F(Phase7, TheTeacherGrowsSmoothlyAsSheGetsOff)
{
    game.openPhase(7);
    game.waitForSound("Door open-close.mp3");
    Rect before = game.state().get("Teacher_Cross").box;
    const float seated = before.height;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        game.step(kFrame);
        const Rect now = game.state().get("Teacher_Cross").box;
        // Width and height may change by a factor of 1.1 at most from one frame to the next: a
        // height of 100 may become anything between about 91 and 110.
        for (const auto& [was, is] : {std::pair{before.width, now.width}, {before.height, now.height}}) {
            ASSERT_LT(is, 1.1F * was) << "frame " << frame;
            ASSERT_GT(is, was / 1.1F) << "frame " << frame;
        }
        before = now;
    }
    // Standing still would pass the loop above, so the growth itself is checked too.
    EXPECT_GT(before.height, 1.8F * seated) << "grown on the grass";
}

TEST_F(Phase7, OnlyTheKittenUnderTheHandShoutsAndOnlyOnce)
{
    sendOffLineUp();
    game.waitToSee(kHand);
    // Keeps the places of the kittens, which are tapped again after Mini has left hers.
    const State waiting = game.state();
    for (const int kitten : {1, 2, 4})
        tapKitten(kitten);
    // An echo comes two seconds after an accepted tap, so by now a wrong one would have been
    // heard.
    game.step(3);
    EXPECT_THAT(game.state().heardOf(kEchoes), IsEmpty());

    // A press is enough, and a second finger on the same kitten adds nothing.
    const Vec2 mini = waiting.get(kKittens[0]).centre();
    game.down(mini);
    game.down(mini, 1);
    game.send("cancel 0");
    game.up(mini, 1);
    // Taps the places of Mini and Sweety in turn, about once a second. This fills Mini's turn and
    // stops short of the next hand, which is due 22.93 seconds after her tap; a tap under that
    // hand would start Sweety's shout.
    for (int second = 0; second < 22; ++second) {
        game.tap(waiting.get(kKittens[second % 2]).centre());
        game.step(1 - 2 * kFrame);
    }
    game.waitToSee(kHand);
    expectHandOnFaceOf(1);
    EXPECT_THAT(game.state().heardOf(kEchoes), ElementsAre(kEchoes[0]));
    EXPECT_EQ(game.state().timesHeard(kBurst), waiting.timesHeard(kBurst) + 1);
}

TEST_F(Phase7, TheSunShinesOverThePanoramaAndKeepsOutOfTheCloseViews)
{
    game.openPhase(7);
    EXPECT_FALSE(game.state().seen("Sun"));
    for (const int kitten : kLineUpOrder) {
        game.waitToSee(kHand);
        tapKitten(kitten);
    }
    // Whenever it can be seen, on the way out, over the panorama and on the way back, it is seen whole.
    bool shone = false;
    // The view is close at the start as well, so zoom alone would end the loop at once. It must
    // also have seen the sun.
    while (!zoomIs(game.state(), 1) || !shone) {
        const State now = game.state();
        if (const auto sun = now.seen("Sun")) {
            shone = true;
            ASSERT_EQ(sun->box.united(kScreen), kScreen) << now.time << " at " << zoom(now);
            EXPECT_GT(sun->box.height, 100); // big enough for its face to be read
        }
        // Ends the test if the camera stays out, as the loop has no other limit.
        ASSERT_LT(now.time, 120) << "the camera does not come back";
        game.step(kFrame);
    }
    EXPECT_FALSE(game.state().seen("Sun"));
}

TEST_F(Phase7, CloudsKeepAboveTheBus)
{
    game.openPhase(7);
    // Read once, as nobody is tapped here and the view stays where it is. The looks then cover 125
    // seconds of drifting clouds.
    const float roof = game.state().get("School_Bus_Front.png").box.top();
    for (int look = 0; look < 25; ++look) {
        game.step(5);
        for (const int picture : {1, 2})
            for (const Thing& cloud :
                 game.state().all("phase1_view1_Cloud_" + std::to_string(picture) + ".png"))
                ASSERT_GT(cloud.box.y, roof);
    }
}

TEST_F(Phase7, TheWorldIsFullyPlantedAndIgnoresTheBanner)
{
    game.openPhase(7);
    const State before = game.state();
    EXPECT_EQ(before.all("ph7_tree.png").size(), 154U);
    EXPECT_EQ(before.all("grss_new_1.png").size(), 58U);
    EXPECT_EQ(before.all("flower_New_1.png").size(), 40U);

    game.send("banner 79");
    game.step(1);
    // c_str() gives the three entries one type, which the list needs. Place and height must match
    // exactly, since a banner may not shift or shrink the scene.
    for (const std::string name : {kSummitTile.c_str(), "School_Bus_Front.png", "Setting_menu.png"}) {
        EXPECT_EQ(game.state().get(name).box.y, before.get(name).box.y) << name;
        EXPECT_EQ(game.state().get(name).box.height, before.get(name).box.height) << name;
    }
}

} // namespace
