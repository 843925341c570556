// Phases 6 and 9: the bus, the joystick and the road that they share.

#include "tests/players/Driving.h"
#include "engine/image/Image.h"
#include "tests/players/Players.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr const char* kEngine = "bus sound.mp3";
constexpr const char* kNext = "setting_next.png";
constexpr const char* kKnob = "Joystick_Move.png";
constexpr const char* kBase = "Joystick_Direction.png";
constexpr const char* kHand = "Common_Indication_Hand.png";

// Takes the first node of that name. With none there, at(0) throws, so a test asks for a place
// only while the part exists.
Vec2 placeOf(const State& state, const std::string& name)
{
    return state.all(name).at(0).centre();
}

// The door stands for the whole bus: distances, lanes and stops are all measured by it.
Vec2 busPlace(Game& game)
{
    return placeOf(game.state(), "School_Bus_Door1.png");
}

// This is the centre of the first road tile, not its left edge. The tile is 2048 wide, so 1024
// means that it begins exactly at the left of the screen.
float roadX(Game& game)
{
    return placeOf(game.state(), "Phase6_MainBg_1.png").x;
}

// The far ones first.
std::vector<Thing> wheelsOf(const State& state)
{
    std::vector<Thing> wheels = state.nodes;
    std::erase_if(wheels, [](const Thing& thing) { return !thing.name.starts_with("School_Bus_Tyre"); });
    return wheels;
}

// A turning wheel swaps its picture, so the name of the last wheel changes. The check itself moves
// the game on by 0.15 s, which tests that count time must add in.
bool wheelsTurn(Game& game)
{
    const std::string before = wheelsOf(game.state()).back().name;
    game.step(0.15);
    return wheelsOf(game.state()).back().name != before;
}

// Looks the point up in the road pictures themselves, so it must lie on one of the two tiles and
// on the screen. The pictures are read once, at the first call.
bool isTarmac(const State& state, Vec2 point)
{
    static const std::filesystem::path assets = PEBBLECOVE_BUILT_ASSETS;
    static const engine::Image tiles[] = {engine::readImage(assets / "Phase6_MainBg_1.png"),
                                          engine::readImage(assets / "Phase6_slop.png")};
    // Counted from the left edge of the first tile. With that edge at -2000, a point at 100 gives
    // 2100: the second tile, column 52.
    const int x = static_cast<int>(point.x - state.all("Phase6_MainBg_1.png").at(0).box.x);
    // Rows of a picture count down from the top while the screen counts up from the bottom, so a
    // point at height 0 reads row 767.
    const engine::Colour colour = tiles[x / 2048].at(x % 2048, 767 - static_cast<int>(point.y));
    // Bluish grey or a white line: grass and sand have far less blue than green, and the sky is clear.
    return colour.a == 255 && colour.b > colour.g - 22;
}

// Steps until the sound is heard, checking on the way that the road fills the screen and bears the wheels.
void watchWheelsUntil(Game& game, const std::string& sound)
{
    // Counts the treads that were really looked up, since a run with every wheel off the screen
    // would otherwise pass without testing anything.
    int checked = 0;
    // The condition doubles as the observer: each state it is asked about is checked before it
    // answers whether the sound has come.
    game.waitUntil(sound, [&](const State& now) {
        // Together these two bounds leave no bare edge: the first tile begins at or left of 0 and
        // the second ends at or right of 1024.
        EXPECT_LE(now.all("Phase6_MainBg_1.png").at(0).box.x, 0);
        EXPECT_GE(now.all("Phase6_slop.png").at(0).box.right(), 1024);
        std::vector<Thing> wheels = wheelsOf(now);
        wheels.erase(wheels.begin()); // that one lifts behind the body on the way down
        for (const Thing& wheel : wheels) {
            // Heights grow upwards, so this is a point 35 below the hub, where the wheel meets the
            // road.
            const Vec2 tread = wheel.centre() - Vec2{0, 35};
            if (!kScreen.contains(tread))
                continue;
            ++checked;
            EXPECT_TRUE(isTarmac(now, tread)) << tread.x << ", " << tread.y << " at " << now.time;
        }
        return now.timesHeard(sound) > 0;
    });
    EXPECT_GT(checked, 300);
}

// Phase 6 blinks the hand over the knob, its fingertip at the knob's edge; phase 9 points at the knob.
void expectHandOn(Game& game, const char* part)
{
    // The allowance is half the width of the part, so the caller sets how strict the check is by
    // the part it names. Without a fingertip the corner of the screen is measured instead, which
    // is far from the stick.
    game.waitToSee(kHand);
    const State now = game.state();
    const Thing pointedAt = now.get(part);
    EXPECT_LT((now.fingertip().value_or(Vec2{}) - pointedAt.centre()).length(), pointedAt.box.width / 2);
}

void expectWhollyOnScreen(const Thing& thing)
{
    // Joining a box to the screen leaves the screen as it was only if no part of the box sticks
    // out.
    EXPECT_EQ(kScreen.united(thing.box), kScreen) << thing.name;
}

// The parameter is the layout offset, which a visit to phase 4 clears.
class WholeDrive : public testing::TestWithParam<int> {
protected:
    // The offset is never set here. For 130 the phase is opened straight away in a fresh game; for
    // 0 the game first goes into phase 4 and back to the map. That detour has to come before the
    // phase under test is opened.
    void open(int phase)
    {
        if (GetParam() == 0) {
            game.openPhase(4);
            game.step(2);
            game.send("back");
            game.waitForScene("LevelScreen");
            game.step(3.2);
        }
        game.openPhase(phase);
    }

    Game game;
};

INSTANTIATE_TEST_SUITE_P(Offset, WholeDrive, testing::Values(130, 0), testing::PrintToStringParamName());

TEST_P(WholeDrive, UpTheHill)
{
    open(6);
    EXPECT_FALSE(game.state().seen(kKnob));
    game.up(pushStick(game)); // too early: the bus is still driving in
    game.step(3);
    EXPECT_FALSE(wheelsTurn(game));
    expectHandOn(game, kBase);
    expectWhollyOnScreen(game.state().get("Setting_menu.png"));

    // The top lane is the furthest from where the climb must start.
    const Vec2 forward = pushStick(game);
    // The finger stays down from here until the bus has gone, so the whole climb is driven in one
    // push.
    game.move(forward + Vec2{0, 60});
    EXPECT_FALSE(game.state().seen(kHand));
    // The order matters, as the list is compared with what was heard. The engine stands in it
    // once, which also proves that the early push did not start it.
    const Names voices = {"WE ALL ARE GOING UP THE HILL.mp3",
                          kEngine,
                          "LOOK AT THE VIEW OUTSIDE  IT'S SO BEAUTIFUL .mp3",
                          "GOING UP THE HILL.mp3",
                          "IT'S SO MUCH FUN IN THE BUS .mp3",
                          "particle 2.mp3"};
    watchWheelsUntil(game, voices[4]);
    EXPECT_FALSE(game.state().seen(kNext));

    game.step(2.6);
    game.up(forward);
    const State end = game.state();
    EXPECT_EQ(end.heardOf(voices), voices);
    EXPECT_FALSE(end.seen(kKnob));
    EXPECT_THAT(end.missing, IsEmpty());
    expectWhollyOnScreen(end.get(kNext));
    game.goToNextPhase();
    EXPECT_EQ(game.state().scene, "phase7_PicnicView");
    // The engine is a loop and would play on into the next phase if nothing stopped it.
    EXPECT_THAT(game.sound().loops, Not(Contains(kEngine)));
}

TEST_P(WholeDrive, BackDown)
{
    open(9);
    expectHandOn(game, kKnob);
    expectWhollyOnScreen(game.state().get(kBase));
    // A tap on the road, away from the stick, must neither start the bus nor end the hint.
    game.tap(Vec2{300, 400});
    expectHandOn(game, kKnob);

    // The animals scroll by on either verge, and the stick stands on the near one.
    const Names animals = {"Sheep_2_Dressup", "Monkey",      "Elephant", "cow",
                           "giraff_Side2",    "giraff_Side", "Bunny1",   "pig"};
    int animalsSeen = 0;
    // This has to be set up before the push, because the drive is watched from inside the waits
    // that follow. It runs until stopMoments.
    game.atMoments(0.1, [&](Game& now) {
        const State state = now.state();
        // Empty once the stick has gone; from then on an animal may pass over that place.
        const auto stick = state.seen(kBase);
        for (const std::string& name : animals) {
            for (const Thing& animal : state.all(name)) {
                if (!animal.isSeen())
                    continue;
                ++animalsSeen;
                EXPECT_FALSE(stick && stick->box.intersects(animal.box)) << name << " at " << state.time;
            }
        }
    });
    const Vec2 forward = pushStick(game);
    EXPECT_FALSE(game.state().seen(kHand));
    watchWheelsUntil(game, "bus break.mp3");
    game.stopMoments();
    // Shows that the check above had animals to look at.
    EXPECT_GT(animalsSeen, 200);
    game.up(forward);
    game.step(0.6);
    const float parkedAt = roadX(game);
    // At 1024 or less the left edge of the road is not past the left of the screen, so the bus has
    // not parked beside a gap.
    EXPECT_LE(parkedAt, 1024);
    // The proof comes at the end: the road is still at parkedAt and the engine has been heard
    // once.
    game.up(pushStick(game)); // the faded stick is dead

    const Thing door = game.waitToSee("School_Bus_Door3.png");
    // The pupils get off in this order. Each must sit until her turn, appear at the door, and have
    // left her seat 0.1 s later, so that she is not seen twice. The teacher stays until the last
    // of them.
    for (const std::string cat : {"Cat_4", "Cat_5", "Cat_1", "Cat_2", "Cat_3"}) {
        EXPECT_TRUE(game.state().seen(cat + "_Sitting")) << cat;
        EXPECT_NEAR(game.waitToSee(cat + "_Side").centre().x, door.centre().x, 80) << cat;
        game.step(0.1);
        EXPECT_FALSE(game.state().seen(cat + "_Sitting")) << cat;
        EXPECT_TRUE(game.state().seen("Teacher_Cross"));
    }
    game.waitToSee("Teacher_side");
    EXPECT_FALSE(game.state().seen("Teacher_Cross"));
    EXPECT_FALSE(game.state().seen(kNext));

    expectWhollyOnScreen(game.waitToSee(kNext));
    // Time for anything late to show itself: a second voice, a road that still creeps, or a figure
    // that has not left.
    game.step(4);
    const State end = game.state();
    const Names voices = {"did you all love the  places we visited today.mp3",
                          kEngine,
                          "bus break.mp3",
                          "hey we have reached here.mp3",
                          "Door open-close.mp3",
                          "particle 2.mp3"};
    EXPECT_EQ(end.heardOf(voices), voices);
    EXPECT_EQ(roadX(game), parkedAt);
    EXPECT_FALSE(end.seen("BusInnerView_bag.png"));
    EXPECT_FALSE(end.seen("Cat_3_Side") || end.seen("Teacher_side"));
    EXPECT_THAT(end.missing, IsEmpty());
    EXPECT_THAT(game.sound().loops, Not(Contains(kEngine)));
}

// Before the child drives, the bus waits on the road at the foot of the hill, whole and clear of the buttons.
TEST_P(WholeDrive, TheBusWaitsWholeOnTheScreen)
{
    open(9);
    game.step(2);
    const State waiting = game.state();
    // Starts empty rather than as a blank box, which would draw the corner of the screen into the
    // union.
    std::optional<Rect> bus;
    for (const Thing& part : waiting.nodes) {
        if (part.name.starts_with("School_Bus"))
            bus = bus ? bus->united(part.box) : part.box;
    }
    // Has to stop the test, since the lines below read the box.
    ASSERT_TRUE(bus);
    EXPECT_EQ(kScreen.united(*bus), kScreen)
        << bus->x << ", " << bus->y << ", " << bus->right() << ", " << bus->top();
    EXPECT_FALSE(bus->intersects(waiting.get("Setting_menu.png").box));
}

// Small children rest their other hand on the screen, on the road or on the stick itself.
class ASecondFinger : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Phase, ASecondFinger, testing::Values(6, 9), testing::PrintToStringParamName());

// The calls without a number are the finger that drives; 1, 2 and 3 are others. One taps the road,
// one drags on the base of the stick, and one is cancelled instead of lifted.
TEST_P(ASecondFinger, NeitherStopsTheBusNorTakesTheStick)
{
    Game game;
    game.openPhase(GetParam());
    game.step(4); // phase 6 drives in first
    const Vec2 forward = pushStick(game);
    game.step(1);
    const State driving = game.state();
    const Vec2 knob = placeOf(driving, kKnob);
    const Vec2 base = placeOf(driving, "Joystick_Direction.png");
    // Either the bus moves across the screen or the road moves under it, depending on the phase
    // and the stretch, so the larger of the two counts.
    const auto distanceGone = [&] {
        const Vec2 bus = busPlace(game);
        return std::max((bus - placeOf(driving, "School_Bus_Door1.png")).length(),
                        std::abs(roadX(game) - placeOf(driving, "Phase6_MainBg_1.png").x));
    };

    game.down({300, 400}, 1);
    game.up({300, 400}, 1);
    game.down(base, 2);
    game.move(base + Vec2{-30, -30}, 2);
    game.up(base + Vec2{-30, -30}, 2);
    game.down({500, 600}, 3);
    game.send("cancel 3");
    game.step(0.5);
    // Exactly equal, as the driving finger has not moved; the drag by finger 2 must not have
    // shifted the knob at all.
    EXPECT_EQ(placeOf(game.state(), kKnob), knob);
    EXPECT_EQ(game.state().get("Cat_Standing").animation, "Drvie_EB");
    EXPECT_THAT(game.sound().loops, Contains(kEngine));
    EXPECT_TRUE(wheelsTurn(game));
    EXPECT_GT(distanceGone(), 30);

    game.move(forward + Vec2{0, 2});
    EXPECT_NE(placeOf(game.state(), kKnob), knob); // it still follows the finger that took it
    game.up(forward);
    EXPECT_THAT(game.sound().loops, Not(Contains(kEngine)));
    // No step lies between the release and this check, so the knob must be back on the base at
    // once.
    EXPECT_EQ(placeOf(game.state(), kKnob), base);
}

class Phase6 : public testing::Test {
protected:
    Phase6()
    {
        game.openPhase(6);
        // Long enough for the bus to have driven in; before that a push is ignored.
        game.step(3.5);
    }

    Game game;
    // Where the knob rests, and so the point from which pushes are measured.
    const Vec2 middle{850, 128};
};

TEST_F(Phase6, OnlyAPushForwardOnTheBaseDrives)
{
    const float start = roadX(game);
    game.drag({400, 300}, {1000, 300});
    expectHandOn(game, kBase);
    // First a push that is too short, then one that goes back and up. Neither may start the
    // engine, and the knob must return each time.
    game.drag(middle, middle + Vec2{20, 0});
    game.drag(middle, middle + Vec2{-60, 60});
    EXPECT_EQ(game.state().timesHeard(kEngine), 0);
    EXPECT_EQ(placeOf(game.state(), kKnob), middle);

    pushStick(game);
    // The start is left out of the measurement. After it the road must run at a steady 350 a
    // second, to the left.
    game.step(0.5);
    const float underWay = roadX(game);
    EXPECT_LT(underWay, start);
    game.step(1);
    EXPECT_NEAR(underWay - roadX(game), 350, 1);
    EXPECT_TRUE(wheelsTurn(game));
    EXPECT_EQ(game.state().get("Cat_Standing").animation, "Drvie_EB");
}

// The steps after the release add up to 0.15 + 0.5 = 0.65 s at the second push, which must do
// nothing, and to 1.05 s at the small move. The finger is still down then, so that move is enough
// to drive off without a new press.
TEST_F(Phase6, BrakingLocksTheStickForASecond)
{
    const Vec2 forward = pushStick(game);
    game.step(1);
    game.up(forward);
    EXPECT_THAT(game.sound().loops, Not(Contains(kEngine)));
    EXPECT_FALSE(wheelsTurn(game));
    game.step(0.5);
    pushStick(game);
    EXPECT_EQ(game.state().timesHeard(kEngine), 1);
    game.step(0.4);
    game.move(forward + Vec2{1, 0});
    EXPECT_EQ(game.state().timesHeard(kEngine), 2);
}

// The lanes are not evenly spaced: the top one lies 55 above the middle and the bottom one 15
// below it. The second change crosses both gaps, 70 in all, and gets more time.
TEST_F(Phase6, LanesChangeWithinTheRoadAndOnlyWhileDriving)
{
    const float middleLane = busPlace(game).y;
    const Vec2 forward = pushStick(game);
    game.move(forward + Vec2{0, 60});
    game.step(1.5);
    EXPECT_NEAR(busPlace(game).y - middleLane, 55, 3);
    game.move(forward + Vec2{0, -60});
    game.step(2);
    EXPECT_NEAR(busPlace(game).y - middleLane, -15, 3);

    const float bottomLane = busPlace(game).y;
    // Pulling back ends the drive, so the upward part of the same move must not change the lane.
    game.move(middle + Vec2{-60, 60}); // back and up at once
    game.up(middle);
    game.step(1.5);
    EXPECT_EQ(busPlace(game).y, bottomLane);
    EXPECT_EQ(placeOf(game.state(), kKnob), middle);
}

TEST_F(Phase6, StoppingAndStartingNeverPullsTheBusApart)
{
    // The state at rest is captured here, when the lambda is made, so this has to stay ahead of
    // the first push. Heights are compared relative to the door, which leaves the lane out of it.
    const auto expectInOnePiece = [&, atRest = game.state()] {
        const State now = game.state();
        const auto drop = [](const State& state, const char* part) {
            return placeOf(state, part).y - placeOf(state, "School_Bus_Door1.png").y;
        };
        for (const char* part : {"School_Bus_Front.png", "School_Bus_Back.png"})
            EXPECT_NEAR(drop(now, part), drop(atRest, part), 2.5) << part;
    };
    // Eight stops, so that a small error left by each would add up beyond the 2.5 allowed. The 1.1
    // s outlasts the lock after braking; with less, the next push would be ignored.
    for (int stops = 0; stops < 8; ++stops) {
        const Vec2 forward = pushStick(game);
        game.step(0.2); // the bottom of the bob
        game.up(forward);
        game.step(1.1);
    }
    expectInOnePiece();

    // A stop at the foot of the hill, while the bus is swinging back from the top lane.
    const Vec2 top = pushStick(game) + Vec2{0, 60};
    game.move(top);
    // Short steps catch the sound soon after it starts, and the limit of 60 s ends the loop if it
    // never comes.
    while (game.state().timesHeard("GOING UP THE HILL.mp3") == 0 && game.state().time < 60)
        game.step(0.03);
    game.up(top);
    game.step(1.1);
    expectInOnePiece();
    pushStick(game);
    watchWheelsUntil(game, "IT'S SO MUCH FUN IN THE BUS .mp3");
}

TEST_F(Phase6, TheHandBlinksOverTheKnob)
{
    // Measures the middle of the picture, where expectHandOn measures the fingertip.
    const Vec2 hand = game.waitToSee(kHand).centre();
    const Vec2 knob = placeOf(game.state(), kKnob);
    EXPECT_NEAR(hand.x, knob.x + 1.7F, 0.5);
    EXPECT_NEAR(hand.y, knob.y, 0.5);
}

TEST_F(Phase6, AFingerThatSlidesOntoTheStickDrivesAndEndsTheHint)
{
    game.down({400, 128});
    // Only asks where a forward push would end, without pressing there: the finger came down
    // beside the stick and slides on.
    game.move(forwardOnStick(game.state()));
    game.step(0.2);
    EXPECT_EQ(game.state().timesHeard(kEngine), 1);
    // The hand has to be still among the nodes, but wholly off the screen.
    EXPECT_FALSE(game.state().all(kHand).at(0).box.intersects(kScreen));
}

TEST_F(Phase6, ThePupilsCheerUntilTheTopIsReached)
{
    const Names cheers = {"Ca1_Sit Cat_Happy.mp3", "Ca2_Sit Cat_Happy.mp3", "Ca3_Cat baby Sit_Clap.mp3"};
    // The first 40 s pass before any push, so the bus stands still while the pupils cheer. The
    // second 40 s, after the top, must add no cheer to the list.
    game.step(40);
    playPhase6(game);
    const Names heard = game.state().heardOf(cheers);
    EXPECT_THAT(heard, testing::IsSupersetOf(cheers));
    game.step(40);
    EXPECT_EQ(game.state().heardOf(cheers), heard);
}

TEST_F(Phase6, LettingGoFreezesTheClimbButPullingBackDoesNot)
{
    const Vec2 forward = pushStick(game);
    game.waitForSound("GOING UP THE HILL.mp3");
    game.step(4);
    game.up(forward);
    const Vec2 frozen = busPlace(game);
    const Rect rider = game.state().get("Cat_4_Sitting").box;
    game.step(20);
    // Not even a small drift is allowed over 20 s, yet the rider must have moved: the climb
    // freezes, the figures do not.
    EXPECT_EQ(busPlace(game), frozen);
    EXPECT_NE(game.state().get("Cat_4_Sitting").box, rider);

    pushStick(game);
    game.step(1);
    EXPECT_GT(busPlace(game).x, frozen.x + 20);
    // The finger pulls back to the middle but stays on the screen. The bus must climb on out of
    // sight, while the next button waits.
    game.move(middle);
    game.step(20);
    EXPECT_FALSE(game.state().seen("School_Bus_Door1.png"));
    EXPECT_FALSE(game.state().seen(kNext));
    game.up(middle);
    playPhase6(game);
}

TEST(Phase9, TheBusWaitsOnTheSlopeWheneverTheStickIsLetGo)
{
    Game game;
    game.openPhase(9);
    // The pushes come to 3 x 0.6 = 1.8 s, just within the 2 s of slope, so every wait is still on
    // the hill. A fourth would run out of slope.
    for (int pushes = 0; pushes < 3; ++pushes) {
        const Vec2 waiting = busPlace(game);
        const float road = roadX(game);
        game.step(10);
        EXPECT_EQ(busPlace(game), waiting);
        EXPECT_EQ(roadX(game), road);

        // Three short pushes: from the foot of the hill the bus has 2 s left to roll.
        const Vec2 forward = pushStick(game);
        game.step(0.6);
        game.up(forward);
        EXPECT_LT(busPlace(game).x, waiting.x - 40);
    }
    playPhase9(game);

    // The stops have not left the far wheel that lifts on the way down in the air.
    const std::vector<Thing> wheels = wheelsOf(game.state());
    EXPECT_NEAR(wheels[0].centre().y, wheels[1].centre().y, 0.5);
}

TEST(Phase9, OnTheFlatItKeepsToItsLanesAndRestartsAtOnce)
{
    Game game;
    game.openPhase(9);
    const Vec2 forward = pushStick(game);
    // By now the slope is behind the bus, and lanes can be changed.
    game.step(7);
    const float middleLane = busPlace(game).y;
    game.move(forward + Vec2{0, 60});
    game.step(1.5);
    EXPECT_NEAR(busPlace(game).y - middleLane, 35, 1.5);

    game.up(forward);
    pushStick(game);
    // No time passes between letting go and pushing again, so there can be no lock like the one in
    // phase 6. The brake sound belongs to the arrival and must not come from a mere stop.
    EXPECT_EQ(game.state().timesHeard(kEngine), 2);
    EXPECT_EQ(game.state().timesHeard("bus break.mp3"), 0);
}

} // namespace
